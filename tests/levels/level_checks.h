// Checks every theme's level data tests share: names and per-level values, backgrounds, decks,
// boards that grow from the level before, cover overlaps and card orders, each against a table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/level_definition.h"
#include "tests/levels/overlaps.h"

namespace zumbelo::levels_test {

// Card count, countdown and interstitial by level number: the same in every theme.
struct CountdownRow {
  int cards, timeLimit;
  double tickDecrement, stopThreshold;
  bool fifthLevel, createsInterstitial;
};
inline constexpr CountdownRow kCountdown[5] = {
    {8, 40, 0.025, 0, false, false},   {12, 60, 0.0167, 0, false, true}, {16, 100, 0.01, 0, false, false},
    {20, 140, 0.00715, 0, false, true}, {24, 160, 0.00625, 0.00625, true, false},
};

// What a theme's own table gives one level.
struct LevelRow {
  const char* matchSound;
  MatchSoundAt matchSoundAt;
  int musicFadeIn;
  DrawOrder drawOrder;
  const char* pauseSampleVar;
};

struct ThemeNames {
  const char* folder;          // "Toy": scenes are "Toy_level1" ..
  const char* scene;           // "Theme4"
  const char* progressPrefix;  // "Toylevel": keys are "Toylevel1" ..
};

// Five levels in order, each with its scene name, key, the level number's counts and countdown,
// and the theme row's values.
inline void expectLevels(const std::vector<LevelDefinition>& levels, const ThemeNames& theme,
                         const std::array<LevelRow, 5>& rows) {
  ASSERT_EQ(levels.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelDefinition& d = levels[n - 1];
    const LevelRow& r = rows[n - 1];
    const CountdownRow& c = kCountdown[n - 1];
    EXPECT_EQ(d.themeFolder, theme.folder);
    EXPECT_EQ(d.themeScene, theme.scene);
    EXPECT_EQ(d.levelNumber, n);
    EXPECT_EQ(d.sceneName(), std::string(theme.folder) + "_level" + std::to_string(n));
    EXPECT_EQ(d.progressKey, theme.progressPrefix + std::to_string(n));
    EXPECT_EQ(static_cast<int>(d.slots.size()), c.cards);
    EXPECT_EQ(d.pairs() * 2, c.cards);
    EXPECT_EQ(static_cast<int>(d.deckSmall.size()) * 2, c.cards);
    EXPECT_EQ(static_cast<int>(d.cardSizes.size()) * 2, c.cards);
    EXPECT_EQ(d.timeLimit, c.timeLimit);
    EXPECT_EQ(d.tickDecrement, c.tickDecrement);
    EXPECT_EQ(d.stopThreshold, c.stopThreshold);
    EXPECT_EQ(d.fifthLevel, c.fifthLevel);
    EXPECT_EQ(d.createsInterstitial, c.createsInterstitial);
    EXPECT_EQ(d.matchSound, r.matchSound);
    EXPECT_EQ(d.matchSoundAt, r.matchSoundAt);
    EXPECT_EQ(d.musicFadeIn, r.musicFadeIn);
    EXPECT_EQ(d.drawOrder, r.drawOrder);
    EXPECT_EQ(d.pauseSampleVar, r.pauseSampleVar);
    // The scene name carries "level" exactly once: the overlay's next button splits on it.
    const std::string scene = d.sceneName();
    EXPECT_EQ(scene.find("level"), scene.rfind("level"));
  }
}

// Every level's background paths by DeviceRow, at the content area size of each device class.
inline void expectBackgrounds(const std::vector<LevelDefinition>& levels, const std::array<const char*, 5>& paths) {
  const double sizes[5][2] = {{768, 1024}, {320, 568}, {320, 480}, {800, 1280}, {800, 1280}};
  for (const LevelDefinition& d : levels)
    for (int row = 0; row < 5; ++row) {
      SCOPED_TRACE(d.sceneName() + " row " + std::to_string(row));
      EXPECT_EQ(d.backgrounds[row].path, paths[row]);
      EXPECT_EQ(d.backgrounds[row].width, sizes[row][0]);
      EXPECT_EQ(d.backgrounds[row].height, sizes[row][1]);
    }
}

// Pair image k is "<largePrefix>k<largeSuffix>" in the large deck and "<smallPrefix>k" in the small.
struct DeckNames {
  const char* largePrefix;
  const char* largeSuffix;
  const char* smallPrefix;
};

// Level n deals pair images 1 .. 2n + 2 in order, image k at sizes[k - 1].
inline void expectDecks(const std::vector<LevelDefinition>& levels, const DeckNames& names,
                        const std::vector<CardSize>& sizes) {
  for (const LevelDefinition& d : levels) {
    SCOPED_TRACE(d.sceneName());
    ASSERT_EQ(d.pairs(), 2 * d.levelNumber + 2);
    ASSERT_EQ(d.deckSmall.size(), d.deckLarge.size());
    ASSERT_EQ(static_cast<int>(d.cardSizes.size()), d.pairs());
    ASSERT_LE(d.pairs(), static_cast<int>(sizes.size()));
    for (int k = 1; k <= d.pairs(); ++k) {
      SCOPED_TRACE("pair image " + std::to_string(k));
      EXPECT_EQ(d.deckLarge[k - 1], names.largePrefix + std::to_string(k) + names.largeSuffix);
      EXPECT_EQ(d.deckSmall[k - 1], names.smallPrefix + std::to_string(k));
      const CardSize &got = d.cardSizes[k - 1], &want = sizes[k - 1];
      EXPECT_EQ(got.largeWidth, want.largeWidth);
      EXPECT_EQ(got.largeHeight, want.largeHeight);
      EXPECT_EQ(got.smallWidth, want.smallWidth);
      EXPECT_EQ(got.smallHeight, want.smallHeight);
    }
  }
}

// Each board begins with the slots of the level before, at the same places, except the slots
// `moved` lists for a level, which stand elsewhere; with sameCovers the kept slots keep their
// cover sizes as well.
inline void expectBoardsGrow(const std::vector<LevelDefinition>& levels, const std::map<int, std::set<int>>& moved,
                             bool sameCovers) {
  for (int n = 2; n <= static_cast<int>(levels.size()); ++n) {
    const auto &cur = levels[n - 1].slots, &prev = levels[n - 2].slots;
    ASSERT_GE(cur.size(), prev.size()) << n;
    const auto it = moved.find(n);
    for (std::size_t k = 0; k < prev.size(); ++k) {
      const int slot = static_cast<int>(k + 1);
      SCOPED_TRACE("level " + std::to_string(n) + " slot " + std::to_string(slot));
      if (it != moved.end() && it->second.count(slot)) {
        EXPECT_FALSE(cur[k].dx == prev[k].dx && cur[k].dy == prev[k].dy);
        continue;
      }
      EXPECT_EQ(cur[k].dx, prev[k].dx);
      EXPECT_EQ(cur[k].dy, prev[k].dy);
      if (!sameCovers) continue;
      EXPECT_EQ(cur[k].coverLarge.width, prev[k].coverLarge.width);
      EXPECT_EQ(cur[k].coverLarge.height, prev[k].coverLarge.height);
      EXPECT_EQ(cur[k].coverSmall.width, prev[k].coverSmall.width);
      EXPECT_EQ(cur[k].coverSmall.height, prev[k].coverSmall.height);
    }
  }
}

// The covers overlapping on the area are exactly want's pairs, in slot order; where an entry
// gives a width (> 0) its common area matches within the tolerances (0: EXPECT_DOUBLE_EQ).
inline void expectCoverOverlaps(const LevelDefinition& d, const ContentArea& a, const std::vector<Overlap>& want,
                                double widthTolerance, double heightTolerance) {
  SCOPED_TRACE(d.sceneName() + " on " + a.name);
  const std::vector<Overlap> got = coverOverlaps(d, a);
  ASSERT_EQ(pairList(got), pairList(want));
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (want[i].width <= 0) continue;
    SCOPED_TRACE("covers " + pairList({got[i]}));
    if (widthTolerance > 0) {
      EXPECT_NEAR(got[i].width, want[i].width, widthTolerance);
    } else {
      EXPECT_DOUBLE_EQ(got[i].width, want[i].width);
    }
    if (heightTolerance > 0) {
      EXPECT_NEAR(got[i].height, want[i].height, heightTolerance);
    } else {
      EXPECT_DOUBLE_EQ(got[i].height, want[i].height);
    }
  }
}

// A card order names every slot exactly once, or a card would go missing or be laid twice.
inline void expectEverySlotOnce(const LevelDefinition& d) {
  std::vector<int> sorted = d.cardOrder;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(d.slots.size());
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sorted, all) << d.sceneName();
}

}  // namespace zumbelo::levels_test
