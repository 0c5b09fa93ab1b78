// The settings store on SQLite: one connection per run, bound parameters, errors logged and swallowed.
#include "settings/settings.h"

#include <sqlite3.h>

#include <algorithm>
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

namespace {
// Another program holding the file: worth trying again later, unlike a broken file.
bool passing(int code) {
  code &= 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}
int kindOf(int code) { return passing(code) ? SQLITE_BUSY : code & 0xff; }
}  // namespace

Settings::Settings(platform::System& system) : system_(system) {
  system_.log("settings store: " + platform::printable(system_.pathForFile("settings.db", true), platform::kLongestPath));
  open();
  // The in-memory table starts afresh each run, whether or not the file could be opened.
  memory_["numPlayers"] = 2.0;
  exitListener_ = system_.addExitListener([this] { close(); });
}

Settings::~Settings() {
  system_.removeListener(exitListener_);
  close();
}

void Settings::open() {
  const std::string path = system_.pathForFile("settings.db", true);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string why;
  const bool opened = rc == SQLITE_OK;
  if (!opened) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  } else {
    sqlite3_busy_timeout(db, lockWaitMs_);
    char* err = nullptr;
    // SQLite opens lazily: a file that is not a database, or one locked by another program,
    // is only found out here.
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
  }
  if (rc == SQLITE_OK) {
    db_ = db;
    state_ = State::Open;
    waited(rc);  // after db_ is set: a reopen after a lock gets the whole wait back
    return;
  }
  waited(rc);
  sqlite3_close(db);
  if (passing(rc)) {
    state_ = State::Retry;
    fault("settings store not opened yet, tried again on its next use (values saved meanwhile are kept)", rc, why);
  } else {
    // Playing on without a store beats refusing to start; the log says why nothing is kept.
    // The file is left as it is: the store never overwrites what it cannot read.
    state_ = State::Off;
    kept_.clear();  // nothing can be written any more, so nothing reads as saved either
    fault(opened ? "settings store unusable, nothing will be kept" : "settings store not opened, nothing will be kept",
          rc, why);
  }
}

bool Settings::ready() {
  if (state_ == State::Retry) open();
  return state_ == State::Open;
}

void Settings::fault(const std::string& what, int code, const std::string& detail) {
  if (reported_.insert(kindOf(code)).second) system_.log(what + ": " + detail);
}

void Settings::waited(int code) {
  // Once a whole wait has run out, later statements do not wait again while the file stays
  // locked (the game would stall at every call); the first one that gets through restores it.
  const int wait = passing(code) ? 0 : kLockWaitMs;
  if (wait == lockWaitMs_) return;
  lockWaitMs_ = wait;
  if (db_) sqlite3_busy_timeout(db_, lockWaitMs_);
}

void Settings::close() {
  if (state_ == State::Closed) return;
  if (!kept_.empty()) {
    waited(SQLITE_OK);  // the last chance: wait the whole time once more
    if (ready()) writeKept();
  }
  if (!kept_.empty())
    system_.log("settings store closed with " + std::to_string(kept_.size()) +
                " saved values not written: the file stayed locked");
  kept_.clear();
  if (db_ && sqlite3_close(db_) != SQLITE_OK) system_.log(std::string("settings store close: ") + sqlite3_errmsg(db_));
  db_ = nullptr;
  state_ = State::Closed;
}

Value Settings::loadVar(const std::string& name) {
  const std::string key = upperAscii(name);
  if (ready()) writeKept();  // a read is a chance to write what a lock held back
  for (const auto& [k, v] : kept_)
    if (k == key) return v;
  if (!db_) return {};
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT type, value_string, value_number FROM lockUnLockSetting WHERE name = ?",
                         -1, &raw, nullptr) != SQLITE_OK) {
    const int rc = sqlite3_errcode(db_);
    fault("settings read failed", rc, sqlite3_errmsg(db_));
    waited(rc);
    return {};
  }
  Statement stmt(raw);
  sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(raw);
  waited(rc);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) {
    fault("settings read failed", rc, sqlite3_errmsg(db_));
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
  if (!std::holds_alternative<double>(value) && !std::holds_alternative<std::string>(value)) return true;
  if (state_ == State::Off || state_ == State::Closed) return false;
  // Kept first, so that a lock that outlasts the wait loses nothing; written in the order saved.
  keep(upperAscii(name), value);
  if (ready()) writeKept();
  return false;
}

void Settings::keep(const std::string& key, const Value& value) {
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [&](const auto& kv) { return kv.first == key; }),
              kept_.end());
  kept_.emplace_back(key, value);
}

void Settings::writeKept() {
  while (!kept_.empty() && db_) {
    const int rc = writeRow(kept_.front().first, kept_.front().second);
    if (passing(rc)) return;  // still locked: this one and those after it wait for the next chance
    kept_.erase(kept_.begin());  // written, or failed for good (and logged)
  }
}

int Settings::writeRow(const std::string& key, const Value& value) {
  const bool isNumber = std::holds_alternative<double>(value);
  auto failed = [this](int rc) {
    fault(passing(rc) ? "settings write failed, the value is kept and written at the next chance"
                      : "settings write failed",
          rc, sqlite3_errmsg(db_));
    waited(rc);
    return rc;
  };
  auto prepare = [this](const char* sql) -> Statement {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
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
  if (!count) return failed(sqlite3_errcode(db_));
  bindKey(count.get(), 1);
  int rc = sqlite3_step(count.get());
  if (rc != SQLITE_ROW) return failed(rc);
  const bool exists = sqlite3_column_int64(count.get(), 0) > 0;
  count.reset();

  // Only the column of the new kind is written; the other keeps whatever it held.
  Statement write;
  if (exists) {
    write = prepare(isNumber ? "UPDATE lockUnLockSetting SET type = ?, value_number = ? WHERE name = ?"
                             : "UPDATE lockUnLockSetting SET type = ?, value_string = ? WHERE name = ?");
    if (!write) return failed(sqlite3_errcode(db_));
    sqlite3_bind_text(write.get(), 1, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 2);
    bindKey(write.get(), 3);
  } else {
    write = prepare(isNumber ? "INSERT INTO lockUnLockSetting (name, type, value_number) VALUES (?, ?, ?)"
                             : "INSERT INTO lockUnLockSetting (name, type, value_string) VALUES (?, ?, ?)");
    if (!write) return failed(sqlite3_errcode(db_));
    bindKey(write.get(), 1);
    sqlite3_bind_text(write.get(), 2, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 3);
  }
  // Autocommit: the row is on disk once the step is done.
  rc = sqlite3_step(write.get());
  if (rc != SQLITE_DONE) return failed(rc);
  waited(SQLITE_OK);
  return SQLITE_OK;
}

Value Settings::getVar(const std::string& name) const {
  auto it = memory_.find(name);
  return it == memory_.end() ? Value{} : it->second;
}

void Settings::setVar(const std::string& name, const Value& value) { memory_[name] = value; }

}  // namespace zumbelo
