// The "pause" overlay over a level (pause, win and time-over panels) and the "reload" scene.
#include "overlay/overlay.h"

#include <optional>

#include "app/ad_services.h"
#include "app/audio_channels.h"
#include "app/game.h"
#include "app/overlay_params.h"
#include "app/scene_names.h"
#include "overlay/overlay_art.h"
#include "overlay/social.h"
#include "overlay/theme_level.h"

namespace zumbelo {

using platform::Phase;
using platform::TouchEvent;

// ---------------------------------------------------------------------------------------------
// Layout data

namespace {

enum class Btn { Resume, Restart, Home, Next, Facebook, Twitter, MoreGames };

// Where each shown button of a status sits: offsets from the panel's centre in panel widths
// and heights, so one table serves both layouts. A button absent from its status is hidden.
struct Placement {
  OverlayStatus status;
  Btn button;
  double dx, dy;
};
constexpr Placement kPlacements[] = {
    // resume, restart and home across the middle; more games low, right of centre
    {OverlayStatus::Paused, Btn::Resume, -0.30, 0.00},
    {OverlayStatus::Paused, Btn::Restart, 0.00, 0.00},
    {OverlayStatus::Paused, Btn::Home, 0.30, 0.00},
    {OverlayStatus::Paused, Btn::MoreGames, 0.22, 0.34},
    // restart and home low; more games under the panel; Facebook and Twitter above it at the
    // right end, clear of the status word (which stands above the small panel) and of the sprite's
    // figure (to their left on the large layout)
    {OverlayStatus::TimeOver, Btn::Restart, -0.30, 0.22},
    {OverlayStatus::TimeOver, Btn::Home, 0.00, 0.22},
    {OverlayStatus::TimeOver, Btn::Facebook, 0.318, -0.64},
    {OverlayStatus::TimeOver, Btn::Twitter, 0.49, -0.64},
    {OverlayStatus::TimeOver, Btn::MoreGames, 0.25, 0.64},
    // as for "TimeOver", with next at the right of the low row
    {OverlayStatus::Success, Btn::Restart, -0.30, 0.22},
    {OverlayStatus::Success, Btn::Home, 0.00, 0.22},
    {OverlayStatus::Success, Btn::Next, 0.30, 0.22},
    {OverlayStatus::Success, Btn::Facebook, 0.318, -0.64},
    {OverlayStatus::Success, Btn::Twitter, 0.49, -0.64},
    {OverlayStatus::Success, Btn::MoreGames, 0.25, 0.64},
};

std::optional<Placement> placementOf(OverlayStatus status, Btn button) {
  for (const Placement& p : kPlacements)
    if (status == p.status && p.button == button) return p;
  return std::nullopt;
}

constexpr std::int64_t kOverlayFade = 100;
constexpr std::int64_t kThemeAnimationMs = 8000;
constexpr std::int64_t kThemePanelDelayMs = 8050;

// The win or time-over sheet's two frames, looping; no repeat count: the display layer's default (loop).
constexpr platform::SpriteSequence kStatusSequence{1, 2, 1000, 0};

platform::ImageSheetRef statusSheet(platform::Runtime& rt, const StatusSheet& s) {
  platform::ImageSheetLayout sheetLayout;
  sheetLayout.frames = {s.frame1, s.frame2};
  sheetLayout.sheetContentWidth = static_cast<int>(s.sheet.width);
  sheetLayout.sheetContentHeight = static_cast<int>(s.sheet.height);
  return rt.display.newImageSheet(s.sheet.path, sheetLayout);
}

const ThemeSheetModule& themeModule(const Game& game) { return game.isIPadClass() ? ThemeLevel() : ThemeLevel_iPhone(); }

// The theme-complete animation plays once and holds its last frame until the panel replaces it.
platform::SpriteSequence themeSequence(const ThemeSheetModule& module) {
  return {1, static_cast<int>(module.getSheet().frames.size()), kThemeAnimationMs, 1};
}

// ---------------------------------------------------------------------------------------------
// The overlay scene

class PauseScene : public platform::Scene {
 public:
  PauseScene(Game& game, std::shared_ptr<Social> social) : game_(game), rt_(game.rt), social_(std::move(social)) {
    // Module load, once per run: the sheet tables, the interstitial service and its session,
    // and the settings store that the Facebook button reads.
    ThemeLevel();
    ThemeLevel_iPhone();
    ads::createInterstitial(game_, ads::InterstitialIds::Overlay);
    rt_.services.interstitial().startSession();
    game_.settings();
  }

  void entered(const platform::SceneEvent& e) override {
    clearShowing();
    pauseGroup = rt_.display.newGroup(view);

    const OverlayRequest request = OverlayRequest::fromRecord(e.params);
    themeName = request.theme;
    gameStatus = request.status;

    // The record's `sample_var` (`checkForLevel5`) counts for this alone.
    if (request.themeComplete()) {
      startThemeComplete();
      return;
    }
    makePanel();
    gamePause = rt_.display.newText(request.statusWord, scene02TextBackground->x,
                                    scene02TextBackground->y - 120, "Futura", 30, pauseGroup);
    gamePause->setTextColor(255, 0, 0);
    pauseGame1();
  }

  void exited(const platform::SceneEvent&) override {
    rt_.services.interstitial().clearImageCache();
    // Hiding the overlay ends the showing: nothing of it stays for the next one.
    clearShowing();
  }

 private:
  Game& game_;
  platform::Runtime& rt_;
  std::shared_ptr<Social> social_;

  std::string themeName;
  OverlayStatus gameStatus = OverlayStatus::Unknown;
  platform::GroupRef pauseGroup;
  // The overlay's panel, the picture the status text and the buttons are placed around.
  std::shared_ptr<platform::Image> scene02TextBackground;
  std::shared_ptr<platform::Text> gamePause;
  std::shared_ptr<platform::Image> btn_restart, btn_menu, btn_next, resume;
  std::shared_ptr<platform::Button> btn_fb, btn_Tw, btn_moreGames;
  std::shared_ptr<platform::Sprite> winLevelBG, LoseLevelBG, WinThemeBG;
  platform::TimerRef themePanelTimer_;

  void clearShowing() {
    platform::Timers::cancel(themePanelTimer_);
    themePanelTimer_.reset();
    if (pauseGroup) pauseGroup->removeSelf();
    pauseGroup.reset();
    scene02TextBackground.reset();
    gamePause.reset();
    btn_restart.reset(); btn_menu.reset(); btn_next.reset(); resume.reset();
    btn_fb.reset(); btn_Tw.reset(); btn_moreGames.reset();
    winLevelBG.reset(); LoseLevelBG.reset(); WinThemeBG.reset();
  }

  void startThemeComplete() {
    const ThemeSheetModule& module = themeModule(game_);
    auto sheet = rt_.display.newImageSheet(module.imagePath, module.getSheet());
    WinThemeBG = rt_.display.newSprite(sheet, themeSequence(module), pauseGroup);
    WinThemeBG->x = rt_.display.contentCenterX();
    WinThemeBG->y = rt_.display.contentCenterY();
    if (game_.isIPadClass()) game_.playingLevel.removeSuccessPicture();
    WinThemeBG->play();
    // Tied to the showing's group, so a showing that ends early takes its timer with it.
    themePanelTimer_ = rt_.timers.performWithDelay(
        kThemePanelDelayMs,
        [this]() {
          themePanelTimer_.reset();
          if (WinThemeBG) WinThemeBG->removeSelf();
          WinThemeBG.reset();
          makePanel();
          pauseGame1();
        },
        1, pauseGroup);
  }

  void makePanel() {
    const ImageAtSize& p = overlayArtFor(game_.layout()).panel;
    scene02TextBackground = rt_.display.newImage(p.path, p.width, p.height, pauseGroup);
    scene02TextBackground->alpha = 1;
    scene02TextBackground->x = rt_.display.contentCenterX() / 0.99;
    scene02TextBackground->y = rt_.display.contentCenterY();
  }

  void place(const platform::DisplayRef& obj, Btn which) {
    auto p = placementOf(gameStatus, which);
    obj->isVisible = p.has_value();
    if (!p) return;
    obj->x = scene02TextBackground->x + p->dx * scene02TextBackground->width();
    obj->y = scene02TextBackground->y + p->dy * scene02TextBackground->height();
  }

  std::shared_ptr<platform::Sprite> makeStatusSprite(const StatusSheet& s) {
    auto sprite = rt_.display.newSprite(statusSheet(rt_, s), kStatusSequence, pauseGroup);
    sprite->x = rt_.display.contentCenterX();
    sprite->y = rt_.display.contentCenterY();
    sprite->play();
    return sprite;
  }

  std::shared_ptr<platform::Image> plainButton(const DrawnImage& img, Btn which,
                                               bool (PauseScene::*action)(const TouchEvent&)) {
    auto b = rt_.display.newImage(img.drawn.path, img.drawn.width, img.drawn.height, pauseGroup);
    place(b, which);
    // Only shown buttons listen: a hidden one must never act.
    if (b->isVisible) b->addTouchListener([this, action](const TouchEvent& e) { return (this->*action)(e); });
    return b;
  }

  std::shared_ptr<platform::Button> widgetButton(const ImageAtSize& img, const ImageAtSize& over, Btn which,
                                                 std::function<void(const TouchEvent&)> onRelease) {
    platform::ButtonOptions o;
    o.defaultFile = img.path;
    o.overFile = over.path;
    o.onRelease = [onRelease = std::move(onRelease)](const TouchEvent& e) {
      onRelease(e);
      return true;
    };
    auto b = rt_.widgets.newButton(o, pauseGroup);
    place(b, which);
    return b;
  }

  // Finishes a showing of any status, not only the pause: the status's buttons and sprite
  // around the panel, the last step of every showing.
  void pauseGame1() {
    pauseGroup->isVisible = true;
    scene02TextBackground->isVisible = true;
    const OverlayArt& im = overlayArtFor(game_.layout());

    // Under every button, over the panel and the status text.
    if (gameStatus == OverlayStatus::Success) winLevelBG = makeStatusSprite(im.win);
    else if (gameStatus == OverlayStatus::TimeOver) LoseLevelBG = makeStatusSprite(im.lose);

    resume = plainButton(im.resume, Btn::Resume, &PauseScene::resumeGame);
    btn_restart = plainButton(im.restart, Btn::Restart, &PauseScene::forRestart);
    btn_menu = plainButton(im.home, Btn::Home, &PauseScene::forBack);
    btn_next = plainButton(im.next, Btn::Next, &PauseScene::NextScene);
    // The game's last level has nowhere further to go.
    if (game_.playingLevel.sceneAfter().empty()) {
      btn_next->isVisible = false;
      btn_next->clearTouchListeners();
    }
    // One action per tap: the widget's release handler is the only thing wired (no extra
    // touch listener on "TimeOver", which would run the action a second time).
    auto social = social_;
    btn_fb = widgetButton(im.facebook, im.facebookPressed, Btn::Facebook,
                          [social](const TouchEvent& e) { social->faceBookScene(e); });
    btn_Tw = widgetButton(im.twitter, im.twitterPressed, Btn::Twitter,
                          [social](const TouchEvent& e) { social->twitterScene(e); });
    btn_moreGames = widgetButton(im.moreGames, im.moreGamesPressed, Btn::MoreGames,
                                 [this](const TouchEvent&) { onMoreGamesBtnRelease2(); });
    btn_moreGames->isVisible = true;
  }

  // --- actions -------------------------------------------------------------------------------
  // The level is left (Timer2 cancelled, a pending pair dropped) at the tap, before any scene
  // change is asked for: the change runs on a later turn and the level stays current through
  // its fade, yet nothing of it may act once the player has chosen to go; and the new level's
  // own countdown must never be the one cancelled.

  bool resumeGame(const TouchEvent& e) {
    if (e.phase != Phase::Ended) return false;
    game_.playingLevel.resumeCountdown();
    scene02TextBackground->isVisible = false;
    pauseGroup->isVisible = false;
    rt_.scenes.hideOverlay("fade", kOverlayFade);
    return true;
  }

  bool forRestart(const TouchEvent& e) {
    if (e.phase != Phase::Ended) return true;
    rt_.scenes.hideOverlay("fade", kOverlayFade);
    game_.playingLevel.leave();
    rt_.scenes.gotoScene(scene_names::kReload, "fade", 250);
    pauseGroup->isVisible = false;
    return true;
  }

  bool forBack(const TouchEvent& e) {
    if (e.phase != Phase::Ended) return true;
    rt_.audio.stop(channels::kThird);
    rt_.scenes.hideOverlay("fade", kOverlayFade);
    rt_.scenes.purgeScene(rt_.scenes.currentSceneName());
    game_.playingLevel.leave();
    rt_.scenes.gotoScene(themeName, "fade", 500);
    pauseGroup->isVisible = false;
    return true;
  }

  bool NextScene(const TouchEvent& e) {
    if (e.phase != Phase::Ended) return false;
    rt_.audio.stop(channels::kThird);
    rt_.scenes.hideOverlay("fade", kOverlayFade);
    const std::string next = game_.playingLevel.sceneAfter();
    rt_.scenes.purgeScene(rt_.scenes.currentSceneName());
    game_.playingLevel.leave();
    rt_.scenes.gotoScene(next, "fade", 200);
    pauseGroup->isVisible = false;
    return true;
  }

  // The more-games button's release handler: the interstitial service's more-apps page.
  void onMoreGamesBtnRelease2() {
    rt_.services.interstitial().showMoreApps();
    rt_.services.interstitial().cacheMoreApps();
  }
};

// The restart scene: shows nothing, sends the scene manager straight back to the level it
// came from, purged so that the level is built afresh.
class ReloadScene : public platform::Scene {
 public:
  explicit ReloadScene(platform::Runtime& rt) : rt_(rt) {}
  void entered(const platform::SceneEvent&) override {
    const std::string level = rt_.scenes.previousSceneName();
    if (level.empty() || level == scene_names::kReload) return;
    rt_.scenes.purgeScene(level);
    rt_.scenes.gotoScene(level, "fade", 250);
  }

 private:
  platform::Runtime& rt_;
};

}  // namespace

void registerOverlayScenes(Game& game) {
  // A win's pictures start decoding as its last pair turns, the moment before they show (after a
  // fifth level, the panel's come once the theme-complete animation has played).
  game.playingLevel.onLastPairTurned([&game](bool fifthLevel) {
    platform::Runtime& rt = game.rt;
    if (fifthLevel) {
      const ThemeSheetModule& module = themeModule(game);
      rt.display.prepareSprite(rt.display.newImageSheet(module.imagePath, module.getSheet()), themeSequence(module));
    }
    const OverlayArt& art = overlayArtFor(game.layout());
    rt.display.prepareSprite(statusSheet(rt, art.win), kStatusSequence);
    for (const ImageAtSize* i : {&art.panel, &art.restart.drawn, &art.home.drawn, &art.next.drawn, &art.facebook,
                                 &art.twitter, &art.moreGames})
      rt.display.prepareImage(i->path, i->width, i->height);
  });
  // The social buttons' state outlives every showing (a late login answer still opens the page).
  auto social = std::make_shared<Social>(game);
  game.rt.scenes.registerScene(scene_names::kPause, [&game, social](platform::Runtime&) {
    return std::make_unique<PauseScene>(game, social);
  });
  game.rt.scenes.registerScene(scene_names::kReload, [](platform::Runtime& rt) { return std::make_unique<ReloadScene>(rt); });
}

}  // namespace zumbelo
