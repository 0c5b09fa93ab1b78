// Saved values the settings file has not taken yet, and the thread that writes them once the file lets it.
#include "settings/retrier.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace zumbelo {

bool passing(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // a table of another shape: no such column
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE:
    case SQLITE_FORMAT:
    case SQLITE_MISUSE:
      return false;
    default:
      return true;
  }
}

bool locked(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

Retrier::Retrier(std::string path, bool threaded)
    : path_(std::move(path)), threaded_(threaded), own_(&Retrier::onBusy, this) {}

Retrier::~Retrier() { stop(); }

void Retrier::keep(const std::string& key, const Value& value) {
  std::lock_guard lk(m_);
  list_.erase(std::remove_if(list_.begin(), list_.end(), [&](const Entry& e) { return e.kept.key == key; }),
              list_.end());
  list_.push_back({{key, value}, nextSeq_++});
}

std::optional<Value> Retrier::find(const std::string& key) const {
  std::lock_guard lk(m_);
  for (const Entry& e : list_)
    if (e.kept.key == key) return e.kept.value;
  return std::nullopt;
}

std::size_t Retrier::size() const {
  std::lock_guard lk(m_);
  return list_.size();
}

std::vector<KeptValue> Retrier::values() const {
  std::lock_guard lk(m_);
  std::vector<KeptValue> out;
  for (const Entry& e : list_) out.push_back(e.kept);
  return out;
}

WriteAttempt Retrier::writeThrough(Database& db) {
  std::unique_lock w(writing_, std::try_to_lock);
  if (!w.owns_lock()) {
    WriteAttempt a;
    a.skipped = true;
    return a;
  }
  return write(db);
}

WriteAttempt Retrier::writeNow() {
  std::lock_guard w(writing_);
  return write(own_);
}

WriteAttempt Retrier::write(Database& db) {
  std::vector<Entry> batch;
  {
    std::lock_guard lk(m_);
    batch = list_;
  }
  WriteAttempt a;
  if (batch.empty()) return a;
  std::vector<KeptValue> values;
  for (const Entry& e : batch) values.push_back(e.kept);

  int rc = SQLITE_OK;
  // A connection that can only read stays so even once the file may be written again: open anew.
  if (!db.isOpen() || db.readOnly()) {
    rc = db.open(path_);
  } else if (db.moved()) {
    a.reopened = true;
    rc = db.open(path_);
  }
  if (rc == SQLITE_OK) rc = db.writeAll(values);
  if (rc == SQLITE_READONLY_DBMOVED) {
    // Moved between the look and the write: the write went nowhere, so try once more by the name.
    a.reopened = true;
    rc = db.open(path_);
    if (rc == SQLITE_OK) rc = db.writeAll(values);
  }
  a.rc = rc;
  if (rc != SQLITE_OK) a.error = db.error();

  std::lock_guard lk(m_);
  lastRc_ = rc;
  if (rc == SQLITE_OK || !passing(rc)) {
    // Written (or never to be): off the list, unless saved again meanwhile.
    for (const Entry& e : batch) {
      const auto it = std::find_if(list_.begin(), list_.end(), [&](const Entry& x) { return x.seq == e.seq; });
      if (it != list_.end()) list_.erase(it);
      if (rc != SQLITE_OK) a.dropped.push_back(e.kept.key);
    }
  }
  return a;
}

void Retrier::hurry() {
  {
    std::lock_guard lk(m_);
    hurry_ = true;
    if (threaded_ && !stopping_ && !thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_all();
}

bool Retrier::waitUntilEmpty(std::chrono::milliseconds limit) {
  std::unique_lock lk(m_);
  if (!thread_.joinable()) return list_.empty();
  return drained_.wait_for(lk, limit, [this] { return list_.empty() && !threadWriting_; });
}

bool Retrier::lastTryFailedOtherThanByALock() const {
  std::lock_guard lk(m_);
  return lastRc_ != SQLITE_OK && !locked(lastRc_);
}

void Retrier::stop() {
  {
    std::lock_guard lk(m_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::vector<WriteAttempt> Retrier::takeReports() {
  std::lock_guard lk(m_);
  return std::exchange(reports_, {});
}

void Retrier::run() {
  std::unique_lock lk(m_);
  int backoffMs = 0;  // after a failure that no lock wait covers (a full disk, a read-only file)
  int lastReported = SQLITE_OK;
  while (!stopping_) {
    if (list_.empty()) {
      // Idle until the game thread hands over something it could not write itself.
      wake_.wait(lk, [this] { return stopping_ || (hurry_ && !list_.empty()); });
    } else if (backoffMs > 0) {
      wake_.wait_for(lk, std::chrono::milliseconds(backoffMs), [this] { return stopping_ || hurry_; });
    }
    if (stopping_) break;
    hurry_ = false;
    threadWriting_ = true;
    lk.unlock();
    WriteAttempt a;
    {
      std::lock_guard w(writing_);
      a = write(own_);
    }
    lk.lock();
    threadWriting_ = false;
    backoffMs = a.rc == SQLITE_OK ? 0 : std::clamp(backoffMs * 2, 10, 1000);
    // One report per run of the same failure: the game thread logs each kind once anyway.
    if (!a.dropped.empty() || (a.rc != SQLITE_OK && a.rc != lastReported)) reports_.push_back(a);
    lastReported = a.rc;
    drained_.notify_all();
  }
  drained_.notify_all();
}

int Retrier::onBusy(void* self, int count) {
  // Only the thread waits, and only until it is told to stop; any other caller of the retrier's
  // connection (a store without the thread, the last try at exit) gives up at once.
  auto* r = static_cast<Retrier*>(self);
  std::unique_lock lk(r->m_);
  if (!r->threaded_ || r->stopping_ || std::this_thread::get_id() != r->thread_.get_id()) return 0;
  r->wake_.wait_for(lk, std::chrono::milliseconds(busyStepMs(count)), [r] { return r->stopping_; });
  return r->stopping_ ? 0 : 1;
}

}  // namespace zumbelo
