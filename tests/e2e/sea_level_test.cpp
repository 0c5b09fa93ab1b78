// A Sea level from its level-select button to a win, and the progress it leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/e2e/game_process.h"
#include "tests/e2e/play.h"

namespace e2e {
namespace {

void enterSeaLevel1(GameProcess& game, const std::string& randomValues) {
  game.advance(kSplashMs);
  tapSceneButton(game, "Theme1");
  if (!randomValues.empty()) game.send("random " + randomValues);
  tapSceneButton(game, "Sea_level1");
  ASSERT_EQ(game.scene().at("current"), "Sea_level1");
}

struct DealCase {
  const char* label;
  const char* random;                   // the values the random source gives the deal
  std::function<int(int slot)> pairAt;  // pair image expected on each slot
};
// Test names and failure messages show the case by its label.
void PrintTo(const DealCase& c, std::ostream* os) { *os << c.label; }

class DealTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealTest, TheScriptedRandomSourceDecidesTheDeal) {
  const DealCase& c = GetParam();
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1(game, c.random);
  const Json dump = game.dump();
  const auto board = boardOf(dump, "Sea_level1");
  ASSERT_EQ(board.size(), 8u) << brief(dump);
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const Slot& s = board[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(fieldText(s.card, "number"), std::to_string(k));
    EXPECT_EQ(fieldText(s.card, "myName"), "Sea/iPhone/" + std::to_string(c.pairAt(k)));
    EXPECT_EQ(s.card.at("path"), "Sea/iPhone/" + std::to_string(c.pairAt(k)) + ".png");
    EXPECT_EQ(s.card.at("alpha").get<double>(), 0) << "dealt face down";
    EXPECT_FALSE(shown(s.card));
    ASSERT_TRUE(s.cover.has_value()) << "a cover centred on the card";
    EXPECT_EQ(s.cover->at("path"), k % 2 ? "Sea/iPhone/house1.png" : "Sea/iPhone/house2.png");
    EXPECT_TRUE(shown(*s.cover));
    EXPECT_TRUE(s.cover->at("touchable").get<bool>());
  }
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sea, DealTest,
                         ::testing::Values(DealCase{"LowerBound", "1 1 1 1 1 1 1 1", [](int k) { return (k + 1) / 2; }},
                                           // Clamped to the number of entries left: always the last one.
                                           DealCase{"UpperBound", "99 99 99 99 99 99 99 99",
                                                    [](int k) { return 4 - (k - 1) / 2; }},
                                           DealCase{"Mixed", "8 1 1 5 1 1 2 1",
                                                    [](int k) {
                                                      // Deck 1 1 2 2 3 3 4 4: draw 8th, 1st, 1st, 5th of what is
                                                      // left...
                                                      const int order[] = {4, 1, 1, 4, 2, 2, 3, 3};
                                                      return order[k - 1];
                                                    }}),
                         [](const ::testing::TestParamInfo<DealCase>& i) { return std::string(i.param.label); });

TEST(SeaLevelTest, AWinOpensTheNextLevelAndTheProgressSurvivesARestart) {
  TempDir dir;
  {
    GameProcess game({"iphone", dir.str(), {}});
    enterSeaLevel1(game, "1 1 1 1 1 1 1 1");

    // Three pairs, then the last one by hand to see the 1250 ms before the win.
    const auto board = boardOf(game.dump(), "Sea_level1");
    ASSERT_EQ(board.size(), 8u);
    turnPairsInDealOrder(game, board);
    game.advance(kPairDelayMs - 1);
    EXPECT_TRUE(game.scene().at("overlay").is_null()) << "the pair stays up for 1250 ms";
    const Json up = game.dump();
    EXPECT_EQ(boardOf(up, "Sea_level1").size(), 2u);
    game.advance(1 + kOverlayFadeMs);

    const Json s = game.scene();
    EXPECT_EQ(s.at("current"), "Sea_level1");
    EXPECT_EQ(s.at("overlay"), "pause");
    const Json win = game.dump();
    EXPECT_TRUE(boardOf(win, "Sea_level1").empty()) << "every card and cover is gone";
    const Json status = only(byText(win, "Success"), "the status text");
    EXPECT_EQ(status.at("in"), "pause");
    EXPECT_EQ(status.at("font"), "Futura");
    EXPECT_TRUE(shown(status));
    const Json sprite = only(byPath(win, "Level/iPhone/WinLevel_iPhone.png"), "the win sprite");
    EXPECT_EQ(sprite.at("kind"), "sprite");
    EXPECT_TRUE(shown(sprite));
    EXPECT_TRUE(byPath(win, "Level/iPhone/LoseLevel_iPhone.png").empty());
    const Json next = only(byPath(win, "PauseSceneImages/iPhone/next-btn.png"), "the next button");
    EXPECT_TRUE(shown(next));
    EXPECT_TRUE(next.at("touchable").get<bool>());
    EXPECT_FALSE(shown(only(byPath(win, "PauseSceneImages/iPhone/pause-btn.png"), "the pause button")));
    EXPECT_TRUE(shownWithPathSuffix(win, "resume-btn.png").empty()) << "no resume after a win";

    const Json audio = game.audio();
    bool successPlaying = false;
    for (const Json& ch : audio.at("channels")) {
      if (ch.at("channel").get<double>() == 2) {
        EXPECT_EQ(ch.at("state"), "stopped") << "the level music stops";
      }
      if (ch.at("path") == "Sound/New Feature Unlocked.mp3" && ch.at("state") == "playing") {
        successPlaying = true;
        EXPECT_EQ(ch.at("loops").get<double>(), -1);
      }
    }
    EXPECT_TRUE(successPlaying) << brief(audio);

    // Next leads on to level 2: a new board of 12 and a full bar.
    game.tapCentre(next);
    game.advance(kSceneChangeMs + kOverlayFadeMs);
    const Json s2 = game.scene();
    EXPECT_EQ(s2.at("current"), "Sea_level2");
    EXPECT_TRUE(s2.at("overlay").is_null());
    const Json level2 = game.dump();
    EXPECT_EQ(boardOf(level2, "Sea_level2").size(), 12u);
    EXPECT_EQ(litBlocks(level2, "Sea_level2"), 20);
    const Json audio2 = game.audio();
    for (const Json& ch : audio2.at("channels"))
      if (ch.at("path") == "Sound/New Feature Unlocked.mp3") {
        EXPECT_NE(ch.at("state"), "playing") << "the success music stops when the level is left";
      }

    // Pause, then home: Theme1 now opens level 2 and nothing more.
    game.tapCentre(only(byPath(level2, "PauseSceneImages/iPhone/pause-btn.png"), "the pause button"));
    game.advance(kOverlayFadeMs);
    game.tapCentre(only(shownWithPathSuffix(game.dump(), "PauseSceneImages/iPhone/home-btn.png"), "home"));
    game.advance(600);
    EXPECT_EQ(game.scene().at("current"), "Theme1");
    const Json theme = game.dump();
    EXPECT_EQ(fieldText(only(byField(theme, "scene", "Sea_level2"), "level 2"), "enabled"), "true");
    EXPECT_EQ(fieldText(only(byField(theme, "scene", "Sea_level3"), "level 3"), "enabled"), "false");
    EXPECT_EQ(shownWithPathSuffix(theme, "transparent-lock.png").size(), 3u);
    // No orderly exit: the progress must already be on disk when the win is shown.
    game.kill();
  }
  {
    GameProcess game({"iphone", dir.str(), {}});
    game.advance(kSplashMs);
    tapSceneButton(game, "Theme1");
    const Json theme = game.dump();
    EXPECT_EQ(fieldText(only(byField(theme, "scene", "Sea_level2"), "level 2"), "enabled"), "true");
    EXPECT_EQ(fieldText(only(byField(theme, "scene", "Sea_level3"), "level 3"), "enabled"), "false");
    // The open button leads where it says.
    tapSceneButton(game, "Sea_level2");
    EXPECT_EQ(game.scene().at("current"), "Sea_level2");
    EXPECT_EQ(game.finish(), 0);
  }
}

TEST(SeaLevelTest, TouchesOnALockedLevelButtonGoNowhere) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  game.advance(kSplashMs);
  tapSceneButton(game, "Theme1");
  for (int k = 2; k <= 5; ++k) tapSceneButton(game, "Sea_level" + std::to_string(k));
  EXPECT_EQ(game.scene().at("current"), "Theme1");
  EXPECT_EQ(game.finish(), 0);
}

// Every level of every theme, on every device class: the boards can be played out and each win
// opens the next level on its screen.
struct ThemeCase {
  const char* screen;
  const char* prefix;  // level scenes are prefix + "_level" + N
};
void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.prefix; }
// The device would otherwise print as a pointer with its address.
void PrintTo(const std::tuple<ThemeCase, const char*>& p, std::ostream* os) {
  PrintTo(std::get<0>(p), os);
  *os << " on " << std::get<1>(p);
}

class EveryThemeTest : public ::testing::TestWithParam<std::tuple<ThemeCase, const char*>> {};

TEST_P(EveryThemeTest, EveryLevelCanBeWonInTurn) {
  const auto& [theme, device] = GetParam();
  TempDir dir;
  GameProcess game({device, dir.str(), {}});
  game.advance(kSplashMs);
  tapSceneButton(game, theme.screen);
  for (int level = 1; level <= 5; ++level) {
    const std::string name = std::string(theme.prefix) + "_level" + std::to_string(level);
    SCOPED_TRACE(name);
    tapSceneButton(game, name);
    ASSERT_EQ(game.scene().at("current"), name);
    const int pairs = clearBoard(game, name);
    EXPECT_EQ(pairs, 2 * level + 2);
    game.advance(9000);  // past a theme-complete animation
    const Json win = game.dump();
    // The win panel; the theme-complete path of a fifth level shows it without a status text.
    EXPECT_EQ(hasShownText(win, "Success"), level < 5) << pairs << " pairs played";
    bool winSprite = false;
    for (const Json& o : byKind(win, "sprite", "pause"))
      winSprite = winSprite || (shown(o) && pathOf(o).find("/WinLevel") != std::string::npos);
    ASSERT_TRUE(winSprite) << pairs << " pairs played";
    // The last level of the last theme has no next button; every other win has one.
    const bool lastOfAll = level == 5 && std::string(theme.screen) == "Theme5";
    EXPECT_EQ(shownWithPathSuffix(win, "next-btn.png").empty(), lastOfAll);
    game.tapCentre(only(shownWithPathSuffix(win, "home-btn.png"), "home"));
    game.advance(600);
    ASSERT_EQ(game.scene().at("current"), theme.screen);
    if (level < 5) {
      const std::string nextName = std::string(theme.prefix) + "_level" + std::to_string(level + 1);
      EXPECT_EQ(fieldText(only(byField(game.dump(), "scene", nextName), nextName), "enabled"), "true");
    }
  }
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryThemeTest,
                         ::testing::Combine(::testing::Values(ThemeCase{"Theme1", "Sea"}, ThemeCase{"Theme2", "Space"},
                                                              ThemeCase{"Theme3", "Robot"}, ThemeCase{"Theme4", "Toy"},
                                                              ThemeCase{"Theme5", "Flower"}),
                                            ::testing::Values("ipad", "iphone", "iphone5", "android-phone",
                                                              "android-tablet")),
                         [](const ::testing::TestParamInfo<EveryThemeTest::ParamType>& i) {
                           std::string device = std::get<1>(i.param);
                           for (char& ch : device)
                             if (ch == '-') ch = '_';
                           return std::string(std::get<0>(i.param).prefix) + "_" + device;
                         });

}  // namespace
}  // namespace e2e
