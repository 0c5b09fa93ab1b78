// The deal and the rules of play on their own, without a runtime: tables of draws and of touch sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/rules.h"

namespace zumbelo {
namespace {

// ---- the deal ----

// Gives the scripted values in turn, each clamped into the bounds asked for, and keeps the bounds.
struct ScriptedDraw {
  std::vector<int> values;
  std::vector<int> highs;  // the upper bound of every draw; the lower one must be 1
  std::size_t next = 0;
  UniformDraw draw() {
    return [this](int lo, int hi) {
      EXPECT_EQ(lo, 1);
      highs.push_back(hi);
      const int v = next < values.size() ? values[next++] : lo;
      return std::clamp(v, lo, hi);
    };
  }
};

struct DealCase {
  const char* name;
  std::vector<std::string> deck;
  int count;
  std::vector<int> draws;
  std::vector<std::string> slots, rest;
  std::vector<int> highs;
};
void PrintTo(const DealCase& c, std::ostream* os) { *os << c.name; }

class Deal : public ::testing::TestWithParam<DealCase> {};

TEST_P(Deal, DrawsGoToSlotsInTurn) {
  const DealCase& c = GetParam();
  std::vector<std::string> deck = c.deck;
  ScriptedDraw script{c.draws, {}, 0};
  EXPECT_EQ(deal(deck, c.count, script.draw()), c.slots);
  EXPECT_EQ(deck, c.rest);
  EXPECT_EQ(script.highs, c.highs);
}

using Names = std::vector<std::string>;
const Names kDeck6{"a", "a", "b", "b", "c", "c"};
INSTANTIATE_TEST_SUITE_P(
    Draws, Deal,
    ::testing::Values(
        DealCase{"LowestDrawsDealInDeckOrder", kDeck6, 6, {1, 1, 1, 1, 1, 1}, kDeck6, {}, {6, 5, 4, 3, 2, 1}},
        DealCase{"HighestDrawsDealFromTheEnd", kDeck6, 6, {99, 99, 99, 99, 99, 99}, {"c", "c", "b", "b", "a", "a"}, {}, {6, 5, 4, 3, 2, 1}},
        DealCase{"LaterEntriesMoveUp", kDeck6, 6, {3, 1, 4, 1, 2, 1}, {"b", "a", "c", "a", "c", "b"}, {}, {6, 5, 4, 3, 2, 1}},
        DealCase{"FewerSlotsLeaveTheRestOfTheDeck", {"a", "a", "b", "b"}, 2, {2, 2}, {"a", "b"}, {"a", "b"}, {4, 3}},
        DealCase{"MoreSlotsDealOnlyTheDeck", {"a", "a", "b", "b"}, 6, {1, 1, 1, 1}, {"a", "a", "b", "b"}, {}, {4, 3, 2, 1}},
        DealCase{"AnEmptyDeckDrawsNothing", {}, 4, {}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<DealCase>& i) { return std::string(i.param.name); });

// ---- turning and resolving ----

constexpr int R = -100;  // a step that ends the resolution delay rather than touching a slot

// Everything the rules told the level over one sequence of steps.
struct Record {
  std::vector<int> turned;       // the slots turned face up, in order: one turn sound each
  std::vector<int> matchSounds;  // the steps whose result carried the match sound
  int lastPairStep = -1;         // the step at which the countdown was to end
  bool cleared = false;
};

Record play(Rules& rules, const std::vector<int>& steps) {
  Record rec;
  Turned pending;  // the second card's touch whose delay runs
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    if (steps[i] == R) {
      const Resolved r = rules.resolve();
      // The delay resolves the very pair its touch turned; with no pair turned it does nothing.
      EXPECT_EQ(r.first, pending.first);
      EXPECT_EQ(r.second, pending.slot);
      EXPECT_EQ(r.match, pending.match);
      if (r.matchSound) rec.matchSounds.push_back(i);
      rec.cleared = rec.cleared || r.cleared;
      pending = Turned{};
      continue;
    }
    const int firstBefore = rules.firstTurned() ? rules.firstCard() : 0;
    const Turned t = rules.turn(steps[i]);
    if (t.slot == 0) {
      EXPECT_FALSE(t.resolves() || t.match || t.matchSound || t.lastPair) << "an ignored touch did something";
      continue;
    }
    EXPECT_EQ(t.slot, steps[i]);
    EXPECT_EQ(t.first, firstBefore);
    rec.turned.push_back(t.slot);
    if (t.matchSound) rec.matchSounds.push_back(i);
    if (t.lastPair) rec.lastPairStep = i;
    if (t.resolves()) pending = t;
  }
  return rec;
}

struct RulesCase {
  const char* name;
  Names board;  // the card of each slot, slot 1 first
  MatchSoundAt at;
  std::vector<int> steps;
  std::vector<int> turned, matchSounds;
  std::set<int> faceUp, removed;
  PlayState state;
  int cardsLeft, firstCard;
  int lastPairStep = -1;
};
void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

class Rule : public ::testing::TestWithParam<RulesCase> {};

TEST_P(Rule, TouchSequence) {
  const RulesCase& c = GetParam();
  Rules rules(c.board, static_cast<int>(c.board.size()), c.at);
  const Record rec = play(rules, c.steps);
  EXPECT_EQ(rec.turned, c.turned);
  EXPECT_EQ(rec.matchSounds, c.matchSounds);
  EXPECT_EQ(rec.lastPairStep, c.lastPairStep);
  EXPECT_EQ(rec.cleared, c.state == PlayState::Cleared);
  EXPECT_EQ(rules.state(), c.state);
  EXPECT_EQ(rules.cardsLeft(), c.cardsLeft);
  EXPECT_EQ(rules.firstCard(), c.firstCard);
  EXPECT_EQ(rules.firstTurned(), c.state == PlayState::OneTurned || c.state == PlayState::Resolving);
  EXPECT_EQ(rules.pairLock(), c.state == PlayState::Resolving);
  for (int k = 0; k <= rules.size() + 1; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    EXPECT_EQ(rules.faceUp(k), c.faceUp.count(k) > 0);
    EXPECT_EQ(rules.removed(k), c.removed.count(k) > 0);
  }
}

constexpr MatchSoundAt kTouch = MatchSoundAt::SecondTouch;
constexpr MatchSoundAt kRemoved = MatchSoundAt::PairRemoved;
const Names kPairs{"a", "a", "b", "b", "c", "c", "d", "d"};  // slots 1-2, 3-4, 5-6 and 7-8 are pairs
const Names kMixed{"b", "a", "c", "a", "b", "d", "c", "d"};
const Names kTwoPairs{"a", "b", "a", "b"};
using PS = PlayState;

INSTANTIATE_TEST_SUITE_P(
    Play, Rule,
    ::testing::Values(
        RulesCase{"NothingTouched", kPairs, kTouch, {}, {}, {}, {}, {}, PS::Idle, 8, 0},
        RulesCase{"FirstTouchTurnsOne", kPairs, kTouch, {3}, {3}, {}, {3}, {}, PS::OneTurned, 8, 3},
        RulesCase{"MatchSoundsAtTheSecondTouch", kPairs, kTouch, {1, 2}, {1, 2}, {1}, {1, 2}, {}, PS::Resolving, 6, 1},
        RulesCase{"MatchLeavesTheBoardWhenTheDelayEnds", kPairs, kTouch, {2, 1, R}, {2, 1}, {1}, {}, {1, 2}, PS::Idle, 6, 2},
        RulesCase{"PairRemovedIsSilentAtTheTouch", kPairs, kRemoved, {1, 2}, {1, 2}, {}, {1, 2}, {}, PS::Resolving, 6, 1},
        RulesCase{"PairRemovedSoundsWhenThePairLeaves", kPairs, kRemoved, {1, 2, R}, {1, 2}, {2}, {}, {1, 2}, PS::Idle, 6, 1},
        RulesCase{"MismatchShowsBoth", kPairs, kTouch, {1, 3}, {1, 3}, {}, {1, 3}, {}, PS::Resolving, 8, 1},
        RulesCase{"MismatchTurnsBackSilently", kPairs, kTouch, {1, 3, R}, {1, 3}, {}, {}, {}, PS::Idle, 8, 1},
        RulesCase{"MismatchNeverSoundsOnPairRemoved", kPairs, kRemoved, {1, 3, R}, {1, 3}, {}, {}, {}, PS::Idle, 8, 1},
        RulesCase{"TouchesWhileResolvingDoNothing", kPairs, kTouch, {1, 3, 5, 2, 1, R}, {1, 3}, {}, {}, {}, PS::Idle, 8, 1},
        RulesCase{"TouchesWhileAMatchResolvesDoNothing", kPairs, kTouch, {7, 8, 1, R}, {7, 8}, {1}, {}, {7, 8}, PS::Idle, 6, 7},
        RulesCase{"PlayGoesOnAfterTheDelay", kPairs, kTouch, {1, 3, R, 5}, {1, 3, 5}, {}, {5}, {}, PS::OneTurned, 8, 5},
        RulesCase{"TheFirstCardCannotBeTheSecond", kPairs, kTouch, {1, 1}, {1}, {}, {1}, {}, PS::OneTurned, 8, 1},
        RulesCase{"RemovedCardsTakeNoTurn", kPairs, kTouch, {1, 2, R, 1, 2, 3}, {1, 2, 3}, {1}, {3}, {1, 2}, PS::OneTurned, 6, 3},
        RulesCase{"SlotsOffTheBoardTakeNoTurn", kPairs, kTouch, {0, -1, 9, 1, 9}, {1}, {}, {1}, {}, PS::OneTurned, 8, 1},
        RulesCase{"AnEndedDelayWithNoPairDoesNothing", kPairs, kTouch, {R, 4, R}, {4}, {}, {4}, {}, PS::OneTurned, 8, 4},
        RulesCase{"AMatchThenAMismatch", kPairs, kTouch, {1, 2, R, 3, 5, R}, {1, 2, 3, 5}, {1}, {}, {1, 2}, PS::Idle, 6, 3},
        RulesCase{"PairsMatchByNameWhateverTheirSlots", kMixed, kTouch, {2, 4, R, 1, 5}, {2, 4, 1, 5}, {1, 4}, {1, 5}, {2, 4}, PS::Resolving, 4, 1},
        RulesCase{"NamesThatDifferNeverMatch", kMixed, kTouch, {1, 2, R, 3, 6, R}, {1, 2, 3, 6}, {}, {}, {}, PS::Idle, 8, 3},
        RulesCase{"TheLastPairEndsTheCountdownAtItsTouch", kTwoPairs, kTouch, {1, 3, R, 4, 2}, {1, 3, 4, 2}, {1, 4}, {2, 4}, {1, 3}, PS::Resolving, 0, 4, 4},
        RulesCase{"TheLastPairClearsTheBoardWhenItLeaves", kTwoPairs, kTouch, {1, 3, R, 4, 2, R}, {1, 3, 4, 2}, {1, 4}, {}, {1, 2, 3, 4}, PS::Cleared, 0, 0, 4},
        RulesCase{"PairRemovedSoundsTheLastPairAsTheBoardClears", kTwoPairs, kRemoved, {1, 3, R, 2, 4, R}, {1, 3, 2, 4}, {2, 5}, {}, {1, 2, 3, 4}, PS::Cleared, 0, 0, 4},
        RulesCase{"NothingTurnsOnAClearedBoard", kTwoPairs, kTouch, {1, 3, R, 2, 4, R, 1, R}, {1, 3, 2, 4}, {1, 4}, {}, {1, 2, 3, 4}, PS::Cleared, 0, 0, 4}),
    [](const ::testing::TestParamInfo<RulesCase>& i) { return std::string(i.param.name); });

// A board whose deck counts more entries than it has slots never reaches its last pair.
TEST(Rule, CardsLeftCountsTheDeckEntries) {
  Rules rules(kTwoPairs, 6, kTouch);
  const Record rec = play(rules, {1, 3, R, 2, 4, R});
  EXPECT_EQ(rules.cardsLeft(), 2);
  EXPECT_EQ(rec.lastPairStep, -1);
  EXPECT_EQ(rules.state(), PS::Idle);
}

// Seeded boards of every level size: each pair image lies on two slots, and taking the pairs
// by name clears the board at its last pair, with one countdown end and one match sound a pair.
TEST(Rule, SeededBoardsDealPairsAndClear) {
  for (int pairs : {4, 6, 8, 10, 12}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::to_string(pairs) + " pairs, seed " + std::to_string(seed));
      Names deck;
      for (int p = 1; p <= pairs; ++p) deck.insert(deck.end(), 2, std::to_string(p));
      std::mt19937 gen(seed);
      const Names board = deal(deck, pairs * 2, [&gen](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(gen);
      });
      ASSERT_TRUE(deck.empty());
      std::map<std::string, std::vector<int>> slotsOf;
      for (int k = 1; k <= static_cast<int>(board.size()); ++k) slotsOf[board[k - 1]].push_back(k);
      ASSERT_EQ(static_cast<int>(slotsOf.size()), pairs);

      Rules rules(board, static_cast<int>(board.size()), kTouch);
      std::vector<int> steps;
      for (const auto& [name, slots] : slotsOf) {
        ASSERT_EQ(slots.size(), 2u) << name;
        steps.insert(steps.end(), {slots[1], slots[0], R});
      }
      const Record rec = play(rules, steps);
      EXPECT_EQ(rules.state(), PS::Cleared);
      EXPECT_EQ(static_cast<int>(rec.matchSounds.size()), pairs);
      EXPECT_EQ(rec.lastPairStep, static_cast<int>(steps.size()) - 2);
    }
  }
}

}  // namespace
}  // namespace zumbelo
