// Another program's lock on an SQLite file, and SQLite sleeping on a counter instead of the wall clock.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

namespace zbtest {

// While it lives, every connection opened is served by SQLite's own file layer except for its
// sleep, which only adds up what was asked for: a store that waits for a lock "waits" at once,
// and a test sees how long it would have waited. `onSleep` sees each sleep with the total so far.
class CountedSleep {
 public:
  CountedSleep() {
    shim_.vfs = *sqlite3_vfs_find(nullptr);
    shim_.vfs.zName = "zb-counted-sleep";
    shim_.vfs.xSleep = &CountedSleep::sleep;
    shim_.owner = this;
    sqlite3_vfs_register(&shim_.vfs, 1);
  }
  ~CountedSleep() { sqlite3_vfs_unregister(&shim_.vfs); }
  CountedSleep(const CountedSleep&) = delete;
  CountedSleep& operator=(const CountedSleep&) = delete;

  long long sleptMs() const { return sleptUs_ / 1000; }
  std::function<void(long long sleptMs)> onSleep;

 private:
  struct Shim {
    sqlite3_vfs vfs;  // first: SQLite hands back this address
    CountedSleep* owner;
  };
  static int sleep(sqlite3_vfs* vfs, int us) {
    CountedSleep* self = reinterpret_cast<Shim*>(vfs)->owner;
    self->sleptUs_ += us;
    if (self->onSleep) self->onSleep(self->sleptMs());
    return us;
  }
  Shim shim_{};
  long long sleptUs_ = 0;
};

// Another program holding the file: a connection of its own inside an exclusive transaction,
// so that nobody else can read or write it until release().
class FileLock {
 public:
  explicit FileLock(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return db_ != nullptr; }
  void release() {
    if (!db_) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace zbtest
