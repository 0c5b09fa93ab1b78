// Console log, folders, application events, alerts, addresses, local time and the random source.
#include "platform/system.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/services.h"

namespace platform {

namespace {
// Control characters without a short form become two hex digits, high half first: 0x1b gives 1 and
// 11, written "\x1b".
void escapeInto(std::string& out, unsigned char c) {
  static const char hex[] = "0123456789abcdef";
  if (c == '\n') out += "\\n";
  else if (c == '\r') out += "\\r";
  else if (c == '\t') out += "\\t";
  else out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
}
// Takes an unsigned char so that bytes from 0x80 up, which make up multi-byte UTF-8 characters, do
// not turn negative and count as control characters.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
// `text` with its control characters escaped, but for tabs when `keepTabs`.
void appendEscaped(std::string& out, std::string_view text, bool keepTabs) {
  for (const unsigned char c : text) {
    if (isControl(c) && !(keepTabs && c == '\t')) escapeInto(out, c);
    else out += static_cast<char>(c);
  }
}
}  // namespace

// The limit counts bytes of the input before escaping, so the result can be longer. text[keep] is
// the first byte dropped; while it is a continuation byte the cut moves back. With "aé" (3 bytes)
// and a limit of 2, the cut falls inside "é", moves to 1, and gives "a... (3 bytes)".
std::string printable(const std::string& text, std::size_t limit) {
  std::size_t keep = text.size();
  if (keep > limit) {
    keep = limit;
    // Never end inside a UTF-8 sequence.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xc0) == 0x80) --keep;
  }
  std::string out;
  out.reserve(keep + 16);
  appendEscaped(out, std::string_view(text).substr(0, keep), /*keepTabs=*/false);
  if (keep < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

int DefaultRandom::uniform(int lo, int hi) {
  // The distribution requires lo <= hi, so reversed bounds are swapped.
  if (hi < lo) std::swap(lo, hi);
  std::uniform_int_distribution<int> d(lo, hi);
  return d(gen_);
}

int ScriptedRandom::uniform(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // A scripted 9 asked for in [1, 6] answers 6. Scripted values don't advance the fallback
  // generator, and values pushed after the script ran out are used before it again.
  if (next_ < queue_.size()) return std::clamp(queue_[next_++], lo, hi);
  return fallback_.uniform(lo, hi);
}

// The generator starts from the fixed seed 1, so its sequence repeats from run to run unless
// setRandom() replaces it.
System::System(SystemBackend& backend, std::string resourceDir, std::string documentsDir)
    : backend_(backend), resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)),
      random_(std::make_unique<DefaultRandom>(1)) {}

// The call log is not owned and must outlive its use here. Until this is called, alerts and
// addresses go unrecorded and alert answers reach their listener directly.
void System::attach(CallLog* calls, std::function<void(std::function<void()>)> post) {
  calls_ = calls;
  post_ = std::move(post);
}

void System::log(const std::string& given) {
  std::string line;
  line.reserve(given.size());
  appendEscaped(line, given, /*keepTabs=*/true);
  if (echo_) std::cerr << line << '\n';
  if (keepHistory_) log_.push_back(std::move(line));
}

void System::keepHistory(bool keep) {
  keepHistory_ = keep;
  if (keep) return;
  std::vector<std::string>().swap(log_);
  // Open alerts stay, because answerAlert() still has to find their listeners.
  alerts_.erase(std::remove_if(alerts_.begin(), alerts_.end(), [](const Alert& a) { return !a.open; }), alerts_.end());
}

std::string System::pathForFile(const std::string& name, bool documents) const {
  const std::string& dir = documents ? documentsDir_ : resourceDir_;
  if (dir.empty()) return name;
  return dir + "/" + name;
}

bool System::resourceExists(const std::string& relPath) const {
  std::error_code ec;
  // The error_code overload makes a failed lookup answer false instead of throwing; a folder also
  // gives false.
  return std::filesystem::is_regular_file(pathForFile(relPath, false), ec);
}

// Both kinds of listener share one list and one id counter, so removeListener() needs only the id.
int System::addLowMemoryListener(std::function<void()> fn) {
  listeners_.push_back({nextListener_, false, std::move(fn)});
  return nextListener_++;
}

int System::addExitListener(std::function<void()> fn) {
  listeners_.push_back({nextListener_, true, std::move(fn)});
  return nextListener_++;
}

void System::removeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void System::lowMemory() {
  // Runs over a copy, since a listener may add or remove listeners and so change the vector
  // mid-loop. One removed during the round is still called in it; one added waits for the next.
  auto copy = listeners_;
  for (auto& l : copy)
    if (!l.exit && l.fn) l.fn();
}

void System::applicationExit() {
  if (exited_) return;
  // Set before the listeners run, so one that calls applicationExit() again returns at once.
  exited_ = true;
  auto copy = listeners_;
  for (auto& l : copy)
    if (l.exit && l.fn) l.fn();
}

int System::showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      AlertListener listener) {
  Alert a;
  a.id = nextAlert_++;
  a.title = title;
  a.message = message;
  a.buttons = buttons;
  a.listener = std::move(listener);
  alerts_.push_back(a);
  if (calls_) {
    std::vector<std::string> args{title, message};
    args.insert(args.end(), buttons.begin(), buttons.end());
    calls_->record({"alert", "show", args});
  }
  // The alert is stored before the backend sees it, so answerAlert() can find it by id. The
  // reference points into alerts_ and holds only until that vector changes.
  backend_.showAlert(alerts_.back());
  return a.id;
}

void System::answerAlert(int id, int index) {
  for (auto& a : alerts_) {
    if (a.id != id || !a.open) continue;
    // Closed before the listener runs, so a second answer to the same id does nothing.
    a.open = false;
    // Copied out first, because the erase below destroys the alert that `a` refers to. After it
    // neither `a` nor the loop may be used, so each path from here returns.
    auto fn = a.listener;
    if (!keepHistory_)
      alerts_.erase(std::remove_if(alerts_.begin(), alerts_.end(), [id](const Alert& x) { return x.id == id; }),
                    alerts_.end());
    if (!fn) return;
    AlertEvent ev{"clicked", index};
    if (post_)
      post_([fn, ev] { fn(ev); });
    else
      fn(ev);
    return;
  }
}

// Returns copies, so a caller can answer alerts while walking the list.
std::vector<Alert> System::openAlerts() const {
  std::vector<Alert> v;
  for (const auto& a : alerts_)
    if (a.open) v.push_back(a);
  return v;
}

bool System::openURL(const std::string& url) {
  // Recorded before the backend tries, so an address that fails to open is in the log as well.
  if (calls_) calls_->record({"openURL", "open", {url}});
  return backend_.openURL(url);
}

LocalTime System::localTime() { return backend_.localTime(); }

}  // namespace platform
