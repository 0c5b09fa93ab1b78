// The settings store on SQLite: one connection per run, bound parameters, errors logged and swallowed.
#include "settings/settings.h"

#include <sqlite3.h>

#include <memory>

#include "platform/system.h"

namespace zumbelo {

namespace {

// The table as the game has always made it; the text is kept byte for byte so that files
// made by earlier versions and by this one carry the same schema.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS lockUnLockSetting ("
    "\n                        name VARCHAR(50) PRIMARY KEY, "
    "\n                        type VARCHAR(1),"
    "\n                        value_string TEXT, "
    "\n                        value_number NUMBER);";

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

}  // namespace

bool isNothing(const Value& v) { return std::holds_alternative<std::monostate>(v); }

std::string Settings::upperAscii(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

Settings::Settings(platform::System& system) : system_(system) {
  const std::string path = system_.pathForFile("settings.db", true);
  system_.log("settings store: " + path);

  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // Playing on without a store beats refusing to start; the log says why nothing is kept.
    system_.log(std::string("settings store not opened, nothing will be kept: ") +
                (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    sqlite3_close(db);
  } else {
    db_ = db;
    char* err = nullptr;
    // SQLite opens lazily: a file that is not a database is only found out here.
    if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, &err) != SQLITE_OK) {
      system_.log(std::string("settings store unusable, nothing will be kept: ") +
                  (err ? err : sqlite3_errmsg(db_)));
      sqlite3_free(err);
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }

  // The in-memory table starts afresh each run, whether or not the file could be opened.
  memory_["numPlayers"] = 2.0;
  exitListener_ = system_.addExitListener([this] { close(); });
}

Settings::~Settings() {
  system_.removeListener(exitListener_);
  close();
}

void Settings::close() {
  if (!db_) return;
  if (sqlite3_close(db_) != SQLITE_OK) system_.log(std::string("settings store close: ") + sqlite3_errmsg(db_));
  db_ = nullptr;
}

Value Settings::loadVar(const std::string& name) {
  if (!db_) return {};
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT type, value_string, value_number FROM lockUnLockSetting WHERE name = ?",
                         -1, &raw, nullptr) != SQLITE_OK) {
    system_.log(std::string("settings read failed: ") + sqlite3_errmsg(db_));
    return {};
  }
  Statement stmt(raw);
  const std::string key = upperAscii(name);
  sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(raw);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) {
    system_.log(std::string("settings read failed: ") + sqlite3_errmsg(db_));
    return {};
  }
  const unsigned char* type = sqlite3_column_text(raw, 0);
  if (type && std::string(reinterpret_cast<const char*>(type)) == "N") {
    if (sqlite3_column_type(raw, 2) == SQLITE_NULL) return {};
    return sqlite3_column_double(raw, 2);
  }
  if (sqlite3_column_type(raw, 1) == SQLITE_NULL) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
}

bool Settings::saveVar(const std::string& name) { return saveVarValue(name, getVar(name)); }

bool Settings::saveVar(const std::string& name, const Value& value) {
  setVar(name, value);
  return saveVarValue(name, value);
}

bool Settings::saveVarValue(const std::string& name, const Value& value) {
  const bool isNumber = std::holds_alternative<double>(value);
  const bool isText = std::holds_alternative<std::string>(value);
  if (!isNumber && !isText) return true;
  if (!db_) return false;

  const std::string key = upperAscii(name);
  auto prepare = [this](const char* sql) -> Statement {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
      system_.log(std::string("settings write failed: ") + sqlite3_errmsg(db_));
      sqlite3_finalize(raw);
      return nullptr;
    }
    return Statement(raw);
  };
  auto bindKey = [&key](sqlite3_stmt* s, int index) {
    sqlite3_bind_text(s, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  };
  auto bindValue = [&value, isNumber](sqlite3_stmt* s, int index) {
    if (isNumber) {
      sqlite3_bind_double(s, index, std::get<double>(value));
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  };

  Statement count = prepare("SELECT COUNT(*) FROM lockUnLockSetting WHERE name = ?");
  if (!count) return false;
  bindKey(count.get(), 1);
  if (sqlite3_step(count.get()) != SQLITE_ROW) {
    system_.log(std::string("settings write failed: ") + sqlite3_errmsg(db_));
    return false;
  }
  const bool exists = sqlite3_column_int64(count.get(), 0) > 0;
  count.reset();

  // Only the column of the new kind is written; the other keeps whatever it held.
  Statement write;
  if (exists) {
    write = prepare(isNumber ? "UPDATE lockUnLockSetting SET type = ?, value_number = ? WHERE name = ?"
                             : "UPDATE lockUnLockSetting SET type = ?, value_string = ? WHERE name = ?");
    if (!write) return false;
    sqlite3_bind_text(write.get(), 1, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 2);
    bindKey(write.get(), 3);
  } else {
    write = prepare(isNumber ? "INSERT INTO lockUnLockSetting (name, type, value_number) VALUES (?, ?, ?)"
                             : "INSERT INTO lockUnLockSetting (name, type, value_string) VALUES (?, ?, ?)");
    if (!write) return false;
    bindKey(write.get(), 1);
    sqlite3_bind_text(write.get(), 2, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 3);
  }
  // Autocommit: the row is on disk once the step is done.
  if (sqlite3_step(write.get()) != SQLITE_DONE)
    system_.log(std::string("settings write failed: ") + sqlite3_errmsg(db_));
  return false;
}

Value Settings::getVar(const std::string& name) const {
  auto it = memory_.find(name);
  return it == memory_.end() ? Value{} : it->second;
}

void Settings::setVar(const std::string& name, const Value& value) { memory_[name] = value; }

}  // namespace zumbelo
