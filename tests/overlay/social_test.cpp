// The overlay's Facebook and Twitter buttons against the scripted stand-in services.
#include <gtest/gtest.h>

#include <algorithm>

#include "overlay_world.h"

namespace zumbelo::test {
namespace {

// Both addresses repeat values from kConfig in overlay_world.h and must change along with them, or
// the checks on opened pages fail.
const std::string kTwitterPage = "https://twitter.example/maker";
const std::string kFacebookPage = "https://facebook.example/zumbelo";

// Looks for the text anywhere inside an argument, so it also finds a value embedded in a longer
// one, such as a status parameter.
bool anyArgContains(const platform::ServiceCall& c, const std::string& needle) {
  return std::any_of(c.args.begin(), c.args.end(), [&](const std::string& a) { return a.find(needle) != std::string::npos; });
}

// A level timed out under the overlay: the state both buttons are tapped in most often.
struct TimedOut {
  World w;
  platform::TimerRef timer;
  ButtonPaths p;
  explicit TimedOut(const std::string& status = "TimeOver") : w(kIPad) {
    w.enterLevel("Sea_level1");
    // Taken while the level is running, so the tests can still examine the timer after the overlay
    // has cancelled it.
    timer = w.game.playingLevel.Timer2();
    if (status == "TimeOver") {
      // enterLevel() has already advanced 50 ms, so 40000 ms more is enough to include the 40th
      // tick. Any status other than TimeOver takes the winning branch below.
      w.h.advance(FakeLevel::kLimitSeconds * 1000);
    } else {
      w.level()->win();
    }
    w.settle();
    p = pathsFor(Layout::Large);
  }
  // The 100 ms after the tap let the service's answer arrive, so callers can check its results at
  // once.
  void tapFacebook() { w.h.tapObject(w.shown(p.facebook)); w.h.advance(100); }
  void tapTwitter() { w.h.tapObject(w.shown(p.twitter)); w.h.advance(100); }
};

// Hour, minute and second are written without leading zeros and with no space after "at": 9, 5 and
// 7 become at9:5.7.
TEST(OverlayTwitter, StatusText) {
  EXPECT_EQ(tweetStatusText("https://t.example/m", {9, 5, 7}),
            "ZUMBELO!!, https://t.example/m An awesome game played at9:5.7");
  EXPECT_EQ(tweetStatusText("U", {14, 30, 5}), "ZUMBELO!!, U An awesome game played at14:30.5");
  EXPECT_EQ(tweetStatusText("U", {0, 0, 0}), "ZUMBELO!!, U An awesome game played at0:0.0");
  EXPECT_EQ(tweetStatusText("U", {23, 59, 59}), "ZUMBELO!!, U An awesome game played at23:59.59");
}

TEST(OverlayTwitter, PostsTheRequestAtTheLocalTimeAndCancelsTimer2) {
  struct Case { platform::LocalTime time; std::string ending; };
  for (const auto& c : std::vector<Case>{{{9, 5, 7}, "at9:5.7"}, {{14, 30, 5}, "at14:30.5"}}) {
    TimedOut t;
    // Set before the tap, because the text must carry the time of the tap and not that of the
    // level's entry.
    t.w.h.backend().headlessSystem().time = c.time;
    // Reaching the limit has only paused the timer, so it is the tap that must end it for good.
    ASSERT_TRUE(t.timer->isPaused());
    t.tapTwitter();
    auto tweets = t.w.calls("twitter", "tweet");
    // An ASSERT, since the lines below read the first element.
    ASSERT_EQ(tweets.size(), 1u);
    const auto& args = tweets[0].args;
    const std::string status = "status=ZUMBELO!!, " + kTwitterPage + " An awesome game played " + c.ending;
    EXPECT_TRUE(std::find(args.begin(), args.end(), "tweet") != args.end());
    EXPECT_TRUE(std::find(args.begin(), args.end(), "statuses/update.json") != args.end());
    EXPECT_TRUE(std::find(args.begin(), args.end(), "POST") != args.end());
    EXPECT_TRUE(anyArgContains(tweets[0], status)) << status;
    EXPECT_FALSE(t.timer->isActive()) << "stopped for good";
    EXPECT_EQ(t.w.rt().scenes.overlayName(), "pause") << "the overlay stays";
  }
}

TEST(OverlayTwitter, EachOutcomeEndsInItsAlertAndSeeMoreOpensTheMakersPage) {
  struct Case { std::string outcome, message; bool logs; };
  const std::vector<Case> cases = {
      {"posted", "Tweet Posted", false}, {"cancelled", "Twitter Cancel", false}, {"failed", "Twitter Failed", true},
      {"", "Twitter Failed", true},  // no account on a desktop: the stand-in reports failure
  };
  for (const auto& c : cases) {
    // Answers count from 1 in the order of the buttons: 1 is OK and 2 is See More. With four
    // outcomes this makes eight runs, each in a new world.
    for (int answer : {1, 2}) {
      SCOPED_TRACE(c.outcome + " answer " + std::to_string(answer));
      // The posted case runs on a won level, so the button is exercised under both the Success and
      // the TimeOver overlay.
      TimedOut t(c.outcome == "posted" ? "Success" : "TimeOver");
      if (!c.outcome.empty()) t.w.rt().services.setNextTwitterOutcome(c.outcome);
      t.tapTwitter();
      auto alerts = t.w.rt().system.openAlerts();
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].title, "Zumbelo");
      EXPECT_EQ(alerts[0].message, c.message);
      EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"OK", "See More"}));
      EXPECT_EQ(t.w.h.logContains("Twitter post failed"), c.logs);
      t.w.rt().system.answerAlert(alerts[0].id, answer);
      t.w.h.advance(10);
      if (answer == 2) EXPECT_EQ(t.w.opened(), std::vector<std::string>{kTwitterPage});
      else EXPECT_TRUE(t.w.opened().empty());
      // Restart and home are still there.
      EXPECT_NE(t.w.shown(t.p.restart), nullptr);
      EXPECT_NE(t.w.shown(t.p.home), nullptr);
    }
  }
}

// An outcome is scripted ahead of each tap. Neither alert is answered, so both are still open at
// the end and appear in the order of the posts.
TEST(OverlayTwitter, TwoTapsTwoPostsTwoAlerts) {
  TimedOut t;
  t.w.rt().services.setNextTwitterOutcome("posted");
  t.tapTwitter();
  t.w.rt().services.setNextTwitterOutcome("cancelled");
  t.tapTwitter();
  EXPECT_EQ(t.w.calls("twitter", "tweet").size(), 2u) << "one post per tap";
  auto alerts = t.w.rt().system.openAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].message, "Tweet Posted");
  EXPECT_EQ(alerts[1].message, "Twitter Cancel");
}

// The page opens once after any session answer but a cancelled one; a cancel disarms it.
TEST(OverlayFacebook, LoginThenPageAndTheCancelledPath) {
  // Only a completed login asks for the likes, whereas the page also opens after a failed one. The
  // empty phase scripts nothing and is expected to act like a failure.
  struct Case { std::string phase; bool requestsLikes, opensPage; };
  const std::vector<Case> cases = {
      {"login", true, true}, {"loginCancelled", false, false}, {"loginFailed", false, true}, {"", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    TimedOut t;
    ASSERT_TRUE(t.timer->isPaused());
    if (!c.phase.empty()) t.w.rt().services.setNextFacebookPhase(c.phase);
    t.tapFacebook();
    auto logins = t.w.calls("facebook", "login");
    ASSERT_EQ(logins.size(), 1u) << "one login per tap";
    // Looks for the name of the configuration key, not for the value kConfig gives it.
    EXPECT_TRUE(anyArgContains(logins[0], "facebook.appId"));
    EXPECT_TRUE(anyArgContains(logins[0], "user_likes"));
    EXPECT_TRUE(anyArgContains(logins[0], "publish_stream"));
    auto requests = t.w.calls("facebook", "request");
    EXPECT_EQ(requests.size(), c.requestsLikes ? 1u : 0u);
    if (c.requestsLikes) {
      ASSERT_FALSE(requests.empty());
      EXPECT_TRUE(anyArgContains(requests[0], "me/likes"));
    }
    // Comparing whole lists checks the address and the count together: one page, or none at all.
    EXPECT_EQ(t.w.opened(), c.opensPage ? std::vector<std::string>{kFacebookPage} : std::vector<std::string>{});
    EXPECT_FALSE(t.timer->isActive()) << "the paused countdown is cancelled";
    EXPECT_EQ(t.w.rt().scenes.overlayName(), "pause");

    // Nothing more arrives later: the page opened at most once.
    t.w.h.advance(1000);
    EXPECT_LE(t.w.opened().size(), 1u);

    // The next tap logs in again, and a login that goes through opens the page.
    t.w.rt().services.setNextFacebookPhase("login");
    t.tapFacebook();
    EXPECT_EQ(t.w.calls("facebook", "login").size(), 2u);
    // Counts both taps: a page from the first plus one from the second makes 2, while after a
    // cancelled login only the second adds one.
    EXPECT_EQ(t.w.opened().size(), c.opensPage ? 2u : 1u);

    // Restart still works afterwards.
    t.w.h.tapObject(t.w.shown(t.p.restart));
    t.w.h.advance(2000);
    EXPECT_EQ(t.w.rt().scenes.currentSceneName(), "Sea_level1");
    // The level's name alone would look the same had nothing happened; a previous scene of
    // "reload" shows that the level was really left and entered again.
    EXPECT_EQ(t.w.rt().scenes.previousSceneName(), "reload");
  }
}

TEST(OverlayFacebook, HomeStillWorksAfterATap) {
  TimedOut t("Success");
  t.w.rt().services.setNextFacebookPhase("login");
  t.tapFacebook();
  t.w.h.tapObject(t.w.shown(t.p.home));
  t.w.h.advance(2000);
  // Sea levels pass Theme1 to the overlay as their theme, so that is where home has to lead.
  EXPECT_EQ(t.w.rt().scenes.currentSceneName(), "Theme1");
  EXPECT_EQ(t.w.calls("facebook", "login").size(), 1u);
}

}  // namespace
}  // namespace zumbelo::test
