// Saved values the settings file has not taken yet, oldest first, and the thread that writes them as soon as the file lets it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/database.h"
#include "settings/value.h"

namespace zumbelo {

// What one try at writing the list came to.
struct WriteAttempt {
  int rc = 0;                        // SQLITE_OK: the list as it stood was written (or was empty)
  std::string error;                 // SQLite's reason when it was not
  bool reopened = false;             // the connection found its file moved and opened the name again
  bool skipped = false;              // the list was being written by someone else: nothing tried
  std::vector<std::string> dropped;  // names given up on because the file itself is broken
};

// Whether a write that failed with `rc` may get through later: a lock, a full disk, a read-only
// moment, an I/O error, a moved file. A damaged file or a table of another shape never will.
bool passing(int rc);
// Another program holding the file.
bool locked(int rc);

// The list keeps the latest value per name, in the order saved. The game thread adds to it and
// may write it itself (never waiting for the retrier); the retrier's thread, started on the first
// hurry(), writes it through a connection of its own and waits for locks as long as it takes.
// Nothing here logs: the thread's results are collected by the game thread (takeReports()).
class Retrier {
 public:
  // `threaded`: a thread of the retrier's own writes the list; otherwise only the calls below do.
  Retrier(std::string path, bool threaded);
  ~Retrier();
  Retrier(const Retrier&) = delete;
  Retrier& operator=(const Retrier&) = delete;

  // Adds a value at the end, dropping an earlier one under the same name.
  void keep(const std::string& key, const Value& value);
  std::optional<Value> find(const std::string& key) const;
  std::size_t size() const;
  std::vector<KeptValue> values() const;  // oldest first

  // One try at writing the whole list through the game's own connection, unless the retrier is
  // writing it right now.
  WriteAttempt writeThrough(Database& db);
  // One try through the retrier's own connection on the caller's thread, which never waits for
  // a lock: for a store without the thread, and for the last try at exit once it has stopped.
  WriteAttempt writeNow();
  // Asks the thread to try at once, starting it on first use.
  void hurry();
  // Until the list is empty and the thread is done writing, or `limit` has passed: true when the
  // list is empty. Without a running thread it only looks.
  bool waitUntilEmpty(std::chrono::milliseconds limit);
  // The last try that ended failed for another reason than a lock (which may end at any moment):
  // a full disk, a read-only file, a broken one.
  bool lastTryFailedOtherThanByALock() const;
  // Ends the thread; a wait of its for a lock ends at once. The list stays.
  void stop();
  // What the thread's failed tries came to since the last call.
  std::vector<WriteAttempt> takeReports();

 private:
  struct Entry {
    KeptValue kept;
    std::uint64_t seq;
  };
  WriteAttempt write(Database& db);  // with writing_ held
  void run();
  static int onBusy(void* self, int count);

  const std::string path_;
  const bool threaded_;
  Database own_;
  std::mutex writing_;    // held by whoever writes the list
  mutable std::mutex m_;  // guards everything below
  std::condition_variable wake_, drained_;
  std::vector<Entry> list_;
  std::uint64_t nextSeq_ = 0;
  int lastRc_ = 0;
  bool hurry_ = false, stopping_ = false, threadWriting_ = false;
  std::vector<WriteAttempt> reports_;
  std::thread thread_;
};

}  // namespace zumbelo
