// One SQLite connection to the settings file: its table, the statements on its rows, and whether the name still leads to it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/value.h"

struct sqlite3;

namespace zumbelo {

// How long a waiting connection sleeps before its `count`-th retry of a locked file: short
// steps first, so that a lock held for a moment costs a moment.
int busyStepMs(int count);

class Database {
 public:
  // SQLite's busy handler: return non-zero to try the locked file again.
  using BusyHandler = int (*)(void* arg, int count);

  Database(BusyHandler busy, void* arg) : busy_(busy), busyArg_(arg) {}
  ~Database() { close(); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the file at `path`, creating it when absent, and makes the table: an SQLite result
  // code. On failure nothing stays open and error() says why.
  int open(const std::string& path);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // True when the name no longer leads to the file open: it was moved, replaced by a copy or
  // deleted. SQLite itself compares the file its connection holds with what the name leads to.
  bool moved();
  // True when the connection can only read (the file was read-only when it was opened).
  bool readOnly();

  // SQLITE_ROW with the value, SQLITE_DONE when the name has no row, else the error.
  int read(const std::string& key, Value& out);
  // Every row, by name; SQLITE_OK or the error.
  int readAll(std::map<std::string, Value>& out);
  // Stores a number or a text under an upper-cased name: counts its rows, then updates the row or
  // inserts one. Only the column of the value's kind is written.
  int write(const std::string& key, const Value& value);
  // The values in order inside one transaction that takes the write lock first, so that a batch
  // lands whole or not at all; a single value is written as by write().
  int writeAll(const std::vector<KeptValue>& values);

  // Why the last statement failed, as SQLite put it.
  const std::string& error() const { return error_; }

 private:
  int failed(int rc);
  int exec(const char* sql);

  BusyHandler busy_;
  void* busyArg_;
  sqlite3* db_ = nullptr;
  std::string path_;
  std::string error_;
};

}  // namespace zumbelo
