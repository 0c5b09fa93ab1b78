// The level frame: load, created, entered and exited steps, the board showing turns and pairs, and the countdown.
#include "engine/level_scene.h"

#include <sstream>
#include <variant>

#include "app/ad_services.h"
#include "app/audio_channels.h"
#include "app/overlay_params.h"
#include "app/scene_names.h"
#include "platform/runtime.h"

namespace zumbelo {

namespace {

constexpr int kBarBlocks = 20;

// A fraction as a console shows it: six significant digits, so a rest of 1e-15 stays visible.
std::string shortNumber(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

LevelScene::LevelScene(Game& game, LevelDefinition def) : game_(game), def_(std::move(def)), rt_(game.rt) {
  levelMusic_ = rt_.audio.loadSound(kLevelMusic);
  turnSound_ = rt_.audio.loadSound(kTurnSound);
  matchSound_ = rt_.audio.loadSound(def_.matchSound);
  successMusic_ = rt_.audio.loadSound(kSuccessMusic);

  if (def_.diagnostics.sceneDebug) rt_.scenes.setDebug(true);

  // Only created here, with the level-select screens' identifiers: the overlay is what starts
  // the service and shows its pages.
  if (def_.createsInterstitial) ads::createInterstitial(game_, ads::InterstitialIds::Screens);

  pausedButton = [this](const platform::TouchEvent& e) {
    if (e.phase != platform::Phase::Ended) return true;
    platform::Timers::pause(timer2_);
    if (pauseBtn_) pauseBtn_->isVisible = false;
    showOverlay(OverlayStatus::Paused);
    return true;
  };
}

LevelScene::~LevelScene() {
  // Nothing of this level may fire once the scene object is gone.
  platform::Timers::cancel(timer2_);
  platform::Timers::cancel(resolution_);
}

void LevelScene::created(const platform::SceneEvent&) {
  const DeviceClass cls = game_.deviceClass();
  if (def_.diagnostics.deviceBranch) log(std::string("device class ") + deviceClassName(cls));
  const ImageAtSize& bg = def_.backgrounds[static_cast<std::size_t>(deviceRow(cls))];
  background_ = rt_.display.newImage(bg.path, bg.width, bg.height, view);
  background_->x = rt_.display.contentWidth() / 2;
  background_->y = rt_.display.contentHeight() / 2;
}

void LevelScene::entered(const platform::SceneEvent&) {
  levelPlaySound_ = rt_.audio.play(levelMusic_, platform::PlayOptions{channels::kLevelMusic, -1, def_.musicFadeIn});
  if (rt_.audio.isChannelPlaying(channels::kMenuMusic)) rt_.audio.pause(channels::kMenuMusic);

  // A new attempt.
  rules_ = Rules{};
  board_ = Board{};

  const Layout layout = game_.layout();
  buttonImages_ = buildDeck(def_, layout);
  reactionsOn_ = true;
  game_.playingLevel.publishSceneAfter(sceneAfterLevel(def_.themeFolder, def_.levelNumber));
  startCountdown();
  const int deckEntries = static_cast<int>(buttonImages_.size());  // counted before the deal empties it
  if (def_.diagnostics.deckSize) log("deck size " + std::to_string(deckEntries));

  // Drawn at its own size.
  pauseBtn_ = rt_.display.newImage(pauseButtonFor(layout).path, 0, 0, view);
  pauseBtn_->x = rt_.display.contentWidth() / 1.1;
  pauseBtn_->y = rt_.display.contentHeight() / 13.5;
  pauseBtn_->addTouchListener(pausedButton);

  board_.lay(rt_, def_, layout, buttonImages_, view,
             [this](int slot, const platform::TouchEvent& e) { game(slot, e); });
  rules_ = Rules(board_.names(), deckEntries, def_.matchSoundAt);
}

void LevelScene::startCountdown() {
  const CountdownFrame& f = countdownFrameFor(game_.deviceClass());
  progressBarBorder_ = rt_.display.newImage(f.frame.path, f.frame.width, f.frame.height, view);
  progressBarBorder_->x = rt_.display.contentWidth() / f.xDivisor;
  progressBarBorder_->y = rt_.display.contentHeight() / 25.5;

  // Unlit blocks are fully transparent so the frame shows through them.
  progressBar_ = createProgressBar(rt_, f.barWidth, f.barHeight, kBarBlocks, platform::Color{192, 0, 0, 255},
                                   platform::Color{255, 0, 0, 255}, platform::Color{0, 0, 0, 0});
  view->insert(progressBar_->group);
  progressBar_->group->x = progressBarBorder_->x;
  progressBar_->group->y = progressBarBorder_->y - 2.5;
  progressBar_->setProgress(1);
  progressBar_->animate(true);

  tickCount_ = 0;
  remaining_ = 1.0;
  timer2_ = rt_.timers.performWithDelay(kCountdownTickMs, [this]() { tick(); }, 0, view);
  game_.playingLevel.publishCountdown(timer2_);
}

void LevelScene::tick() {
  ++tickCount_;
  if (tickCount_ == def_.timeLimit) {
    // Nothing resumes the countdown after this: the time-over panel has no resume button.
    platform::Timers::pause(timer2_);
    if (pauseBtn_) pauseBtn_->isVisible = false;
    showOverlay(OverlayStatus::TimeOver);
  }
  // One subtraction per tick keeps the empty bar on the very tick the time runs out.
  progressBar_->setProgress(remaining_);
  remaining_ -= def_.tickDecrement;
  if (remaining_ < def_.stopThreshold) {
    progressBar_->setProgress(0);
    progressBar_->animate(false);
  }
  if (def_.diagnostics.tickCount) log("tick " + std::to_string(tickCount_));
  if (def_.diagnostics.remaining) log("remaining " + shortNumber(remaining_));
}

void LevelScene::playSound(const platform::SoundRef& s) { rt_.audio.play(s, platform::PlayOptions{}); }

void LevelScene::game(int slot, const platform::TouchEvent& e) {
  if (e.phase != platform::Phase::Began) return;
  auto card = board_.card(slot);
  auto cover = board_.cover(slot);
  if (!card || !cover) return;  // a slot the board never laid
  const Turned t = rules_.turn(slot);
  if (t.slot == 0) return;

  playSound(turnSound_);
  cover->isVisible = false;
  card->alpha = 1;
  if (!t.resolves()) return;
  if (auto first = board_.card(t.first)) first->alpha = 1;
  if (t.matchSound) playSound(matchSound_);
  // The countdown ends at this touch: the time limit can no longer be reached.
  if (t.lastPair) {
    platform::Timers::cancel(timer2_);
    game_.playingLevel.lastPairTurned(def_.fifthLevel);
    if (def_.fifthLevel && game_.isIPadClass()) rt_.display.prepareImage(kSuccessImage.path, kSuccessImage.width, kSuccessImage.height);
  }
  // Owned by the view: a delay still pending when the level goes never acts on a removed board.
  // Published too: the overlay drops it when the player starts to leave, before the fade.
  resolution_ = rt_.timers.performWithDelay(
      kResolutionDelayMs, [this]() { showResolved(rules_.resolve()); }, 1, view);
  game_.playingLevel.publishResolutionDelay(resolution_);
}

void LevelScene::showResolved(const Resolved& r) {
  if (r.first == 0) return;
  if (!r.match) {
    for (int s : {r.first, r.second}) {
      if (auto c = board_.cover(s)) c->isVisible = true;
      if (auto c = board_.card(s)) c->alpha = 0;
    }
    return;
  }
  if (r.matchSound) playSound(matchSound_);
  for (int s : {r.first, r.second}) {
    if (auto c = board_.card(s)) c->removeSelf();
    if (auto c = board_.cover(s)) c->removeSelf();
  }
  if (def_.diagnostics.cardsLeft) log("cards left " + std::to_string(rules_.cardsLeft()));
  if (r.cleared) successSequence();
}

void LevelScene::successSequence() {
  if (def_.fifthLevel) {
    if (progressBarBorder_) progressBarBorder_->isVisible = false;
    if (progressBar_) progressBar_->group->isVisible = false;
  }
  rt_.audio.stop(levelPlaySound_);
  game_.playingLevel.publishSuccessMusic(
      rt_.audio.play(successMusic_, platform::PlayOptions{channels::kAnyFree, -1, 0}));
  // The success image belongs to the iPad class alone, not to the large layout.
  if (def_.fifthLevel && game_.isIPadClass()) {
    auto image = rt_.display.newImage(kSuccessImage.path, kSuccessImage.width, kSuccessImage.height, view);
    image->x = rt_.display.contentWidth() / 2;
    image->y = rt_.display.contentHeight() / 2;
    game_.playingLevel.publishSuccessPicture(image);
  }
  showOverlay(OverlayStatus::Success);
  if (pauseBtn_) pauseBtn_->isVisible = false;
  saveProgress();
}

void LevelScene::saveProgress() {
  const double number = static_cast<double>(def_.levelNumber);
  Settings& settings = game_.settings();
  settings.saveVar(def_.progressKey, Value{number});
  // The store reports no error of its own; read the key back so a lost win is at least logged.
  const Value stored = settings.loadVar(def_.progressKey);
  const double* got = std::get_if<double>(&stored);
  if (!got || *got != number) log("could not save the level progress key " + def_.progressKey);
}

void LevelScene::showOverlay(OverlayStatus status) {
  if (def_.diagnostics.overlay) log(std::string("overlay shown: ") + statusText(status));
  const OverlayRequest request =
      OverlayRequest::fromLevel(status, def_.themeScene, def_.fifthLevel, def_.pauseSampleVar);
  rt_.scenes.showOverlay(scene_names::kPause, platform::SceneOptions{"fade", 100, true, request.toRecord()});
}

void LevelScene::overlayBegan(const platform::SceneEvent&) {
  if (reactionsOn_ && pauseBtn_) pauseBtn_->isVisible = false;
}

void LevelScene::overlayEnded(const platform::SceneEvent&) {
  if (def_.diagnostics.overlay) log("overlay hidden");
  if (reactionsOn_ && pauseBtn_) pauseBtn_->isVisible = true;
}

void LevelScene::exited(const platform::SceneEvent&) {
  reactionsOn_ = false;
  if (const int success = game_.playingLevel.levelSuccessPlay(); success != 0) rt_.audio.stop(success);
  if (rt_.audio.isChannelPlaying(channels::kLevelMusic)) rt_.audio.stop(channels::kLevelMusic);
  rt_.audio.resume(channels::kMenuMusic);
  if (progressBar_) progressBar_->destroy();
  // Every way out already cancels the countdown; this keeps a repeating timer from ticking
  // into a removed level, and drops a resolution delay that would act on a removed board.
  platform::Timers::cancel(timer2_);
  platform::Timers::cancel(resolution_);
  if (def_.diagnostics.exit) log("exited");
  // Last: the next visit loads and builds the level afresh.
  rt_.scenes.removeScene(def_.sceneName());
}

}  // namespace zumbelo
