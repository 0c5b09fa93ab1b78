// The settings store: what lands in "settings.db", round trips, the in-memory table and broken files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <optional>

#include "settings/settings.h"
#include "tests/app/test_game.h"
#include "tests/common/file_lock.h"
#include "tests/settings/settings_files.h"

namespace zumbelo {
namespace {

using testing::readRows;
using testing::storedNames;
using testing::TempDir;

// Returns the CREATE statement SQLite keeps in sqlite_master for the settings table, or an empty
// string when no such table can be read. It uses its own read-only connection, so the check never
// creates or alters the file.
std::string schemaOf(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string sql;
  // The step runs only if the prepare succeeded. The text pointer belongs to the statement, so it
  // is copied into sql before the finalize below.
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'lockUnLockSetting'", -1, &s, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    sql = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  // Finalize comes before close, because sqlite3_close refuses to close a connection that still
  // has a live statement. On a null statement finalize does nothing.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return sql;
}

// Gives each test a fresh folder and a harness whose documents folder it is. Tests that need
// several starts, or a folder prepared beforehand, build their own TempDir and Harness instead.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : harness(testing::options(dir.str(), testing::screen("iPhone", 640, 960))) {}
  platform::System& system() { return harness.rt().system; }
  std::string dbFile() const { return dir.file("settings.db"); }

  // Must stay declared before harness: members are initialised in declaration order and the
  // harness options use dir.str(). Destruction runs the other way, so the folder object outlives
  // the harness.
  TempDir dir;
  platform::Harness harness;
};

TEST_F(SettingsTest, StoredFormIsUpperCasedNameTypeLetterAndValueInItsColumn) {
  Settings settings(system());
  EXPECT_TRUE(settings.isOpen());
  EXPECT_TRUE(harness.logContains(dbFile())) << "the store logs the path it opens";
  // SQLite keeps the statement text, dropping only "IF NOT EXISTS".
  EXPECT_EQ(schemaOf(dbFile()),
            "CREATE TABLE lockUnLockSetting (\n                        name VARCHAR(50) PRIMARY KEY, "
            "\n                        type VARCHAR(1),\n                        value_string TEXT, "
            "\n                        value_number NUMBER)");

  EXPECT_FALSE(settings.saveVar("SwitchState", 0.0));
  auto rows = readRows(dbFile());  // read while the store is still open: committed on return
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "SWITCHSTATE");
  EXPECT_EQ(rows[0].type, "N");
  EXPECT_FALSE(rows[0].valueString.has_value());
  EXPECT_EQ(rows[0].valueNumber, "0");
  // A NUMBER column has numeric affinity in SQLite, so a whole double such as 0.0 is held as an
  // integer and reads as "0", not "0.0". The 2.5 saved further down cannot be narrowed and stays
  // real.
  EXPECT_EQ(rows[0].numberClass, "integer");

  settings.saveVar("SwitchState", 1.0);
  rows = readRows(dbFile());
  ASSERT_EQ(rows.size(), 1u) << "a second save updates the row";
  EXPECT_EQ(rows[0].valueNumber, "1");
  EXPECT_EQ(settings.loadVar("SwitchState"), Value(1.0));

  settings.saveVar("Spacelevel2", 2.5);
  settings.saveVar("name", std::string("it's"));
  rows = readRows(dbFile());
  ASSERT_EQ(rows.size(), 3u);
  // readRows sorts by name, so the indexes follow the alphabet and not the order of saving: NAME,
  // SPACELEVEL2, then SWITCHSTATE from the saves above.
  EXPECT_EQ(rows[0].name, "NAME");
  EXPECT_EQ(rows[0].type, "C");
  EXPECT_EQ(rows[0].valueString, "it's");
  EXPECT_FALSE(rows[0].valueNumber.has_value());
  EXPECT_EQ(rows[1].name, "SPACELEVEL2");
  EXPECT_EQ(rows[1].numberClass, "real");
}

// A sequence of saves, then what reading one name gives back.
struct RoundTrip {
  const char* what;
  std::vector<std::pair<std::string, Value>> saves;
  std::string load;
  // An empty Value means the lookup finds nothing stored.
  Value expected;
};

TEST_F(SettingsTest, RoundTrips) {
  const std::vector<RoundTrip> cases = {
      {"never saved", {}, "level1", Value{}},
      {"names ignore case", {{"level1", 1.0}}, "LeVeL1", 1.0},
      {"names ignore case both ways", {{"LEVEL3", 3.0}}, "level3", 3.0},
      {"a number stays a number", {{"n", 3.0}}, "n", 3.0},
      {"a digit text stays text", {{"t", std::string("3")}}, "t", std::string("3")},
      {"text then number", {{"x", std::string("abc")}, {"x", 4.0}}, "x", 4.0},
      {"number then text", {{"x", 4.0}, {"x", std::string("abc")}}, "x", std::string("abc")},
      {"apostrophes in name and text", {{"O'Brien's key", std::string("it's 'quoted'")}}, "o'brien's KEY",
       std::string("it's 'quoted'")},
      {"statement text as a value", {{"k", std::string("'); DROP TABLE lockUnLockSetting; --")}}, "k",
       std::string("'); DROP TABLE lockUnLockSetting; --")},
      {"empty text", {{"e", std::string()}}, "e", std::string()},
      {"fraction", {{"f", 0.125}}, "f", 0.125},
      {"negative whole number", {{"neg", -7.0}}, "neg", -7.0},
      {"a flag stores nothing", {{"k", 4.0}, {"k", true}}, "k", 4.0},
      {"a list stores nothing", {{"k", 4.0}, {"k", List{{"a", "b"}}}}, "k", 4.0},
      {"nothing stores nothing", {{"k", std::string("kept")}, {"k", Value{}}}, "k", std::string("kept")},
      {"only ASCII letters are upper-cased", {{"stra\xc3\x9f" "e", 1.0}}, "STRA\xc3\x9f" "E", 1.0},
      {"non-ASCII letters keep their case", {{"\xc3\xa9t\xc3\xa9", 1.0}}, "\xc3\x89T\xc3\x89", Value{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty folder, since names such as "k" and "x" recur and a row left
    // by one case would change the next.
    TempDir docs;
    platform::Harness h(testing::options(docs.str(), testing::screen("iPhone", 640, 960)));
    Settings settings(h.rt().system);
    for (const auto& [name, value] : c.saves) {
      // saveVar returns true when the value is of a kind the file cannot hold, so the expected
      // result is the negation. In the flag case, saving 4.0 returns false and saving true returns
      // true.
      const bool storable = std::holds_alternative<double>(value) || std::holds_alternative<std::string>(value);
      EXPECT_EQ(settings.saveVar(name, value), !storable) << name;
    }
    // loadVar answers from what was stored, not from the in-memory table. After 4.0 and then true
    // under "k", memory holds true but the load still gives 4.0.
    EXPECT_EQ(settings.loadVar(c.load), c.expected);
  }
}

TEST_F(SettingsTest, KindChangeKeepsTheOtherColumnAndSwitchesType) {
  Settings settings(system());
  settings.saveVar("x", std::string("abc"));
  settings.saveVar("x", 4.0);
  auto rows = readRows(dbFile());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].type, "N");
  EXPECT_EQ(rows[0].valueNumber, "4");
  EXPECT_EQ(rows[0].valueString, "abc");  // stale, never read
}

TEST_F(SettingsTest, InMemoryTable) {
  Settings settings(system());
  // A new store already has this value in memory, before anything is saved or set.
  EXPECT_EQ(settings.getVar("numPlayers"), Value(2.0));
  EXPECT_EQ(settings.getVar("NUMPLAYERS"), Value{}) << "the in-memory table is case-sensitive";

  // Without a value, saveVar stores what memory holds under the exact name.
  EXPECT_FALSE(settings.saveVar("numPlayers"));
  auto rows = readRows(dbFile());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "NUMPLAYERS");
  EXPECT_EQ(rows[0].valueNumber, "2");

  // The one-argument form finds an empty Value in memory, which is not a storable kind, so it
  // returns true just as an explicit empty value does.
  EXPECT_TRUE(settings.saveVar("neverSet")) << "no value anywhere: nothing stored";
  EXPECT_EQ(readRows(dbFile()).size(), 1u);

  // Every save passes its value through memory first, whatever its kind.
  settings.saveVar("flag", true);
  // Memory takes kinds the file refuses, so a flag or a list can be read back with getVar during
  // the run although no row is written.
  EXPECT_EQ(settings.getVar("flag"), Value(true));
  settings.saveVar("list", List{{"a"}});
  EXPECT_EQ(settings.getVar("list"), Value(List{{"a"}}));
  settings.saveVar("level1", 1.0);
  EXPECT_EQ(settings.getVar("level1"), Value(1.0));
  EXPECT_EQ(settings.getVar("LEVEL1"), Value{});

  // setVar touches memory only. The save after it carries the text to the store, where the name is
  // upper-cased, which is why LATER finds it although getVar would need the exact spelling.
  settings.setVar("later", std::string("t"));
  EXPECT_FALSE(settings.saveVar("later"));
  EXPECT_EQ(settings.loadVar("LATER"), Value(std::string("t")));
}

TEST_F(SettingsTest, ValuesSurviveARestartAndTheInMemoryTableDoesNot) {
  {
    // The inner scope ends the first store before the second one opens the same file, which stands
    // in for a restart.
    Settings first(system());
    first.saveVar("Toylevel3", 3.0);
    first.setVar("temp", 9.0);
  }
  Settings second(system());
  EXPECT_EQ(second.loadVar("toylevel3"), Value(3.0));
  EXPECT_EQ(second.getVar("temp"), Value{});
  // The starting value is set again by each new store, while "temp", which was only set and never
  // saved, is gone.
  EXPECT_EQ(second.getVar("numPlayers"), Value(2.0));
}

TEST_F(SettingsTest, ApplicationExitClosesTheDatabase) {
  Settings settings(system());
  settings.saveVar("level1", 1.0);
  // The exit closes the database while the Settings object is still alive, so the calls below run
  // on a closed store.
  system().applicationExit();
  EXPECT_FALSE(settings.isOpen());
  // Later calls neither crash nor pretend: nothing is read, nothing is written.
  EXPECT_EQ(settings.loadVar("level1"), Value{});
  settings.saveVar("level2", 2.0);
  const auto rows = readRows(dbFile());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "LEVEL1");
}

// A broken file: the store keeps the game going with nothing stored and says why in the log.
TEST_F(SettingsTest, UnusableFileLeavesTheGamePlayable) {
  struct Case {
    const char* what;
    // Runs before the harness and the store are built, so the store meets the broken path at its
    // very first open.
    std::function<void(const TempDir&)> prepare;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"not a database",
       [](const TempDir& d) { std::ofstream(d.file("settings.db")) << "this is a text file, not a database\n"; },
       "not a database"},
      {"a folder in its place", [](const TempDir& d) { std::filesystem::create_directory(d.file("settings.db")); },
       "settings store"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir docs;
    c.prepare(docs);
    platform::Harness h(testing::options(docs.str(), testing::screen("iPhone", 640, 960)));
    Settings settings(h.rt().system);
    EXPECT_FALSE(settings.isOpen());
    EXPECT_TRUE(h.logContains(c.logged));
    EXPECT_TRUE(h.logContains("nothing will be kept"));
    // False here says only that a number is a storable kind, not that it reached the disk: this
    // store never opened.
    EXPECT_FALSE(settings.saveVar("level1", 1.0));
    EXPECT_EQ(settings.loadVar("level1"), Value{});
    EXPECT_EQ(settings.getVar("level1"), Value(1.0)) << "memory still works";
    // Exit also has to work for a store that has no open database to close.
    h.rt().system.applicationExit();
  }
  // The broken file is left as it was: the store never overwrites what it cannot read.
  TempDir docs;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the store looks at it.
  std::ofstream(docs.file("settings.db")) << "precious";
  {
    // Store and harness are both gone before the file is read back, so a write made during
    // shutdown would show up too.
    platform::Harness h(testing::options(docs.str(), testing::screen("iPhone", 640, 960)));
    Settings settings(h.rt().system);
    settings.saveVar("level1", 1.0);
  }
  std::ifstream in(docs.file("settings.db"));
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "precious");
}

// SQLite creates a missing file but not missing folders, so the open fails. This counts as a
// lasting failure and is logged as such, unlike an open stopped by a lock.
TEST_F(SettingsTest, MissingDocumentsFolderIsUnopenable) {
  platform::Harness h(testing::options(dir.file("no/such/folder"), testing::screen("iPhone", 640, 960)));
  Settings settings(h.rt().system);
  EXPECT_FALSE(settings.isOpen());
  EXPECT_TRUE(h.logContains("nothing will be kept"));
  EXPECT_FALSE(settings.saveVar("a", 1.0));
  EXPECT_EQ(settings.loadVar("a"), Value{});
}

// ---- another program holding the file (a backup, a sync tool, a second copy of the game) ----

int linesWith(platform::Harness& h, const std::string& needle) { return testing::linesWith(h, needle); }

// The store as the tests below drive it: no thread of its own, so that a test says when kept
// values get their next chance.
SettingsOptions withoutThread() {
  // The other options keep their defaults, so the expected wait can be taken from
  // SettingsOptions{}.lockWaitMs.
  SettingsOptions o;
  o.retryThread = false;
  return o;
}

TEST_F(SettingsTest, ASaveWaitsOutAnotherProgramsBriefLock) {
  zbtest::CountedSleep sleep;
  Settings settings(system());
  // Taken after the store has opened, so it is the save that meets the lock and not the open.
  zbtest::FileLock lock(dbFile());
  ASSERT_TRUE(lock.held());
  // The lock has to be released from inside the wait, because the test gets no other turn until
  // saveVar returns.
  sleep.onSleep = [&](long long ms) {
    if (ms >= 200) lock.release();
  };
  settings.saveVar("level1", 1.0);
  EXPECT_GE(sleep.sleptMs(), 200) << "the save waited for the lock";
  EXPECT_EQ(settings.keptCount(), 0u);
  EXPECT_EQ(storedNames(dbFile()), std::vector<std::string>{"LEVEL1"}) << "on disk when the call returns";
  // A lock that clears within the wait leaves no line in the log.
  EXPECT_EQ(linesWith(harness, "locked"), 0);
}

// A lock that outlasts the wait: the value is kept, read back as saved, and written at the next
// chance, which is the next save or the application's exit.
TEST_F(SettingsTest, ALockThatOutlastsTheWaitKeepsTheValueForTheNextChance) {
  for (const char* chance : {"next save", "exit"}) {
    SCOPED_TRACE(chance);
    TempDir docs;
    const std::string file = docs.file("settings.db");
    zbtest::CountedSleep sleep;
    platform::Harness h(testing::options(docs.str(), testing::screen("iPhone", 640, 960)));
    // The store opens before the lock is taken, so the whole wait is still unspent when the first
    // save runs.
    Settings settings(h.rt().system, withoutThread());
    zbtest::FileLock lock(file);
    ASSERT_TRUE(lock.held());

    settings.saveVar("level1", 1.0);
    const long long waited = sleep.sleptMs();
    EXPECT_EQ(waited, SettingsOptions{}.lockWaitMs) << "the whole wait, and no more";
    EXPECT_EQ(settings.keptCount(), 1u);
    EXPECT_EQ(settings.loadVar("LEVEL1"), Value(1.0)) << "a kept value reads as saved";
    // While the file stays locked no call waits again: the game would stall at each one.
    settings.saveVar("level2", 2.0);
    settings.saveVar("level1", 3.0);
    EXPECT_EQ(settings.loadVar("level2"), Value(2.0));
    EXPECT_EQ(sleep.sleptMs(), waited);
    // Kept values are held by name: the second save of level1 replaces the first, so three saves
    // leave two entries.
    EXPECT_EQ(settings.keptCount(), 2u);

    lock.release();
    // chance is a C string, and comparing it directly would compare pointers, hence the
    // std::string.
    if (std::string(chance) == "exit") {
      h.rt().system.applicationExit();
      EXPECT_EQ(storedNames(file), (std::vector<std::string>{"LEVEL1", "LEVEL2"}));
    } else {
      // Saving a new name also writes what was held back, so all three rows are there when the
      // call returns.
      settings.saveVar("level4", 4.0);
      EXPECT_EQ(storedNames(file), (std::vector<std::string>{"LEVEL1", "LEVEL2", "LEVEL4"}));
      EXPECT_EQ(settings.keptCount(), 0u);
    }
    const auto rows = readRows(file);
    ASSERT_FALSE(rows.empty());
    // Row 0 is LEVEL1 by name order. It was saved as 1 and then as 3 while locked, and only the 3
    // reaches the file.
    EXPECT_EQ(rows[0].valueNumber, "3") << "the last value saved under the name";
    EXPECT_EQ(linesWith(h, "database is locked"), 1) << "said once";
  }
}

TEST_F(SettingsTest, AnOpenStoppedByALockIsTriedAgainOnTheNextUse) {
  { Settings(system()).saveVar("level1", 1.0); }
  zbtest::CountedSleep sleep;
  zbtest::FileLock lock(dbFile());
  ASSERT_TRUE(lock.held());
  // Built while the lock is already held, so here the open itself is stopped.
  Settings settings(system(), withoutThread());
  EXPECT_FALSE(settings.isOpen());
  settings.saveVar("level2", 2.0);
  EXPECT_EQ(settings.loadVar("level2"), Value(2.0)) << "kept while the file is locked";

  lock.release();
  // A load is enough to reopen the file; no save is needed first.
  EXPECT_EQ(settings.loadVar("level1"), Value(1.0)) << "what the file held is read once it opens";
  EXPECT_TRUE(settings.isOpen());
  // With no retry thread, the test gives kept values their next chance by hand. After this call
  // level2 is on disk beside the level1 row from the earlier store.
  settings.retryPending();
  EXPECT_EQ(storedNames(dbFile()), (std::vector<std::string>{"LEVEL1", "LEVEL2"}));
  EXPECT_EQ(linesWith(harness, "database is locked"), 1);
  // A locked file is not treated as a broken one: the message for a store that gives up must not
  // appear.
  EXPECT_EQ(linesWith(harness, "nothing will be kept"), 0);

  // The run's wait went to the open: a later lock costs the game nothing, and what it holds
  // back is kept until the file takes it.
  zbtest::FileLock again(dbFile());
  ASSERT_TRUE(again.held());
  // Sleep is compared with this mark rather than with zero, because the stopped open has already
  // used up the wait.
  const long long before = sleep.sleptMs();
  settings.saveVar("level3", 3.0);
  EXPECT_EQ(sleep.sleptMs(), before);
  EXPECT_EQ(settings.keptCount(), 1u);
  again.release();
  settings.retryPending();
  EXPECT_EQ(settings.keptCount(), 0u);
  EXPECT_EQ(storedNames(dbFile()), (std::vector<std::string>{"LEVEL1", "LEVEL2", "LEVEL3"}));
}

TEST(SettingsNames, UpperCasingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(Settings::upperAscii("SwitchState"), "SWITCHSTATE");
  EXPECT_EQ(Settings::upperAscii("Spacelevel2"), "SPACELEVEL2");
  // The input covers the edges of the range: a and z change, while the brace, which directly
  // follows z in ASCII, does not. The last two bytes are one UTF-8 letter and pass through
  // untouched.
  EXPECT_EQ(Settings::upperAscii("a_z-{}'\xc3\xa9"), "A_Z-{}'\xc3\xa9");
}

}  // namespace
}  // namespace zumbelo
