// The per-run game state: device globals, the settings store on first use, configuration values.
#include "app/game.h"

namespace zumbelo {

Game::Game(platform::Runtime& runtime) : rt(runtime) {}
Game::~Game() {
  // Scenes first: their objects and their factories hold this context.
  rt.scenes.unloadAll();
  for (int id : listeners_) rt.system.removeListener(id);
}

void Game::addLowMemoryListener(std::function<void()> fn) {
  listeners_.push_back(rt.system.addLowMemoryListener(std::move(fn)));
}

Settings& Game::settings() {
  if (!settings_) settings_ = std::make_unique<Settings>(rt.system);
  return *settings_;
}

bool Game::isTall() const {
  const auto& s = rt.display.screen();
  return computeIsTall(s.model, s.pixelHeight);
}

void Game::setHalfContentSize() {
  W_ = rt.display.contentWidth() / 2;
  H_ = rt.display.contentHeight() / 2;
}

DeviceClass Game::deviceClass() const {
  const auto& s = rt.display.screen();
  return classifyDevice(s.model, s.pixelWidth, s.pixelHeight);
}

platform::Secret Game::secret(const std::string& key) const {
  return platform::Secret{key, rt.config.get(key)};
}

}  // namespace zumbelo
