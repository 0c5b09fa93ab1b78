// The read-only record from which the matching engine builds one level scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/image_at_size.h"
#include "app/overlay_params.h"
#include "app/themes.h"

namespace zumbelo {

// When a level plays its match sound.
enum class MatchSoundAt {
  SecondTouch,  // at the touch that turns the second card of a matching pair
  PairRemoved,  // when the pair's 1250 ms wait ends and the pair leaves the board
};

// How cards and covers are stacked in the level's view.
enum class DrawOrder {
  CardsBelowCovers,  // every card (in cardOrder), then every cover in slot order
  Interleaved,       // cover 1, card 1, cover 2, card 2, ...
};

struct CardSize {
  double largeWidth = 0, largeHeight = 0, smallWidth = 0, smallHeight = 0;
};

struct Slot {
  double dx = 1, dy = 1;  // centre at (content width / dx, content height / dy)
  ImageAtSize coverLarge, coverSmall;
};

// Rows of a per-device-class table, in this order.
enum DeviceRow { RowIPad = 0, RowTallIPhone = 1, RowIPhone = 2, RowTallScreen = 3, RowOther = 4 };

// The console lines a level writes besides its fault reports. Each level's own set; none of
// them changes what the player sees.
struct LevelDiagnostics {
  bool deviceBranch = false;  // the device class the scene lays itself out for, when created
  bool tickCount = false;     // the tick count, on every tick
  bool remaining = false;     // the fraction the bar shows at the next tick, on every tick
  bool overlay = false;       // the overlay shown over the level (with its status) and hidden
  bool deckSize = false;      // the number of deck entries, when the cards are dealt
  bool cardsLeft = false;     // the cards left, when a matched pair's wait ends
  bool exit = false;          // the level's exit
  bool sceneDebug = false;    // switches the scene manager's debug output on when loaded
};

struct LevelDefinition {
  std::string themeFolder;  // "Sea", "Space", "Robot", "Toy", "Flower"
  std::string themeScene;   // "Theme1" .. "Theme5"
  int levelNumber = 1;
  std::string progressKey;  // "level1", "Spacelevel2", ...
  std::vector<std::string> deckLarge, deckSmall;  // P base names each, without ".png"
  std::vector<CardSize> cardSizes;                // P entries, same order as the decks
  std::vector<Slot> slots;                        // 2P slots in deal order
  std::array<ImageAtSize, 5> backgrounds;         // indexed by DeviceRow
  int timeLimit = 40;
  double tickDecrement = 0.025;
  double stopThreshold = 0;
  std::string matchSound;
  MatchSoundAt matchSoundAt = MatchSoundAt::SecondTouch;
  int musicFadeIn = 0;
  DrawOrder drawOrder = DrawOrder::CardsBelowCovers;
  // Slot numbers (1-based) in the order their cards go into the view; empty: slot order.
  std::vector<int> cardOrder;
  bool fifthLevel = false;
  std::string pauseSampleVar = overlay_params::kOrdinaryLevel;
  bool createsInterstitial = false;  // levels 2 and 4 create the interstitial ad service on load
  LevelDiagnostics diagnostics;

  std::string sceneName() const { return levelSceneName(themeFolder, levelNumber); }
  int pairs() const { return static_cast<int>(deckLarge.size()); }
};

// Values that depend on the level number alone, the same in every theme.
struct LevelConstants {
  int cards, pairs, timeLimit;
  double tickDecrement, stopThreshold;
  bool fifthLevel, createsInterstitial;
};
inline LevelConstants levelConstants(int levelNumber) {
  static const LevelConstants table[5] = {
      {8, 4, 40, 0.025, 0, false, false},      {12, 6, 60, 0.0167, 0, false, true},
      {16, 8, 100, 0.01, 0, false, false},     {20, 10, 140, 0.00715, 0, false, true},
      {24, 12, 160, 0.00625, 0.00625, true, false},
  };
  return table[(levelNumber < 1 ? 1 : levelNumber > 5 ? 5 : levelNumber) - 1];
}

}  // namespace zumbelo
