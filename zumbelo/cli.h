// Command-line options shared by the window and the headless front ends of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace zumbelo {

struct CommandLine {
  bool headless = false;
  std::string script;          // "--script FILE", "-" for standard input; empty: none
  std::string device = "ipad"; // the preset used when no --model/--pixels is given
  platform::ScreenInfo screen; // the device chosen (preset, or --model and --pixels)
  std::string dataDir;         // documents folder; empty: the front end's default
  std::string resourceDir;     // built assets; empty: the front end's default
  std::uint64_t seed = 1;
  bool seedGiven = false;
  bool help = false;
  std::int64_t runForMs = 0;  // window only: close after this long (0: run until closed)
  std::string screenshot;     // window only: the last frame, saved when the window closes
};

struct ParsedCommandLine {
  bool ok = false;
  std::string error;  // why parsing failed, for standard error
  CommandLine options;
};

// The screen of a named preset: "ipad", "iphone", "iphone5", "android-phone", "android-tablet".
std::optional<platform::ScreenInfo> devicePreset(const std::string& name);
std::vector<std::string> devicePresetNames();

// Options: --headless, --script FILE|-, --device PRESET, --model NAME, --pixels WxH,
// --data-dir DIR, --resources DIR, --seed N, --help. --model and --pixels go together and
// win over --device; the platform name is "iPhone OS" for models starting with "iP" and
// "Android" otherwise. --script needs --headless.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);  // argv[0] is skipped

// The options in short, as a mistake on the command line is answered.
std::string usage(const std::string& program);
// What --help prints: the options, where the settings go, the script commands and the
// environment variables the game reads.
std::string help(const std::string& program);

// What is wrong with a folder given as the game's resources, in one line ("" when nothing is):
// it must exist and hold the game's asset folders ("Theme", "Level", "PauseSceneImages",
// "Sound" and one per theme). Checked at start, so that a wrong folder is one clear message
// instead of a placeholder and a log line for every picture.
std::string resourceFolderProblem(const std::string& dir);

// What is wrong with a script file ("" when nothing is, or for "-", standard input).
std::string scriptFileProblem(const std::string& path);

}  // namespace zumbelo
