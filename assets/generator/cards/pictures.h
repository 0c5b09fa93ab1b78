// Each theme's twelve card pictures, drawn with the shared ink kit into a design box of W x H.
#pragma once

#include <cstdint>

#include "assets/generator/draw.h"

namespace zumbelo::assets {

// The twelve main colours. A young child matches by colour first, so each theme gives each of
// its twelve pictures a different one of these as the colour of its largest part; the twelve are
// far enough apart in a perceptual colour space to tell at a glance.
namespace palette {
inline constexpr std::uint32_t kRed = 0xe63946, kOrange = 0xff8c1a, kYellow = 0xffd60a, kLime = 0xa8e61e,
                               kGreen = 0x138a4a, kTeal = 0x14b8a6, kSky = 0x5cc8ff, kBlue = 0x3355dd,
                               kPurple = 0xb04ae0, kPink = 0xff6fb5, kBrown = 0x7b4a26, kWhite = 0xf1f3f5;
}  // namespace palette

// Picture n (1..12) of the theme; the box is the large card size of that picture, and a
// drawing may reach a little past it (the placement measures what was really drawn).
void drawSeaPicture(Ink& k, int n, double W, double H);
void drawSpacePicture(Ink& k, int n, double W, double H);
void drawRobotPicture(Ink& k, int n, double W, double H);
void drawToyPicture(Ink& k, int n, double W, double H);
void drawFlowerPicture(Ink& k, int n, double W, double H);

}  // namespace zumbelo::assets
