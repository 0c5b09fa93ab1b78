// Buttons, lock, pause button, countdown frame, overlay panel and icons, ad and close buttons.
#include <algorithm>
#include <cmath>

#include "assets/generator/art.h"

namespace zumbelo::assets {

namespace {

// A glossy candy button filling w x h; the pressed look is darker and sits lower, without its shadow.
// Returns the body's rectangle through x, y, bw, bh.
void candy(cairo_t* cr, double w, double h, double radius, RGB c, bool pressed, double& x, double& y, double& bw,
           double& bh) {
  // The outline width follows the shorter side but does not fall below 1.2, so small buttons keep
  // a visible edge. The body is inset by this width on the left, right and top.
  const double lw = std::max(1.2, std::min(w, h) / 28);
  const double drop = std::max(1.0, h * 0.06);
  x = lw;
  bw = w - 2 * lw;
  // The drop is taken off the height in both states, so pressing moves the body without resizing
  // it. With w = 200 and h = 100, lw is about 3.57 and drop is 6, giving a body 86.86 high: its
  // top is at 3.57 when released and at 9.57 when pressed, exactly where the shadow would be.
  // Callers place their contents from the returned rectangle, so these move down with it.
  bh = h - 2 * lw - drop;
  y = lw + (pressed ? drop : 0);
  if (!pressed) {
    pathRoundRect(cr, x, y + drop, bw, bh, radius);
    setColor(cr, darken(c, 0.45));
    cairo_fill(cr);
  }
  const RGB body = pressed ? darken(c, 0.18) : c;
  Ink k(cr, lw);
  k.rrect(x, y, bw, bh, radius, body);
  // Gloss on the upper half.
  pathRoundRect(cr, x + bw * 0.08, y + bh * 0.08, bw * 0.84, bh * 0.36, std::min(radius, bh * 0.18));
  setColor(cr, {1, 1, 1}, pressed ? 0.15 : 0.3);
  cairo_fill(cr);
}

// Draws a block arrow s wide and s high centred on cx, cy. Multiplying each x offset by dir
// mirrors the shape: 1 points right and -1 points left. The shaft is 0.4 s thick.
void arrow(Ink& k, double cx, double cy, double s, int dir, RGB c) {
  k.poly({cx + dir * s * 0.5, cy, cx - dir * s * 0.05, cy - s * 0.5, cx - dir * s * 0.05, cy - s * 0.2,
          cx - dir * s * 0.5, cy - s * 0.2, cx - dir * s * 0.5, cy + s * 0.2, cx - dir * s * 0.05, cy + s * 0.2,
          cx - dir * s * 0.05, cy + s * 0.5}, c);
}

void themeButton(cairo_t* cr, const AssetEntry& e) {
  const double w = e.width, h = e.height;
  RGB c;
  const char* name = "";
  switch (e.theme.value()) {
    case ThemeId::Sea: c = hex(0x4cc9f0); name = "Sea"; break;
    case ThemeId::Space: c = hex(0x7b2cbf); name = "Space"; break;
    case ThemeId::Robot: c = hex(0x90a4ae); name = "Robots"; break;
    case ThemeId::Toy: c = hex(0xff8fab); name = "Toys"; break;
    case ThemeId::Flower: c = hex(0x80ed99); name = "Flowers"; break;
  }
  double x, y, bw, bh;
  candy(cr, w, h, h * 0.22, c, e.pressed, x, y, bw, bh);
  // A white window with the theme's picture, and the theme's name under it.
  Ink k(cr, std::max(1.0, h / 60));
  // The window ends well above the name so the letters never touch its edge.
  k.rrect(x + bw * 0.2, y + bh * 0.07, bw * 0.6, bh * 0.56, bh * 0.12, lighten(c, 0.75));
  // The picture is inset by 0.03 of the body on each side of the window: 0.20 + 0.03 = 0.23 across
  // and 0.07 + 0.03 = 0.10 down. Change both rectangles together.
  drawThemeEmblem(cr, e.theme.value(), x + bw * 0.23, y + bh * 0.10, bw * 0.54, bh * 0.50);
  label(cr, name, x + bw / 2, y + bh * 0.83, bh * 0.2, {1, 1, 1}, bw * 0.86, std::max(1.0, bh / 70));
}

void lock(cairo_t* cr, double w, double h) {
  pathRoundRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.2);
  setColor(cr, kInkDark, 0.45);
  cairo_fill(cr);
  Ink k(cr, std::max(1.5, w / 40));
  cairo_new_sub_path(cr);
  // Cairo's y axis points down, so the angles from pi to 2 pi run over the top and give the upper
  // half of a ring, open at the bottom.
  cairo_arc(cr, w / 2, h * 0.42, w * 0.17, M_PI, 2 * M_PI);
  setColor(cr, kInkDark);
  cairo_set_line_width(cr, w * 0.1);
  // The path has to survive this wide dark stroke because the narrower grey one below reuses it.
  // The difference in width leaves a dark rim of 0.02 w on either side.
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xced4da));
  cairo_set_line_width(cr, w * 0.06);
  cairo_stroke(cr);
  // The body starts at 0.42 h, the height of the arc's centre, and is drawn after the arc so that
  // it covers the two cut ends.
  k.rrect(w * 0.24, h * 0.42, w * 0.52, h * 0.38, w * 0.08, hex(0xffb703));
  k.circle(w / 2, h * 0.57, w * 0.06, hex(0x5c4033));
  k.rrect(w * 0.47, h * 0.58, w * 0.06, h * 0.12, w * 0.03, hex(0x5c4033));
}

void overlayIcon(cairo_t* cr, const AssetEntry& e) {
  const double w = e.width, h = e.height;
  RGB c;
  // This switch picks the colour and the one further down picks the symbol. A new variant needs a
  // case in both, otherwise it gets the pink button or the plain triangle of the defaults.
  switch (e.variant) {
    case IconRestart: c = hex(0xff9f1c); break;
    case IconHome: c = hex(0x4cc9f0); break;
    case IconNext: c = hex(0x06d6a0); break;
    default: c = hex(0xf15bb5); break;
  }
  double x, y, bw, bh;
  candy(cr, w, h, h * 0.22, c, false, x, y, bw, bh);
  const double cx = x + bw / 2, cy = y + bh / 2, s = std::min(bw, bh) * 0.62;
  Ink k(cr, std::max(1.2, h / 40));
  const RGB white{1, 1, 1};
  switch (e.variant) {
    case IconRestart: {
      cairo_new_sub_path(cr);
      // The arc runs clockwise on screen from -63 to 261 degrees, leaving a gap of 36 degrees near
      // the top.
      cairo_arc(cr, cx, cy, s * 0.36, -M_PI * 0.35, M_PI * 1.45);
      setColor(cr, kInkDark);
      cairo_set_line_width(cr, s * 0.2);
      cairo_stroke_preserve(cr);
      setColor(cr, white);
      cairo_set_line_width(cr, s * 0.12);
      cairo_stroke(cr);
      // This is the arc's starting point, found with the same radius and angle as the arc above.
      // If either changes there, it must change here too, or the arrowhead comes off the ring.
      const double a = -M_PI * 0.35, ex = cx + s * 0.36 * std::cos(a), ey = cy + s * 0.36 * std::sin(a);
      k.poly({ex - s * 0.2, ey - s * 0.14, ex + s * 0.2, ey - s * 0.1, ex + s * 0.02, ey + s * 0.24}, white);
      break;
    }
    case IconHome:
      k.poly({cx - s * 0.5, cy - s * 0.02, cx, cy - s * 0.48, cx + s * 0.5, cy - s * 0.02}, white);
      k.rrect(cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.52, s * 0.05, white);
      // The door takes the button's own colour, so it looks like an opening. Its foot meets the
      // foot of the walls: 0.14 + 0.32 = 0.46 and -0.06 + 0.52 = 0.46.
      k.rrect(cx - s * 0.1, cy + s * 0.14, s * 0.2, s * 0.32, s * 0.04, c);
      break;
    case IconNext: arrow(k, cx, cy, s, 1, white); break;
    default:
      k.poly({cx - s * 0.28, cy - s * 0.42, cx + s * 0.42, cy, cx - s * 0.28, cy + s * 0.42}, white);
      break;
  }
}

}  // namespace

void drawUi(cairo_t* cr, const AssetEntry& e) {
  const double w = e.width, h = e.height;
  // These four hold nothing until candy fills them, so a case may read them only after calling it.
  // Cases without a candy body work from w and h instead.
  double x, y, bw, bh;
  switch (e.art) {
    case Art::ThemeButton: themeButton(cr, e); break;
    case Art::BackButton: {
      candy(cr, w, h, h * 0.45, hex(0xff595e), e.pressed, x, y, bw, bh);
      Ink k(cr, std::max(1.0, h / 40));
      arrow(k, x + bw * 0.24, y + bh / 2, bh * 0.62, -1, {1, 1, 1});
      label(cr, "Back", x + bw * 0.62, y + bh / 2, bh * 0.42, {1, 1, 1}, bw * 0.5, std::max(0.8, bh / 60));
      break;
    }
    case Art::LevelButton: {
      const std::uint32_t cols[5] = {0x06d6a0, 0x4cc9f0, 0xffb703, 0xf15bb5, 0x9b5de5};
      // Variants count from 1 and the colours repeat after five: variant 1 takes the first, 5 the
      // last and 6 the first again.
      candy(cr, w, h, w * 0.24, hex(cols[(e.variant - 1) % 5]), e.pressed, x, y, bw, bh);
      label(cr, std::to_string(e.variant), x + bw / 2, y + bh / 2, bh * 0.62, {1, 1, 1}, bw * 0.8,
            std::max(1.2, bh / 30));
      Ink k(cr, 0);
      for (int i = 0; i < 3; ++i) k.sparkle(x + bw * (0.2 + i * 0.3), y + bh * 0.86, bh * 0.05, {1, 1, 1});
      break;
    }
    case Art::Lock: lock(cr, w, h); break;
    case Art::PauseButton: {
      Ink k(cr, std::max(1.0, w / 12));
      const double m = k.outline();
      // Moving the edge in by m / 2 keeps a line of width m, centred on that edge, inside the
      // picture. The radius is half the inner width, which makes a square picture's button round.
      k.rrect(m / 2, m / 2, w - m, h - m, (w - m) / 2, hex(0xff9f1c));
      // The two passes put bars at 0.24 w to 0.42 w and at 0.58 w to 0.76 w, evenly about the
      // middle.
      for (int s = -1; s <= 1; s += 2)
        k.rrect(w / 2 + s * w * 0.17 - w * 0.09, h * 0.3, w * 0.18, h * 0.4, w * 0.06, {1, 1, 1});
      break;
    }
    case Art::ProgressFrame: {
      Ink k(cr, std::max(1.0, h / 12));
      const double m = k.outline();
      k.rrect(m / 2, m / 2, w - m, h - m, h * 0.4, hex(0x343a40));
      // The track the red blocks run in: 2.5 above the centre, a little larger than the bar.
      const double tw = w * 0.925, th = h * 0.5;
      pathRoundRect(cr, (w - tw) / 2, h / 2 - h * 0.052 - th / 2, tw, th, th * 0.3);
      setColor(cr, hex(0x111111));
      cairo_fill(cr);
      break;
    }
    case Art::Panel: {
      Ink k(cr, std::max(2.0, w / 120));
      const double m = k.outline();
      // The shadow ends at h - m and the panel drawn over it at h - 2 m, so the shadow shows only
      // along the bottom. With m = 5 those edges are h - 5 and h - 10.
      pathRoundRect(cr, m, m * 2.5, w - 2 * m, h - 3.5 * m, h * 0.12);
      setColor(cr, kInkDark, 0.35);
      cairo_fill(cr);
      k.rrect(m / 2, m / 2, w - m, h - 2.5 * m, h * 0.12, hex(0xfff3b0));
      pathRoundRect(cr, w * 0.05, h * 0.06, w * 0.9, h * 0.8, h * 0.09);
      setColor(cr, hex(0xffd166), 0.6);
      cairo_set_line_width(cr, m * 1.2);
      // A dash count of zero turns dashing off, so the border is solid whatever was set on the
      // context before.
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_stroke(cr);
      Rng rng(5);
      for (int i = 0; i < 10; ++i)
        k.sparkle(rng.range(w * 0.08, w * 0.92), rng.uniform() < 0.5 ? h * 0.1 : h * 0.8, h * 0.025, {1, 1, 1});
      break;
    }
    case Art::OverlayIcon: overlayIcon(cr, e); break;
    case Art::Facebook: {
      candy(cr, w, h, h * 0.22, hex(0x3b5998), e.pressed, x, y, bw, bh);
      label(cr, "f", x + bw * 0.55, y + bh * 0.52, bh * 0.8, {1, 1, 1}, bw * 0.8, std::max(0.8, bh / 50));
      break;
    }
    case Art::Twitter: {
      candy(cr, w, h, h * 0.22, hex(0x1da1f2), e.pressed, x, y, bw, bh);
      // A little bird: round body, head, wing and beak.
      Ink k(cr, std::max(0.8, bh / 50));
      const double cx = x + bw / 2, cy = y + bh / 2, s = std::min(bw, bh);
      const RGB white{1, 1, 1};
      // The first curve runs along the belly from tail to breast and the second comes back along
      // the back to the start. Head, beak and wing follow, each painted over what is already
      // there.
      k.shape([&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.36, cy - s * 0.06);
        cairo_curve_to(c, cx - s * 0.3, cy + s * 0.3, cx + s * 0.2, cy + s * 0.3, cx + s * 0.28, cy - s * 0.1);
        cairo_curve_to(c, cx + s * 0.1, cy - s * 0.02, cx - s * 0.1, cy, cx - s * 0.36, cy - s * 0.06);
        cairo_close_path(c);
      }, white);
      k.circle(cx + s * 0.18, cy - s * 0.14, s * 0.12, white);
      k.poly({cx + s * 0.28, cy - s * 0.18, cx + s * 0.4, cy - s * 0.12, cx + s * 0.28, cy - s * 0.08}, hex(0xffd166));
      k.shape([&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.1, cy);
        cairo_curve_to(c, cx - s * 0.2, cy - s * 0.3, cx - s * 0.02, cy - s * 0.32, cx + s * 0.06, cy - s * 0.02);
        cairo_close_path(c);
      }, lighten(hex(0x1da1f2), 0.7));
      break;
    }
    case Art::MoreGames: {
      candy(cr, w, h, h * 0.4, hex(0x8ac926), e.pressed, x, y, bw, bh);
      Ink k(cr, std::max(0.8, bh / 50));
      // Two squares and the gap of 0.2 s between them are 2.2 s high, so starting 1.1 s above the
      // middle centres the grid. With bh = 100, s is 26 and the grid is 57.2 high.
      const double s = bh * 0.26, gx = x + bw * 0.1, gy = y + bh / 2 - s - s * 0.1;
      const std::uint32_t cols[4] = {0xff595e, 0xffca3a, 0x1982c4, 0x6a4c93};
      for (int i = 0; i < 4; ++i)
        k.rrect(gx + (i % 2) * s * 1.2, gy + (i / 2) * s * 1.2, s, s, s * 0.25, hex(cols[i]));
      label(cr, "More", x + bw * 0.64, y + bh / 2, bh * 0.48, {1, 1, 1}, bw * 0.54, std::max(0.8, bh / 50));
      break;
    }
    case Art::AdDino: {
      Ink k(cr, std::max(1.2, w / 40));
      k.circle(w / 2, h / 2, w * 0.47, hex(0xfff3b0));
      const RGB green = hex(0x70e000);
      // The spikes go down before the head, so that its outline, which rises to 0.26 h, overlaps
      // their feet at 0.28 h in the middle of the row.
      for (int i = 0; i < 3; ++i) k.poly({w * (0.34 + i * 0.1), h * 0.28, w * (0.39 + i * 0.1), h * 0.14,
                                           w * (0.44 + i * 0.1), h * 0.28}, hex(0xff9f1c));
      k.shape([&](cairo_t* c) {
        cairo_move_to(c, w * 0.22, h * 0.86);
        cairo_curve_to(c, w * 0.14, h * 0.5, w * 0.26, h * 0.26, w * 0.5, h * 0.26);
        cairo_curve_to(c, w * 0.8, h * 0.26, w * 0.9, h * 0.42, w * 0.88, h * 0.56);
        cairo_curve_to(c, w * 0.86, h * 0.68, w * 0.6, h * 0.7, w * 0.56, h * 0.86);
        cairo_close_path(c);
      }, green);
      k.eye(w * 0.5, h * 0.42, w * 0.08, 1, 0);
      k.circle(w * 0.8, h * 0.46, w * 0.02, darken(green, 0.5));
      k.smile(w * 0.7, h * 0.6, w * 0.1);
      k.cheek(w * 0.46, h * 0.58, w * 0.05);
      break;
    }
    case Art::CloseButton: {
      Ink k(cr, std::max(1.2, w / 20));
      // Pressing only darkens this button; it neither moves nor loses a shadow as the candy ones
      // do.
      k.circle(w / 2, h / 2, w * 0.44, e.pressed ? darken(hex(0xef476f), 0.25) : hex(0xef476f));
      // The sign of s flips the slope, so the two passes cross. At 100 x 100 they run from (34,
      // 66) to (66, 34) for s = 1 and from (34, 34) to (66, 66) for s = -1.
      for (int s = -1; s <= 1; s += 2) k.stroke(w * 0.34, h / 2 + s * h * 0.16, w * 0.66, h / 2 - s * h * 0.16,
                                                 w * 0.09, {1, 1, 1});
      break;
    }
    default: break;
  }
}

}  // namespace zumbelo::assets
