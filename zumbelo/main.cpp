// The zumbelo executable: the game in a window, or headless on a virtual clock driven by a script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include "platform/headless/harness.h"
#include "platform/headless/script.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"
#include "zumbelo/window_setup.h"

namespace {

std::string resourceDirOf(const zumbelo::CommandLine& cl) {
  return cl.resourceDir.empty() ? zumbelo::defaultResourceDir() : cl.resourceDir;
}

platform::RuntimeOptions runtimeOptions(const zumbelo::CommandLine& cl) {
  platform::RuntimeOptions opts;
  opts.screen = cl.screen;
  // --data-dir, else $ZUMBELO_DATA_DIR, in a window and headless alike.
  opts.documentsDir = cl.dataDir;
  if (const char* env = std::getenv("ZUMBELO_DATA_DIR"); opts.documentsDir.empty() && env) opts.documentsDir = env;
  // A folder the player named is the player's choice: make it when it is not there yet.
  if (!opts.documentsDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opts.documentsDir, ec);
  }
  opts.resourceDir = resourceDirOf(cl);
  opts.seed = cl.seedGiven ? cl.seed : std::random_device{}();
  return opts;
}

int runHeadless(const zumbelo::CommandLine& cl) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (const std::string problem = zumbelo::scriptFileProblem(cl.script); !problem.empty()) {
    std::cerr << "zumbelo: " << problem << "\n";
    return 2;
  }
  if (!cl.script.empty() && cl.script != "-") {
    file.open(cl.script);
    in = &file;
  }
  // Without --data-dir the harness keeps the settings in a temporary folder of its own.
  platform::Harness harness(runtimeOptions(cl), /*echoLog=*/true);
  // The log goes to standard error and the script reads calls as it goes: keep no history.
  harness.keepHistory(false);
  zumbelo::App app(harness.rt());
  const int status = platform::runScript(harness, *in, std::cout, std::cerr);
  if (status == 0 && in->bad()) {
    std::cerr << "zumbelo: reading the script failed\n";
    return 2;
  }
  return status;
}

int runWindow(const zumbelo::CommandLine& cl) {
  std::unique_ptr<zumbelo::App> app;
  platform::sdl::WindowOptions window = zumbelo::windowOptions();
  window.runForMs = cl.runForMs;
  window.screenshot = cl.screenshot;
  window.shutdown = [&] { app.reset(); };
  return platform::sdl::runWindowed(
      runtimeOptions(cl), [&](platform::Runtime& rt) { app = std::make_unique<zumbelo::App>(rt); }, window);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = zumbelo::parseCommandLine(argc, argv);
  if (!parsed.ok) {
    std::cerr << "zumbelo: " << parsed.error << "\n\n" << zumbelo::usage(argv[0]);
    return 2;
  }
  if (parsed.options.help) {
    std::cout << zumbelo::help(argv[0]);
    return 0;
  }
  if (const std::string problem = zumbelo::resourceFolderProblem(resourceDirOf(parsed.options)); !problem.empty()) {
    std::cerr << "zumbelo: " << problem << "\n";
    return 2;
  }
  return parsed.options.headless ? runHeadless(parsed.options) : runWindow(parsed.options);
}
