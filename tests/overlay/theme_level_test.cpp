// The theme-complete frame tables: the packer's rows, the shared invariants, names and lookups.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "overlay/theme_level.h"

namespace zumbelo {
namespace {

using Row = std::array<int, 6>;  // x, y, width, height, source x, source y

// Drops sourceWidth and sourceHeight, so two equal rows say nothing about the untrimmed box;
// SheetSizesFramesAndSourceBox checks that part for each frame.
Row rowOf(const platform::SheetFrame& f) { return {f.x, f.y, f.width, f.height, f.sourceX, f.sourceY}; }

// What one module must report. The sheet size is the one its frame table is written in, which may
// differ from the pixels of the file.
struct ModuleFacts {
  const ThemeSheetModule* module;
  const char* image;
  int sheetW, sheetH, sourceW, sourceH, baseLine;
  int fileW, fileH;  // the pixels the file ships with
};

// Keeps the addresses of what the two functions return, so those modules must outlive the vector.
// Tests that loop over this list cover a further size once it is added here; GivenRowsExactly and
// the heights test name their modules themselves.
std::vector<ModuleFacts> modules() {
  // The base line is sourceY plus height of any frame. For frame 1 that is 561 + 306 = 867 on the
  // large sheet and 234 + 128 = 362 on the small one.
  return {{&ThemeLevel(), "Theme/iPad/ThemeLevel.png", 4096, 8192, 768, 882, 867, 2048, 4096},
          {&ThemeLevel_iPhone(), "Theme/iPhone/ThemeLevel_iPhone.png", 2048, 2048, 320, 368, 362, 2048, 2048}};
}

TEST(ThemeSheets, GivenRowsExactly) {
  // Frame numbers count from 1 while the table counts from 0, hence the frame - 1 below. at()
  // throws on a table that is too short instead of reading past its end.
  struct Given { int frame; Row large, small; };
  const std::vector<Given> given = {
      {1, {1796, 2, 586, 306, 7, 561}, {764, 2, 246, 128, 2, 234}},
      {3, {866, 2, 430, 306, 163, 561}, {370, 2, 182, 128, 66, 234}},
      {8, {2, 384, 720, 380, 7, 487}, {1500, 2, 302, 160, 1, 202}},
      {11, {2, 832, 758, 446, 7, 421}, {1218, 164, 318, 186, 1, 176}},
      {22, {2282, 2750, 758, 694, 7, 173}, {1282, 920, 318, 290, 1, 72}},
      {40, {1522, 4244, 758, 856, 7, 11}, {322, 1564, 318, 358, 1, 4}},
      {44, {762, 4244, 758, 856, 7, 11}, {2, 1564, 318, 358, 1, 4}},
  };
  for (const auto& g : given) {
    EXPECT_EQ(rowOf(ThemeLevel().getSheet().frames.at(g.frame - 1)), g.large) << g.frame;
    EXPECT_EQ(rowOf(ThemeLevel_iPhone().getSheet().frames.at(g.frame - 1)), g.small) << g.frame;
  }
}

TEST(ThemeSheets, SheetSizesFramesAndSourceBox) {
  for (const auto& m : modules()) {
    SCOPED_TRACE(m.image);
    const auto& sheet = m.module->getSheet();
    EXPECT_EQ(m.module->imagePath, m.image);
    EXPECT_EQ(sheet.sheetContentWidth, m.sheetW);
    EXPECT_EQ(sheet.sheetContentHeight, m.sheetH);
    EXPECT_EQ(m.module->fileWidth, m.fileW);
    EXPECT_EQ(m.module->fileHeight, m.fileH);
    // Ends the whole test on a wrong count, so the second module is not looked at either.
    ASSERT_EQ(sheet.frames.size(), 44u);
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
      const auto& f = sheet.frames[i];
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      EXPECT_EQ(f.sourceWidth, m.sourceW);
      EXPECT_EQ(f.sourceHeight, m.sourceH);
      // Inside the sheet, and the trimmed picture inside its untrimmed box.
      EXPECT_GE(f.x, 0);
      EXPECT_GE(f.y, 0);
      // Checked against the declared sheet size, not the file's. Frame 40 of the large sheet ends
      // at y 4244 + 856 = 5100, which fits in 8192 but is beyond the 4096 rows of the file.
      EXPECT_LE(f.x + f.width, m.sheetW);
      EXPECT_LE(f.y + f.height, m.sheetH);
      EXPECT_GE(f.sourceX, 0);
      EXPECT_GE(f.sourceY, 0);
      EXPECT_LE(f.sourceX + f.width, m.sourceW);
      EXPECT_LE(f.sourceY + f.height, m.sourceH);
      // The figure stands on one base line.
      EXPECT_EQ(f.sourceY + f.height, m.baseLine);
    }
  }
}

TEST(ThemeSheets, ReusedRectanglesAndFortyDistinctPictures) {
  for (const auto& m : modules()) {
    SCOPED_TRACE(m.image);
    const auto& fr = m.module->getSheet().frames;
    // Takes the frame number as the tables count it, from 1.
    auto r = [&](int n) { return rowOf(fr.at(n - 1)); };
    EXPECT_EQ(r(6), r(3));
    EXPECT_EQ(r(43), r(40));
    EXPECT_EQ(r(42), r(41));
    EXPECT_EQ(r(44), r(41));
    EXPECT_NE(r(40), r(41)) << "40 to 44 alternate between two pictures";
    // Frame 6 repeats 3, 43 repeats 40, and 42 and 44 repeat 41, so 44 - 4 = 40 rows remain. The
    // exact count also rules out any further repeat.
    std::set<Row> distinct;
    for (const auto& f : fr) distinct.insert(rowOf(f));
    EXPECT_EQ(distinct.size(), 40u);
    // Distinct pictures never share sheet pixels: the generator draws each into its own place.
    std::vector<Row> rects(distinct.begin(), distinct.end());
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const auto& a = rects[i];
        const auto& b = rects[j];
        // Strict comparisons let rectangles touch edge to edge. Large frames 44 and 40 lie side by
        // side: 762 + 758 = 1520 is not past 1522, so the second term is false and they do not
        // overlap.
        const bool overlap = a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
        EXPECT_FALSE(overlap) << a[0] << "," << a[1] << " and " << b[0] << "," << b[1];
      }
  }
}

TEST(ThemeSheets, HeightsByPhaseAndTheTwoSizesAgree) {
  // The 0 fields hold the height of the phase's first frame, the 1 fields that of its last. Equal
  // values mark a flat phase, different ones a rising phase.
  struct Phase { int first, last, large0, large1, small0, small1; };
  const std::vector<Phase> phases = {
      {1, 7, 306, 306, 128, 128},   {8, 10, 380, 380, 160, 160},  {11, 15, 446, 446, 186, 186},
      {16, 21, 452, 654, 190, 274}, {22, 35, 694, 694, 290, 290}, {36, 39, 706, 836, 296, 350},
      {40, 44, 856, 856, 358, 358},
  };
  const auto& large = ThemeLevel().getSheet().frames;
  const auto& small = ThemeLevel_iPhone().getSheet().frames;
  for (const auto& ph : phases) {
    EXPECT_EQ(large.at(ph.first - 1).height, ph.large0);
    EXPECT_EQ(large.at(ph.last - 1).height, ph.large1);
    EXPECT_EQ(small.at(ph.first - 1).height, ph.small0);
    EXPECT_EQ(small.at(ph.last - 1).height, ph.small1);
    // Stops one short of the last frame because the rising branch looks at frame n + 1, which must
    // belong to the same phase. The last frame's own height is already checked above.
    for (int n = ph.first; n < ph.last; ++n) {
      // Only the large pair decides the branch, so a new row must be flat in both sizes or rising
      // in both.
      if (ph.large0 == ph.large1) {
        EXPECT_EQ(large.at(n - 1).height, ph.large0) << n;
        EXPECT_EQ(small.at(n - 1).height, ph.small0) << n;
      } else {  // rising
        EXPECT_LT(large.at(n - 1).height, large.at(n).height) << n;
        EXPECT_LT(small.at(n - 1).height, small.at(n).height) << n;
      }
    }
  }
  for (int n = 1; n <= 44; ++n) {
    const auto& a = large.at(n - 1);
    const auto& b = small.at(n - 1);
    // The cast avoids integer division, which would give 0. Frame 1 gives 128 / 306 = 0.418, and
    // the tolerance leaves room for sizes rounded to whole pixels.
    EXPECT_NEAR(double(b.height) / a.height, 0.42, 0.02) << n;
    EXPECT_NEAR(double(b.width) / a.width, 0.42, 0.02) << n;
  }
}

TEST(ThemeSheets, FrameNamesAndLookup) {
  // Entry i is the number inside the name of frame i + 1, and the order is not numeric: name 7 is
  // frame 1, while name 1 is frame 4. Sorting this list would break the test.
  const std::vector<int> k = {7,  6,  3,  1,  4,  2,  5,  9,  10, 8,  15, 11, 14, 13, 12,
                              17, 18, 20, 21, 23, 24, 34, 38, 29, 32, 36, 27, 35, 26, 25,
                              39, 30, 31, 40, 41, 44, 45, 46, 47, 51, 55, 48, 56, 52};
  for (const auto& m : modules()) {
    SCOPED_TRACE(m.image);
    EXPECT_EQ(m.module->frameIndex.size(), 44u);
    for (std::size_t i = 0; i < k.size(); ++i)
      EXPECT_EQ(m.module->getFrameIndex("full-game-success-animation-without-bg" + std::to_string(k[i]) + " copy"),
                static_cast<int>(i) + 1);
    EXPECT_EQ(m.module->getFrameIndex("full-game-success-animation-without-bg7 copy"), 1);
    EXPECT_EQ(m.module->getFrameIndex("full-game-success-animation-without-bg52 copy"), 44);
    // A number absent from the list, a name without its ending and an empty name each give no
    // value rather than frame 0, so lookup needs the whole name.
    EXPECT_EQ(m.module->getFrameIndex("full-game-success-animation-without-bg53 copy"), std::nullopt);
    EXPECT_EQ(m.module->getFrameIndex("full-game-success-animation-without-bg7"), std::nullopt);
    EXPECT_EQ(m.module->getFrameIndex(""), std::nullopt);
  }
}

}  // namespace
}  // namespace zumbelo
