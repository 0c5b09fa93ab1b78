// The zumbelo executable as a player starts it: a window closed by SIGTERM, and where its settings go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/temp_dir.h"

extern char** environ;

namespace {

// The game as a child process with its standard error in a pipe, in this process's environment
// with `env` applied: "NAME=value" sets a variable, a bare "NAME" takes it away.
class Game {
 public:
  Game(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int err[2];
    if (::pipe(err) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawn_file_actions_addclose(&fa, err[0]);
    std::vector<std::string> all = {ZUMBELO_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    for (const std::string& change : env) {
      const std::string name = change.substr(0, change.find('='));
      std::erase_if(envs, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
      if (change.find('=') != std::string::npos) envs.push_back(change);
    }
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int rc = posix_spawn(&pid_, ZUMBELO_EXECUTABLE, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(err[1]);
    err_ = err[0];
    if (rc != 0) throw std::runtime_error("cannot start the game");
  }
  ~Game() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(err_);
  }
  // Reads standard error until `text` has appeared (true) or it closed or the hang guard ran out
  // (false). The guard is minutes: a busy machine or a sanitizer build takes seconds.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (stderr_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{err_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::read(err_, buf, sizeof buf);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      stderr_.append(buf, static_cast<std::size_t>(n));
    }
    return stderr_.find(text) != std::string::npos;
  }
  void signal(int sig) { ::kill(pid_, sig); }
  // The exit status once it has ended, with the rest of its standard error read; a game still
  // running when the hang guard runs out is killed.
  int wait() {
    waitFor("\x01never");
    if (!closed_) ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& stderrText() const { return stderr_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  bool closed_ = false;  // its standard error has ended
  std::string stderr_;
};

const std::vector<std::string> kDummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// Closed by SIGTERM while its menu runs, the window's game ends through the application exit with
// status 0; in the sanitizer build LeakSanitizer then checks that nothing of the game's leaks
// (system libraries' process-lifetime caches are suppressed in tools/lsan.supp).
TEST(WindowProcess, SigtermClosesTheWindowCleanlyWithNothingLeaked) {
  zbtest::TempDir data("zb-window-data");
  Game g({"--device", "ipad", "--data-dir", data.str(), "--resources", ZUMBELO_TEST_RESOURCES}, kDummyDrivers);
  ASSERT_TRUE(g.waitFor("targetDevice")) << g.stderrText();
  g.signal(SIGTERM);
  EXPECT_EQ(g.wait(), 0) << g.stderrText();
  EXPECT_EQ(g.stderrText().find("LeakSanitizer"), std::string::npos) << g.stderrText();
}

// Where no display is found (over SSH, say) SDL would fall back to its off-screen driver and the
// game would run unseen for ever: unless the player asked for such a driver, it says so in one line
// and stops. Asked for, the off-screen and dummy drivers run the game as ever.
TEST(WindowProcess, WithNoDisplayTheGameSaysSoInOneLineUnlessADriverWasAskedFor) {
  struct Case {
    const char* name;
    const char* driver;  // SDL_VIDEODRIVER; null: unset
    int status;
  };
  const Case cases[] = {
      {"no display, no driver asked for", nullptr, 1},
      {"the off-screen driver asked for", "offscreen", 0},
      {"the dummy driver asked for", "dummy", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zbtest::TempDir data("zb-nodisplay-data"), runtime("zb-nodisplay-run");
    // A session over SSH: no display of either kind, and a runtime folder of its own.
    std::vector<std::string> env = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy",
                                    "XDG_RUNTIME_DIR=" + runtime.str()};
    env.push_back(c.driver ? std::string("SDL_VIDEODRIVER=") + c.driver : "SDL_VIDEODRIVER");
    // The run is bounded: a game that does not stop ends after a second all the same.
    Game g({"--device", "ipad", "--data-dir", data.str(), "--resources", ZUMBELO_TEST_RESOURCES, "--run-for", "1000"},
           env);
    EXPECT_EQ(g.wait(), c.status) << g.stderrText();
    if (c.status != 0) {
      EXPECT_EQ(g.stderrText(),
                "zumbelo: no display found (SDL found only its invisible \"offscreen\" video driver); without a "
                "display it runs headless: zumbelo --headless --script FILE\n");
    } else {
      EXPECT_NE(g.stderrText().find("targetDevice"), std::string::npos) << g.stderrText();
    }
  }
}

// The pixels of a PNG file as R, G, B, A bytes; empty when it cannot be read.
std::vector<unsigned char> readRgba(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

// With no font known at all, every text (the menu's "Sound:") is drawn as the placeholder of a
// missing picture, said once; with the fonts the game finds, the menu has no placeholder.
TEST(WindowProcess, WithNoFontAtAllTextsAreDrawnAsPlaceholdersSaidOnce) {
  zbtest::TempDir fontconfig("zb-nofont");
  // A fontconfig configuration that knows no font folder, with a cache folder of its own.
  std::ofstream(fontconfig.file("fonts.conf")) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                               << fontconfig.file("cache") << "</cachedir></fontconfig>\n";
  struct Case {
    const char* name;
    bool noFont;
  };
  for (const Case c : {Case{"the fonts installed", false}, Case{"no font known to fontconfig", true}}) {
    SCOPED_TRACE(c.name);
    zbtest::TempDir data("zb-nofont-data");
    const std::string shot = data.file("menu.png");
    std::vector<std::string> env = kDummyDrivers;
    if (c.noFont) env.push_back("FONTCONFIG_FILE=" + fontconfig.file("fonts.conf"));
    // Past the splash, the menu and its sound switch's label.
    Game g({"--device", "iphone", "--data-dir", data.str(), "--resources", ZUMBELO_TEST_RESOURCES, "--run-for", "3500",
            "--screenshot", shot},
           env);
    EXPECT_EQ(g.wait(), 0) << g.stderrText();
    const std::vector<unsigned char> px = readRgba(shot);
    ASSERT_FALSE(px.empty());
    std::size_t magenta = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) magenta += px[i] == 255 && px[i + 1] == 0 && px[i + 2] == 255;
    const std::string& err = g.stderrText();
    std::size_t said = 0;
    const std::string noFont = "text: no font found";
    for (std::size_t at = err.find(noFont); at != std::string::npos; at = err.find(noFont, at + 1)) ++said;
    EXPECT_EQ(err.find("Fontconfig"), std::string::npos) << err;
    if (c.noFont) {
      EXPECT_GT(magenta, 500u);
      EXPECT_EQ(said, 1u) << err;
      EXPECT_NE(err.find("text: no font found for \"Futura\" (nor any other); texts are drawn as placeholders\n"),
                std::string::npos)
          << err;
    } else {
      EXPECT_EQ(magenta, 0u);
      EXPECT_EQ(said, 0u) << err;
    }
  }
}

// $ZUMBELO_DATA_DIR names the settings folder headless as in a window; --data-dir wins over it.
// The window is closed once its log says the store opened (past the splash, on the menu), however
// long the machine takes to get there.
TEST(WindowProcess, TheDataFolderFromTheEnvironmentHoldsTheSettingsInBothFrontEndsAndTheOptionWins) {
  struct Case { const char* name; bool window, optionGiven; };
  const Case cases[] = {
      {"headless", false, false},
      {"headless with --data-dir", false, true},
      {"window", true, false},
  };
  zbtest::TempDir scripts("zb-env-script");
  const std::string script = scripts.newFile("menu.txt");
  std::ofstream(script) << "advance 4000\n";  // past the splash: the menu opens the store
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zbtest::TempDir env("zb-env-data"), option("zb-option-data");
    std::vector<std::string> args = {"--device", "ipad", "--resources", ZUMBELO_TEST_RESOURCES};
    if (!c.window) args.insert(args.end(), {"--headless", "--script", script});
    if (c.optionGiven) args.insert(args.end(), {"--data-dir", option.file("chosen")});
    std::vector<std::string> envs = kDummyDrivers;
    envs.push_back("ZUMBELO_DATA_DIR=" + env.file("profile"));
    Game g(args, envs);
    if (c.window) {
      ASSERT_TRUE(g.waitFor("settings store: ")) << g.stderrText();
      g.signal(SIGTERM);
    }
    EXPECT_EQ(g.wait(), 0) << g.stderrText();
    const bool inEnv = std::filesystem::exists(env.file("profile/settings.db"));
    const bool inOption = std::filesystem::exists(option.file("chosen/settings.db"));
    EXPECT_EQ(inEnv, !c.optionGiven);
    EXPECT_EQ(inOption, c.optionGiven);
  }
}

}  // namespace
