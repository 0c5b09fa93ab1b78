// Entry points of the generator's pictures, one per kind of art, each drawing into a canvas of the entry's size.
#pragma once

#include "assets/catalog.h"
#include "assets/generator/draw.h"

namespace zumbelo::assets {

// Card face k (1..12) of a theme, fitted into w x h and centred; designed at the large card size.
void drawCard(cairo_t* cr, ThemeId theme, int k, double w, double h, bool largeLayout);
// The theme's cover number n over w x h.
void drawCover(cairo_t* cr, ThemeId theme, int n, double w, double h);
// A small emblem of the theme (for theme buttons): its picture inside a w x h box.
void drawThemeEmblem(cairo_t* cr, ThemeId theme, double x, double y, double w, double h);

void drawThemeBackground(cairo_t* cr, ThemeId theme, double w, double h);
void drawMenuBackground(cairo_t* cr, double w, double h);
void drawLevelBackground(cairo_t* cr, double w, double h);
void drawSplash(cairo_t* cr, double w, double h);
void drawSuccessBackdrop(cairo_t* cr, double w, double h);

void drawUi(cairo_t* cr, const AssetEntry& e);  // buttons, lock, panel, frame, icons, dino, close button
void drawWinLoseSheet(cairo_t* cr, const AssetEntry& e);
void drawThemeCompleteSheet(cairo_t* cr, const AssetEntry& e);

// The 40 steps of the celebration, drawn into the picture-space rectangle it is trimmed to.
void drawCelebration(cairo_t* cr, int step, double x, double y, double w, double h, double pictureWidth);

}  // namespace zumbelo::assets
