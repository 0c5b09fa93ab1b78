// The settings store: case-insensitive names, number or text values, kept in "settings.db".
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/database.h"
#include "settings/retrier.h"
#include "settings/value.h"

namespace platform { class System; }

namespace zumbelo {

// How the store treats another program holding its file; the defaults are the game's.
struct SettingsOptions {
  // How long the game, in all, may wait for a lock in one run. A quarter of a second rides out
  // the moment a backup or a second copy of the game takes to commit, and a child's tap still
  // feels answered; once it is spent no call waits again and the retrier does the waiting.
  int lockWaitMs = 250;
  // Values the file refused are written by a thread of the store's own; without it (tests) only
  // retryPending(), a later save and the exit write them.
  bool retryThread = true;
  // How long the application's exit waits for the retrier to get past a lock before the values
  // still unwritten are kept beside the file for the next run.
  int exitWaitMs = 2000;
};

class Settings {
 public:
  // Opens (creating when absent) "settings.db" in the documents directory, writes what an
  // earlier run had to keep beside it, and registers for the application-exit event, on which
  // the database is closed. An open stopped by another program's lock is tried again on the
  // next call; a file that is not a database, or a folder that cannot hold one, leaves the store
  // with nothing stored.
  explicit Settings(platform::System& system, SettingsOptions options = {});
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The stored number or text, or nothing when the name has no row. A value not written yet
  // reads as saved; while the file cannot be read, what this run read or saved is answered.
  Value loadVar(const std::string& name);
  // Keeps the value in memory, then stores a number or a text; returns true when nothing was
  // stored (a value of another kind, or no value and none in memory), false otherwise.
  // A save the file refuses now is kept and written as soon as the file takes it.
  bool saveVar(const std::string& name);
  bool saveVar(const std::string& name, const Value& value);
  Value getVar(const std::string& name) const;
  void setVar(const std::string& name, const Value& value);

  bool isOpen() const { return db_.isOpen(); }
  // Saved values the file has not taken yet.
  std::size_t keptCount() const { return retrier_.size(); }
  // Without the retrier's thread: one try now at writing what is kept, with no wait.
  void retryPending();
  // With it: until everything kept is written or `limit` has passed; true when written.
  bool waitUntilWritten(std::chrono::milliseconds limit);
  // Waits for the retrier (bounded), keeps what is still unwritten beside the file for the next
  // run, and closes the database; the store stays closed afterwards.
  void close();
  static std::string upperAscii(const std::string& s);

 private:
  enum class State { Retry, Open, Off, Closed };
  void open();
  bool ready();  // open, trying again after a passing fault, on the file the name leads to now
  void takeSideFiles();
  void dropTakenSideFiles();  // once what they held is in the file, or kept in a newer one
  void keepForNextRun();      // the values still unwritten at exit, into a side file
  bool saveVarValue(const std::string& name, const Value& value);  // steps after the memory copy
  void tryWrite();
  // Logs what a try met. A move is said for the game's own connection only: the retrier's
  // connection meets the same move.
  void report(const WriteAttempt& a, bool gameConnection);
  void collectReports();  // what the retrier's thread met, logged here on the game thread
  // Logs a fault once per kind (SQLite's primary result code) per run.
  void fault(const std::string& what, int code, const std::string& detail);
  static int onBusy(void* self, int count);

  platform::System& system_;
  const SettingsOptions options_;
  const std::string path_;
  Database db_;
  Retrier retrier_;
  State state_ = State::Retry;
  bool everOpened_ = false;
  int waitLeftMs_;  // what is left of the game thread's wait for locks in this run
  std::map<std::string, Value> memory_;
  std::map<std::string, Value> known_;  // upper-cased name: what the file held or was given this run
  std::vector<std::string> takenSideFiles_;
  std::set<int> reported_;
  int exitListener_ = 0;
};

}  // namespace zumbelo
