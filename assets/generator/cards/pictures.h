// Each theme's twelve card pictures, drawn with the shared ink kit into a design box of W x H.
#pragma once

#include "assets/generator/draw.h"

namespace zumbelo::assets {

// Picture n (1..12) of the theme; the box is the large card size of that picture, and a
// drawing may reach a little past it (the placement measures what was really drawn).
void drawSeaPicture(Ink& k, int n, double W, double H);
void drawSpacePicture(Ink& k, int n, double W, double H);
void drawRobotPicture(Ink& k, int n, double W, double H);
void drawToyPicture(Ink& k, int n, double W, double H);
void drawFlowerPicture(Ink& k, int n, double W, double H);

}  // namespace zumbelo::assets
