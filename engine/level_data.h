// Builders the theme data files share: a level's common fields, its deck, backgrounds and board.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "app/themes.h"
#include "engine/level_art.h"
#include "engine/level_definition.h"

namespace zumbelo {

// Background file names inside the theme's device folders; tall screens and the remaining
// devices share the Android picture.
struct BackgroundFiles {
  const char* iPad;
  const char* tallIPhone;
  const char* iPhone;
  const char* android;
};

// What every level of a theme shares, apart from its board and its sounds.
struct ThemeData {
  ThemeId theme;  // its folder, level-select scene and progress prefix
  // Pair image k is "<folder>/iPad/<cardBase>k<largeCardSuffix>" and "<folder>/iPhone/<cardBase>k".
  const char* cardBase;
  const char* largeCardSuffix;
  // One size per pair image in deck order, or a single size that every image takes.
  std::span<const CardSize> cardSizes;
  BackgroundFiles backgrounds;
};

// The five backgrounds by DeviceRow, at the size of each device class's content area.
inline std::array<ImageAtSize, 5> themeBackgrounds(const std::string& folder, const BackgroundFiles& f) {
  std::array<ImageAtSize, 5> b;
  b[RowIPad] = {folder + "/iPad/" + f.iPad, 768, 1024};
  b[RowTallIPhone] = {folder + "/iPhone5/" + f.tallIPhone, 320, 568};
  b[RowIPhone] = {folder + "/iPhone/" + f.iPhone, 320, 480};
  b[RowTallScreen] = {folder + "/Android/" + f.android, 800, 1280};
  b[RowOther] = {folder + "/Android/" + f.android, 800, 1280};
  return b;
}

// A level with the theme's names, deck and backgrounds and the level number's countdown values.
// The board, the sounds and the draw order are left to the theme (the record's defaults:
// match sound at the second touch, no music fade, cards below covers, pause with "anything").
inline LevelDefinition themeLevel(const ThemeData& t, int levelNumber) {
  const LevelConstants c = levelConstants(levelNumber);
  LevelDefinition d;
  const ThemeNames& names = themeNames(t.theme);
  const std::string folder = names.folder;
  d.themeFolder = folder;
  d.themeScene = names.scene;
  d.levelNumber = levelNumber;
  d.progressKey = names.progressPrefix + std::to_string(levelNumber);
  for (int k = 1; k <= c.pairs; ++k) {
    const std::string name = t.cardBase + std::to_string(k);
    d.deckLarge.push_back(folder + "/iPad/" + name + t.largeCardSuffix);
    d.deckSmall.push_back(folder + "/iPhone/" + name);
    d.cardSizes.push_back(t.cardSizes.size() == 1 ? t.cardSizes[0] : t.cardSizes[k - 1]);
  }
  d.backgrounds = themeBackgrounds(folder, t.backgrounds);
  d.timeLimit = c.timeLimit;
  d.tickDecrement = c.tickDecrement;
  d.stopThreshold = c.stopThreshold;
  d.fifthLevel = c.fifthLevel;
  d.createsInterstitial = c.createsInterstitial;
  return d;
}

// Appends one slot per table row; makeSlot(row, slot) gets the row and its 1-based slot number
// on the whole board, so a board can be put together from several tables.
template <class Rows, class MakeSlot>
void appendSlots(std::vector<Slot>& board, const Rows& rows, MakeSlot makeSlot) {
  for (std::size_t i = 0; i < std::size(rows); ++i)
    board.push_back(makeSlot(rows[i], static_cast<int>(board.size()) + 1));
}

template <class Rows, class MakeSlot>
std::vector<Slot> boardFrom(const Rows& rows, MakeSlot makeSlot) {
  std::vector<Slot> board;
  board.reserve(std::size(rows));
  appendSlots(board, rows, makeSlot);
  return board;
}

}  // namespace zumbelo
