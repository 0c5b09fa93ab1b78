// A pair still resolving as the player leaves a level through the overlay acts on nothing, on every level of the real game; under the pause panel it resolves.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "theme_run.h"
#include "zumbelo/app.h"

namespace zumbelo::themes {
namespace {

// The pending pair: the board's last one (its end would be the win), or two different cards.
enum class Pair { Last, Mismatch };
const char* nameOf(Pair p) { return p == Pair::Last ? "LastPair" : "Mismatch"; }

int themeIndexOf(const LevelDefinition& def) {
  for (int t = 0; t < 5; ++t)
    if (def.themeFolder == kThemes[t].folder) return t;
  ADD_FAILURE() << "no theme " << def.themeFolder;
  return 0;
}

// Every row of the settings file, read with sqlite itself: what "nothing saved" compares.
std::vector<std::string> storedRows(const std::string& dbPath) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT * FROM lockUnLockSetting ORDER BY name", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        row += (text ? text : "NULL") + std::string("|");
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

// Turns the pending pair with real taps and returns its slots; the second card is turned at the
// clock's time on return. For the last pair every other pair is cleared first.
std::optional<std::pair<int, int>> turnPending(GameRun& run, Pair kind) {
  LevelScene* l = run.level();
  const Board& board = l->board();
  if (kind == Pair::Mismatch) {
    for (int a = 1; a <= board.size(); ++a)
      for (int b = a + 1; b <= board.size(); ++b)
        if (board.myName(a) != board.myName(b) && run.turnPair(a, b)) return std::pair{a, b};
    return std::nullopt;
  }
  for (;;) {
    const auto pairs = play::pairsByName(board);
    bool turned = false;
    for (auto [a, b] : pairs) {
      if (!run.turnPair(a, b)) continue;
      if (pairs.size() == 1) return std::pair{a, b};
      run.h.advance(kResolutionDelayMs);
      turned = true;
      break;
    }
    if (!turned) return std::nullopt;
  }
}

// Both cards of the pair face up, as the second touch left them.
void expectFaceUp(LevelScene* l, std::pair<int, int> pair) {
  for (int s : {pair.first, pair.second}) {
    EXPECT_FALSE(l->board().card(s)->isRemoved()) << "slot " << s;
    EXPECT_EQ(l->board().card(s)->alpha, 1) << "slot " << s;
    EXPECT_FALSE(l->board().cover(s)->isRemoved()) << "slot " << s;
    EXPECT_FALSE(l->board().cover(s)->isVisible) << "slot " << s;
  }
}

// From the level to its theme's level-select screen through the pause panel's home button.
void goHomeThroughThePausePanel(GameRun& run) {
  run.tap(run.level()->pauseBtn(), 200);
  run.tap(run.overlayShown(overlayButtons(run.game().layout()).home), 1000);
}

// ---- leaving with the pair pending ----

enum class Way { Home, Restart };  // next shows only once the board is cleared: no pair is pending then
// When the way out is tapped, against the pair's wait: it ends either just after the tap, before
// the scene change has done anything, or late in the change's fade.
enum class When { JustBeforeTheWaitEnds, WaitEndsInTheFade };

struct LeaveCase {
  LevelDefinition def;
  Way way;
  When when;
  Pair pair;
};
std::string caseName(const LeaveCase& c) {
  return c.def.sceneName() + (c.way == Way::Home ? "_Home_" : "_Restart_") +
         (c.when == When::JustBeforeTheWaitEnds ? "JustBeforeTheWaitEnds_" : "WaitEndsInTheFade_") + nameOf(c.pair);
}
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << caseName(c); }

std::vector<LeaveCase> leaveCases() {
  std::vector<LeaveCase> v;
  for (const LevelDefinition& def : allLevelDefinitions())
    for (Way way : {Way::Home, Way::Restart})
      for (When when : {When::JustBeforeTheWaitEnds, When::WaitEndsInTheFade})
        for (Pair pair : {Pair::Last, Pair::Mismatch}) v.push_back({def, way, when, pair});
  return v;
}

class LeavingWithAPendingPair : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingWithAPendingPair, ActsOnNothing) {
  const LeaveCase& c = GetParam();
  const int t = themeIndexOf(c.def), n = c.def.levelNumber;
  GameRun run(kPresets[(t + n + static_cast<int>(c.way)) % 5]);
  run.enterLevel(t, n);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  const auto pair = turnPending(run, c.pair);
  ASSERT_TRUE(pair) << "no pair to turn with clean taps";
  ASSERT_EQ(l->state(), LevelScene::PlayState::Resolving);
  const std::int64_t turned = run.rt().clock.now();

  // The scene change's fade, from the release on the button.
  const std::int64_t fade = c.way == Way::Home ? 500 : 250;
  const std::int64_t tapAt = c.when == When::JustBeforeTheWaitEnds ? kResolutionDelayMs - 1
                                                                   : kResolutionDelayMs + 50 - fade;
  run.h.advance(tapAt - 200);
  run.h.tapObject(l->pauseBtn());
  run.h.advance(200);
  const OverlayButtons buttons = overlayButtons(run.game().layout());
  auto button = run.overlayShown(c.way == Way::Home ? buttons.home : buttons.restart);
  ASSERT_NE(button, nullptr);
  const auto rowsBefore = storedRows(run.dbPath());
  const std::size_t mark = run.audioMark();
  run.h.tapObject(button);

  // The wait is over; the level is still on its way out.
  run.rt().advanceTo(turned + kResolutionDelayMs + 1);
  ASSERT_EQ(run.current(), c.def.sceneName()) << "the fade must outlast the wait";
  EXPECT_EQ(l->state(), LevelScene::PlayState::Resolving);
  expectFaceUp(l, *pair);
  EXPECT_EQ(run.rt().scenes.overlayName(), "");

  run.h.advance(3000);
  const std::string landed = c.way == Way::Home ? c.def.themeScene : c.def.sceneName();
  ASSERT_EQ(run.current(), landed);
  EXPECT_EQ(run.rt().scenes.overlayName(), "");
  if (c.way == Way::Restart) {
    LevelScene* again = run.level();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state(), LevelScene::PlayState::Idle);
    EXPECT_EQ(again->cardsLeft(), again->board().size());
    EXPECT_TRUE(run.game().playingLevel.Timer2()->isActive() && !run.game().playingLevel.Timer2()->isPaused());
  }
  const auto audio = run.audioSince(mark);
  EXPECT_EQ(GameRun::countPlays(audio, c.def.matchSound), 0);
  EXPECT_EQ(GameRun::countPlays(audio, kSuccessMusic), 0);

  // Nothing saved: the file as it was, the store answers nothing, the next level stays locked.
  EXPECT_EQ(storedRows(run.dbPath()), rowsBefore);
  EXPECT_TRUE(isNothing(run.game().settings().loadVar(c.def.progressKey)));
  if (c.way == Way::Restart) goHomeThroughThePausePanel(run);
  ASSERT_EQ(run.current(), c.def.themeScene);
  if (n < 5) {
    auto next = run.buttonTo(sceneOf(t, n + 1));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LeavingWithAPendingPair, ::testing::ValuesIn(leaveCases()),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return caseName(i.param); });

// ---- staying: the pair resolves under the pause panel ----

// What the player does on the pause panel while the pair waits.
enum class Stay { Waits, TapsMoreGames, Resumes };
const char* nameOf(Stay s) { return s == Stay::Waits ? "Waits" : s == Stay::TapsMoreGames ? "TapsMoreGames" : "Resumes"; }

struct StayCase {
  LevelDefinition def;
  Stay stay;
  Pair pair;
};
std::string caseName(const StayCase& c) { return c.def.sceneName() + "_" + nameOf(c.stay) + "_" + nameOf(c.pair); }
void PrintTo(const StayCase& c, std::ostream* os) { *os << caseName(c); }

// The first and the fifth level of each theme: the fifth adds its own steps to the win.
std::vector<StayCase> stayCases() {
  std::vector<StayCase> v;
  for (const LevelDefinition& def : allLevelDefinitions())
    if (def.levelNumber == 1 || def.levelNumber == 5)
      for (Stay stay : {Stay::Waits, Stay::TapsMoreGames, Stay::Resumes})
        for (Pair pair : {Pair::Last, Pair::Mismatch}) v.push_back({def, stay, pair});
  return v;
}

class StayingWithAPendingPair : public ::testing::TestWithParam<StayCase> {};

TEST_P(StayingWithAPendingPair, TheWaitStillEndsThePair) {
  const StayCase& c = GetParam();
  const int t = themeIndexOf(c.def), n = c.def.levelNumber;
  GameRun run(kPresets[(t + static_cast<int>(c.stay)) % 5]);
  run.enterLevel(t, n);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  const auto pair = turnPending(run, c.pair);
  ASSERT_TRUE(pair) << "no pair to turn with clean taps";
  const std::int64_t turned = run.rt().clock.now();
  const std::size_t atTouch = run.audioMark();

  run.h.advance(800);
  run.h.tapObject(l->pauseBtn());
  run.h.advance(200);
  ASSERT_EQ(run.rt().scenes.overlayParams()["data"], "PAUSED");
  const OverlayButtons buttons = overlayButtons(run.game().layout());
  if (c.stay == Stay::Resumes) run.h.tapObject(run.overlayShown(buttons.resume));
  if (c.stay == Stay::TapsMoreGames) {
    auto more = run.overlayShown(run.game().layout() == Layout::Large ? "Level/iPad/more-game-btn.png"
                                                                       : "Level/iPhone/more-game-btn.png");
    ASSERT_NE(more, nullptr);
    run.h.tapObject(more);
  }
  run.rt().advanceTo(turned + kResolutionDelayMs - 1);
  expectFaceUp(l, *pair);
  run.h.advance(1);

  const auto sinceTouch = run.audioSince(atTouch);
  if (c.pair == Pair::Mismatch) {
    EXPECT_EQ(l->state(), LevelScene::PlayState::Idle);
    for (int s : {pair->first, pair->second}) {
      EXPECT_EQ(l->board().card(s)->alpha, 0) << "slot " << s;
      EXPECT_TRUE(l->board().cover(s)->isVisible) << "slot " << s;
    }
    EXPECT_EQ(GameRun::countPlays(sinceTouch, c.def.matchSound), 0);
    run.h.advance(200);
    if (c.stay == Stay::Resumes) {
      EXPECT_EQ(run.rt().scenes.overlayName(), "");
      EXPECT_TRUE(l->pauseBtn()->isVisible);
    } else {
      EXPECT_EQ(run.rt().scenes.overlayParams()["data"], "PAUSED");
    }
    return;
  }

  // The last pair: gone with its sound, and the win as on any board cleared.
  EXPECT_EQ(l->state(), LevelScene::PlayState::Cleared);
  for (int s : {pair->first, pair->second}) EXPECT_TRUE(l->board().card(s)->isRemoved()) << "slot " << s;
  const bool atRemoval = c.def.matchSoundAt == MatchSoundAt::PairRemoved;
  EXPECT_EQ(GameRun::countPlays(sinceTouch, c.def.matchSound), atRemoval ? 1 : 0);
  EXPECT_EQ(GameRun::countPlays(sinceTouch, kSuccessMusic), 1);
  EXPECT_EQ(storedNumber(run.dbPath(), c.def.progressKey), std::optional<double>(n));
  run.h.advance(200);
  EXPECT_EQ(run.rt().scenes.overlayParams()["data"], "Success");
  if (n < 5) {
    run.tap(run.overlayShown(buttons.home));
    ASSERT_EQ(run.current(), c.def.themeScene);
    auto next = run.buttonTo(sceneOf(t, n + 1));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(FirstAndFifthLevels, StayingWithAPendingPair, ::testing::ValuesIn(stayCases()),
                         [](const ::testing::TestParamInfo<StayCase>& i) { return caseName(i.param); });

}  // namespace
}  // namespace zumbelo::themes
