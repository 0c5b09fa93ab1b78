// The deal and the rules of play of one attempt, as plain state changes the level scene shows.
#include "engine/rules.h"

#include <algorithm>

namespace zumbelo {

// Deals the cards in random order, then tracks one attempt as plain state. turn() records the
// first card, then the second, and sets the pair lock; from then on it ignores touches until
// resolve() releases the lock. A match is counted off in turn(), but its slots are marked removed
// only in resolve().
std::vector<std::string> deal(std::vector<std::string>& deck, int count, const UniformDraw& draw) {
  std::vector<std::string> slots;
  const int n = std::min(count, static_cast<int>(deck.size()));
  slots.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int k = 0; k < n; ++k) {
    // n never exceeds the deck's size, so the range is never empty. From A, B, C, draws of 2 and 2
    // deal B, then C.
    const int index = draw(1, static_cast<int>(deck.size()));
    slots.push_back(deck[static_cast<std::size_t>(index - 1)]);
    deck.erase(deck.begin() + (index - 1));
  }
  return slots;
}

Rules::Rules(std::vector<std::string> names, int cardsLeft, MatchSoundAt matchSoundAt)
    : names_(std::move(names)), removed_(names_.size(), false), matchSoundAt_(matchSoundAt), cardsLeft_(cardsLeft) {}

PlayState Rules::state() const {
  if (cleared_) return PlayState::Cleared;
  // firstTurned_ stays true while a pair resolves, so the lock has to be tested first.
  if (pairLock_) return PlayState::Resolving;
  return firstTurned_ ? PlayState::OneTurned : PlayState::Idle;
}

bool Rules::faceUp(int slot) const {
  if (!onBoard(slot)) return false;
  // secondCard_ keeps its old number after a pair resolves; it counts only under the lock.
  return (firstTurned_ && slot == firstCard_) || (pairLock_ && slot == secondCard_);
}

bool Rules::removed(int slot) const { return slot >= 1 && slot <= size() && removed_[slot - 1]; }

Turned Rules::turn(int slot) {
  if (pairLock_ || cleared_ || !onBoard(slot)) return {};
  if (!firstTurned_) {
    firstCard_ = slot;
    firstTurned_ = true;
    return Turned{slot};
  }
  // On the board the first card's cover is hidden, so it cannot be touched again; guard all the same.
  if (slot == firstCard_) return {};
  secondCard_ = slot;
  pairLock_ = true;
  Turned t{slot, firstCard_};
  t.match = pairMatches();
  if (t.match) {
    t.matchSound = matchSoundAt_ == MatchSoundAt::SecondTouch;
    // With 2 cards left this reaches 0 at the touch itself, before resolve() runs.
    cardsLeft_ -= 2;
    t.lastPair = cardsLeft_ == 0;
  }
  return t;
}

Resolved Rules::resolve() {
  if (!pairLock_) return {};
  Resolved r{firstCard_, secondCard_, pairMatches()};
  firstTurned_ = false;
  pairLock_ = false;
  if (!r.match) return r;
  r.matchSound = matchSoundAt_ == MatchSoundAt::PairRemoved;
  removed_[firstCard_ - 1] = removed_[secondCard_ - 1] = true;
  if (cardsLeft_ == 0) {
    r.cleared = true;
    cleared_ = true;
    firstCard_ = 0;
  }
  return r;
}

}  // namespace zumbelo
