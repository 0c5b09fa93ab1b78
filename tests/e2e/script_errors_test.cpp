// Script lines the game must refuse: a non-zero exit and the line number on standard error.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/game_process.h"
#include "tests/e2e/play.h"

namespace e2e {
namespace {

struct BadLine {
  const char* label;
  const char* line;
};
// Test names and failure messages show the case by its label.
void PrintTo(const BadLine& c, std::ostream* os) { *os << "\"" << c.line << "\""; }

class ScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrorTest, ExitsNonZeroNamingTheLine) {
  TempDir dir;
  // Line 1 a comment, 2 blank, 3 a query answered before the fault, 4 a command, 5 the bad line,
  // 6 a query that must never be answered.
  const std::string script = std::string("# start\n\nscene\nadvance 10\n") + GetParam().line + "\nscene\nquit\n";
  const ScriptRun run = runScript(script, {"iphone", dir.str(), {}});
  EXPECT_NE(run.status, 0);
  EXPECT_LT(run.status, 128) << "an error exit, not a crash";
  EXPECT_NE(run.log.find("script:5:"), std::string::npos) << run.log;
  ASSERT_EQ(run.lines.size(), 1u) << "only the query before the bad line is answered";
  const Json first = Json::parse(run.lines[0]);
  EXPECT_TRUE(first.contains("current"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrorTest,
    ::testing::Values(BadLine{"Unknown", "jump 3"}, BadLine{"AdvanceNegative", "advance -5"},
                      BadLine{"AdvanceNotANumber", "advance soon"}, BadLine{"AdvanceFraction", "advance 1.5"},
                      BadLine{"AdvanceBeyondOneDay", "advance 86400001"},
                      BadLine{"AdvanceTrillion", "advance 1000000000000"},
                      BadLine{"AdvanceLargestNumber", "advance 9223372036854775807"},
                      BadLine{"AdvanceBeyondAnyNumber", "advance 99999999999999999999"},
                      BadLine{"TapOneCoordinate", "tap 10"}, BadLine{"TapNotANumber", "tap x 10"},
                      BadLine{"TapInfinite", "tap inf 10"}, BadLine{"TapHexadecimal", "tap 0x10 0x1p3"},
                      BadLine{"TapPlusSign", "tap +3 5"}, BadLine{"TouchBadPhase", "touch pressed 10 10"},
                      BadLine{"QueryWithArgument", "scene now"}, BadLine{"AlertWithNoneOpen", "alert 1"},
                      BadLine{"AlertZero", "alert 0"}, BadLine{"TwitterBadOutcome", "twitter maybe"},
                      BadLine{"FacebookBadPhase", "facebook logout"}, BadLine{"RandomEmpty", "random"},
                      BadLine{"RandomNotANumber", "random 1 two"}, BadLine{"RandomTooLarge", "random 99999999999"},
                      BadLine{"TimeOutOfRange", "time 24 0 0"}, BadLine{"TimeMissingPart", "time 9 5"},
                      BadLine{"QuitWithArgument", "quit now"}),
    [](const ::testing::TestParamInfo<BadLine>& i) { return std::string(i.param.label); });

// The documented limits of a script: the longest step runs (and ends), a cancelled touch is a
// phase like the others, and the usage that a bad line gets names both. The day passes on a level
// select, where nothing moves: on the menu the ad button's pulse alone is 172,800 steps a day,
// seconds of work in the sanitizer build for nothing this test looks at.
TEST(ScriptTest, TheLongestStepAndACancelledTouchRun) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  game.advance(kSplashMs);
  tapSceneButton(game, "Theme1");
  const Json select = game.dump();
  const double before = select.at("time").get<double>();
  game.advance(86400000);
  EXPECT_EQ(game.dump().at("time").get<double>(), before + 86400000);
  // A touch cancelled on the back button presses nothing.
  const Json back = only(byPath(select, "Theme/iPhone/back-btn.png"), "the back button");
  const std::string at = std::to_string(back.at("x").get<double>()) + " " + std::to_string(back.at("y").get<double>());
  game.send("touch began " + at);
  game.send("touch cancelled " + at);
  game.advance(kSceneChangeMs);
  EXPECT_EQ(game.scene().at("current"), "Theme1");
  EXPECT_EQ(game.finish(), 0) << game.log();

  const ScriptRun usage = runScript("advance 86400001\n", {"iphone", dir.str(), {}});
  EXPECT_NE(usage.log.find("script:1: usage: advance MS (a whole number from 0 to 86400000"), std::string::npos)
      << usage.log;
  const ScriptRun touch = runScript("touch pressed 1 1\n", {"iphone", dir.str(), {}});
  EXPECT_NE(touch.log.find("began|moved|ended|cancelled"), std::string::npos) << touch.log;
}

// --help lists every script command with its words as the runner spells them in its usage lines,
// the phases and outcomes of touch, twitter and facebook included.
TEST(ScriptTest, TheHelpNamesEveryCommandAsTheRunnerDoes) {
  TempDir dir;
  const ScriptRun help = runScript("", {"iphone", dir.str(), {"--help"}});
  ASSERT_EQ(help.status, 0) << help.log;
  std::string text;
  for (const std::string& line : help.lines) text += line + "\n";
  for (const char* bad : {"advance x", "tap", "touch x", "alert x", "twitter x", "facebook x", "random", "time x"}) {
    SCOPED_TRACE(bad);
    const ScriptRun run = runScript(std::string(bad) + "\n", {"iphone", dir.str(), {}});
    const auto at = run.log.find("script:1: usage: ");
    ASSERT_NE(at, std::string::npos) << run.log;
    // The command and its words, without what follows in brackets.
    std::string words = run.log.substr(at + 17, run.log.find('\n', at) - at - 17);
    words = words.substr(0, words.find(" ("));
    EXPECT_NE(text.find("  " + words), std::string::npos) << words << " is not in the help:\n" << text;
  }
  for (const char* query : {"dump", "scene", "audio", "calls", "quit"})
    EXPECT_NE(text.find(query), std::string::npos) << query;
}

// A huge or hostile word is quoted cut and escaped: the error stays one short line. A line longer
// than a script takes (64 KiB) is refused as such, however long it goes on.
TEST(ScriptTest, AnUnknownWordIsQuotedCutAndEscaped) {
  TempDir dir;
  const ScriptRun huge = runScript(std::string(60000, 'w') + "\nquit\n", {"iphone", dir.str(), {}});
  EXPECT_EQ(huge.status, 2);
  const auto at = huge.log.find("script:1: unknown command: www");
  ASSERT_NE(at, std::string::npos) << huge.log.substr(0, 300);
  const std::string line = huge.log.substr(at, huge.log.find('\n', at) - at);
  EXPECT_LT(line.size(), 200u);
  EXPECT_NE(line.find("(60000 bytes)"), std::string::npos) << line;

  // What /dev/zero gives, but with an end.
  const ScriptRun endless = runScript("scene\n" + std::string(10 << 20, '\0'), {"iphone", dir.str(), {}});
  EXPECT_EQ(endless.status, 2);
  EXPECT_NE(endless.log.find("script:2: line longer than 65536 bytes\n"), std::string::npos)
      << endless.log.substr(0, 300);
  EXPECT_EQ(endless.lines.size(), 1u);

  // Terminal controls that would clear the screen and back over the line.
  const ScriptRun hostile = runScript("jump\x1b[2J\b\bforged\n", {"iphone", dir.str(), {}});
  EXPECT_NE(hostile.log.find("unknown command: jump\\x1b[2J\\x08\\x08forged"), std::string::npos) << hostile.log;
  EXPECT_EQ(hostile.log.find("\x1b"), std::string::npos);
}

// What the program is pointed at is checked before it starts: one clear line and status 2, never a
// silent success or a flood of missing pictures.
TEST(ScriptTest, AFolderAsScriptOrAWrongResourcesFolderIsOneClearLine) {
  TempDir dir, empty;
  LaunchOptions folder{"iphone", dir.str(), {}};
  folder.script = dir.str();
  const ScriptRun asScript = runScript("", folder);
  EXPECT_EQ(asScript.status, 2);
  EXPECT_EQ(asScript.log, "zumbelo: cannot read script " + dir.str() + ": it is a folder\n");

  const ScriptRun wrong = runScript("scene\nquit\n", {"iphone", dir.str(), {"--resources", empty.str()}});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.log, "zumbelo: the resources folder " + empty.str() + " is empty\n");
  EXPECT_TRUE(wrong.lines.empty());
}

TEST(ScriptTest, AGoodScriptFromAFileExitsZeroAndAnswersEachQueryOnce) {
  TempDir dir;
  const std::string path = dir.file("walk.txt");
  {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# the splash, then the menu\nscene\nadvance 3000\n\n   scene\naudio\ncalls\ndump\nquit\n", f);
    std::fclose(f);
  }
  TempDir data;
  LaunchOptions o{"iphone", data.str(), {}};
  o.script = path;  // standard input stays empty
  const ScriptRun run = runScript("", o);
  EXPECT_EQ(run.status, 0) << run.log;
  ASSERT_EQ(run.lines.size(), 5u);
  const Json s0 = Json::parse(run.lines[0]);
  const Json s1 = Json::parse(run.lines[1]);
  EXPECT_TRUE(s0.at("current").is_null());
  EXPECT_EQ(s1.at("current"), "menu");
  const Json audio = Json::parse(run.lines[2]);
  EXPECT_TRUE(audio.contains("volume"));
  EXPECT_TRUE(audio.at("channels").is_array());
  for (const Json& ch : audio.at("channels"))
    for (const char* k : {"channel", "path", "state", "loops"}) EXPECT_TRUE(ch.contains(k)) << k;
  const Json calls = Json::parse(run.lines[3]);
  for (const Json& c : calls.at("calls"))
    for (const char* k : {"service", "call", "args"}) EXPECT_TRUE(c.contains(k)) << k;
  const Json dump = Json::parse(run.lines[4]);
  EXPECT_EQ(dump.at("time").get<double>(), 3000);
  ASSERT_FALSE(dump.at("objects").empty());
  const char* keys[] = {"id",    "kind",      "path",   "text",  "font",   "size",   "x",
                        "y",     "width",     "height", "alpha", "xScale", "yScale", "isVisible",
                        "shown", "touchable", "fill",   "frame", "in",     "fields"};
  for (const Json& obj : dump.at("objects")) {
    ASSERT_EQ(obj.size(), std::size(keys)) << brief(obj);
    for (const char* k : keys) EXPECT_TRUE(obj.contains(k)) << k << " in " << brief(obj);
  }
}

}  // namespace
}  // namespace e2e
