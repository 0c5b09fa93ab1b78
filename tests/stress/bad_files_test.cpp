// Bad files: a damaged, read-only or unreachable settings store, damaged pictures and sounds, and a save killed mid-way.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "settings/settings.h"
#include "tests/common/file_lock.h"
#include "tests/common/temp_dir.h"
#include "tests/stress/stress_run.h"

namespace zumbelo::stress {
namespace {

namespace fs = std::filesystem;

using zbtest::TempDir;

std::string readAll(const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
void writeAll(const std::string& file, const std::string& bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// The stored number under `key`, and the file's own integrity check, read with sqlite itself.
struct Stored {
  bool opened = false;
  std::string integrity;
  std::optional<double> value;
};
Stored readStore(const std::string& dbPath, const std::string& key) {
  Stored out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return out;
  }
  out.opened = true;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (sqlite3_prepare_v2(db, "SELECT value_number FROM lockUnLockSetting WHERE name = ? AND type = 'N'", -1, &st,
                         nullptr) == SQLITE_OK) {
    const std::string k = Settings::upperAscii(key);
    sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL) out.value = sqlite3_column_double(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// A settings file made the way the game makes it, holding some progress.
void makeStoreWithProgress(const std::string& documents) {
  StressRun run("iphone", 1, documents);
  run.game().settings().saveVar("level1", Value{1.0});
  run.game().settings().saveVar("Spacelevel3", Value{3.0});
  for (int i = 0; i < 200; ++i)  // enough rows to spread over several pages
    run.game().settings().saveVar("filler" + std::to_string(i), Value{std::string(100, 'x')});
}

// Plays Sea_level1 to a win and goes on to the next level: the game is playable.
void winFirstLevel(StressRun& run) {
  ASSERT_EQ(run.current(), "menu");
  run.rt().scenes.gotoScene("Sea_level1", "fade", 250);
  run.settle(1000);
  ASSERT_EQ(run.current(), "Sea_level1");
  Player player(run);
  ASSERT_TRUE(player.clear());
  run.settle(1000);
  ASSERT_EQ(run.rt().scenes.overlayParams()["data"], "Success");
  auto next = run.overlayButton(overlayButtons(run.game().layout()).next);
  ASSERT_NE(next, nullptr);
  run.h.tapObject(next);
  run.settle(1500);
  ASSERT_EQ(run.current(), "Sea_level2");
  ASSERT_NE(run.currentLevel(), nullptr);
}

// Lines the settings store wrote about a fault of its own.
int storeFaultLines(StressRun& run) {
  int n = 0;
  for (const auto& l : run.rt().system.logLines())
    if (l.rfind("settings store not opened", 0) == 0 || l.rfind("settings store unusable", 0) == 0 ||
        l.rfind("settings read failed", 0) == 0 || l.rfind("settings write failed", 0) == 0)
      ++n;
  return n;
}

struct StoreCase {
  const char* name;
  // Damages the documents folder; returns the folder the game is pointed at.
  std::function<std::string(TempDir&)> prepare;
  const char* logged;   // the fault line expected once (null: none)
  const char* reason;   // what the line must say
  bool keepsWins;       // a win in this run is on disk afterwards
  bool fileUntouched;   // the damaged file is left byte for byte as it was
};

TEST(BadSettingsFile, TheGameStartsPlaysAndSaysOnceWhyNothingIsKept) {
  const StoreCase cases[] = {
      {"empty file",
       [](TempDir& d) { writeAll(d.file("settings.db"), ""); return d.str(); },
       nullptr, "", true, false},
      {"not a database",
       [](TempDir& d) { writeAll(d.file("settings.db"), std::string(3000, 'z') + "level1 = 5\n"); return d.str(); },
       "settings store unusable", "not a database", false, true},
      {"truncated database",
       [](TempDir& d) {
         makeStoreWithProgress(d.str());
         const std::string bytes = readAll(d.file("settings.db"));
         writeAll(d.file("settings.db"), bytes.substr(0, bytes.size() / 3));
         return d.str();
       },
       "settings store unusable", "malformed", false, true},
      {"folder that cannot be made (its parent is a file)",
       [](TempDir& d) { writeAll(d.file("plain-file"), "x"); return d.file("plain-file") + "/documents"; },
       "settings store not opened", "unable to open", false, false},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string documents = c.prepare(dir);
    const std::string dbPath = documents + "/settings.db";
    const std::string before = readAll(dbPath);
    {
      StressRun run("iphone", 1, documents);
      winFirstLevel(run);
      if (HasFatalFailure()) return;
      run.rt().system.applicationExit();
      if (c.logged) {
        EXPECT_EQ(storeFaultLines(run), 1);
        EXPECT_EQ(run.logCount(c.logged), 1);
        EXPECT_EQ(run.logCount(c.reason), 1) << "the line gives the reason";
      } else {
        EXPECT_EQ(storeFaultLines(run), 0);
      }
    }
    if (c.fileUntouched) {
      EXPECT_EQ(readAll(dbPath), before) << "the damaged file was changed";
    }
    const Stored s = readStore(dbPath, "level1");
    if (c.keepsWins) {
      EXPECT_EQ(s.integrity, "ok");
      EXPECT_EQ(s.value, std::optional<double>(1));
    }
  }
}

// Another program holds the settings file around a win (a backup, a sync tool, a second copy of
// the game): the win reaches the file all the same.
TEST(LockedSettingsFile, AWinIsNeverLostToAnotherProgramsLock) {
  struct Case {
    const char* name;
    bool lockedAtStart;   // held already when the game opens the store
    long long releaseAt;  // ms of the store's wait after which the lock goes (0: held through the win)
    bool onDiskAtOnce;    // the win is in the file before the run ends
  };
  const Case cases[] = {
      {"held for a moment while the win is saved", false, 200, true},
      {"held through the win, gone before exit", false, 0, false},
      {"held when the game starts", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string dbPath = dir.file("settings.db");
    zbtest::CountedSleep sleep;
    auto lock = std::make_unique<zbtest::FileLock>(dbPath);
    if (!c.lockedAtStart) lock.reset();
    StressRun run("iphone", 1, dir.str());
    if (c.lockedAtStart) {
      lock.reset();  // gone before the first win
    } else {
      lock = std::make_unique<zbtest::FileLock>(dbPath);
      ASSERT_TRUE(lock->held());
      sleep.onSleep = [&](long long ms) {
        if (c.releaseAt && ms >= c.releaseAt && lock) lock->release();
      };
    }
    winFirstLevel(run);
    if (HasFatalFailure()) return;
    EXPECT_EQ(run.logCount("could not save the level progress key"), 0) << "the win reads back as saved";
    if (c.onDiskAtOnce) {
      EXPECT_EQ(readStore(dbPath, "level1").value, std::optional<double>(1));
    } else {
      EXPECT_EQ(run.game().settings().keptCount(), 1u);
      lock.reset();
      run.rt().system.applicationExit();
    }
    EXPECT_LE(storeFaultLines(run), 1) << "said once at most";
    const Stored s = readStore(dbPath, "level1");
    EXPECT_EQ(s.integrity, "ok");
    EXPECT_EQ(s.value, std::optional<double>(1));
  }
}

// Reads and writes of a damaged file fail every time; the log says so once per kind of damage,
// not once per read (five level-select screens read 25 keys).
TEST(BadSettingsFile, DamageIsLoggedOncePerKindNotOncePerRead) {
  struct Case {
    const char* name;
    std::function<void(TempDir&)> prepare;
    const char* reason;
  };
  const Case cases[] = {
      {"a table of another shape",
       [](TempDir& d) {
         sqlite3* db = nullptr;
         sqlite3_open(d.file("settings.db").c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE lockUnLockSetting (name TEXT PRIMARY KEY, amount INTEGER)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       },
       "no such column"},
      {"damaged pages",
       [](TempDir& d) {
         makeStoreWithProgress(d.str());
         // Every page but the first (the schema) overwritten: the store opens, every row read fails.
         std::string bytes = readAll(d.file("settings.db"));
         ASSERT_GT(bytes.size(), 3 * 4096u);
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5a ^ (i * 7));
         writeAll(d.file("settings.db"), bytes);
       },
       "malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.prepare(dir);
    if (HasFatalFailure()) return;
    StressRun run("iphone", 1, dir.str());
    for (int t = 1; t <= 5; ++t) {
      run.rt().scenes.gotoScene("Theme" + std::to_string(t), "fade", 250);
      run.settle(1000);
      ASSERT_EQ(run.current(), "Theme" + std::to_string(t));
    }
    run.rt().scenes.gotoScene("menu", "fade", 250);
    run.settle(1000);
    winFirstLevel(run);
    if (HasFatalFailure()) return;
    EXPECT_EQ(storeFaultLines(run), 1);
    EXPECT_EQ(run.logCount(c.reason), 1) << "the line gives the reason";
  }
}

// Runs `body` in a child that has given up root (root writes through any file mode), as the
// unprivileged user; the child's own test failures make it exit non-zero.
void asUnprivilegedChild(const std::string& dir, const std::function<void()>& body) {
  ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see its output above)";
}

TEST(BadSettingsFile, AStoreThatBecomesReadOnlyKeepsWhatWasStoredBeforeAndSaysWhyOnce) {
  TempDir dir;
  const std::string documents = dir.file("documents");
  fs::create_directories(documents);
  const std::string dbPath = documents + "/settings.db";
  // Read-only means nothing to root: as root the steps run in a child with an ordinary user's
  // rights, otherwise right here.
  auto steps = [&] {
    {
      StressRun run("iphone", 1, documents);
      winFirstLevel(run);
    }
    // The file and its folder become read-only: no journal can be made either.
    ::chmod(dbPath.c_str(), 0444);
    ::chmod(documents.c_str(), 0555);
    {
      StressRun run("iphone", 1, documents);
      EXPECT_EQ(run.game().settings().loadVar("level1"), Value{1.0}) << "what was stored is still read";
      winFirstLevel(run);  // level 1 again: its save fails
      EXPECT_EQ(storeFaultLines(run), 1);
      EXPECT_EQ(run.logCount("readonly"), 1);
    }
    ::chmod(documents.c_str(), 0755);
    ::chmod(dbPath.c_str(), 0644);
  };
  if (::geteuid() == 0)
    asUnprivilegedChild(documents, steps);
  else
    steps();
  const Stored s = readStore(dbPath, "level1");
  EXPECT_EQ(s.integrity, "ok");
  EXPECT_EQ(s.value, std::optional<double>(1));
}

// A child saves increasing values in a loop and reports each finished save; killed at an
// arbitrary moment, the file must hold the last reported value or the one being written. Every
// save is synced, so the folder is in memory where it can be: a killed process leaves in the file
// exactly what it had written, on a disk as in memory, and a busy disk only makes it slow.
TEST(BadSettingsFile, ASaveKilledMidWayLeavesThePreviousOrTheNewValue) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir = TempDir::inMemory();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      platform::Harness h(optionsFor("iphone", 1, dir.str()));
      Settings store(h.rt().system);
      for (int n = 1;; ++n) {
        store.saveVar("level1", Value{static_cast<double>(n)});
        store.saveVar("note", Value{std::string(static_cast<std::size_t>(n % 500), 'a' + n % 26)});
        const char done = 1;
        if (::write(fds[1], &done, 1) != 1) ::_exit(2);
      }
    }
    ::close(fds[1]);
    // Let the child finish a different number of saves each round before killing it.
    const int wanted = 20 + round * 37;
    int reported = 0;
    char buf[256];
    while (reported < wanted) {
      const ssize_t got = ::read(fds[0], buf, sizeof buf);
      ASSERT_GT(got, 0);
      reported += static_cast<int>(got);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t got; (got = ::read(fds[0], buf, sizeof buf)) > 0;) reported += static_cast<int>(got);
    ::close(fds[0]);

    // The game's own store opens it again (rolling back a half-made write), then sqlite checks it.
    {
      platform::Harness h(optionsFor("iphone", 1, dir.str()));
      Settings store(h.rt().system);
      ASSERT_TRUE(store.isOpen());
      const Value v = store.loadVar("level1");
      ASSERT_TRUE(std::holds_alternative<double>(v));
      const double got = std::get<double>(v);
      EXPECT_TRUE(got == reported || got == reported + 1) << "stored " << got << ", reported " << reported;
    }
    EXPECT_EQ(readStore(dir.file("settings.db"), "level1").integrity, "ok");
  }
}

// ---- damaged pictures and sounds ----

void copyTree(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(BadResourceFiles, MissingEmptyOrCorruptPicturesSheetsAndSoundsAreLoggedOnceAndPlayGoesOn) {
  // Which files a first level and its panels use on this device, learnt from an intact run.
  // Each as the game names it and as the display picked it for this screen ("@2x").
  std::vector<std::pair<std::string, std::string>> images;
  std::pair<std::string, std::string> sheet;
  {
    StressRun run("iphone");
    run.rt().scenes.gotoScene("Sea_level1");
    run.settle(1000);
    LevelScene* lv = run.currentLevel();
    ASSERT_NE(lv, nullptr);
    for (const auto& img : {lv->board().card(1), lv->board().cover(2), lv->board().card(3), lv->background()})
      images.push_back({img->path(), img->resolvedPath()});
    run.h.advance(static_cast<std::int64_t>(lv->definition().timeLimit) * kCountdownTickMs + 500);
    for (const auto& o : run.h.all())
      if (auto sp = std::dynamic_pointer_cast<platform::Sprite>(o); sp && !sp->sheet()->missing)
        sheet = {sp->sheet()->path, sp->sheet()->resolvedPath};
  }
  ASSERT_FALSE(sheet.first.empty()) << "the time-over panel shows a sprite sheet";

  TempDir dir;
  const std::string res = dir.file("resources");
  copyTree(ZUMBELO_TEST_RESOURCES, res);
  struct Damage {
    std::string path;      // as logged
    std::string resolved;  // the file damaged
    const char* how;
  };
  const std::vector<Damage> damage = {
      {images[0].first, images[0].second, "missing"},
      {images[1].first, images[1].second, "empty"},
      {images[2].first, images[2].second, "corrupt"},
      {images[3].first, images[3].second, "corrupt"},
      {sheet.first, sheet.second, "corrupt"},
      {kTurnSound, kTurnSound, "missing"},
      {kLevelMusic, kLevelMusic, "empty"},
      // A corrupt sound is found out only by a decoder: the window's backend, tested with SDL.
  };
  for (const Damage& d : damage) {
    const std::string file = res + "/" + d.resolved;
    if (std::string(d.how) == "missing") {
      fs::remove(file);
      fs::remove(res + "/" + d.path);  // no plain file to fall back to either
    } else if (std::string(d.how) == "empty") {
      writeAll(file, "");
    } else {
      writeAll(file, std::string(64, '\x7f') + "not what the name says" + std::string(64, '\x01'));
    }
  }

  StressRun run("iphone", 1, "", res);
  winFirstLevel(run);
  if (HasFatalFailure()) return;
  // Back to the first level for a second visit, this time run out: nothing is said twice.
  run.h.tapObject(run.currentLevel()->pauseBtn());
  run.settle(500);
  run.h.tapObject(run.overlayButton(overlayButtons(run.game().layout()).home));
  run.settle(1500);
  run.rt().scenes.gotoScene("Sea_level1", "fade", 250);
  run.settle(1000);
  ASSERT_EQ(run.current(), "Sea_level1");
  run.h.advance(static_cast<std::int64_t>(run.currentLevel()->definition().timeLimit) * kCountdownTickMs + 500);
  ASSERT_EQ(run.rt().scenes.overlayParams()["data"], "TimeOver");
  ASSERT_NE(run.overlayButton(overlayButtons(run.game().layout()).home), nullptr) << "the panel still works";
  for (const Damage& d : damage) {
    int lines = 0;
    for (const auto& l : run.rt().system.logLines())
      if (l.find(d.path) != std::string::npos && l.find("settings") == std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << d.how << " " << d.path;
    const bool sound = d.path.rfind("Sound/", 0) == 0;
    const std::string reason = std::string(d.how) == "missing" ? "no such file" : "empty file";
    if (sound) {
      EXPECT_EQ(run.logCount(d.path + " (" + reason + ")"), 1) << d.path;
    }
  }
}

// A PNG of a few dozen bytes whose header declares w x h pixels, and no pixels at all.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
  auto be = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto crc = [](const std::string& bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(bytes.size())));
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    return be(static_cast<std::uint32_t>(data.size())) + type + data + be(crc(type + data));
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be(w) + be(h) + std::string("\x08\x06\x00\x00\x00", 5)) +
         chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

// A pause button whose file claims a gigantic size must not cover the board: it is refused with
// one line naming it, drawn as the 64 x 64 placeholder, and the level is won as ever.
TEST(BadResourceFiles, APictureClaimingAHugeSizeIsRefusedOnceAndTheLevelStaysWinnable) {
  std::string pausePath, pauseFile;
  {
    StressRun probe("iphone");
    probe.rt().scenes.gotoScene("Sea_level1");
    probe.settle(1000);
    ASSERT_NE(probe.currentLevel(), nullptr);
    pausePath = probe.currentLevel()->pauseBtn()->path();
    pauseFile = probe.currentLevel()->pauseBtn()->resolvedPath();
  }
  const struct { std::uint32_t w, h; } claims[] = {{100000, 100000}, {16384, 16384}, {8193, 16}};
  for (const auto& claim : claims) {
    SCOPED_TRACE(std::to_string(claim.w) + " x " + std::to_string(claim.h));
    TempDir dir;
    const std::string res = dir.file("resources");
    copyTree(ZUMBELO_TEST_RESOURCES, res);
    const std::string png = pngClaiming(claim.w, claim.h);
    EXPECT_LT(png.size(), 80u);
    writeAll(res + "/" + pauseFile, png);

    StressRun run("iphone", 1, "", res);
    run.rt().scenes.gotoScene("Sea_level1", "fade", 250);
    run.settle(1000);
    ASSERT_NE(run.currentLevel(), nullptr);
    const auto& pause = run.currentLevel()->pauseBtn();
    EXPECT_TRUE(pause->missing());
    EXPECT_EQ(pause->width(), 64);
    EXPECT_EQ(pause->height(), 64);
    run.rt().scenes.gotoScene("menu", "fade", 250);
    run.settle(1500);
    winFirstLevel(run);
    if (HasFatalFailure()) return;
    int lines = 0;
    for (const auto& l : run.rt().system.logLines())
      if (l.find(pausePath) != std::string::npos) {
        ++lines;
        EXPECT_NE(l.find("too large"), std::string::npos) << l;
        EXPECT_NE(l.find(std::to_string(claim.w)), std::string::npos) << l;
      }
    EXPECT_EQ(lines, 1);
  }
}

}  // namespace
}  // namespace zumbelo::stress
