// The Space theme's twelve card pictures: UFO, ringed planet, satellite, alien, rocket, comet, moon, helmet, shuttle, earth, rover, asteroid.
#include <cmath>

#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// Draws twelve space pictures, with one function for each and a table that drawSpacePicture
// indexes by number. The functions are independent and share only the Ink, whose cairo context
// some of them clip, move or turn. Those changes are wrapped in a save and a restore so that they
// end with the part that needs them. Paint order does the layering: parts meant to look further
// back go first, and later shapes cover their joints.
void ufo(Ink& k, double W, double H) {
  k.ellipse(W / 2, H * 0.36, W * 0.22, H * 0.3, hex(0xa0e7ff));
  k.eye(W * 0.44, H * 0.32, W * 0.04);
  k.eye(W * 0.56, H * 0.32, W * 0.04);
  k.ellipse(W / 2, H * 0.62, W * 0.48, H * 0.2, hex(palette::kPurple));
  k.ellipse(W / 2, H * 0.58, W * 0.3, H * 0.07, darken(hex(palette::kPurple), 0.2));
  for (int i = 0; i < 5; ++i) k.circle(W * (0.18 + i * 0.16), H * 0.7, W * 0.035, hex(0xffd60a));
  k.poly({W * 0.36, H * 0.78, W * 0.3, H * 0.98, W * 0.4, H * 0.8}, hex(0x8e99a8));
  k.poly({W * 0.64, H * 0.78, W * 0.7, H * 0.98, W * 0.6, H * 0.8}, hex(0x8e99a8));
}

void ringedPlanet(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  const RGB ring = hex(0xffd166), planet = hex(palette::kOrange);
  // Back half of the ring, then the planet, then the front half.
  cairo_save(cr);
  // Only the upper half of the box can be painted here, which limits this pass to the far side of
  // the ring. The planet then covers its middle.
  cairo_rectangle(cr, 0, 0, W, H * 0.5);
  cairo_clip(cr);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.48, H * 0.16);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.36, H * 0.09);
  // Under the even-odd rule the area inside both ellipses counts as outside, so the inner one
  // becomes a hole and only the band between them is filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  k.paint(ring);
  cairo_restore(cr);
  k.circle(W / 2, H * 0.5, H * 0.4, planet);
  // Colour and line width are set before the save, and the saved state carries them on into the
  // clipped section where the bands are stroked.
  setColor(cr, darken(planet, 0.2), 0.6);
  cairo_set_line_width(cr, H * 0.05);
  cairo_save(cr);
  pathEllipse(cr, W / 2, H * 0.5, H * 0.4, H * 0.4);
  cairo_clip(cr);
  // The bands slope by 0.04 H across the full width, the first from 0.32 to 0.36 H. The clip to
  // the planet's circle cuts their ends.
  for (double y : {0.32, 0.66}) {
    cairo_move_to(cr, 0, H * y);
    cairo_line_to(cr, W, H * y + H * 0.04);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  // The same ring again, now limited to the lower half and painted after the planet, so it passes
  // in front. Both ellipses must match the first pass or the halves will not meet at the sides.
  cairo_rectangle(cr, 0, H * 0.5, W, H * 0.5);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.48, H * 0.16);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.36, H * 0.09);
  k.paint(ring);
  cairo_restore(cr);
}

void satellite(Ink& k, double W, double H) {
  const RGB panel = hex(palette::kBlue);
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W / 2, H * 0.55, W / 2 + s * W * 0.3, H * 0.55, W * 0.03, hex(0x9aa5b1));
    // A rectangle is placed by its left edge, so the two offsets differ: the panels cover 0.01 to
    // 0.23 W and 0.77 to 0.99 W, mirrored about the middle.
    k.rrect(W / 2 + (s < 0 ? -W * 0.49 : W * 0.27), H * 0.3, W * 0.22, H * 0.5, W * 0.02, panel);
    cairo_t* cr = k.cr();
    setColor(cr, lighten(panel, 0.5));
    cairo_set_line_width(cr, k.outline() * 0.5);
    const double x0 = W / 2 + (s < 0 ? -W * 0.49 : W * 0.27);
    for (int i = 1; i < 3; ++i) {
      // W * 0.22 * i is already a double when it is divided by 3, so the lines fall at true thirds
      // of the panel. Written as i / 3 first, both would land on the left edge.
      cairo_move_to(cr, x0 + W * 0.22 * i / 3, H * 0.32);
      cairo_line_to(cr, x0 + W * 0.22 * i / 3, H * 0.78);
    }
    cairo_move_to(cr, x0, H * 0.55);
    cairo_line_to(cr, x0 + W * 0.22, H * 0.55);
    cairo_stroke(cr);
  }
  // The body is painted after both struts, which start at the centre, and hides their inner ends.
  k.rrect(W * 0.38, H * 0.36, W * 0.24, H * 0.4, W * 0.04, hex(0xffd166));
  k.stroke(W / 2, H * 0.36, W / 2, H * 0.16, W * 0.02, hex(0x9aa5b1));
  k.shape([&](cairo_t* c) {
    // With y pointing down, 0 to pi is the lower half of the circle, so the dish is a bowl with
    // its flat side up.
    cairo_arc(c, W / 2, H * 0.12, W * 0.1, 0, M_PI);
    cairo_close_path(c);
  }, hex(0xe5e5e5));
  k.circle(W / 2, H * 0.03 + W * 0.02, W * 0.025, hex(0xef476f));
}

void alien(Ink& k, double W, double H) {
  const RGB green = hex(palette::kLime);
  for (int s = -1; s <= 1; s += 2) {
    // The antennae start at 0.28 H, inside the head outline, which is painted later and covers
    // their feet.
    k.stroke(W / 2 + s * W * 0.12, H * 0.28, W / 2 + s * W * 0.24, H * 0.08, W * 0.025, green);
    k.circle(W / 2 + s * W * 0.24, H * 0.08, W * 0.05, hex(0xffd60a));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W / 2, H * 0.98);
    // The outline climbs from the chin up the left side to the crown, and the next curve comes
    // down the right. Their control points mirror each other, 0.1 with 0.9 and 0.05 with 0.95 W,
    // so edit them in pairs.
    cairo_curve_to(c, W * 0.1, H * 0.9, W * 0.05, H * 0.2, W / 2, H * 0.2);
    cairo_curve_to(c, W * 0.95, H * 0.2, W * 0.9, H * 0.9, W / 2, H * 0.98);
    cairo_close_path(c);
  }, green);
  k.eye(W * 0.35, H * 0.5, W * 0.09);
  k.eye(W * 0.65, H * 0.5, W * 0.09);
  k.eye(W * 0.5, H * 0.36, W * 0.065);
  k.smile(W / 2, H * 0.76, W * 0.1);
}

void rocket(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  cairo_save(cr);
  // The rocket is drawn lying along the x axis, with its nose at +x and the origin in the middle
  // of the box. The rotation then tilts the finished shape, so the coordinates below are lengths
  // along and across the rocket, not box positions.
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, M_PI / 4);
  const double L = std::hypot(W, H) * 0.45, R = H * 0.18;
  // The flame forks into two tips at -0.95 L with a notch at -0.8 L. It starts at -0.55 L, just
  // inside the hull, whose tail at -0.58 L covers the join.
  k.poly({-L * 0.55, 0, -L * 0.95, -R * 0.6, -L * 0.8, 0, -L * 0.95, R * 0.6}, hex(0xff9f1c));
  k.poly({-L * 0.3, -R, -L * 0.6, -R * 2, -L * 0.55, -R * 0.6}, hex(palette::kWhite));
  k.poly({-L * 0.3, R, -L * 0.6, R * 2, -L * 0.55, R * 0.6}, hex(palette::kWhite));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, L * 0.6, 0);
    cairo_curve_to(c, L * 0.3, -R * 1.3, -L * 0.4, -R * 1.1, -L * 0.58, -R * 0.7);
    cairo_line_to(c, -L * 0.58, R * 0.7);
    cairo_curve_to(c, -L * 0.4, R * 1.1, L * 0.3, R * 1.3, L * 0.6, 0);
    cairo_close_path(c);
  }, hex(palette::kRed));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, L * 0.6, 0);
    cairo_curve_to(c, L * 0.5, -R * 0.7, L * 0.35, -R * 1.0, L * 0.28, -R * 1.02);
    cairo_line_to(c, L * 0.28, R * 1.02);
    cairo_curve_to(c, L * 0.35, R * 1.0, L * 0.5, R * 0.7, L * 0.6, 0);
    cairo_close_path(c);
  }, hex(palette::kWhite));
  k.circle(0, 0, R * 0.5, hex(0x4cc9f0));
  cairo_restore(cr);
}

void comet(Ink& k, double W, double H) {
  const RGB tail = lighten(hex(palette::kYellow), 0.55);
  k.shape([&](cairo_t* c) {
    // The left edge has three streamers, ending at 0.08, 0.5 and 0.92 H. The straight right edge
    // at 0.72 W disappears under the head, which is painted next.
    cairo_move_to(c, W * 0.72, H * 0.2);
    cairo_curve_to(c, W * 0.4, H * 0.1, W * 0.2, H * 0.0, W * 0.02, H * 0.08);
    cairo_curve_to(c, W * 0.2, H * 0.3, W * 0.1, H * 0.45, W * 0.02, H * 0.5);
    cairo_curve_to(c, W * 0.15, H * 0.6, W * 0.1, H * 0.8, W * 0.02, H * 0.92);
    cairo_curve_to(c, W * 0.2, H * 0.95, W * 0.4, H * 0.9, W * 0.72, H * 0.8);
    cairo_close_path(c);
  }, tail);
  k.circle(W * 0.74, H * 0.5, H * 0.42, hex(palette::kYellow));
  // The face is shifted right of the head's centre at 0.74 W, with the eyes at 0.7 and 0.84 W, so
  // the comet faces away from its tail.
  k.eye(W * 0.7, H * 0.44, H * 0.09, 1, 0);
  k.eye(W * 0.84, H * 0.44, H * 0.09, 1, 0);
  k.smile(W * 0.78, H * 0.64, H * 0.1);
}

void crescentMoon(Ink& k, double W, double H) {
  const RGB moon = hex(palette::kWhite);
  k.shape([&](cairo_t* c) {
    cairo_arc(c, W * 0.5, H * 0.5, H * 0.47, M_PI * 0.35, M_PI * 1.65);
    // The second arc runs backwards round a smaller circle set to the right, carving the hollow of
    // the crescent. Cairo joins the end of the first arc to the start of this one with a short
    // line, which forms the upper horn.
    cairo_arc_negative(c, W * 0.66, H * 0.42, H * 0.38, M_PI * 1.45, M_PI * 0.62);
    cairo_close_path(c);
  }, moon);
  cairo_t* cr = k.cr();
  // Sleeping eye and smile.
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  // Half a circle from 0 to pi curves downwards, which reads as a closed eyelid.
  cairo_arc(cr, W * 0.3, H * 0.46, H * 0.06, 0, M_PI);
  cairo_stroke(cr);
  k.smile(W * 0.32, H * 0.66, H * 0.08);
  k.cheek(W * 0.24, H * 0.58, H * 0.05);
  k.sparkle(W * 0.86, H * 0.14, H * 0.09, hex(0xffd60a));
  k.sparkle(W * 0.92, H * 0.8, H * 0.06, hex(0xffd60a));
}

void helmet(Ink& k, double W, double H) {
  // The collar comes first: the helmet circle reaches down to 0.89 H and covers its top edge at
  // 0.78 H.
  k.rrect(W * 0.22, H * 0.78, W * 0.56, H * 0.2, H * 0.06, hex(0xced4da));
  k.circle(W / 2, H * 0.46, H * 0.43, hex(palette::kPink));
  k.shape([&](cairo_t* c) { pathRoundRect(c, W * 0.24, H * 0.26, W * 0.52, H * 0.38, H * 0.18); }, hex(0x4361ee));
  cairo_t* cr = k.cr();
  pathEllipse(cr, W * 0.38, H * 0.36, W * 0.06, H * 0.04);
  setColor(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
  k.circle(W * 0.16, H * 0.46, W * 0.06, hex(0xffd60a));
  k.circle(W * 0.84, H * 0.46, W * 0.06, hex(0xffd60a));
  k.stroke(W * 0.6, H * 0.06, W * 0.7, H * 0.02, W * 0.02, hex(0xced4da));
}

void shuttle(Ink& k, double W, double H) {
  // The wing and the tail fin are painted before the hull, which spans 0.32 to 0.68 H and hides
  // their roots at 0.5 and 0.42 H.
  k.poly({W * 0.3, H * 0.5, W * 0.58, H * 0.5, W * 0.34, H * 0.98, W * 0.22, H * 0.98}, hex(0x6c757d));
  k.poly({W * 0.06, H * 0.42, W * 0.18, H * 0.06, W * 0.26, H * 0.06, W * 0.24, H * 0.42}, hex(0x6c757d));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.32);
    cairo_line_to(c, W * 0.74, H * 0.32);
    cairo_curve_to(c, W * 0.94, H * 0.32, W * 0.99, H * 0.44, W * 0.99, H * 0.5);
    cairo_curve_to(c, W * 0.99, H * 0.56, W * 0.94, H * 0.68, W * 0.74, H * 0.68);
    cairo_line_to(c, W * 0.04, H * 0.68);
    cairo_close_path(c);
  }, hex(palette::kTeal));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.78, H * 0.36);
    cairo_curve_to(c, W * 0.88, H * 0.36, W * 0.92, H * 0.42, W * 0.93, H * 0.47);
    cairo_line_to(c, W * 0.78, H * 0.47);
    cairo_close_path(c);
  }, hex(palette::kWhite));
  // The flame's base lies exactly on the hull's flat back at 0.04 W, so move both together.
  k.poly({W * 0.04, H * 0.38, W * 0.0, H * 0.5, W * 0.04, H * 0.62}, hex(0xff9f1c));
  for (int i = 0; i < 3; ++i) k.circle(W * (0.4 + i * 0.1), H * 0.5, H * 0.05, hex(palette::kWhite));
}

void earth(Ink& k, double W, double H) {
  const double r = H * 0.46;
  k.circle(W / 2, H / 2, r, hex(palette::kSky));
  cairo_t* cr = k.cr();
  cairo_save(cr);
  // The land is placed by W but the globe's radius comes from H, so in a wide box the land could
  // spread past the globe. The clip keeps it inside for other proportions too.
  pathEllipse(cr, W / 2, H / 2, r, r);
  cairo_clip(cr);
  const RGB land = hex(0x52b788);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.3, H * 0.16);
    cairo_curve_to(c, W * 0.5, H * 0.1, W * 0.52, H * 0.3, W * 0.44, H * 0.4);
    cairo_curve_to(c, W * 0.36, H * 0.5, W * 0.42, H * 0.7, W * 0.34, H * 0.78);
    cairo_curve_to(c, W * 0.2, H * 0.7, W * 0.22, H * 0.3, W * 0.3, H * 0.16);
    cairo_close_path(c);
  }, land);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.6, H * 0.3);
    cairo_curve_to(c, W * 0.8, H * 0.26, W * 0.82, H * 0.5, W * 0.7, H * 0.6);
    cairo_curve_to(c, W * 0.62, H * 0.66, W * 0.56, H * 0.5, W * 0.6, H * 0.3);
    cairo_close_path(c);
  }, land);
  cairo_restore(cr);
  // Land painted up to the edge can cover the globe's outline, so it is stroked again. This comes
  // after the restore, as the clip would halve the line's width.
  pathEllipse(cr, W / 2, H / 2, r, r);
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  cairo_stroke(cr);
  k.eye(W * 0.42, H * 0.52, H * 0.07);
  k.eye(W * 0.58, H * 0.52, H * 0.07);
  k.smile(W / 2, H * 0.7, H * 0.08);
}

void rover(Ink& k, double W, double H) {
  k.stroke(W * 0.7, H * 0.4, W * 0.78, H * 0.08, W * 0.02, hex(0x9aa5b1));
  k.circle(W * 0.78, H * 0.08, W * 0.035, hex(0xef476f));
  k.rrect(W * 0.14, H * 0.3, W * 0.6, H * 0.36, H * 0.08, hex(palette::kGreen));
  k.rrect(W * 0.2, H * 0.36, W * 0.2, H * 0.16, H * 0.04, hex(0x4cc9f0));
  k.rrect(W * 0.05, H * 0.54, W * 0.9, H * 0.14, H * 0.06, hex(0xadb5bd));
  for (double x : {0.2, 0.5, 0.8}) {
    // The wheels reach from 0.56 to 0.96 H and come after the chassis bar, so they overlap it and
    // look mounted in front.
    k.circle(W * x, H * 0.76, H * 0.2, hex(0x495057));
    k.circle(W * x, H * 0.76, H * 0.08, hex(0xdee2e6));
  }
}

void asteroid(Ink& k, double W, double H) {
  const RGB rock = hex(palette::kBrown);
  k.shape([&](cairo_t* c) {
    const int n = 11;
    // The seed is fixed and the generator is created inside the lambda, so the corners come out
    // the same whenever this path is built. Another seed gives a different rock.
    Rng rng(77);
    for (int i = 0; i < n; ++i) {
      const double a = i * 2 * M_PI / n;
      // Each corner moves only along its own ray, since x and y share one r. The angles stay
      // evenly spaced and in order, so the outline cannot cross itself.
      const double r = 0.82 + 0.18 * rng.uniform();
      const double x = W / 2 + W * 0.48 * r * std::cos(a), y = H / 2 + H * 0.46 * r * std::sin(a);
      if (i == 0) cairo_move_to(c, x, y);
      else cairo_line_to(c, x, y);
    }
    cairo_close_path(c);
  }, rock);
  k.circle(W * 0.3, H * 0.4, H * 0.1, darken(rock, 0.2));
  k.circle(W * 0.62, H * 0.3, H * 0.07, darken(rock, 0.2));
  k.circle(W * 0.7, H * 0.66, H * 0.12, darken(rock, 0.2));
  k.circle(W * 0.4, H * 0.7, H * 0.06, darken(rock, 0.2));
}

using DrawFn = void (*)(Ink&, double, double);
// Slot n - 1 holds picture n, so the order here fixes the card numbers.
const DrawFn kPictures[12] = {ufo, ringedPlanet, satellite, alien, rocket, comet,
                        crescentMoon, helmet, shuttle, earth, rover, asteroid};

}  // namespace

// The remainder wraps 13 back to the first picture; n has to be 1 or more for the index to stay
// inside the table.
void drawSpacePicture(Ink& k, int n, double W, double H) { kPictures[(n - 1) % 12](k, W, H); }

}  // namespace zumbelo::assets
