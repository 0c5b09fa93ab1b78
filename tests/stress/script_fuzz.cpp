// libFuzzer target for the script runner: any bytes as the script of a fresh headless game.
//
// Each input boots the whole game (the built resources, a fresh settings file) on a new
// harness as "zumbelo --headless --script -" does, and hands the bytes to the script runner
// unchanged. A first line "# device NAME" (a comment to the runner) picks a device preset;
// the default is the iPhone.
//
// The virtual clock of each run stops at five minutes: past every timed thing the game has (a
// level's countdown is 160 s at most, and the animations after it seconds), while every
// "advance" line is still read and checked as ever. Without the stop one "advance 86400000" on
// the menu (its button pulses twice a second) costs this build over a second, and the fuzzer,
// which makes such numbers all the time, would spend its time in the clock instead of in the
// script's grammar and the game's screens.
//
// Invariants, for any bytes:
//  - the run ends with 0 and says nothing on the error stream, or with 2 and one line
//    "script:LINE: message", LINE one of the input's lines, the message short and free of
//    control characters (a hostile word cannot drive the terminal);
//  - every answer is one line holding one JSON object;
//  - nothing crashes, hangs or leaks (the sanitizers), whatever the game is driven into.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/harness.h"
#include "platform/headless/script.h"
#include "tests/common/temp_dir.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"

namespace {

constexpr std::int64_t kClockStopMs = 5 * 60 * 1000;

[[noreturn]] void broken(const std::string& what, const std::string& text) {
  std::fprintf(stderr, "script invariant broken: %s\n%s\n", what.c_str(), text.c_str());
  std::abort();
}

// The settings of every run live here (in memory when it can be), emptied before each input.
// Never destroyed: the exit handler that removes the folder still needs its name.
const std::filesystem::path& documents() {
  static const std::filesystem::path* dir = [] {
    auto* d = new std::filesystem::path(zbtest::TempDir::memoryOrTempFolder() /
                                        ("zb-script-fuzz-" + std::to_string(::getpid())));
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(documents(), ec);
    });
    return d;
  }();
  return *dir;
}

platform::ScreenInfo deviceOf(const std::string& script) {
  const std::string directive = "# device ";
  if (script.compare(0, directive.size(), directive) == 0) {
    const std::string name = script.substr(directive.size(), script.find('\n') - directive.size());
    if (const auto screen = zumbelo::devicePreset(name)) return *screen;
  }
  return *zumbelo::devicePreset("iphone");
}

std::size_t lineCount(const std::string& text) {
  std::size_t n = 1;
  for (char c : text) n += c == '\n';
  return n;
}

void checkError(const std::string& script, const std::string& err) {
  // "script:LINE: message\n" and nothing more.
  const std::string prefix = "script:";
  const std::size_t colon = err.find(':', prefix.size());
  if (err.compare(0, prefix.size(), prefix) != 0 || colon == std::string::npos || colon == prefix.size() ||
      err.compare(colon, 2, ": ") != 0 || err.back() != '\n')
    broken("the error is not one \"script:LINE: message\" line", err);
  const std::string line = err.substr(prefix.size(), colon - prefix.size());
  if (line.find_first_not_of("0123456789") != std::string::npos || std::stoull(line) == 0 ||
      std::stoull(line) > lineCount(script))
    broken("the error names no line of the script", err);
  for (std::size_t i = 0; i + 1 < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    if (c < 0x20 || c == 0x7f) broken("a control character reaches the error stream", err);
  }
  if (err.size() > 400) broken("the error line is " + std::to_string(err.size()) + " bytes long", err.substr(0, 400));
}

void checkAnswers(const std::string& out) {
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);)
    if (!nlohmann::json::parse(l, nullptr, /*allow_exceptions=*/false).is_object())
      broken("an answer is not one JSON object", l.substr(0, 400));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::error_code ec;
  std::filesystem::remove_all(documents(), ec);
  std::filesystem::create_directories(documents(), ec);
  if (ec) broken("cannot make the documents folder", documents().string() + ": " + ec.message());

  platform::RuntimeOptions opts;
  opts.screen = deviceOf(script);
  opts.resourceDir = ZUMBELO_TEST_RESOURCES;
  opts.documentsDir = documents().string();
  platform::Harness harness(opts);
  // As the executable runs a script: no history kept, the game's log not echoed here.
  harness.keepHistory(false);
  harness.stopClockAt(kClockStopMs);
  zumbelo::App app(harness.rt());

  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = platform::runScript(harness, in, out, err);
  if (status == 0 && !err.str().empty()) broken("a run that succeeded reported an error", err.str());
  if (status == 2) checkError(script, err.str());
  if (status != 0 && status != 2) broken("the run ended with " + std::to_string(status), err.str());
  checkAnswers(out.str());
  return 0;
}
