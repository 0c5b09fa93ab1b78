// The sixty card faces: twelve things of each theme, each with its own silhouette so shape alone tells them apart.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets/generator/art.h"

namespace zumbelo::assets {

namespace {

const RGB kInkDark = hex(0x2b1d3a);

// ---------------------------------------------------------------- Sea
void crab(Ink& k, double W, double H) {
  const RGB red = hex(0xf2543d);
  for (int s = -1; s <= 1; s += 2) {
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
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W / 2 + s * W * 0.08, H * 0.42, W / 2 + s * W * 0.1, H * 0.3, W * 0.025, red);
    k.eye(W / 2 + s * W * 0.1, H * 0.28, W * 0.06);
  }
  k.smile(W / 2, H * 0.62, W * 0.08);
}

void pufferfish(Ink& k, double W, double H) {
  const RGB yellow = hex(0xffc93c);
  k.star(W * 0.45, H * 0.5, 18, H * 0.48, H * 0.4, 0, darken(yellow, 0.05));
  k.poly({W * 0.8, H * 0.5, W * 0.98, H * 0.28, W * 0.98, H * 0.72}, hex(0xff9f1c));
  k.circle(W * 0.45, H * 0.5, H * 0.38, yellow);
  k.poly({W * 0.45, H * 0.62, W * 0.62, H * 0.55, W * 0.58, H * 0.72}, hex(0xff9f1c));
  k.eye(W * 0.32, H * 0.42, H * 0.1, -0.5, 0);
  k.eye(W * 0.52, H * 0.4, H * 0.1, -0.5, 0);
  k.ellipse(W * 0.22, H * 0.6, H * 0.05, H * 0.06, hex(0xe85d75));
  k.cheek(W * 0.36, H * 0.58, H * 0.06);
}

void whale(Ink& k, double W, double H) {
  const RGB blue = hex(0x3a86ff);
  // Spout.
  for (int i = -1; i <= 1; ++i)
    k.curve(W * 0.38, H * 0.28, W * 0.38, H * 0.12, W * (0.38 + i * 0.1), H * 0.08, W * (0.38 + i * 0.14), H * 0.14,
            W * 0.025, hex(0x9ad7ff));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.06, H * 0.62);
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

void turtle(Ink& k, double W, double H) {
  const RGB skin = hex(0x8bd450), shell = hex(0x2a9d8f);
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
  cairo_move_to(cr, W * 0.22, H * 0.72);
  cairo_curve_to(cr, W * 0.22, H * 0.12, W * 0.92, H * 0.12, W * 0.92, H * 0.72);
  cairo_close_path(cr);
  cairo_clip(cr);
  setColor(cr, darken(shell, 0.4));
  cairo_set_line_width(cr, k.outline() * 0.7);
  const double cx = W * 0.57, cy = H * 0.5;
  pathStar(cr, cx, cy, 6, W * 0.1, W * 0.1, 0);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = M_PI + i * M_PI / 4;
    cairo_move_to(cr, cx + W * 0.1 * std::cos(a), cy + W * 0.1 * std::sin(a));
    cairo_line_to(cr, cx + W * 0.3 * std::cos(a), cy + H * 0.35 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  k.rrect(W * 0.2, H * 0.68, W * 0.74, H * 0.08, H * 0.04, hex(0xe9c46a));
}

void clownfish(Ink& k, double W, double H) {
  const RGB orange = hex(0xff7b25);
  k.poly({W * 0.72, H * 0.5, W * 0.98, H * 0.12, W * 0.98, H * 0.88}, orange);
  k.poly({W * 0.35, H * 0.2, W * 0.55, H * 0.04, W * 0.6, H * 0.22}, orange);
  k.ellipse(W * 0.42, H * 0.5, W * 0.38, H * 0.36, orange);
  cairo_t* cr = k.cr();
  cairo_save(cr);
  pathEllipse(cr, W * 0.42, H * 0.5, W * 0.38, H * 0.36);
  cairo_clip(cr);
  for (double x : {0.28, 0.52}) {
    pathRoundRect(cr, W * x, 0, W * 0.08, H, W * 0.04);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    setColor(cr, kInkDark);
    cairo_set_line_width(cr, k.outline() * 0.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  pathEllipse(cr, W * 0.42, H * 0.5, W * 0.38, H * 0.36);
  setColor(cr, mix(darken(orange, 0.55), kInkDark, 0.35));
  cairo_set_line_width(cr, k.outline());
  cairo_stroke(cr);
  k.eye(W * 0.18, H * 0.42, H * 0.1);
  k.smile(W * 0.13, H * 0.62, H * 0.08);
}

void dolphin(Ink& k, double W, double H) {
  const RGB grey = hex(0x6c9bd2);
  k.poly({W * 0.48, H * 0.3, W * 0.6, H * 0.02, W * 0.66, H * 0.32}, grey);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.58);
    cairo_curve_to(c, W * 0.1, H * 0.5, W * 0.14, H * 0.46, W * 0.2, H * 0.42);
    cairo_curve_to(c, W * 0.4, H * 0.2, W * 0.7, H * 0.24, W * 0.84, H * 0.46);
    cairo_line_to(c, W * 0.98, H * 0.3);
    cairo_line_to(c, W * 0.94, H * 0.56);
    cairo_line_to(c, W * 0.99, H * 0.78);
    cairo_line_to(c, W * 0.82, H * 0.62);
    cairo_curve_to(c, W * 0.6, H * 0.8, W * 0.3, H * 0.8, W * 0.2, H * 0.66);
    cairo_curve_to(c, W * 0.12, H * 0.64, W * 0.06, H * 0.64, W * 0.02, H * 0.58);
    cairo_close_path(c);
  }, grey);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.2, H * 0.64);
    cairo_curve_to(c, W * 0.35, H * 0.72, W * 0.6, H * 0.7, W * 0.72, H * 0.62);
    cairo_curve_to(c, W * 0.6, H * 0.76, W * 0.32, H * 0.78, W * 0.2, H * 0.64);
    cairo_close_path(c);
  }, hex(0xdceeff));
  k.poly({W * 0.38, H * 0.66, W * 0.46, H * 0.92, W * 0.52, H * 0.68}, grey);
  k.eye(W * 0.25, H * 0.47, H * 0.07);
}

void starfish(Ink& k, double W, double H) {
  const RGB pink = hex(0xff70a6);
  k.star(W / 2, H * 0.54, 5, W * 0.48, W * 0.22, 0, pink);
  cairo_t* cr = k.cr();
  for (int i = 0; i < 5; ++i) {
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
  const RGB purple = hex(0x9b5de5);
  for (int i = 0; i < 8; ++i) {
    const double x = W * (0.14 + i * 0.103);
    const double dir = (i < 4) ? -1 : 1;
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
  const RGB peach = hex(0xffa94d);
  k.poly({W * 0.38, H * 0.82, W * 0.3, H * 0.98, W * 0.7, H * 0.98, W * 0.62, H * 0.82}, darken(peach, 0.1));
  k.shape([&](cairo_t* c) {
    const int n = 7;
    cairo_move_to(c, W / 2, H * 0.9);
    for (int i = 0; i <= n; ++i) {
      const double a = M_PI + i * M_PI / n;
      const double x = W / 2 + W * 0.47 * std::cos(a), y = H * 0.9 + H * 0.85 * std::sin(a);
      if (i == 0) cairo_line_to(c, x, y);
      else {
        const double am = a - M_PI / (2 * n);
        cairo_curve_to(c, W / 2 + W * 0.52 * std::cos(am), H * 0.9 + H * 0.95 * std::sin(am),
                       W / 2 + W * 0.52 * std::cos(am), H * 0.9 + H * 0.95 * std::sin(am), x, y);
      }
    }
    cairo_close_path(c);
  }, peach);
  cairo_t* cr = k.cr();
  setColor(cr, darken(peach, 0.35));
  cairo_set_line_width(cr, k.outline() * 0.7);
  for (int i = 1; i < 7; ++i) {
    const double a = M_PI + i * M_PI / 7;
    cairo_move_to(cr, W / 2, H * 0.88);
    cairo_line_to(cr, W / 2 + W * 0.42 * std::cos(a), H * 0.9 + H * 0.76 * std::sin(a));
  }
  cairo_stroke(cr);
}

void jellyfish(Ink& k, double W, double H) {
  const RGB pink = hex(0xf78fb3);
  for (int i = 0; i < 5; ++i) {
    const double x = W * (0.25 + i * 0.125);
    k.curve(x, H * 0.5, x - W * 0.08, H * 0.65, x + W * 0.08, H * 0.8, x, H * 0.96, W * 0.035, lighten(pink, 0.2));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.12, H * 0.55);
    cairo_curve_to(c, W * 0.1, H * 0.0, W * 0.9, H * 0.0, W * 0.88, H * 0.55);
    for (int i = 0; i < 6; ++i) {
      const double x0 = W * (0.88 - i * 0.127), x1 = x0 - W * 0.127;
      cairo_curve_to(c, x0, H * 0.63, x1, H * 0.63, x1, H * 0.55);
    }
    cairo_close_path(c);
  }, pink);
  k.eye(W * 0.38, H * 0.34, W * 0.055);
  k.eye(W * 0.62, H * 0.34, W * 0.055);
  k.smile(W / 2, H * 0.45, W * 0.06);
  k.sparkle(W * 0.3, H * 0.15, W * 0.05, {1, 1, 1});
}

void sailboat(Ink& k, double W, double H) {
  k.stroke(W * 0.5, H * 0.08, W * 0.5, H * 0.72, W * 0.03, hex(0x8d5524));
  k.poly({W * 0.54, H * 0.1, W * 0.54, H * 0.66, W * 0.92, H * 0.66}, hex(0xffffff));
  k.poly({W * 0.46, H * 0.2, W * 0.46, H * 0.66, W * 0.12, H * 0.66}, hex(0xffd166));
  k.poly({W * 0.52, H * 0.04, W * 0.7, H * 0.09, W * 0.52, H * 0.14}, hex(0xef476f));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.7);
    cairo_line_to(c, W * 0.98, H * 0.7);
    cairo_curve_to(c, W * 0.9, H * 0.95, W * 0.1, H * 0.95, W * 0.02, H * 0.7);
    cairo_close_path(c);
  }, hex(0xef476f));
  for (double x : {0.3, 0.5, 0.7}) k.circle(W * x, H * 0.8, W * 0.035, hex(0xffffff));
}

void seahorse(Ink& k, double W, double H) {
  const RGB gold = hex(0xffb703);
  // Curled tail.
  k.curve(W * 0.5, H * 0.7, W * 0.5, H * 0.95, W * 0.2, H * 0.98, W * 0.25, H * 0.84, W * 0.12, gold);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.4, H * 0.2);
    cairo_curve_to(c, W * 0.85, H * 0.2, W * 0.9, H * 0.5, W * 0.62, H * 0.7);
    cairo_curve_to(c, W * 0.5, H * 0.78, W * 0.4, H * 0.74, W * 0.42, H * 0.6);
    cairo_curve_to(c, W * 0.45, H * 0.45, W * 0.3, H * 0.4, W * 0.4, H * 0.2);
    cairo_close_path(c);
  }, gold);
  k.ellipse(W * 0.44, H * 0.17, W * 0.2, H * 0.1, gold);
  k.rrect(W * 0.02, H * 0.17, W * 0.3, H * 0.06, H * 0.03, gold);
  k.poly({W * 0.45, H * 0.08, W * 0.52, H * 0.01, W * 0.6, H * 0.09}, hex(0xfb8500));
  k.poly({W * 0.78, H * 0.36, W * 0.98, H * 0.42, W * 0.8, H * 0.52}, hex(0xfb8500));
  k.eye(W * 0.48, H * 0.16, W * 0.07);
  cairo_t* cr = k.cr();
  setColor(cr, darken(gold, 0.35));
  cairo_set_line_width(cr, k.outline() * 0.6);
  for (int i = 0; i < 4; ++i) {
    const double y = H * (0.32 + i * 0.09);
    cairo_move_to(cr, W * 0.5, y);
    cairo_line_to(cr, W * 0.68, y + H * 0.02);
  }
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- Space
void ufo(Ink& k, double W, double H) {
  k.ellipse(W / 2, H * 0.36, W * 0.22, H * 0.3, hex(0xa0e7ff));
  k.eye(W * 0.44, H * 0.32, W * 0.04);
  k.eye(W * 0.56, H * 0.32, W * 0.04);
  k.ellipse(W / 2, H * 0.62, W * 0.48, H * 0.2, hex(0xb8c0cc));
  k.ellipse(W / 2, H * 0.58, W * 0.3, H * 0.07, hex(0x8e99a8));
  for (int i = 0; i < 5; ++i) k.circle(W * (0.18 + i * 0.16), H * 0.7, W * 0.035, hex(0xffd60a));
  k.poly({W * 0.36, H * 0.78, W * 0.3, H * 0.98, W * 0.4, H * 0.8}, hex(0x8e99a8));
  k.poly({W * 0.64, H * 0.78, W * 0.7, H * 0.98, W * 0.6, H * 0.8}, hex(0x8e99a8));
}

void ringedPlanet(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  const RGB ring = hex(0xffd166), planet = hex(0xf4845f);
  // Back half of the ring, then the planet, then the front half.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, W, H * 0.5);
  cairo_clip(cr);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.48, H * 0.16);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.36, H * 0.09);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  k.paint(ring);
  cairo_restore(cr);
  k.circle(W / 2, H * 0.5, H * 0.4, planet);
  setColor(cr, darken(planet, 0.2), 0.6);
  cairo_set_line_width(cr, H * 0.05);
  cairo_save(cr);
  pathEllipse(cr, W / 2, H * 0.5, H * 0.4, H * 0.4);
  cairo_clip(cr);
  for (double y : {0.32, 0.66}) {
    cairo_move_to(cr, 0, H * y);
    cairo_line_to(cr, W, H * y + H * 0.04);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, H * 0.5, W, H * 0.5);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.48, H * 0.16);
  pathEllipse(cr, W / 2, H * 0.5, W * 0.36, H * 0.09);
  k.paint(ring);
  cairo_restore(cr);
}

void satellite(Ink& k, double W, double H) {
  const RGB panel = hex(0x3a86ff);
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W / 2, H * 0.55, W / 2 + s * W * 0.3, H * 0.55, W * 0.03, hex(0x9aa5b1));
    k.rrect(W / 2 + (s < 0 ? -W * 0.49 : W * 0.27), H * 0.3, W * 0.22, H * 0.5, W * 0.02, panel);
    cairo_t* cr = k.cr();
    setColor(cr, lighten(panel, 0.5));
    cairo_set_line_width(cr, k.outline() * 0.5);
    const double x0 = W / 2 + (s < 0 ? -W * 0.49 : W * 0.27);
    for (int i = 1; i < 3; ++i) {
      cairo_move_to(cr, x0 + W * 0.22 * i / 3, H * 0.32);
      cairo_line_to(cr, x0 + W * 0.22 * i / 3, H * 0.78);
    }
    cairo_move_to(cr, x0, H * 0.55);
    cairo_line_to(cr, x0 + W * 0.22, H * 0.55);
    cairo_stroke(cr);
  }
  k.rrect(W * 0.38, H * 0.36, W * 0.24, H * 0.4, W * 0.04, hex(0xffd166));
  k.stroke(W / 2, H * 0.36, W / 2, H * 0.16, W * 0.02, hex(0x9aa5b1));
  k.shape([&](cairo_t* c) {
    cairo_arc(c, W / 2, H * 0.12, W * 0.1, 0, M_PI);
    cairo_close_path(c);
  }, hex(0xe5e5e5));
  k.circle(W / 2, H * 0.03 + W * 0.02, W * 0.025, hex(0xef476f));
}

void alien(Ink& k, double W, double H) {
  const RGB green = hex(0x80ed99);
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W / 2 + s * W * 0.12, H * 0.28, W / 2 + s * W * 0.24, H * 0.08, W * 0.025, green);
    k.circle(W / 2 + s * W * 0.24, H * 0.08, W * 0.05, hex(0xffd60a));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W / 2, H * 0.98);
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
  cairo_translate(cr, W / 2, H / 2);
  cairo_rotate(cr, M_PI / 4);
  const double L = std::hypot(W, H) * 0.45, R = H * 0.18;
  k.poly({-L * 0.55, 0, -L * 0.95, -R * 0.6, -L * 0.8, 0, -L * 0.95, R * 0.6}, hex(0xff9f1c));
  k.poly({-L * 0.3, -R, -L * 0.6, -R * 2, -L * 0.55, -R * 0.6}, hex(0xef476f));
  k.poly({-L * 0.3, R, -L * 0.6, R * 2, -L * 0.55, R * 0.6}, hex(0xef476f));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, L * 0.6, 0);
    cairo_curve_to(c, L * 0.3, -R * 1.3, -L * 0.4, -R * 1.1, -L * 0.58, -R * 0.7);
    cairo_line_to(c, -L * 0.58, R * 0.7);
    cairo_curve_to(c, -L * 0.4, R * 1.1, L * 0.3, R * 1.3, L * 0.6, 0);
    cairo_close_path(c);
  }, hex(0xf1f3f5));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, L * 0.6, 0);
    cairo_curve_to(c, L * 0.5, -R * 0.7, L * 0.35, -R * 1.0, L * 0.28, -R * 1.02);
    cairo_line_to(c, L * 0.28, R * 1.02);
    cairo_curve_to(c, L * 0.35, R * 1.0, L * 0.5, R * 0.7, L * 0.6, 0);
    cairo_close_path(c);
  }, hex(0xef476f));
  k.circle(0, 0, R * 0.5, hex(0x4cc9f0));
  cairo_restore(cr);
}

void comet(Ink& k, double W, double H) {
  const RGB tail = hex(0x90e0ef);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.72, H * 0.2);
    cairo_curve_to(c, W * 0.4, H * 0.1, W * 0.2, H * 0.0, W * 0.02, H * 0.08);
    cairo_curve_to(c, W * 0.2, H * 0.3, W * 0.1, H * 0.45, W * 0.02, H * 0.5);
    cairo_curve_to(c, W * 0.15, H * 0.6, W * 0.1, H * 0.8, W * 0.02, H * 0.92);
    cairo_curve_to(c, W * 0.2, H * 0.95, W * 0.4, H * 0.9, W * 0.72, H * 0.8);
    cairo_close_path(c);
  }, tail);
  k.circle(W * 0.74, H * 0.5, H * 0.42, hex(0xffd60a));
  k.eye(W * 0.7, H * 0.44, H * 0.09, 1, 0);
  k.eye(W * 0.84, H * 0.44, H * 0.09, 1, 0);
  k.smile(W * 0.78, H * 0.64, H * 0.1);
}

void crescentMoon(Ink& k, double W, double H) {
  const RGB moon = hex(0xfff3b0);
  k.shape([&](cairo_t* c) {
    cairo_arc(c, W * 0.5, H * 0.5, H * 0.47, M_PI * 0.35, M_PI * 1.65);
    cairo_arc_negative(c, W * 0.66, H * 0.42, H * 0.38, M_PI * 1.45, M_PI * 0.62);
    cairo_close_path(c);
  }, moon);
  cairo_t* cr = k.cr();
  // Sleeping eye and smile.
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  cairo_arc(cr, W * 0.3, H * 0.46, H * 0.06, 0, M_PI);
  cairo_stroke(cr);
  k.smile(W * 0.32, H * 0.66, H * 0.08);
  k.cheek(W * 0.24, H * 0.58, H * 0.05);
  k.sparkle(W * 0.86, H * 0.14, H * 0.09, hex(0xffd60a));
  k.sparkle(W * 0.92, H * 0.8, H * 0.06, hex(0xffd60a));
}

void helmet(Ink& k, double W, double H) {
  k.rrect(W * 0.22, H * 0.78, W * 0.56, H * 0.2, H * 0.06, hex(0xced4da));
  k.circle(W / 2, H * 0.46, H * 0.43, hex(0xf8f9fa));
  k.shape([&](cairo_t* c) { pathRoundRect(c, W * 0.24, H * 0.26, W * 0.52, H * 0.38, H * 0.18); }, hex(0x4361ee));
  cairo_t* cr = k.cr();
  pathEllipse(cr, W * 0.38, H * 0.36, W * 0.06, H * 0.04);
  setColor(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
  k.circle(W * 0.16, H * 0.46, W * 0.06, hex(0xef476f));
  k.circle(W * 0.84, H * 0.46, W * 0.06, hex(0xef476f));
  k.stroke(W * 0.6, H * 0.06, W * 0.7, H * 0.02, W * 0.02, hex(0xced4da));
}

void shuttle(Ink& k, double W, double H) {
  k.poly({W * 0.3, H * 0.5, W * 0.58, H * 0.5, W * 0.34, H * 0.98, W * 0.22, H * 0.98}, hex(0x6c757d));
  k.poly({W * 0.06, H * 0.42, W * 0.18, H * 0.06, W * 0.26, H * 0.06, W * 0.24, H * 0.42}, hex(0x6c757d));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.32);
    cairo_line_to(c, W * 0.74, H * 0.32);
    cairo_curve_to(c, W * 0.94, H * 0.32, W * 0.99, H * 0.44, W * 0.99, H * 0.5);
    cairo_curve_to(c, W * 0.99, H * 0.56, W * 0.94, H * 0.68, W * 0.74, H * 0.68);
    cairo_line_to(c, W * 0.04, H * 0.68);
    cairo_close_path(c);
  }, hex(0xf8f9fa));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.78, H * 0.36);
    cairo_curve_to(c, W * 0.88, H * 0.36, W * 0.92, H * 0.42, W * 0.93, H * 0.47);
    cairo_line_to(c, W * 0.78, H * 0.47);
    cairo_close_path(c);
  }, hex(0x4cc9f0));
  k.poly({W * 0.04, H * 0.38, W * 0.0, H * 0.5, W * 0.04, H * 0.62}, hex(0xff9f1c));
  for (int i = 0; i < 3; ++i) k.circle(W * (0.4 + i * 0.1), H * 0.5, H * 0.05, hex(0x4cc9f0));
}

void earth(Ink& k, double W, double H) {
  const double r = H * 0.46;
  k.circle(W / 2, H / 2, r, hex(0x3a86ff));
  cairo_t* cr = k.cr();
  cairo_save(cr);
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
  k.rrect(W * 0.14, H * 0.3, W * 0.6, H * 0.36, H * 0.08, hex(0xffd166));
  k.rrect(W * 0.2, H * 0.36, W * 0.2, H * 0.16, H * 0.04, hex(0x4cc9f0));
  k.rrect(W * 0.05, H * 0.54, W * 0.9, H * 0.14, H * 0.06, hex(0xadb5bd));
  for (double x : {0.2, 0.5, 0.8}) {
    k.circle(W * x, H * 0.76, H * 0.2, hex(0x495057));
    k.circle(W * x, H * 0.76, H * 0.08, hex(0xdee2e6));
  }
}

void asteroid(Ink& k, double W, double H) {
  const RGB rock = hex(0xa68a64);
  k.shape([&](cairo_t* c) {
    const int n = 11;
    Rng rng(77);
    for (int i = 0; i < n; ++i) {
      const double a = i * 2 * M_PI / n;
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

// ---------------------------------------------------------------- Robot
struct RobotLook {
  int head;      // 0 square, 1 round, 2 triangle, 3 dome, 4 tv, 5 hexagon
  int body;      // 0 box, 1 ball, 2 trapezoid, 3 barrel
  int feet;      // 0 legs, 1 one wheel, 2 tracks, 3 spring, 4 hover jets
  int arms;      // 0 straight down, 1 raised, 2 claws, 3 none
  int antenna;   // 0 ball, 1 zigzag, 2 two, 3 none, 4 propeller
  std::uint32_t colour;
};
const RobotLook kRobots[12] = {
    {0, 0, 0, 0, 0, 0x4cc9f0}, {1, 1, 1, 1, 3, 0xf4845f}, {2, 2, 0, 2, 3, 0x80ed99}, {3, 3, 2, 0, 1, 0xffd166},
    {4, 0, 3, 1, 2, 0xb388eb}, {5, 1, 4, 3, 0, 0xff70a6}, {1, 0, 2, 2, 4, 0x90e0ef}, {0, 3, 1, 1, 1, 0xf9c74f},
    {3, 2, 4, 0, 2, 0x43aa8b}, {2, 1, 3, 1, 0, 0xf94144}, {4, 3, 0, 3, 4, 0x577590}, {5, 2, 1, 2, 1, 0xf3722c}};

void robot(Ink& k, double W, double H, int n) {
  const RobotLook& L = kRobots[(n - 1) % 12];
  const RGB c = hex(L.colour), metal = hex(0xadb5bd), dark = hex(0x495057);
  cairo_t* cr = k.cr();
  const double cx = W / 2;
  const double headTop = H * 0.12, headH = H * 0.22, bodyTop = H * 0.36, bodyH = H * 0.32, footTop = H * 0.7;
  // Feet first, so the body overlaps them.
  switch (L.feet) {
    case 0:
      for (int s = -1; s <= 1; s += 2) {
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
      for (int i = 0; i < 6; ++i) cairo_line_to(cr, cx + ((i % 2) ? -1 : 1) * W * 0.14, footTop + H * 0.035 * (i + 1));
      cairo_stroke(cr);
      k.ellipse(cx, H * 0.92, W * 0.28, H * 0.05, dark);
      break;
    }
    case 4:
      for (int s = -1; s <= 1; s += 2) {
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

// ---------------------------------------------------------------- Toy
void teddy(Ink& k, double W, double H) {
  const RGB fur = hex(0xc98b4f), light = hex(0xf2cc8f);
  k.circle(W * 0.25, H * 0.14, W * 0.13, fur);
  k.circle(W * 0.75, H * 0.14, W * 0.13, fur);
  k.ellipse(W * 0.2, H * 0.62, W * 0.12, H * 0.1, fur);
  k.ellipse(W * 0.8, H * 0.62, W * 0.12, H * 0.1, fur);
  k.ellipse(W * 0.3, H * 0.9, W * 0.14, H * 0.09, fur);
  k.ellipse(W * 0.7, H * 0.9, W * 0.14, H * 0.09, fur);
  k.ellipse(W * 0.5, H * 0.7, W * 0.3, H * 0.25, fur);
  k.ellipse(W * 0.5, H * 0.72, W * 0.17, H * 0.15, light);
  k.circle(W * 0.5, H * 0.33, W * 0.32, fur);
  k.ellipse(W * 0.5, H * 0.42, W * 0.14, H * 0.1, light);
  k.ellipse(W * 0.5, H * 0.38, W * 0.05, H * 0.035, hex(0x3d2c2e));
  k.eye(W * 0.36, H * 0.28, W * 0.06);
  k.eye(W * 0.64, H * 0.28, W * 0.06);
  k.smile(W * 0.5, H * 0.46, W * 0.05);
  k.poly({W * 0.5, H * 0.56, W * 0.36, H * 0.5, W * 0.36, H * 0.62}, hex(0xef476f));
  k.poly({W * 0.5, H * 0.56, W * 0.64, H * 0.5, W * 0.64, H * 0.62}, hex(0xef476f));
}

void beachBall(Ink& k, double W, double H) {
  const double cx = W / 2, cy = H / 2, r = std::min(W, H) * 0.47;
  cairo_t* cr = k.cr();
  const std::uint32_t cols[6] = {0xef476f, 0xffffff, 0xffd166, 0xffffff, 0x118ab2, 0xffffff};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
    cairo_close_path(cr);
    k.paint(hex(cols[i]), false);
  }
  pathEllipse(cr, cx, cy, r, r);
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  cairo_stroke(cr);
  k.circle(cx, cy, r * 0.15, hex(0xf8f9fa));
  pathEllipse(cr, cx - r * 0.4, cy - r * 0.45, r * 0.16, r * 0.1);
  setColor(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void skittle(Ink& k, double W, double H) {
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.5, H * 0.02);
    cairo_curve_to(c, W * 0.82, H * 0.02, W * 0.78, H * 0.26, W * 0.66, H * 0.34);
    cairo_curve_to(c, W * 1.0, H * 0.5, W * 0.98, H * 0.86, W * 0.74, H * 0.98);
    cairo_line_to(c, W * 0.26, H * 0.98);
    cairo_curve_to(c, W * 0.02, H * 0.86, W * 0.0, H * 0.5, W * 0.34, H * 0.34);
    cairo_curve_to(c, W * 0.22, H * 0.26, W * 0.18, H * 0.02, W * 0.5, H * 0.02);
    cairo_close_path(c);
  }, hex(0xf8f9fa));
  for (double y : {0.3, 0.38}) k.rrect(W * 0.26, H * y, W * 0.48, H * 0.04, H * 0.02, hex(0xef476f));
  k.eye(W * 0.38, H * 0.14, W * 0.08);
  k.eye(W * 0.62, H * 0.14, W * 0.08);
  k.smile(W * 0.5, H * 0.24, W * 0.08);
}

void toyCar(Ink& k, double W, double H) {
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.22, H * 0.48);
    cairo_line_to(c, W * 0.34, H * 0.14);
    cairo_line_to(c, W * 0.7, H * 0.14);
    cairo_line_to(c, W * 0.82, H * 0.48);
    cairo_close_path(c);
  }, hex(0xef476f));
  k.poly({W * 0.38, H * 0.22, W * 0.5, H * 0.22, W * 0.5, H * 0.46, W * 0.3, H * 0.46}, hex(0xa0e7ff));
  k.poly({W * 0.55, H * 0.22, W * 0.67, H * 0.22, W * 0.75, H * 0.46, W * 0.55, H * 0.46}, hex(0xa0e7ff));
  k.rrect(W * 0.04, H * 0.44, W * 0.92, H * 0.28, H * 0.1, hex(0xef476f));
  k.circle(W * 0.9, H * 0.54, H * 0.05, hex(0xffd60a));
  for (double x : {0.26, 0.74}) {
    k.circle(W * x, H * 0.76, H * 0.18, hex(0x343a40));
    k.circle(W * x, H * 0.76, H * 0.07, hex(0xdee2e6));
  }
}

void duck(Ink& k, double W, double H) {
  const RGB yellow = hex(0xffd60a);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.5);
    cairo_curve_to(c, W * 0.2, H * 0.56, W * 0.4, H * 0.46, W * 0.6, H * 0.52);
    cairo_curve_to(c, W * 0.95, H * 0.6, W * 0.9, H * 0.98, W * 0.5, H * 0.98);
    cairo_curve_to(c, W * 0.1, H * 0.98, W * 0.02, H * 0.74, W * 0.04, H * 0.5);
    cairo_close_path(c);
  }, yellow);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.3, H * 0.68);
    cairo_curve_to(c, W * 0.42, H * 0.62, W * 0.56, H * 0.66, W * 0.58, H * 0.76);
    cairo_curve_to(c, W * 0.48, H * 0.84, W * 0.36, H * 0.8, W * 0.3, H * 0.68);
    cairo_close_path(c);
  }, darken(yellow, 0.08));
  k.circle(W * 0.68, H * 0.32, H * 0.26, yellow);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.84, H * 0.32);
    cairo_curve_to(c, W * 0.96, H * 0.3, W * 1.0, H * 0.4, W * 0.98, H * 0.44);
    cairo_curve_to(c, W * 0.94, H * 0.48, W * 0.86, H * 0.46, W * 0.82, H * 0.44);
    cairo_close_path(c);
  }, hex(0xff7b25));
  k.eye(W * 0.7, H * 0.26, H * 0.07, 1, 0);
  k.cheek(W * 0.62, H * 0.4, H * 0.05);
}

void trainEngine(Ink& k, double W, double H) {
  k.poly({W * 0.12, H * 0.2, W * 0.22, H * 0.02, W * 0.32, H * 0.02, W * 0.3, H * 0.2}, hex(0x343a40));
  k.rrect(W * 0.06, H * 0.2, W * 0.56, H * 0.48, H * 0.06, hex(0x118ab2));
  k.rrect(W * 0.56, H * 0.02, W * 0.4, H * 0.66, H * 0.06, hex(0xef476f));
  k.rrect(W * 0.64, H * 0.12, W * 0.24, H * 0.2, H * 0.04, hex(0xa0e7ff));
  k.rrect(W * 0.52, H * 0.0, W * 0.48, H * 0.08, H * 0.03, hex(0x343a40));
  k.circle(W * 0.04, H * 0.46, H * 0.06, hex(0xffd60a));
  for (double x : {0.2, 0.44}) {
    k.circle(W * x, H * 0.78, H * 0.16, hex(0x343a40));
    k.circle(W * x, H * 0.78, H * 0.06, hex(0xffd166));
  }
  k.circle(W * 0.78, H * 0.74, H * 0.22, hex(0x343a40));
  k.circle(W * 0.78, H * 0.74, H * 0.08, hex(0xffd166));
}

void kite(Ink& k, double W, double H) {
  k.curve(W * 0.5, H * 0.66, W * 0.2, H * 0.76, W * 0.8, H * 0.86, W * 0.4, H * 0.98, W * 0.02, hex(0x6c757d));
  for (int i = 0; i < 3; ++i) {
    const double y = H * (0.76 + i * 0.08), x = W * (0.44 + (i % 2 ? 0.14 : -0.06));
    k.poly({x, y, x - W * 0.1, y - H * 0.03, x - W * 0.1, y + H * 0.03}, hex(i % 2 ? 0xef476f : 0x06d6a0));
  }
  cairo_t* cr = k.cr();
  const double cx = W * 0.5, top = H * 0.02, mid = H * 0.26, bot = H * 0.68, l = W * 0.04, r = W * 0.96;
  const std::uint32_t cols[4] = {0xffd166, 0x118ab2, 0x06d6a0, 0xef476f};
  const double quads[4][6] = {{cx, top, l, mid, cx, mid}, {cx, top, r, mid, cx, mid},
                              {l, mid, cx, bot, cx, mid}, {r, mid, cx, bot, cx, mid}};
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, quads[i][0], quads[i][1]);
    cairo_line_to(cr, quads[i][2], quads[i][3]);
    cairo_line_to(cr, quads[i][4], quads[i][5]);
    cairo_close_path(cr);
    k.paint(hex(cols[i]));
  }
}

void jackInTheBox(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  setColor(cr, hex(0x6c757d));
  cairo_set_line_width(cr, W * 0.05);
  cairo_move_to(cr, W * 0.5, H * 0.6);
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, W * (0.5 + ((i % 2) ? -0.14 : 0.14)), H * (0.56 - i * 0.04));
  cairo_stroke(cr);
  k.poly({W * 0.3, H * 0.14, W * 0.5, H * 0.0, W * 0.7, H * 0.14}, hex(0xef476f));
  k.circle(W * 0.5, H * 0.02, W * 0.04, hex(0xffd60a));
  k.circle(W * 0.5, H * 0.24, W * 0.18, hex(0xffe5d9));
  k.eye(W * 0.43, H * 0.22, W * 0.045);
  k.eye(W * 0.57, H * 0.22, W * 0.045);
  k.circle(W * 0.5, H * 0.28, W * 0.035, hex(0xef476f));
  k.smile(W * 0.5, H * 0.32, W * 0.06);
  k.rrect(W * 0.04, H * 0.56, W * 0.92, H * 0.42, W * 0.06, hex(0x7209b7));
  k.star(W * 0.5, H * 0.77, 5, W * 0.14, W * 0.06, 0, hex(0xffd60a));
  k.poly({W * 0.04, H * 0.56, W * 0.0, H * 0.46, W * 0.5, H * 0.46, W * 0.5, H * 0.56}, hex(0x9d4edd));
}

void blocks(Ink& k, double W, double H) {
  auto block = [&](double x, double y, double s, std::uint32_t col, const char* letter) {
    k.rrect(x, y, s, s, s * 0.12, hex(col));
    label(k.cr(), letter, x + s / 2, y + s / 2, s * 0.62, {1, 1, 1}, s * 0.8, k.outline() * 0.6);
  };
  block(W * 0.02, H * 0.52, W * 0.46, 0xef476f, "A");
  block(W * 0.52, H * 0.52, W * 0.46, 0x118ab2, "B");
  block(W * 0.27, H * 0.04, W * 0.46, 0x06d6a0, "C");
}

void spinningTop(Ink& k, double W, double H) {
  k.stroke(W * 0.5, H * 0.02, W * 0.5, H * 0.2, W * 0.08, hex(0x8d5524));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.42);
    cairo_curve_to(c, W * 0.04, H * 0.14, W * 0.96, H * 0.14, W * 0.96, H * 0.42);
    cairo_curve_to(c, W * 0.96, H * 0.6, W * 0.62, H * 0.8, W * 0.5, H * 0.98);
    cairo_curve_to(c, W * 0.38, H * 0.8, W * 0.04, H * 0.6, W * 0.04, H * 0.42);
    cairo_close_path(c);
  }, hex(0xf15bb5));
  cairo_t* cr = k.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, H * 0.36, W, H * 0.1);
  cairo_clip(cr);
  cairo_move_to(cr, W * 0.04, H * 0.42);
  cairo_curve_to(cr, W * 0.04, H * 0.14, W * 0.96, H * 0.14, W * 0.96, H * 0.42);
  cairo_curve_to(cr, W * 0.96, H * 0.6, W * 0.62, H * 0.8, W * 0.5, H * 0.98);
  cairo_curve_to(cr, W * 0.38, H * 0.8, W * 0.04, H * 0.6, W * 0.04, H * 0.42);
  k.paint(hex(0xfee440));
  cairo_restore(cr);
  for (int s = -1; s <= 1; s += 2)
    k.curve(W * (0.5 + s * 0.52), H * 0.7, W * (0.5 + s * 0.48), H * 0.8, W * (0.5 + s * 0.4), H * 0.86,
            W * (0.5 + s * 0.3), H * 0.88, W * 0.02, hex(0x9bf6ff));
}

void nestingDoll(Ink& k, double W, double H) {
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.5, H * 0.02);
    cairo_curve_to(c, W * 0.82, H * 0.02, W * 0.86, H * 0.3, W * 0.72, H * 0.4);
    cairo_curve_to(c, W * 1.0, H * 0.56, W * 0.98, H * 0.98, W * 0.5, H * 0.98);
    cairo_curve_to(c, W * 0.02, H * 0.98, W * 0.0, H * 0.56, W * 0.28, H * 0.4);
    cairo_curve_to(c, W * 0.14, H * 0.3, W * 0.18, H * 0.02, W * 0.5, H * 0.02);
    cairo_close_path(c);
  }, hex(0xe63946));
  k.circle(W * 0.5, H * 0.24, W * 0.22, hex(0xffe5d9));
  k.eye(W * 0.42, H * 0.23, W * 0.05);
  k.eye(W * 0.58, H * 0.23, W * 0.05);
  k.cheek(W * 0.36, H * 0.3, W * 0.05);
  k.cheek(W * 0.64, H * 0.3, W * 0.05);
  k.smile(W * 0.5, H * 0.32, W * 0.05);
  k.ellipse(W * 0.5, H * 0.7, W * 0.28, H * 0.2, hex(0xfff1e6));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    k.circle(W * 0.5 + W * 0.12 * std::cos(a), H * 0.7 + W * 0.12 * std::sin(a), W * 0.07, hex(0xffb703));
  }
  k.circle(W * 0.5, H * 0.7, W * 0.06, hex(0x2a9d8f));
}

void drum(Ink& k, double W, double H) {
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W * (0.5 + s * 0.1), H * 0.14, W * (0.5 + s * 0.36), H * 0.0 + W * 0.04, W * 0.04, hex(0xc98b4f));
    k.circle(W * (0.5 + s * 0.36), W * 0.04, W * 0.05, hex(0xef476f));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.06, H * 0.34);
    cairo_line_to(c, W * 0.06, H * 0.84);
    cairo_curve_to(c, W * 0.06, H * 1.02, W * 0.94, H * 1.02, W * 0.94, H * 0.84);
    cairo_line_to(c, W * 0.94, H * 0.34);
    cairo_close_path(c);
  }, hex(0x118ab2));
  cairo_t* cr = k.cr();
  setColor(cr, hex(0xffd166));
  cairo_set_line_width(cr, k.outline() * 1.2);
  for (int i = 0; i < 5; ++i) {
    // Five zigzags span the shell from side to side (0.06 to 0.94), not beyond it.
    const double x0 = W * (0.06 + i * 0.176), x1 = W * (0.06 + (i + 1) * 0.176);
    cairo_move_to(cr, x0, H * 0.42);
    cairo_line_to(cr, (x0 + x1) / 2, H * 0.86);
    cairo_line_to(cr, x1, H * 0.42);
  }
  cairo_stroke(cr);
  k.ellipse(W * 0.5, H * 0.34, W * 0.44, H * 0.13, hex(0xf8f9fa));
}

// ---------------------------------------------------------------- Flower
void petalsRing(Ink& k, double cx, double cy, int n, double r, double pl, double pw, RGB c, double rot = 0) {
  cairo_t* cr = k.cr();
  for (int i = 0; i < n; ++i) {
    const double a = rot + i * 2 * M_PI / n;
    cairo_save(cr);
    cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_rotate(cr, a);
    pathEllipse(cr, pl / 2, 0, pl / 2, pw / 2);
    cairo_restore(cr);
    k.paint(c);
  }
}

void daisy(Ink& k, double W, double H) {
  const double r = std::min(W, H) * 0.5;
  petalsRing(k, W / 2, H / 2, 14, r * 0.25, r * 0.75, r * 0.24, hex(0xffffff));
  k.circle(W / 2, H / 2, r * 0.34, hex(0xffd60a));
  k.eye(W / 2 - r * 0.13, H / 2 - r * 0.05, r * 0.08);
  k.eye(W / 2 + r * 0.13, H / 2 - r * 0.05, r * 0.08);
  k.smile(W / 2, H / 2 + r * 0.1, r * 0.1);
}

void bee(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  for (int s = -1; s <= 1; s += 2) {
    pathEllipse(cr, W * (0.5 + s * 0.14), H * 0.22, W * 0.14, H * 0.2);
    k.paint(hex(0xdff6ff));
  }
  k.poly({W * 0.86, H * 0.56, W * 0.99, H * 0.6, W * 0.86, H * 0.66}, hex(0x343a40));
  const RGB yellow = hex(0xffd60a);
  k.ellipse(W * 0.54, H * 0.6, W * 0.34, H * 0.3, yellow);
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
  const RGB a = hex(0xb388eb), b = hex(0xf7aef8);
  for (int s = -1; s <= 1; s += 2) {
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
  k.ellipse(W / 2, H * 0.56, W * 0.04, H * 0.28, hex(0x6d597a));
  k.circle(W / 2, H * 0.3, W * 0.055, hex(0x6d597a));
}

void snail(Ink& k, double W, double H) {
  const RGB body = hex(0x9be564);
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
  k.circle(W * 0.4, H * 0.46, H * 0.4, hex(0xf4a261));
  cairo_t* cr = k.cr();
  setColor(cr, darken(hex(0xf4a261), 0.45));
  cairo_set_line_width(cr, k.outline());
  for (double t = 0; t < 4 * M_PI; t += 0.08) {
    const double r = H * 0.34 * (1 - t / (4 * M_PI));
    const double x = W * 0.4 + r * std::cos(t), y = H * 0.46 + r * std::sin(t);
    if (t == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

void caterpillar(Ink& k, double W, double H) {
  const std::uint32_t cols[2] = {0x80ed99, 0x57cc99};
  for (int i = 0; i < 5; ++i) {
    const double x = W * (0.14 + i * 0.14), y = H * (0.6 + ((i % 2) ? -0.08 : 0.04));
    k.stroke(x, y + H * 0.2, x - W * 0.02, H * 0.96, W * 0.02, hex(0x343a40));
    k.circle(x, y, H * 0.26, hex(cols[i % 2]));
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
  const RGB can = hex(0x4cc9f0);
  k.stroke(W * 0.6, H * 0.5, W * 0.9, H * 0.18, W * 0.06, can);
  k.ellipse(W * 0.92, H * 0.16, W * 0.05, H * 0.1, darken(can, 0.1));
  cairo_t* cr = k.cr();
  cairo_new_sub_path(cr);
  cairo_arc(cr, W * 0.36, H * 0.36, W * 0.17, M_PI, 2 * M_PI);
  setColor(cr, mix(darken(can, 0.55), kInkDark, 0.35));
  cairo_set_line_width(cr, W * 0.06);
  cairo_stroke(cr);
  k.rrect(W * 0.12, H * 0.34, W * 0.5, H * 0.62, W * 0.06, can);
  k.rrect(W * 0.12, H * 0.5, W * 0.5, H * 0.1, W * 0.02, hex(0xffd166));
  for (int i = 0; i < 3; ++i) {
    k.ellipse(W * (0.96 - i * 0.02), H * (0.34 + i * 0.15), W * 0.02, H * 0.04, hex(0x90e0ef));
  }
}

void sunflower(Ink& k, double W, double H) {
  const double r = std::min(W, H) * 0.48;
  petalsRing(k, W / 2, H / 2, 16, r * 0.45, r * 0.55, r * 0.28, hex(0xffb703));
  k.circle(W / 2, H / 2, r * 0.5, hex(0x8d5524));
  k.eye(W / 2 - r * 0.18, H / 2 - r * 0.08, r * 0.11);
  k.eye(W / 2 + r * 0.18, H / 2 - r * 0.08, r * 0.11);
  k.smile(W / 2, H / 2 + r * 0.16, r * 0.16);
  k.cheek(W / 2 - r * 0.3, H / 2 + r * 0.12, r * 0.07);
  k.cheek(W / 2 + r * 0.3, H / 2 + r * 0.12, r * 0.07);
}

void rose(Ink& k, double W, double H) {
  const RGB leaf = hex(0x52b788), red = hex(0xe63946);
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
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    k.circle(cx + r * 0.55 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.52, red);
  }
  k.circle(cx, cy, r * 0.62, lighten(red, 0.12));
  cairo_t* cr = k.cr();
  setColor(cr, darken(red, 0.45));
  cairo_set_line_width(cr, k.outline() * 0.9);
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
  const RGB red = hex(0xef233c);
  k.ellipse(W * 0.58, H * 0.52, W * 0.38, H * 0.44, red);
  cairo_t* cr = k.cr();
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, k.outline());
  cairo_move_to(cr, W * 0.22, H * 0.52);
  cairo_line_to(cr, W * 0.96, H * 0.52);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{0.45, 0.32}, {0.7, 0.3}, {0.48, 0.72}, {0.74, 0.74}, {0.86, 0.52}})
    k.circle(W * x, H * y, H * 0.08, hex(0x343a40));
}

void flowerPot(Ink& k, double W, double H) {
  k.stroke(W * 0.5, H * 0.6, W * 0.5, H * 0.3, W * 0.04, hex(0x52b788));
  k.ellipse(W * 0.36, H * 0.46, W * 0.12, H * 0.05, hex(0x52b788));
  k.ellipse(W * 0.64, H * 0.42, W * 0.12, H * 0.05, hex(0x52b788));
  petalsRing(k, W * 0.5, H * 0.2, 5, H * 0.04, H * 0.14, H * 0.13, hex(0xf15bb5), -M_PI / 2);
  k.circle(W * 0.5, H * 0.2, H * 0.06, hex(0xffd60a));
  k.poly({W * 0.18, H * 0.62, W * 0.82, H * 0.62, W * 0.72, H * 0.98, W * 0.28, H * 0.98}, hex(0xe76f51));
  k.rrect(W * 0.12, H * 0.58, W * 0.76, H * 0.12, H * 0.03, hex(0xf4a261));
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
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.02, H * 0.56);
    cairo_curve_to(c, W * 0.02, H * -0.1, W * 0.98, H * -0.1, W * 0.98, H * 0.56);
    cairo_curve_to(c, W * 0.7, H * 0.48, W * 0.3, H * 0.48, W * 0.02, H * 0.56);
    cairo_close_path(c);
  }, hex(0xe63946));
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
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.12, H * 0.06);
    cairo_line_to(c, W * 0.32, H * 0.16);
    cairo_line_to(c, W * 0.5, H * 0.02);
    cairo_line_to(c, W * 0.68, H * 0.16);
    cairo_line_to(c, W * 0.88, H * 0.06);
    cairo_curve_to(c, W * 0.94, H * 0.34, W * 0.8, H * 0.46, W * 0.5, H * 0.46);
    cairo_curve_to(c, W * 0.2, H * 0.46, W * 0.06, H * 0.34, W * 0.12, H * 0.06);
    cairo_close_path(c);
  }, hex(0xf15bb5));
}

using DrawFn = void (*)(Ink&, double, double);
const DrawFn kSea[12] = {crab, pufferfish, whale, turtle, clownfish, dolphin,
                         starfish, octopus, scallop, jellyfish, sailboat, seahorse};
const DrawFn kSpace[12] = {ufo, ringedPlanet, satellite, alien, rocket, comet,
                           crescentMoon, helmet, shuttle, earth, rover, asteroid};
const DrawFn kToy[12] = {teddy, beachBall, skittle, toyCar, duck, trainEngine,
                         kite, jackInTheBox, blocks, spinningTop, nestingDoll, drum};
const DrawFn kFlower[12] = {daisy, bee, butterfly, snail, caterpillar, wateringCan,
                            sunflower, rose, ladybird, flowerPot, mushroom, tulip};

// The large card size of picture k: every drawing is designed at it, so both layouts share one drawing.
std::pair<double, double> designSize(Theme theme, int k) {
  for (const AssetEntry& e : catalog())
    if (e.art == Art::Card && e.theme == theme && e.variant == k && e.large) return {e.width, e.height};
  return {100, 100};
}

// The picture in its design space, recorded so that its real extent (outlines, antennae,
// drumsticks) is known before it is placed.
cairo_surface_t* recordPicture(Theme theme, int k, double W, double H, double outline) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  Ink ink(rc, outline);
  switch (theme) {
    case Theme::Sea: kSea[(k - 1) % 12](ink, W, H); break;
    case Theme::Space: kSpace[(k - 1) % 12](ink, W, H); break;
    case Theme::Robot: robot(ink, W, H, k); break;
    case Theme::Toy: kToy[(k - 1) % 12](ink, W, H); break;
    case Theme::Flower: kFlower[(k - 1) % 12](ink, W, H); break;
    case Theme::None: break;
  }
  cairo_destroy(rc);
  return rec;
}

void drawPicture(cairo_t* cr, Theme theme, int k, double x, double y, double w, double h, double margin) {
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

void drawCard(cairo_t* cr, Theme theme, int k, double w, double h, bool largeLayout) {
  drawPicture(cr, theme, k, 0, 0, w, h, largeLayout ? 2.0 : 1.0);
}

void drawThemeEmblem(cairo_t* cr, Theme theme, double x, double y, double w, double h) {
  // The emblem reuses a card: the clownfish, the rocket, a robot, the teddy and the sunflower.
  const int k = theme == Theme::Sea ? 5 : theme == Theme::Space ? 5 : theme == Theme::Flower ? 7 : 1;
  drawPicture(cr, theme, k, x, y, w, h, 0);
}

}  // namespace zumbelo::assets
