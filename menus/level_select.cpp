// Level-select screens: a back button, five level buttons and the locks that stored progress lifts.
#include "menus/level_select.h"

#include <array>
#include <memory>

#include "app/ad_services.h"
#include "app/audio_channels.h"
#include "app/scene_names.h"
#include "menus/level_select_layout.h"
#include "menus/menus.h"

namespace zumbelo {

namespace {

using platform::Phase;
using platform::SceneEvent;
using platform::TouchEvent;

class LevelSelectScene : public platform::Scene {
 public:
  // Load: runs on every visit, since the screen removes itself when it is left.
  LevelSelectScene(Game& game, const ThemeSelectData& data) : game_(game), data_(data) {
    game_.setHalfContentSize();
    ads::createInterstitial(game_, ads::InterstitialIds::Screens);
    ads::initPlacement(game_, [&game](const std::map<std::string, std::string>& event) {
      auto get = [&event](const char* k) {
        auto it = event.find(k);
        return it == event.end() ? std::string() : it->second;
      };
      game.log("placement ad event\tdata: " + get("data") + "\tstatus: " + get("status") + "\tscene: " +
               game.rt.scenes.currentSceneName());
    });
  }

  void created(const SceneEvent&) override {
    const ImageAtSize& bg = levelSelectBackgroundFor(game_.deviceClass());
    background_ = game_.rt.display.newImage(bg.path, bg.width, bg.height, view);
    background_->x = game_.W_;
    background_->y = game_.H_;
  }

  void entered(const SceneEvent&) override {
    platform::Runtime& rt = game_.rt;
    rt.audio.stop(channels::kLevelMusic);
    rt.audio.resume(channels::kMenuMusic);

    Game& game = game_;
    onBackBtnRelease_ = [&game](const TouchEvent& e) {
      if (e.phase == Phase::Ended) game.rt.scenes.gotoScene(scene_names::kMenu, "flip", 150);
      return true;
    };

    clearEntryObjects();
    const DeviceClass cls = game_.deviceClass();
    const Layout lay = game_.layout();
    const auto& layout = level_select_layout::forLayout(lay);
    const double w = game_.contentWidth(), h = game_.contentHeight();

    const ImageAtSize& lock = lockImageFor(lay);
    for (int k = 2; k <= 5; ++k) levelLock_[k - 1] = rt.display.newImage(lock.path, lock.width, lock.height, view);

    const LevelSelectArt& art = levelSelectArtFor(lay);
    platform::ButtonOptions back;
    back.defaultFile = art.back.path;
    back.overFile = art.backPressed.path;
    back.onRelease = onBackBtnRelease_;
    theme1Btn_ = rt.widgets.newButton(back, view);

    for (int k = 1; k <= 5; ++k) {
      platform::ButtonOptions b;
      b.defaultFile = levelButtonImage(lay, k).path;
      b.overFile = levelButtonPressedImage(data_.scene, cls, k);
      b.onRelease = changeSceneR(data_.levelScenes[k - 1]);
      b.isEnabled = k == 1;
      level_[k - 1] = rt.widgets.newButton(b, view);
    }

    theme1Btn_->x = layout.backButton.fx * w;
    theme1Btn_->y = layout.backButton.fy * h;
    for (int k = 1; k <= 5; ++k) {
      level_[k - 1]->x = layout.levelButtons[k - 1].fx * w;
      level_[k - 1]->y = layout.levelButtons[k - 1].fy * h;
      level_[k - 1]->fields["scene"] = data_.levelScenes[k - 1];  // a record; the handler knows
      if (k >= 2) {
        levelLock_[k - 1]->x = level_[k - 1]->x;
        levelLock_[k - 1]->y = level_[k - 1]->y;
      }
    }

    // What opens is decided by each stored value, not by the key holding it; opened stays open.
    Settings& settings = game_.settings();
    for (int k = 1; k <= 5; ++k) {
      const int opened = levelOpenedBy(settings.loadVar(data_.progressPrefix + std::to_string(k)));
      if (opened >= 2) {
        level_[opened - 1]->setEnabled(true);
        levelLock_[opened - 1]->isVisible = false;
      }
    }

    view->insert(theme1Btn_);
    for (const auto& b : level_) view->insert(b);
    for (int k = 2; k <= 5; ++k) view->insert(levelLock_[k - 1]);
  }

  void exited(const SceneEvent&) override { game_.rt.scenes.removeScene(data_.scene); }

 private:
  // `changeSceneR`, the level buttons' release handler, made for the level its button leads to.
  platform::TouchListener changeSceneR(const std::string& scene) const {
    Game& game = game_;
    return [&game, scene](const TouchEvent& e) {
      if (e.phase == Phase::Ended) game.rt.scenes.gotoScene(scene, "fade", 200);
      return false;
    };
  }

  // An entry without the exit before it must not leave a second set of buttons beneath.
  void clearEntryObjects() {
    if (theme1Btn_) theme1Btn_->removeSelf();
    for (auto& b : level_)
      if (b) b->removeSelf();
    for (auto& l : levelLock_)
      if (l) l->removeSelf();
  }

  Game& game_;
  const ThemeSelectData& data_;
  std::shared_ptr<platform::Image> background_;
  // The back button to the menu, whatever its name says: this screen has no theme button.
  std::shared_ptr<platform::Button> theme1Btn_;
  std::array<std::shared_ptr<platform::Button>, 5> level_;
  std::array<std::shared_ptr<platform::Image>, 5> levelLock_;  // [0] unused: level 1 has no lock
  platform::TouchListener onBackBtnRelease_;  // the back button's release handler
};

}  // namespace

std::string levelButtonPressedImage(const std::string& scene, DeviceClass c, int level) {
  if (scene == themeNames(ThemeId::Sea).scene && c == DeviceClass::Other && level == 4) return kSeaLevel4Pressed.path;
  return levelButtonImage(layoutOf(c), level).path;
}

void registerLevelSelectScenes(Game& game) {
  for (const ThemeSelectData& data : themeSelectScreens())
    game.rt.scenes.registerScene(
        data.scene, [&game, &data](platform::Runtime&) { return std::make_unique<LevelSelectScene>(game, data); });
}

}  // namespace zumbelo
