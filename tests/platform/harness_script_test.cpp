// The harness (fresh runtimes, finders, JSON views) and the script runner built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/headless/json.h"
#include "platform/headless/script.h"
#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

TEST(Harness, EachHarnessIsFreshWithItsOwnDocumentsFolder) {
  // Declared outside the block, so that the path can still be tested once both harnesses are gone.
  std::string first;
  {
    Harness a;
    Harness b;
    first = a.rt().system.documentsDirectory();
    EXPECT_NE(first, b.rt().system.documentsDirectory());
    EXPECT_TRUE(std::filesystem::is_directory(first));
    // A timer and a clock step in one harness must leave the other's clock at 0 and its timer list
    // empty.
    a.rt().timers.performWithDelay(100, [] {});
    a.advance(50);
    EXPECT_EQ(b.rt().clock.now(), 0);
    EXPECT_EQ(b.rt().timers.liveCount(), 0u);
    // A pushed number is handed out by the next uniform() call, which is how a test fixes what the
    // game draws.
    a.random().push(4);
    EXPECT_EQ(a.rt().system.random().uniform(1, 10), 4);
  }
  EXPECT_FALSE(std::filesystem::exists(first));  // removed with its harness
}

// A script's longest step goes no further than the stop; what falls due up to it still runs,
// and the lines after it are read and answered as ever.
TEST(Harness, TheClockStopsWhereItIsToldWhateverTheScriptAsks) {
  Harness h;
  h.stopClockAt(60'000);
  std::vector<std::int64_t> fired;
  h.rt().timers.performWithDelay(59'999, [&] { fired.push_back(h.rt().clock.now()); });
  h.rt().timers.performWithDelay(60'001, [&] { fired.push_back(h.rt().clock.now()); });
  // The first step reaches 30000; the second asks for a full day and is cut at 60000; the later
  // ones move nothing. The time line at the end shows that commands are still carried out after
  // the stop.
  std::istringstream in("advance 30000\nadvance 86400000\nadvance 86400000\nadvance 1\ntime 8 0 0\n");
  std::ostringstream out, err;
  EXPECT_EQ(runScript(h, in, out, err), 0) << err.str();
  EXPECT_EQ(h.rt().clock.now(), 60'000);
  // The timer set for 60001 lies one millisecond beyond the stop and must stay silent, however
  // much time the script asks for.
  EXPECT_EQ(fired, std::vector<std::int64_t>{59'999});
  EXPECT_EQ(h.backend().headlessSystem().time.hour, 8);
  // One millisecond more than the longest step a script may ask for. The range is checked on the
  // number itself, even though the clock could not move anyway.
  std::istringstream bad("advance 86400001\n");
  EXPECT_EQ(runScript(h, bad, out, err), 2);  // still read by the script's own rule
}

TEST(Harness, FindersByPathTextAndField) {
  World w;
  w.png("Sea/iPad/house1.png", 10, 10);
  auto img = w.d().newImage("Sea/iPad/house1.png", 20, 20);
  img->fields["number"] = 3.0;
  auto t = w.d().newText("PAUSED", 10, 10, "Futura", 30);
  ButtonOptions o;
  o.defaultFile = "Theme/iPad/back-btn.png";
  auto b = w.rt().widgets.newButton(o);
  EXPECT_EQ(w.h.findByPath("Sea/iPad/house1.png"), std::vector<DisplayRef>{img});
  // A button's own images are found too, after the button (draw order).
  auto byButton = w.h.findByPath("Theme/iPad/back-btn.png");
  // The button itself and two images of its own share the path.
  ASSERT_EQ(byButton.size(), 3u);
  EXPECT_EQ(byButton[0], b);
  EXPECT_EQ(w.h.first(w.h.findByText("PAUSED")), t);
  // The field holds the number 3.0 and is looked up by the text 3, so the comparison uses the same
  // number format as the JSON.
  EXPECT_EQ(w.h.first(w.h.findByField("number", "3")), img);
  // first() of an empty result is null, so a test has to check it before using the object.
  EXPECT_EQ(w.h.first(w.h.findByText("nothing")), nullptr);
}

TEST(Harness, DumpJsonKeysAndValues) {
  World w;
  auto g = w.d().newGroup();
  g->x = 100;
  g->y = 10;
  g->xScale = 2;
  // The dump gives content units with the parents applied: x is 100 + 5 * 2 = 110, y is 10 + 20 =
  // 30 and the width is 10 * 2 = 20. The xScale printed is the rectangle's own, still 1.
  auto r = w.d().newRect(5, 20, 10, 4, g);
  auto grey = w.d().newRect(0, 0, 1, 1);
  grey->setFillColor(128, 64);  // one grey level with alpha, the legacy short form
  EXPECT_EQ(std::get<Color>(grey->fill), (Color{128, 128, 128, 64}));
  // Served only for the colour check, and is taken out before the dump.
  grey->removeSelf();
  r->setFillColor(192, 0, 0);
  r->fields["myName"] = std::string("block");
  r->addTouchListener([](const TouchEvent&) { return true; });
  w.h.advance(25);
  const std::string dump = w.h.dumpJson();
  // The stage's two scene layers come first; then the group and its rectangle.
  const std::string rect =
      "{\"id\":" + std::to_string(r->id()) +
      ",\"kind\":\"rect\",\"path\":null,\"text\":null,\"font\":null,\"size\":null,\"x\":110,\"y\":30,"
      "\"width\":20,\"height\":4,\"alpha\":1,\"xScale\":1,\"yScale\":1,\"isVisible\":true,\"shown\":true,"
      "\"touchable\":true,\"fill\":[192,0,0,255],\"frame\":null,\"in\":\"stage\",\"fields\":{\"myName\":\"block\"}}";
  EXPECT_EQ(dump.rfind("{\"time\":25,\"objects\":[", 0), 0u) << dump;
  EXPECT_NE(dump.find(rect), std::string::npos) << dump;
  const std::string group = "{\"id\":" + std::to_string(g->id()) + ",\"kind\":\"group\"";
  // A group is listed before its children, so the order in the dump is the draw order.
  EXPECT_LT(dump.find(group), dump.find(rect));
  EXPECT_EQ(dump.substr(dump.size() - 3), "}]}");
}

// Scripts compare these texts: four decimals at most, whole values without ".0", no "-0",
// null for what is not finite, and control characters escaped.
TEST(Harness, JsonNumbersAndStringsAsScriptsReadThem) {
  const struct {
    double value;
    const char* text;
  } numbers[] = {
      {215.04, "215.04"},   {296.96, "296.96"}, {0.1 + 0.2, "0.3"},     {2.0 / 3, "0.6667"},
      {1e-7, "0"},          {-1e-7, "0"},       {-0.0, "0"},            {3.0, "3"},
      {-2.5, "-2.5"},       {0.00005, "0.0001"}, {65535.9999, "65535.9999"}, {86400000, "86400000"},
      {1e15, "1000000000000000"}, {std::nan(""), "null"}, {HUGE_VAL, "null"}, {-HUGE_VAL, "null"},
  };
  // Rounding comes first and the sign after: -1e-7 rounds to zero and loses its minus. 0.1 + 0.2
  // is not exactly 0.3 as a double, but it prints as 0.3.
  for (const auto& n : numbers) EXPECT_EQ(json::text(json::number(n.value)), n.text) << n.value;
  // An empty string becomes null through stringOrNull. The slash and the byte 7f pass unescaped,
  // while the byte 01 is written as an escape.
  EXPECT_EQ(json::text(json::Value{{"a", "q\"b\\s/\n\t\x01\x7f"}, {"b", json::stringOrNull("")}}),
            "{\"a\":\"q\\\"b\\\\s/\\n\\t\\u0001\x7f\",\"b\":null}");
}

TEST(Harness, TouchableMeansATouchAtTheCentreCouldReachItsHandler) {
  World w;
  w.png("b.png", 40, 40);
  auto r = w.d().newRect(100, 100, 40, 40);
  r->addTouchListener([](const TouchEvent&) { return true; });
  EXPECT_TRUE(w.h.touchable(*r));
  auto overlay = w.d().newRect(100, 100, 10, 10);  // no handler: lets it through
  EXPECT_TRUE(w.h.touchable(*r));
  EXPECT_FALSE(w.h.touchable(*overlay));
  ButtonOptions o;
  o.defaultFile = "b.png";
  // Made after the rectangle, so it is drawn above it. The image is 40 x 40, and centring it at
  // 100, 100 covers the rectangle exactly.
  auto b = w.rt().widgets.newButton(o);
  b->x = 100;
  b->y = 100;
  EXPECT_TRUE(w.h.touchable(*b));
  EXPECT_FALSE(w.h.touchable(*r));  // a button above takes it
  // A disabled button no longer takes the touch, so the rectangle below can be reached again. It
  // behaves here like the overlay that has no handler.
  b->setEnabled(false);
  EXPECT_TRUE(w.h.touchable(*r));
  EXPECT_FALSE(w.h.touchable(*b));
  r->isVisible = false;
  EXPECT_FALSE(w.h.touchable(*r));
}

TEST(Harness, SceneAudioAndCallsJson) {
  World w;
  // Before any scene is shown each entry is null, not an empty string, so a script can tell that
  // there is none.
  EXPECT_EQ(w.h.sceneJson(), "{\"current\":null,\"overlay\":null,\"previous\":null}");
  struct Empty : Scene {};
  w.rt().scenes.registerScene("menu", [](Runtime&) { return std::make_unique<Empty>(); });
  w.rt().scenes.registerScene("pause", [](Runtime&) { return std::make_unique<Empty>(); });
  w.rt().scenes.gotoScene("menu");
  w.rt().scenes.showOverlay("pause", {"fade", 0, true, {}});
  w.h.advance(0);
  EXPECT_EQ(w.h.sceneJson(), "{\"current\":\"menu\",\"overlay\":\"pause\",\"previous\":null}");

  testing::writeWav(w.res.newFile("Sound/a b [c].wav"), 300);
  w.rt().audio.setVolume(0);
  PlayOptions po;
  po.channel = 2;
  po.loops = -1;
  w.rt().audio.play(w.rt().audio.loadSound("Sound/a b [c].wav"), po);
  const std::string audio = w.h.audioJson();
  // Only the beginning is compared. Channels are listed from 1 whether used or not, so channel 1
  // appears as stopped with a null path.
  EXPECT_EQ(audio.rfind("{\"volume\":0,\"channels\":[{\"channel\":1,\"path\":null,\"state\":\"stopped\",\"loops\":0},"
                        "{\"channel\":2,\"path\":\"Sound/a b [c].wav\",\"state\":\"playing\",\"loops\":-1},",
                        0),
            0u)
      << audio;

  w.rt().system.openURL("https://example.org/\"quoted\"");
  EXPECT_EQ(w.h.callsJson(),
            "{\"calls\":[{\"service\":\"openURL\",\"call\":\"open\",\"args\":[\"https://example.org/\\\"quoted\\\"\"]}]}");
  // Reading the calls empties the record; a second read shows just what happened in between.
  EXPECT_EQ(w.h.callsJson(), "{\"calls\":[]}");
}

// A small game for the script: a scene with a button that tweets, asks an alert and reads random and time.
struct ScriptWorld : World {
  // What the callbacks of the menu leave behind. The tests read these fields instead of looking
  // into the services.
  std::string alertAnswer, twitter, facebook;
  int randomValue = 0, hour = -1;
  bool exited = false;
  ScriptWorld() {
    png("btn.png", 100, 100);
    struct Menu : Scene {
      // Points back to the world that registered the scene, so the world must outlive the scene
      // and must not be copied or moved.
      ScriptWorld* w;
      explicit Menu(ScriptWorld* s) : w(s) {}
      void created(const SceneEvent&) override {
        ButtonOptions o;
        o.defaultFile = "btn.png";
        // The order inside is what the script test relies on: the random number and the hour are
        // read first, then the tweet, the login and the alert are started. Prepared answers must
        // therefore be in place before the button is released.
        o.onRelease = [this](const TouchEvent&) {
          Runtime& rt = w->rt();
          w->randomValue = rt.system.random().uniform(1, 100);
          w->hour = rt.system.localTime().hour;
          TwitterDelegate d;
          d.twitterSuccess = [this](const std::string&, const std::string&, const std::string&) { w->twitter = "posted"; };
          d.twitterCancel = [this] { w->twitter = "cancelled"; };
          d.twitterFailed = [this] { w->twitter = "failed"; };
          rt.services.twitter().tweet(d, {"tweet", "statuses/update.json", "POST", "status=hi"});
          rt.services.facebook().login({"facebook.appId", "x"}, [this](const std::map<std::string, std::string>& e) {
            w->facebook = e.at("phase");
          }, {"user_likes"});
          rt.system.showAlert("Title", "Message", {"OK", "More"},
                              [this](const AlertEvent& e) { w->alertAnswer = e.action + std::to_string(e.index); });
          return true;
        };
        auto b = w->rt().widgets.newButton(o, view);
        // With a 100 x 100 image centred here, the button covers 0 to 100 both ways. A tap at 50
        // 50 hits it and one at 300 300 does not.
        b->x = 50;
        b->y = 50;
      }
    };
    // The scene has to be registered before gotoScene names it.
    rt().scenes.registerScene("menu", [this](Runtime&) { return std::make_unique<Menu>(this); });
    rt().system.addExitListener([this] { exited = true; });
    rt().scenes.gotoScene("menu");
  }
  // Runs a whole script against this world and replaces out and err with what it printed. The
  // result is the runner's status, 0 when each line it read was accepted.
  int run(const std::string& script, std::string& out, std::string& err) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int rc = runScript(h, in, o, e);
    out = o.str();
    err = e.str();
    return rc;
  }
};

TEST(Script, DrivesTheGameAndPrintsOneJsonLinePerQuery) {
  ScriptWorld w;
  std::string out, err;
  // Answers for random, time, Twitter and Facebook come before the touch, because the handler asks
  // for them on release. The alert is answered afterwards, since it must be open first. The line
  // after quit is malformed on purpose: a status of 0 proves that it was not read.
  const int rc = w.run(
      "# a comment, then a blank line\n\n"
      "advance 10\n"
      "scene\n"
      "random 42 7\n"
      "time 8 30 0\n"
      "twitter posted\n"
      "facebook login\n"
      "touch began 50 50\n"
      "touch ended 50 50\n"
      "calls\n"
      "alert 2\n"
      "tap 300 300\n"
      "dump\n"
      "audio\n"
      "quit\n"
      "advance not-even-read\n",
      out, err);
  EXPECT_EQ(rc, 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(w.randomValue, 42);
  EXPECT_EQ(w.hour, 8);
  EXPECT_EQ(w.twitter, "posted");
  EXPECT_EQ(w.facebook, "login");
  EXPECT_EQ(w.alertAnswer, "clicked2");
  EXPECT_TRUE(w.exited);
  std::istringstream lines(out);
  std::vector<std::string> v;
  for (std::string l; std::getline(lines, l);) v.push_back(l);
  // scene, calls, dump and audio print one line each; the other commands print nothing.
  ASSERT_EQ(v.size(), 4u) << out;
  EXPECT_EQ(v[0], "{\"current\":\"menu\",\"overlay\":null,\"previous\":null}");
  EXPECT_EQ(v[1].rfind("{\"calls\":[{\"service\":\"twitter\",\"call\":\"tweet\"", 0), 0u) << v[1];
  EXPECT_NE(v[1].find("\"service\":\"alert\""), std::string::npos);
  EXPECT_NE(v[1].find("config:facebook.appId"), std::string::npos);
  // Only the advance line moves the clock. Touches and answers take no time, so the dump still
  // says 10.
  EXPECT_EQ(v[2].rfind("{\"time\":10,", 0), 0u);
  EXPECT_NE(v[2].find("\"kind\":\"button\",\"path\":\"btn.png\""), std::string::npos);
  EXPECT_NE(v[2].find("\"in\":\"menu\""), std::string::npos);
  EXPECT_NE(v[2].find("\"fields\":{\"enabled\":true}"), std::string::npos);
  EXPECT_EQ(v[3].rfind("{\"volume\":1,\"channels\":[", 0), 0u);
}

TEST(Script, UnknownOrMalformedLinesFailWithTheirLineNumber) {
  // Some of these are wrong only in context: alert 1 is well formed, but no alert is open in a
  // world where nothing has been tapped.
  const std::vector<std::string> bad = {
      "jump 3",        "advance",       "advance -5",     "advance 1.5",      "advance 10 20",
      "tap 1",         "tap a b",       "touch began 1",  "touch pressed 1 2", "dump now",
      "alert",         "alert 0",       "alert 1",        "twitter maybe",    "facebook",
      "random",        "random 1 x",    "time 25 0 0",    "time 1 2",         "quit now",
  };
  for (const auto& line : bad) {
    ScriptWorld w;
    std::string out, err;
    // The blank line counts too, so the bad line is number 3. The scene query after it would print
    // something, so empty output proves that the run stopped there.
    const int rc = w.run("advance 1\n\n" + line + "\nscene\n", out, err);
    EXPECT_NE(rc, 0) << line;
    EXPECT_EQ(err.rfind("script:3: ", 0), 0u) << line << " -> " << err;
    EXPECT_EQ(out, "") << line;  // the run stopped at the bad line
  }
  // The menu's button opens an alert with two buttons: a third one cannot be pressed.
  ScriptWorld w;
  std::string out, err;
  EXPECT_NE(w.run("tap 50 50\nalert 3\nscene\n", out, err), 0);
  EXPECT_EQ(err.rfind("script:2: ", 0), 0u) << err;
  EXPECT_EQ(w.alertAnswer, "");
}

// Every number of every command is read by one grammar; an argument that counts (MS, INDEX, N,
// H, M, S) must also be whole and in its range. Each cell runs one line on a fresh world and
// checks what reached the game.
TEST(Script, EveryCommandReadsItsNumbersByOneGrammar) {
  struct Form {
    const char* word;
    std::optional<double> value;  // none: not a number
  };
  // Covers the limits of the grammar: no plus sign, hexadecimal, infinity or trailing characters.
  // A value too large for a double is refused, and so is 1e-999, which is too small for one, while
  // 5e-324, the smallest a double can hold, is taken.
  const Form forms[] = {
      {"3", 3},        {"-3", -3},        {"+3", {}},       {"2.5", 2.5},       {".5", 0.5},     {"25e-1", 2.5},
      {"30E-1", 3},    {"1e3", 1000},     {"-0", 0},        {"0x10", {}},       {"0x1p3", {}},   {"inf", {}},
      {"-inf", {}},    {"nan", {}},       {"infinity", {}}, {"5e-324", 5e-324}, {"1e999", {}},   {"-1e999", {}},
      {"1e-999", {}},  {"3abc", {}},      {"3,5", {}},      {"1e", {}},         {"", {}},
  };
  struct NumberWorld : World {
    std::optional<double> x, y;
    int answered = 0;
    NumberWorld() {
      // Centred on 0, 0 and reaching 500000 each way, so that each coordinate accepted from the
      // table lands on it.
      auto all = d().newRect(0, 0, 1e6, 1e6);
      all->addTouchListener([this](const TouchEvent& e) {
        // Keeps only the first touch that begins. Until then x has no value, so a touch that never
        // arrived cannot pass for one at 0.
        if (e.phase == Phase::Began && !x) x = e.x, y = e.y;
        return true;
      });
      // Three buttons are open from the start, which gives the alert slot its range of 1 to 3.
      rt().system.showAlert("Pick", "", {"a", "b", "c"}, [this](const AlertEvent& e) { answered = e.index; });
    }
  };
  struct Slot {
    const char* line;  // "{}" stands for the number
    bool whole;
    // The accepted range, both ends included. It is applied in the test as well, to work out what
    // the runner should do.
    double lo, hi;
    std::function<std::optional<double>(NumberWorld&)> received;
  };
  // Close to the largest double, so in practice any finite coordinate of the table is in range.
  const double kAny = 1e308;
  const Slot slots[] = {
      {"advance {}", true, 0, kLongestAdvanceMs, [](NumberWorld& w) { return double(w.rt().clock.now()); }},
      {"tap {} 7", false, -kAny, kAny, [](NumberWorld& w) { return w.x; }},
      {"tap 7 {}", false, -kAny, kAny, [](NumberWorld& w) { return w.y; }},
      {"touch began {} 7", false, -kAny, kAny, [](NumberWorld& w) { return w.x; }},
      {"touch began 7 {}", false, -kAny, kAny, [](NumberWorld& w) { return w.y; }},
      {"alert {}", true, 1, 3, [](NumberWorld& w) { return double(w.answered); }},
      {"random {}", true, INT32_MIN, INT32_MAX,
       [](NumberWorld& w) { return double(w.rt().system.random().uniform(INT32_MIN, INT32_MAX)); }},
      {"time {} 0 0", true, 0, 23, [](NumberWorld& w) { return double(w.h.backend().headlessSystem().time.hour); }},
      {"time 0 {} 0", true, 0, 59, [](NumberWorld& w) { return double(w.h.backend().headlessSystem().time.minute); }},
      {"time 0 0 {}", true, 0, 59, [](NumberWorld& w) { return double(w.h.backend().headlessSystem().time.second); }},
  };
  for (const Slot& slot : slots)
    for (const Form& form : forms) {
      std::string line = slot.line;
      line.replace(line.find("{}"), 2, form.word);
      SCOPED_TRACE(line);
      // The same word can be good in one place and bad in another: 2.5 is taken by tap but not by
      // advance, -3 by random but not by advance, 1e3 by advance but not by alert. 30E-1 is the
      // whole number 3 and is taken wherever 3 is.
      const bool taken = form.value && (!slot.whole || *form.value == std::floor(*form.value)) &&
                         *form.value >= slot.lo && *form.value <= slot.hi;
      NumberWorld w;
      std::istringstream in(line + "\n");
      std::ostringstream out, err;
      const int rc = runScript(w.h, in, out, err);
      if (!taken) {
        EXPECT_EQ(rc, 2);
        EXPECT_EQ(err.str().rfind("script:1: ", 0), 0u) << err.str();
        // A refused line has nothing to compare, because the command never reached the game.
        continue;
      }
      EXPECT_EQ(rc, 0) << err.str();
      // Exact on purpose, with no tolerance: the number must reach the game without being rounded
      // on the way.
      EXPECT_EQ(slot.received(w), *form.value);
    }
}

// Hands out `size` bytes of `fill`, then ends; counts the bytes the reader was handed.
class Source : public std::streambuf {
 public:
  Source(std::size_t size, char fill) : size_(size), chunk_(4096, fill) {}
  std::size_t handed() const { return handed_; }

 protected:
  // The stream calls this when its buffer is used up. Bytes are counted when a chunk is handed
  // over, not when they are read, so the count can run ahead of the reader by up to one chunk.
  int_type underflow() override {
    if (handed_ >= size_) return traits_type::eof();
    // The last chunk may be shorter, so that exactly size_ bytes are given out in all.
    const std::size_t n = std::min(chunk_.size(), size_ - handed_);
    setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
    handed_ += n;
    // The conversion keeps a byte with the top bit set from being mistaken for the end of the
    // stream.
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::size_t size_, handed_ = 0;
  std::string chunk_;
};

// A line may be kLongestScriptLine bytes long; a longer one is refused as soon as that much of it
// is read, so that an endless one (a device such as /dev/zero) cannot fill memory.
TEST(Script, ALineLongerThanTheLimitIsRefusedAfterReadingNoMoreThanTheLimit) {
  // A comment line of exactly the longest length, the # included. The newline is not counted, so
  // this one passes and the same line with one more x does not.
  const std::string longest = "#" + std::string(kLongestScriptLine - 1, 'x');
  struct Case {
    std::string script;
    int status;
    const char* err;
    std::size_t lines;  // JSON lines printed
  };
  const Case cases[] = {
      {longest + "\nscene\n", 0, "", 1},
      {"scene\n" + longest + "x\nscene\n", 2, "script:2: line longer than 65536 bytes\n", 1},
      {"scene", 0, "", 1},  // the last line needs no newline
      {"\n\nscene\n\n", 0, "", 1},
  };
  for (const Case& c : cases) {
    // Shortened, since a whole script here can be over 65000 characters long.
    SCOPED_TRACE(c.script.substr(0, 20));
    ScriptWorld w;
    std::string out, err;
    EXPECT_EQ(w.run(c.script, out, err), c.status);
    EXPECT_EQ(err, c.err);
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), c.lines);
  }
  for (const char fill : {'\0', 'w'}) {
    SCOPED_TRACE(int(fill));
    ScriptWorld w;
    // Holds 64 times the limit and no newline, so a reader that waited for the end of the line
    // would take far more than the bound below allows.
    Source endless(64 * kLongestScriptLine, fill);
    std::istream in(&endless);
    std::ostringstream out, err;
    EXPECT_EQ(runScript(w.h, in, out, err), 2);
    EXPECT_EQ(err.str(), "script:1: line longer than 65536 bytes\n");
    // The extra 4096 is one chunk of Source: the limit may be crossed in the middle of a chunk
    // that has already been counted in full.
    EXPECT_LE(endless.handed(), kLongestScriptLine + 4096);
  }
}

}  // namespace
}  // namespace platform
