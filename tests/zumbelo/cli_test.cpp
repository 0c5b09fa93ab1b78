// Command-line parsing shared by both front ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/common/temp_dir.h"
#include "zumbelo/cli.h"

namespace zumbelo {
namespace {

// The expected platform name shows it follows the model: "iPad Simulator" gives iPhone OS, while
// "Kindle Fire" and "Moto G" give Android. No arguments at all give an iPad of 1536x2048. In the
// last case the explicit model and pixels replace those of the preset, so 640x960 becomes
// 720x1280, and --pixels may come before --model.
TEST(CommandLine, DevicesFromPresetsOrModelAndPixels) {
  struct Case { std::vector<std::string> args; const char* model; const char* platformName; int w, h; };
  const Case cases[] = {
      {{}, "iPad", "iPhone OS", 1536, 2048},
      {{"--device", "iphone"}, "iPhone", "iPhone OS", 640, 960},
      {{"--device", "iphone5"}, "iPhone", "iPhone OS", 640, 1136},
      {{"--device", "android-phone"}, "Nexus 5", "Android", 1080, 1920},
      {{"--device", "android-tablet"}, "Galaxy Tab", "Android", 1536, 2048},
      {{"--model", "iPad Simulator", "--pixels", "768x1024"}, "iPad Simulator", "iPhone OS", 768, 1024},
      {{"--model", "Kindle Fire", "--pixels", "600x1024"}, "Kindle Fire", "Android", 600, 1024},
      {{"--device", "iphone", "--pixels", "720x1280", "--model", "Moto G"}, "Moto G", "Android", 720, 1280},
  };
  for (const Case& c : cases) {
    auto r = parseCommandLine(c.args);
    // A refused case ends the whole test here, so the options below are read only after a
    // successful parse and later cases do not run.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.screen.model, c.model);
    EXPECT_EQ(r.options.screen.platformName, c.platformName);
    EXPECT_EQ(r.options.screen.pixelWidth, c.w);
    EXPECT_EQ(r.options.screen.pixelHeight, c.h);
  }
}

TEST(CommandLine, HeadlessScriptFoldersAndSeed) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value; parsing it through a signed integer
  // or a double would not keep it exact.
  const char* argv[] = {"zumbelo", "--headless", "--script", "-", "--data-dir", "/tmp/d", "--resources", "/r",
                        "--seed", "18446744073709551615"};
  // The count must match argv: the program name and nine arguments. The name in argv[0] is not
  // taken for an option.
  auto r = parseCommandLine(10, argv);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.script, "-");
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.resourceDir, "/r");
  EXPECT_EQ(r.options.seed, 18446744073709551615ull);
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_FALSE(r.options.help);
  EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
  EXPECT_NE(usage("zumbelo").find("--pixels"), std::string::npos);
  // --help goes on with where the settings go and what the game takes from its environment.
  const std::string h = help("zumbelo");
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // check.
  EXPECT_EQ(h.rfind(usage("zumbelo"), 0), 0u) << "the help starts with the options";
  // The last phrase contains a line break, so wrapping the help text differently fails the test
  // even when its words stay the same.
  for (const char* said : {"ZUMBELO_DATA_DIR", "ZUMBELO_RENDERER", "XDG_DATA_HOME", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER",
                           "~/.local/share/zumbelo/Zumbelo", "headless to\na temporary folder"})
    EXPECT_NE(h.find(said), std::string::npos) << said;
}

// --model and --pixels are each refused alone: without a preset, one needs the other. Numbers must
// be used up whole, so "12abc" and "640x960x2" fail rather than being read as far as they make
// sense.
TEST(CommandLine, MistakesAreReported) {
  const std::vector<std::vector<std::string>> bad = {
      {"--device"},
      {"--device", "nokia"},
      {"--model", "iPhone"},
      {"--pixels", "640x960"},
      {"--model", "iPhone", "--pixels", "640"},
      {"--model", "iPhone", "--pixels", "0x960"},
      {"--model", "iPhone", "--pixels", "640x960x2"},
      {"--seed", "-3"},
      {"--seed", "12abc"},
      {"--script", "run.txt"},  // without --headless
      {"--headless", "--script"},
      {"--fullscreen"},
  };
  for (const auto& args : bad) {
    auto r = parseCommandLine(args);
    // The label is only the first argument, so rows that begin alike print the same one; every row
    // needs at least one argument for front().
    EXPECT_FALSE(r.ok) << args.front();
    EXPECT_FALSE(r.error.empty());
  }
}

// An argument quoted in an error is cut and escaped: the message stays one short line.
TEST(CommandLine, ArgumentsQuotedInErrorsAreCutAndEscaped) {
  // 10 << 20 is 10485760, the byte count the message must state although it stays under 100
  // characters itself.
  auto r = parseCommandLine({std::string(10 << 20, 'x')});
  ASSERT_FALSE(r.ok);
  EXPECT_LT(r.error.size(), 100u);
  EXPECT_NE(r.error.find("(10485760 bytes)"), std::string::npos) << r.error;
  // The argument holds a real line break, and the expected text holds a backslash and an n
  // instead. Left raw, it would start a second line that reads like a message from the program.
  r = parseCommandLine({"--device", "ipad\nzumbelo: forged"});
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error, "unknown device preset: ipad\\nzumbelo: forged");
}

TEST(ResourceFolder, WhatIsWrongIsSaidInOneLine) {
  namespace fs = std::filesystem;
  zbtest::TempDir dir;
  fs::create_directories(dir.file("empty"));
  // The temporary stream closes at the end of the statement, so the byte is on disk before the
  // checks run.
  std::ofstream(dir.file("file")) << "x";
  // This folder exists and has contents, so it gets past the earlier complaints and fails only for
  // lacking Level.
  fs::create_directories(dir.file("other/Theme"));
  std::ofstream(dir.file("other/readme.txt")) << "x";
  struct Case {
    std::string folder;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {ZUMBELO_TEST_RESOURCES, ""},
      {dir.file("missing"), "does not exist"},
      {dir.file("file"), "is not a folder"},
      {dir.file("empty"), "is empty"},
      {dir.file("other"), "is not the game's: it has no Level folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string got = resourceFolderProblem(c.folder);
    if (!*c.problem) {
      EXPECT_EQ(got, "");
      continue;
    }
    EXPECT_EQ(got, "the resources folder " + c.folder + " " + c.problem);
  }
  EXPECT_EQ(scriptFileProblem("-"), "");
  // A folder gets a reason of its own, whereas a missing path gets the bare message.
  EXPECT_EQ(scriptFileProblem(dir.file("empty")), "cannot read script " + dir.file("empty") + ": it is a folder");
  EXPECT_EQ(scriptFileProblem(dir.file("missing")), "cannot read script " + dir.file("missing"));
  EXPECT_EQ(scriptFileProblem(dir.file("file")), "");
}

}  // namespace
}  // namespace zumbelo
