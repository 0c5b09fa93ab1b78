// Covers and full-screen pictures: level backdrops per theme, menu and level-select screens, splash and success images.
#include <algorithm>
#include <cmath>

#include "assets/generator/art.h"

namespace zumbelo::assets {

namespace {

// Paints whole pictures straight onto the caller's cairo context, back to front, so later shapes
// cover earlier ones. Positions and sizes are mostly fractions of w and h, which lets one routine
// serve several resolutions. Small helpers lay down gradients, glows, hills and clouds; the theme
// backdrops and public draw functions combine them, and the splash builds on the menu picture.
// Random scatter comes from generators seeded with constants, so adding or reordering draws moves
// everything drawn later from the same generator.
void vertical(cairo_t* cr, double w, double h, RGB top, RGB bottom, double y0 = 0, double y1 = -1) {
  // A negative y1 stands for the full height. toyBackdrop passes explicit bounds to paint wall and
  // floor as two gradients that meet at 0.8h.
  if (y1 < 0) y1 = h;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y0, w, y1 - y0);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this releases only the local one; without it each
  // call would leak a pattern.
  cairo_pattern_destroy(g);
}

// The alpha falls to 0 exactly at radius r, so the glow has no visible rim. The path must be empty
// on entry, because cairo_arc joins itself to a current point with a line.
void softDisc(cairo_t* cr, double cx, double cy, double r, RGB c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Samples one full sine wave across the width at 41 points. Since y grows downwards, the crest
// lies at y - amp and the trough at y + amp. The shape overhangs the sides and bottom by 10 units,
// which keeps those edges of its outline out of the picture.
void hill(Ink& k, double w, double h, double y, double amp, double phase, RGB c) {
  k.shape([&](cairo_t* cr) {
    cairo_move_to(cr, -10, h + 10);
    for (int i = 0; i <= 40; ++i) {
      const double x = -10 + (w + 20) * i / 40.0;
      cairo_line_to(cr, x, y + amp * std::sin(phase + x / w * 2 * M_PI));
    }
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
  }, c);
}

void cloud(Ink& k, double x, double y, double s) {
  k.shape([&](cairo_t* cr) {
    pathEllipse(cr, x, y, s * 0.9, s * 0.45);
    pathEllipse(cr, x - s * 0.45, y - s * 0.2, s * 0.4, s * 0.38);
    pathEllipse(cr, x + s * 0.2, y - s * 0.35, s * 0.5, s * 0.45);
  }, hex(0xffffff));
}

// ---------------------------------------------------------------- level backdrops
void seaBackdrop(cairo_t* cr, double w, double h) {
  vertical(cr, w, h, hex(0x7fdbff), hex(0x0a5fa8));
  // The pen grows with the picture but never goes below 2: up to a width of 520 it is 2, at 1040
  // it is 4.
  Ink k(cr, std::max(2.0, w / 260));
  // Light rays from the surface.
  for (int i = 0; i < 5; ++i) {
    // Each ray widens from 0.12w at the top to 0.22w at its foot, the same as the step between
    // rays, so neighbours meet there without overlapping: ray 0 ends at 0.18w to 0.40w and ray 1
    // starts at 0.40w. An overlap would show as a brighter strip, as each ray is filled
    // separately.
    const double x = w * (0.1 + i * 0.22);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w * 0.12, 0);
    cairo_line_to(cr, x + w * 0.3, h * 0.75);
    cairo_line_to(cr, x + w * 0.08, h * 0.75);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1}, 0.07);
    cairo_fill(cr);
  }
  Rng rng(11);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h * 0.85), r = rng.range(w * 0.004, w * 0.016);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, std::max(1.0, r * 0.25));
    cairo_stroke(cr);
  }
  // Seaweed and sand.
  for (int i = 0; i < 7; ++i) {
    const double x = w * (0.05 + i * 0.15) + rng.range(-w * 0.03, w * 0.03);
    const double top = h * rng.range(0.7, 0.8);
    k.curve(x, h, x - w * 0.04, h * 0.92, x + w * 0.04, h * 0.84, x, top, w * 0.018, hex(i % 2 ? 0x2ec4b6 : 0x52b788));
  }
  // Drawn after the seaweed so that the sand buries the roots, which start at the bottom edge. Its
  // surface stays between 0.915h and 0.945h, so the pebbles below, centred from 0.95h down, always
  // lie on sand.
  hill(k, w, h, h * 0.93, h * 0.015, 1.0, hex(0xf6d186));
  for (int i = 0; i < 9; ++i) {
    const double x = rng.range(0, w), y = h * rng.range(0.95, 0.99);
    k.ellipse(x, y, w * 0.01, w * 0.007, hex(0xffe8b0));
  }
}

void spaceBackdrop(cairo_t* cr, double w, double h) {
  vertical(cr, w, h, hex(0x1b1464), hex(0x4a2c8a));
  // Both glows come before the stars, which would otherwise be tinted by them.
  softDisc(cr, w * 0.2, h * 0.3, w * 0.6, hex(0x7b2cbf), 0.35);
  softDisc(cr, w * 0.85, h * 0.75, w * 0.5, hex(0x3a86ff), 0.25);
  Rng rng(22);
  for (int i = 0; i < 160; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(0.6, 2.0) * w / 400;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1}, rng.range(0.4, 0.9));
    cairo_fill(cr);
  }
  Ink k(cr, std::max(2.0, w / 260));
  for (int i = 0; i < 8; ++i) k.sparkle(rng.range(0, w), rng.range(0, h), w * rng.range(0.01, 0.02), hex(0xfff3b0));
  k.circle(w * 0.88, h * 0.08, w * 0.07, hex(0xf4845f));
  k.circle(w * 0.08, h * 0.94, w * 0.1, hex(0x80ed99));
  k.circle(w * 0.05, h * 0.93, w * 0.02, darken(hex(0x80ed99), 0.15));
}

void robotBackdrop(cairo_t* cr, double w, double h) {
  vertical(cr, w, h, hex(0xcfd8dc), hex(0x90a4ae));
  // Riveted wall panels.
  const double pw = w / 4, ph = h / 6;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c) {
      const double x = c * pw, y = r * ph;
      pathRoundRect(cr, x + pw * 0.03, y + ph * 0.03, pw * 0.94, ph * 0.94, pw * 0.05);
      setColor(cr, {1, 1, 1}, (r + c) % 2 ? 0.12 : 0.2);
      // Keeps the path so that the stroke below can outline the same panel; a plain fill would
      // clear it.
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x607d8b), 0.5);
      cairo_set_line_width(cr, std::max(1.0, w / 400));
      cairo_stroke(cr);
      for (double dx : {0.1, 0.9})
        for (double dy : {0.1, 0.9}) {
          cairo_arc(cr, x + pw * dx, y + ph * dy, w * 0.006, 0, 2 * M_PI);
          setColor(cr, hex(0x78909c));
          cairo_fill(cr);
        }
    }
  // Gears in the corners, half hidden.
  Ink k(cr, std::max(2.0, w / 260));
  auto gear = [&](double cx, double cy, double r, RGB c) {
    k.star(cx, cy, 10, r, r * 0.82, 0, c);
    k.circle(cx, cy, r * 0.3, lighten(c, 0.4));
  };
  // Each centre lies on an edge of the picture, which cuts the gear off there. The last one must
  // come before the floor, whose stripes cover its lowest part.
  gear(0, h * 0.12, w * 0.16, hex(0xffb703));
  gear(w, h * 0.5, w * 0.14, hex(0x4cc9f0));
  gear(w * 0.1, h, w * 0.18, hex(0xf4845f));
  // Hazard stripe floor.
  cairo_save(cr);
  cairo_rectangle(cr, 0, h * 0.95, w, h * 0.05);
  // The clip confines cairo_paint to the floor strip; without it the yellow would cover the whole
  // picture. The restore after the loop lifts it again.
  cairo_clip(cr);
  setColor(cr, hex(0xffd166));
  cairo_paint(cr);
  setColor(cr, hex(0x37474f));
  // Stripes lean right by 0.05h, the height of the strip, which makes them 45 degrees. Starting
  // that far left of the picture puts the first stripe's top corner at x = 0, so the upper left
  // corner is not left bare.
  for (double x = -h * 0.05; x < w; x += w * 0.08) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + w * 0.04, h);
    cairo_line_to(cr, x + w * 0.04 + h * 0.05, h * 0.95);
    cairo_line_to(cr, x + h * 0.05, h * 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void toyBackdrop(cairo_t* cr, double w, double h) {
  vertical(cr, w, h, hex(0xfff1e6), hex(0xffd6e0), 0, h * 0.8);
  // Wallpaper stripes and dots.
  for (double x = 0; x < w; x += w / 8) {
    cairo_rectangle(cr, x, 0, w / 16, h * 0.8);
    setColor(cr, hex(0xffc8dd), 0.35);
    cairo_fill(cr);
  }
  Rng rng(44);
  Ink k(cr, std::max(2.0, w / 260));
  for (int i = 0; i < 14; ++i)
    k.star(rng.range(0, w), rng.range(0, h * 0.7), 5, w * 0.018, w * 0.008, rng.range(0, 1),
           hex(i % 3 == 0 ? 0xffd166 : i % 3 == 1 ? 0x9bf6ff : 0xcaffbf));
  // Wooden floor.
  vertical(cr, w, h, hex(0xe0a96d), hex(0xb5784a), h * 0.8, h);
  setColor(cr, hex(0x8d5524), 0.5);
  cairo_set_line_width(cr, std::max(1.0, w / 300));
  for (double y = h * 0.8; y < h; y += h * 0.05) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
  // A shelf with bunting.
  setColor(cr, hex(0x8d5524));
  cairo_set_line_width(cr, std::max(1.0, w / 300));
  cairo_move_to(cr, 0, h * 0.03);
  cairo_curve_to(cr, w * 0.3, h * 0.08, w * 0.7, h * 0.08, w, h * 0.03);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    const double x = w * (0.05 + i * 0.11), t = (x / w);
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the flags roughly follow the
    // string's sag without evaluating its curve. Flag 4 has t = 0.49 and hangs at about 0.075h.
    const double y = h * 0.03 + h * 0.05 * 4 * t * (1 - t) * 0.9;
    k.poly({x - w * 0.03, y, x + w * 0.03, y, x, y + h * 0.04},
           hex(i % 3 == 0 ? 0xef476f : i % 3 == 1 ? 0x06d6a0 : 0x118ab2));
  }
}

void flowerBackdrop(cairo_t* cr, double w, double h) {
  vertical(cr, w, h, hex(0x8ecae6), hex(0xe0f7ff));
  Ink k(cr, std::max(2.0, w / 260));
  softDisc(cr, w * 0.85, h * 0.08, w * 0.25, hex(0xfff3b0), 0.9);
  k.circle(w * 0.85, h * 0.08, w * 0.08, hex(0xffd60a));
  cloud(k, w * 0.22, h * 0.1, w * 0.1);
  cloud(k, w * 0.6, h * 0.18, w * 0.07);
  // Hills go from far to near, because each one is filled down to the bottom edge and would hide
  // any lower hill drawn before it.
  hill(k, w, h, h * 0.5, h * 0.03, 0.5, hex(0x95d5b2));
  hill(k, w, h, h * 0.62, h * 0.025, 2.5, hex(0x74c69d));
  hill(k, w, h, h * 0.8, h * 0.02, 4.0, hex(0x52b788));
  Rng rng(55);
  for (int i = 0; i < 30; ++i) {
    // The farthest hill dips no lower than 0.53h, so starting at 0.55h keeps every flower centre
    // on the grass.
    const double x = rng.range(0, w), y = rng.range(h * 0.55, h);
    const RGB c = hex(i % 4 == 0 ? 0xffffff : i % 4 == 1 ? 0xffafcc : i % 4 == 2 ? 0xffd166 : 0xcdb4db);
    // Flowers lower in the picture look nearer: the last factor runs from 0.6 at 0.55h to 1.05 at
    // the bottom edge.
    const double r = w * rng.range(0.006, 0.012) * (0.6 + (y - h * 0.55) / h);
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.7, 0, 2 * M_PI);
      setColor(cr, c);
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
    setColor(cr, hex(0xffb703));
    cairo_fill(cr);
  }
}

}  // namespace

// A theme value without a case draws nothing. The backdrops can leave colour and line width
// changed on cr, so a caller that relies on them must save the context first.
void drawThemeBackground(cairo_t* cr, ThemeId theme, double w, double h) {
  switch (theme) {
    case ThemeId::Sea: seaBackdrop(cr, w, h); break;
    case ThemeId::Space: spaceBackdrop(cr, w, h); break;
    case ThemeId::Robot: robotBackdrop(cr, w, h); break;
    case ThemeId::Toy: toyBackdrop(cr, w, h); break;
    case ThemeId::Flower: flowerBackdrop(cr, w, h); break;
  }
}

void drawMenuBackground(cairo_t* cr, double w, double h) {
  // A sunny sky with a rainbow and hills: the hub of every theme.
  vertical(cr, w, h, hex(0x74c0fc), hex(0xe7f5ff));
  Ink k(cr, std::max(2.0, w / 260));
  const std::uint32_t bands[6] = {0xff595e, 0xff924c, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93};
  for (int i = 0; i < 6; ++i) {
    // Drops any current point, from which cairo_arc would otherwise draw a joining line.
    cairo_new_sub_path(cr);
    // The radius shrinks by 0.05w per band, which equals the line width, so the bands touch
    // without gap or overlap: band 0 covers 0.595w to 0.645w and band 1 covers 0.545w to 0.595w.
    // With y pointing down, the angles from pi to 2 pi give the upper half.
    cairo_arc(cr, w / 2, h * 0.62, w * (0.62 - i * 0.05), M_PI, 2 * M_PI);
    setColor(cr, hex(bands[i]), 0.55);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
  }
  cloud(k, w * 0.15, h * 0.1, w * 0.1);
  cloud(k, w * 0.8, h * 0.22, w * 0.09);
  cloud(k, w * 0.45, h * 0.05, w * 0.06);
  hill(k, w, h, h * 0.72, h * 0.03, 0.3, hex(0x8ce99a));
  hill(k, w, h, h * 0.84, h * 0.025, 2.2, hex(0x69db7c));
  Rng rng(66);
  for (int i = 0; i < 18; ++i)
    k.sparkle(rng.range(0, w), rng.range(h * 0.25, h * 0.6), w * rng.range(0.008, 0.016), {1, 1, 1});
}

void drawLevelBackground(cairo_t* cr, double w, double h) {
  // Sunburst rays on warm colours, with confetti: a cheerful board for the five level buttons.
  vertical(cr, w, h, hex(0xffe066), hex(0xff922b));
  // R is the picture's diagonal, longer than the way from the centre to any corner, so the outer
  // ends of the rays stay out of sight.
  const double cx = w / 2, cy = h * 0.45, R = std::hypot(w, h);
  // Stepping by 2 leaves every other 15 degree wedge unpainted: i = 0 covers 0 to 15 degrees, i =
  // 2 covers 30 to 45.
  for (int i = 0; i < 24; i += 2) {
    const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + R * std::cos(a0), cy + R * std::sin(a0));
    cairo_line_to(cr, cx + R * std::cos(a1), cy + R * std::sin(a1));
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
  }
  softDisc(cr, cx, cy, w * 0.5, {1, 1, 1}, 0.35);
  Rng rng(77);
  for (int i = 0; i < 60; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), s = w * rng.range(0.006, 0.014);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Half a turn is enough, as a rectangle looks the same after it. The save and restore round
    // each piece stop the moves and turns from adding up.
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_rectangle(cr, -s, -s / 2, 2 * s, s);
    const std::uint32_t cols[5] = {0xff595e, 0x1982c4, 0x8ac926, 0x6a4c93, 0xffffff};
    setColor(cr, hex(cols[i % 5]), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

namespace {
// The game's name in big friendly letters, each its own colour, bobbing along a wave.
void title(cairo_t* cr, double cx, double cy, double size) {
  // The word's length, the size of cols and the loop bound must agree: all are 7.
  const char* word = "Zumbelo";
  const std::uint32_t cols[7] = {0xff595e, 0xff924c, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93, 0xf15bb5};
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Font and size must be set before measuring, since cairo_text_extents works with the current
  // ones.
  cairo_set_font_size(cr, size);
  cairo_text_extents_t all;
  cairo_text_extents(cr, word, &all);
  double x = cx - all.x_advance / 2;
  for (int i = 0; i < 7; ++i) {
    const char ch[2] = {word[i], 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch, &e);
    // x is the left edge of the letter's slot, so half its advance is added to reach the slot's
    // middle. The sine moves letters up or down by at most 0.08 of the size, and steps of 1.1
    // spread about one wave over the word.
    label(cr, ch, x + e.x_advance / 2, cy + size * 0.08 * std::sin(i * 1.1), size, hex(cols[i]), 0, size * 0.05);
    x += e.x_advance;
  }
}
}  // namespace

void drawSplash(cairo_t* cr, double w, double h) {
  drawMenuBackground(cr, w, h);
  title(cr, w / 2, h * 0.3, w * 0.17);
  // A fan of cards from every theme.
  const double cw = w * 0.2, ch = cw * 1.25;
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    // Cards stand 0.8 of their width apart, so neighbours overlap and the right one lies on top.
    // Distance from the middle lowers and turns a card: card 0 sits 0.16ch lower and turns by
    // -0.36 radians. Translating before rotating makes each card turn about its own centre.
    cairo_translate(cr, w / 2 + (i - 2) * cw * 0.8, h * 0.56 + std::abs(i - 2) * ch * 0.08);
    cairo_rotate(cr, (i - 2) * 0.18);
    Ink k(cr, std::max(2.0, w / 220));
    k.rrect(-cw / 2, -ch / 2, cw, ch, cw * 0.12, hex(0xffffff));
    drawThemeEmblem(cr, kThemeIds[i], -cw * 0.42, -ch * 0.4, cw * 0.84, ch * 0.8);
    cairo_restore(cr);
  }
}

void drawSuccessBackdrop(cairo_t* cr, double w, double h) {
  // Behind the celebration: deep blue with golden rays from the middle.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, h * 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.49, 0.36, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.1, 0.4);
  cairo_set_source(cr, g);
  // Fills everything the clip allows, not just w by h. Beyond the radius of 0.7h cairo continues a
  // gradient with its last colour, so the corners are dark blue.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  const double R = std::hypot(w, h);
  for (int i = 0; i < 32; i += 2) {
    const double a0 = i * M_PI / 16, a1 = (i + 1) * M_PI / 16;
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2 + R * std::cos(a0), h / 2 + R * std::sin(a0));
    cairo_line_to(cr, w / 2 + R * std::cos(a1), h / 2 + R * std::sin(a1));
    cairo_close_path(cr);
    setColor(cr, hex(0xffd166), 0.14);
    cairo_fill(cr);
  }
  Rng rng(88);
  Ink k(cr, 0);
  for (int i = 0; i < 40; ++i) k.sparkle(rng.range(0, w), rng.range(0, h), w * rng.range(0.006, 0.018), hex(0xfff3b0));
}

// n picks the variant and counts from 1; Space uses n - 1 as an index, so n must not be lower. Sea
// and Toy treat any n other than 1 as their second look, Robot any n beyond 1 and 2 as cardboard,
// and Flower ignores n.
void drawCover(cairo_t* cr, ThemeId theme, int n, double w, double h) {
  // Designed in a 100-unit box stretched to the file, so every slot size keeps the look.
  const double m = std::max(1.0, std::min(w, h) * 0.02);
  cairo_save(cr);
  cairo_translate(cr, m, m);
  const double W = w - 2 * m, H = h - 2 * m;
  Ink k(cr, std::max(1.4, std::min(w, h) / 36));
  switch (theme) {
    case ThemeId::Sea: {
      // Little seabed houses: a round coral hut and a tall shell cottage.
      const RGB wall = n == 1 ? hex(0xff8fab) : hex(0xffd166);
      const RGB roof = n == 1 ? hex(0xc9184a) : hex(0x3a86ff);
      if (n == 1) {
        k.shape([&](cairo_t* c) {
          cairo_move_to(c, 0, H);
          cairo_curve_to(c, 0, H * 0.1, W, H * 0.1, W, H);
          cairo_close_path(c);
        }, wall);
        k.shape([&](cairo_t* c) {
          // The wall's dome peaks at 0.325H, and the roof's lower edge reaches 0.39H in the
          // middle, so the roof hides the top of the dome. Its upper control points lie outside
          // the box, yet the curve itself peaks at about 0.08H.
          cairo_move_to(c, W * 0.1, H * 0.48);
          cairo_curve_to(c, W * 0.2, -H * 0.05, W * 0.8, -H * 0.05, W * 0.9, H * 0.48);
          cairo_curve_to(c, W * 0.6, H * 0.36, W * 0.4, H * 0.36, W * 0.1, H * 0.48);
          cairo_close_path(c);
        }, roof);
      } else {
        k.rrect(W * 0.08, H * 0.38, W * 0.84, H * 0.62, W * 0.08, wall);
        // The eaves at 0.42H overlap the wall, which starts at 0.38H, so no gap shows between
        // them.
        k.poly({W * 0.0, H * 0.42, W * 0.5, H * 0.0, W * 1.0, H * 0.42}, roof);
      }
      k.shape([&](cairo_t* c) {
        cairo_move_to(c, W * 0.38, H);
        cairo_line_to(c, W * 0.38, H * 0.78);
        // The arc starts at 0.38W and ends at 0.62W, exactly where the door's straight sides
        // stand, so the outline has no step.
        cairo_arc(c, W * 0.5, H * 0.78, W * 0.12, M_PI, 2 * M_PI);
        cairo_line_to(c, W * 0.62, H);
        cairo_close_path(c);
      }, hex(0x8d5524));
      k.circle(W * 0.24, H * 0.62, W * 0.09, hex(0xa0e7ff));
      k.circle(W * 0.76, H * 0.62, W * 0.09, hex(0xa0e7ff));
      k.circle(W * 0.8, H * 0.2, W * 0.05, lighten(hex(0xa0e7ff), 0.5));
      break;
    }
    case ThemeId::Space: {
      const std::uint32_t cols[4] = {0xffd60a, 0xff9f1c, 0xf15bb5, 0x4cc9f0};
      const int points = n == 3 ? 6 : 5;
      const double rot = n == 2 ? 0.2 : n == 4 ? -0.15 : 0;
      cairo_save(cr);
      cairo_scale(cr, W / 100, H / 100);
      // Cairo scales line widths too, so the pen is converted into box units. For a 200 by 300
      // cover, 200 / 36 = 5.56 becomes 2.89 units, and the horizontal scale of 1.92 brings it back
      // to 5.56.
      Ink s(cr, std::max(1.4, std::min(w, h) / 36) * 100 / std::min(W, H));
      s.star(50, 53, points, 50, n == 2 ? 28 : 22, rot, hex(cols[(n - 1) % 4]));
      s.eye(41, 48, 6);
      s.eye(59, 48, 6);
      s.smile(50, 60, 7);
      s.cheek(34, 60, 5);
      s.cheek(66, 60, 5);
      cairo_restore(cr);
      break;
    }
    case ThemeId::Robot: {
      // Tall crates: wooden, riveted metal and taped cardboard.
      if (n == 1) {
        k.rrect(0, 0, W, H, W * 0.06, hex(0xd4a373));
        setColor(cr, hex(0x8d5524));
        cairo_set_line_width(cr, k.outline());
        for (int i = 1; i < 5; ++i) {
          cairo_move_to(cr, W * 0.06, H * i / 5.0);
          cairo_line_to(cr, W * 0.94, H * i / 5.0);
        }
        cairo_move_to(cr, W * 0.08, H * 0.06);
        cairo_line_to(cr, W * 0.92, H * 0.94);
        cairo_stroke(cr);
        // Drawn last so that the lid covers the upper end of the diagonal brace.
        k.rrect(0, 0, W, H * 0.08, W * 0.04, hex(0xbc8a5f));
      } else if (n == 2) {
        k.rrect(0, 0, W, H, W * 0.1, hex(0x90a4ae));
        k.rrect(W * 0.12, H * 0.08, W * 0.76, H * 0.84, W * 0.08, hex(0xb0bec5));
        for (double x : {0.06, 0.94})
          for (double y : {0.04, 0.35, 0.65, 0.96}) k.circle(W * x, H * y, W * 0.04, hex(0x607d8b));
        k.rrect(W * 0.3, H * 0.42, W * 0.4, H * 0.16, W * 0.06, hex(0xffd166));
      } else {
        // The carton starts at 0.05H to leave room for the two flaps, which rise to 0 and meet at
        // 0.5W. The tape comes after them and covers part of their seam.
        k.rrect(0, H * 0.05, W, H * 0.95, W * 0.04, hex(0xe6b980));
        k.poly({0, H * 0.05, W * 0.5, H * 0.0, W * 0.5, H * 0.1, W * 0.02, H * 0.15}, hex(0xd4a373));
        k.poly({W, H * 0.05, W * 0.5, H * 0.0, W * 0.5, H * 0.1, W * 0.98, H * 0.15}, hex(0xd4a373));
        k.rrect(W * 0.4, H * 0.05, W * 0.2, H * 0.95, 0, hex(0xf8edeb));
        k.shape([&](cairo_t* c) {
          cairo_arc(c, W * 0.5, H * 0.55, W * 0.16, 0, 2 * M_PI);
        }, hex(0xef476f));
      }
      break;
    }
    case ThemeId::Toy: {
      // Gift boxes: red with a yellow ribbon, blue with a pink one.
      const RGB box = n == 1 ? hex(0xef476f) : hex(0x118ab2);
      const RGB ribbon = n == 1 ? hex(0xffd166) : hex(0xff8fab);
      k.rrect(W * 0.06, H * 0.3, W * 0.88, H * 0.7, W * 0.05, box);
      // The lid overlaps the box top at 0.3H, and the ribbon follows because it has to cross both.
      k.rrect(0, H * 0.2, W, H * 0.18, W * 0.05, lighten(box, 0.15));
      k.rrect(W * 0.42, H * 0.2, W * 0.16, H * 0.8, 0, ribbon);
      for (int s = -1; s <= 1; s += 2)
        k.shape([&](cairo_t* c) {
          cairo_move_to(c, W * 0.5, H * 0.2);
          // The loop starts and ends at the knot; s mirrors it to the other side. A cubic curve
          // stays short of its control points, so the loops bulge to 0.2W and 0.8W, not to 0.1W
          // and 0.9W.
          cairo_curve_to(c, W * (0.5 + s * 0.4), H * -0.05, W * (0.5 + s * 0.4), H * 0.3, W * 0.5, H * 0.2);
          cairo_close_path(c);
        }, ribbon);
      if (n == 2)
        for (double x : {0.22, 0.78}) k.star(W * x, H * 0.68, 5, W * 0.1, W * 0.045, 0, hex(0xffd60a));
      else
        for (double x : {0.22, 0.78}) k.circle(W * x, H * 0.68, W * 0.08, hex(0xffffff));
      break;
    }
    case ThemeId::Flower: {
      // A flower head seen from above: petals round a seedy golden centre.
      cairo_save(cr);
      cairo_scale(cr, W / 100, H / 100);
      Ink s(cr, std::max(1.4, std::min(w, h) / 36) * 100 / std::min(W, H));
      for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        cairo_save(cr);
        cairo_translate(cr, 50 + 28 * std::cos(a), 50 + 28 * std::sin(a));
        cairo_rotate(cr, a);
        pathEllipse(cr, 0, 0, 22, 14);
        // Restoring before painting is deliberate: the path is not part of the saved state, so the
        // petal keeps its place and turn while the drawing settings return to those of the box.
        cairo_restore(cr);
        s.paint(i % 2 ? hex(0xff8fab) : hex(0xffb3c6));
      }
      // Comes after the petals to cover their inner ends.
      s.circle(50, 50, 27, hex(0xffb703));
      for (int i = 0; i < 30; ++i) {
        // The square root gives each seed about the same area, so they do not crowd in the middle.
        // The last seed, i = 29, lies 20.6 from the centre, and with its radius of 1.8 it stays
        // inside the disc of 27.
        const double a = i * 2.39996, r = 3.8 * std::sqrt(i + 0.5);
        cairo_arc(cr, 50 + r * std::cos(a), 50 + r * std::sin(a), 1.8, 0, 2 * M_PI);
        setColor(cr, hex(0x9c6644));
        cairo_fill(cr);
      }
      cairo_restore(cr);
      break;
    }
  }
  // Undoes the margin's translation, so the caller gets its own coordinates back.
  cairo_restore(cr);
}

}  // namespace zumbelo::assets
