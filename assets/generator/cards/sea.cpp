// The Sea theme's twelve card pictures: crab, pufferfish, whale, turtle, clownfish, dolphin, starfish, octopus, scallop, jellyfish, sailboat, seahorse.
#include <cmath>

#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// Draws twelve sea pictures, each by its own function, reached through a table of function
// pointers that drawSeaPicture indexes by number. The functions share one signature and no state
// beyond the Ink they paint on, so each can be changed alone. Within a picture the order of calls
// is the stacking order: limbs and fins that should tuck under the body come first, faces and
// surface marks later. Large parts go through the ink kit, while fine lines are drawn straight on
// its cairo context and must set their own colour and width.
void crab(Ink& k, double W, double H) {
  const RGB red = hex(palette::kRed);
  for (int s = -1; s <= 1; s += 2) {
    // The inner leg ends lie 0.2 W from the middle, inside the shell ellipse of radius 0.3 W. The
    // shell is painted later and hides them.
    for (int i = 0; i < 3; ++i)
      k.stroke(W / 2 + s * W * 0.2, H * 0.62 + i * H * 0.07, W / 2 + s * W * 0.42, H * 0.72 + i * H * 0.09, W * 0.035,
               red);
    k.stroke(W / 2 + s * W * 0.22, H * 0.5, W / 2 + s * W * 0.34, H * 0.3, W * 0.05, red);
    // Claw: a circle with a wedge bitten out.
    k.shape([&](cairo_t* c) {
      const double cx = W / 2 + s * W * 0.36, cy = H * 0.22, r = W * 0.12;
      const double a0 = s > 0 ? -M_PI * 0.65 : -M_PI * 0.35;
      cairo_move_to(c, cx, cy);
      cairo_arc(c, cx, cy, r, a0 + M_PI * 0.28 * s, a0 + 2 * M_PI - M_PI * 0.28 * s);
      cairo_close_path(c);
    }, red);
  }
  k.ellipse(W / 2, H * 0.6, W * 0.3, H * 0.22, red);
  // The stalks need a second loop after the shell because they lie on top of it: they start at
  // 0.42 H, below the shell's top at 0.38 H.
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W / 2 + s * W * 0.08, H * 0.42, W / 2 + s * W * 0.1, H * 0.3, W * 0.025, red);
    k.eye(W / 2 + s * W * 0.1, H * 0.28, W * 0.06);
  }
  k.smile(W / 2, H * 0.62, W * 0.08);
}

void pufferfish(Ink& k, double W, double H) {
  const RGB yellow = hex(palette::kYellow);
  // Both star radii, 0.48 H and 0.4 H, are larger than the body circle's 0.38 H, so a rim of
  // spikes stays visible all round once the body covers the middle.
  k.star(W * 0.45, H * 0.5, 18, H * 0.48, H * 0.4, 0, darken(yellow, 0.05));
  k.poly({W * 0.8, H * 0.5, W * 0.98, H * 0.28, W * 0.98, H * 0.72}, hex(0xff9f1c));
  k.circle(W * 0.45, H * 0.5, H * 0.38, yellow);
  k.poly({W * 0.45, H * 0.62, W * 0.62, H * 0.55, W * 0.58, H * 0.72}, hex(0xff9f1c));
  k.eye(W * 0.32, H * 0.42, H * 0.1, -0.5, 0);
  k.eye(W * 0.52, H * 0.4, H * 0.1, -0.5, 0);
  k.ellipse(W * 0.22, H * 0.6, H * 0.05, H * 0.06, hex(0xe85d75));
  k.cheek(W * 0.36, H * 0.58, H * 0.06);
}

// The three spout curves share their start and first control point, so they rise as one column and
// then fan out to 0.24, 0.38 and 0.52 W. Their last control point is higher than their end, which
// makes the tips droop.
void whale(Ink& k, double W, double H) {
  const RGB blue = hex(palette::kBlue);
  // Spout.
  for (int i = -1; i <= 1; ++i)
    k.curve(W * 0.38, H * 0.28, W * 0.38, H * 0.12, W * (0.38 + i * 0.1), H * 0.08, W * (0.38 + i * 0.14), H * 0.14,
            W * 0.025, hex(0x9ad7ff));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.06, H * 0.62);
    // The outline runs clockwise from the snout: over the back to the tail root, out along the
    // upper fluke, down the tail's rear edge, in along the lower fluke and back under the belly.
    // The last curve must end on the starting point, or closing the path adds a straight edge.
    cairo_curve_to(c, W * 0.06, H * 0.28, W * 0.62, H * 0.22, W * 0.78, H * 0.56);
    cairo_curve_to(c, W * 0.84, H * 0.48, W * 0.9, H * 0.3, W * 0.97, H * 0.34);
    cairo_curve_to(c, W * 0.94, H * 0.46, W * 0.92, H * 0.56, W * 0.97, H * 0.7);
    cairo_curve_to(c, W * 0.9, H * 0.72, W * 0.84, H * 0.66, W * 0.8, H * 0.68);
    cairo_curve_to(c, W * 0.7, H * 0.92, W * 0.1, H * 0.96, W * 0.06, H * 0.62);
    cairo_close_path(c);
  }, blue);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.12, H * 0.7);
    cairo_curve_to(c, W * 0.3, H * 0.76, W * 0.55, H * 0.76, W * 0.7, H * 0.72);
    cairo_curve_to(c, W * 0.56, H * 0.88, W * 0.2, H * 0.88, W * 0.12, H * 0.7);
    cairo_close_path(c);
  }, hex(0xcde8ff));
  k.eye(W * 0.24, H * 0.55, W * 0.04);
  k.smile(W * 0.22, H * 0.68, W * 0.06);
  k.cheek(W * 0.3, H * 0.64, W * 0.03);
  k.ellipse(W * 0.42, H * 0.78, W * 0.08, H * 0.05, darken(blue, 0.1));
}

// Legs, tail and head come before the shell so that it covers where they join. The shell's control
// points are at 0.12 H, but a curve only goes three quarters of the way to them: 0.25 * 0.72 +
// 0.75 * 0.12 puts the real top at 0.27 H.
void turtle(Ink& k, double W, double H) {
  const RGB skin = hex(0x8bd450), shell = hex(palette::kGreen);
  k.ellipse(W * 0.22, H * 0.78, W * 0.1, H * 0.08, skin);
  k.ellipse(W * 0.7, H * 0.78, W * 0.1, H * 0.08, skin);
  k.poly({W * 0.9, H * 0.66, W * 0.99, H * 0.7, W * 0.9, H * 0.74}, skin);
  k.circle(W * 0.14, H * 0.55, H * 0.15, skin);
  k.eye(W * 0.12, H * 0.5, H * 0.05);
  k.smile(W * 0.12, H * 0.6, H * 0.05);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.22, H * 0.72);
    cairo_curve_to(c, W * 0.22, H * 0.12, W * 0.92, H * 0.12, W * 0.92, H * 0.72);
    cairo_close_path(c);
  }, shell);
  // Shell plates.
  cairo_t* cr = k.cr();
  cairo_save(cr);
  // This repeats the shell outline above as a clip for the plates. Change both together, or the
  // lines will stop short of the edge or run over it.
  cairo_move_to(cr, W * 0.22, H * 0.72);
  cairo_curve_to(cr, W * 0.22, H * 0.12, W * 0.92, H * 0.12, W * 0.92, H * 0.72);
  cairo_close_path(cr);
  cairo_clip(cr);
  setColor(cr, darken(shell, 0.4));
  cairo_set_line_width(cr, k.outline() * 0.7);
  const double cx = W * 0.57, cy = H * 0.5;
  // With equal inner and outer radii the star loses its points and becomes an even polygon, used
  // as the central plate.
  pathStar(cr, cx, cy, 6, W * 0.1, W * 0.1, 0);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // The five spokes go from pi to 2 pi in steps of 45 degrees, left over the top to right. The
    // middle one aims for 0.15 H, above the shell's top, and relies on the clip to cut it at the
    // edge.
    const double a = M_PI + i * M_PI / 4;
    cairo_move_to(cr, cx + W * 0.1 * std::cos(a), cy + W * 0.1 * std::sin(a));
    cairo_line_to(cr, cx + W * 0.3 * std::cos(a), cy + H * 0.35 * std::sin(a));
  }
  cairo_stroke(cr);
  // The clip must be dropped before the rim is drawn, since the rim runs from 0.2 to 0.94 W and so
  // sticks out past the shell at both ends.
  cairo_restore(cr);
  k.rrect(W * 0.2, H * 0.68, W * 0.74, H * 0.08, H * 0.04, hex(0xe9c46a));
}

void clownfish(Ink& k, double W, double H) {
  const RGB orange = hex(palette::kOrange);
  k.poly({W * 0.72, H * 0.5, W * 0.98, H * 0.12, W * 0.98, H * 0.88}, orange);
  k.poly({W * 0.35, H * 0.2, W * 0.55, H * 0.04, W * 0.6, H * 0.22}, orange);
  k.ellipse(W * 0.42, H * 0.5, W * 0.38, H * 0.36, orange);
  cairo_t* cr = k.cr();
  cairo_save(cr);
  pathEllipse(cr, W * 0.42, H * 0.5, W * 0.38, H * 0.36);
  cairo_clip(cr);
  for (double x : {0.28, 0.52}) {
    // The stripes run the full height of the box, while the body only spans 0.14 to 0.86 H, so the
    // clip trims them to the curve of the body.
    pathRoundRect(cr, W * x, 0, W * 0.08, H, W * 0.04);
    setColor(cr, {1, 1, 1});
    // The path has to survive the fill, because the stroke below outlines the same stripe. A plain
    // cairo_fill would clear it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    setColor(cr, kInkDark);
    cairo_set_line_width(cr, k.outline() * 0.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The stripes paint right up to the body's edge, so that edge is stroked again on top. This
  // waits for the restore because the clip would cut off the outer half of the line.
  pathEllipse(cr, W * 0.42, H * 0.5, W * 0.38, H * 0.36);
  setColor(cr, outlineOf(orange));
  cairo_set_line_width(cr, k.outline());
  cairo_stroke(cr);
  k.eye(W * 0.18, H * 0.42, H * 0.1);
  k.smile(W * 0.13, H * 0.62, H * 0.08);
}

void dolphin(Ink& k, double W, double H) {
  const RGB body = hex(palette::kSky);
  // The back fin's base, near 0.3 H, is below the line of the back, so the body painted next hides
  // it. The flipper comes after body and belly instead, and lies over both.
  k.poly({W * 0.48, H * 0.3, W * 0.6, H * 0.02, W * 0.66, H * 0.32}, body);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.58);
    cairo_curve_to(c, W * 0.1, H * 0.5, W * 0.14, H * 0.46, W * 0.2, H * 0.42);
    cairo_curve_to(c, W * 0.4, H * 0.2, W * 0.7, H * 0.24, W * 0.84, H * 0.46);
    // Straight lines rather than curves give the tail its sharp tips at 0.98 and 0.99 W, with the
    // notch between them at 0.94 W.
    cairo_line_to(c, W * 0.98, H * 0.3);
    cairo_line_to(c, W * 0.94, H * 0.56);
    cairo_line_to(c, W * 0.99, H * 0.78);
    cairo_line_to(c, W * 0.82, H * 0.62);
    cairo_curve_to(c, W * 0.6, H * 0.8, W * 0.3, H * 0.8, W * 0.2, H * 0.66);
    cairo_curve_to(c, W * 0.12, H * 0.64, W * 0.06, H * 0.64, W * 0.02, H * 0.58);
    cairo_close_path(c);
  }, body);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.2, H * 0.64);
    cairo_curve_to(c, W * 0.35, H * 0.72, W * 0.6, H * 0.7, W * 0.72, H * 0.62);
    cairo_curve_to(c, W * 0.6, H * 0.76, W * 0.32, H * 0.78, W * 0.2, H * 0.64);
    cairo_close_path(c);
  }, hex(0xdceeff));
  k.poly({W * 0.38, H * 0.66, W * 0.46, H * 0.92, W * 0.52, H * 0.68}, body);
  k.eye(W * 0.25, H * 0.47, H * 0.07);
}

void starfish(Ink& k, double W, double H) {
  const RGB pink = hex(palette::kPink);
  k.star(W / 2, H * 0.54, 5, W * 0.48, W * 0.22, 0, pink);
  cairo_t* cr = k.cr();
  for (int i = 0; i < 5; ++i) {
    // The angles start straight up and step by 72 degrees, in line with the five arms. The dots
    // sit at 0.26 and 0.36 W, between the star's inner radius of 0.22 and its outer 0.48, and use
    // W on both axes so that they follow the star.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    for (double r : {0.26, 0.36}) {
      pathEllipse(cr, W / 2 + W * r * std::cos(a), H * 0.54 + W * r * std::sin(a), W * 0.02, W * 0.02);
      setColor(cr, lighten(pink, 0.6));
      cairo_fill(cr);
    }
  }
  k.eye(W * 0.43, H * 0.5, W * 0.045);
  k.eye(W * 0.57, H * 0.5, W * 0.045);
  k.smile(W / 2, H * 0.6, W * 0.06);
}

void octopus(Ink& k, double W, double H) {
  const RGB purple = hex(palette::kPurple);
  for (int i = 0; i < 8; ++i) {
    const double x = W * (0.14 + i * 0.103);
    // The sign mirrors the curl between the left four arms and the right four. For i = 0, x is
    // 0.14 W, so the arm swings out to a control point at 0.08 W and ends back at 0.16 W.
    const double dir = (i < 4) ? -1 : 1;
    // The arms start at half their spread, 0.32 to 0.68 W, and at 0.6 H, where the head painted
    // afterwards covers their tops.
    k.curve(W / 2 + (x - W / 2) * 0.5, H * 0.6, x, H * 0.75, x + dir * W * 0.06, H * 0.8, x - dir * W * 0.02,
            H * 0.95, W * 0.07, purple);
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.2, H * 0.7);
    cairo_curve_to(c, W * 0.1, H * 0.05, W * 0.9, H * 0.05, W * 0.8, H * 0.7);
    cairo_close_path(c);
  }, purple);
  k.eye(W * 0.4, H * 0.42, W * 0.06);
  k.eye(W * 0.6, H * 0.42, W * 0.06);
  k.smile(W / 2, H * 0.56, W * 0.06);
  k.cheek(W * 0.32, H * 0.54, W * 0.04);
  k.cheek(W * 0.68, H * 0.54, W * 0.04);
}

void scallop(Ink& k, double W, double H) {
  const RGB shell = hex(palette::kBrown);
  k.poly({W * 0.38, H * 0.82, W * 0.3, H * 0.98, W * 0.7, H * 0.98, W * 0.62, H * 0.82}, darken(shell, 0.1));
  k.shape([&](cairo_t* c) {
    const int n = 7;
    cairo_move_to(c, W / 2, H * 0.9);
    // Eight points on a half ellipse make seven lobes. The point for i = 0 is joined to the bottom
    // centre by a straight line, and closing the path draws the matching line on the right.
    for (int i = 0; i <= n; ++i) {
      const double a = M_PI + i * M_PI / n;
      const double x = W / 2 + W * 0.47 * std::cos(a), y = H * 0.9 + H * 0.85 * std::sin(a);
      if (i == 0) cairo_line_to(c, x, y);
      else {
        // This is the angle halfway back to the previous point. Both control points sit there on a
        // larger ellipse, which pushes each edge outwards into a rounded lobe.
        const double am = a - M_PI / (2 * n);
        cairo_curve_to(c, W / 2 + W * 0.52 * std::cos(am), H * 0.9 + H * 0.95 * std::sin(am),
                       W / 2 + W * 0.52 * std::cos(am), H * 0.9 + H * 0.95 * std::sin(am), x, y);
      }
    }
    cairo_close_path(c);
  }, shell);
  cairo_t* cr = k.cr();
  setColor(cr, darken(shell, 0.35));
  cairo_set_line_width(cr, k.outline() * 0.7);
  // These six grooves use the same angles as the dents between the lobes, so the 7 here must match
  // n in the shell. They stop at 0.42 W and 0.76 H, short of the rim.
  for (int i = 1; i < 7; ++i) {
    const double a = M_PI + i * M_PI / 7;
    cairo_move_to(cr, W / 2, H * 0.88);
    cairo_line_to(cr, W / 2 + W * 0.42 * std::cos(a), H * 0.9 + H * 0.76 * std::sin(a));
  }
  cairo_stroke(cr);
}

void jellyfish(Ink& k, double W, double H) {
  const RGB bell = hex(palette::kTeal);
  for (int i = 0; i < 5; ++i) {
    const double x = W * (0.25 + i * 0.125);
    // The two control points swing 0.08 W to either side of x, giving an S shape. The tops at 0.5
    // H are hidden under the bell, which reaches down to 0.55 H.
    k.curve(x, H * 0.5, x - W * 0.08, H * 0.65, x + W * 0.08, H * 0.8, x, H * 0.96, W * 0.035, lighten(bell, 0.2));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.12, H * 0.55);
    cairo_curve_to(c, W * 0.1, H * 0.0, W * 0.9, H * 0.0, W * 0.88, H * 0.55);
    // The hem goes right to left, since the dome curve ends on the right. Six steps of 0.127 end
    // at 0.118 W, and closing the path bridges the last 0.002 W to the start.
    for (int i = 0; i < 6; ++i) {
      const double x0 = W * (0.88 - i * 0.127), x1 = x0 - W * 0.127;
      cairo_curve_to(c, x0, H * 0.63, x1, H * 0.63, x1, H * 0.55);
    }
    cairo_close_path(c);
  }, bell);
  k.eye(W * 0.38, H * 0.34, W * 0.055);
  k.eye(W * 0.62, H * 0.34, W * 0.055);
  k.smile(W / 2, H * 0.45, W * 0.06);
  k.sparkle(W * 0.3, H * 0.15, W * 0.05, {1, 1, 1});
}

void sailboat(Ink& k, double W, double H) {
  // The sails leave a gap from 0.46 to 0.54 W, so the mast shows between them. Its foot at 0.72 H
  // is covered by the hull, which starts at 0.7 H.
  k.stroke(W * 0.5, H * 0.08, W * 0.5, H * 0.72, W * 0.03, hex(0x8d5524));
  // White sails over a white hull: the boat's colour is white, the flag and portholes only dots.
  const RGB white = hex(palette::kWhite);
  k.poly({W * 0.54, H * 0.1, W * 0.54, H * 0.66, W * 0.92, H * 0.66}, white);
  k.poly({W * 0.46, H * 0.2, W * 0.46, H * 0.66, W * 0.12, H * 0.66}, white);
  k.poly({W * 0.52, H * 0.04, W * 0.7, H * 0.09, W * 0.52, H * 0.14}, hex(0xef476f));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.7);
    cairo_line_to(c, W * 0.98, H * 0.7);
    cairo_curve_to(c, W * 0.9, H * 0.95, W * 0.1, H * 0.95, W * 0.02, H * 0.7);
    cairo_close_path(c);
  }, white);
  for (double x : {0.3, 0.5, 0.7}) k.circle(W * x, H * 0.8, W * 0.035, hex(palette::kSky));
}

void seahorse(Ink& k, double W, double H) {
  const RGB body = hex(palette::kLime);
  // Curled tail.
  k.curve(W * 0.5, H * 0.7, W * 0.5, H * 0.95, W * 0.2, H * 0.98, W * 0.25, H * 0.84, W * 0.12, body);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.4, H * 0.2);
    cairo_curve_to(c, W * 0.85, H * 0.2, W * 0.9, H * 0.5, W * 0.62, H * 0.7);
    cairo_curve_to(c, W * 0.5, H * 0.78, W * 0.4, H * 0.74, W * 0.42, H * 0.6);
    cairo_curve_to(c, W * 0.45, H * 0.45, W * 0.3, H * 0.4, W * 0.4, H * 0.2);
    cairo_close_path(c);
  }, body);
  // The head is painted over the top of the body, and the snout in turn overlaps the head from
  // 0.24 to 0.32 W, so the three parts join without a gap.
  k.ellipse(W * 0.44, H * 0.17, W * 0.2, H * 0.1, body);
  k.rrect(W * 0.02, H * 0.17, W * 0.3, H * 0.06, H * 0.03, body);
  k.poly({W * 0.45, H * 0.08, W * 0.52, H * 0.01, W * 0.6, H * 0.09}, hex(0xfb8500));
  k.poly({W * 0.78, H * 0.36, W * 0.98, H * 0.42, W * 0.8, H * 0.52}, hex(0xfb8500));
  k.eye(W * 0.48, H * 0.16, W * 0.07);
  cairo_t* cr = k.cr();
  setColor(cr, darken(body, 0.35));
  cairo_set_line_width(cr, k.outline() * 0.6);
  for (int i = 0; i < 4; ++i) {
    const double y = H * (0.32 + i * 0.09);
    // Each move starts a separate line in the same path, so the single stroke after the loop
    // paints the four belly lines together.
    cairo_move_to(cr, W * 0.5, y);
    cairo_line_to(cr, W * 0.68, y + H * 0.02);
  }
  cairo_stroke(cr);
}

using DrawFn = void (*)(Ink&, double, double);
// The position in this table is the picture's number: slot n - 1 holds picture n, so reordering
// entries renumbers the cards.
const DrawFn kPictures[12] = {crab, pufferfish, whale, turtle, clownfish, dolphin,
                        starfish, octopus, scallop, jellyfish, sailboat, seahorse};

}  // namespace

// Numbers above 12 wrap back to the start, so 13 draws the crab again. n must not be below 1, as
// the remainder would then be negative for 0.
void drawSeaPicture(Ink& k, int n, double W, double H) { kPictures[(n - 1) % 12](k, W, H); }

}  // namespace zumbelo::assets
