// The script runner behind "zumbelo --headless --script FILE".
#include "platform/headless/script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace {
// How much of a word an error message quotes: enough to recognise it, never a flood.
constexpr std::size_t kQuotedWord = 40;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> v;
  std::string w;
  while (in >> w) v.push_back(w);
  return v;
}

bool toInt(const std::string& s, long long& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto r = std::from_chars(b, e, v);
  return r.ec == std::errc() && r.ptr == e;
}

bool toDouble(const std::string& s, double& v) {
  if (s.empty()) return false;
  try {
    std::size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}
}  // namespace

int runScript(Harness& h, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& msg) {
    err << "script:" << n << ": " << msg << '\n';
    return 2;
  };
  Runtime& rt = h.rt();
  while (std::getline(in, line)) {
    ++n;
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    const std::size_t argc = w.size() - 1;
    if (cmd == "advance") {
      long long ms = 0;
      if (argc != 1 || !toInt(w[1], ms) || ms < 0 || ms > kLongestAdvanceMs)
        return fail("usage: advance MS (a whole number from 0 to " + std::to_string(kLongestAdvanceMs) +
                    ", one day)");
      h.advance(ms);
    } else if (cmd == "tap") {
      double x, y;
      if (argc != 2 || !toDouble(w[1], x) || !toDouble(w[2], y)) return fail("usage: tap X Y");
      h.tap(x, y);
    } else if (cmd == "touch") {
      double x, y;
      auto phase = argc == 3 ? parsePhase(w[1]) : std::nullopt;
      if (!phase || !toDouble(w[2], x) || !toDouble(w[3], y)) return fail("usage: touch began|moved|ended|cancelled X Y");
      h.touch(*phase, x, y);
    } else if (cmd == "dump" || cmd == "scene" || cmd == "audio" || cmd == "calls") {
      if (argc != 0) return fail(cmd + " takes no arguments");
      rt.runPending();
      if (cmd == "dump") out << h.dumpJson() << '\n';
      if (cmd == "scene") out << h.sceneJson() << '\n';
      if (cmd == "audio") out << h.audioJson() << '\n';
      if (cmd == "calls") out << h.callsJson() << '\n';
      out.flush();
    } else if (cmd == "alert") {
      long long idx = 0;
      if (argc != 1 || !toInt(w[1], idx) || idx < 1) return fail("usage: alert INDEX (1-based)");
      const auto open = h.openAlerts();
      if (open.empty()) return fail("no open alert to answer");
      // No player could press a button the alert does not have.
      if (idx > static_cast<long long>(open.front().buttons.size()))
        return fail("the open alert has " + std::to_string(open.front().buttons.size()) + " buttons");
      h.answerOldestAlert(static_cast<int>(idx));
    } else if (cmd == "twitter") {
      if (argc != 1 || (w[1] != "posted" && w[1] != "cancelled" && w[1] != "failed"))
        return fail("usage: twitter posted|cancelled|failed");
      rt.services.setNextTwitterOutcome(w[1]);
    } else if (cmd == "facebook") {
      if (argc != 1 || (w[1] != "login" && w[1] != "loginCancelled" && w[1] != "loginFailed"))
        return fail("usage: facebook login|loginCancelled|loginFailed");
      rt.services.setNextFacebookPhase(w[1]);
    } else if (cmd == "random") {
      if (argc == 0) return fail("usage: random N [N ...]");
      std::vector<int> values;
      for (std::size_t i = 1; i < w.size(); ++i) {
        long long v = 0;
        if (!toInt(w[i], v) || v < INT32_MIN || v > INT32_MAX) return fail("not a whole number: " + printable(w[i], kQuotedWord));
        values.push_back(static_cast<int>(v));
      }
      for (int v : values) h.random().push(v);
    } else if (cmd == "time") {
      long long hh, mm, ss;
      if (argc != 3 || !toInt(w[1], hh) || !toInt(w[2], mm) || !toInt(w[3], ss) || hh < 0 || hh > 23 || mm < 0 ||
          mm > 59 || ss < 0 || ss > 59)
        return fail("usage: time H M S (0-23, 0-59, 0-59)");
      h.backend().headlessSystem().time = LocalTime{int(hh), int(mm), int(ss)};
    } else if (cmd == "quit") {
      if (argc != 0) return fail("quit takes no arguments");
      rt.system.applicationExit();
      rt.runPending();
      return 0;
    } else {
      return fail("unknown command: " + printable(cmd, kQuotedWord));
    }
  }
  return 0;
}

}  // namespace platform
