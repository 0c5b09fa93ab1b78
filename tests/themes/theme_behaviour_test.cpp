// What sets the themes apart, seen in the real game: match sounds and their moment, music fade-in, draw and card order, card sizes, pause records, overlap taps.
#include <gtest/gtest.h>

#include "theme_run.h"

namespace zumbelo::themes {
namespace {

// The order is a contract: the values index kThemes and the fadingLevel table below, so Sea must
// stay 0 and Flower 4.
enum Theme { Sea, Space, Robot, Toy, Flower };

// The level number matters only in the default branch: Sea level 1 expects kBell, Sea level 2
// expects kHarp, while Space, Robot and Toy give one sound whatever n is.
std::string matchSoundOf(int t, int n) {
  switch (t) {
    case Space: return kCorrect;
    case Robot:
    case Toy: return kBell;
    default: return n == 1 ? kBell : kHarp;  // Sea and Flower
  }
}
// False means the sound comes when the pair is removed, kResolutionDelayMs after the second touch.
bool matchAtSecondTouch(int t) { return t != Robot && t != Toy; }
// Gives the expected fade in milliseconds. Each theme has at most one fading level: Space and 5
// give 8000, Space and 4 give 0. Toy's entry is 0, which no level number equals, so its music
// starts without a fade on all five levels.
int fadeInOf(int t, int n) {
  const int fadingLevel[5] = {2, 5, 4, 0, 2};
  return fadingLevel[t] == n ? 8000 : 0;
}

struct LevelCase {
  int theme, level;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << sceneOf(c.theme, c.level); }
// Builds 25 cases, theme by theme. Levels count from 1, since they go into scene names and
// progress as they are.
std::vector<LevelCase> allLevels() {
  std::vector<LevelCase> v;
  for (int t = 0; t < 5; ++t)
    for (int n = 1; n <= 5; ++n) v.push_back({t, n});
  return v;
}
// GoogleTest accepts only letters, digits and underscores in a parameter name and wants names
// unique. A scene name such as Robot_level4 meets both as it stands.
std::string caseName(const ::testing::TestParamInfo<LevelCase>& info) {
  return sceneOf(info.param.theme, info.param.level);
}

// The first two slots, in slot order, that hold the same image (or different ones) and can be
// turned with clean taps on this board.
bool turnSome(GameRun& run, bool matching) {
  // The kind of pair is compared before turnPair is called, so only pairs of the wanted kind are
  // tapped. A pair that turnPair refuses is passed over and the search goes on.
  LevelScene* l = run.level();
  for (int a = 1; a <= l->board().size(); ++a)
    for (int b = a + 1; b <= l->board().size(); ++b)
      if ((l->board().myName(a) == l->board().myName(b)) == matching && run.turnPair(a, b)) return true;
  // Reached when no pair of that kind could be turned; callers assert on the result, as the checks
  // after it need a pending pair.
  return false;
}

// ---- match sound, its moment, and the level music's fade-in ----

class ThemeSounds : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ThemeSounds, MatchSoundAtItsMomentAndMusicFadeIn) {
  const auto [t, n] = GetParam();
  // Stepping by two still takes a theme's five levels through five different presets: Sea levels 1
  // to 5 use indexes 2, 4, 1, 3 and 0.
  GameRun run(kPresets[(t + 2 * n) % 5]);
  // Taken before entry, so that the log from here holds the start of the level music. The last
  // check of the test counts from the same mark.
  const std::size_t beforeEntry = run.audioMark();
  run.enterLevel(t, n);
  // A fatal assertion inside a helper returns from that helper only, so the test has to stop
  // itself before it uses a level that was not entered.
  if (HasFatalFailure()) return;
  // The closing space ends the number: without it an expected fade=0 or fade=8000 would also match
  // a longer number that begins with the same digits.
  const std::string music = std::string("play 2 ") + kLevelMusic + " loops=-1 fade=" + std::to_string(fadeInOf(t, n)) + " ";
  const auto entry = run.audioSince(beforeEntry);
  EXPECT_TRUE(std::any_of(entry.begin(), entry.end(), [&](const std::string& e) { return e.rfind(music, 0) == 0; }))
      << "expected " << music;

  const std::string match = matchSoundOf(t, n);
  // A mismatch: two turn sounds and no match sound, then or later.
  std::size_t mark = run.audioMark();
  // The mismatch goes first because it takes no card off the board, which leaves all pairs for the
  // matching half.
  ASSERT_TRUE(turnSome(run, false));
  EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), kTurnSound), 2);
  // The whole wait must pass before the next pair: while one is resolving, further covers do not
  // turn.
  run.h.advance(kResolutionDelayMs);
  EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), match), 0);
  ASSERT_EQ(run.level()->state(), LevelScene::PlayState::Idle);

  // A match: the match sound right after the second turn sound, or as the pair leaves.
  mark = run.audioMark();
  ASSERT_TRUE(turnSome(run, true));
  // Keeps the slot while the pair is pending, so the same card can be looked at before and after
  // its removal.
  const int first = run.level()->firstCard();
  const auto atTouch = run.audioSince(mark);
  EXPECT_EQ(GameRun::countPlays(atTouch, kTurnSound), 2);
  EXPECT_EQ(GameRun::countPlays(atTouch, match), matchAtSecondTouch(t) ? 1 : 0);
  if (matchAtSecondTouch(t)) {
    // The last logged event must be the match sound, which places it after both turn sounds and
    // not between them.
    EXPECT_NE(atTouch.back().find(match), std::string::npos) << "after the second turn";
  }
  // One millisecond short of the wait. The count is still 0 for Robot and Toy and 1 for the
  // others, and the card is still there.
  run.h.advance(kResolutionDelayMs - 1);
  EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), match), matchAtSecondTouch(t) ? 1 : 0);
  EXPECT_FALSE(run.level()->board().card(first)->isRemoved());
  // The last millisecond removes the pair. A count of 1 now means Robot and Toy have just played
  // their sound, and the other themes have not played theirs twice.
  run.h.advance(1);
  EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), match), 1);
  EXPECT_TRUE(run.level()->board().card(first)->isRemoved());
  // No other theme's match sound ever plays.
  for (const char* other : {kBell, kHarp, kCorrect})
    if (other != match) {
      EXPECT_EQ(GameRun::countPlays(run.audioSince(beforeEntry), other), 0) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ThemeSounds, ::testing::ValuesIn(allLevels()), caseName);

// ---- draw order of the board in the view ----

// The order the cards go into the view, by slot, where a level has one of its own.
const std::map<std::string, std::vector<int>>& cardOrders() {
  // Each list runs from the bottom of the view to the top. In Robot_level4 slot 9 is added first
  // and slot 20 last, so card 20 lies above all other cards. A level without an entry is expected
  // in slot order, apart from the interleaved boards handled in the test.
  static const std::map<std::string, std::vector<int>> m = {
      {"Robot_level4", {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20}},
      {"Robot_level5", {1, 2, 9, 13, 21, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 24, 17, 18, 5, 8, 19, 4, 20, 3}},
      {"Toy_level2", {9, 1, 2, 10, 11, 12, 7, 6, 5, 8, 3, 4}},
      {"Toy_level3", {9, 1, 13, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 3, 4, 2}},
      {"Toy_level4", {9, 1, 13, 2, 10, 16, 11, 15, 12, 7, 6, 14, 5, 8, 17, 18, 3, 4, 19, 20}},
      {"Toy_level5", {1, 2, 9, 13, 10, 11, 15, 16, 22, 6, 7, 12, 14, 23, 17, 18, 5, 8, 21, 19, 4, 20, 3, 24}},
  };
  return m;
}

class BoardDrawOrder : public ::testing::TestWithParam<LevelCase> {};

TEST_P(BoardDrawOrder, CardsAndCoversLieInTheLevelsOrder) {
  const auto [t, n] = GetParam();
  GameRun run(kPresets[(t + n + 3) % 5]);
  run.enterLevel(t, n);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  const int cards = l->board().size();
  // The position in the view's list stands for depth: a larger number is drawn later and lies
  // higher.
  std::map<const platform::DisplayObject*, int> at;
  int i = 0;
  for (const auto& o : run.h.all()) at[o.get()] = i++;
  // The lookup throws for an object that is not in the view, so a missing card or cover fails the
  // test instead of passing as position 0.
  auto card = [&](int s) { return at.at(l->board().card(s).get()); };
  auto cover = [&](int s) { return at.at(l->board().cover(s).get()); };
  // The board lies above the pause button, which lies above the countdown bar.
  const int pause = at.at(l->pauseBtn().get());
  EXPECT_GT(pause, at.at(l->progressBarBorder().get()));
  // The lower of the two objects is compared, which puts both the card and the cover of the slot
  // above the button.
  for (int s = 1; s <= cards; ++s) EXPECT_GT(std::min(card(s), cover(s)), pause) << s;

  const std::string scene = sceneOf(t, n);
  if (n == 5 && (t == Sea || t == Flower)) {
    // Interleaved: card k directly above cover k, and under cover k + 1.
    for (int s = 1; s <= cards; ++s) {
      // The stack reads cover 1, card 1, cover 2, card 2 and so on, with nothing between a cover
      // and its own card.
      EXPECT_EQ(card(s), cover(s) + 1) << s;
      if (s < cards) {
        EXPECT_LT(card(s), cover(s + 1)) << s;
      }
    }
    // These boards have to leave here, since the checks below want all covers above all cards.
    return;
  }
  std::vector<int> expected;
  if (auto it = cardOrders().find(scene); it != cardOrders().end()) expected = it->second;
  else
    for (int s = 1; s <= cards; ++s) expected.push_back(s);
  std::vector<int> byView;
  for (int s = 1; s <= cards; ++s) byView.push_back(s);
  // Sorting the slots by depth gives the real card order from bottom to top, in the same form as
  // the table. Comparing whole lists also catches a table entry with a slot missing or repeated.
  std::sort(byView.begin(), byView.end(), [&](int a, int b) { return card(a) < card(b); });
  EXPECT_EQ(byView, expected);
  // Every cover above every card, covers in slot order.
  int topCard = 0;
  // The highest card is found first, so that each cover needs only one comparison to be above them
  // all.
  for (int s = 1; s <= cards; ++s) topCard = std::max(topCard, card(s));
  for (int s = 1; s <= cards; ++s) {
    EXPECT_GT(cover(s), topCard) << s;
    if (s > 1) {
      EXPECT_GT(cover(s), cover(s - 1)) << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BoardDrawOrder, ::testing::ValuesIn(allLevels()), caseName);

// Two face-up cards that overlap: the one later in the card order shows on top.
struct FaceUpCase {
  // The slot expected on top, which must be a or b.
  int theme, level, a, b, top;
};
void PrintTo(const FaceUpCase& c, std::ostream* os) {
  *os << sceneOf(c.theme, c.level) << " slots " << c.a << " and " << c.b;
}

class FaceUpOverlap : public ::testing::TestWithParam<FaceUpCase> {};

TEST_P(FaceUpOverlap, LaterCardInTheOrderIsOnTop) {
  const FaceUpCase c = GetParam();
  GameRun run("ipad");
  run.enterLevel(c.theme, c.level);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  // The clock is not moved on after the second touch, so both cards stay face up whether or not
  // they match.
  ASSERT_TRUE(run.turnPair(c.a, c.b));
  auto ca = l->board().card(c.a), cb = l->board().card(c.b);
  ASSERT_TRUE(ca->isShown() && cb->isShown());
  // The overlap of the two rectangles runs from the larger minimum to the smaller maximum on each
  // axis.
  const platform::Bounds x = ca->contentBounds(), y = cb->contentBounds();
  const platform::Bounds both{std::max(x.xMin, y.xMin), std::max(x.yMin, y.yMin), std::min(x.xMax, y.xMax),
                              std::min(x.yMax, y.yMax)};
  // Without an overlap, no point would lie under both cards and the check on the topmost one would
  // mean nothing.
  ASSERT_FALSE(both.empty()) << "the two cards do not overlap";
  const double px = (both.xMin + both.xMax) / 2, py = (both.yMin + both.yMax) / 2;
  // The list runs from back to front, so the last of the two cards found under the overlap's
  // centre is the one on top.
  platform::DisplayRef topmost;
  for (const auto& o : run.h.all())
    if ((o == ca || o == cb) && o->contentBounds().contains(px, py)) topmost = o;
  EXPECT_EQ(topmost, l->board().card(c.top));
}

// The Robot level 5 cases tell the table from plain slot order: its list has 19 before 3 and 17
// before 8, so the lower slot number lies on top.
INSTANTIATE_TEST_SUITE_P(RobotAndToy, FaceUpOverlap,
                         ::testing::Values(FaceUpCase{Robot, 4, 3, 20, 20}, FaceUpCase{Robot, 4, 5, 18, 18},
                                           FaceUpCase{Robot, 5, 3, 19, 3}, FaceUpCase{Robot, 5, 8, 17, 8}),
                         [](const ::testing::TestParamInfo<FaceUpCase>& i) {
                           return sceneOf(i.param.theme, i.param.level) + "_slots_" + std::to_string(i.param.a) +
                                  "_" + std::to_string(i.param.b);
                         });

// ---- card sizes: one for the whole Robot theme, one per image on the Toy theme ----

struct SizeCase {
  int theme, level;
  const char* preset;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << sceneOf(c.theme, c.level) << " on " << c.preset; }

class CardSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CardSizes, EveryDealtCardHasItsSize) {
  const SizeCase c = GetParam();
  GameRun run(c.preset);
  run.enterLevel(c.theme, c.level);
  if (HasFatalFailure()) return;
  // The layout the game chose selects the sizes, not the preset's name.
  const bool large = run.game().layout() == Layout::Large;
  // Row k - 1 holds the width and height of the image numbered k.
  static const double toyLarge[12][2] = {{89, 100}, {100, 96}, {61, 107}, {100, 81}, {100, 83}, {100, 82},
                                         {67, 108}, {89, 107}, {100, 99}, {90, 107}, {90, 105}, {100, 94}};
  static const double toySmall[12][2] = {{40, 45}, {45, 43}, {28, 48}, {45, 36}, {45, 37}, {45, 37},
                                         {30, 48}, {40, 48}, {45, 44}, {40, 48}, {40, 47}, {45, 42}};
  LevelScene* l = run.level();
  for (int s = 1; s <= l->board().size(); ++s) {
    auto card = l->board().card(s);
    // The one size of the Robot theme; Toy replaces both values below.
    double w = large ? 104 : 46, h = large ? 165 : 74;
    if (c.theme == Toy) {
      const std::string name = l->board().myName(s);
      // Reads the digits after the last hyphen; the conversion stops at the first character that
      // is no digit. A name ending in -7.png gives 7, so row 6: 67 by 108 in the large layout, 30
      // by 48 in the small one.
      const int k = std::stoi(name.substr(name.rfind('-') + 1));
      // Has to come before the lookup, as 0 or 13 would index outside the tables.
      ASSERT_TRUE(k >= 1 && k <= 12) << name;
      w = (large ? toyLarge : toySmall)[k - 1][0];
      h = (large ? toyLarge : toySmall)[k - 1][1];
    }
    EXPECT_EQ(card->width(), w) << "slot " << s;
    EXPECT_EQ(card->height(), h) << "slot " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(RobotAndToy, CardSizes,
                         ::testing::Values(SizeCase{Robot, 1, "ipad"}, SizeCase{Robot, 3, "iphone"},
                                           SizeCase{Robot, 5, "android-phone"}, SizeCase{Robot, 4, "android-tablet"},
                                           SizeCase{Toy, 5, "ipad"}, SizeCase{Toy, 5, "iphone5"},
                                           SizeCase{Toy, 5, "android-phone"}, SizeCase{Toy, 5, "android-tablet"},
                                           SizeCase{Toy, 2, "iphone"}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) {
                           std::string s = sceneOf(i.param.theme, i.param.level) + "_on_" + i.param.preset;
                           // Presets such as android-phone contain hyphens, which GoogleTest does
                           // not allow in a parameter name.
                           std::replace(s.begin(), s.end(), '-', '_');
                           return s;
                         });

// ---- the pause record: "" on the Sea and Flower fifth levels, "anything" elsewhere ----

class PauseRecord : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PauseRecord, PauseSendsTheLevelsSampleVarAndShowsTheOrdinaryPanel) {
  const auto [t, n] = GetParam();
  GameRun run(kPresets[(t + n) % 5]);
  run.enterLevel(t, n);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  // Found before the clock moves and asserted before use, because the search may yield no point.
  auto p = run.onlyPoint(l->pauseBtn());
  ASSERT_TRUE(p);
  run.h.advance(2000);
  run.h.tap(p->x, p->y);
  run.h.advance(200);
  ASSERT_EQ(run.rt().scenes.overlayName(), "pause");
  // Both conditions must hold for the empty value: Sea level 1 and Space level 5 each expect
  // "anything".
  const std::string sampleVar = n == 5 && (t == Sea || t == Flower) ? "" : "anything";
  const platform::Params expected{{"theme", kThemes[t].themeScene}, {"data", "PAUSED"}, {"sample_var", sampleVar}};
  EXPECT_EQ(run.rt().scenes.overlayParams(), expected);
  EXPECT_TRUE(run.game().playingLevel.Timer2()->isPaused());

  const OverlayButtons buttons = overlayButtons(run.game().layout());
  // The theme-complete sheet belongs to a win on a fifth level; a pause there must show neither
  // form of it.
  EXPECT_EQ(run.overlayShown("Theme/iPad/ThemeLevel.png"), nullptr);
  EXPECT_EQ(run.overlayShown("Theme/iPhone/ThemeLevel_iPhone.png"), nullptr);
  bool statusShown = false;
  for (const auto& o : run.h.findByText("PAUSED")) statusShown |= o->isShown();
  EXPECT_TRUE(statusShown);
  // Read while the timer is paused, so a larger count two seconds after resuming shows that
  // ticking has started again.
  const int ticks = l->tickCount();
  run.tap(run.overlayShown(buttons.resume));
  EXPECT_EQ(run.rt().scenes.overlayName(), "");
  EXPECT_TRUE(l->pauseBtn()->isVisible);
  run.h.advance(2000);
  EXPECT_GT(l->tickCount(), ticks);
}

INSTANTIATE_TEST_SUITE_P(FirstAndFifthLevels, PauseRecord,
                         ::testing::Values(LevelCase{Sea, 1}, LevelCase{Sea, 5}, LevelCase{Space, 5},
                                           LevelCase{Robot, 5}, LevelCase{Toy, 5}, LevelCase{Flower, 1},
                                           LevelCase{Flower, 5}),
                         caseName);

// ---- one tap on overlapping covers ----

struct OverlapCase {
  const char* preset;
  // Slots, where upper is the cover drawn higher and therefore the first to get the tap.
  int theme, level, lower, upper;  // two covers of the board that overlap
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << sceneOf(c.theme, c.level) << " on " << c.preset << " covers " << c.lower << " and " << c.upper;
}

class OverlapTap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTap, InIdleTurnsBothUpperFirstAndWithOneTurnedOnlyTheUpper) {
  const OverlapCase c = GetParam();
  {
    // The two halves use separate runs, so that the second also starts from an untouched board.
    GameRun run(c.preset);
    run.enterLevel(c.theme, c.level);
    if (HasFatalFailure()) return;
    LevelScene* l = run.level();
    auto lower = l->board().cover(c.lower), upper = l->board().cover(c.upper);
    auto p = run.bothPoint(lower, upper);
    ASSERT_TRUE(p) << "no point where just these two covers meet";
    const std::size_t mark = run.audioMark();
    // A single tap reaches both covers. The upper one becomes the first card, the lower one
    // completes the pair, and the level goes from Idle straight to Resolving.
    run.h.tap(p->x, p->y);
    EXPECT_EQ(l->state(), LevelScene::PlayState::Resolving);
    EXPECT_EQ(l->firstCard(), c.upper);
    EXPECT_FALSE(lower->isVisible);
    EXPECT_FALSE(upper->isVisible);
    EXPECT_EQ(l->board().card(c.lower)->alpha, 1);
    EXPECT_EQ(l->board().card(c.upper)->alpha, 1);
    EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), kTurnSound), 2);
    // After the wait an ordinary pair's outcome: gone together, or both covered again.
    const bool match = l->board().myName(c.lower) == l->board().myName(c.upper);
    run.h.advance(kResolutionDelayMs);
    EXPECT_EQ(l->state(), LevelScene::PlayState::Idle);
    // One flag drives all four checks. A match removes both covers, which stay hidden from the
    // turn; a mismatch keeps them and makes them visible again.
    EXPECT_EQ(lower->isRemoved(), match);
    EXPECT_EQ(upper->isRemoved(), match);
    EXPECT_EQ(lower->isVisible, !match);
    EXPECT_EQ(upper->isVisible, !match);
  }
  {
    GameRun run(c.preset);
    run.enterLevel(c.theme, c.level);
    if (HasFatalFailure()) return;
    LevelScene* l = run.level();
    auto lower = l->board().cover(c.lower), upper = l->board().cover(c.upper);
    auto p = run.bothPoint(lower, upper);
    ASSERT_TRUE(p);
    // One card turned elsewhere first.
    int other = 0;
    // Stops at the first slot outside the pair whose cover has a point of its own. Slots count
    // from 1, so 0 means none was found.
    for (int s = 1; s <= l->board().size() && !other; ++s)
      if (s != c.lower && s != c.upper && run.onlyPoint(l->board().cover(s))) other = s;
    ASSERT_NE(other, 0);
    auto q = run.onlyPoint(l->board().cover(other));
    run.h.tap(q->x, q->y);
    ASSERT_EQ(l->state(), LevelScene::PlayState::OneTurned);
    // The same point as in the first half, but now the upper cover completes the pair with the
    // card turned elsewhere, and nothing is left for the lower one to do.
    run.h.tap(p->x, p->y);
    EXPECT_EQ(l->state(), LevelScene::PlayState::Resolving);
    EXPECT_EQ(l->firstCard(), other);
    EXPECT_FALSE(upper->isVisible);
    EXPECT_TRUE(lower->isVisible) << "the lower cover finds the pair locked";
    EXPECT_EQ(l->board().card(c.lower)->alpha, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, OverlapTap,
                         ::testing::Values(OverlapCase{"ipad", Sea, 3, 2, 16}, OverlapCase{"ipad", Space, 1, 1, 5},
                                           OverlapCase{"iphone", Space, 2, 9, 10},
                                           OverlapCase{"android-tablet", Space, 5, 3, 24},
                                           OverlapCase{"ipad", Robot, 4, 3, 20},
                                           OverlapCase{"iphone5", Flower, 4, 5, 18}),
                         [](const ::testing::TestParamInfo<OverlapCase>& i) {
                           std::string s = sceneOf(i.param.theme, i.param.level) + "_on_" + i.param.preset;
                           std::replace(s.begin(), s.end(), '-', '_');
                           return s;
                         });

// Where three Space covers meet, one tap in Idle turns the top two and leaves the third alone.
TEST(OverlapTapSpace, ThirdCoverUnderTheSamePointIsIgnored) {
  GameRun run("iphone");
  run.enterLevel(Space, 5);
  if (HasFatalFailure()) return;
  LevelScene* l = run.level();
  std::vector<platform::DisplayRef> three;
  GameRun::Point at{0, 0};
  // The break below leaves only the loop over sample points; the test for an empty list is what
  // ends the loop over slots.
  for (int s = 1; s <= l->board().size() && three.empty(); ++s)
    for (const auto& p : GameRun::samples(*l->board().cover(s))) {
      // Receivers come topmost first. Exactly three are wanted and all must be covers, so that no
      // other object can take part in the tap.
      auto r = run.receivers(p.x, p.y);
      if (r.size() == 3 && std::all_of(r.begin(), r.end(), [&](const auto& o) { return run.isCover(o); })) {
        three = r;
        at = p;
        break;
      }
    }
  ASSERT_EQ(three.size(), 3u) << "the iPhone board of Space level 5 has a point under three covers";
  // Maps a cover back to its slot by identity, since firstCard and card work with slot numbers; 0
  // means it is no cover of this board.
  auto slotOf = [&](const platform::DisplayRef& cover) {
    for (int s = 1; s <= l->board().size(); ++s)
      if (l->board().cover(s) == cover) return s;
    return 0;
  };
  const std::size_t mark = run.audioMark();
  run.h.tap(at.x, at.y);
  EXPECT_EQ(l->state(), LevelScene::PlayState::Resolving);
  EXPECT_EQ(l->firstCard(), slotOf(three[0]));
  EXPECT_FALSE(three[0]->isVisible);
  EXPECT_FALSE(three[1]->isVisible);
  // The first two covers have already made the pair, so the third finds it locked: its cover
  // stays, its card stays transparent and no third turn sound is played.
  EXPECT_TRUE(three[2]->isVisible);
  EXPECT_EQ(l->board().card(slotOf(three[2]))->alpha, 0);
  EXPECT_EQ(GameRun::countPlays(run.audioSince(mark), kTurnSound), 2);
}

}  // namespace
}  // namespace zumbelo::themes
