// Command-line parsing shared by both front ends.
#include <gtest/gtest.h>

#include "zumbelo/cli.h"

namespace zumbelo {
namespace {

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
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.screen.model, c.model);
    EXPECT_EQ(r.options.screen.platformName, c.platformName);
    EXPECT_EQ(r.options.screen.pixelWidth, c.w);
    EXPECT_EQ(r.options.screen.pixelHeight, c.h);
  }
}

TEST(CommandLine, HeadlessScriptFoldersAndSeed) {
  const char* argv[] = {"zumbelo", "--headless", "--script", "-", "--data-dir", "/tmp/d", "--resources", "/r",
                        "--seed", "18446744073709551615"};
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
}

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
    EXPECT_FALSE(r.ok) << args.front();
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
}  // namespace zumbelo
