// System facilities (log, alerts, events, random) and the stand-in services with the configuration file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

// Answering an alert only puts its result in the queue; the turn that runPending gives delivers
// it, so listener code never runs inside showAlert or answerAlert.
TEST(Alerts, NeverBlockAndAnswerOnALaterTurn) {
  World w;
  std::vector<AlertEvent> answers;
  // The labels become buttons in this order, and the returned id is what answerAlert needs later.
  const int id = w.rt().system.showAlert("Tweet Posted", "Thanks", {"OK", "See More"},
                                         [&](const AlertEvent& e) { answers.push_back(e); });
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(w.rt().system.openAlerts().size(), 1u);
  EXPECT_EQ(w.h.backend().headlessSystem().shown, (std::vector<std::string>{"Tweet Posted"}));
  // Buttons count from 1, so 2 picks the second label, "See More", and the same 2 comes back as
  // the event's index.
  w.rt().system.answerAlert(id, 2);
  EXPECT_TRUE(answers.empty());  // later, not inside the answer
  w.rt().runPending();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].action, "clicked");
  EXPECT_EQ(answers[0].index, 2);
  // A repeated answer and an unknown id are both ignored. The turn below would deliver any event
  // they had queued, so the count staying at 1 shows there was none.
  w.rt().system.answerAlert(id, 1);  // answered already
  w.rt().system.answerAlert(999, 1);
  w.rt().runPending();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(w.rt().system.openAlerts().empty());
  // The call log holds one entry, made for the showing; answers add none. Its arguments are the
  // title, the message and then the labels in order.
  ASSERT_EQ(w.rt().calls.all().size(), 1u);
  EXPECT_EQ(w.rt().calls.all()[0].service, "alert");
  EXPECT_EQ(w.rt().calls.all()[0].args, (std::vector<std::string>{"Tweet Posted", "Thanks", "OK", "See More"}));
}

TEST(SystemEvents, ExitListenersRunOnceAndLowMemoryEachTime) {
  World w;
  int exits = 0, lows = 0;
  w.rt().system.addExitListener([&] { ++exits; });
  const int low = w.rt().system.addLowMemoryListener([&] { ++lows; });
  w.rt().system.lowMemory();
  w.rt().system.lowMemory();
  // The second exit finds nothing left to run, so exits stays at 1, while both low-memory signals
  // above reached their listener.
  w.rt().system.applicationExit();
  w.rt().system.applicationExit();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(lows, 2);
  // Removal goes by the id that addLowMemoryListener returned. The signal after it leaves the
  // count at 2.
  w.rt().system.removeListener(low);
  w.rt().system.lowMemory();
  EXPECT_EQ(lows, 2);
}

TEST(SystemFacilities, LogUrlTimeAndPaths) {
  World w;
  w.rt().system.log("hello");
  EXPECT_TRUE(w.h.logContains("hello"));
  EXPECT_TRUE(w.rt().system.openURL("https://example.org/page"));
  EXPECT_EQ(w.h.backend().headlessSystem().opened, (std::vector<std::string>{"https://example.org/page"}));
  EXPECT_EQ(w.rt().calls.all().back().service, "openURL");
  // The backend's time is set by hand, so the check does not depend on the hour at which the test
  // runs.
  w.h.backend().headlessSystem().time = {23, 59, 58};
  EXPECT_EQ(w.rt().system.localTime().hour, 23);
  // With true as second argument the name is resolved under the documents directory, joined by a
  // single slash.
  EXPECT_EQ(w.rt().system.pathForFile("settings.db", true), w.rt().system.documentsDirectory() + "/settings.db");
  EXPECT_FALSE(w.rt().system.documentsDirectory().empty());
  // Writes a small real image, so that one of the two existence checks below has something to
  // find.
  w.png("x/y.png", 1, 1);
  EXPECT_TRUE(w.rt().system.resourceExists("x/y.png"));
  EXPECT_FALSE(w.rt().system.resourceExists("x/z.png"));
}

TEST(Random, ScriptedValuesFirstClampedThenTheSeededFallback) {
  // Each call uses up one pushed value and pulls it into the asked range: 3 stays 3, 50 becomes 10
  // and -4 becomes 1. After three calls the script is empty, and the seeded generator answers the
  // loop below.
  ScriptedRandom r(7);
  r.push(3);
  r.push(50);
  r.push(-4);
  EXPECT_EQ(r.uniform(1, 10), 3);
  EXPECT_EQ(r.uniform(1, 10), 10);
  EXPECT_EQ(r.uniform(1, 10), 1);
  // Two generators with the same seed must give the same sequence. They are compared draw by draw,
  // so each pass has to draw once from both or they fall out of step.
  DefaultRandom a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int v = a.uniform(1, 6);
    EXPECT_EQ(v, b.uniform(1, 6));
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
    seen.insert(v);
    const int f = r.uniform(1, 6);
    EXPECT_GE(f, 1);
    EXPECT_LE(f, 6);
  }
  // Both ends of the range are included. Missing one of six values in 200 draws is next to
  // impossible, and the fixed seed makes the result the same on each run.
  EXPECT_EQ(seen.size(), 6u);  // every value can come
  // Equal bounds are allowed and leave one possible answer.
  EXPECT_EQ(a.uniform(5, 5), 5);
}

TEST(Services, RecordCallsWithConfigurationValuesByKeyOnly) {
  World w;
  auto& sv = w.rt().services;
  // A Secret pairs a configuration key with its value. The values in this test all contain
  // "SECRET", so one substring search can find a leak of any of them.
  const Secret appId{"interstitial.ios.appId", "SECRET-APP-123"};
  const Secret sig{"interstitial.ios.signature", "SECRET-SIG-456"};
  sv.interstitial().create(appId, sig, "1.0");
  sv.placement().init({"placement.token", "SECRET-TOK"}, {"placement.secret", "SECRET-S"}, "close.png", "close2.png", {});
  sv.banner().startSession({{"iPhone OS", {"banner.ios", "SECRET-B1"}}, {"Android", {"banner.android", "SECRET-B2"}}});
  sv.video().init("vungle", {"video.ios.appId", "SECRET-V"}, {});
  sv.video().show("interstitial", false, true);
  sv.interstitial().showMoreApps();
  const auto& calls = w.rt().calls.all();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].service, "interstitialAds");
  EXPECT_EQ(calls[0].call, "create");
  // A secret is recorded as "config:" and its key, while a plain argument such as the version is
  // recorded as it is.
  EXPECT_EQ(calls[0].args,
            (std::vector<std::string>{"config:interstitial.ios.appId", "config:interstitial.ios.signature", "1.0"}));
  // The platforms were passed with iPhone OS first but are recorded in alphabetical order, so the
  // entry does not depend on how the caller wrote the list.
  EXPECT_EQ(calls[2].args, (std::vector<std::string>{"Android=config:banner.android", "iPhone OS=config:banner.ios"}));
  for (const auto& c : calls)
    for (const auto& a : c.args) EXPECT_EQ(a.find("SECRET"), std::string::npos) << c.service;
  for (const auto& l : w.rt().system.logLines()) EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
  EXPECT_TRUE(w.h.logContains("[interstitialAds] create"));
  // takeNew returns what was added since the last take: six entries, then none, then one after
  // another call. Reading through all() above did not count as taking.
  EXPECT_EQ(w.rt().calls.takeNew().size(), 6u);
  EXPECT_TRUE(w.rt().calls.takeNew().empty());
  sv.interstitial().clearImageCache();
  EXPECT_EQ(w.rt().calls.takeNew().size(), 1u);
}

// A run that keeps no history (the window's game, a script) holds only what a reader has not
// taken, and no more than the call log's limit of that; nothing of the log or of alerts answered.
TEST(History, WithoutItARunHoldsOnlyWhatIsUnreadAndBoundedAtThat) {
  World w;
  // Switched off before the first call, so that nothing is recorded under the other setting.
  w.h.keepHistory(false);
  auto& sv = w.rt().services;
  // Five calls past the limit: the log stays at kUnreadLimit entries and counts the other 5 as
  // dropped.
  for (std::size_t i = 0; i < CallLog::kUnreadLimit + 5; ++i) sv.interstitial().startSession();
  EXPECT_EQ(w.rt().calls.all().size(), CallLog::kUnreadLimit);
  EXPECT_EQ(w.rt().calls.dropped(), 5u);
  EXPECT_NE(w.h.callsJson().find("\"dropped\":5"), std::string::npos) << "the reader is told what it missed";
  sv.interstitial().showMoreApps();
  // The read above emptied the log and reset the dropped count, so this one carries the new call
  // and no "dropped" field.
  const std::string json = w.h.callsJson();
  EXPECT_NE(json.find("showMoreApps"), std::string::npos);
  EXPECT_EQ(json.find("dropped"), std::string::npos);
  EXPECT_TRUE(w.rt().calls.all().empty()) << "what was read is let go";

  w.rt().system.log("one line");
  EXPECT_TRUE(w.rt().system.logLines().empty());
  const int id = w.rt().system.showAlert("T", "M", {"OK"}, [](const AlertEvent&) {});
  // An unanswered alert must be kept even without history, because its listener is still owed an
  // answer. It goes once the answer has been delivered.
  EXPECT_EQ(w.rt().system.alerts().size(), 1u);
  w.rt().system.answerAlert(id, 1);
  w.rt().runPending();
  EXPECT_TRUE(w.rt().system.alerts().empty());
  EXPECT_TRUE(w.h.backend().headlessAudio().events.empty());
  EXPECT_TRUE(w.h.backend().headlessSystem().shown.empty());
}

// Log lines never carry another line inside them: control characters are escaped, and outside
// input named in a line is cut as well.
TEST(Log, ALineStaysOneLineAndOutsideInputIsCutAndEscaped) {
  World w;
  w.rt().system.log("model\tiPad\nforged line\r\x1b[2J");
  ASSERT_EQ(w.rt().system.logLines().size(), 1u);
  // A tab is left alone in a log line, while newline, carriage return and the escape character
  // become visible text.
  EXPECT_EQ(w.rt().system.logLines()[0], "model\tiPad\\nforged line\\r\\x1b[2J");
  // Unlike log, printable escapes the tab as well.
  EXPECT_EQ(printable("a\tb\nc"), "a\\tb\\nc");
  // The second argument is a limit in bytes, and the note at the end gives the full length before
  // the cut.
  EXPECT_EQ(printable(std::string(500, 'x'), 10), "xxxxxxxxxx... (500 bytes)");
  // Each of the two characters takes 2 bytes in UTF-8. A limit of 3 would split the second, so the
  // cut moves back to 2 bytes, and the note gives the full 4.
  EXPECT_EQ(printable("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9... (4 bytes)") << "never cut inside a character";
}

TEST(Services, TwitterAndFacebookAnswerLaterWithTheScriptedOutcome) {
  World w;
  auto& sv = w.rt().services;
  std::vector<std::string> got;
  TwitterDelegate d;
  d.twitterSuccess = [&](const std::string&, const std::string&, const std::string&) { got.push_back("posted"); };
  d.twitterCancel = [&] { got.push_back("cancelled"); };
  d.twitterFailed = [&] { got.push_back("failed"); };
  const std::vector<std::string> req{"tweet", "statuses/update.json", "POST", "status=Zumbelo"};
  // Scripted outcomes are used up in order, one for each tweet. Three tweets against two outcomes
  // leave the last one with the default, which is failure.
  sv.setNextTwitterOutcome("posted");
  sv.setNextTwitterOutcome("cancelled");
  for (int i = 0; i < 3; ++i) sv.twitter().tweet(d, req);
  EXPECT_TRUE(got.empty());
  w.rt().runPending();
  EXPECT_EQ(got, (std::vector<std::string>{"posted", "cancelled", "failed"}));  // then the default
  EXPECT_EQ(w.rt().calls.all()[0].args, req);

  std::vector<std::map<std::string, std::string>> events;
  auto listener = [&](const std::map<std::string, std::string>& e) { events.push_back(e); };
  // No phase is scripted yet, so this login fails by default; the next one takes the scripted
  // "login".
  sv.facebook().login({"facebook.appId", "SECRET-FB"}, listener, {"user_likes", "publish_stream"});
  sv.setNextFacebookPhase("login");
  sv.facebook().login({"facebook.appId", "SECRET-FB"}, listener, {"user_likes", "publish_stream"});
  // The request is given no listener of its own; its event arrives at the one passed to login.
  sv.facebook().request("me/likes");
  EXPECT_TRUE(events.empty());
  w.rt().runPending();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].at("phase"), "loginFailed");
  EXPECT_EQ(events[1].at("phase"), "login");
  EXPECT_EQ(events[2].at("type"), "request");
  // The three tweets hold entries 0 to 2, so the first login is entry 3. Its app id appears by key
  // alone.
  EXPECT_EQ(w.rt().calls.all()[3].args,
            (std::vector<std::string>{"config:facebook.appId", "user_likes", "publish_stream"}));
}

TEST(Config, KeyValueLinesWithComments) {
  testing::TempDir dir;
  {
    // The inner block closes the stream, which flushes the text to disk before load reads it.
    std::ofstream f(dir.file("zumbelo.conf"));
    f << "# identifiers\n  facebook.appId = 12345 \n\nurl=https://example.org/a=b\n   # indented comment\n";
  }
  Config c;
  std::string err;
  EXPECT_TRUE(c.load(dir.file("zumbelo.conf"), &err)) << err;
  EXPECT_EQ(c.get("facebook.appId"), "12345");
  // A line is split at its first equals sign, so the value may contain more of them: the key is
  // "url" and "a=b" stays whole.
  EXPECT_EQ(c.get("url"), "https://example.org/a=b");
  // A missing key reads as an empty string, not as an error; has() reports that it is absent.
  EXPECT_EQ(c.get("absent"), "");
  EXPECT_FALSE(c.has("absent"));
  {
    std::ofstream f(dir.file("bad.conf"));
    f << "good = 1\nno equals sign here\n";
  }
  Config bad;
  EXPECT_FALSE(bad.load(dir.file("bad.conf"), &err));
  // The message gives the line number between colons, here 2, in place of the line's text.
  EXPECT_NE(err.find(":2:"), std::string::npos) << err;
  EXPECT_EQ(err.find("no equals"), std::string::npos) << err;  // a bad line may hold a secret
  // Lines read before the bad one stay in the object, so a false result does not mean that it is
  // empty.
  EXPECT_EQ(bad.get("good"), "1");
  EXPECT_FALSE(bad.load(dir.file("missing.conf"), &err));
}

}  // namespace
}  // namespace platform
