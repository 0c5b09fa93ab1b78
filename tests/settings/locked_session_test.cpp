// The whole game played while another program holds its settings file: one wait in the whole run, and every win still shown.
#include <gtest/gtest.h>

#include <memory>

#include "settings/settings.h"
#include "tests/app/test_game.h"
#include "tests/common/board_player.h"
#include "tests/common/file_lock.h"
#include "tests/settings/settings_files.h"

namespace zumbelo {
namespace {

using testing::TempDir;
using zbtest::LockKind;

std::shared_ptr<platform::Switch> soundSwitch(platform::Runtime& rt) {
  for (const auto& o : play::displayTree(rt))
    if (auto s = std::dynamic_pointer_cast<platform::Switch>(o); s && !s->isRemoved() && s->isShown()) return s;
  return nullptr;
}

// Which of Sea's five levels its level select shows open.
std::string openSeaLevels(platform::Runtime& rt) {
  std::string open;
  for (int n = 1; n <= 5; ++n) {
    const auto b = play::buttonTo(rt, "Sea_level" + std::to_string(n));
    if (b && b->isEnabled()) open += std::to_string(n);
  }
  return open;
}

TEST(LockedSettingsSession, TheScreensWaitOnceInTheWholeRunAndEveryWinStaysShown) {
  struct Case {
    const char* what;
    LockKind kind;
    bool beforeTheGame;  // held when the game starts, else from the menu on
  };
  const Case cases[] = {
      {"a write lock held before the game starts", LockKind::Write, true},
      {"an exclusive lock taken at the menu", LockKind::Exclusive, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir docs;
    const std::string file = docs.file("settings.db");
    {
      // Sea's first two levels were won in an earlier run.
      platform::Harness earlier(testing::options(docs.str(), testing::screen("iPhone", 640, 960)));
      Settings store(earlier.rt().system);
      store.saveVar("level1", 1.0);
      store.saveVar("level2", 2.0);
    }
    zbtest::CountedSleep sleep;
    std::unique_ptr<zbtest::FileLock> lock;
    if (c.beforeTheGame) lock = std::make_unique<zbtest::FileLock>(file, c.kind);

    play::BootedGame g(play::presetOptions("iphone", ZUMBELO_TEST_RESOURCES, docs.str()));
    ASSERT_EQ(g.current(), "menu");
    if (!c.beforeTheGame) lock = std::make_unique<zbtest::FileLock>(file, c.kind);
    ASSERT_TRUE(lock->held());

    // The sound switch, then Sea's level select three times, then its first level won.
    const auto sw = soundSwitch(g.rt());
    ASSERT_NE(sw, nullptr);
    g.h.tapObject(sw);
    g.h.advance(100);
    for (int visit = 1; visit <= 3; ++visit) {
      SCOPED_TRACE("visit " + std::to_string(visit));
      g.h.tapObject(play::buttonTo(g.rt(), "Theme1"));
      g.h.advance(1000);
      ASSERT_EQ(g.current(), "Theme1");
      EXPECT_EQ(openSeaLevels(g.rt()), "123") << "an earlier win shows locked";
      g.rt().scenes.gotoScene("menu", "fade", 250);
      g.h.advance(1000);
    }
    g.h.tapObject(play::buttonTo(g.rt(), "Theme1"));
    g.h.advance(1000);
    g.h.tapObject(play::buttonTo(g.rt(), "Sea_level3"));
    g.h.advance(1000);
    ASSERT_EQ(g.current(), "Sea_level3");
    play::BoardPlayer player(g.rt());
    ASSERT_EQ(player.clearBoard(), "");
    g.h.advance(1000);
    EXPECT_EQ(g.rt().scenes.overlayParams()["data"], "Success");
    EXPECT_EQ(testing::linesWith(g.h, "could not save the level progress key"), 0) << "the win reads back as saved";
    g.rt().scenes.hideOverlay();
    g.rt().scenes.gotoScene("Theme1", "fade", 250);
    g.h.advance(1000);
    EXPECT_EQ(openSeaLevels(g.rt()), "1234") << "this run's win shows locked";

    EXPECT_LE(sleep.sleptMs(), SettingsOptions{}.lockWaitMs) << "the screens waited for the lock more than once";
    lock.reset();
    g.rt().system.applicationExit();
    EXPECT_EQ(testing::storedRows(file), "LEVEL1=1 LEVEL2=2 LEVEL3=3 SWITCHSTATE=0 ");
  }
}

}  // namespace
}  // namespace zumbelo
