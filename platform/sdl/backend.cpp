// SdlBackend: SDL_image for image facts, SDL_ttf for text, SDL_mixer for sound.
#include "platform/sdl/backend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform::sdl {

std::string fontAliasFile(const std::string& resourceDir) {
  if (resourceDir.empty()) return {};
  std::string file = resourceDir + "/fonts/fontconfig.conf";
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return {};
  SDL_RWclose(rw);
  return file;
}

SdlBackend::SdlBackend(const std::string& resourceDir) : fonts_(fontAliasFile(resourceDir)) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::attach(Runtime& rt) {
  auto log = [&rt](const std::string& line) { rt.system.log(line); };
  fonts_.setLogger(log);
  audio_.setLogger(log);
  system_.setLogger(log);
}

bool SdlBackend::imageSize(const std::string& fullPath, int& w, int& h) {
  auto it = sizes_.find(fullPath);
  if (it == sizes_.end()) {
    Size s{false, 0, 0};
    if (SDL_Surface* surf = IMG_Load(fullPath.c_str())) {
      s = {true, surf->w, surf->h};
      SDL_FreeSurface(surf);
    }
    it = sizes_.emplace(fullPath, s).first;
  }
  w = it->second.w;
  h = it->second.h;
  return it->second.ok;
}

void SdlBackend::measureText(const std::string& text, const std::string& font, double size, double& w,
                             double& h) {
  fonts_.measure(text, font, size, w, h);
}

}  // namespace platform::sdl
