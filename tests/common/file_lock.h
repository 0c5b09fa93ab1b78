// Another program's lock on an SQLite file, and a file layer for tests: SQLite sleeping on a counter, and writes failing on demand.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <string>

namespace zbtest {

// While it lives, every connection opened is served by SQLite's own file layer except for a few
// things. Its sleep only adds up what was asked for: a store that waits for a lock "waits" at
// once, and a test sees how long it would have waited (`onSleep` sees each sleep with the total
// so far). failWrites() makes every write fail, as a full disk, a read-only folder or a failing
// disk would, until it is called with SQLITE_OK. openReadOnly() opens database files as files
// the user may only read, whoever runs the test (root may write through any file mode).
class CountedSleep {
 public:
  CountedSleep() {
    real_ = sqlite3_vfs_find(nullptr);
    shim_.vfs = *real_;
    shim_.vfs.zName = "zb-counted-sleep";
    shim_.vfs.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    shim_.vfs.xOpen = &CountedSleep::open;
    shim_.vfs.xSleep = &CountedSleep::sleep;
    shim_.owner = this;
    sqlite3_vfs_register(&shim_.vfs, 1);
  }
  ~CountedSleep() { sqlite3_vfs_unregister(&shim_.vfs); }
  CountedSleep(const CountedSleep&) = delete;
  CountedSleep& operator=(const CountedSleep&) = delete;

  long long sleptMs() const { return sleptUs_ / 1000; }
  std::function<void(long long sleptMs)> onSleep;

  // From now on every write to a file fails with `code` (SQLITE_FULL, SQLITE_IOERR_WRITE, ...),
  // and no journal can be made (SQLITE_READONLY is what a read-only folder gives); reads go on.
  // SQLITE_OK ends it. Any thread may meet it.
  void failWrites(int code) { failing_ = code; }
  // Writes and journals refused so far.
  int refused() const { return refused_; }
  // From now on a database file is opened for reading only, as one without the write bit is.
  void openReadOnly(bool readOnly) { readOnly_ = readOnly; }

 private:
  struct Shim {
    sqlite3_vfs vfs;  // first: SQLite hands back this address
    CountedSleep* owner;
  };
  // A file of ours: SQLite's own file follows it in the same block.
  struct File {
    sqlite3_file base;  // first: SQLite hands back this address
    sqlite3_file* real;
    CountedSleep* owner;
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int sleep(sqlite3_vfs* vfs, int us) {
    CountedSleep* self = reinterpret_cast<Shim*>(vfs)->owner;
    const long long total = self->sleptUs_ += us;
    if (self->onSleep) self->onSleep(total / 1000);
    return us;
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    CountedSleep* self = reinterpret_cast<Shim*>(vfs)->owner;
    File* f = reinterpret_cast<File*>(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->owner = self;
    if (const int code = self->failing_; code != SQLITE_OK && !(flags & SQLITE_OPEN_MAIN_DB)) {
      ++self->refused_;
      return code;
    }
    if (self->readOnly_ && (flags & SQLITE_OPEN_MAIN_DB))
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = self->real_->xOpen(self->real_, name, f->real, flags, outFlags);
    if (f->real->pMethods) f->base.pMethods = &kMethods;
    return rc;
  }

  static int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    CountedSleep* self = reinterpret_cast<File*>(f)->owner;
    if (const int code = self->failing_; code != SQLITE_OK) {
      ++self->refused_;
      return code;
    }
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
  }

  // Everything else goes to SQLite's own file as it is.
  static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
  static int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
  }
  static int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
  static int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
  static int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
  static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
  static int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
  static int checkReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
  }
  static int fileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
  }
  static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
  static int deviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
  static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
  }
  static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
  }
  static void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
  static int shmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
  static int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
  }
  static int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), offset, p);
  }

  static constexpr sqlite3_io_methods kMethods = {
      3, &close, &read, &write, &truncate, &sync, &fileSize, &lock, &unlock, &checkReservedLock, &fileControl,
      &sectorSize, &deviceCharacteristics, &shmMap, &shmLock, &shmBarrier, &shmUnmap, &fetch, &unfetch};

  sqlite3_vfs* real_ = nullptr;
  Shim shim_{};
  std::atomic<long long> sleptUs_{0};
  std::atomic<int> failing_{SQLITE_OK};
  std::atomic<int> refused_{0};
  std::atomic<bool> readOnly_{false};
};

// How another program holds the file.
enum class LockKind {
  Exclusive,  // BEGIN EXCLUSIVE: nobody else reads or writes
  Write,      // BEGIN IMMEDIATE: others still read, nobody else writes
};

// Another program holding the file: a connection of its own inside a transaction, until release().
// held() is false when the file was busy with someone else's lock at that moment.
class FileLock {
 public:
  explicit FileLock(const std::string& file, LockKind kind = LockKind::Exclusive) {
    const char* begin = kind == LockKind::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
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
