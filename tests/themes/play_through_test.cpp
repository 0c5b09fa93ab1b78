// Every level of every theme played to a win in the real game, from its level-select button to the overlay's way on.
#include <gtest/gtest.h>

#include "theme_run.h"

namespace zumbelo::themes {
namespace {

struct LevelCase {
  int theme;  // index into kThemes
  int level;  // 1..5
  // Each theme meets all five device classes over its levels, and each level number too.
  const char* preset() const { return kPresets[(theme + level - 1) % 5]; }
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << sceneOf(c.theme, c.level) << " on " << c.preset(); }

std::vector<LevelCase> allLevels() {
  std::vector<LevelCase> v;
  for (int t = 0; t < 5; ++t)
    for (int n = 1; n <= 5; ++n) v.push_back({t, n});
  return v;
}

class ThemePlayThrough : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ThemePlayThrough, WinSavesTheKeyAndOpensTheWayOn) {
  const LevelCase c = GetParam();
  const ThemeFacts& theme = kThemes[c.theme];
  GameRun run(c.preset());
  run.enterLevel(c.theme, c.level);
  if (HasFatalFailure()) return;

  // The scripted deal: slot k holds the deck's entry ceil(k / 2), in the layout of the class.
  LevelScene* level = run.level();
  const Layout layout = run.game().layout();
  const LevelDefinition& def = level->definition();
  const auto& deck = layout == Layout::Large ? def.deckLarge : def.deckSmall;
  const int cards = 4 * c.level + 4;
  ASSERT_EQ(level->board().size(), cards);
  ASSERT_EQ(static_cast<int>(deck.size()), cards / 2);
  const std::string folder = std::string(theme.folder) + (layout == Layout::Large ? "/iPad/" : "/iPhone/");
  for (int k = 1; k <= cards; ++k) {
    EXPECT_EQ(level->board().myName(k), deck[static_cast<std::size_t>((k - 1) / 2)]) << "slot " << k;
    EXPECT_EQ(level->board().myName(k).rfind(folder, 0), 0u) << "slot " << k;
  }

  const std::size_t beforePlay = run.audioMark();
  run.clearBoard();
  if (HasFatalFailure()) return;
  run.h.advance(100);  // the overlay's fade in

  // The success music has replaced the level music.
  EXPECT_EQ(GameRun::countPlays(run.audioSince(beforePlay), kSuccessMusic), 1);
  EXPECT_FALSE(run.rt().audio.isChannelPlaying(level->levelPlaySound()));

  // The "Success" showing, with the parameters the overlay acts on.
  EXPECT_EQ(run.current(), sceneOf(c.theme, c.level));
  EXPECT_EQ(level->state(), LevelScene::PlayState::Cleared);
  ASSERT_EQ(run.rt().scenes.overlayName(), "pause");
  const platform::Params expected{
      {"theme", theme.themeScene}, {"data", "Success"}, {"sample_var", c.level == 5 ? "5" : "anything"}};
  EXPECT_EQ(run.rt().scenes.overlayParams(), expected);
  EXPECT_FALSE(level->pauseBtn()->isVisible);

  // The progress key is on disk as a number.
  const std::string key = theme.keyPrefix + std::to_string(c.level);
  EXPECT_EQ(storedNumber(run.dbPath(), key), std::optional<double>(c.level)) << key;

  const OverlayButtons buttons = overlayButtons(layout);
  if (c.level < 5) {
    bool statusShown = false;
    for (const auto& t : run.h.findByText("Success")) statusShown |= t->isShown();
    EXPECT_TRUE(statusShown);
    EXPECT_NE(run.overlayShown(buttons.next), nullptr);
    run.tap(run.overlayShown(buttons.home));
    ASSERT_EQ(run.current(), theme.themeScene);
    auto nextButton = run.buttonTo(sceneOf(c.theme, c.level + 1));
    ASSERT_NE(nextButton, nullptr);
    EXPECT_TRUE(nextButton->isEnabled());
    run.tap(nextButton);
    EXPECT_EQ(run.current(), sceneOf(c.theme, c.level + 1));
    return;
  }

  // A fifth level: the theme-complete animation first, no button and no status text, no
  // full-screen success image left over it; the panel 8050 ms after the showing began.
  const std::string sheet =
      run.game().isIPadClass() ? "Theme/iPad/ThemeLevel.png" : "Theme/iPhone/ThemeLevel_iPhone.png";
  EXPECT_NE(run.overlayShown(sheet), nullptr);
  for (const auto& o : run.h.findByPath(kSuccessImage.path)) EXPECT_FALSE(o->isShown());
  run.h.advance(7900);
  EXPECT_EQ(run.overlayShown(buttons.home), nullptr);
  EXPECT_EQ(run.overlayShown(buttons.restart), nullptr);
  run.h.advance(200);
  EXPECT_EQ(run.overlayShown(sheet), nullptr);
  ASSERT_NE(run.overlayShown(buttons.home), nullptr);
  EXPECT_NE(run.overlayShown(buttons.restart), nullptr);
  for (const auto& t : run.h.findByText("Success")) EXPECT_FALSE(t->isShown());

  if (std::string(theme.themeScene) == "Theme5") {
    // The last level of the game leads nowhere further; home goes back to the theme's screen.
    EXPECT_EQ(run.overlayShown(buttons.next), nullptr);
    run.tap(run.overlayShown(buttons.home));
    EXPECT_EQ(run.current(), "Theme5");
    return;
  }
  run.tap(run.overlayShown(buttons.next));
  EXPECT_EQ(run.current(), "menu");
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ThemePlayThrough, ::testing::ValuesIn(allLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           std::string name = sceneOf(info.param.theme, info.param.level) + "_on_" +
                                              info.param.preset();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zumbelo::themes
