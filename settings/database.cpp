// One SQLite connection to the settings file: the table as the game has always made it, bound parameters only.
#include "settings/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <memory>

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

// A row's value from its type, value_string and value_number columns, starting at `first`.
Value rowValue(sqlite3_stmt* s, int first) {
  const unsigned char* type = sqlite3_column_text(s, first);
  if (type && std::string(reinterpret_cast<const char*>(type)) == "N") {
    if (sqlite3_column_type(s, first + 2) == SQLITE_NULL) return {};
    return sqlite3_column_double(s, first + 2);
  }
  if (sqlite3_column_type(s, first + 1) == SQLITE_NULL) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, first + 1));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, first + 1)));
}

void bindText(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

}  // namespace

int busyStepMs(int count) {
  return kSteps[std::clamp(count, 0, static_cast<int>(std::size(kSteps)) - 1)];
}

int Database::open(const std::string& path) {
  close();
  path_ = path;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return rc;
  }
  // Extended codes tell a file moved under the connection from one opened read-only.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_handler(db, busy_, busyArg_);
  char* err = nullptr;
  // SQLite opens lazily: a file that is not a database, or one locked by another program, is
  // only found out here.
  rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    error_ = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    sqlite3_close(db);
    return rc;
  }
  db_ = db;
  return SQLITE_OK;
}

void Database::close() {
  // Every statement is finalized before its call returns, so nothing keeps the connection open.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Database::moved() {
  int moved = 0;
  return db_ && sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

bool Database::readOnly() { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

int Database::failed(int rc) {
  error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  return rc;
}

int Database::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? rc : failed(rc);
}

int Database::read(const std::string& key, Value& out) {
  out = {};
  if (!db_) return failed(SQLITE_CANTOPEN);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT type, value_string, value_number FROM lockUnLockSetting WHERE name = ?", -1,
                         &raw, nullptr) != SQLITE_OK)
    return failed(sqlite3_extended_errcode(db_));
  Statement stmt(raw);
  bindText(raw, 1, key);
  const int rc = sqlite3_step(raw);
  if (rc == SQLITE_DONE) return rc;
  if (rc != SQLITE_ROW) return failed(rc);
  out = rowValue(raw, 0);
  return SQLITE_ROW;
}

int Database::readAll(std::map<std::string, Value>& out) {
  if (!db_) return failed(SQLITE_CANTOPEN);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, type, value_string, value_number FROM lockUnLockSetting", -1, &raw,
                         nullptr) != SQLITE_OK)
    return failed(sqlite3_extended_errcode(db_));
  Statement stmt(raw);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (sqlite3_column_type(raw, 0) == SQLITE_NULL) continue;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    out[std::string(name, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)))] = rowValue(raw, 1);
  }
  return rc == SQLITE_DONE ? SQLITE_OK : failed(rc);
}

int Database::write(const std::string& key, const Value& value) {
  if (!db_) return failed(SQLITE_CANTOPEN);
  const bool isNumber = std::holds_alternative<double>(value);
  auto prepare = [this](const char* sql) -> Statement {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
      sqlite3_finalize(raw);
      return nullptr;
    }
    return Statement(raw);
  };
  auto bindValue = [&value, isNumber](sqlite3_stmt* s, int index) {
    if (isNumber)
      sqlite3_bind_double(s, index, std::get<double>(value));
    else
      bindText(s, index, std::get<std::string>(value));
  };

  Statement count = prepare("SELECT COUNT(*) FROM lockUnLockSetting WHERE name = ?");
  if (!count) return failed(sqlite3_extended_errcode(db_));
  bindText(count.get(), 1, key);
  int rc = sqlite3_step(count.get());
  if (rc != SQLITE_ROW) return failed(rc);
  const bool exists = sqlite3_column_int64(count.get(), 0) > 0;
  count.reset();

  // Only the column of the new kind is written; the other keeps whatever it held.
  Statement write;
  if (exists) {
    write = prepare(isNumber ? "UPDATE lockUnLockSetting SET type = ?, value_number = ? WHERE name = ?"
                             : "UPDATE lockUnLockSetting SET type = ?, value_string = ? WHERE name = ?");
    if (!write) return failed(sqlite3_extended_errcode(db_));
    sqlite3_bind_text(write.get(), 1, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 2);
    bindText(write.get(), 3, key);
  } else {
    write = prepare(isNumber ? "INSERT INTO lockUnLockSetting (name, type, value_number) VALUES (?, ?, ?)"
                             : "INSERT INTO lockUnLockSetting (name, type, value_string) VALUES (?, ?, ?)");
    if (!write) return failed(sqlite3_extended_errcode(db_));
    bindText(write.get(), 1, key);
    sqlite3_bind_text(write.get(), 2, isNumber ? "N" : "C", 1, SQLITE_STATIC);
    bindValue(write.get(), 3);
  }
  // Autocommit: the row is on disk once the step is done.
  rc = sqlite3_step(write.get());
  return rc == SQLITE_DONE ? SQLITE_OK : failed(rc);
}

int Database::writeAll(const std::vector<KeptValue>& values) {
  if (values.size() == 1) return write(values.front().key, values.front().value);
  if (!db_) return failed(SQLITE_CANTOPEN);
  int rc = exec("BEGIN IMMEDIATE");
  for (std::size_t i = 0; rc == SQLITE_OK && i < values.size(); ++i) rc = write(values[i].key, values[i].value);
  if (rc == SQLITE_OK) rc = exec("COMMIT");
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) {
    // A failed statement or commit may leave the transaction open: end it, keeping the first reason.
    const std::string why = error_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    error_ = why;
  }
  return rc;
}

}  // namespace zumbelo
