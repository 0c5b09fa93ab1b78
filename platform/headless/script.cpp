// The script runner behind "zumbelo --headless --script FILE".
#include "platform/headless/script.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <istream>
#include <optional>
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

enum class Read { Line, TooLong, End };

// The next line of `in` without its newline, taking no more than kLongestScriptLine bytes of it:
// an endless line (a device, a file with no newline) costs that much memory and no more.
Read readLine(std::istream& in, std::vector<char>& buffer, std::string& line) {
  buffer.resize(kLongestScriptLine + 1);
  in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (in.bad()) return Read::End;
  // The buffer filled up before a newline came.
  if (in.fail() && !in.eof() && got == kLongestScriptLine) return Read::TooLong;
  if (got == 0 && in.eof()) return Read::End;
  // Without end of file a newline ended the line, and the count includes it.
  line.assign(buffer.data(), in.eof() ? got : got - 1);
  return Read::Line;
}

// Every number of every command: decimal with an optional leading '-', fraction and exponent
// ("12", "-0.5", "25e-1", "5e-324"). A '+', hexadecimal, "inf" or "nan", a value beyond what a
// double holds, and anything after the number are refused.
std::optional<double> number(const std::string& word) {
  double v = 0;
  const char* b = word.data();
  const char* e = b + word.size();
  const auto r = std::from_chars(b, e, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A number of the same grammar that is whole and from `lo` to `hi` ("1e3" is 1000).
std::optional<long long> wholeNumber(const std::string& word, long long lo, long long hi) {
  const std::optional<double> v = number(word);
  if (!v || *v != std::floor(*v) || *v < static_cast<double>(lo) || *v > static_cast<double>(hi)) return std::nullopt;
  return static_cast<long long>(*v);
}
}  // namespace

int runScript(Harness& h, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<char> buffer;
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& msg) {
    err << "script:" << n << ": " << msg << '\n';
    return 2;
  };
  Runtime& rt = h.rt();
  for (Read r; (r = readLine(in, buffer, line)) != Read::End;) {
    ++n;
    if (r == Read::TooLong) return fail("line longer than " + std::to_string(kLongestScriptLine) + " bytes");
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    const std::size_t argc = w.size() - 1;
    if (cmd == "advance") {
      const auto ms = argc == 1 ? wholeNumber(w[1], 0, kLongestAdvanceMs) : std::nullopt;
      if (!ms)
        return fail("usage: advance MS (a whole number from 0 to " + std::to_string(kLongestAdvanceMs) +
                    ", one day)");
      h.advance(*ms);
    } else if (cmd == "tap") {
      const auto x = argc == 2 ? number(w[1]) : std::nullopt, y = argc == 2 ? number(w[2]) : std::nullopt;
      if (!x || !y) return fail("usage: tap X Y");
      h.tap(*x, *y);
    } else if (cmd == "touch") {
      const auto phase = argc == 3 ? parsePhase(w[1]) : std::nullopt;
      const auto x = argc == 3 ? number(w[2]) : std::nullopt, y = argc == 3 ? number(w[3]) : std::nullopt;
      if (!phase || !x || !y) return fail("usage: touch began|moved|ended|cancelled X Y");
      h.touch(*phase, *x, *y);
    } else if (cmd == "dump" || cmd == "scene" || cmd == "audio" || cmd == "calls") {
      if (argc != 0) return fail(cmd + " takes no arguments");
      rt.runPending();
      if (cmd == "dump") out << h.dumpJson() << '\n';
      if (cmd == "scene") out << h.sceneJson() << '\n';
      if (cmd == "audio") out << h.audioJson() << '\n';
      if (cmd == "calls") out << h.callsJson() << '\n';
      out.flush();
    } else if (cmd == "alert") {
      const auto idx = argc == 1 ? wholeNumber(w[1], 1, INT_MAX) : std::nullopt;
      if (!idx) return fail("usage: alert INDEX (1-based)");
      const auto open = h.openAlerts();
      if (open.empty()) return fail("no open alert to answer");
      // No player could press a button the alert does not have.
      if (*idx > static_cast<long long>(open.front().buttons.size()))
        return fail("the open alert has " + std::to_string(open.front().buttons.size()) + " buttons");
      h.answerOldestAlert(static_cast<int>(*idx));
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
        const auto v = wholeNumber(w[i], INT32_MIN, INT32_MAX);
        if (!v)
          return fail("not a whole number from " + std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX) +
                      ": " + printable(w[i], kQuotedWord));
        values.push_back(static_cast<int>(*v));
      }
      for (int v : values) h.random().push(v);
    } else if (cmd == "time") {
      const auto hh = argc == 3 ? wholeNumber(w[1], 0, 23) : std::nullopt;
      const auto mm = argc == 3 ? wholeNumber(w[2], 0, 59) : std::nullopt;
      const auto ss = argc == 3 ? wholeNumber(w[3], 0, 59) : std::nullopt;
      if (!hh || !mm || !ss) return fail("usage: time H M S (0-23, 0-59, 0-59)");
      h.backend().headlessSystem().time = LocalTime{int(*hh), int(*mm), int(*ss)};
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
