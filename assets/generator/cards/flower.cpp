// The Flower theme's twelve card pictures: daisy, bee, butterfly, snail, caterpillar, watering can, sunflower, rose, ladybird, pot, mushroom, tulip.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// Petal i sits at angle rot + i * 2π / n, its inner end r from the centre and its outer end at r +
// pl, so r + pl is the reach of the whole ring. With n = 5 the petals are 72 degrees apart. They
// are painted one by one, so where neighbours overlap the later one lies on top.
void petalsRing(Ink& k, double cx, double cy, int n, double r, double pl, double pw, RGB c, double rot = 0) {
  cairo_t* cr = k.cr();
  for (int i = 0; i < n; ++i) {
    const double a = rot + i * 2 * M_PI / n;
    cairo_save(cr);
    cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_rotate(cr, a);
    pathEllipse(cr, pl / 2, 0, pl / 2, pw / 2);
    cairo_restore(cr);
    // Cairo keeps the current path across cairo_restore, so the petal built in rotated space is
    // still there to paint, now under the caller's own matrix.
    k.paint(c);
  }
}

// The petals run from 0.25 r to r, touching the edge of the shorter side, and the disc of 0.34 r
// painted afterwards hides their inner ends. Sizing by the shorter side keeps the flower round on
// a card that isn't square.
void daisy(Ink& k, double W, double H) {
  const double r = std::min(W, H) * 0.5;
  petalsRing(k, W / 2, H / 2, 14, r * 0.25, r * 0.75, r * 0.24, hex(palette::kWhite));
  k.circle(W / 2, H / 2, r * 0.34, hex(0xffd60a));
  k.eye(W / 2 - r * 0.13, H / 2 - r * 0.05, r * 0.08);
  k.eye(W / 2 + r * 0.13, H / 2 - r * 0.05, r * 0.08);
  k.smile(W / 2, H / 2 + r * 0.1, r * 0.1);
}

void bee(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  // s takes the values -1 and 1 to mirror a part: here the wing centres fall at 0.36 W and 0.64 W.
  // The wings come first so that the body covers their lower ends.
  for (int s = -1; s <= 1; s += 2) {
    pathEllipse(cr, W * (0.5 + s * 0.14), H * 0.22, W * 0.14, H * 0.2);
    k.paint(hex(0xdff6ff));
  }
  k.poly({W * 0.86, H * 0.56, W * 0.99, H * 0.6, W * 0.86, H * 0.66}, hex(0x343a40));
  const RGB yellow = hex(palette::kYellow);
  k.ellipse(W * 0.54, H * 0.6, W * 0.34, H * 0.3, yellow);
  // The stripes are plain full-height bars, trimmed to the body by clipping to the same ellipse.
  // If the body's ellipse changes, this one must change with it. The restore lifts the clip,
  // without which the head and feelers would be cut off too.
  cairo_save(cr);
  pathEllipse(cr, W * 0.54, H * 0.6, W * 0.34, H * 0.3);
  cairo_clip(cr);
  setColor(cr, hex(0x343a40));
  for (double x : {0.52, 0.68}) {
    cairo_rectangle(cr, W * x, 0, W * 0.08, H);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  k.circle(W * 0.22, H * 0.56, H * 0.22, yellow);
  k.eye(W * 0.18, H * 0.52, H * 0.07, -0.5, 0);
  k.smile(W * 0.17, H * 0.64, H * 0.07);
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W * (0.22 + s * 0.04), H * 0.36, W * (0.2 + s * 0.1), H * 0.12, W * 0.015, hex(0x343a40));
    k.circle(W * (0.2 + s * 0.1), H * 0.12, H * 0.035, hex(0x343a40));
  }
}

void butterfly(Ink& k, double W, double H) {
  const RGB a = hex(palette::kTeal), b = lighten(a, 0.3);
  for (int s = -1; s <= 1; s += 2) {
    // Every x is written as 0.5 + s * offset, so one outline serves both wings. The control point
    // at -0.08 H lies above the box, but the curve only bends towards it and turns back at about
    // 0.08 H.
    k.shape([&](cairo_t* c) {
      cairo_move_to(c, W / 2, H * 0.46);
      cairo_curve_to(c, W * (0.5 + s * 0.2), H * -0.08, W * (0.5 + s * 0.56), H * 0.0, W * (0.5 + s * 0.46), H * 0.4);
      cairo_curve_to(c, W * (0.5 + s * 0.4), H * 0.5, W * (0.5 + s * 0.2), H * 0.5, W / 2, H * 0.5);
      cairo_close_path(c);
    }, a);
    k.shape([&](cairo_t* c) {
      cairo_move_to(c, W / 2, H * 0.52);
      cairo_curve_to(c, W * (0.5 + s * 0.36), H * 0.5, W * (0.5 + s * 0.42), H * 0.92, W * (0.5 + s * 0.22), H * 0.9);
      cairo_curve_to(c, W * (0.5 + s * 0.1), H * 0.88, W * (0.5 + s * 0.04), H * 0.7, W / 2, H * 0.56);
      cairo_close_path(c);
    }, b);
    k.circle(W * (0.5 + s * 0.3), H * 0.26, W * 0.06, hex(0xffd60a));
    k.circle(W * (0.5 + s * 0.22), H * 0.72, W * 0.04, hex(0x4cc9f0));
    k.curve(W * (0.5 + s * 0.02), H * 0.3, W * (0.5 + s * 0.04), H * 0.14, W * (0.5 + s * 0.08), H * 0.08,
            W * (0.5 + s * 0.12), H * 0.06, W * 0.012, hex(0x343a40));
  }
  // Body and head go on last, to cover the seam at W / 2 where the wings meet and the roots of the
  // feelers.
  k.ellipse(W / 2, H * 0.56, W * 0.04, H * 0.28, hex(0x6d597a));
  k.circle(W / 2, H * 0.3, W * 0.055, hex(0x6d597a));
}

void snail(Ink& k, double W, double H) {
  const RGB shell = hex(palette::kBrown), body = lighten(shell, 0.45);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.92);
    cairo_line_to(c, W * 0.9, H * 0.92);
    cairo_curve_to(c, W * 0.98, H * 0.92, W * 0.98, H * 0.5, W * 0.86, H * 0.44);
    cairo_curve_to(c, W * 0.76, H * 0.42, W * 0.74, H * 0.7, W * 0.6, H * 0.74);
    cairo_line_to(c, W * 0.1, H * 0.76);
    cairo_curve_to(c, W * 0.02, H * 0.78, W * 0.0, H * 0.88, W * 0.02, H * 0.92);
    cairo_close_path(c);
  }, body);
  for (int s = 0; s < 2; ++s) {
    k.stroke(W * (0.84 + s * 0.06), H * 0.46, W * (0.8 + s * 0.14), H * 0.16, W * 0.015, body);
    k.circle(W * (0.8 + s * 0.14), H * 0.14, W * 0.025, body);
  }
  k.eye(W * 0.86, H * 0.56, H * 0.06);
  k.smile(W * 0.9, H * 0.7, H * 0.05);
  k.circle(W * 0.4, H * 0.46, H * 0.4, shell);
  cairo_t* cr = k.cr();
  setColor(cr, darken(shell, 0.45));
  cairo_set_line_width(cr, k.outline());
  // Two full turns inwards: the radius shrinks evenly from 0.34 H, inside the shell's 0.4 H, to
  // nearly nothing, and is 0.17 H after the first turn. The test for t == 0 is exact because the
  // loop starts from that very value, so just the first point opens the path.
  for (double t = 0; t < 4 * M_PI; t += 0.08) {
    const double r = H * 0.34 * (1 - t / (4 * M_PI));
    const double x = W * 0.4 + r * std::cos(t), y = H * 0.46 + r * std::sin(t);
    if (t == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

void caterpillar(Ink& k, double W, double H) {
  const RGB cols[2] = {hex(palette::kLime), darken(hex(palette::kLime), 0.15)};
  for (int i = 0; i < 5; ++i) {
    // Odd segments sit higher, at 0.52 H against 0.64 H for even ones, which gives the body its
    // wave. Each leg starts 0.2 H below the segment's centre, inside its 0.26 H radius, so the
    // circle drawn next hides the joint.
    const double x = W * (0.14 + i * 0.14), y = H * (0.6 + ((i % 2) ? -0.08 : 0.04));
    k.stroke(x, y + H * 0.2, x - W * 0.02, H * 0.96, W * 0.02, hex(0x343a40));
    k.circle(x, y, H * 0.26, cols[i % 2]);
  }
  k.circle(W * 0.84, H * 0.42, H * 0.32, hex(0xef476f));
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W * (0.84 + s * 0.06), H * 0.14, W * (0.84 + s * 0.1), H * 0.02, W * 0.012, hex(0x343a40));
  }
  k.eye(W * 0.8, H * 0.38, H * 0.08);
  k.eye(W * 0.9, H * 0.38, H * 0.08);
  k.smile(W * 0.85, H * 0.54, H * 0.08);
}

void wateringCan(Ink& k, double W, double H) {
  const RGB can = hex(palette::kSky);
  // The spout starts at 0.6 W, inside the can's right edge at 0.62 W, and must be drawn before the
  // can for its foot to be hidden.
  k.stroke(W * 0.6, H * 0.5, W * 0.9, H * 0.18, W * 0.06, can);
  k.ellipse(W * 0.92, H * 0.16, W * 0.05, H * 0.1, darken(can, 0.1));
  cairo_t* cr = k.cr();
  // A fresh sub-path keeps cairo_arc from joining its start to an earlier current point with a
  // straight line. With y pointing down, π to 2π is the upper half of the circle; its ends at 0.36
  // H vanish under the can, whose top is at 0.34 H.
  cairo_new_sub_path(cr);
  cairo_arc(cr, W * 0.36, H * 0.36, W * 0.17, M_PI, 2 * M_PI);
  setColor(cr, outlineOf(can));
  cairo_set_line_width(cr, W * 0.06);
  cairo_stroke(cr);
  k.rrect(W * 0.12, H * 0.34, W * 0.5, H * 0.62, W * 0.06, can);
  k.rrect(W * 0.12, H * 0.5, W * 0.5, H * 0.1, W * 0.02, hex(0xffd166));
  for (int i = 0; i < 3; ++i) {
    k.ellipse(W * (0.96 - i * 0.02), H * (0.34 + i * 0.15), W * 0.02, H * 0.04, hex(0x90e0ef));
  }
}

// Built like the daisy, but the petals reach 0.45 r + 0.55 r = r with r at 0.48 of the shorter
// side, leaving a small gap to the box's edge. The disc of 0.5 r covers the petals' inner ends.
void sunflower(Ink& k, double W, double H) {
  const double r = std::min(W, H) * 0.48;
  petalsRing(k, W / 2, H / 2, 16, r * 0.45, r * 0.55, r * 0.28, hex(palette::kOrange));
  k.circle(W / 2, H / 2, r * 0.5, hex(0x8d5524));
  k.eye(W / 2 - r * 0.18, H / 2 - r * 0.08, r * 0.11);
  k.eye(W / 2 + r * 0.18, H / 2 - r * 0.08, r * 0.11);
  k.smile(W / 2, H / 2 + r * 0.16, r * 0.16);
  k.cheek(W / 2 - r * 0.3, H / 2 + r * 0.12, r * 0.07);
  k.cheek(W / 2 + r * 0.3, H / 2 + r * 0.12, r * 0.07);
}

void rose(Ink& k, double W, double H) {
  const RGB leaf = hex(0x52b788), red = hex(palette::kPink);
  k.stroke(W * 0.5, H * 0.6, W * 0.5, H * 0.98, W * 0.04, leaf);
  for (int s = -1; s <= 1; s += 2)
    k.shape([&](cairo_t* c) {
      cairo_move_to(c, W * 0.5, H * 0.86);
      cairo_curve_to(c, W * (0.5 + s * 0.12), H * 0.68, W * (0.5 + s * 0.34), H * 0.7, W * (0.5 + s * 0.42), H * 0.76);
      cairo_curve_to(c, W * (0.5 + s * 0.34), H * 0.9, W * (0.5 + s * 0.14), H * 0.92, W * 0.5, H * 0.86);
      cairo_close_path(c);
    }, leaf);
  // Outer petals, then a cup, then the tight spiral at the heart.
  const double cx = W * 0.5, cy = H * 0.38, r = H * 0.34;
  // Five circles 72 degrees apart, the first straight up, painted over the stem's top end at 0.6
  // H.
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    k.circle(cx + r * 0.55 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.52, red);
  }
  k.circle(cx, cy, r * 0.62, lighten(red, 0.12));
  cairo_t* cr = k.cr();
  setColor(cr, darken(red, 0.45));
  cairo_set_line_width(cr, k.outline() * 0.9);
  // This spiral winds outwards for about one and a half turns, its radius growing with t to just
  // under 0.5 r, so it stays within the cup's 0.62 r. Only the first sample, 0.2, is below 0.25
  // and opens the path; the next is already 0.3. Keep that true when changing the start or the
  // step.
  for (double t = 0.2; t < 3 * M_PI; t += 0.1) {
    const double rr = r * 0.5 * (t / (3 * M_PI));
    const double x = cx + rr * std::cos(t), y = cy + rr * std::sin(t);
    if (t < 0.25) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

void ladybird(Ink& k, double W, double H) {
  k.circle(W * 0.2, H * 0.52, H * 0.24, hex(0x343a40));
  k.eye(W * 0.14, H * 0.46, H * 0.07);
  k.eye(W * 0.26, H * 0.46, H * 0.07);
  const RGB red = hex(palette::kRed);
  k.ellipse(W * 0.58, H * 0.52, W * 0.38, H * 0.44, red);
  cairo_t* cr = k.cr();
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  cairo_move_to(cr, W * 0.22, H * 0.52);
  cairo_line_to(cr, W * 0.96, H * 0.52);
  cairo_stroke(cr);
  // The first element names std::pair so that the list has a type; the bare braces after it
  // convert to that. The last spot sits on the middle line and covers part of it, so the line has
  // to come first.
  for (auto [x, y] : {std::pair{0.45, 0.32}, {0.7, 0.3}, {0.48, 0.72}, {0.74, 0.74}, {0.86, 0.52}})
    k.circle(W * x, H * y, H * 0.08, hex(0x343a40));
}

void flowerPot(Ink& k, double W, double H) {
  k.stroke(W * 0.5, H * 0.6, W * 0.5, H * 0.3, W * 0.04, hex(0x52b788));
  k.ellipse(W * 0.36, H * 0.46, W * 0.12, H * 0.05, hex(0x52b788));
  k.ellipse(W * 0.64, H * 0.42, W * 0.12, H * 0.05, hex(0x52b788));
  // The turn of -π/2 points one petal straight up; its tip reaches 0.2 H - (0.04 H + 0.14 H) =
  // 0.02 H.
  petalsRing(k, W * 0.5, H * 0.2, 5, H * 0.04, H * 0.14, H * 0.13, hex(0xf15bb5), -M_PI / 2);
  k.circle(W * 0.5, H * 0.2, H * 0.06, hex(0xffd60a));
  k.poly({W * 0.18, H * 0.62, W * 0.82, H * 0.62, W * 0.72, H * 0.98, W * 0.28, H * 0.98}, hex(palette::kGreen));
  // The rim spans 0.58 H to 0.70 H and goes on last, hiding both the pot's upper edge at 0.62 H
  // and the stem's foot at 0.6 H.
  k.rrect(W * 0.12, H * 0.58, W * 0.76, H * 0.12, H * 0.03, hex(palette::kGreen));
}

void mushroom(Ink& k, double W, double H) {
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.36, H * 0.5);
    cairo_curve_to(c, W * 0.32, H * 0.8, W * 0.3, H * 0.96, W * 0.3, H * 0.98);
    cairo_line_to(c, W * 0.7, H * 0.98);
    cairo_curve_to(c, W * 0.7, H * 0.96, W * 0.68, H * 0.8, W * 0.64, H * 0.5);
    cairo_close_path(c);
  }, hex(0xfff1e6));
  k.eye(W * 0.43, H * 0.72, W * 0.04);
  k.eye(W * 0.57, H * 0.72, W * 0.04);
  k.smile(W * 0.5, H * 0.82, W * 0.05);
  // The cap follows the stalk so that it overlaps the stalk's top. Its upper control points are at
  // -0.1 H, yet the curve peaks at about 0.065 H; the lower edge arches up to 0.5 H in the middle,
  // where the stalk begins.
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.56);
    cairo_curve_to(c, W * 0.02, H * -0.1, W * 0.98, H * -0.1, W * 0.98, H * 0.56);
    cairo_curve_to(c, W * 0.7, H * 0.48, W * 0.3, H * 0.48, W * 0.02, H * 0.56);
    cairo_close_path(c);
  }, hex(palette::kBlue));
  for (auto [x, y, r] : {std::tuple{0.3, 0.3, 0.08}, {0.56, 0.16, 0.07}, {0.74, 0.36, 0.07}, {0.5, 0.38, 0.05}})
    k.circle(W * x, H * y, W * r, hex(0xffffff));
}

void tulip(Ink& k, double W, double H) {
  const RGB leaf = hex(0x52b788);
  k.stroke(W * 0.5, H * 0.42, W * 0.5, H * 0.98, W * 0.06, leaf);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.48, H * 0.96);
    cairo_curve_to(c, W * 0.1, H * 0.9, W * 0.02, H * 0.7, W * 0.06, H * 0.56);
    cairo_curve_to(c, W * 0.26, H * 0.66, W * 0.44, H * 0.8, W * 0.48, H * 0.96);
    cairo_close_path(c);
  }, leaf);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.52, H * 0.9);
    cairo_curve_to(c, W * 0.9, H * 0.84, W * 0.98, H * 0.66, W * 0.94, H * 0.5);
    cairo_curve_to(c, W * 0.74, H * 0.6, W * 0.56, H * 0.74, W * 0.52, H * 0.9);
    cairo_close_path(c);
  }, leaf);
  // The flower's zigzag top edge has three points and two dips. Its bottom at 0.46 H covers the
  // stem's end at 0.42 H, so it is drawn after the stem.
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.12, H * 0.06);
    cairo_line_to(c, W * 0.32, H * 0.16);
    cairo_line_to(c, W * 0.5, H * 0.02);
    cairo_line_to(c, W * 0.68, H * 0.16);
    cairo_line_to(c, W * 0.88, H * 0.06);
    cairo_curve_to(c, W * 0.94, H * 0.34, W * 0.8, H * 0.46, W * 0.5, H * 0.46);
    cairo_curve_to(c, W * 0.2, H * 0.46, W * 0.06, H * 0.34, W * 0.12, H * 0.06);
    cairo_close_path(c);
  }, hex(palette::kPurple));
}

using DrawFn = void (*)(Ink&, double, double);
// The order is the picture number: entry 0 is picture 1. Card sizes are looked up by that number
// and the theme emblem asks for number 7, the sunflower, so moving an entry changes both.
const DrawFn kPictures[12] = {daisy, bee, butterfly, snail, caterpillar, wateringCan,
                        sunflower, rose, ladybird, flowerPot, mushroom, tulip};

}  // namespace

// n counts from 1 and wraps past the end: 12 gives the tulip, 13 the daisy again. It must not be
// below 1, as 0 would give index -1. Ink reaching outside W x H isn't lost, since drawPicture
// measures the recording and shrinks it to fit.
void drawFlowerPicture(Ink& k, int n, double W, double H) { kPictures[(n - 1) % 12](k, W, H); }

}  // namespace zumbelo::assets
