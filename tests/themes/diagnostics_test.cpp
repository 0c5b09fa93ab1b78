// The levels' console lines, seen in the real game's log: each level writes its own set, and Sea level 1 switches the scene manager's debug output on.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "theme_run.h"

namespace zumbelo::themes {
namespace {

enum Theme { Sea, Space, Robot };

// Which lines a level writes (the level definition's diagnostics, as the player's log shows them).
struct DiagnosticsCase {
  int theme, level;
  bool device, ticks, remaining, overlay, deck, cardsLeft, exit, sceneDebug;
};
void PrintTo(const DiagnosticsCase& c, std::ostream* os) { *os << sceneOf(c.theme, c.level); }

class LevelDiagnostics : public ::testing::TestWithParam<DiagnosticsCase> {};

// Two ticks, a pause and a resume, one matched pair resolved, then home through the overlay.
TEST_P(LevelDiagnostics, EachLevelWritesItsOwnLines) {
  const DiagnosticsCase& c = GetParam();
  GameRun run("ipad");
  const std::size_t bootLines = run.rt().system.logLines().size();
  run.enterLevel(c.theme, c.level);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  const int cards = l->board().size();
  run.h.advance(2000);
  run.tap(l->pauseBtn(), 300);
  const OverlayButtons buttons = overlayButtons(run.game().layout());
  run.tap(run.overlayShown(buttons.resume), 300);
  ASSERT_TRUE(run.turnPair(1, 2));  // dealt in deck order: slots 1 and 2 hold one pair
  run.h.advance(1300);
  const int ticks = l->tickCount();
  const double remaining = l->remaining();
  run.tap(l->pauseBtn(), 300);
  run.tap(run.overlayShown(buttons.home), 1000);
  ASSERT_EQ(run.current(), kThemes[c.theme].themeScene);

  const std::string prefix = sceneOf(c.theme, c.level) + ": ";
  std::vector<std::string> lines;  // the level's own, without its prefix
  int sceneLines = 0;
  const auto& log = run.rt().system.logLines();
  for (std::size_t i = bootLines; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) lines.push_back(log[i].substr(prefix.size()));
    if (log[i].rfind("scenes: ", 0) == 0) ++sceneLines;
  }
  auto count = [&](const std::string& start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; }));
  };
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };

  EXPECT_EQ(has("device class iPad"), c.device);
  EXPECT_EQ(count("tick "), c.ticks ? ticks : 0);
  if (c.ticks) {
    EXPECT_TRUE(has("tick " + std::to_string(ticks)));
  }
  EXPECT_EQ(count("remaining "), c.remaining ? ticks : 0);
  if (c.remaining) {
    std::ostringstream last;
    last << "remaining " << remaining;  // the fraction the bar shows at the next tick
    EXPECT_TRUE(has(last.str())) << last.str();
  }
  EXPECT_EQ(has("overlay shown: PAUSED"), c.overlay);
  EXPECT_EQ(count("overlay hidden"), c.overlay ? 2 : 0);
  EXPECT_EQ(has("deck size " + std::to_string(cards)), c.deck);
  EXPECT_EQ(count("deck size"), c.deck ? 1 : 0);
  EXPECT_EQ(has("cards left " + std::to_string(cards - 2)), c.cardsLeft);
  EXPECT_EQ(has("exited"), c.exit);
  const int expected = (c.device ? 1 : 0) + (c.ticks ? ticks : 0) + (c.remaining ? ticks : 0) + (c.overlay ? 4 : 0) +
                       (c.deck ? 1 : 0) + (c.cardsLeft ? 1 : 0) + (c.exit ? 1 : 0);
  EXPECT_EQ(static_cast<int>(lines.size()), expected) << "a line no level asks for";

  // The scene manager's debug output, from the level's own load on, or none at all.
  EXPECT_EQ(run.rt().scenes.debug(), c.sceneDebug);
  EXPECT_EQ(sceneLines > 0, c.sceneDebug);
  if (c.sceneDebug) {
    EXPECT_TRUE(run.h.logContains("scenes: loaded " + sceneOf(c.theme, c.level)));
    EXPECT_TRUE(run.h.logContains("scenes: changed from " + std::string(kThemes[c.theme].themeScene) + " to " +
                                  sceneOf(c.theme, c.level)));
    EXPECT_TRUE(run.h.logContains("scenes: removed " + sceneOf(c.theme, c.level)));
  }
}

//                                      device ticks remain overlay deck  left   exit   debug
INSTANTIATE_TEST_SUITE_P(
    SeaSpaceAndOneOther, LevelDiagnostics,
    ::testing::Values(DiagnosticsCase{Sea, 1, true, true, false, false, false, false, true, true},
                      DiagnosticsCase{Sea, 2, true, false, false, false, false, false, true, false},
                      DiagnosticsCase{Sea, 3, true, false, false, true, true, false, true, false},
                      DiagnosticsCase{Sea, 4, true, false, false, true, true, false, true, false},
                      DiagnosticsCase{Sea, 5, false, false, false, false, false, false, false, false},
                      DiagnosticsCase{Space, 1, false, false, false, false, false, false, false, false},
                      DiagnosticsCase{Space, 2, false, false, true, false, false, false, false, false},
                      DiagnosticsCase{Space, 3, false, false, true, false, false, true, false, false},
                      DiagnosticsCase{Space, 4, false, false, true, false, false, true, false, false},
                      DiagnosticsCase{Space, 5, false, true, true, false, false, false, false, false},
                      DiagnosticsCase{Robot, 2, false, false, false, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<DiagnosticsCase>& i) { return sceneOf(i.param.theme, i.param.level); });

}  // namespace
}  // namespace zumbelo::themes
