// The level frame: the deal and draw order, audio on entry and exit, the success path, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "level_fixture.h"

namespace zumbelo {
namespace {

using testing::TestDevice;
using testing::LevelRun;

// Plays every pair of a board dealt in deck order, leaving the last `keep` pairs.
void playPairs(LevelRun& run, LevelScene* lv, int keep = 0) {
  // A deck-order deal puts pair p in slots 2p-1 and 2p, so the board must have been dealt with
  // dealInOrder() first. With 8 slots and keep = 1, the loop runs p = 1 to 3, touches slots 1 to 6
  // and leaves 7 and 8 covered.
  const int pairs = lv->board().size() / 2;
  for (int p = 1; p <= pairs - keep; ++p) {
    run.tapCover(lv, 2 * p - 1);
    run.tapCover(lv, 2 * p);
    // Waits out the delay that follows a second card. Touches made during it do nothing, so
    // without this step the next pair's taps would be lost.
    run.h.advance(1250);
  }
}

// Finds the first event that starts with `prefix` and contains `part` anywhere; the default empty
// `part` matches every event. The result is -1 when nothing matches, so callers check for >= 0
// before they compare two positions.
int indexOf(const std::vector<std::string>& events, const std::string& prefix, const std::string& part = "") {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].rfind(prefix, 0) == 0 && events[i].find(part) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Sounds started since the recorder held `before` events (channels that run out log a stop too).
int playsSince(LevelRun& run, std::size_t before) {
  const auto events = run.audioEvents();
  // `before` is a log size taken earlier, which makes it the index of the first newer event. If
  // nothing was logged since, the loop doesn't run and the count is 0.
  int n = 0;
  for (std::size_t i = before; i < events.size(); ++i)
    if (events[i].rfind("play", 0) == 0) ++n;
  return n;
}

// A value of another type, or nothing at all, gives false instead of throwing, so this checks the
// stored type as well as the number. Exact comparison is fine for the small whole numbers used
// here.
bool holdsNumber(const Value& v, double n) {
  const double* d = std::get_if<double>(&v);
  return d && *d == n;
}

// ---- Deal and board ----

TEST(Deal, LowestDrawsLayTheDeckInOrder) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  ASSERT_EQ(lv->board().size(), 8);
  EXPECT_TRUE(lv->buttonImages().empty());
  EXPECT_EQ(lv->board().dealtCount, 8);
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    // Integer division maps two neighbouring slots to one pair image: slots 1 and 2 give 1, slots
    // 7 and 8 give 4.
    const std::string name = "Sea/iPad/" + std::to_string((k + 1) / 2);
    auto card = lv->board().card(k);
    auto cover = lv->board().cover(k);
    EXPECT_EQ(card->fieldString("myName"), name);
    EXPECT_EQ(card->fieldNumber("number"), k);
    EXPECT_EQ(card->path(), name + ".png");
    EXPECT_EQ(card->alpha, 0);
    EXPECT_TRUE(cover->isVisible);
    EXPECT_EQ(cover->x, card->x);
    EXPECT_EQ(cover->y, card->y);
    // The cover picture depends on the slot alone, not on the card below: odd slots take house1,
    // even slots house2.
    EXPECT_EQ(cover->path(), std::string("Sea/iPad/") + (k % 2 ? "house1.png" : "house2.png"));
  }
  // Slot 1 of Sea level 1 at (768 / 3.65, 1024 / 2.5); pair image 3 drawn at 180 x 155.
  EXPECT_NEAR(lv->board().card(1)->x, 210.4, 0.05);
  // 1024 / 2.5 is 409.6 up to rounding, hence the tiny tolerance. The x above is compared with a
  // value rounded to one decimal (768 / 3.65 = 210.41...), which needs the wider one.
  EXPECT_NEAR(lv->board().card(1)->y, 409.6, 1e-9);
  EXPECT_EQ(lv->board().card(5)->width(), 180);
  EXPECT_EQ(lv->board().card(5)->height(), 155);
  EXPECT_EQ(lv->board().cover(7)->width(), 140);
  EXPECT_EQ(lv->board().cover(7)->height(), 152);
}

// The mirror of the deck-order deal: slot k gets pair 12 - (k - 1) / 2 in integer division. Slot 2
// gives 12 - 0 = 12 and slot 23 gives 12 - 11 = 1.
TEST(Deal, HighestDrawsLayTheDeckFromItsEnd) {
  LevelRun run;
  run.dealFromEnd();
  LevelScene* lv = run.enter("Sea_level5");
  ASSERT_EQ(lv->board().size(), 24);
  EXPECT_EQ(lv->board().myName(1), "Sea/iPad/12");
  EXPECT_EQ(lv->board().myName(2), "Sea/iPad/12");
  EXPECT_EQ(lv->board().myName(23), "Sea/iPad/1");
  EXPECT_EQ(lv->board().myName(24), "Sea/iPad/1");
  EXPECT_EQ(lv->board().card(1)->height(), 187);
}

TEST(Deal, EveryCardIsDealtOnceWhateverTheDraws) {
  // The first list repeats values such as 3 and 5, so equal draws must still hand out different
  // cards. The second swings between high and low numbers.
  const std::vector<std::vector<int>> draws = {{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4, 6, 2, 6, 4},
                                               {24, 1, 22, 2, 20, 3, 18, 4, 16, 5, 14, 6, 12, 7, 10, 8, 8, 7, 6, 5, 4, 3, 2, 1},
                                               {}};  // the last: the unscripted source
  for (const auto& d : draws) {
    // A fresh run for each list, so draws pushed for one deal can't reach the next.
    LevelRun run;
    for (int v : d) run.h.random().push(v);
    LevelScene* lv = run.enter("Sea_level5");
    std::map<std::string, int> count;
    for (int k = 1; k <= 24; ++k) ++count[lv->board().myName(k)];
    // Twelve different names with two cards each account for all 24 slots, so no card is lost or
    // dealt a second time. The empty buttonImages() below shows the same from the deck's side:
    // nothing is left in it.
    ASSERT_EQ(count.size(), 12u);
    for (const auto& [name, n] : count) EXPECT_EQ(n, 2) << name;
    EXPECT_TRUE(lv->buttonImages().empty());
  }
}

// What one device should show on Sea level 1. The background and the card set are separate
// expectations because they don't go together: kTallScreen pairs the Android background with the
// iPad cards, kOther pairs the same background with the iPhone cards.
struct LayoutCase {
  const TestDevice* device;
  const char* background;
  double bgW, bgH;
  const char* firstCard;
  double cardW, cardH;
  const char* firstCover;
  double coverW, coverH;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.device->name; }

class DealPerClass : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DealPerClass, TakesTheDeckAndSizesOfItsLayout) {
  const LayoutCase& c = GetParam();
  LevelRun run(*c.device);
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  // Expected positions come from the device's own content size, so one set of formulas serves
  // every case: the background sits at the centre and slot 1 at the fractions 1/3.65 and 1/2.5.
  const double cw = run.rt().display.contentWidth(), ch = run.rt().display.contentHeight();
  EXPECT_EQ(lv->background()->path(), c.background);
  EXPECT_EQ(lv->background()->width(), c.bgW);
  EXPECT_EQ(lv->background()->height(), c.bgH);
  EXPECT_EQ(lv->background()->x, cw / 2);
  EXPECT_EQ(lv->background()->y, ch / 2);
  EXPECT_EQ(lv->board().card(1)->path(), c.firstCard);
  EXPECT_EQ(lv->board().card(1)->width(), c.cardW);
  EXPECT_EQ(lv->board().card(1)->height(), c.cardH);
  EXPECT_EQ(lv->board().cover(1)->path(), c.firstCover);
  EXPECT_EQ(lv->board().cover(1)->width(), c.coverW);
  EXPECT_EQ(lv->board().cover(1)->height(), c.coverH);
  EXPECT_DOUBLE_EQ(lv->board().card(1)->x, cw / 3.65);
  EXPECT_DOUBLE_EQ(lv->board().card(1)->y, ch / 2.5);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceClasses, DealPerClass,
    ::testing::Values(
        LayoutCase{&testing::kIPad, "Sea/iPad/sea-theme-bg_iPad.jpg", 768, 1024, "Sea/iPad/1.png", 120, 102,
                   "Sea/iPad/house1.png", 80, 87},
        LayoutCase{&testing::kTallScreen, "Sea/Android/sea-theme-bg_tablet.jpg", 800, 1280, "Sea/iPad/1.png", 120,
                   102, "Sea/iPad/house1.png", 80, 87},
        LayoutCase{&testing::kIPhone, "Sea/iPhone/sea-theme-bg.jpg", 320, 480, "Sea/iPhone/1.png", 54, 45,
                   "Sea/iPhone/house1.png", 36, 39},
        LayoutCase{&testing::kTallIPhone, "Sea/iPhone5/sea-theme-bg_iPhone5.jpg", 320, 568, "Sea/iPhone/1.png", 54,
                   45, "Sea/iPhone/house1.png", 36, 39},
        LayoutCase{&testing::kOther, "Sea/Android/sea-theme-bg_tablet.jpg", 800, 1280, "Sea/iPhone/1.png", 54, 45,
                   "Sea/iPhone/house1.png", 36, 39}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the spaces go.
      // The names must also be unique, which holds as long as each device appears once in the
      // list.
      std::string s = i.param.device->name;
      std::erase(s, ' ');
      return s;
    });

// The view's children from the bottom: background, frame, bar, pause button, then the board.
std::vector<platform::DisplayObject*> boardOrder(LevelScene* lv) {
  // Index 4 skips the four frame objects, so out[0] is the lowest board object. The pointers are
  // plain ones and don't keep the objects alive; use the list while the level is still loaded.
  std::vector<platform::DisplayObject*> out;
  const auto& kids = lv->view->children();
  for (std::size_t i = 4; i < kids.size(); ++i) out.push_back(kids[i].get());
  return out;
}

// Three boards, each in its own run: level 1 lays all cards and then all covers, level 5
// alternates them slot by slot, and the last one follows a card order given in its definition.
TEST(Board, DrawOrders) {
  {
    LevelRun run;
    LevelScene* lv = run.enter("Sea_level1");
    const auto& kids = lv->view->children();
    ASSERT_EQ(kids.size(), 4u + 16u);
    EXPECT_EQ(kids[0], lv->background());
    EXPECT_EQ(kids[1], lv->progressBarBorder());
    EXPECT_EQ(kids[2], lv->progressBar()->group);
    EXPECT_EQ(kids[3], lv->pauseBtn());
    const auto order = boardOrder(lv);
    // With 8 slots the cards fill positions 0 to 7 and the covers 8 to 15: slot 3 has its card at
    // 2 and its cover at 10. Every cover is therefore drawn above every card.
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(order[k - 1], lv->board().card(k).get()) << k;
      EXPECT_EQ(order[8 + k - 1], lv->board().cover(k).get()) << k;
    }
  }
  {
    LevelRun run;
    LevelScene* lv = run.enter("Sea_level5");
    const auto order = boardOrder(lv);
    ASSERT_EQ(order.size(), 48u);
    // Here each slot adds its cover and then its card: slot 3 has its cover at 4 and its card at
    // 5. A card lies above its own cover but below the covers of later slots.
    for (int k = 1; k <= 24; ++k) {
      EXPECT_EQ(order[2 * (k - 1)], lv->board().cover(k).get()) << k;
      EXPECT_EQ(order[2 * (k - 1) + 1], lv->board().card(k).get()) << k;
    }
  }
  {
    // A level's own card order: the cards go in as it lists them, the covers in slot order.
    LevelDefinition d = seaLevels()[0];
    // The theme folder becomes part of the scene name, so this board registers as "Ordered_level1"
    // beside the Sea levels instead of clashing with "Sea_level1".
    d.themeFolder = "Ordered";
    // The order has to be set before the definition is registered below. It puts slot 8's card at
    // position 0 and slot 1's at position 7.
    d.cardOrder = {8, 6, 4, 2, 7, 5, 3, 1};
    LevelRun run;
    registerLevelScenes(run.game, {d});
    LevelScene* lv = run.enter("Ordered_level1");
    const auto order = boardOrder(lv);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(order[i], lv->board().card(d.cardOrder[i]).get()) << i;
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(order[8 + k - 1], lv->board().cover(k).get()) << k;
  }
}

// ---- Audio on entry and exit ----

TEST(LevelAudio, EntryStartsLevelMusicAndPausesTheMenuMusic) {
  LevelRun run;
  auto menu = run.rt().audio.loadSound("Sound/Menu.mp3");
  // Starts the menu music on channel 1, looping and without a fade, as it would be on the way into
  // a level. The checks below need a playing channel to see it paused.
  run.rt().audio.play(menu, {1, -1, 0});
  LevelScene* lv = run.enter("Sea_level2");
  const auto ch2 = run.rt().audio.channel(2);
  EXPECT_EQ(ch2.path, kLevelMusic);
  EXPECT_EQ(ch2.state, platform::ChannelState::Playing);
  EXPECT_EQ(ch2.loops, -1);
  EXPECT_EQ(lv->levelPlaySound(), 2);
  EXPECT_TRUE(run.rt().audio.isChannelPaused(1));
  EXPECT_GE(indexOf(run.audioEvents(), "play 2", "fade=8000"), 0);  // level 2 fades its music in
}

TEST(LevelAudio, ExitWithoutAWinStopsOnlyTheLevelMusic) {
  LevelRun run;
  auto menu = run.rt().audio.loadSound("Sound/Menu.mp3");
  run.rt().audio.play(menu, {1, -1, 0});
  run.enter("Sea_level1");
  // 0 means that no level has been won in this run, so the exit has no success channel to stop.
  ASSERT_EQ(run.game.playingLevel.levelSuccessPlay(), 0);
  const std::size_t before = run.audioEvents().size();
  run.rt().scenes.gotoScene("Theme1");
  run.rt().runPending();
  EXPECT_FALSE(run.rt().scenes.isLoaded("Sea_level1"));
  const auto events = run.audioEvents();
  // Only the events of the exit are kept. Searching the whole log could find a stop from before it
  // and pass wrongly.
  std::vector<std::string> after(events.begin() + static_cast<long>(before), events.end());
  int stops = 0;
  for (const auto& e : after)
    if (e.rfind("stop", 0) == 0) ++stops;
  // One stop in total, and it is on channel 2, so the exit stopped no other channel. The menu
  // music, paused on entry, plays again afterwards.
  EXPECT_EQ(stops, 1);
  EXPECT_GE(indexOf(after, "stop 2"), 0);
  EXPECT_EQ(run.rt().audio.channel(2).state, platform::ChannelState::Stopped);
  EXPECT_TRUE(run.rt().audio.isChannelPlaying(1));
}

// The channel passes to the levels after the win: a later level left without a win of its own
// stops whatever plays on it then, as well as its own level music.
TEST(LevelAudio, ExitAfterAWinAndEveryLaterExitStopTheSuccessMusicsChannel) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  playPairs(run, lv);
  const int success = run.game.playingLevel.levelSuccessPlay();
  ASSERT_GT(success, 3);
  EXPECT_TRUE(run.rt().audio.isChannelPlaying(success));
  // The first pass leaves the won level 1, the second leaves level 2, and the lines after the loop
  // leave level 3. Levels 2 and 3 are not won, yet the channel number remembered from the first
  // win applies to their exits too.
  for (const char* next : {"Sea_level2", "Sea_level3"}) {
    run.rt().scenes.hideOverlay();
    run.rt().scenes.gotoScene("Theme1");
    run.rt().runPending();
    EXPECT_FALSE(run.rt().audio.isChannelPlaying(success));
    EXPECT_FALSE(run.rt().audio.isChannelPlaying(2));
    EXPECT_EQ(run.game.playingLevel.levelSuccessPlay(), success);  // kept for the rest of the run
    run.enter(next);
    // Nobody wins this level, so the test puts a sound on the remembered channel itself. Without
    // it the channel would be silent already and the next exit would prove nothing.
    run.rt().audio.play(run.rt().audio.loadSound(kSuccessMusic), {success, -1, 0});
    ASSERT_TRUE(run.rt().audio.isChannelPlaying(success));
  }
  run.rt().scenes.gotoScene("Theme1");
  run.rt().runPending();
  EXPECT_FALSE(run.rt().audio.isChannelPlaying(success));
}

// ---- Success path ----

struct SuccessCase {
  // `successImage` tells whether clearing the level adds the full-screen success picture. Of the
  // cases below, that is level 5 on the iPad and on its simulator.
  int level;
  const TestDevice* device;
  bool successImage;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SuccessCase& c, std::ostream* os) { *os << "Sea_level" << c.level << " on " << c.device->name; }

class SuccessPath : public ::testing::TestWithParam<SuccessCase> {};

// Clears the board up to the last pair, then steps across the end of the delay: at 1249 ms nothing
// has happened, at 1250 ms the music, the frame, the picture and the saved progress have all
// changed, and 200 ms later the overlay is up.
TEST_P(SuccessPath, ClearingTheBoard) {
  const SuccessCase& c = GetParam();
  LevelRun run(*c.device);
  run.dealInOrder();
  const std::string scene = "Sea_level" + std::to_string(c.level);
  LevelScene* lv = run.enter(scene);
  playPairs(run, lv, 1);
  const int pairs = lv->board().size() / 2;
  run.tapCover(lv, 2 * pairs - 1);
  run.tapCover(lv, 2 * pairs);
  // Taken after the last touch, so that the turn and match sounds of that touch don't count as
  // sounds of the delay.
  const std::size_t before = run.audioEvents().size();
  run.h.advance(1249);
  EXPECT_EQ(playsSince(run, before), 0);
  EXPECT_TRUE(lv->pauseBtn()->isVisible);
  run.h.advance(1);

  EXPECT_EQ(lv->state(), LevelScene::PlayState::Cleared);
  // Music: the level music stops, then the success music starts, looping, without fade-in.
  const auto events = run.audioEvents();
  const int stop2 = indexOf(events, "stop 2");
  const int success = indexOf(events, "play", kSuccessMusic);
  // Both must be found before they are compared: a missing stop would be -1, which is less than
  // any real index, and the order check would pass without a stop.
  ASSERT_GE(stop2, 0);
  ASSERT_GE(success, 0);
  EXPECT_LT(stop2, success);
  EXPECT_NE(events[static_cast<std::size_t>(success)].find("fade=0"), std::string::npos);
  ASSERT_GT(run.game.playingLevel.levelSuccessPlay(), 0);
  // levelSuccessPlay() is the number of the channel the success music was given, so it can be used
  // to look that channel up.
  const auto ch = run.rt().audio.channel(run.game.playingLevel.levelSuccessPlay());
  EXPECT_EQ(ch.path, kSuccessMusic);
  EXPECT_EQ(ch.loops, -1);
  EXPECT_FALSE(run.rt().audio.isChannelPlaying(2));

  EXPECT_FALSE(lv->pauseBtn()->isVisible);
  // Level 5 differs from the others in two ways: the progress bar and its border are hidden along
  // with the pause button, and the overlay gets "5" as sample_var instead of "anything".
  const bool fifth = c.level == 5;
  EXPECT_EQ(lv->progressBarBorder()->isVisible, !fifth);
  EXPECT_EQ(lv->progressBar()->group->isVisible, !fifth);

  if (c.successImage) {
    ASSERT_TRUE(run.game.playingLevel.backgroundSuccess());
    EXPECT_EQ(run.game.playingLevel.backgroundSuccess()->path(), kSuccessImage.path);
    EXPECT_EQ(run.game.playingLevel.backgroundSuccess()->width(), 768);
    EXPECT_EQ(run.game.playingLevel.backgroundSuccess()->height(), 1024);
    EXPECT_EQ(run.game.playingLevel.backgroundSuccess()->x, run.rt().display.contentWidth() / 2);
    EXPECT_EQ(run.game.playingLevel.backgroundSuccess()->y, run.rt().display.contentHeight() / 2);
    EXPECT_EQ(lv->view->children().back(), run.game.playingLevel.backgroundSuccess());  // on top of everything
  } else {
    // Checks both sides: the game holds no picture object, and no object on display uses the
    // picture's path.
    EXPECT_FALSE(run.game.playingLevel.backgroundSuccess());
    EXPECT_TRUE(run.h.findByPath(kSuccessImage.path).empty());
  }

  // The progress key holds the level number, as a number.
  EXPECT_TRUE(holdsNumber(run.game.settings().loadVar("level" + std::to_string(c.level)), c.level));

  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0], (platform::Params{{"theme", "Theme1"}, {"data", "Success"},
                                               {"sample_var", fifth ? "5" : "anything"}}));
  EXPECT_FALSE(lv->pauseBtn()->isVisible);  // stays hidden while the overlay shows
  EXPECT_FALSE(run.game.playingLevel.Timer2()->isActive());
}

// Level 5 runs on every device class listed because the picture depends on the device. kTallScreen
// takes the iPad cards but still gets no picture, so the card set doesn't decide it.
INSTANTIATE_TEST_SUITE_P(
    SeaLevels, SuccessPath,
    ::testing::Values(SuccessCase{1, &testing::kIPad, false}, SuccessCase{2, &testing::kIPhone, false},
                      SuccessCase{4, &testing::kIPad, false}, SuccessCase{5, &testing::kIPad, true},
                      SuccessCase{5, &testing::kIPadSimulator, true}, SuccessCase{5, &testing::kTallScreen, false},
                      SuccessCase{5, &testing::kIPhone, false}, SuccessCase{5, &testing::kOther, false}),
    [](const ::testing::TestParamInfo<SuccessCase>& i) {
      // Level 5 occurs several times and the iPad occurs with several levels, so the name needs
      // both parts to be unique.
      std::string s = i.param.device->name;
      std::erase(s, ' ');
      return "level" + std::to_string(i.param.level) + "_" + s;
    });

TEST(SuccessPath, ClearedUnderThePausedOverlayEndsInSuccess) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  playPairs(run, lv, 1);
  run.tapCover(lv, 7);
  run.tapCover(lv, 8);
  // Counted from the last touch, the pause button is released at 300 ms, the paused overlay is up
  // by 500, the delay ends at 1250 and the success overlay is up by 1450. The pause doesn't hold
  // back the delay.
  run.h.advance(300);
  run.releasePauseButton(lv);  // pausing a cancelled countdown changes nothing
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0].at("data"), "PAUSED");
  run.h.advance(750);  // the delay ends under the overlay
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 2u);
  EXPECT_EQ(run.overlays[1].at("data"), "Success");
  // Both showings use the same overlay scene, "pause". Only the "data" parameter tells a pause
  // from a success.
  EXPECT_EQ(run.rt().scenes.overlayName(), "pause");
  EXPECT_FALSE(lv->pauseBtn()->isVisible);
  EXPECT_TRUE(holdsNumber(run.game.settings().loadVar("level1"), 1));
  EXPECT_TRUE(run.rt().audio.isChannelPlaying(run.game.playingLevel.levelSuccessPlay()));
}

TEST(SuccessPath, AWinAgainWritesTheSameNumber) {
  LevelRun run;
  {
    // Won in an earlier run: the file already holds 2, and this run's store has no copy of it.
    Settings earlier(run.rt().system);
    // This store works on the same system object as the run, so it writes the file the run will
    // read. The block ends its life before the run's own store is used.
    earlier.saveVar("level2", Value{2.0});
  }
  // getVar finds nothing although the file holds 2, because it looks in memory only. This makes
  // the later getVar check meaningful: the 2 found there can only come from the save at the win.
  ASSERT_TRUE(isNothing(run.game.settings().getVar("level2")));
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level2");
  playPairs(run, lv);
  // Only a save keeps the value in the store's memory table; the file holds the number still.
  EXPECT_TRUE(holdsNumber(run.game.settings().getVar("level2"), 2));
  // The key is written in capitals on purpose: loading finds the value saved as "level2" whatever
  // the letter case.
  EXPECT_TRUE(holdsNumber(run.game.settings().loadVar("LEVEL2"), 2));
}

TEST(SuccessPath, AFailedSaveIsLoggedAndTheWinStillShows) {
  LevelRun run;
  // The store opens on its first use, the win: make its folder unusable before that.
  std::filesystem::remove_all(run.documents);
  { std::ofstream(run.documents) << "not a folder"; }
  // The documents path is now an ordinary file, so no store can be opened below it. That had to be
  // done before the board is cleared, since clearing it triggers the save.
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  playPairs(run, lv);
  EXPECT_TRUE(run.h.logContains("could not save the level progress key level1"));
  run.h.advance(200);
  ASSERT_EQ(run.overlays.size(), 1u);
  EXPECT_EQ(run.overlays[0].at("data"), "Success");
  std::filesystem::remove(run.documents);
}

// ---- Leaving the level ----

// What the overlay's home button does: leave the level (countdown cancelled, a pending pair
// dropped), hide the overlay, change the scene. Without `leave` only the level's exit acts.
void goHome(LevelRun& run, bool leave = true) {
  // leave() comes first, while the level is still loaded. The scene change is only queued by
  // gotoScene; runPending() carries it out, so callers can check the result at once.
  if (leave) run.game.playingLevel.leave();
  run.rt().scenes.hideOverlay();
  run.rt().scenes.gotoScene("Theme1");
  run.rt().runPending();
}

TEST(Leaving, APendingLastPairNeverActsOnTheRemovedBoard) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  playPairs(run, lv, 1);
  run.tapCover(lv, 7);
  run.tapCover(lv, 8);
  // The level is left 200 ms into the delay, with 1050 ms still to run. Advancing 5000 ms
  // afterwards goes well past the moment when the pair would have left and the win would have been
  // declared.
  run.releasePauseButton(lv);
  run.h.advance(200);
  goHome(run);
  ASSERT_FALSE(run.rt().scenes.isLoaded("Sea_level1"));
  const std::size_t before = run.audioEvents().size();
  run.h.advance(5000);
  EXPECT_EQ(run.plays(kSuccessMusic), 0);
  EXPECT_EQ(playsSince(run, before), 0);
  EXPECT_EQ(run.overlays.size(), 1u);  // only the pause
  EXPECT_EQ(run.game.playingLevel.levelSuccessPlay(), 0);
  // No win may leave a trace: no success music, no remembered channel and no progress key for the
  // level.
  EXPECT_TRUE(isNothing(run.game.settings().loadVar("level1")));
  EXPECT_EQ(run.rt().scenes.currentSceneName(), "Theme1");
}

TEST(Leaving, APendingMismatchIsDroppedAndTheCountdownEnds) {
  LevelRun run;
  run.dealInOrder();
  LevelScene* lv = run.enter("Sea_level1");
  run.tapCover(lv, 1);
  run.tapCover(lv, 3);
  // Both timers are fetched before leaving, because the level they belong to is gone afterwards
  // and `lv` must not be used then.
  auto delay = lv->resolutionDelay();
  auto countdown = run.game.playingLevel.Timer2();
  goHome(run, /*leave=*/false);
  EXPECT_FALSE(delay->isActive());
  EXPECT_FALSE(countdown->isActive());  // the exit cancels it even when nothing else did
  run.h.advance(60000);
  EXPECT_TRUE(run.overlays.empty());
}

TEST(Leaving, ReplayBuildsEverythingAfresh) {
  LevelRun run;
  run.rt().config.set("interstitial.ios.appId", "app-id-value");
  run.rt().config.set("interstitial.ios.signature", "signature-value");
  LevelScene* first = run.enter("Sea_level2");
  // Kept from the first visit so that the old objects can be examined after the level is gone.
  const auto oldCover = first->board().cover(1);
  const auto oldBar = first->progressBar();
  // Lets the first visit run for a while, so that a tick count or a bar carried over from it could
  // show up in the second one.
  run.h.advance(3000);
  goHome(run);
  EXPECT_TRUE(oldCover->isRemoved());
  EXPECT_TRUE(oldBar->blocks.empty());
  LevelScene* second = run.enter("Sea_level2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->tickCount(), 0);
  EXPECT_EQ(second->progressBar()->visibleBlocks, 20);
  EXPECT_FALSE(second->board().cover(1)->isRemoved());
  EXPECT_EQ(second->board().cover(1)->isVisible, true);
  EXPECT_EQ(run.rt().audio.loadedSoundCount(), 4u);  // the same four sounds, loaded once each
  int creates = 0;
  for (const auto& c : run.rt().calls.all())
    if (c.service == "interstitialAds" && c.call == "create") ++creates;
  EXPECT_EQ(creates, 2);  // each load creates the service again
}

// ---- The interstitial service on load ----

struct InterstitialCase {
  // `keyPrefix` is the start of the configuration keys the level should name. It is empty where no
  // service is created, since the test returns before reading it.
  int level;
  const TestDevice* device;
  bool creates;
  const char* keyPrefix;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const InterstitialCase& c, std::ostream* os) {
  *os << "Sea_level" << c.level << " on " << c.device->name;
}

class Interstitial : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(Interstitial, CreatedOnLoadOfLevelsTwoAndFour) {
  const InterstitialCase& c = GetParam();
  LevelRun run(*c.device);
  // Both platforms' keys are set on every device, so a level that picked the wrong platform would
  // still find values, and only the key names in its record would give it away.
  for (const char* p : {"interstitial.ios", "interstitial.android"}) {
    run.rt().config.set(std::string(p) + ".appId", "value-of-app-id");
    run.rt().config.set(std::string(p) + ".signature", "value-of-signature");
  }
  run.enter("Sea_level" + std::to_string(c.level));
  std::vector<platform::ServiceCall> creates;
  // Collects every call to the service, not just "create", so the size check below also rules out
  // any further call during the load.
  for (const auto& call : run.rt().calls.all())
    if (call.service == "interstitialAds") creates.push_back(call);
  if (!c.creates) {
    EXPECT_TRUE(creates.empty());
    return;
  }
  ASSERT_EQ(creates.size(), 1u);
  EXPECT_EQ(creates[0].call, "create");
  // The arguments are joined into one text, so the checks don't depend on their order. Both test
  // values begin with "value-of", so one search covers the two of them.
  std::string args;
  for (const auto& a : creates[0].args) args += a + " ";
  EXPECT_NE(args.find(std::string(c.keyPrefix) + ".appId"), std::string::npos) << args;
  EXPECT_NE(args.find(std::string(c.keyPrefix) + ".signature"), std::string::npos) << args;
  EXPECT_NE(args.find("1.0"), std::string::npos) << args;
  // Configuration values never reach a record or the log.
  EXPECT_EQ(args.find("value-of"), std::string::npos) << args;
  EXPECT_FALSE(run.h.logContains("value-of"));
}

// The test name holds only the level number, which works because each level is listed once. A
// second device for the same level would need the device in the name too.
INSTANTIATE_TEST_SUITE_P(
    SeaLevels, Interstitial,
    ::testing::Values(InterstitialCase{1, &testing::kIPad, false, ""},
                      InterstitialCase{2, &testing::kIPad, true, "interstitial.ios"},
                      InterstitialCase{3, &testing::kIPad, false, ""},
                      InterstitialCase{4, &testing::kTallScreen, true, "interstitial.android"},
                      InterstitialCase{5, &testing::kIPad, false, ""}),
    [](const ::testing::TestParamInfo<InterstitialCase>& i) { return "level" + std::to_string(i.param.level); });

}  // namespace
}  // namespace zumbelo
