// The main menu: theme buttons, the sound switch with its stored state, the pulsing ad button, menu music.
#include "menus/menu_scene.h"

#include <memory>

#include "app/ad_services.h"
#include "app/audio_channels.h"
#include "app/scene_names.h"
#include "menus/menu_layout.h"
#include "menus/menus.h"

namespace zumbelo {

namespace {

using platform::DisplayRef;
using platform::Phase;
using platform::SceneEvent;
using platform::TouchEvent;

constexpr double kPulseScale = 1.2;
constexpr std::int64_t kPulseStepMs = 500;

// One step of the ad button's pulse; each step starts the next when it completes. The
// transitions belong to the button, so the pulse ends when the button goes with the view.
void pulseStep(platform::Transitions& transitions, const DisplayRef& button, bool grow) {
  platform::TweenParams p;
  p.time = kPulseStepMs;
  p.xScale = grow ? kPulseScale : 1.0;
  p.yScale = grow ? kPulseScale : 1.0;
  transitions.to(button, p, [&transitions, grow](const DisplayRef& obj) { pulseStep(transitions, obj, !grow); });
}

// Where the menu places its background and its theme buttons, in content units.
struct Place {
  double x, y;
};
Place backgroundPlace(const Game& game) { return {game.W_, game.H_}; }
Place themeButtonPlace(Game& game, std::size_t i) {
  const auto& layout = menu_layout::forLayout(game.layout());
  return {layout.themeButtons[i].fx * game.contentWidth(), layout.themeButtons[i].fy * game.contentHeight()};
}

std::string joinEvent(const std::map<std::string, std::string>& event) {
  std::string line;
  for (const auto& [k, v] : event) line += " " + k + "=" + v;
  return line;
}

class MenuScene : public platform::Scene {
 public:
  // Set-up: runs on every visit, since the menu removes itself when it is left.
  explicit MenuScene(Game& game) : game_(game) {
    platform::Runtime& rt = game_.rt;
    game_.log("platform\t" + rt.display.screen().platformName);

    ads::initPlacement(game_, [&game](const std::map<std::string, std::string>& event) {
      game.log("placement ad event:" + joinEvent(event));
    });
    ads::initVideo(game_);

    const auto& layout = menu_layout::forLayout(game_.layout());
    platform::ButtonOptions ad;
    ad.defaultFile = kAdButton.path;
    ad.overFile = kAdButton.path;
    ad.width = kAdButton.width;
    ad.height = kAdButton.height;
    ad.onEvent = [&game](const TouchEvent& e) {
      if (e.phase == Phase::Ended) {
        game.log("ad button released");
        game.rt.services.video().show("interstitial", false, true);
      }
      return true;
    };
    // Made before the view exists; it moves into the view when the scene is created.
    adButton_ = rt.widgets.newButton(ad);
    adButton_->x = layout.adButton.fx * game_.contentWidth();
    adButton_->y = layout.adButton.fy * game_.contentHeight();
    pulseStep(rt.transitions, adButton_, true);

    game_.settings();
    game_.setHalfContentSize();
    music_ = rt.audio.loadSound(kMenuMusic);
  }

  ~MenuScene() override {
    // A scene unloaded before it was created leaves its ad button on the stage otherwise.
    if (adButton_ && !inView_) adButton_->removeSelf();
  }

  void created(const SceneEvent&) override {
    platform::Runtime& rt = game_.rt;
    ads::startBannerSession(game_);

    const Value stored = game_.settings().loadVar("SwitchState");
    const double* number = std::get_if<double>(&stored);
    qState_ = number && *number == 0;
    rt.audio.setVolume(qState_ ? 0 : 1);

    const auto& layout = menu_layout::forLayout(game_.layout());
    const double w = game_.contentWidth(), h = game_.contentHeight();

    platform::SwitchOptions sw;
    sw.initialSwitchState = qState_;
    sw.width = layout.switchWidth;
    sw.height = layout.switchHeight;
    Game& game = game_;
    auto onSwitch = [&game](bool isOn) {
      game.log(std::string("SwitchState\t") + (isOn ? "on (sound off)" : "off (sound on)"));
      game.rt.audio.setVolume(isOn ? 0 : 1);
      game.settings().saveVar("SwitchState", isOn ? 0.0 : 1.0);
    };
    sw.onPress = onSwitch;
    sw.onRelease = onSwitch;
    onOffSwitch_ = rt.widgets.newSwitch(sw, view);
    onOffSwitch_->x = layout.soundSwitch.fx * w;
    onOffSwitch_->y = layout.soundSwitch.fy * h;

    const ImageAtSize& bg = menuBackgroundFor(game_.deviceClass());
    background_ = rt.display.newImage(bg.path, bg.width, bg.height, view);
    background_->x = backgroundPlace(game_).x;
    background_->y = backgroundPlace(game_).y;

    soundText_ = rt.display.newText("Sound:", 0, 0, "Futura", layout.labelSize, view);
    soundText_->x = layout.soundLabel.fx * w;
    soundText_->y = layout.soundLabel.fy * h;

    for (std::size_t i = 0; i < kThemeCount; ++i) {
      platform::ButtonOptions b;
      b.defaultFile = themeButtonImage(kThemeIds[i], game_.layout()).path;
      b.overFile = themeButtonImage(kThemeIds[i], game_.layout(), true).path;
      b.onRelease = changeSceneR(kThemes[i].scene);
      themeBtns_[i] = rt.widgets.newButton(b, view);
      themeBtns_[i]->x = themeButtonPlace(game_, i).x;
      themeBtns_[i]->y = themeButtonPlace(game_, i).y;
      // The button's own record of where it leads; its handler already knows.
      themeBtns_[i]->fields["scene"] = kThemes[i].scene;
    }

    view->insert(background_);
    for (const auto& b : themeBtns_) view->insert(b);
    view->insert(adButton_);
    inView_ = true;
    view->insert(soundText_);
    view->insert(onOffSwitch_);
  }

  void entered(const SceneEvent&) override {
    platform::PlayOptions o;
    o.channel = channels::kMenuMusic;
    o.loops = -1;
    o.fadeIn = 0;
    game_.rt.audio.play(music_, o);
  }

  void exited(const SceneEvent&) override {
    game_.rt.audio.stop(channels::kThird);
    game_.log("menu exited\t" + game_.rt.scenes.currentSceneName());
    game_.rt.scenes.removeScene(scene_names::kMenu);
  }

 private:
  // `changeSceneR`, the theme buttons' release handler, made for the scene its button leads to.
  platform::TouchListener changeSceneR(const std::string& scene) const {
    Game& game = game_;
    return [&game, scene](const TouchEvent&) {
      game.log("changeSceneR\t" + scene);
      game.rt.scenes.gotoScene(scene, "fade", 250);
      return true;
    };
  }

  Game& game_;
  std::shared_ptr<platform::Button> adButton_;
  bool inView_ = false;
  platform::SoundRef music_;
  bool qState_ = false;
  std::shared_ptr<platform::Switch> onOffSwitch_;
  std::shared_ptr<platform::Text> soundText_;
  std::shared_ptr<platform::Image> background_;
  std::shared_ptr<platform::Button> themeBtns_[kThemeCount];
};

}  // namespace

void prepareMenuPictures(Game& game) {
  // As the scene makes them: the background at its drawn size, the theme buttons' default look
  // at its own, each where it shows; the ad button, which pulses from its first frame, at its
  // given size.
  platform::Display& display = game.rt.display;
  const ImageAtSize& bg = menuBackgroundFor(game.deviceClass());
  display.prepareImage(bg.path, bg.width, bg.height, backgroundPlace(game).x, backgroundPlace(game).y);
  for (std::size_t i = 0; i < kThemeCount; ++i) {
    const Place at = themeButtonPlace(game, i);
    display.prepareImage(themeButtonImage(kThemeIds[i], game.layout()).path, 0, 0, at.x, at.y);
  }
  display.prepareImage(kAdButton.path, kAdButton.width, kAdButton.height);
}

void registerMenuScene(Game& game) {
  game.rt.scenes.registerScene(scene_names::kMenu, [&game](platform::Runtime&) { return std::make_unique<MenuScene>(game); });
}

}  // namespace zumbelo
