// The start-up sequence: runs once per launch, shows the splash and then hands over to the menu.
#include "app/startup.h"

#include <sstream>

#include "app/scene_names.h"

namespace zumbelo {

void configureContentArea(platform::Runtime& rt) {
  const platform::ScreenInfo screen = rt.display.screen();
  rt.display.configure(screen, contentAreaFor(classifyDevice(screen.model, screen.pixelWidth, screen.pixelHeight)));
}

void runStartup(Game& game) {
  platform::Runtime& rt = game.rt;
  rt.display.setStatusBarHidden(true);

  game.log("targetDevice\t" + platform::printable(game.targetDevice()));
  game.setHalfContentSize();

  const platform::ScreenInfo& s = rt.display.screen();
  std::ostringstream ratio;
  ratio << "ratio\t" << (s.pixelWidth > 0 ? static_cast<double>(s.pixelHeight) / s.pixelWidth : 0.0) << '\t'
        << s.pixelHeight << '\t' << s.pixelWidth << '\t' << rt.display.actualContentHeight() << '\t'
        << rt.display.actualContentWidth() << '\t' << platform::printable(s.model);
  game.log(ratio.str());

  // On the stage, not in a scene: nothing of the splash belongs to the menu.
  const ImageAtSize& splash = splashFor(game.deviceClass());
  auto image = rt.display.newImage(splash.path, splash.width, splash.height);
  image->x = game.W_;
  image->y = game.H_;

  game.addLowMemoryListener([&game] { game.log("memory warning received!"); });

  rt.timers.performWithDelay(kSplashMs, [&rt, image] {
    image->removeSelf();
    rt.scenes.gotoScene(scene_names::kMenu);
  });
}

}  // namespace zumbelo
