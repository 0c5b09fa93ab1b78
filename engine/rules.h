// The rules of play on their own: the deal, turning cards, resolving pairs and what is left; no display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/level_definition.h"

namespace zumbelo {

// A uniform integer from lo to hi, both included: the platform's random source, or a test's script.
using UniformDraw = std::function<int(int lo, int hi)>;

// Deals the first `count` cards from `deck` (fewer when the deck is shorter): the k-th draw picks an
// entry of what is left, which goes to slot k and leaves the deck, the entries after it moving up.
// Returns the entries by slot (index 0 is slot 1).
std::vector<std::string> deal(std::vector<std::string>& deck, int count, const UniformDraw& draw);

enum class PlayState { Idle, OneTurned, Resolving, Cleared };

// What a touch on a cover did, for the level to show.
struct Turned {
  int slot = 0;             // the card this touch turned face up; 0 when the touch changed nothing
  int first = 0;            // when it is the second card: the first one, face up with it
  bool match = false;       // the two cards are one pair
  bool matchSound = false;  // the match sound belongs to this touch
  bool lastPair = false;    // the board's last pair: the countdown ends at this touch
  // A second card: both show until the resolution delay ends.
  bool resolves() const { return first != 0; }
};

// What the end of the resolution delay did.
struct Resolved {
  int first = 0, second = 0;  // the two cards; both 0 when nothing was resolving
  bool match = false;         // the pair leaves the board; otherwise both turn face down again
  bool matchSound = false;    // the match sound belongs to this moment
  bool cleared = false;       // that was the last pair: the success sequence runs
};

// One attempt at one board, from the first touch to the cleared board. Slots are numbered from 1.
class Rules {
 public:
  Rules() = default;
  // `names` holds each slot's card (two cards match when their names are equal); `cardsLeft`
  // starts at the deck's entries, which is the board's size on every well-formed level.
  Rules(std::vector<std::string> names, int cardsLeft, MatchSoundAt matchSoundAt);

  // A touch began on the cover of `slot`. Ignored while a pair resolves, once the board is cleared,
  // on a slot no longer on the board, and on the card already turned first.
  Turned turn(int slot);
  // The resolution delay ended: the turned pair leaves the board or turns back.
  Resolved resolve();

  PlayState state() const;
  bool firstTurned() const { return firstTurned_; }
  bool pairLock() const { return pairLock_; }  // from the second card's touch to the end of its delay
  int firstCard() const { return firstCard_; }  // 0 for none
  int cardsLeft() const { return cardsLeft_; }
  int size() const { return static_cast<int>(names_.size()); }
  bool faceUp(int slot) const;
  bool removed(int slot) const;

 private:
  bool onBoard(int slot) const { return slot >= 1 && slot <= size() && !removed_[slot - 1]; }
  bool pairMatches() const { return names_[firstCard_ - 1] == names_[secondCard_ - 1]; }

  std::vector<std::string> names_;
  std::vector<bool> removed_;
  MatchSoundAt matchSoundAt_ = MatchSoundAt::SecondTouch;
  bool firstTurned_ = false;
  bool pairLock_ = false;
  bool cleared_ = false;
  int firstCard_ = 0;
  int secondCard_ = 0;
  int cardsLeft_ = 0;
};

}  // namespace zumbelo
