// Card faces: each theme's picture fitted into its card file, and the theme emblems drawn from the same pictures.
#include <algorithm>
#include <utility>

#include "assets/generator/art.h"
#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// The large card size of picture k: every drawing is designed at it, so both layouts share one drawing.
std::pair<double, double> designSize(ThemeId theme, int k) {
  for (const AssetEntry& e : catalog())
    if (e.art == Art::Card && e.theme == theme && e.variant == k && e.large) return {e.width, e.height};
  return {100, 100};
}

// The picture in its design space, recorded so that its real extent (outlines, antennae,
// drumsticks) is known before it is placed.
cairo_surface_t* recordPicture(ThemeId theme, int k, double W, double H, double outline) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  Ink ink(rc, outline);
  switch (theme) {
    case ThemeId::Sea: drawSeaPicture(ink, k, W, H); break;
    case ThemeId::Space: drawSpacePicture(ink, k, W, H); break;
    case ThemeId::Robot: drawRobotPicture(ink, k, W, H); break;
    case ThemeId::Toy: drawToyPicture(ink, k, W, H); break;
    case ThemeId::Flower: drawFlowerPicture(ink, k, W, H); break;
  }
  cairo_destroy(rc);
  return rec;
}

void drawPicture(cairo_t* cr, ThemeId theme, int k, double x, double y, double w, double h, double margin) {
  const auto [W, H] = designSize(theme, k);
  const double s0 = std::min((w - 2 * margin) / W, (h - 2 * margin) / H);
  // Outlines stay at least 1.3 pixels wide on the smallest cards.
  auto outlineAt = [](double scale) { return std::max(3.2, 1.3 / scale); };
  cairo_surface_t* rec = recordPicture(theme, k, W, H, outlineAt(s0));
  // A drawing whose ink reaches past its design box is shrunk until all of it fits: nothing
  // of a picture is cut off at the card's edge. One that stays inside is placed as designed.
  double ex = 0, ey = 0, ew = 0, eh = 0;
  cairo_recording_surface_ink_extents(rec, &ex, &ey, &ew, &eh);
  const double x0 = std::min(0.0, ex), y0 = std::min(0.0, ey);
  const double x1 = std::max(W, ex + ew), y1 = std::max(H, ey + eh);
  const double s = std::min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0));
  if (outlineAt(s) != outlineAt(s0)) {
    cairo_surface_destroy(rec);
    rec = recordPicture(theme, k, W, H, outlineAt(s));
  }
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
  cairo_set_source_surface(cr, rec, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(rec);
}

}  // namespace

void drawCard(cairo_t* cr, ThemeId theme, int k, double w, double h, bool largeLayout) {
  drawPicture(cr, theme, k, 0, 0, w, h, largeLayout ? 2.0 : 1.0);
}

void drawThemeEmblem(cairo_t* cr, ThemeId theme, double x, double y, double w, double h) {
  // The emblem reuses a card: the clownfish, the rocket, a robot, the teddy and the sunflower.
  const int k = theme == ThemeId::Sea ? 5 : theme == ThemeId::Space ? 5 : theme == ThemeId::Flower ? 7 : 1;
  drawPicture(cr, theme, k, x, y, w, h, 0);
}

}  // namespace zumbelo::assets
