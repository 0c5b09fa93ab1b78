// Which covers of every level overlap on every device class, and by how much where the themes'
// boards give it: one case per theme, level and class.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/level_checks.h"
#include "tests/levels/overlaps.h"
#include "tests/levels/theme_levels.h"

namespace zumbelo {
namespace {

namespace lt = levels_test;
using lt::Overlap;

// The covers of one level that overlap on one class; an entry's width of 0 or less leaves
// its common area unchecked, else it matches within the tolerances (0: exactly).
struct OverlapCase {
  const char* theme;
  // Levels count from 1. The row is a DeviceRow value and selects the content area through
  // lt::area.
  int level, row;
  // The complete list for this level and class; an empty one states that no covers overlap.
  std::vector<Overlap> pairs;
  // Absolute differences in content units, applied to the width and height of each pair that has a
  // size given.
  double widthTolerance, heightTolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OverlapCase.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.theme << "_level" << c.level << " on " << lt::area(c.row).name;
}

// For boards where only the pairs are known: the zero width marks each size as unchecked, so the
// tolerances of such a case have no effect.
std::vector<Overlap> names(std::initializer_list<std::pair<int, int>> v) {
  std::vector<Overlap> out;
  for (auto [a, b] : v) out.push_back({a, b, 0, 0});
  return out;
}

// The levels on which no two covers meet on any class.
std::vector<OverlapCase> noOverlaps(const char* theme, std::initializer_list<int> levels) {
  // Each level gets one case per entry of kAreas, with the row taken from the area itself. Two
  // levels on five classes give ten cases.
  std::vector<OverlapCase> cases;
  for (int level : levels)
    for (const lt::ContentArea& a : lt::kAreas) cases.push_back({theme, level, a.row, {}, 0, 0});
  return cases;
}

// Figures given to one decimal.
constexpr double kTenth = 0.05 + 1e-9;

// Levels 1 and 2 come from noOverlaps and the other three are written out, so each level and class
// occurs once. EveryLevelOnEveryClassHasOne fails on a gap or a repeat.
std::vector<OverlapCase> seaCases() {
  std::vector<OverlapCase> cases = noOverlaps("Sea", {1, 2});
  // Level 4 has the same pairs on the iPhone and the other class, and so has level 5 with its own
  // list. The tall iPhone is listed separately because 7-17 no longer meets there.
  const std::vector<Overlap> l4small = names({{2, 16}, {3, 15}, {5, 18}, {7, 17}, {7, 20}});
  const std::vector<Overlap> l5small = names({{2, 16}, {3, 15}, {5, 18}, {7, 17}, {7, 20}, {7, 22}, {8, 23}});
  // A copy, so that l4small keeps its unchecked sizes for the other class. Index 1 is the pair
  // 3-15, the only one whose size is checked on the iPhone; reordering l4small would overwrite a
  // different pair.
  std::vector<Overlap> l4iPhone = l4small;
  l4iPhone[1] = {3, 15, 3.0, 49.0};  // a pair that overlaps on the small layout only
  cases.insert(cases.end(), {
      {"Sea", 3, RowIPad, {{2, 16, 13.0, 27.5}, {3, 13, 14.6, 2.2}}, kTenth, kTenth},
      {"Sea", 3, RowTallScreen, names({{2, 16}}), 0, 0},
      {"Sea", 3, RowIPhone, names({{2, 16}}), 0, 0},
      {"Sea", 3, RowOther, names({{2, 16}}), 0, 0},
      {"Sea", 3, RowTallIPhone, names({{2, 16}}), 0, 0},
      {"Sea",
       4,
       RowIPad,
       {{2, 16, 13.0, 27.5}, {3, 13, 24.0, 2.2}, {5, 18, 9.0, 89.6}, {7, 17, 37.2, 24.8}, {7, 20, 26.7, 28.2}},
       kTenth,
       kTenth},
      {"Sea", 4, RowTallScreen, names({{2, 16}, {5, 18}, {7, 20}}), 0, 0},
      {"Sea", 4, RowIPhone, l4iPhone, kTenth, kTenth},
      {"Sea", 4, RowOther, l4small, 0, 0},
      {"Sea", 4, RowTallIPhone, names({{2, 16}, {3, 15}, {5, 18}, {7, 20}}), 0, 0},
      {"Sea",
       5,
       RowIPad,
       {{2, 16, 13.0, 27.5}, {3, 13, 24.0, 2.2}, {5, 18, 9.0, 89.6}, {7, 17, 37.2, 24.8}, {7, 20, 26.7, 28.2},
        {7, 22, 26.7, 7.0}},
       kTenth,
       kTenth},
      {"Sea", 5, RowTallScreen, names({{2, 16}, {5, 18}, {7, 20}}), 0, 0},
      {"Sea", 5, RowIPhone, l5small, 0, 0},
      {"Sea", 5, RowOther, l5small, 0, 0},
      {"Sea", 5, RowTallIPhone, names({{2, 16}, {3, 15}, {5, 18}, {7, 20}}), 0, 0},
  });
  return cases;
}

std::vector<OverlapCase> spaceCases() {
  // The figures are rounded to a tenth.
  const double t = 0.051;
  // Shared by the iPhone and the other class, as is l4iPhone.
  const std::vector<Overlap> l3iPhone = names({{2, 16}, {3, 13}, {4, 13}, {9, 10}, {13, 15}});
  const std::vector<Overlap> l4iPhone =
      names({{1, 19}, {2, 16}, {3, 13}, {4, 13}, {5, 18}, {7, 20}, {8, 19}, {13, 15}});
  // Used for the iPhone only: on the other class 18-19 no longer meets, so that case carries its
  // own list.
  const std::vector<Overlap> l5iPhone =
      names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21}, {8, 23},
             {9, 22}, {15, 24}, {16, 24}, {18, 19}, {19, 21}});
  // Centres move apart as an area gets taller while the covers keep their size, so overlaps shrink
  // or vanish. On level 1 the pair 1-5 shares a height of 4.1 on the iPhone and 0.5 on the other
  // class, and does not meet on the tall iPhone.
  return {
      {"Space", 1, RowIPad, {{1, 5, 110.9, 17.0}}, t, t},
      {"Space", 1, RowTallScreen, {}, t, t},
      {"Space", 1, RowIPhone, {{1, 5, 49.4, 4.1}}, t, t},
      {"Space", 1, RowTallIPhone, {}, t, t},
      {"Space", 1, RowOther, {{1, 5, 49.4, 0.5}}, t, t},
      {"Space", 2, RowIPad, {{9, 10, 101.3, 26.3}}, t, t},
      {"Space", 2, RowTallScreen, {}, t, t},
      {"Space", 2, RowIPhone, {{9, 10, 45.0, 9.0}}, t, t},
      {"Space", 2, RowTallIPhone, {}, t, t},
      {"Space", 2, RowOther, {{9, 10, 45.0, 5.2}}, t, t},
      {"Space",
       3,
       RowIPad,
       {{1, 5, 96.4, 3.0}, {2, 16, 13.5, 28.5}, {3, 13, 54.5, 37.2}, {4, 13, 123.0, 19.9},
        {9, 10, 104.8, 30.3}, {13, 15, 105.0, 32.2}},
       t,
       t},
      {"Space", 3, RowTallScreen, names({{2, 16}, {3, 13}, {13, 15}}), t, t},
      {"Space", 3, RowIPhone, l3iPhone, t, t},
      {"Space", 3, RowOther, l3iPhone, t, t},
      {"Space", 3, RowTallIPhone, names({{2, 16}, {3, 13}, {13, 15}}), t, t},
      {"Space",
       4,
       RowIPad,
       {{1, 19, 3.6, 85.5}, {2, 16, 13.5, 28.5}, {3, 13, 54.5, 37.2}, {4, 13, 116.0, 15.9},
        {5, 18, 9.5, 83.6}, {7, 20, 39.7, 38.7}, {8, 19, 20.6, 21.2}, {9, 10, 73.8, 0.3},
        {13, 15, 105.0, 31.2}},
       t,
       t},
      {"Space", 4, RowTallScreen, names({{2, 16}, {3, 13}, {5, 18}, {7, 20}, {13, 15}}), t, t},
      {"Space", 4, RowIPhone, l4iPhone, t, t},
      {"Space", 4, RowOther, l4iPhone, t, t},
      {"Space", 4, RowTallIPhone, names({{1, 19}, {2, 16}, {3, 13}, {5, 18}, {7, 20}, {13, 15}}), t, t},
      {"Space",
       5,
       RowIPad,
       {{1, 19, 20.6, 105.5}, {2, 16, 17.0, 32.5}, {3, 24, 66.2, 28.2}, {4, 22, 26.0, 124.0},
        {5, 18, 9.5, 83.6}, {7, 20, 39.7, 38.7}, {7, 22, 70.7, 47.5}, {8, 19, 40.6, 41.2},
        {8, 21, 0.6, 98.6}, {8, 23, 2.4, 22.2}, {9, 10, 73.8, 0.3}, {9, 22, 75.2, 19.1},
        {10, 12, 75.8, 7.3}, {13, 22, 17.0, 0.2}, {15, 24, 36.4, 22.2}, {18, 19, 105.0, 10.9},
        {19, 21, 105.0, 46.6}},
       t,
       t},
      {"Space", 5, RowTallScreen,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {19, 21}}), t, t},
      {"Space", 5, RowIPhone, l5iPhone, t, t},
      {"Space", 5, RowOther,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21}, {8, 23},
              {9, 22}, {15, 24}, {16, 24}, {19, 21}}),
       t, t},
      {"Space", 5, RowTallIPhone,
       names({{1, 19}, {2, 16}, {3, 24}, {4, 22}, {5, 18}, {7, 20}, {7, 22}, {8, 19}, {8, 21},
              {16, 24}, {19, 21}}),
       t, t},
  };
}

// The expected cases are computed from one table of widths instead of being listed per class,
// since all overlaps here run the full height of a cover.
std::vector<OverlapCase> robotCases() {
  // Full-height bands by these widths; the tall iPhone and the other class share the iPhone widths.
  struct Band {
    int a, b;
    // Common widths in content units, to a hundredth.
    double iPad, iPhone, tallScreen;  // tallScreen 0: no overlap there
  };
  // Indexed by level - 1. The three empty entries still produce cases, which state that levels 1
  // to 3 have no overlaps.
  const std::vector<Band> bands[5] = {
      {},
      {},
      {},
      {{3, 20, 8.44, 3.35, 4.37}, {4, 19, 6.02, 2.34, 1.85}, {5, 18, 8.44, 3.35, 4.37}, {8, 17, 6.02, 2.34, 1.85}},
      {{3, 19, 8.44, 3.35, 4.37},
       {4, 20, 6.02, 2.34, 1.85},
       {5, 18, 6.02, 2.34, 1.85},
       {6, 7, 8.35, 3.31, 4.28},
       {7, 12, 7.79, 3.08, 3.7},
       {8, 17, 8.44, 3.35, 4.37},
       {11, 15, 5.07, 1.95, 0.87},
       {12, 14, 6.97, 2.74, 2.84},
       {14, 23, 6.18, 2.41, 2.02},
       {15, 22, 2.17, 0.74, 0},
       {23, 24, 3.14, 1.14, 0}},
  };
  std::vector<OverlapCase> cases;
  for (int level = 1; level <= 5; ++level)
    for (const lt::ContentArea& a : lt::kAreas) {
      // Starts empty for each class, so pairs cannot carry over from the class before.
      std::vector<Overlap> want;
      for (const Band& b : bands[level - 1]) {
        // Only the iPad and the tall screen have widths of their own; the three remaining classes
        // fall through to the iPhone column.
        const double w = a.row == RowIPad ? b.iPad : a.row == RowTallScreen ? b.tallScreen : b.iPhone;
        // A zero width has to be skipped, not added: in an Overlap it would mean that the pair
        // does meet, with its size unchecked. On level 5 this leaves out 15-22 and 23-24 on the
        // tall screen, so nine of the eleven pairs remain. The height is 169 on large layouts and
        // 72 on small ones.
        if (w > 0) want.push_back({b.a, b.b, w, a.large ? 169.0 : 72.0});
      }
      // Widths are given to a hundredth; the bands are the covers' full height.
      cases.push_back({"Robot", level, a.row, want, 0.006, 0});
    }
  return cases;
}

// No two boxes meet, on any board or class.
std::vector<OverlapCase> toyCases() { return noOverlaps("Toy", {1, 2, 3, 4, 5}); }

// The figures come with different precision per level, so each case carries the tolerance that
// fits its own decimals.
std::vector<OverlapCase> flowerCases() {
  // Tolerances are half a unit of the last decimal given; a negative size means only the pair is known.
  const double hundredth = 0.005 + 1e-9;
  std::vector<OverlapCase> cases = noOverlaps("Flower", {1, 2});
  // Levels 3 and 5 are given mostly to a tenth and level 4 to a hundredth. The same overlap of
  // slots 2 and 16 on the iPad is therefore 13.0 in one place and 12.99 in another, and both hold
  // for one board value. Entries of -1 leave the size unchecked, so their zero tolerances do not
  // ask for an exact match.
  cases.insert(cases.end(), {
      {"Flower", 3, RowIPad, {{2, 16, 13.0, 27.5}, {3, 13, 14.6, 2.2}}, kTenth, kTenth},
      {"Flower", 3, RowIPhone, {{2, 16, 8.6, 10.3}}, kTenth, kTenth},
      // The same two slots as on level 4, whose width is given to two decimals.
      {"Flower", 3, RowTallScreen, {{2, 16, 8.95, 7.1}}, kTenth, kTenth},
      {"Flower", 3, RowTallIPhone, {{2, 16, 8.6, 3.3}}, kTenth, kTenth},
      {"Flower", 3, RowOther, {{2, 16, 8.6, 7.8}}, kTenth, kTenth},
      {"Flower",
       4,
       RowIPad,
       {{2, 16, 12.99, 27.51}, {3, 13, 24.00, 2.22}, {5, 18, 8.98, 89.57}, {7, 17, 37.17, 24.80},
        {7, 20, 26.65, 28.17}},
       hundredth,
       hundredth},
      {"Flower", 4, RowTallScreen, {{2, 16, 8.95, 7.14}, {5, 18, 4.77, 82.71}, {7, 20, 23.18, 7.09}}, hundredth,
       hundredth},
      {"Flower",
       4,
       RowIPhone,
       {{2, 16, 8.58, 10.30}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 38.64}, {7, 17, 19.15, 8.00},
        {7, 20, 14.27, 10.47}},
       hundredth,
       hundredth},
      {"Flower", 4, RowTallIPhone,
       {{2, 16, 8.58, 3.30}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 36.29}, {7, 20, 14.27, 3.22}}, hundredth,
       hundredth},
      {"Flower",
       4,
       RowOther,
       {{2, 16, 8.58, 7.76}, {3, 15, 2.95, 49.00}, {5, 18, 6.41, 37.79}, {7, 17, 19.15, 4.40},
        {7, 20, 14.27, 7.84}},
       hundredth,
       hundredth},
      {"Flower",
       5,
       RowIPad,
       {{2, 16, 13.0, 27.5}, {3, 13, 24.0, 2.2}, {5, 18, 9.0, 89.6}, {7, 17, 37.2, 24.8}, {7, 20, 26.7, 28.2},
        {7, 22, 26.7, 7.0}},
       kTenth,
       kTenth},
      {"Flower", 5, RowTallScreen, {{2, 16, -1, -1}, {5, 18, -1, -1}, {7, 20, -1, -1}}, 0, 0},
      // Slots 3 and 15 share their centre line and the smaller cover is 49 high, so the
      // common band is 49 high, as on level 4.
      {"Flower",
       5,
       RowIPhone,
       {{2, 16, 8.6, 10.3}, {3, 15, 3.0, 49.0}, {5, 18, 6.4, 38.6}, {7, 17, 19.2, 8.0}, {7, 20, 14.3, 10.5},
        {7, 22, 18.3, 7.0}, {8, 23, 2.0, 5.5}},
       kTenth,
       kTenth},
      {"Flower", 5, RowTallIPhone, {{2, 16, -1, -1}, {3, 15, -1, -1}, {5, 18, -1, -1}, {7, 20, -1, -1}}, 0, 0},
      {"Flower",
       5,
       RowOther,
       {{2, 16, -1, -1}, {3, 15, -1, -1}, {5, 18, -1, -1}, {7, 17, -1, -1}, {7, 20, -1, -1}, {7, 22, -1, -1},
        {8, 23, -1, -1}},
       0,
       0},
  });
  return cases;
}

std::vector<OverlapCase> allCases() {
  std::vector<OverlapCase> all;
  // The list holds pointers to the functions, which works because all five share one signature. A
  // new theme has to be added here to be tested, and the count at the end of this file changes
  // with it.
  for (auto* cases : {&seaCases, &spaceCases, &robotCases, &toyCases, &flowerCases}) {
    // Kept in a variable so that begin and end belong to the same vector; calling the function
    // once for each would pair iterators of two different vectors.
    const std::vector<OverlapCase> theme = (*cases)();
    all.insert(all.end(), theme.begin(), theme.end());
  }
  return all;
}

class CoverOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(CoverOverlaps, MatchTheBoardTables) {
  const OverlapCase& c = GetParam();
  // The table counts levels from 1 and the definitions from 0. at() throws for a level that the
  // theme does not have, which fails the case.
  const LevelDefinition& d = lt::themeLevels(c.theme).at(static_cast<std::size_t>(c.level - 1));
  lt::expectCoverOverlaps(d, lt::area(c.row), c.pairs, c.widthTolerance, c.heightTolerance);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelOnEveryClass, CoverOverlaps, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<OverlapCase>& i) {
                           // Gives names such as Sea_level3_iPad. They have to be unique within
                           // the suite, which holds as long as no theme, level and class is listed
                           // twice.
                           std::string area = lt::area(i.param.row).name;
                           // Spaces are not allowed in a GoogleTest parameter name.
                           std::erase(area, ' ');
                           return std::string(i.param.theme) + "_level" + std::to_string(i.param.level) + "_" +
                                  area;
                         });

// Every theme gives a case for each of its levels on each class, and only one.
TEST(CoverOverlapCases, EveryLevelOnEveryClassHasOne) {
  // Collects one key per case, made of theme, level and row.
  std::set<std::string> seen;
  for (const OverlapCase& c : allCases())
    EXPECT_TRUE(seen.insert(std::string(c.theme) + std::to_string(c.level) + "/" + std::to_string(c.row)).second)
        << c.theme << " level " << c.level << " row " << c.row;
  // Five themes, five levels and five classes make 125. The insert check above reports a repeated
  // case by name, while this total reveals a missing one, which no single insert could show.
  EXPECT_EQ(seen.size(), 5u * 5u * 5u);
}

}  // namespace
}  // namespace zumbelo
