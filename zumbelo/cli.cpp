// Parsing of the game's command line into the device, folders, seed and script to run.
#include "zumbelo/cli.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/themes.h"
#include "platform/system.h"

namespace zumbelo {

namespace {
// The presets and the --model/--pixels pair both build their screen here, so a field set here
// reaches either kind. Other fields of ScreenInfo keep their defaults.
platform::ScreenInfo screenOf(const std::string& model, const std::string& platformName, int w, int h) {
  platform::ScreenInfo s;
  s.model = model;
  s.platformName = platformName;
  s.pixelWidth = w;
  s.pixelHeight = h;
  return s;
}

// One row of the preset table: name is what the player types after --device, the rest goes into
// the ScreenInfo. The pointers are to string literals, so a row owns nothing.
struct Preset {
  const char* name;
  const char* model;
  const char* platformName;
  int w, h;
};
// Lookup, the list of names and the usage text all read this table, so a new row needs no other
// change in this file. The "ipad" row has to stay: CommandLine starts with that name, and
// parseCommandLine dereferences its lookup without a check.
const Preset kPresets[] = {
    {"ipad", "iPad", "iPhone OS", 1536, 2048},
    {"iphone", "iPhone", "iPhone OS", 640, 960},
    {"iphone5", "iPhone", "iPhone OS", 640, 1136},
    {"android-phone", "Nexus 5", "Android", 1080, 1920},
    {"android-tablet", "Galaxy Tab", "Android", 1536, 2048},
};

// An argument quoted in an error: long enough to recognise, escaped, never a flood.
std::string cutArg(const std::string& arg) { return platform::printable(arg, 40); }

// Splits at the first x and wants a whole number on each side: "640x960" gives 640 and 960. On
// failure w and h may already be overwritten, so use them only when this returns true.
bool parsePixels(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  const char* b = s.data();
  auto r1 = std::from_chars(b, b + x, w);
  auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
  // Comparing ptr with the end of each half refuses trailing text: in "640x960x2" the second
  // number stops at the next x, short of the end. An empty half, as in "x960", already fails in
  // ec. from_chars accepts a minus sign for int, hence the test for positive values.
  return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() && r2.ptr == b + s.size() && w > 0 && h > 0 &&
         w <= 100000 && h <= 100000;
}
}  // namespace

// The match is exact and case-sensitive: "iphone5" gives 640 by 1136, "iPhone5" gives nullopt.
std::optional<platform::ScreenInfo> devicePreset(const std::string& name) {
  for (const auto& p : kPresets)
    if (name == p.name) return screenOf(p.model, p.platformName, p.w, p.h);
  return std::nullopt;
}

std::vector<std::string> devicePresetNames() {
  std::vector<std::string> v;
  for (const auto& p : kPresets) v.push_back(p.name);
  return v;
}

// Works in two stages: the loop takes the options one by one, then the rules that span several
// options are checked, so their order on the command line does not matter. A repeated option
// overwrites its earlier value, and the first error ends the parse.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine r;
  CommandLine& o = r.options;
  std::string model, pixels;
  // Returns a copy of the result with whatever options were read so far, so a caller must look at
  // ok before using them.
  auto fail = [&](const std::string& msg) {
    r.ok = false;
    r.error = msg;
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the argument it takes, so the loop does not see that one as an option. It
    // takes the text as it stands, leading dash or not, which is how "-" reaches --script. It
    // returns false when the option was the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a mistake later on the line still wins over the help text.
      o.help = true;
    } else if (a == "--script") {
      // An empty name is refused because an empty script means that none was given; the folder
      // options follow the same rule.
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file name or -");
    } else if (a == "--device") {
      if (!value(o.device)) return fail("--device needs a preset name");
      if (!devicePreset(o.device)) return fail("unknown device preset: " + cutArg(o.device));
    } else if (a == "--model") {
      if (!value(model) || model.empty()) return fail("--model needs a name");
    } else if (a == "--pixels") {
      if (!value(pixels)) return fail("--pixels needs WIDTHxHEIGHT");
      int w = 0, h = 0;
      if (!parsePixels(pixels, w, h)) return fail("--pixels needs WIDTHxHEIGHT, not " + cutArg(pixels));
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--resources") {
      if (!value(o.resourceDir) || o.resourceDir.empty()) return fail("--resources needs a folder");
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return fail("--seed needs a number");
      std::uint64_t n = 0;
      auto res = std::from_chars(s.data(), s.data() + s.size(), n);
      // For an unsigned type from_chars takes no sign, so "-1" fails in ec, as does a number too
      // large for 64 bits. "12abc" parses as 12 but leaves ptr before the end.
      if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return fail("--seed needs a whole number, not " + cutArg(s));
      o.seed = n;
      // The default seed is a valid seed too, so its value cannot tell whether the player chose
      // it. The front end draws a random one when this stays false.
      o.seedGiven = true;
    } else if (a == "--run-for") {
      std::string s;
      if (!value(s)) return fail("--run-for needs milliseconds");
      std::int64_t n = 0;
      auto res = std::from_chars(s.data(), s.data() + s.size(), n);
      // Zero is refused along with negatives, since runForMs of 0 stands for no time limit.
      if (res.ec != std::errc() || res.ptr != s.data() + s.size() || n <= 0)
        return fail("--run-for needs a positive whole number, not " + cutArg(s));
      o.runForMs = n;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
    } else {
      return fail("unknown option: " + cutArg(a));
    }
  }
  // Neither string can be empty once its option was accepted, so empty means not given. The two
  // tests differ exactly when one option came without the other.
  if (model.empty() != pixels.empty()) return fail("--model and --pixels go together");
  if (!model.empty()) {
    int w = 0, h = 0;
    // The loop kept only the text, which it had already parsed with success, so the result needs
    // no second check.
    parsePixels(pixels, w, h);
    // rfind with position 0 can match only at the start, which makes it a prefix test. It is
    // case-sensitive: "iPad" gives "iPhone OS", "ipad" gives "Android".
    o.screen = screenOf(model, model.rfind("iP", 0) == 0 ? "iPhone OS" : "Android", w, h);
  } else {
    // The name is either the default or one the loop has looked up, so the optional holds a value.
    o.screen = *devicePreset(o.device);
  }
  // The reverse is allowed: headless without a script reads its commands from standard input.
  if (!o.script.empty() && !o.headless) return fail("--script runs only with --headless");
  r.ok = true;
  return r;
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(args);
}

std::string usage(const std::string& program) {
  std::string presets;
  // The separator goes before each name but the first, giving "ipad, iphone, iphone5" and so on.
  for (const auto& n : devicePresetNames()) presets += (presets.empty() ? "" : ", ") + n;
  return "usage: " + program +
         " [--headless [--script FILE|-]] [--device PRESET | --model NAME --pixels WxH]\n"
         "       [--data-dir DIR] [--resources DIR] [--seed N] [--run-for MS] [--screenshot FILE] [--help]\n"
         "  --headless         run without a window on the virtual clock\n"
         "  --script FILE|-    commands to run headless (- reads standard input)\n"
         "  --device PRESET    " + presets + " (default ipad)\n"
         "  --model NAME       device model, with --pixels WIDTHxHEIGHT\n"
         "  --data-dir DIR     documents folder (settings.db); see Settings below\n"
         "  --resources DIR    folder of the built pictures and sounds\n"
         "  --seed N           seed of the random source\n"
         "  --run-for MS       close the window after MS milliseconds (smoke runs)\n"
         "  --screenshot FILE  save the last frame as a PNG file when the window closes\n";
}

std::string help(const std::string& program) {
  return usage(program) +
         "\n"
         "Settings (progress and the sound switch, in settings.db) go to --data-dir, else\n"
         "$ZUMBELO_DATA_DIR; else, in a window, to the user's data folder\n"
         "($XDG_DATA_HOME/zumbelo/Zumbelo, by default ~/.local/share/zumbelo/Zumbelo), and headless to\n"
         "a temporary folder removed when the run ends.\n"
         "\n"
         "Script commands (--headless --script), one a line; # starts a comment:\n"
         "  advance MS                           move the clock (0 to 86400000 ms, one day)\n"
         "  tap X Y                              a touch that begins and ends (content units)\n"
         "  touch began|moved|ended|cancelled X Y\n"
         "  dump | scene | audio | calls         print one JSON object\n"
         "  alert INDEX                          press button INDEX (from 1) of the oldest open alert\n"
         "  twitter posted|cancelled|failed      how the next post ends\n"
         "  facebook login|loginCancelled|loginFailed\n"
         "                                       how the next login ends\n"
         "  random N [N ...]                     the next numbers the random source gives\n"
         "  time H M S                           the local time of day\n"
         "  quit                                 end the run as the player closing the game\n"
         "A line it cannot take stops the run: script:LINE: ... on standard error, exit status 2.\n"
         "\n"
         "Environment:\n"
         "  ZUMBELO_DATA_DIR   the settings folder when --data-dir is not given\n"
         "  ZUMBELO_RENDERER   gpu: draw with OpenGL where it reports a real GPU; opengl: always\n"
         "                     (otherwise, the default, a software compositor)\n"
         "  XDG_DATA_HOME      where the user's data folder is (default ~/.local/share)\n"
         "  SDL_VIDEODRIVER    SDL's video driver (x11, wayland; dummy: no window at all)\n"
         "  SDL_AUDIODRIVER    SDL's sound driver (pulseaudio, alsa; dummy: silent)\n"
         "  DISPLAY, WAYLAND_DISPLAY  the screen the window opens on\n";
}

// The checks run from the broadest to the narrowest, so the message names the first thing that is
// wrong. The error_code overloads report a failed query through ec instead of throwing.
std::string resourceFolderProblem(const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string named = "the resources folder " + platform::printable(dir, platform::kLongestPath);
  std::error_code ec;
  if (!fs::exists(dir, ec)) return named + " does not exist";
  if (!fs::is_directory(dir, ec)) return named + " is not a folder";
  if (fs::is_empty(dir, ec)) return named + " is empty";
  // The theme folders come from kThemes, so a theme added there is required here as well. Only the
  // first missing folder is reported, in this order.
  std::vector<std::string> folders = {"Theme", "Level", "PauseSceneImages", "Sound"};
  for (const ThemeNames& theme : kThemes) folders.push_back(theme.folder);
  for (const std::string& folder : folders)
    if (!fs::is_directory(fs::path(dir) / folder, ec))
      return named + " is not the game's: it has no " + folder + " folder";
  return {};
}

std::string scriptFileProblem(const std::string& path) {
  if (path.empty() || path == "-") return {};
  const std::string named = "cannot read script " + platform::printable(path, platform::kLongestPath);
  std::error_code ec;
  // Asked before the open below, because on some systems a folder opens for reading and fails only
  // at the first read.
  if (std::filesystem::is_directory(path, ec)) return named + ": it is a folder";
  // A trial open: the temporary stream closes at once, and the caller opens the file again to read
  // it.
  if (!std::ifstream(path)) return named;
  return {};
}

}  // namespace zumbelo
