// The settings store: case-insensitive names, number or text values, kept in "settings.db".
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform { class System; }

namespace zumbelo {

// A value of any kind the game hands the store; only numbers and texts reach the file.
struct List {
  std::vector<std::string> items;
  bool operator==(const List&) const = default;
};
using Value = std::variant<std::monostate, bool, double, std::string, List>;

bool isNothing(const Value& v);

class Settings {
 public:
  // How long a statement waits for another program's lock on the file before giving up.
  static constexpr int kLockWaitMs = 2000;

  // Opens (creating when absent) "settings.db" in the documents directory and registers
  // for the application-exit event, on which kept values are written and the database closed.
  // An open stopped by another program's lock is tried again on the next call; a file that is
  // not a database, or a folder that cannot hold one, leaves the store with nothing stored.
  explicit Settings(platform::System& system);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The stored number or text, or nothing when the name has no row. A value kept back from a
  // locked file reads as what the file will hold once it is written.
  Value loadVar(const std::string& name);
  // Keeps the value in memory, then stores a number or a text; returns true when nothing was
  // stored (a value of another kind, or no value and none in memory), false otherwise.
  // A save that still meets another program's lock after the wait is kept and written on the
  // next call or at exit.
  bool saveVar(const std::string& name);
  bool saveVar(const std::string& name, const Value& value);
  Value getVar(const std::string& name) const;
  void setVar(const std::string& name, const Value& value);

  bool isOpen() const { return db_ != nullptr; }
  // Values kept back from a locked file, not yet written.
  std::size_t keptCount() const { return kept_.size(); }
  void close();  // writes kept values first; the store stays closed afterwards
  static std::string upperAscii(const std::string& s);

 private:
  enum class State { Retry, Open, Off, Closed };
  void open();
  bool ready();  // open, trying again after a passing fault
  bool saveVarValue(const std::string& name, const Value& value);  // steps after the memory copy
  int writeRow(const std::string& key, const Value& value);        // an SQLite result code
  void writeKept();
  void keep(const std::string& key, const Value& value);
  // Logs a fault once per kind (SQLite's primary result code) per run.
  void fault(const std::string& what, int code, const std::string& detail);
  void waited(int code);  // after a statement: wait for locks again only once one got through

  platform::System& system_;
  sqlite3* db_ = nullptr;
  State state_ = State::Retry;
  std::map<std::string, Value> memory_;
  std::vector<std::pair<std::string, Value>> kept_;  // upper-cased name, value; oldest first
  std::set<int> reported_;
  int lockWaitMs_ = kLockWaitMs;
  int exitListener_ = 0;
};

}  // namespace zumbelo
