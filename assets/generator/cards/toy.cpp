// The Toy theme's twelve card pictures: teddy, beach ball, skittle, car, duck, train, kite, jack-in-the-box, blocks, top, nesting doll, drum.
#include <algorithm>
#include <cmath>

#include "assets/generator/cards/pictures.h"

namespace zumbelo::assets {

namespace {

// Draws each toy inside a W by H box, with positions given as fractions of the two sides so the
// picture scales with the card. drawToyPicture picks one function from a table by number and hands
// it the shared Ink. Within a function the statement order is the depth order: a later shape
// covers an earlier one, so moving a call changes what is hidden. Most parts go through Ink, which
// shades and outlines them; the rest build a path on the raw context from k.cr() and must fill or
// stroke it before the next part begins.
void teddy(Ink& k, double W, double H) {
  const RGB fur = hex(palette::kBrown), light = hex(0xf2cc8f);
  k.circle(W * 0.25, H * 0.14, W * 0.13, fur);
  k.circle(W * 0.75, H * 0.14, W * 0.13, fur);
  k.ellipse(W * 0.2, H * 0.62, W * 0.12, H * 0.1, fur);
  k.ellipse(W * 0.8, H * 0.62, W * 0.12, H * 0.1, fur);
  k.ellipse(W * 0.3, H * 0.9, W * 0.14, H * 0.09, fur);
  k.ellipse(W * 0.7, H * 0.9, W * 0.14, H * 0.09, fur);
  // The torso follows the limbs so that they only show where they stick out: an arm starts at 0.08
  // W, while the torso's left edge is at 0.2 W.
  k.ellipse(W * 0.5, H * 0.7, W * 0.3, H * 0.25, fur);
  k.ellipse(W * 0.5, H * 0.72, W * 0.17, H * 0.15, light);
  k.circle(W * 0.5, H * 0.33, W * 0.32, fur);
  k.ellipse(W * 0.5, H * 0.42, W * 0.14, H * 0.1, light);
  k.ellipse(W * 0.5, H * 0.38, W * 0.05, H * 0.035, hex(0x3d2c2e));
  k.eye(W * 0.36, H * 0.28, W * 0.06);
  k.eye(W * 0.64, H * 0.28, W * 0.06);
  k.smile(W * 0.5, H * 0.46, W * 0.05);
  // Both triangles meet at (0.5 W, 0.56 H) and form a bow. They come last to lie over the head and
  // the torso.
  k.poly({W * 0.5, H * 0.56, W * 0.36, H * 0.5, W * 0.36, H * 0.62}, hex(0xef476f));
  k.poly({W * 0.5, H * 0.56, W * 0.64, H * 0.5, W * 0.64, H * 0.62}, hex(0xef476f));
}

void beachBall(Ink& k, double W, double H) {
  // Taking the radius from the shorter side keeps the ball round in an oblong box, and 0.47
  // instead of 0.5 leaves room for the outline.
  const double cx = W / 2, cy = H / 2, r = std::min(W, H) * 0.47;
  cairo_t* cr = k.cr();
  // Three sky-blue panels make the ball blue; white and one yellow panel between them.
  const std::uint32_t cols[6] = {palette::kSky, 0xffffff, palette::kSky, 0xffd166, palette::kSky, 0xffffff};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, cx, cy);
    // Each panel covers 60 degrees, and the quarter turn taken off starts the first at the top: i
    // = 0 runs from -90 to -30 degrees. The arc call itself draws the line from the centre to the
    // rim.
    cairo_arc(cr, cx, cy, r, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
    cairo_close_path(cr);
    // Panels are painted without an outline so that no ink line runs along the seams; the rim is
    // stroked once afterwards.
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
  // The right side runs down and the left side runs up with mirrored control points, such as 0.82
  // and 0.18, so a change on one side needs its mirror on the other.
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.5, H * 0.02);
    cairo_curve_to(c, W * 0.82, H * 0.02, W * 0.78, H * 0.26, W * 0.66, H * 0.34);
    cairo_curve_to(c, W * 1.0, H * 0.5, W * 0.98, H * 0.86, W * 0.74, H * 0.98);
    cairo_line_to(c, W * 0.26, H * 0.98);
    cairo_curve_to(c, W * 0.02, H * 0.86, W * 0.0, H * 0.5, W * 0.34, H * 0.34);
    cairo_curve_to(c, W * 0.22, H * 0.26, W * 0.18, H * 0.02, W * 0.5, H * 0.02);
    cairo_close_path(c);
  }, hex(palette::kWhite));
  // The corner radius is half the band's height, which turns the ends into half circles.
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
  }, hex(palette::kRed));
  k.poly({W * 0.38, H * 0.22, W * 0.5, H * 0.22, W * 0.5, H * 0.46, W * 0.3, H * 0.46}, hex(0xa0e7ff));
  k.poly({W * 0.55, H * 0.22, W * 0.67, H * 0.22, W * 0.75, H * 0.46, W * 0.55, H * 0.46}, hex(0xa0e7ff));
  // The body starts at 0.44 H, above the cabin's lower edge at 0.48 H, so painting it second hides
  // that edge.
  k.rrect(W * 0.04, H * 0.44, W * 0.92, H * 0.28, H * 0.1, hex(palette::kRed));
  k.circle(W * 0.9, H * 0.54, H * 0.05, hex(0xffd60a));
  for (double x : {0.26, 0.74}) {
    k.circle(W * x, H * 0.76, H * 0.18, hex(0x343a40));
    k.circle(W * x, H * 0.76, H * 0.07, hex(0xdee2e6));
  }
}

void duck(Ink& k, double W, double H) {
  const RGB yellow = hex(palette::kYellow);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.5);
    cairo_curve_to(c, W * 0.2, H * 0.56, W * 0.4, H * 0.46, W * 0.6, H * 0.52);
    cairo_curve_to(c, W * 0.95, H * 0.6, W * 0.9, H * 0.98, W * 0.5, H * 0.98);
    cairo_curve_to(c, W * 0.1, H * 0.98, W * 0.02, H * 0.74, W * 0.04, H * 0.5);
    cairo_close_path(c);
  }, yellow);
  // The wing is only 8% darker than the body, so it is mainly its outline that sets it apart.
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.3, H * 0.68);
    cairo_curve_to(c, W * 0.42, H * 0.62, W * 0.56, H * 0.66, W * 0.58, H * 0.76);
    cairo_curve_to(c, W * 0.48, H * 0.84, W * 0.36, H * 0.8, W * 0.3, H * 0.68);
    cairo_close_path(c);
  }, darken(yellow, 0.08));
  // The head reaches down to 0.58 H and overlaps the back, which lies near 0.52 H there; drawn
  // after the body, it leaves no gap at the neck.
  k.circle(W * 0.68, H * 0.32, H * 0.26, yellow);
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.84, H * 0.32);
    cairo_curve_to(c, W * 0.96, H * 0.3, W * 1.0, H * 0.4, W * 0.98, H * 0.44);
    cairo_curve_to(c, W * 0.94, H * 0.48, W * 0.86, H * 0.46, W * 0.82, H * 0.44);
    cairo_close_path(c);
  }, hex(0xff7b25));
  // A lookX of 1 moves the pupil right, towards the beak.
  k.eye(W * 0.7, H * 0.26, H * 0.07, 1, 0);
  k.cheek(W * 0.62, H * 0.4, H * 0.05);
}

void trainEngine(Ink& k, double W, double H) {
  k.poly({W * 0.12, H * 0.2, W * 0.22, H * 0.02, W * 0.32, H * 0.02, W * 0.3, H * 0.2}, hex(0x343a40));
  k.rrect(W * 0.06, H * 0.2, W * 0.56, H * 0.48, H * 0.06, hex(palette::kGreen));
  // The cab overlaps the boiler between 0.56 W and 0.62 W and has to follow it to cover the
  // boiler's rounded right end.
  k.rrect(W * 0.56, H * 0.02, W * 0.4, H * 0.66, H * 0.06, lighten(hex(palette::kGreen), 0.15));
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
  // The tail starts at 0.66 H, just above the sail's lower tip at 0.68 H, so the sail painted
  // later hides where it begins.
  k.curve(W * 0.5, H * 0.66, W * 0.2, H * 0.76, W * 0.8, H * 0.86, W * 0.4, H * 0.98, W * 0.02, hex(0x6c757d));
  for (int i = 0; i < 3; ++i) {
    // The bows alternate sides going down: x is 0.38 W, 0.58 W and 0.38 W at heights 0.76 H, 0.84
    // H and 0.92 H.
    const double y = H * (0.76 + i * 0.08), x = W * (0.44 + (i % 2 ? 0.14 : -0.06));
    k.poly({x, y, x - W * 0.1, y - H * 0.03, x - W * 0.1, y + H * 0.03}, hex(i % 2 ? 0xef476f : 0x06d6a0));
  }
  cairo_t* cr = k.cr();
  const double cx = W * 0.5, top = H * 0.02, mid = H * 0.26, bot = H * 0.68, l = W * 0.04, r = W * 0.96;
  const RGB orange = hex(palette::kOrange), light = lighten(orange, 0.4);
  const RGB cols[4] = {orange, light, light, orange};
  // All four triangles share the corner (cx, mid). Their order must match cols, which gives
  // diagonal neighbours the same colour.
  const double quads[4][6] = {{cx, top, l, mid, cx, mid}, {cx, top, r, mid, cx, mid},
                              {l, mid, cx, bot, cx, mid}, {r, mid, cx, bot, cx, mid}};
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, quads[i][0], quads[i][1]);
    cairo_line_to(cr, quads[i][2], quads[i][3]);
    cairo_line_to(cr, quads[i][4], quads[i][5]);
    cairo_close_path(cr);
    // Here the outline stays on, so the shared edges are inked and appear as the kite's crossed
    // sticks.
    k.paint(cols[i]);
  }
}

void jackInTheBox(Ink& k, double W, double H) {
  cairo_t* cr = k.cr();
  setColor(cr, hex(0x6c757d));
  cairo_set_line_width(cr, W * 0.05);
  cairo_move_to(cr, W * 0.5, H * 0.6);
  // The spring zigzags upwards from (0.64 W, 0.56 H) to (0.36 W, 0.36 H). The head and the box,
  // both painted later, cover its two ends.
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, W * (0.5 + ((i % 2) ? -0.14 : 0.14)), H * (0.56 - i * 0.04));
  cairo_stroke(cr);
  k.poly({W * 0.3, H * 0.14, W * 0.5, H * 0.0, W * 0.7, H * 0.14}, hex(0xef476f));
  k.circle(W * 0.5, H * 0.02, W * 0.04, hex(0xffd60a));
  k.circle(W * 0.5, H * 0.24, W * 0.18, hex(0xffe5d9));
  k.eye(W * 0.43, H * 0.22, W * 0.045);
  k.eye(W * 0.57, H * 0.22, W * 0.045);
  k.circle(W * 0.5, H * 0.28, W * 0.035, hex(0xef476f));
  k.smile(W * 0.5, H * 0.32, W * 0.06);
  k.rrect(W * 0.04, H * 0.56, W * 0.92, H * 0.42, W * 0.06, hex(palette::kPurple));
  k.star(W * 0.5, H * 0.77, 5, W * 0.14, W * 0.06, 0, hex(0xffd60a));
  // The lighter flap is painted after the box and also hides the left half of the spring between
  // 0.46 H and 0.56 H.
  k.poly({W * 0.04, H * 0.56, W * 0.0, H * 0.46, W * 0.5, H * 0.46, W * 0.5, H * 0.56}, lighten(hex(palette::kPurple), 0.2));
}

void blocks(Ink& k, double W, double H) {
  // Everything inside a block is sized from s, so it stays square in an oblong box. The letter is
  // shrunk if it would exceed 80% of the side.
  auto block = [&](double x, double y, double s, std::uint32_t col, const char* letter) {
    k.rrect(x, y, s, s, s * 0.12, hex(col));
    label(k.cr(), letter, x + s / 2, y + s / 2, s * 0.62, {1, 1, 1}, s * 0.8, k.outline() * 0.6);
  };
  block(W * 0.02, H * 0.52, W * 0.46, palette::kLime, "A");
  block(W * 0.52, H * 0.52, W * 0.46, palette::kLime, "B");
  // The third block spans 0.27 W to 0.73 W, which centres it over the gap between the lower two.
  block(W * 0.27, H * 0.04, W * 0.46, palette::kLime, "C");
}

void spinningTop(Ink& k, double W, double H) {
  // The handle goes first because its lower end, at 0.2 H plus the round cap, runs behind the
  // body, whose top is at 0.21 H.
  k.stroke(W * 0.5, H * 0.02, W * 0.5, H * 0.2, W * 0.08, hex(0x8d5524));
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.04, H * 0.42);
    cairo_curve_to(c, W * 0.04, H * 0.14, W * 0.96, H * 0.14, W * 0.96, H * 0.42);
    cairo_curve_to(c, W * 0.96, H * 0.6, W * 0.62, H * 0.8, W * 0.5, H * 0.98);
    cairo_curve_to(c, W * 0.38, H * 0.8, W * 0.04, H * 0.6, W * 0.04, H * 0.42);
    cairo_close_path(c);
  }, hex(palette::kPink));
  cairo_t* cr = k.cr();
  // The clip leaves only a strip from 0.36 H to 0.46 H, and filling the whole silhouette again
  // makes the stripe's ends follow the body. The path must therefore match the shape above.
  // Without the restore, the clip would also cut the curves drawn below.
  cairo_save(cr);
  cairo_rectangle(cr, 0, H * 0.36, W, H * 0.1);
  cairo_clip(cr);
  cairo_move_to(cr, W * 0.04, H * 0.42);
  cairo_curve_to(cr, W * 0.04, H * 0.14, W * 0.96, H * 0.14, W * 0.96, H * 0.42);
  cairo_curve_to(cr, W * 0.96, H * 0.6, W * 0.62, H * 0.8, W * 0.5, H * 0.98);
  cairo_curve_to(cr, W * 0.38, H * 0.8, W * 0.04, H * 0.6, W * 0.04, H * 0.42);
  k.paint(hex(0xfee440));
  cairo_restore(cr);
  // The sign s mirrors the curve about the middle: it ends at 0.8 W for s = 1 and at 0.2 W for s =
  // -1.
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
  }, hex(palette::kBlue));
  k.circle(W * 0.5, H * 0.24, W * 0.22, hex(0xffe5d9));
  k.eye(W * 0.42, H * 0.23, W * 0.05);
  k.eye(W * 0.58, H * 0.23, W * 0.05);
  k.cheek(W * 0.36, H * 0.3, W * 0.05);
  k.cheek(W * 0.64, H * 0.3, W * 0.05);
  k.smile(W * 0.5, H * 0.32, W * 0.05);
  k.ellipse(W * 0.5, H * 0.7, W * 0.28, H * 0.2, hex(0xfff1e6));
  for (int i = 0; i < 5; ++i) {
    // Five petals stand 72 degrees apart with the first at the top. Both offsets below use W, so
    // the ring stays round when W and H differ.
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    k.circle(W * 0.5 + W * 0.12 * std::cos(a), H * 0.7 + W * 0.12 * std::sin(a), W * 0.07, hex(0xffb703));
  }
  // The petals reach in to 0.05 W from the middle, so a centre of 0.06 W painted last covers their
  // inner edges.
  k.circle(W * 0.5, H * 0.7, W * 0.06, hex(0x2a9d8f));
}

void drum(Ink& k, double W, double H) {
  for (int s = -1; s <= 1; s += 2) {
    k.stroke(W * (0.5 + s * 0.1), H * 0.14, W * (0.5 + s * 0.36), H * 0.0 + W * 0.04, W * 0.04, hex(0xc98b4f));
    // The knob shares its centre with the stick's outer end and follows it, hiding the round cap.
    k.circle(W * (0.5 + s * 0.36), W * 0.04, W * 0.05, hex(0xef476f));
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, W * 0.06, H * 0.34);
    cairo_line_to(c, W * 0.06, H * 0.84);
    // The curve does not reach its control points at 1.02 H; its lowest point is at 0.975 H.
    cairo_curve_to(c, W * 0.06, H * 1.02, W * 0.94, H * 1.02, W * 0.94, H * 0.84);
    cairo_line_to(c, W * 0.94, H * 0.34);
    cairo_close_path(c);
  }, hex(palette::kTeal));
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
  // The drumhead is as wide as the shell, 0.06 W to 0.94 W, and centred on its straight top edge,
  // which it must be painted over to hide.
  k.ellipse(W * 0.5, H * 0.34, W * 0.44, H * 0.13, hex(0xf8f9fa));
}

using DrawFn = void (*)(Ink&, double, double);
// The position in this table is the picture's number minus one, so reordering it changes which toy
// a number shows.
const DrawFn kPictures[12] = {teddy, beachBall, skittle, toyCar, duck, trainEngine,
                        kite, jackInTheBox, blocks, spinningTop, nestingDoll, drum};

}  // namespace

// Numbers count from 1 and wrap after 12, so 13 gives the teddy again. n must be at least 1,
// because a negative remainder would index before the table.
void drawToyPicture(Ink& k, int n, double W, double H) { kPictures[(n - 1) % 12](k, W, H); }

}  // namespace zumbelo::assets
