// The settings store on SQLite: one connection for the game, values the file refuses kept and retried, errors logged and swallowed.
#include "settings/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/system.h"
#include "settings/side_file.h"

namespace zumbelo {

bool isNothing(const Value& v) { return std::holds_alternative<std::monostate>(v); }

std::string Settings::upperAscii(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

constexpr const char* kReopened =
    "settings store reopened settings.db: the file was moved, replaced or deleted while the game ran";

std::string savedValues(std::size_t n) { return std::to_string(n) + (n == 1 ? " saved value" : " saved values"); }

}  // namespace

Settings::Settings(platform::System& system, SettingsOptions options)
    : system_(system),
      options_(options),
      path_(system.pathForFile("settings.db", true)),
      db_(&Settings::onBusy, this),
      retrier_(path_, options.retryThread),
      waitLeftMs_(options.lockWaitMs) {
  system_.log("settings store: " + platform::printable(path_, platform::kLongestPath));
  open();
  // A store that cannot keep anything leaves what earlier runs kept where it is.
  if (state_ != State::Off) takeSideFiles();
  // The in-memory table starts afresh each run, whether or not the file could be opened.
  memory_["numPlayers"] = 2.0;
  exitListener_ = system_.addExitListener([this] { close(); });
}

Settings::~Settings() {
  system_.removeListener(exitListener_);
  close();
}

void Settings::open() {
  const int rc = db_.open(path_);
  if (rc == SQLITE_OK) {
    state_ = State::Open;
    everOpened_ = true;
    // Read whole once, so that a lock taken later hides nothing the file held.
    std::map<std::string, Value> rows;
    if (db_.readAll(rows) == SQLITE_OK)
      for (auto& [key, value] : rows) known_[key] = std::move(value);
    return;
  }
  if (locked(rc) || everOpened_) {
    // Another program holds the file, or the file went away under a store that had it: the
    // name is tried again, and what is saved meanwhile is kept.
    state_ = State::Retry;
    fault("settings store not opened yet, tried again on its next use (values saved meanwhile are kept)", rc,
          db_.error());
    return;
  }
  // Playing on without a store beats refusing to start; the log says why nothing is kept.
  // The file is left as it is: the store never overwrites what it cannot read.
  state_ = State::Off;
  fault((rc & 0xff) == SQLITE_CANTOPEN ? "settings store not opened, nothing will be kept"
                                       : "settings store unusable, nothing will be kept",
        rc, db_.error());
}

bool Settings::ready() {
  if (state_ == State::Retry) open();
  if (state_ != State::Open) return false;
  if (db_.moved()) {
    // A sync tool's copy-and-rename, a move or a delete: the name is where the game's data lives.
    system_.log(kReopened);
    open();
  }
  return state_ == State::Open;
}

void Settings::fault(const std::string& what, int code, const std::string& detail) {
  const int kind = locked(code) ? SQLITE_BUSY : code & 0xff;
  if (reported_.insert(kind).second) system_.log(what + ": " + detail);
}

int Settings::onBusy(void* self, int count) {
  // The game thread's whole wait for locks in a run: a budget that, once spent, is never refilled.
  auto* s = static_cast<Settings*>(self);
  if (s->waitLeftMs_ <= 0) return 0;
  const int ms = std::min(busyStepMs(count), s->waitLeftMs_);
  s->waitLeftMs_ -= ms;
  sqlite3_sleep(ms);
  return 1;
}

void Settings::report(const WriteAttempt& a, bool gameConnection) {
  if (a.reopened && gameConnection) system_.log(kReopened);
  // Given up on: the file is broken, so these read as whatever the file answers, not as saved.
  for (const std::string& key : a.dropped)
    if (!retrier_.find(key)) known_.erase(key);
  if (a.rc == SQLITE_OK || a.skipped) return;
  fault(passing(a.rc) ? "settings write failed, the value is kept and written once the file takes it"
                      : "settings write failed",
        a.rc, a.error);
}

void Settings::collectReports() {
  for (const WriteAttempt& a : retrier_.takeReports()) report(a, false);
  dropTakenSideFiles();
}

void Settings::takeSideFiles() {
  for (const std::string& file : side_file::list(path_)) {
    std::vector<KeptValue> values;
    std::string why;
    if (!side_file::read(file, values, why)) {
      std::error_code gone;
      if (!std::filesystem::exists(std::filesystem::symlink_status(file, gone))) continue;  // another run took it
      // Set aside, not deleted: it may still hold something a person wants back.
      const std::string aside = file + ".damaged";
      std::error_code ec;
      std::filesystem::rename(file, aside, ec);
      system_.log("settings store set aside a damaged side file as " + fileName(aside) + ": " + why);
      continue;
    }
    for (const KeptValue& v : values) {
      known_[v.key] = v.value;
      retrier_.keep(v.key, v.value);
    }
    takenSideFiles_.push_back(file);
    system_.log("settings store took " + savedValues(values.size()) + " that an earlier run could not write, from " +
                fileName(file));
  }
  if (!takenSideFiles_.empty()) tryWrite();
}

void Settings::dropTakenSideFiles() {
  if (takenSideFiles_.empty() || retrier_.size() > 0) return;
  std::error_code ec;
  for (const std::string& file : takenSideFiles_) std::filesystem::remove(file, ec);
  takenSideFiles_.clear();
}

void Settings::close() {
  if (state_ == State::Closed) return;
  collectReports();
  // Once at exit, for a lock, which may end at any moment: a full disk or a read-only folder will
  // not mend itself in a second or two.
  if (state_ != State::Off && retrier_.size() > 0 && !retrier_.lastTryFailedOtherThanByALock() &&
      options_.exitWaitMs > 0) {
    retrier_.hurry();
    retrier_.waitUntilEmpty(std::chrono::milliseconds(options_.exitWaitMs));
  }
  retrier_.stop();
  if (state_ != State::Off && retrier_.size() > 0) {
    report(retrier_.writeNow(), false);  // the last try, with no wait
    collectReports();
    if (retrier_.size() > 0) keepForNextRun();
  }
  db_.close();
  state_ = State::Closed;
}

void Settings::keepForNextRun() {
  const std::vector<KeptValue> values = retrier_.values();
  std::string why;
  const std::string file = side_file::write(path_, values, why);
  if (file.empty()) {
    // The side files taken at the start stay: they still hold what they held.
    system_.log("settings store closed with " + savedValues(values.size()) + " not written, and lost: " + why);
    return;
  }
  system_.log("settings store closed with " + savedValues(values.size()) + " not written: kept in " + fileName(file) +
              " for the next run");
  // What the side files taken at the start held is in the new one.
  std::error_code ec;
  for (const std::string& taken : takenSideFiles_) std::filesystem::remove(taken, ec);
  takenSideFiles_.clear();
}

Value Settings::loadVar(const std::string& name) {
  if (state_ == State::Off || state_ == State::Closed) return {};
  collectReports();
  const std::string key = upperAscii(name);
  if (auto kept = retrier_.find(key)) return *kept;
  if (ready()) {
    Value value;
    const int rc = db_.read(key, value);
    if (rc == SQLITE_ROW) return known_[key] = value;
    if (rc == SQLITE_DONE) {
      known_.erase(key);
      return {};
    }
    fault("settings read failed", rc, db_.error());
  }
  // The file cannot be read now: what this run read or saved stands.
  const auto it = known_.find(key);
  return it == known_.end() ? Value{} : it->second;
}

bool Settings::saveVar(const std::string& name) { return saveVarValue(name, getVar(name)); }

bool Settings::saveVar(const std::string& name, const Value& value) {
  setVar(name, value);
  return saveVarValue(name, value);
}

bool Settings::saveVarValue(const std::string& name, const Value& value) {
  if (!std::holds_alternative<double>(value) && !std::holds_alternative<std::string>(value)) return true;
  if (state_ == State::Off || state_ == State::Closed) return false;
  collectReports();
  const std::string key = upperAscii(name);
  known_[key] = value;
  // Kept first, and written in the order saved: whatever the file does, nothing saved is lost.
  retrier_.keep(key, value);
  tryWrite();
  return false;
}

void Settings::tryWrite() {
  if (ready()) {
    const WriteAttempt a = retrier_.writeThrough(db_);
    if (!db_.isOpen()) state_ = State::Retry;  // reopened after a move, and that failed
    report(a, true);
  }
  if (retrier_.size() > 0)
    retrier_.hurry();
  else
    dropTakenSideFiles();
}

void Settings::retryPending() {
  if (state_ == State::Off || state_ == State::Closed) return;
  collectReports();
  if (options_.retryThread)
    retrier_.hurry();
  else
    report(retrier_.writeNow(), false);
  dropTakenSideFiles();
}

bool Settings::waitUntilWritten(std::chrono::milliseconds limit) {
  retrier_.hurry();
  const bool written = retrier_.waitUntilEmpty(limit);
  collectReports();
  return written;
}

Value Settings::getVar(const std::string& name) const {
  auto it = memory_.find(name);
  return it == memory_.end() ? Value{} : it->second;
}

void Settings::setVar(const std::string& name, const Value& value) { memory_[name] = value; }

}  // namespace zumbelo
