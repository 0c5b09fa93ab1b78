// The settings store under another program's lock, failing writes and a moved file: nothing saved is lost, the game waits once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "settings/settings.h"
#include "tests/app/test_game.h"
#include "tests/common/file_lock.h"
#include "tests/settings/settings_files.h"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;
using testing::linesWith;
using testing::readRows;
using testing::sideFiles;
using testing::storedRows;
using testing::TempDir;
using zbtest::CountedSleep;
using zbtest::FileLock;
using zbtest::LockKind;

const int kWait = SettingsOptions{}.lockWaitMs;
// A hang guard only: a retrier that gets there at all gets there in far less.
constexpr std::chrono::minutes kGuard{5};

SettingsOptions withoutThread() {
  SettingsOptions o;
  o.retryThread = false;
  return o;
}
// The real retrier, and an exit that keeps what is left at once instead of waiting for it.
SettingsOptions withThread() {
  SettingsOptions o;
  o.exitWaitMs = 0;
  return o;
}

// One run of the game's store on a documents folder.
struct StoreRun {
  explicit StoreRun(const TempDir& docs, SettingsOptions o = withoutThread())
      : h(testing::options(docs.str(), testing::screen("iPhone", 640, 960))), store(h.rt().system, o) {}
  void exit() { h.rt().system.applicationExit(); }
  int lines(const std::string& needle) { return linesWith(h, needle); }
  platform::Harness h;
  Settings store;
};

// A file holding what earlier runs won, read by nobody yet in the run under test.
void storeProgress(const TempDir& docs) {
  StoreRun earlier(docs);
  earlier.store.saveVar("level1", 1.0);
  earlier.store.saveVar("level2", 2.0);
  earlier.store.saveVar("SwitchState", 1.0);
  earlier.store.saveVar("name", std::string("it's"));
}

// ---- the game waits once ----

// What other programs do to the file while the game plays; `step` counts the player's moves.
struct Holders {
  std::string file;
  std::unique_ptr<FileLock> a, b;
  void take(std::unique_ptr<FileLock>& l, LockKind kind) { l = std::make_unique<FileLock>(file, kind); }
};

TEST(SettingsUnderLocks, TheGameWaitsAtMostOnceARunAndReadsBackWhatItHadWhateverTheLock) {
  struct Pattern {
    const char* what;
    std::function<void(Holders&)> beforeOpen;
    std::function<void(Holders&, int step)> beforeStep;
    bool fileReadAtOpen;  // what the file held is known to the run
  };
  const std::vector<Pattern> patterns = {
      {"a write lock, held from the first move on", [](Holders&) {},
       [](Holders& l, int step) {
         if (step == 0) l.take(l.a, LockKind::Write);
       },
       true},
      {"an exclusive lock, held from the first move on", [](Holders&) {},
       [](Holders& l, int step) {
         if (step == 0) l.take(l.a, LockKind::Exclusive);
       },
       true},
      {"an exclusive lock, held before the game opens the file", [](Holders& l) { l.take(l.a, LockKind::Exclusive); },
       [](Holders&, int) {}, false},
      {"a write lock on and off", [](Holders&) {},
       [](Holders& l, int step) {
         if (step % 4 == 0) l.take(l.a, LockKind::Write);
         if (step % 4 == 2) l.a.reset();
       },
       true},
      {"two programs in turn, one writing, one reading nothing through", [](Holders&) {},
       [](Holders& l, int step) {
         l.a.reset();
         l.b.reset();
         if (step % 3 == 0) l.take(l.a, LockKind::Write);
         if (step % 3 == 1) l.take(l.b, LockKind::Exclusive);
       },
       true},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(p.what);
    TempDir docs;
    storeProgress(docs);
    CountedSleep sleep;
    Holders locks{docs.file("settings.db"), nullptr, nullptr};
    p.beforeOpen(locks);
    {
      StoreRun run(docs, withThread());
      for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE("move " + std::to_string(step));
        p.beforeStep(locks, step);
        // A switch press, a level select's five reads, a win: what the player does.
        run.store.saveVar("SwitchState", static_cast<double>(step % 2));
        EXPECT_EQ(run.store.loadVar("SwitchState"), Value(static_cast<double>(step % 2)));
        if (p.fileReadAtOpen) {
          EXPECT_EQ(run.store.loadVar("level1"), Value(1.0)) << "a win of an earlier run shows locked";
          EXPECT_EQ(run.store.loadVar("NAME"), Value(std::string("it's")));
        }
        for (const char* key : {"level4", "level5", "fbLoggedIn"}) EXPECT_EQ(run.store.loadVar(key), Value{}) << key;
        run.store.saveVar("level3", static_cast<double>(step));
        EXPECT_EQ(run.store.loadVar("level3"), Value(static_cast<double>(step))) << "a win shows locked";
      }
      EXPECT_LE(sleep.sleptMs(), kWait) << "the game waited more than once";
      run.exit();
      EXPECT_LE(sleep.sleptMs(), kWait) << "the exit waited on the game's own wait";
    }
    locks.a.reset();
    locks.b.reset();
    StoreRun next(docs);
    EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=1 LEVEL2=2 LEVEL3=29 NAME=it's SWITCHSTATE=1 ");
    EXPECT_TRUE(sideFiles(docs.str()).empty());
  }
}

// A lock let go during the wait costs only that part of it; later locks cost what is left of
// the run's wait, then nothing.
TEST(SettingsUnderLocks, BriefLocksSpendOneWaitBetweenThem) {
  TempDir docs;
  CountedSleep sleep;
  StoreRun run(docs);
  std::unique_ptr<FileLock> lock;
  long long atStart = 0;
  sleep.onSleep = [&](long long ms) {
    if (ms - atStart >= 100 && lock) lock->release();
  };
  for (int save = 1; save <= 5; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    lock = std::make_unique<FileLock>(docs.file("settings.db"));
    ASSERT_TRUE(lock->held());
    atStart = sleep.sleptMs();
    run.store.saveVar("level1", static_cast<double>(save));
    // Two locks of 100 ms are waited out; the third meets the rest of the wait and is kept.
    EXPECT_EQ(run.store.keptCount(), save <= 2 ? 0u : 1u);
    lock->release();
  }
  EXPECT_EQ(sleep.sleptMs(), kWait);
  run.store.retryPending();
  EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=5 ");
}

// ---- every kind of write failure ----

TEST(SettingsUnderFailures, EveryKindOfWriteFailureIsKeptAndWrittenOnceTheFileTakesIt) {
  struct Case {
    const char* what;
    int injected;        // a write failure made by the file layer, or SQLITE_OK for a lock
    const char* reason;  // as SQLite says it
  };
  const Case cases[] = {
      {"another program's lock", SQLITE_OK, "database is locked"},
      {"a full disk", SQLITE_FULL, "database or disk is full"},
      {"a read-only folder", SQLITE_READONLY, "attempt to write a readonly database"},
      {"a failing disk", SQLITE_IOERR_WRITE, "disk I/O error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir docs;
    CountedSleep files;
    StoreRun run(docs);
    run.store.saveVar("before", 1.0);
    std::unique_ptr<FileLock> lock;
    if (c.injected == SQLITE_OK)
      lock = std::make_unique<FileLock>(docs.file("settings.db"));
    else
      files.failWrites(c.injected);

    run.store.saveVar("a", 1.0);
    run.store.saveVar("b", std::string("two"));
    run.store.saveVar("a", 3.0);
    EXPECT_EQ(run.store.keptCount(), 2u) << "the latest value per name";
    EXPECT_EQ(run.store.loadVar("A"), Value(3.0)) << "read back as saved";
    EXPECT_EQ(run.store.loadVar("b"), Value(std::string("two")));
    run.store.retryPending();
    EXPECT_EQ(run.store.keptCount(), 2u) << "still failing: still kept";
    EXPECT_EQ(run.lines("settings write failed, the value is kept"), 1) << "said once";
    EXPECT_EQ(run.lines(c.reason), 1);

    lock.reset();
    files.failWrites(SQLITE_OK);
    run.store.retryPending();
    EXPECT_EQ(run.store.keptCount(), 0u);
    EXPECT_EQ(storedRows(docs.file("settings.db")), "A=3 B=two BEFORE=1 ");
    run.store.saveVar("after", 4.0);
    EXPECT_EQ(readRows(docs.file("settings.db")).size(), 4u) << "once written, a save commits before it returns";
  }
}

// A file that was read-only when a connection opened it: that connection can only read, so the
// kept value needs a connection opened anew once the file may be written.
TEST(SettingsUnderFailures, AConnectionOpenedOnAReadOnlyFileIsOpenedAnewToWrite) {
  TempDir docs;
  storeProgress(docs);
  const std::string file = docs.file("settings.db");
  CountedSleep files;
  files.openReadOnly(true);
  StoreRun run(docs);
  EXPECT_EQ(run.store.loadVar("level2"), Value(2.0)) << "what was stored is still read";
  run.store.saveVar("level3", 3.0);
  run.store.retryPending();  // the retrier's own connection, opened read-only as well
  EXPECT_EQ(run.store.keptCount(), 1u);
  EXPECT_EQ(run.store.loadVar("level3"), Value(3.0));

  files.openReadOnly(false);
  run.store.retryPending();
  EXPECT_EQ(run.store.keptCount(), 0u);
  EXPECT_EQ(storedRows(file), "LEVEL1=1 LEVEL2=2 LEVEL3=3 NAME=it's SWITCHSTATE=1 ");
  run.store.saveVar("level4", 4.0);
  EXPECT_EQ(run.store.keptCount(), 0u) << "the game's own connection opened anew too";
  EXPECT_EQ(storedRows(file), "LEVEL1=1 LEVEL2=2 LEVEL3=3 LEVEL4=4 NAME=it's SWITCHSTATE=1 ");
  EXPECT_EQ(run.lines("attempt to write a readonly database"), 1);
}

// ---- a file moved, replaced or deleted while the game runs ----

TEST(SettingsMovedFile, AMovedReplacedOrDeletedFileIsReopenedByItsName) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> act;
    Value level1;        // read back once the name leads elsewhere
    const char* stored;  // the file at the name afterwards
  };
  auto copyOver = [](const TempDir& d, const std::function<void(const std::string&)>& change) {
    // What sync tools do: a copy beside the file, renamed over it.
    fs::copy_file(d.file("settings.db"), d.file("settings.db.sync"));
    change(d.file("settings.db.sync"));
    fs::rename(d.file("settings.db.sync"), d.file("settings.db"));
  };
  const std::vector<Case> cases = {
      {"replaced by an identical copy", [&](const TempDir& d) { copyOver(d, [](const std::string&) {}); }, 1.0,
       "LEVEL1=1 LEVEL2=2 "},
      {"replaced by a copy another device changed",
       [&](const TempDir& d) {
         copyOver(d, [](const std::string& copy) {
           sqlite3* db = nullptr;
           sqlite3_open(copy.c_str(), &db);
           sqlite3_exec(db, "UPDATE lockUnLockSetting SET value_number = 5 WHERE name = 'LEVEL1'", nullptr, nullptr,
                        nullptr);
           sqlite3_close(db);
         });
       },
       5.0, "LEVEL1=5 LEVEL2=2 "},
      {"moved away", [](const TempDir& d) { fs::rename(d.file("settings.db"), d.file("settings-old.db")); }, Value{},
       "LEVEL2=2 "},
      {"deleted", [](const TempDir& d) { fs::remove(d.file("settings.db")); }, Value{}, "LEVEL2=2 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir docs;
    StoreRun run(docs);
    run.store.saveVar("level1", 1.0);
    c.act(docs);
    EXPECT_EQ(run.store.loadVar("level1"), c.level1) << "read from the file the name leads to";
    run.store.saveVar("level2", 2.0);
    EXPECT_EQ(run.store.keptCount(), 0u);
    EXPECT_EQ(storedRows(docs.file("settings.db")), c.stored) << "written to it too";
    EXPECT_EQ(run.lines("settings store reopened settings.db: the file was moved, replaced or deleted"), 1);
    EXPECT_EQ(run.lines("readonly"), 0);
  }
}

// Replaced while the save waits for a lock: the write meant for the file finds its connection on
// the old one, and goes to the file the name leads to instead.
TEST(SettingsMovedFile, AFileReplacedDuringTheWaitTakesTheWrite) {
  TempDir docs;
  CountedSleep sleep;
  StoreRun run(docs);
  run.store.saveVar("level1", 1.0);
  auto lock = std::make_unique<FileLock>(docs.file("settings.db"));
  ASSERT_TRUE(lock->held());
  sleep.onSleep = [&](long long ms) {
    if (ms < 50 || !lock) return;
    lock.reset();
    fs::copy_file(docs.file("settings.db"), docs.file("copy.db"));
    fs::rename(docs.file("copy.db"), docs.file("settings.db"));
  };
  run.store.saveVar("level2", 2.0);
  EXPECT_EQ(run.store.keptCount(), 0u);
  EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=1 LEVEL2=2 ");
  EXPECT_EQ(run.lines("settings store reopened settings.db"), 1);
}

// ---- values still unwritten at exit ----

TEST(SettingsSideFiles, AValueUnwrittenAtExitReachesTheFileOnTheNextRun) {
  for (const LockKind kind : {LockKind::Exclusive, LockKind::Write}) {
    SCOPED_TRACE(kind == LockKind::Exclusive ? "exclusive lock" : "write lock");
    TempDir docs;
    const std::string file = docs.file("settings.db");
    { StoreRun(docs).store.saveVar("level1", 1.0); }
    CountedSleep sleep;
    auto lock = std::make_unique<FileLock>(file, kind);
    ASSERT_TRUE(lock->held());
    {
      StoreRun first(docs);
      first.store.saveVar("level2", 2.0);
      first.store.saveVar("SwitchState", 0.0);
      first.exit();
      EXPECT_EQ(first.lines("settings store closed with 2 saved values not written: kept in settings.db-unsaved-"), 1);
      EXPECT_EQ(first.lines("for the next run"), 1);
    }
    const auto kept = sideFiles(docs.str());
    ASSERT_EQ(kept.size(), 1u);
    {
      // Still locked: the next run answers the kept values, and keeps them again at its exit,
      // with its own, in one side file.
      StoreRun second(docs);
      EXPECT_EQ(second.lines("settings store took 2 saved values that an earlier run could not write, from " + kept[0]),
                1);
      EXPECT_EQ(second.store.loadVar("level2"), Value(2.0));
      EXPECT_EQ(second.store.loadVar("SwitchState"), Value(0.0));
      second.store.saveVar("level3", 3.0);
      second.exit();
      EXPECT_EQ(second.lines("settings store closed with 3 saved values not written"), 1);
    }
    const auto keptAgain = sideFiles(docs.str());
    ASSERT_EQ(keptAgain.size(), 1u);
    EXPECT_NE(keptAgain[0], kept[0]) << "a new side file, the old one gone";

    lock.reset();
    EXPECT_EQ(storedRows(file), "LEVEL1=1 ") << "the locked file was not touched";
    StoreRun third(docs);
    EXPECT_EQ(third.lines("settings store took 3 saved values"), 1);
    EXPECT_EQ(storedRows(file), "LEVEL1=1 LEVEL2=2 LEVEL3=3 SWITCHSTATE=0 ");
    EXPECT_TRUE(sideFiles(docs.str()).empty()) << "removed once written";
  }
}

TEST(SettingsSideFiles, RunsThatExitTogetherKeepTheirOwnAndTheNewestValueWins) {
  TempDir docs;
  { StoreRun(docs).store.saveVar("level1", 1.0); }
  CountedSleep sleep;
  FileLock lock(docs.file("settings.db"));
  ASSERT_TRUE(lock.held());
  {
    StoreRun older(docs), newer(docs);
    older.store.saveVar("SwitchState", 0.0);
    older.store.saveVar("level2", 2.0);
    newer.store.saveVar("SwitchState", 1.0);
    newer.store.saveVar("Spacelevel2", 2.0);
    older.exit();
    newer.exit();
  }
  ASSERT_EQ(sideFiles(docs.str()).size(), 2u) << "neither overwrote the other";
  lock.release();
  StoreRun next(docs);
  EXPECT_EQ(next.lines("settings store took 2 saved values"), 2);
  EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=1 LEVEL2=2 SPACELEVEL2=2 SWITCHSTATE=1 ");
  EXPECT_TRUE(sideFiles(docs.str()).empty());
}

// A side file comes from outside: whatever it holds, it never stops the game, it is said once and
// set aside, and the good ones beside it are taken all the same.
TEST(SettingsSideFiles, ADamagedSideFileIsSetAsideAndSaidOnce) {
  const std::string header = "zumbelo unsaved settings 1\n";
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* reason;
  };
  auto write = [](const std::string& text) {
    return [text](const std::string& path) { std::ofstream(path, std::ios::binary) << text; };
  };
  const std::vector<Case> cases = {
      {"empty", write(""), "empty"},
      {"another program's file", write("level1 = 5\nend\n"), "not a side file of this game"},
      {"cut short", write(header + "N\t4c\t1\n"), "cut short"},
      {"no line feed at its end", write(header + "end"), "cut short"},
      {"a name that is not hex", write(header + "N\tLEVEL1\t1\nend\n"), "a name that is not hex"},
      {"a number that is not one", write(header + "N\t4c\t1x\nend\n"), "not a number"},
      {"a text that is not hex", write(header + "C\t4c\tzz\nend\n"), "a text that is not hex"},
      {"another kind of value", write(header + "L\t4c\t61\nend\n"), "neither a number nor a text"},
      {"a field missing", write(header + "N\t4c\nend\n"), "not three fields"},
      {"a field too many", write(header + "N\t4c\t1\t2\nend\n"), "not three fields"},
      {"something after its end", write(header + "end\nN\t4c\t1\n"), "after its end"},
      {"far too large", write(header + std::string(2 << 20, 'x')), "too large"},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, "not a plain file"},
  };
  const std::string damagedName = "settings.db-unsaved-" + std::string(20, '0') + "-1";
  const std::string halfWritten = "settings.db-unsaved-" + std::string(20, '9') + "-1.tmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir docs;
    // Two good ones, kept by two runs that met a lock at exit, and a damaged one sorted first.
    {
      CountedSleep sleep;
      FileLock lock(docs.file("settings.db"));
      StoreRun one(docs), two(docs);
      one.store.saveVar("level1", 1.0);
      two.store.saveVar("level2", 2.0);
    }
    c.make(docs.file(damagedName));
    std::ofstream(docs.file(halfWritten)) << "being written by a run";
    std::ofstream(docs.file("settings.db-unsaved-notes")) << "not ours";
    {
      StoreRun r(docs);
      EXPECT_TRUE(r.store.isOpen());
      EXPECT_EQ(r.lines("settings store set aside a damaged side file as " + damagedName + ".damaged: "), 1);
      EXPECT_EQ(r.lines(c.reason), 1);
      EXPECT_EQ(r.store.loadVar("level1"), Value(1.0));
      EXPECT_EQ(r.store.loadVar("level2"), Value(2.0));
    }
    EXPECT_TRUE(fs::exists(docs.file(damagedName + ".damaged"))) << "kept, out of the way";
    EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=1 LEVEL2=2 ");
    EXPECT_EQ(sideFiles(docs.str()),
              (std::vector<std::string>{damagedName + ".damaged", halfWritten, "settings.db-unsaved-notes"}))
        << "what is not a whole side file is left alone";
    StoreRun again(docs);
    EXPECT_EQ(again.lines("side file"), 0) << "said once";
  }
}

// Any byte in a name or a text, and any number, comes back from a side file as it was saved.
TEST(SettingsSideFiles, ASideFileKeepsEveryNameAndValueExactly) {
  const std::vector<std::pair<std::string, Value>> saved = {
      {"tab\tand\nline feed", std::string("it's\t'quoted'\n\r\x01\xff")},
      {"", std::string()},
      {"fraction", 0.1},
      {"huge", 1.7976931348623157e308},
      {"tiny", 5e-324},
      {"negative", -7.0},
      {std::string("nul\0byte", 8), std::string("a\0b", 3)},
  };
  TempDir docs;
  {
    CountedSleep sleep;
    FileLock lock(docs.file("settings.db"));
    StoreRun r(docs);
    for (const auto& [name, value] : saved) r.store.saveVar(name, value);
  }
  ASSERT_EQ(sideFiles(docs.str()).size(), 1u);
  StoreRun r(docs);
  EXPECT_TRUE(sideFiles(docs.str()).empty());
  for (const auto& [name, value] : saved) EXPECT_EQ(r.store.loadVar(name), value) << name;
}

// ---- the retrier's own thread ----

TEST(SettingsRetrier, ItWritesWhatWasKeptOnceTheLockGoesWithNoFurtherCall) {
  TempDir docs;
  CountedSleep sleep;
  StoreRun run(docs, withThread());
  run.store.saveVar("level1", 1.0);
  auto lock = std::make_unique<FileLock>(docs.file("settings.db"), LockKind::Write);
  ASSERT_TRUE(lock->held());
  run.store.saveVar("level2", 2.0);
  run.store.saveVar("level3", 3.0);
  EXPECT_FALSE(run.store.waitUntilWritten(std::chrono::milliseconds(0))) << "held back by the lock";
  EXPECT_EQ(run.store.loadVar("level3"), Value(3.0));
  lock.reset();
  ASSERT_TRUE(run.store.waitUntilWritten(kGuard));
  EXPECT_EQ(storedRows(docs.file("settings.db")), "LEVEL1=1 LEVEL2=2 LEVEL3=3 ");
  // Nothing kept any more: the next save commits before it returns again.
  run.store.saveVar("level4", 4.0);
  EXPECT_EQ(readRows(docs.file("settings.db")).size(), 4u);
  EXPECT_LE(sleep.sleptMs(), kWait);
}

// With the lock still held, the exit does not wait for ever: the retrier's wait ends at once.
TEST(SettingsRetrier, TheExitEndsItsWaitAndKeepsTheRest) {
  TempDir docs;
  CountedSleep sleep;
  FileLock lock(docs.file("settings.db"));
  StoreRun run(docs, withThread());
  run.store.saveVar("level1", 1.0);
  EXPECT_TRUE(run.store.waitUntilWritten(std::chrono::milliseconds(0)) == false);
  run.exit();
  EXPECT_FALSE(run.store.isOpen());
  EXPECT_EQ(sideFiles(docs.str()).size(), 1u);
}

// ---- several copies of the game on one data folder ----

TEST(SettingsProcesses, FourGamesOnOneFolderSavingOftenLoseNothing) {
  constexpr int kGames = 4, kSessions = 2, kSaves = 30, kKeys = 5;
  auto key = [](int game, int session, int k) {
    return "G" + std::to_string(game) + "S" + std::to_string(session) + "K" + std::to_string(k);
  };
  TempDir docs;
  const std::string file = docs.file("settings.db");
  { StoreRun(docs).store.saveVar("start", 1.0); }
  std::vector<pid_t> games;
  for (int g = 0; g < kGames; ++g) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int wrong = 0;
      for (int s = 0; s < kSessions; ++s) {
        SettingsOptions o;
        o.exitWaitMs = 200;
        StoreRun run(docs, o);
        // The game's own second program holds the file now and then, as the other games do.
        std::unique_ptr<FileLock> lock;
        for (int i = 0; i < kSaves; ++i) {
          if (i % 6 == 0) lock = std::make_unique<FileLock>(file, i % 12 ? LockKind::Write : LockKind::Exclusive);
          if (i % 6 == 3) lock.reset();
          const std::string k = key(g, s, i % kKeys);
          run.store.saveVar(k, static_cast<double>(i));
          wrong += !(run.store.loadVar(k) == Value(static_cast<double>(i)));
        }
        lock.reset();
        run.exit();
      }
      ::_exit(wrong == 0 ? 0 : 1);
    }
    games.push_back(pid);
  }
  for (const pid_t pid : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game read back something it had not saved";
  }
  // One more run takes whatever the games had to keep beside the file.
  StoreRun last(docs);
  std::string expected;
  for (int g = 0; g < kGames; ++g)
    for (int s = 0; s < kSessions; ++s)
      for (int k = 0; k < kKeys; ++k) expected += key(g, s, k) + "=" + std::to_string(kSaves - kKeys + k) + " ";
  EXPECT_EQ(storedRows(file), expected + "START=1 ");
  EXPECT_TRUE(sideFiles(docs.str()).empty());
}

}  // namespace
}  // namespace zumbelo
