// The theme-complete animation's two frame tables: the 44 frames of both sheets, row by row.
#include "overlay/theme_level.h"

namespace zumbelo {
namespace {

// One frame of the animation on both sheets: x, y, width, height, source x, source y.
// The source size (the untrimmed picture) is the same for every frame of a sheet.
struct FrameRow {
  int k;  // the frame's name number: "full-game-success-animation-without-bg<k> copy"
  int large[6];
  int small[6];
};

// Rows 1, 3, 8, 11, 22, 40 and 44 are the packer's own; 6 repeats 3, 43 repeats 40, and 41 and
// 42 repeat 44 (the same picture twice). Every other row was filled by one rule: it takes the
// width and source x of the nearest packer row before it, the height of its phase (on the two
// rising phases, 16-21 and 36-39, linear between the phase's first and last height, rounded to
// the pixel), and stands on the base line (source y = base line - height, 867 and 362); the
// rectangles were laid in animation order, each at the topmost and then leftmost corner spot
// among the rectangles already placed that keeps 2 px clear of all of them and stays on the sheet.
// The asset generator draws the sheets from this very table, so it is the only copy.
constexpr FrameRow kFrames[44] = {
    { 7, {1796,    2,  586,  306,    7,  561}, { 764,    2,  246,  128,    2,  234}},  // 1
    { 6, {   2,    2,  586,  306,    7,  561}, {   2,    2,  246,  128,    2,  234}},  // 2
    { 3, { 866,    2,  430,  306,  163,  561}, { 370,    2,  182,  128,   66,  234}},  // 3
    { 1, {1298,    2,  430,  306,  163,  561}, { 554,    2,  182,  128,   66,  234}},  // 4
    { 4, {2384,    2,  430,  306,  163,  561}, {1012,    2,  182,  128,   66,  234}},  // 5
    { 2, { 866,    2,  430,  306,  163,  561}, { 370,    2,  182,  128,   66,  234}},  // 6
    { 5, {2816,    2,  430,  306,  163,  561}, {1196,    2,  182,  128,   66,  234}},  // 7
    { 9, {   2,  384,  720,  380,    7,  487}, {1500,    2,  302,  160,    1,  202}},  // 8
    {10, {3248,    2,  720,  380,    7,  487}, {   2,  132,  302,  160,    1,  202}},  // 9
    { 8, { 724,  310,  720,  380,    7,  487}, { 306,  132,  302,  160,    1,  202}},  // 10
    {15, {   2,  832,  758,  446,    7,  421}, {1218,  164,  318,  186,    1,  176}},  // 11
    {11, {1446,  310,  758,  446,    7,  421}, { 610,  132,  318,  186,    1,  176}},  // 12
    {14, {2206,  310,  758,  446,    7,  421}, {1538,  164,  318,  186,    1,  176}},  // 13
    {13, {2966,  384,  758,  446,    7,  421}, {   2,  294,  318,  186,    1,  176}},  // 14
    {12, { 762,  758,  758,  446,    7,  421}, { 322,  320,  318,  186,    1,  176}},  // 15
    {17, {1522,  758,  758,  452,    7,  415}, { 642,  320,  318,  190,    1,  172}},  // 16
    {18, {2282,  832,  758,  492,    7,  375}, { 962,  352,  318,  207,    1,  155}},  // 17
    {20, {3042,  832,  758,  533,    7,  334}, {1282,  352,  318,  224,    1,  138}},  // 18
    {21, { 762, 1206,  758,  573,    7,  294}, {1602,  352,  318,  240,    1,  122}},  // 19
    {23, {1522, 1212,  758,  614,    7,  253}, {   2,  482,  318,  257,    1,  105}},  // 20
    {24, {   2, 1280,  758,  654,    7,  213}, { 322,  508,  318,  274,    1,   88}},  // 21
    {34, {2282, 2750,  758,  694,    7,  173}, {1282,  920,  318,  290,    1,   72}},  // 22
    {38, {2282, 1326,  758,  694,    7,  173}, { 642,  512,  318,  290,    1,   72}},  // 23
    {29, {3042, 1367,  758,  694,    7,  173}, { 962,  561,  318,  290,    1,   72}},  // 24
    {32, { 762, 1781,  758,  694,    7,  173}, {1282,  578,  318,  290,    1,   72}},  // 25
    {36, {1522, 1828,  758,  694,    7,  173}, {1602,  594,  318,  290,    1,   72}},  // 26
    {27, {   2, 1936,  758,  694,    7,  173}, {   2,  741,  318,  290,    1,   72}},  // 27
    {35, {2282, 2022,  758,  694,    7,  173}, { 322,  784,  318,  290,    1,   72}},  // 28
    {26, {3042, 2063,  758,  694,    7,  173}, { 642,  804,  318,  290,    1,   72}},  // 29
    {25, { 762, 2477,  758,  694,    7,  173}, { 962,  853,  318,  290,    1,   72}},  // 30
    {39, {1522, 2524,  758,  694,    7,  173}, {1602,  886,  318,  290,    1,   72}},  // 31
    {30, {   2, 2632,  758,  694,    7,  173}, {   2, 1033,  318,  290,    1,   72}},  // 32
    {31, {3042, 2759,  758,  694,    7,  173}, { 322, 1076,  318,  290,    1,   72}},  // 33
    {40, { 762, 3173,  758,  694,    7,  173}, { 642, 1096,  318,  290,    1,   72}},  // 34
    {41, {1522, 3220,  758,  694,    7,  173}, { 962, 1145,  318,  290,    1,   72}},  // 35
    {44, {   2, 3328,  758,  706,    7,  161}, {1602, 1178,  318,  296,    1,   66}},  // 36
    {45, {2282, 3446,  758,  749,    7,  118}, {1282, 1212,  318,  314,    1,   48}},  // 37
    {46, {3042, 3455,  758,  793,    7,   74}, { 642, 1388,  318,  332,    1,   30}},  // 38
    {47, {   2, 4036,  758,  836,    7,   31}, { 962, 1437,  318,  350,    1,   12}},  // 39
    {51, {1522, 4244,  758,  856,    7,   11}, { 322, 1564,  318,  358,    1,    4}},  // 40
    {55, { 762, 4244,  758,  856,    7,   11}, {   2, 1564,  318,  358,    1,    4}},  // 41
    {48, { 762, 4244,  758,  856,    7,   11}, {   2, 1564,  318,  358,    1,    4}},  // 42
    {56, {1522, 4244,  758,  856,    7,   11}, { 322, 1564,  318,  358,    1,    4}},  // 43
    {52, { 762, 4244,  758,  856,    7,   11}, {   2, 1564,  318,  358,    1,    4}},  // 44
};

struct SheetFacts {
  const char* imagePath;
  int sheetWidth, sheetHeight, sourceWidth, sourceHeight;
  int fileWidth, fileHeight;
};
// The large sheet ships at half the size its table is written for: 32 MB decoded, not 128.
constexpr SheetFacts kLarge{"Theme/iPad/ThemeLevel.png", 4096, 8192, 768, 882, 2048, 4096};
constexpr SheetFacts kSmall{"Theme/iPhone/ThemeLevel_iPhone.png", 2048, 2048, 320, 368, 2048, 2048};

ThemeSheetModule build(const SheetFacts& facts, bool large) {
  ThemeSheetModule m;
  m.imagePath = facts.imagePath;
  m.sheet.sheetContentWidth = facts.sheetWidth;
  m.sheet.sheetContentHeight = facts.sheetHeight;
  m.fileWidth = facts.fileWidth;
  m.fileHeight = facts.fileHeight;
  int number = 1;
  for (const FrameRow& row : kFrames) {
    const int* r = large ? row.large : row.small;
    m.sheet.frames.push_back(platform::SheetFrame{r[0], r[1], r[2], r[3], r[4], r[5],
                                                  facts.sourceWidth, facts.sourceHeight});
    m.frameIndex["full-game-success-animation-without-bg" + std::to_string(row.k) + " copy"] = number++;
  }
  return m;
}

}  // namespace

std::optional<int> ThemeSheetModule::getFrameIndex(const std::string& name) const {
  auto it = frameIndex.find(name);
  if (it == frameIndex.end()) return std::nullopt;
  return it->second;
}

const ThemeSheetModule& ThemeLevel() {
  static const ThemeSheetModule module = build(kLarge, true);
  return module;
}

const ThemeSheetModule& ThemeLevel_iPhone() {
  static const ThemeSheetModule module = build(kSmall, false);
  return module;
}

}  // namespace zumbelo
