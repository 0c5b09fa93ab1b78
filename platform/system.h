// System facilities: console log, folders, application events, alerts, web addresses, local time, random.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace platform {

class Runtime;
class CallLog;

// Outside input (command line, script, file names) as it may stand in a log line or an error
// message: control characters escaped ("\n", "\t", "\x1b"), and anything longer than `limit`
// bytes cut, with its full length named, so that no input can forge lines or flood the log.
std::string printable(const std::string& text, std::size_t limit = 200);
// The limit for a file or folder name: the longest path the system takes, shown whole.
constexpr std::size_t kLongestPath = 4096;

struct LocalTime {
  int hour = 12, minute = 0, second = 0;
};

struct AlertEvent {
  std::string action = "clicked";
  int index = 0;  // 1-based button index
};
using AlertListener = std::function<void(const AlertEvent&)>;

struct Alert {
  int id = 0;
  std::string title, message;
  std::vector<std::string> buttons;
  AlertListener listener;
  bool open = true;
};

// What the window or the test harness supplies.
class SystemBackend {
 public:
  virtual ~SystemBackend() = default;
  virtual void showAlert(const Alert& a) = 0;  // never blocks; answer comes via System::answerAlert
  virtual bool openURL(const std::string& url) = 0;
  virtual LocalTime localTime() = 0;
};

// A uniform integer source; tests script it, the game seeds nothing itself.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int uniform(int lo, int hi) = 0;  // both bounds included
};

class DefaultRandom : public RandomSource {
 public:
  explicit DefaultRandom(std::uint64_t seed) : gen_(seed) {}
  int uniform(int lo, int hi) override;

 private:
  std::mt19937_64 gen_;
};

// Answers from a script first, then from a fallback source.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : fallback_(seed) {}
  void push(int v) { queue_.push_back(v); }
  int uniform(int lo, int hi) override;  // a scripted value is clamped into [lo, hi]

 private:
  std::vector<int> queue_;
  std::size_t next_ = 0;
  DefaultRandom fallback_;
};

// Alerts never block: showAlert records the alert and hands it to the backend; answerAlert
// calls the listener with {"clicked", index} on a later turn of the loop. Alerts and opened
// addresses are also recorded in the call log (services "alert" and "openURL").
class System {
 public:
  System(SystemBackend& backend, std::string resourceDir, std::string documentsDir);

  // The runtime wires the call log and its "later turn" queue in.
  void attach(CallLog* calls, std::function<void(std::function<void()>)> post);

  // Console: every line goes to stderr and to the log that tests read. A line stays one line:
  // control characters other than the tab that separates the game's own fields are escaped.
  void log(const std::string& line);
  // The lines kept for a test to read. A run keeps none unless asked (the window's game would
  // otherwise hold every line of a long run); keeping stopped drops what was kept.
  const std::vector<std::string>& logLines() const { return log_; }
  void setEcho(bool echo) { echo_ = echo; }
  // Keep every log line and every answered alert (tests), or neither (a long run).
  void keepHistory(bool keep);

  const std::string& documentsDirectory() const { return documentsDir_; }
  std::string pathForFile(const std::string& name, bool documents) const;
  bool resourceExists(const std::string& relPath) const;

  // Application events.
  int addLowMemoryListener(std::function<void()> fn);
  int addExitListener(std::function<void()> fn);
  void removeListener(int id);
  void lowMemory();
  void applicationExit();  // runs each exit listener once

  // Alerts: shown without blocking; the listener is called later with the clicked index.
  int showAlert(const std::string& title, const std::string& message,
                const std::vector<std::string>& buttons, AlertListener listener);
  void answerAlert(int id, int index);  // index 1-based; a closed or unknown alert: nothing
  std::vector<Alert> openAlerts() const;
  // Every alert shown, in order, while the history is kept; else the open ones only.
  const std::vector<Alert>& alerts() const { return alerts_; }

  bool openURL(const std::string& url);
  LocalTime localTime();

  RandomSource& random() { return *random_; }
  void setRandom(std::unique_ptr<RandomSource> r) { random_ = std::move(r); }

 private:
  SystemBackend& backend_;
  std::string resourceDir_, documentsDir_;
  std::vector<std::string> log_;
  bool echo_ = true;
  bool keepHistory_ = false;
  struct Listener { int id; bool exit; std::function<void()> fn; };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
  bool exited_ = false;
  std::vector<Alert> alerts_;
  int nextAlert_ = 1;
  std::unique_ptr<RandomSource> random_;
  CallLog* calls_ = nullptr;
  std::function<void(std::function<void()>)> post_;
};

}  // namespace platform
