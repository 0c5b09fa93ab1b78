// The Robot theme's twelve card pictures: one robot built from parts, each with its own head, body, feet, arms and antenna.
#include <cmath>

#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// Builds twelve robots from one routine and a table of part choices. A call to drawRobotPicture
// passes its number to robot(), which picks the matching row and paints from the feet up to the
// antenna, so that later parts cover the joints of earlier ones. The part numbers are plain ints
// read by switches without a default, so a number that has no case draws nothing for that part.
// Positions are fractions of W and H, which lets the same code fill boxes of different sizes.
struct RobotLook {
  int head;      // 0 square, 1 round, 2 triangle, 3 dome, 4 tv, 5 hexagon
  int body;      // 0 box, 1 ball, 2 trapezoid, 3 barrel
  int feet;      // 0 legs, 1 one wheel, 2 tracks, 3 spring, 4 hover jets
  int arms;      // 0 straight down, 1 raised, 2 claws, 3 none
  int antenna;   // 0 ball, 1 zigzag, 2 two, 3 none, 4 propeller
  std::uint32_t colour;
};
// Row n - 1 is picture n. Each head is used twice and each body three times, and no pair of head
// and body repeats, so keep the pairs distinct when editing a row.
const RobotLook kRobots[12] = {
    {0, 0, 0, 0, 0, palette::kSky},    {1, 1, 1, 1, 3, palette::kOrange}, {2, 2, 0, 2, 3, palette::kLime},
    {3, 3, 2, 0, 1, palette::kYellow}, {4, 0, 3, 1, 2, palette::kPurple}, {5, 1, 4, 3, 0, palette::kPink},
    {1, 0, 2, 2, 4, palette::kTeal},   {0, 3, 1, 1, 1, palette::kRed},    {3, 2, 4, 0, 2, palette::kGreen},
    {2, 1, 3, 1, 0, palette::kBlue},   {4, 3, 0, 3, 4, palette::kBrown},  {5, 2, 1, 2, 1, palette::kWhite}};

void robot(Ink& k, double W, double H, int n) {
  // Numbers past 12 wrap round: 12 reads row 11 and 13 reads row 0. n must be at least 1, because
  // -1 % 12 is -1 in C++.
  const RobotLook& L = kRobots[(n - 1) % 12];
  const RGB c = hex(L.colour), metal = hex(0xadb5bd), dark = hex(0x495057);
  cairo_t* cr = k.cr();
  const double cx = W / 2;
  // As shares of H, the head ends at 0.34, the body runs from 0.36 to 0.68 and the feet start at
  // 0.70. The neck is worked out from these as 0.33 to 0.37, lapping 0.01 into both neighbours.
  const double headTop = H * 0.12, headH = H * 0.22, bodyTop = H * 0.36, bodyH = H * 0.32, footTop = H * 0.7;
  // Feet first, so the body overlaps them.
  switch (L.feet) {
    case 0:
      for (int s = -1; s <= 1; s += 2) {
        // The leg starts at 0.68 H, exactly where the box and trapezoid bodies end, so no gap
        // shows at the hip.
        k.stroke(cx + s * W * 0.16, footTop - H * 0.02, cx + s * W * 0.16, H * 0.9, W * 0.08, metal);
        k.rrect(cx + s * W * 0.16 - W * 0.13, H * 0.88, W * 0.26, H * 0.09, H * 0.03, dark);
      }
      break;
    case 1:
      k.stroke(cx, footTop - H * 0.02, cx, H * 0.8, W * 0.1, metal);
      k.circle(cx, H * 0.86, H * 0.11, dark);
      k.circle(cx, H * 0.86, H * 0.04, metal);
      break;
    case 2:
      k.rrect(W * 0.1, H * 0.76, W * 0.8, H * 0.2, H * 0.1, dark);
      for (int i = 0; i < 4; ++i) k.circle(W * (0.22 + i * 0.19), H * 0.86, H * 0.05, metal);
      break;
    case 3: {
      setColor(cr, dark);
      cairo_set_line_width(cr, W * 0.04);
      cairo_move_to(cr, cx, footTop);
      // Even steps go right and odd ones left. The last point is at 0.70 + 6 * 0.035 = 0.91 H,
      // inside the foot plate drawn next, which hides the loose end.
      for (int i = 0; i < 6; ++i) cairo_line_to(cr, cx + ((i % 2) ? -1 : 1) * W * 0.14, footTop + H * 0.035 * (i + 1));
      cairo_stroke(cr);
      k.ellipse(cx, H * 0.92, W * 0.28, H * 0.05, dark);
      break;
    }
    case 4:
      for (int s = -1; s <= 1; s += 2) {
        // The flame's flat top is at 0.70 H, and the nozzle painted after it covers 0.68 to 0.74
        // H, so only the point shows.
        k.poly({cx + s * W * 0.2 - W * 0.08, footTop, cx + s * W * 0.2 + W * 0.08, footTop, cx + s * W * 0.2,
                H * 0.97}, hex(0xff9f1c));
        k.rrect(cx + s * W * 0.2 - W * 0.1, footTop - H * 0.02, W * 0.2, H * 0.06, H * 0.02, metal);
      }
      break;
  }
  // Arms.
  for (int s = -1; s <= 1; s += 2) {
    const double ax = cx + s * W * 0.34;
    switch (L.arms) {
      case 0:
        k.stroke(cx + s * W * 0.28, bodyTop + H * 0.05, ax + s * W * 0.06, bodyTop + bodyH * 0.9, W * 0.06, metal);
        k.circle(ax + s * W * 0.06, bodyTop + bodyH * 0.95, W * 0.07, dark);
        break;
      case 1:
        // The hand lies furthest out of the arm shapes: 0.34 + 0.1 plus its radius of 0.07 is 0.51
        // W from the centre, just over the edge of the box.
        k.stroke(cx + s * W * 0.28, bodyTop + H * 0.06, ax + s * W * 0.1, bodyTop - H * 0.1, W * 0.06, metal);
        k.circle(ax + s * W * 0.1, bodyTop - H * 0.12, W * 0.07, dark);
        break;
      case 2:
        k.stroke(cx + s * W * 0.28, bodyTop + H * 0.08, ax + s * W * 0.08, bodyTop + bodyH * 0.6, W * 0.06, metal);
        k.stroke(ax + s * W * 0.08, bodyTop + bodyH * 0.6, ax + s * W * 0.0, bodyTop + bodyH * 0.85, W * 0.04, dark);
        k.stroke(ax + s * W * 0.08, bodyTop + bodyH * 0.6, ax + s * W * 0.16, bodyTop + bodyH * 0.85, W * 0.04, dark);
        break;
      case 3: break;
    }
  }
  // Body.
  switch (L.body) {
    case 0: k.rrect(cx - W * 0.3, bodyTop, W * 0.6, bodyH, W * 0.06, c); break;
    case 1: k.circle(cx, bodyTop + bodyH / 2, bodyH * 0.58, c); break;
    case 2: k.poly({cx - W * 0.34, bodyTop, cx + W * 0.34, bodyTop, cx + W * 0.2, bodyTop + bodyH, cx - W * 0.2,
                    bodyTop + bodyH}, c); break;
    case 3: k.ellipse(cx, bodyTop + bodyH / 2, W * 0.3, bodyH * 0.55, c); break;
  }
  // Chest: a heart light and buttons.
  k.shape([&](cairo_t* s) {
    // Both halves run between the lower tip and the dip at the top, with control points mirrored
    // about hx.
    const double hx = cx, hy = bodyTop + bodyH * 0.4, r = W * 0.07;
    cairo_move_to(s, hx, hy + r * 1.2);
    cairo_curve_to(s, hx - r * 2, hy, hx - r, hy - r * 1.2, hx, hy - r * 0.3);
    cairo_curve_to(s, hx + r, hy - r * 1.2, hx + r * 2, hy, hx, hy + r * 1.2);
    cairo_close_path(s);
  }, hex(0xef476f));
  for (int i = -1; i <= 1; ++i) k.circle(cx + i * W * 0.1, bodyTop + bodyH * 0.75, W * 0.03, hex(0xffd60a));
  // Neck and head.
  k.rrect(cx - W * 0.07, headTop + headH - H * 0.01, W * 0.14, bodyTop - headTop - headH + H * 0.02, 2, metal);
  const double hy = headTop + headH / 2;
  switch (L.head) {
    case 0: k.rrect(cx - W * 0.26, headTop, W * 0.52, headH, W * 0.05, lighten(c, 0.25)); break;
    case 1: k.circle(cx, hy, headH * 0.56, lighten(c, 0.25)); break;
    case 2: k.poly({cx, headTop - H * 0.03, cx + W * 0.32, headTop + headH, cx - W * 0.32, headTop + headH},
                   lighten(c, 0.25)); break;
    case 3: k.shape([&](cairo_t* s) {
        // With y pointing down, going from pi to 2 pi passes over the top, so closing the path
        // gives a flat lower edge on the neck.
        cairo_arc(s, cx, headTop + headH, W * 0.28, M_PI, 2 * M_PI);
        cairo_close_path(s);
      }, lighten(c, 0.25)); break;
    case 4:
      k.rrect(cx - W * 0.32, headTop, W * 0.64, headH, W * 0.04, lighten(c, 0.25));
      k.rrect(cx - W * 0.24, headTop + headH * 0.15, W * 0.48, headH * 0.7, W * 0.05, hex(0x2b2d42));
      break;
    case 5: k.star(cx, hy, 3, headH * 0.62, headH * 0.5, M_PI / 6, lighten(c, 0.25));
      k.circle(cx, hy, headH * 0.5, lighten(c, 0.25)); break;
  }
  // Triangle and dome narrow towards the top, so their eyes sit lower. At 0.263 H the triangle is
  // 0.22 W wide each side, with room for eyes reaching 0.11 + 0.065 = 0.175 W; at mid-height it
  // would be barely 0.18 W.
  const double eyeY = L.head == 2 || L.head == 3 ? headTop + headH * 0.65 : hy;
  if (L.head == 4) {
    k.circle(cx - W * 0.1, eyeY, W * 0.05, hex(0x80ffdb));
    k.circle(cx + W * 0.1, eyeY, W * 0.05, hex(0x80ffdb));
  } else {
    k.eye(cx - W * 0.11, eyeY, W * 0.065);
    k.eye(cx + W * 0.11, eyeY, W * 0.065);
  }
  // Antenna.
  const double top = L.head == 2 ? headTop - H * 0.03 : headTop;
  switch (L.antenna) {
    case 0:
      k.stroke(cx, top, cx, top - H * 0.06, W * 0.03, metal);
      k.circle(cx, top - H * 0.07, W * 0.05, hex(0xef476f));
      break;
    case 1: {
      setColor(cr, dark);
      cairo_set_line_width(cr, W * 0.03);
      cairo_move_to(cr, cx, top);
      cairo_line_to(cr, cx + W * 0.06, top - H * 0.03);
      cairo_line_to(cr, cx - W * 0.04, top - H * 0.06);
      cairo_line_to(cr, cx + W * 0.03, top - H * 0.09);
      cairo_stroke(cr);
      k.sparkle(cx + W * 0.03, top - H * 0.1, W * 0.06, hex(0xffd60a));
      break;
    }
    case 2:
      for (int s = -1; s <= 1; s += 2) {
        k.stroke(cx + s * W * 0.12, top + H * 0.01, cx + s * W * 0.2, top - H * 0.07, W * 0.025, metal);
        k.circle(cx + s * W * 0.2, top - H * 0.075, W * 0.04, hex(0x80ed99));
      }
      break;
    case 3: break;
    case 4:
      k.stroke(cx, top, cx, top - H * 0.05, W * 0.03, metal);
      k.ellipse(cx, top - H * 0.06, W * 0.26, H * 0.02, hex(0xef476f));
      break;
  }
}

}  // namespace

void drawRobotPicture(Ink& k, int n, double W, double H) { robot(k, W, H, n); }

}  // namespace zumbelo::assets
