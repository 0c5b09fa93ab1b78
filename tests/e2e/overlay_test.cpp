// The level overlay from outside: pause and resume, time-over, restart, Twitter, theme complete.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/game_process.h"
#include "tests/e2e/play.h"

namespace e2e {
namespace {

// The level is entered when its 200 ms fade ends; its countdown starts then.
constexpr int kLevelFadeMs = 200;

// Taps Sea level 1 on Theme1 and waits exactly for its entry, so tick n comes n seconds later.
void enterSeaLevel1AtEntry(GameProcess& game, const std::string& randomValues = "") {
  game.advance(kSplashMs);
  tapSceneButton(game, "Theme1");
  // Sent before the tap that opens the level, so that the deal can draw these numbers. An empty
  // string sends no command and leaves the deal to the game.
  if (!randomValues.empty()) game.send("random " + randomValues);
  game.tapCentre(only(byField(game.dump(), "scene", "Sea_level1"), "level 1"));
  game.advance(kLevelFadeMs);
  // An ASSERT in a helper ends the helper, not the test that called it, and it needs a function
  // returning void.
  ASSERT_EQ(game.scene().at("current"), "Sea_level1");
}

// The suffix is both what is searched for and the label handed to only().
Json shownOne(const Json& dump, const std::string& suffix) { return only(shownWithPathSuffix(dump, suffix), suffix); }

// Lets the level's 40 seconds run out and the overlay fade in; what the screen shows then.
Json runToTimeOver(GameProcess& game) {
  // Forty ticks of one second, then the fade. It counts from the level's entry, so call it soon
  // after enterSeaLevel1AtEntry().
  game.advance(40000 + kOverlayFadeMs);
  return game.dump();
}

TEST(OverlayTest, PauseFreezesTheCountdownAndResumeRunsOnToTimeOverAtTheLimit) {
  // The folder is declared before the game, so it is destroyed after it: the process has ended
  // before its documents are removed.
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game);
  // The counts in this test fit 20 blocks less one for every two ticks: 18 after tick 5, 17 after
  // tick 6, 1 after tick 39 and 0 after tick 40.
  EXPECT_EQ(litBlocks(game.dump(), "Sea_level1"), 20);
  // Stopping in the middle of a second leaves 500 ms of it open, which the resume part below
  // measures.
  game.advance(5500);  // tick 5 came at 5000: 18 blocks
  const Json before = game.dump();
  ASSERT_EQ(litBlocks(before, "Sea_level1"), 18);

  game.tapCentre(only(byPath(before, "PauseSceneImages/iPhone/pause-btn.png"), "the pause button"));
  game.advance(kOverlayFadeMs);
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  const Json paused = game.dump();
  EXPECT_TRUE(hasShownText(paused, "PAUSED"));
  EXPECT_FALSE(shown(only(byPath(paused, "PauseSceneImages/iPhone/pause-btn.png"), "pause button")));
  const Json resume = shownOne(paused, "PauseSceneImages/iPhone/resume-btn.png");
  EXPECT_TRUE(resume.at("touchable").get<bool>());
  // A pause offers resume but not next; the win and the time-over are told apart by the same
  // buttons further down.
  EXPECT_TRUE(shownWithPathSuffix(paused, "next-btn.png").empty());

  // Twenty seconds under the overlay: no tick, no time-over, and the board takes no touch.
  int blocked = 0;
  for (const Slot& s : boardOf(paused, "Sea_level1")) {
    bool onAButton = false;  // those taps belong to the overlay's buttons
    for (const Json& o : objects(paused))
      if (o.at("in") == "pause" && o.at("touchable").get<bool>() &&
          inside(o, s.cover->at("x").get<double>(), s.cover->at("y").get<double>()))
        onAButton = true;
    if (onAButton) continue;
    game.tapCentre(*s.cover);
    ++blocked;
  }
  // Keeps the modal check from passing on nothing: if the buttons lay over nearly every card, few
  // taps would have reached the board.
  EXPECT_GE(blocked, 4);
  // More games shows the ad service's page and leaves the overlay and the countdown alone.
  game.calls();
  game.tapCentre(shownOne(paused, "Level/iPhone/more-game-btn.png"));
  // The answer to the calls() before the tap was dropped, so this one holds just what the tap
  // brought.
  const Json more = game.calls().at("calls");
  ASSERT_EQ(more.size(), 2u) << brief(more);
  EXPECT_EQ(more.at(0).at("call"), "showMoreApps");
  EXPECT_EQ(more.at(1).at("call"), "cacheMoreApps");
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  game.advance(20000);
  const Json still = game.dump();
  // A countdown still running would have passed tick 25 by now and shown at most 8 blocks.
  EXPECT_EQ(litBlocks(still, "Sea_level1"), 18);
  EXPECT_FALSE(hasShownText(still, "TimeOver"));
  // A tap that got through to the board would have turned its card and hidden the cover.
  for (const Slot& s : boardOf(still, "Sea_level1")) EXPECT_TRUE(shown(*s.cover)) << "the overlay is modal";

  // Resume keeps the 500 ms left of the interrupted second.
  game.tapCentre(resume);
  game.advance(kOverlayFadeMs);
  EXPECT_TRUE(game.scene().at("overlay").is_null());
  EXPECT_TRUE(shown(only(byPath(game.dump(), "PauseSceneImages/iPhone/pause-btn.png"), "pause button")));
  // The fade cancels out: with the wait above this makes 600 ms since the resume tap, 100 ms past
  // tick 6. The countdown thus has to run on from the tap, not from the end of the fade.
  game.advance(500 - kOverlayFadeMs + 100);  // tick 6
  EXPECT_EQ(litBlocks(game.dump(), "Sea_level1"), 17);

  // Ticks 7 to 40 take 34 s more; tick 40 is the limit.
  game.advance(34000 - 100 - 1);
  EXPECT_TRUE(game.scene().at("overlay").is_null()) << "one millisecond before tick 40";
  // From 100 ms past tick 6, another 33899 ms lands 33999 ms past it, so 39 ticks have come and 20
  // - 19 = 1 block is left.
  EXPECT_EQ(litBlocks(game.dump(), "Sea_level1"), 1);
  // This millisecond brings tick 40. The overlay is current at once, while its contents are
  // checked after the fade.
  game.advance(1);
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  game.advance(kOverlayFadeMs);
  const Json over = game.dump();
  EXPECT_TRUE(hasShownText(over, "TimeOver"));
  EXPECT_EQ(litBlocks(over, "Sea_level1"), 0) << "the bar empties in the same tick";
  EXPECT_FALSE(shown(only(byPath(over, "PauseSceneImages/iPhone/pause-btn.png"), "pause button")));
  EXPECT_EQ(shownWithPathSuffix(over, "Level/iPhone/LoseLevel_iPhone.png").size(), 1u);
  EXPECT_TRUE(byPath(over, "Level/iPhone/WinLevel_iPhone.png").empty());
  // The restart picture comes from the iPad folder on an iPhone too; the other four are iPhone
  // pictures.
  for (const char* b : {"PauseSceneImages/iPad/restart-btn.png", "PauseSceneImages/iPhone/home-btn.png",
                        "PauseSceneImages/iPhone/facebook-btn.png", "PauseSceneImages/iPhone/twitter-btn.png",
                        "Level/iPhone/more-game-btn.png"}) {
    bool reachable = false;
    // More than one shown object may end in the same path, so one touchable match is enough.
    for (const Json& o : shownWithPathSuffix(over, b)) reachable = reachable || o.at("touchable").get<bool>();
    EXPECT_TRUE(reachable) << b;
  }
  EXPECT_TRUE(shownWithPathSuffix(over, "next-btn.png").empty());
  EXPECT_TRUE(shownWithPathSuffix(over, "resume-btn.png").empty());
  // finish() sends quit and returns the exit status; a game killed by a signal would give 128 plus
  // its number, so a crash on the way out fails here as well.
  EXPECT_EQ(game.finish(), 0);
}

TEST(OverlayTest, RestartGoesThroughReloadToAFreshLevelWithAFullCountdown) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game, "1 1 1 1 1 1 1 1");
  // Turn one card so the old attempt leaves a trace that a fresh level must not have.
  const auto first = boardOf(game.dump(), "Sea_level1");
  // Proves that the scripted numbers reached the deal. Without it, the different first card after
  // the restart would say nothing about a new deal.
  ASSERT_EQ(fieldText(first[0].card, "myName"), "Sea/iPhone/1");
  game.tapCentre(*first[0].cover);
  const Json over = runToTimeOver(game);
  ASSERT_TRUE(hasShownText(over, "TimeOver"));

  // Other numbers than the first time, sent before the tap so that the new deal draws them.
  game.send("random 99 99 99 99 99 99 99 99");
  game.tapCentre(shownOne(over, "PauseSceneImages/iPad/restart-btn.png"));
  // A stop halfway catches the scene in between: at 260 ms after the tap reload is current, and by
  // 510 ms the level is back.
  game.advance(260);
  EXPECT_EQ(game.scene().at("current"), "reload");
  game.advance(250);
  const Json s = game.scene();
  EXPECT_EQ(s.at("current"), "Sea_level1");
  EXPECT_EQ(s.at("previous"), "reload");
  EXPECT_TRUE(s.at("overlay").is_null());

  const Json fresh = game.dump();
  const auto board = boardOf(fresh, "Sea_level1");
  ASSERT_EQ(board.size(), 8u);
  EXPECT_EQ(fieldText(board[0].card, "myName"), "Sea/iPhone/4") << "a new deal";
  for (const Slot& sl : board) {
    // Alpha 0 with the cover shown is a card lying face down, so the card turned in the first
    // attempt has left no trace.
    EXPECT_EQ(sl.card.at("alpha").get<double>(), 0);
    EXPECT_TRUE(shown(*sl.cover));
  }
  EXPECT_EQ(litBlocks(fresh, "Sea_level1"), 20);
  EXPECT_TRUE(shown(only(byPath(fresh, "PauseSceneImages/iPhone/pause-btn.png"), "pause button")));
  EXPECT_FALSE(hasShownText(fresh, "TimeOver"));

  // The new attempt's countdown was not cancelled by the restart: it reaches its own limit.
  game.advance(39500);
  // With the level entered somewhere within the 250 ms step above, between 39500 and 39750 ms have
  // gone, still short of 40 s. The next 600 ms cross the limit in either case.
  EXPECT_TRUE(game.scene().at("overlay").is_null());
  game.advance(600);
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  EXPECT_TRUE(hasShownText(game.dump(), "TimeOver"));
  EXPECT_EQ(game.finish(), 0);
}

// One scripted outcome and what must follow: outcome goes to the twitter command, message is the
// alert text expected for it, and the three clock numbers must come out as timeText. They are
// written without padding, so 9, 5, 7 reads "9:5.7".
struct TwitterCase {
  const char* outcome;
  const char* message;
  int hh, mm, ss;
  const char* timeText;
  int answer;  // alert button: 1 "OK", 2 "See More"
};
// Test names and failure messages show the case by its label.
void PrintTo(const TwitterCase& c, std::ostream* os) { *os << c.outcome << " at " << c.timeText; }

class TwitterTest : public ::testing::TestWithParam<TwitterCase> {};

TEST_P(TwitterTest, TheTweetItsAlertAndSeeMore) {
  const TwitterCase& c = GetParam();
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game);
  const Json over = runToTimeOver(game);
  ASSERT_TRUE(hasShownText(over, "TimeOver"));
  game.calls();  // only what the tap brings from here on

  // The clock is set after the 40 seconds have run and right before the tap, so that no elapsed
  // time can shift the text in the tweet.
  game.send("time " + std::to_string(c.hh) + " " + std::to_string(c.mm) + " " + std::to_string(c.ss));
  game.send(std::string("twitter ") + c.outcome);
  const Json twitter = overlayButtonOf(over, "PauseSceneImages/iPhone/twitter-btn.png");
  // Stops the test before the tap, which reads x and y and would throw on a value that is no
  // object.
  ASSERT_TRUE(twitter.is_object());
  game.tapCentre(twitter);
  const Json calls = game.calls().at("calls");
  ASSERT_EQ(calls.size(), 2u) << brief(calls);
  EXPECT_EQ(calls.at(0).at("service"), "twitter");
  EXPECT_EQ(calls.at(0).at("call"), "tweet");
  const Json& args = calls.at(0).at("args");
  ASSERT_EQ(args.size(), 4u) << brief(args);
  EXPECT_EQ(args.at(0), "tweet");
  EXPECT_EQ(args.at(1), "statuses/update.json");
  EXPECT_EQ(args.at(2), "POST");
  const std::string status = args.at(3).get<std::string>();
  const std::string head = "status=ZUMBELO!!, ";
  // The time follows "at" without a space, so the first case must end in "played at9:5.7".
  const std::string tail = std::string(" An awesome game played at") + c.timeText;
  // rfind with position 0 looks at the start alone, which makes it a test for a prefix.
  ASSERT_EQ(status.rfind(head, 0), 0u) << status;
  // Head and tail must both fit without overlapping; otherwise the unsigned subtraction that cuts
  // out the page address would wrap round.
  ASSERT_GE(status.size(), head.size() + tail.size());
  EXPECT_EQ(status.substr(status.size() - tail.size()), tail) << status;
  // What lies between head and tail is the page address. It is taken from the tweet and not
  // written down here, and the See More case compares the opened page with it.
  const std::string pageUrl = status.substr(head.size(), status.size() - head.size() - tail.size());
  EXPECT_FALSE(pageUrl.empty());

  EXPECT_EQ(calls.at(1).at("service"), "alert");
  const Json& alert = calls.at(1).at("args");
  ASSERT_EQ(alert.size(), 4u) << brief(alert);
  EXPECT_EQ(alert.at(0), "Zumbelo");
  EXPECT_EQ(alert.at(1), c.message);
  EXPECT_EQ(alert.at(2), "OK");
  EXPECT_EQ(alert.at(3), "See More");

  // The answer counts buttons from 1, so 1 is "OK" and 2 is "See More", the last two arguments of
  // the alert.
  game.send("alert " + std::to_string(c.answer));
  const Json after = game.calls().at("calls");
  if (c.answer == 2) {
    ASSERT_EQ(after.size(), 1u) << brief(after);
    EXPECT_EQ(after.at(0).at("service"), "openURL");
    ASSERT_EQ(after.at(0).at("args").size(), 1u);
    EXPECT_EQ(after.at(0).at("args").at(0), pageUrl) << "See More opens the page named in the tweet";
  } else {
    EXPECT_EQ(after.size(), 0u) << brief(after);
  }
  // The overlay stays: restart and home are still there.
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  EXPECT_EQ(shownWithPathSuffix(game.dump(), "PauseSceneImages/iPhone/home-btn.png").size(), 1u);
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TwitterTest,
                         ::testing::Values(TwitterCase{"posted", "Tweet Posted", 9, 5, 7, "9:5.7", 2},
                                           TwitterCase{"cancelled", "Twitter Cancel", 14, 30, 5, "14:30.5", 2},
                                           TwitterCase{"failed", "Twitter Failed", 0, 0, 0, "0:0.0", 2},
                                           TwitterCase{"posted", "Tweet Posted", 23, 59, 59, "23:59.59", 1}),
                         [](const ::testing::TestParamInfo<TwitterCase>& i) {
                           // Test names must be unique within the suite. "posted" occurs twice and
                           // is told apart by its answer, as postedSeeMore and postedOk; another
                           // posted case with the same answer would clash.
                           return std::string(i.param.outcome) + (i.param.answer == 2 ? "SeeMore" : "Ok");
                         });

// The two flags vary separately: a failed login still opens the page but makes no graph request,
// while a cancelled one does neither.
struct FacebookCase {
  const char* phase;
  bool pageOpens;
  bool graphRequest;
};
// Test names and failure messages show the case by its label.
void PrintTo(const FacebookCase& c, std::ostream* os) { *os << c.phase; }

class FacebookTest : public ::testing::TestWithParam<FacebookCase> {};

TEST_P(FacebookTest, EachTapLogsInAndOpensThePageUnlessCancelled) {
  const FacebookCase& c = GetParam();
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game);
  const Json over = runToTimeOver(game);
  ASSERT_TRUE(hasShownText(over, "TimeOver"));
  const Json facebook = overlayButtonOf(over, "PauseSceneImages/iPhone/facebook-btn.png");
  ASSERT_TRUE(facebook.is_object());
  game.calls();

  // Two taps, each with the scripted outcome: every tap logs in again.
  for (int tap = 1; tap <= 2; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    // The outcome is scripted anew for each tap, and calls() at the end of each round takes that
    // round's calls, so the second tap is judged on its own.
    game.send(std::string("facebook ") + c.phase);
    game.tapCentre(facebook);
    game.advance(100);
    const Json calls = game.calls().at("calls");
    // Flattened to "service.call" so that one comparison covers which calls came, how many and in
    // what order.
    std::vector<std::string> seen;
    for (const Json& call : calls)
      seen.push_back(call.at("service").get<std::string>() + "." + call.at("call").get<std::string>());
    std::vector<std::string> expected = {"facebook.login"};
    if (c.graphRequest) expected.push_back("facebook.request");
    if (c.pageOpens) expected.push_back("openURL.open");
    EXPECT_EQ(seen, expected) << brief(calls);
    // The comparison above does not stop the test, so an empty list must be caught before at(0).
    ASSERT_GE(calls.size(), 1u);
    const Json& login = calls.at(0).at("args");
    ASSERT_EQ(login.size(), 3u) << brief(login);
    EXPECT_EQ(login.at(1), "user_likes");
    EXPECT_EQ(login.at(2), "publish_stream");
    if (c.graphRequest) {
      EXPECT_EQ(calls.at(1).at("args").at(0), "me/likes");
    }
    if (c.pageOpens) {
      // The page is opened last, at index 2 after a graph request and at index 1 without one,
      // hence the count from the end.
      const std::string url = calls.at(calls.size() - 1).at("args").at(0).get<std::string>();
      EXPECT_EQ(url.rfind("http", 0), 0u) << url;
    }
  }
  // The overlay stays up and its way home still works.
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  // The position comes from the dump taken before the two taps, which holds because the overlay
  // has stayed up since.
  game.tapCentre(shownOne(over, "PauseSceneImages/iPhone/home-btn.png"));
  game.advance(600);
  EXPECT_EQ(game.scene().at("current"), "Theme1");
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, FacebookTest,
                         ::testing::Values(FacebookCase{"login", true, true},
                                           FacebookCase{"loginCancelled", false, false},
                                           FacebookCase{"loginFailed", true, false}),
                         [](const ::testing::TestParamInfo<FacebookCase>& i) { return std::string(i.param.phase); });

TEST(OverlayTest, TheLastPairClearedUnderThePauseOverlayEndsInSuccess) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game, "1 1 1 1 1 1 1 1");
  const auto board = boardOf(game.dump(), "Sea_level1");
  ASSERT_EQ(board.size(), 8u);
  turnPairsInDealOrder(game, board);
  // Goes 500 ms into the last pair's delay, so the pause falls while that pair is still pending.
  game.advance(500);
  game.tapCentre(only(byPath(game.dump(), "PauseSceneImages/iPhone/pause-btn.png"), "the pause button"));
  game.advance(kOverlayFadeMs);
  ASSERT_TRUE(hasShownText(game.dump(), "PAUSED"));
  // Enough for the rest of the pair's delay: unlike the countdown, it has to run on under the
  // pause overlay.
  game.advance(kPairDelayMs);
  const Json win = game.dump();
  // The scene's name is "pause" for the win as well, so the text and the buttons have to tell the
  // two showings apart.
  EXPECT_EQ(game.scene().at("overlay"), "pause");
  EXPECT_TRUE(hasShownText(win, "Success"));
  EXPECT_FALSE(hasShownText(win, "PAUSED")) << "the new showing replaces the old one";
  EXPECT_TRUE(shownWithPathSuffix(win, "resume-btn.png").empty());
  EXPECT_EQ(shownWithPathSuffix(win, "PauseSceneImages/iPhone/next-btn.png").size(), 1u);
  // And the win counts: Theme1 opens level 2.
  game.tapCentre(shownOne(win, "PauseSceneImages/iPhone/home-btn.png"));
  game.advance(600);
  // fieldText() writes flags out as words, hence the comparison with the text "true".
  EXPECT_EQ(fieldText(only(byField(game.dump(), "scene", "Sea_level2"), "level 2"), "enabled"), "true");
  EXPECT_EQ(game.finish(), 0);
}

TEST(OverlayTest, LeavingDuringAPendingPairLeavesNothingBehind) {
  TempDir dir;
  GameProcess game({"iphone", dir.str(), {}});
  enterSeaLevel1AtEntry(game, "1 1 1 1 1 1 1 1");
  const auto board = boardOf(game.dump(), "Sea_level1");
  ASSERT_EQ(board.size(), 8u);
  // A mismatch (slots 1 and 3), paused at once and left for home while its 1250 ms run.
  game.tapCentre(*board[0].cover);
  game.tapCentre(*board[2].cover);
  game.tapCentre(only(byPath(game.dump(), "PauseSceneImages/iPhone/pause-btn.png"), "the pause button"));
  game.advance(kOverlayFadeMs);
  game.tapCentre(shownOne(game.dump(), "PauseSceneImages/iPhone/home-btn.png"));
  game.advance(600);
  ASSERT_EQ(game.scene().at("current"), "Theme1");
  game.advance(3000);
  const Json theme = game.dump();
  // The 3000 ms above outlast the pending 1250 ms, so anything the old pair still did would have
  // happened in Theme1 by now. No object may still belong to the level.
  for (const Json& o : objects(theme)) EXPECT_NE(o.at("in"), "Sea_level1") << brief(o);
  const Json audio = game.audio();
  EXPECT_EQ(audio.at("channels").at(0).at("state"), "playing") << "the menu music resumes";
  EXPECT_EQ(audio.at("channels").at(1).at("state"), "stopped") << "the level music stops";
  // A new visit is a new board.
  tapSceneButton(game, "Sea_level1");
  for (const Slot& s : boardOf(game.dump(), "Sea_level1")) {
    EXPECT_EQ(s.card.at("alpha").get<double>(), 0);
    EXPECT_TRUE(shown(*s.cover));
  }
  EXPECT_EQ(game.finish(), 0);
}

// The panel's folder and the animation sheet are separate fields because they do not go together:
// TallScreen has the iPad panel with the iPhone sheet.
struct ThemeCompleteCase {
  const char* label;
  const char* device;
  const char* layout;  // "iPad" or "iPhone" folders of the panel
  const char* sheet;
  bool successImage;  // the level lays "Default-Portrait.png" over itself on the win
  bool restart;       // leave the panel by restart (else by next)
};
// Test names and failure messages show the case by its label.
void PrintTo(const ThemeCompleteCase& c, std::ostream* os) { *os << c.label; }

class ThemeCompleteTest : public ::testing::TestWithParam<ThemeCompleteCase> {};

TEST_P(ThemeCompleteTest, WinningSeaLevel5PlaysTheAnimationThenThePanelLeadsToTheMenu) {
  const ThemeCompleteCase& c = GetParam();
  const std::string folder = std::string("PauseSceneImages/") + c.layout + "/";
  TempDir dir;
  GameProcess game({c.device, dir.str(), {}});
  game.advance(kSplashMs);
  tapSceneButton(game, "Theme1");
  tapSceneButton(game, "Sea_level1");
  // Levels 1 to 4, each won and left through next.
  for (int level = 1; level <= 4; ++level) {
    const std::string name = "Sea_level" + std::to_string(level);
    ASSERT_EQ(game.scene().at("current"), name);
    // The count is in pairs: 4, 6, 8 and 10 for levels 1 to 4. The same rule gives 12 pairs for
    // level 5, the 24 cards checked below.
    ASSERT_EQ(clearBoard(game, name), 2 * level + 2) << name;
    const Json win = game.dump();
    ASSERT_TRUE(hasShownText(win, "Success")) << name;
    game.tapCentre(shownOne(win, folder + "next-btn.png"));
    game.advance(kSceneChangeMs + kOverlayFadeMs);
  }
  ASSERT_EQ(game.scene().at("current"), "Sea_level5");

  // All but the last pair, then the last pair by hand to time what follows.
  const auto board = boardOf(game.dump(), "Sea_level5");
  ASSERT_EQ(board.size(), 24u);
  int pairs = 0;
  // The board is read afresh each round, since cleared cards drop out of it, and the loop leaves
  // the last two.
  while (boardOf(game.dump(), "Sea_level5").size() > 2) {
    // clearBoard would run to the end; play single pairs here.
    const auto b = boardOf(game.dump(), "Sea_level5");
    const Slot& a = b[0];
    // Looks for the partner of the first slot. The address test is needed because a card's name
    // equals its own.
    for (const Slot& o : b)
      if (&o != &a && fieldText(o.card, "myName") == fieldText(a.card, "myName")) {
        const auto p1 = clearPointOf(*a.cover, b);
        const auto p2 = clearPointOf(*o.cover, b);
        game.tap(p1.first, p1.second);
        game.tap(p2.first, p2.second);
        // Waits out the pair's delay with 50 ms to spare, so the next dump no longer has the two
        // cards.
        game.advance(kPairDelayMs + 50);
        ++pairs;
        // The inner loop must end here: b still lists the two cards just cleared, and its slots no
        // longer match the screen.
        break;
      }
    // Pairs that are tapped but stay on the board would repeat without end; the twelfth round
    // stops the test.
    ASSERT_LT(pairs, 12);
  }
  ASSERT_EQ(pairs, 11);
  const auto last = boardOf(game.dump(), "Sea_level5");
  ASSERT_EQ(last.size(), 2u);
  const auto p1 = clearPointOf(*last[0].cover, last);
  const auto p2 = clearPointOf(*last[1].cover, last);
  game.tap(p1.first, p1.second);
  game.tap(p2.first, p2.second);
  // No 50 ms to spare this time: the next dump must catch the overlay while it is still fading in.
  game.advance(kPairDelayMs);  // the success sequence and the overlay's start

  EXPECT_EQ(game.scene().at("overlay"), "pause");
  const Json fading = game.dump();
  const auto image = byPath(fading, "Default-Portrait.png");
  if (c.successImage) {
    ASSERT_EQ(image.size(), 1u) << "the success image while the overlay fades in";
    EXPECT_EQ(image[0].at("in"), "Sea_level5");
    EXPECT_EQ(image[0].at("width").get<double>(), 768);
    EXPECT_EQ(image[0].at("height").get<double>(), 1024);
  } else {
    EXPECT_TRUE(image.empty()) << "only the iPad class lays the success image";
  }
  // The end of this fade is the zero point of the animation's 8050 ms, and the waits below are
  // counted from here.
  game.advance(kOverlayFadeMs);
  const Json anim = game.dump();
  const Json sprite = only(byPath(anim, c.sheet), c.sheet);
  EXPECT_EQ(sprite.at("kind"), "sprite");
  EXPECT_EQ(sprite.at("in"), "pause");
  EXPECT_TRUE(shown(sprite));
  EXPECT_TRUE(byPath(anim, "Default-Portrait.png").empty()) << "no success image left over the board";
  EXPECT_TRUE(byPath(anim, folder + "buttons-bg.png").empty()) << "no panel during the animation";
  EXPECT_FALSE(hasShownText(anim, "Success")) << "the theme-complete path shows no status text";
  for (const Json& o : objects(anim))
    if (o.at("in") == "pause") {
      EXPECT_FALSE(o.at("touchable").get<bool>()) << "no button yet: " << brief(o);
    }
  EXPECT_EQ(litBlocks(anim, "Sea_level5"), 0) << "the bar is hidden on a fifth level's win";
  for (const Json& f : byPath(anim, std::string("Theme/") + (std::string(c.layout) == "iPad" ? "iPad" : "iPhone") +
                                        "/progress-bar-black.png"))
    EXPECT_FALSE(shown(f)) << "and its frame";

  // Together with frame 44 at 8049 ms this shows that the animation begins at its first frame and
  // does not loop.
  EXPECT_EQ(sprite.at("frame").get<double>(), 1) << "the animation starts with the showing";
  // The animation is modal and has no button: taps all over the screen change nothing.
  game.advance(1000);
  // Five steps each way, 0.1 to 0.9, make 25 taps. Twice the sprite's centre stands for the
  // screen's size, so a centre at x 160 gives taps at 32, 96, 160, 224 and 288.
  for (double fx = 0.1; fx < 1; fx += 0.2)
    for (double fy = 0.1; fy < 1; fy += 0.2)
      game.tap(fx * 2 * sprite.at("x").get<double>(), fy * 2 * sprite.at("y").get<double>());
  // Leaves time for a scene change to finish, so one set off by a tap would show in the checks
  // below.
  game.advance(kSceneChangeMs);
  EXPECT_EQ(game.scene().at("current"), "Sea_level5");
  EXPECT_EQ(game.scene().at("overlay"), "pause");

  // 8050 ms after the showing was entered (its fade done): the sprite holds its last frame, then
  // the panel.
  game.advance(8049 - 1000 - kSceneChangeMs);
  // The two waits above were taken off, so this is exactly 8049 ms in. A wait added in between
  // must be subtracted there too.
  const Json late = game.dump();
  const Json lastFrame = only(byPath(late, c.sheet), "the animation at 8049 ms");
  EXPECT_EQ(lastFrame.at("frame").get<double>(), 44) << "played once and held";
  EXPECT_TRUE(byPath(late, folder + "buttons-bg.png").empty());
  // The one millisecond pins the switch: the sheet is still there at 8049 ms and gone at 8050 ms,
  // with the panel in its place.
  game.advance(1);
  const Json panel = game.dump();
  EXPECT_TRUE(byPath(panel, c.sheet).empty()) << "the animation is removed at 8050 ms";
  EXPECT_EQ(shownWithPathSuffix(panel, folder + "buttons-bg.png").size(), 1u);
  EXPECT_FALSE(hasShownText(panel, "Success"));
  const Json next = shownOne(panel, folder + "next-btn.png");
  EXPECT_TRUE(next.at("touchable").get<bool>());
  // The picture's name differs along with its folder: Level/iPad/WinLevel.png against
  // Level/iPhone/WinLevel_iPhone.png.
  EXPECT_EQ(shownWithPathSuffix(panel, std::string("Level/") + c.layout + "/WinLevel" +
                                           (std::string(c.layout) == "iPad" ? "" : "_iPhone") + ".png")
                .size(),
            1u);

  if (c.restart) {
    // Restart from the theme-complete panel plays the fifth level again, from a new deal.
    game.tapCentre(shownOne(panel, std::string("PauseSceneImages/iPad/restart-btn.png")));
    // Two scene changes, first to reload and then back to the level.
    game.advance(2 * kSceneChangeMs);
    const Json s = game.scene();
    EXPECT_EQ(s.at("current"), "Sea_level5");
    EXPECT_EQ(s.at("previous"), "reload");
    EXPECT_TRUE(s.at("overlay").is_null());
    const Json again = game.dump();
    // All 24 cards and a full bar show that nothing of the won board or its hidden bar was carried
    // over.
    EXPECT_EQ(boardOf(again, "Sea_level5").size(), 24u);
    EXPECT_EQ(litBlocks(again, "Sea_level5"), 20);
    EXPECT_TRUE(byPath(again, "Default-Portrait.png").empty());
  } else {
    // Next after the theme's last level leads to the menu.
    game.tapCentre(next);
    game.advance(kSceneChangeMs + kOverlayFadeMs);
    const Json s = game.scene();
    // There is no sixth level to go on to, so next ends at the menu and the overlay has to be
    // gone.
    EXPECT_EQ(s.at("current"), "menu");
    EXPECT_TRUE(s.at("overlay").is_null());
  }
  EXPECT_EQ(game.finish(), 0);
}

// The first and third cases leave the panel by restart, the other three by next, so the iPad and
// iPhone layouts each see both ways out.
INSTANTIATE_TEST_SUITE_P(
    Devices, ThemeCompleteTest,
    ::testing::Values(
        ThemeCompleteCase{"iPad", "ipad", "iPad", "Theme/iPad/ThemeLevel.png", true, true},
        ThemeCompleteCase{"iPhone", "iphone", "iPhone", "Theme/iPhone/ThemeLevel_iPhone.png", false, false},
        ThemeCompleteCase{"TallIPhone", "iphone5", "iPhone", "Theme/iPhone/ThemeLevel_iPhone.png", false, true},
        ThemeCompleteCase{"Other", "android-tablet", "iPhone", "Theme/iPhone/ThemeLevel_iPhone.png", false, false},
        // Large panel and buttons, yet the small animation and no success image.
        ThemeCompleteCase{"TallScreen", "android-phone", "iPad", "Theme/iPhone/ThemeLevel_iPhone.png", false, false}),
    [](const ::testing::TestParamInfo<ThemeCompleteCase>& i) { return std::string(i.param.label); });

}  // namespace
}  // namespace e2e
