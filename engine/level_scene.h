// One level scene built from a level definition: the frame, the board showing the rules of play, the countdown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/overlay_params.h"
#include "engine/board.h"
#include "engine/level_art.h"
#include "engine/level_definition.h"
#include "engine/progress_bar.h"
#include "engine/rules.h"
#include "platform/scenes.h"

namespace zumbelo {

inline constexpr std::int64_t kResolutionDelayMs = 1250;
inline constexpr std::int64_t kCountdownTickMs = 1000;

class LevelScene : public platform::Scene {
 public:
  using PlayState = zumbelo::PlayState;

  // Load-time work: the level's sounds, the interstitial service where the definition asks for
  // it, and the pause handler.
  LevelScene(Game& game, LevelDefinition def);
  ~LevelScene() override;

  void created(const platform::SceneEvent&) override;
  void entered(const platform::SceneEvent&) override;
  void exited(const platform::SceneEvent&) override;
  void destroyed(const platform::SceneEvent&) override {}
  void overlayBegan(const platform::SceneEvent&) override;
  void overlayEnded(const platform::SceneEvent&) override;

  // The covers' touch handler, where play happens: a touch reached the cover of `slot`, the
  // rules decide, the board shows what they decided.
  void game(int slot, const platform::TouchEvent& e);
  // The pause button's touch handler; acts when a touch ends on it.
  std::function<bool(const platform::TouchEvent&)> pausedButton;

  // What the level shows and holds, for the screens around it and for tests.
  const LevelDefinition& definition() const { return def_; }
  const Rules& rules() const { return rules_; }
  PlayState state() const { return rules_.state(); }
  bool firstTurned() const { return rules_.firstTurned(); }
  bool pairLock() const { return rules_.pairLock(); }
  int firstCard() const { return rules_.firstCard(); }
  int cardsLeft() const { return rules_.cardsLeft(); }
  int tickCount() const { return tickCount_; }
  double remaining() const { return remaining_; }
  int levelPlaySound() const { return levelPlaySound_; }
  const Board& board() const { return board_; }
  const std::vector<std::string>& buttonImages() const { return buttonImages_; }
  const ProgressBarRef& progressBar() const { return progressBar_; }
  const std::shared_ptr<platform::Image>& progressBarBorder() const { return progressBarBorder_; }
  const std::shared_ptr<platform::Image>& pauseBtn() const { return pauseBtn_; }
  const std::shared_ptr<platform::Image>& background() const { return background_; }
  const platform::TimerRef& resolutionDelay() const { return resolution_; }

 private:
  void startCountdown();
  void tick();
  void showResolved(const Resolved& r);
  void successSequence();
  void saveProgress();
  void showOverlay(OverlayStatus status);  // the overlay "pause" with this status
  void playSound(const platform::SoundRef& s);
  void log(const std::string& line) { game_.log(def_.sceneName() + ": " + line); }

  Game& game_;
  const LevelDefinition def_;
  platform::Runtime& rt_;
  platform::SoundRef levelMusic_, turnSound_, matchSound_, successMusic_;

  std::shared_ptr<platform::Image> background_, pauseBtn_, progressBarBorder_;
  ProgressBarRef progressBar_;
  platform::TimerRef timer2_, resolution_;
  std::vector<std::string> buttonImages_;
  Board board_;
  int levelPlaySound_ = 0;
  bool reactionsOn_ = false;

  // One attempt.
  Rules rules_;
  int tickCount_ = 0;
  double remaining_ = 1.0;
};

}  // namespace zumbelo
