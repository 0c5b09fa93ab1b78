// The settings store: case-insensitive names, number or text values, kept in "settings.db".
#pragma once

#include <map>
#include <string>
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
  // Opens (creating when absent) "settings.db" in the documents directory and registers
  // for the application-exit event, on which the database is closed.
  explicit Settings(platform::System& system);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The stored number or text, or nothing when the name has no row.
  Value loadVar(const std::string& name);
  // Keeps the value in memory, then stores a number or a text; returns true when nothing was
  // stored (a value of another kind, or no value and none in memory), false otherwise.
  bool saveVar(const std::string& name);
  bool saveVar(const std::string& name, const Value& value);
  Value getVar(const std::string& name) const;
  void setVar(const std::string& name, const Value& value);

  bool isOpen() const { return db_ != nullptr; }
  void close();
  static std::string upperAscii(const std::string& s);

 private:
  bool saveVarValue(const std::string& name, const Value& value);  // steps after the memory copy
  platform::System& system_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value> memory_;
  int exitListener_ = 0;
};

}  // namespace zumbelo
