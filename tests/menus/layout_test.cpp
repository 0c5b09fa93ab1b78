// Every button, lock, label and switch of the menus lies inside the content area on all five device classes.
#include <gtest/gtest.h>

#include "menus/menu_scene.h"
#include "tests/menus/menu_fixture.h"

namespace zumbelo {
namespace {

using testing::MenuRun;
using testing::TempDir;

// The layout is judged with the build's own pictures (buttons are drawn at their own size): every
// picture on screen must have been found.
void expectInside(MenuRun& m, const platform::DisplayRef& obj, const std::string& what) {
  // The assertion leaves only this helper, not the test that called it. It protects the reads
  // below; a caller that goes on to use the object needs its own null check.
  ASSERT_NE(obj, nullptr) << what;
  const auto b = obj->contentBounds();
  const double w = m.game().contentWidth(), h = m.game().contentHeight();
  // An object without size could sit at a point inside the area and pass all four comparisons
  // below, so its size is checked first.
  EXPECT_FALSE(b.empty()) << what << " has no size";
  EXPECT_GE(b.xMin, 0) << what;
  EXPECT_GE(b.yMin, 0) << what;
  EXPECT_LE(b.xMax, w) << what;
  EXPECT_LE(b.yMax, h) << what;
}

// Strict comparisons let neighbours share an edge: a box ending at x 100 and one starting at x 100
// do not overlap. Both axes must overlap for the boxes to do so.
bool overlap(const platform::Bounds& a, const platform::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST(MenuLayout, EverythingTouchableLiesInsideTheContentArea) {
  for (const auto& s : testing::fiveDevices()) {
    SCOPED_TRACE(s.model + " " + std::to_string(s.pixelWidth) + "x" + std::to_string(s.pixelHeight));
    TempDir docs;
    MenuRun m(docs.str(), s);
    m.rt().scenes.gotoScene("menu");
    m.rt().runPending();
    for (const auto& o : m.h().all())
      if (auto img = std::dynamic_pointer_cast<platform::Image>(o)) {
        EXPECT_FALSE(img->missing()) << img->path();
      }

    std::vector<platform::Bounds> themes;
    for (int t = 1; t <= 5; ++t) {
      const std::string scene = "Theme" + std::to_string(t);
      expectInside(m, m.byScene(scene), "theme button " + scene);
      themes.push_back(m.byScene(scene)->contentBounds());
    }
    // Starting j after i compares each pair once, 10 pairs for five buttons, and never a button
    // with itself.
    for (std::size_t i = 0; i < themes.size(); ++i)
      for (std::size_t j = i + 1; j < themes.size(); ++j)
        EXPECT_FALSE(overlap(themes[i], themes[j])) << "theme buttons " << i + 1 << " and " << j + 1;

    expectInside(m, m.soundSwitch(), "sound switch");
    expectInside(m, m.h().first(m.h().findByText("Sound:")), "label");
    // The ad button at the top of its pulse.
    m.h().advance(500);
    auto ad = m.buttonWithImage(kAdButton.path);
    ASSERT_NE(ad, nullptr);
    // The scale proves that the clock stands at the peak of the pulse. Without it, the bounds
    // checks below could pass on a smaller button and miss one that grows over the edge or onto a
    // theme button.
    EXPECT_NEAR(ad->xScale, 1.2, 0.01);
    expectInside(m, ad, "ad button");
    for (const auto& t : themes) EXPECT_FALSE(overlap(t, ad->contentBounds())) << "ad button over a theme button";
  }
}

TEST(LevelSelectLayout, EveryButtonAndLockLiesInsideTheContentArea) {
  for (const auto& s : testing::fiveDevices()) {
    for (const auto& data : themeSelectScreens()) {
      SCOPED_TRACE(s.model + " " + std::to_string(s.pixelWidth) + "x" + std::to_string(s.pixelHeight) + " " +
                   data.scene);
      // A new directory for each pass means no stored progress, so only level 1 is open and the
      // lock count below holds on every screen.
      TempDir docs;
      MenuRun m(docs.str(), s);
      m.go(data.scene);
      ASSERT_EQ(m.current(), data.scene);
      for (const auto& o : m.h().all())
        if (auto img = std::dynamic_pointer_cast<platform::Image>(o)) {
        EXPECT_FALSE(img->missing()) << img->path();
      }

      const bool large = m.game().layout() == Layout::Large;
      auto back = m.buttonWithImage(large ? "Theme/iPad/back-btn.png" : "Theme/iPhone/back-btn.png");
      expectInside(m, back, "back button");
      std::vector<platform::Bounds> buttons;
      for (int k = 1; k <= 5; ++k) {
        auto b = m.button(data.levelScenes[k - 1]);
        expectInside(m, b, "level button " + std::to_string(k));
        // A missing button has already been reported by expectInside, but that only ended the
        // helper, so the null must be skipped here.
        if (b) buttons.push_back(b->contentBounds());
      }
      const auto locks = m.h().findByPath(large ? "Level/iPad/transparent-lock.png" : "Level/iPhone/transparent-lock.png");
      // Five levels give four locks, since the first level never has one.
      EXPECT_EQ(locks.size(), 4u);
      for (const auto& l : locks) expectInside(m, l, "lock");
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        // All these bounds are in content coordinates, so objects from different groups can be
        // compared directly.
        EXPECT_FALSE(overlap(buttons[i], back->contentBounds())) << "level button " << i + 1 << " under the back button";
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
          EXPECT_FALSE(overlap(buttons[i], buttons[j])) << "level buttons " << i + 1 << " and " << j + 1;
      }
    }
  }
}

}  // namespace
}  // namespace zumbelo
