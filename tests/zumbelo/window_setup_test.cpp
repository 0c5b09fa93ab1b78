// What the game hands its window: the user's data folder it keeps its settings in, and the renderer the player asked for.
#include "zumbelo/window_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/common/temp_dir.h"

namespace zumbelo {
namespace {

// Sets an environment variable for one scope (unset when `value` is empty), then puts it back.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value.empty()) unsetenv(name);
    else setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowSetup, SettingsGoToTheGamesOwnDataFolderUnderXdgDataHome) {
  // Made on first use: here under a scratch folder, never the real home.
  zbtest::TempDir d("zb-window-setup");
  std::string docs;
  {
    EnvVar xdg("XDG_DATA_HOME", d.str());
    docs = defaultDocumentsDir();
  }
  EXPECT_EQ(docs, (std::filesystem::path(d.str()) / "zumbelo" / "Zumbelo").string()) << "as the help says";
  EXPECT_TRUE(std::filesystem::is_directory(docs));
  EXPECT_FALSE(defaultResourceDir().empty());
}

TEST(WindowSetup, TheRendererIsThePlayersChoiceElseTheCompositor) {
  using platform::sdl::GpuChoice;
  const struct {
    const char* value;
    GpuChoice choice;
  } cases[] = {
      {"", GpuChoice::Never},       {"gpu", GpuChoice::IfReal}, {"opengl", GpuChoice::Always},
      {"GPU", GpuChoice::Never},    {"software", GpuChoice::Never},
  };
  for (const auto& c : cases) {
    EnvVar renderer("ZUMBELO_RENDERER", c.value);
    EXPECT_EQ(rendererChoice(), c.choice) << "ZUMBELO_RENDERER=" << c.value;
    EXPECT_EQ(windowOptions().gpu, c.choice) << "ZUMBELO_RENDERER=" << c.value;
  }
}

}  // namespace
}  // namespace zumbelo
