// Sprite sheets: the two-frame win and lose sprites and the 44-frame theme-complete celebration.
#include <algorithm>
#include <cmath>
#include <map>

#include "assets/generator/art.h"

#include "overlay/overlay_art.h"
#include "overlay/theme_level.h"

namespace zumbelo::assets {

namespace {

// Where the figure of a win or lose frame stands (frame units of the large picture, 634 wide).
// The overlay puts the Facebook and Twitter buttons above the panel at its right and the status
// word in the middle: on the large panel the word sits inside the panel, so the figure takes the
// left of the strip above it; on the small panel the word stands above the panel, so the figure
// goes into the panel's empty middle, between the word and the row of buttons.
struct FigureAt { double x, y; };
FigureAt figureAt(double w) { return w > 400 ? FigureAt{235, 92} : FigureAt{317, 282}; }

// Win: three smiling stars and confetti below the panel; the two frames bounce.
void winFrame(cairo_t* cr, double w, double h, int frame) {
  const double u = w / 634;
  Ink k(cr, 4 * u);
  const FigureAt at = figureAt(w);
  const double bounce = frame == 1 ? 0 : -12 * u;
  const std::uint32_t cols[3] = {0xffd60a, 0xffb703, 0xffd60a};
  for (int i = 0; i < 3; ++i) {
    const double cx = (at.x + (i - 1) * 150) * u, r = (i == 1 ? 78 : 58) * u;
    const double cy = (at.y + (i == 1 ? -8 : 12)) * u + (i == 1 ? bounce : -bounce * 0.5);
    const double rot = (i - 1) * 0.25 + (frame == 1 ? 0 : (i - 1) * -0.12);
    k.star(cx, cy, 5, r, r * 0.48, rot, hex(cols[i]));
    k.eye(cx - r * 0.2, cy - r * 0.02, r * 0.12);
    k.eye(cx + r * 0.2, cy - r * 0.02, r * 0.12);
    k.smile(cx, cy + r * 0.12, r * 0.16);
  }
  Rng rng(frame == 1 ? 101 : 202);
  const std::uint32_t confetti[5] = {0xff595e, 0x1982c4, 0x8ac926, 0x6a4c93, 0xff924c};
  for (int i = 0; i < 34; ++i) {
    const double x = rng.range(20 * u, w - 20 * u), y = rng.range(600 * u, h - 16 * u), s = rng.range(6, 11) * u;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, M_PI));
    pathRoundRect(cr, -s, -s / 2, 2 * s, s, s * 0.3);
    k.paint(hex(confetti[i % 5]), false);
    cairo_restore(cr);
  }
  for (int i = 0; i < 6; ++i)
    k.sparkle(rng.range((at.x - 200) * u, (at.x + 200) * u), rng.range((at.y - 80) * u, (at.y + 60) * u),
              rng.range(10, 18) * u, {1, 1, 1});
}

// Time over: a friendly alarm clock, ringing from side to side, and drops below the panel.
void loseFrame(cairo_t* cr, double w, double h, int frame) {
  const double u = w / 634;
  Ink k(cr, 4 * u);
  const FigureAt at = figureAt(w);
  const double tilt = frame == 1 ? -0.12 : 0.12;
  cairo_save(cr);
  cairo_translate(cr, at.x * u, at.y * u);
  cairo_rotate(cr, tilt);
  for (int s = -1; s <= 1; s += 2) {
    k.circle(s * 52 * u, -58 * u, 24 * u, hex(0xff595e));
    k.stroke(s * 42 * u, 58 * u, s * 58 * u, 80 * u, 8 * u, hex(0x6c757d));
  }
  k.circle(0, 0, 70 * u, hex(0xff595e));
  k.circle(0, 0, 56 * u, hex(0xfff8e7));
  k.stroke(0, 0, 0, -38 * u, 6 * u, hex(0x343a40));
  k.stroke(0, 0, 30 * u, 6 * u, 6 * u, hex(0x343a40));
  k.eye(-22 * u, -16 * u, 9 * u, 0, 0.5);
  k.eye(22 * u, -16 * u, 9 * u, 0, 0.5);
  // An "oh!" mouth.
  k.ellipse(0, 26 * u, 9 * u, 11 * u, hex(0xc9184a));
  cairo_restore(cr);
  // Ringing lines.
  for (int s = -1; s <= 1; s += 2) {
    const double x = (at.x + s * (112 + (frame == 1 ? 0 : 10))) * u;
    for (int i = -1; i <= 1; ++i)
      k.stroke(x, (at.y + i * 26) * u, x + s * 22 * u, (at.y + i * 34) * u, 6 * u, hex(0xffd166));
  }
  Rng rng(frame == 1 ? 303 : 404);
  for (int i = 0; i < 8; ++i) {
    const double x = rng.range(40 * u, w - 40 * u), y = rng.range(612 * u, h - 30 * u);
    k.shape([&](cairo_t* c) {
      cairo_move_to(c, x, y - 14 * u);
      cairo_curve_to(c, x + 10 * u, y, x + 8 * u, y + 10 * u, x, y + 10 * u);
      cairo_curve_to(c, x - 8 * u, y + 10 * u, x - 10 * u, y, x, y - 14 * u);
      cairo_close_path(c);
    }, hex(0x90e0ef));
  }
}

// One step of the celebration inside its trimmed box (picture units): a trophy on a podium that
// grows up from the base line, then stars, a banner, balloons and fireworks joining in.
void celebration(cairo_t* cr, int step, double bx, double by, double bw, double bh, double pw) {
  const double u = pw / 768;
  Ink k(cr, 4 * u);
  const double base = by + bh;
  const double cx = bx + bw / 2;
  // Podium.
  const double podH = std::min(bh * 0.22, 70 * u);
  k.rrect(cx - bw * 0.3, base - podH, bw * 0.6, podH, 10 * u, hex(0x9b5de5));
  label(cr, "1", cx, base - podH / 2, podH * 0.7, hex(0xffd60a), bw * 0.2, 2 * u);
  // Trophy: its size follows the step, capped to fit under the decorations.
  const double room = bh - podH;
  const double growth = std::min(1.0, 0.7 + step * 0.02);
  const double th = std::min(room * (step >= 22 ? 0.7 : 0.92), 420 * u) * growth;
  const double tw = std::min(th * 0.8, bw * 0.7);
  const double ty = base - podH - th;
  const RGB gold = hex(0xffc300);
  k.rrect(cx - tw * 0.3, base - podH - th * 0.14, tw * 0.6, th * 0.14, 6 * u, darken(gold, 0.15));
  k.rrect(cx - tw * 0.07, base - podH - th * 0.38, tw * 0.14, th * 0.26, 4 * u, gold);
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * tw * 0.38, ty + th * 0.28, tw * 0.14, 0, 2 * M_PI);
    setColor(cr, hex(0x5c4400));
    cairo_set_line_width(cr, tw * 0.08);
    cairo_stroke_preserve(cr);
    setColor(cr, gold);
    cairo_set_line_width(cr, tw * 0.045);
    cairo_stroke(cr);
  }
  k.shape([&](cairo_t* c) {
    cairo_move_to(c, cx - tw * 0.42, ty);
    cairo_line_to(c, cx + tw * 0.42, ty);
    cairo_curve_to(c, cx + tw * 0.42, ty + th * 0.5, cx + tw * 0.2, ty + th * 0.62, cx, ty + th * 0.62);
    cairo_curve_to(c, cx - tw * 0.2, ty + th * 0.62, cx - tw * 0.42, ty + th * 0.5, cx - tw * 0.42, ty);
    cairo_close_path(c);
  }, gold);
  k.star(cx, ty + th * 0.26, 5, tw * 0.14, tw * 0.06, 0, hex(0xfff3b0));
  // Stars pop out one by one round the trophy.
  Rng rng(1000 + step);
  const int stars = std::min(10, 1 + step / 3);
  for (int i = 0; i < stars; ++i) {
    const double a = M_PI * (1.05 + 0.9 * i / std::max(1, stars - 1));
    const double r = std::min(bw * 0.46, tw * 0.9 + 40 * u);
    const double sx = std::clamp(cx + r * std::cos(a), bx + 24 * u, bx + bw - 24 * u);
    const double sy = std::clamp(ty + th * 0.4 + r * 0.6 * std::sin(a), by + 24 * u, base - podH - 10 * u);
    k.star(sx, sy, 5, (16 + 6 * (i % 3)) * u, (7 + 3 * (i % 3)) * u, rng.range(-0.3, 0.3),
           hex(i % 2 ? 0xffd60a : 0xff9f1c));
  }
  // Balloons rise from step 16 on, higher each step.
  if (step >= 16) {
    const int n = std::min(4, (step - 14) / 2);
    const std::uint32_t cols[4] = {0xef476f, 0x118ab2, 0x06d6a0, 0xf15bb5};
    for (int i = 0; i < n; ++i) {
      const double side = i % 2 ? 1 : -1;
      const double bxp = cx + side * (bw * (0.3 + 0.1 * (i / 2)));
      const double byp = by + bh * 0.12 + (i / 2) * 50 * u;
      k.curve(bxp, byp + 44 * u, bxp - side * 10 * u, byp + 100 * u, bxp + side * 10 * u, byp + 150 * u,
              bxp, base - podH, 2 * u, hex(0x6c757d));
      k.ellipse(std::clamp(bxp, bx + 46 * u, bx + bw - 46 * u), byp, 44 * u, 54 * u, hex(cols[i]));
    }
  }
  // A banner over everything once the trophy stands.
  if (step >= 22) {
    const double bannerY = by + std::min(bh * 0.1, 60 * u) + 10 * u;
    const double bwid = bw * 0.78, bht = std::min(70 * u, bh * 0.1);
    k.poly({cx - bwid / 2 - 30 * u, bannerY + bht * 0.2, cx - bwid / 2 + 6 * u, bannerY + bht * 0.2,
            cx - bwid / 2 + 6 * u, bannerY + bht * 1.2, cx - bwid / 2 - 30 * u, bannerY + bht * 1.2,
            cx - bwid / 2 - 14 * u, bannerY + bht * 0.7}, hex(0xc9184a));
    k.poly({cx + bwid / 2 + 30 * u, bannerY + bht * 0.2, cx + bwid / 2 - 6 * u, bannerY + bht * 0.2,
            cx + bwid / 2 - 6 * u, bannerY + bht * 1.2, cx + bwid / 2 + 30 * u, bannerY + bht * 1.2,
            cx + bwid / 2 + 14 * u, bannerY + bht * 0.7}, hex(0xc9184a));
    k.rrect(cx - bwid / 2, bannerY, bwid, bht, 8 * u, hex(0xef476f));
    label(cr, "Well done!", cx, bannerY + bht / 2, bht * 0.62, {1, 1, 1}, bwid * 0.86, 2 * u);
  }
  // Fireworks at the top in the last steps; the final pictures alternate their colours.
  if (step >= 36) {
    const int n = step >= 40 ? 3 : step - 35;
    const bool alt = step % 2 == 0;
    for (int i = 0; i < n; ++i) {
      const double fx = bx + bw * (0.18 + 0.32 * i), fy = by + 40 * u + (i % 2) * 20 * u;
      const RGB c = hex((i + alt) % 2 ? 0xffd60a : 0x4cc9f0);
      for (int r = 0; r < 12; ++r) {
        const double a = r * M_PI / 6 + (alt ? M_PI / 12 : 0);
        cairo_move_to(cr, fx + 8 * u * std::cos(a), fy + 8 * u * std::sin(a));
        cairo_line_to(cr, fx + 34 * u * std::cos(a), fy + 34 * u * std::sin(a));
      }
      setColor(cr, c);
      cairo_set_line_width(cr, 5 * u);
      cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 3 + step / 4; ++i)
    k.sparkle(rng.range(bx + 10 * u, bx + bw - 10 * u), rng.range(by + 10 * u, base - podH), rng.range(6, 14) * u,
              {1, 1, 1});
}

}  // namespace

void drawCelebration(cairo_t* cr, int step, double x, double y, double w, double h, double pictureWidth) {
  celebration(cr, step, x, y, w, h, pictureWidth);
}

void drawWinLoseSheet(cairo_t* cr, const AssetEntry& e) {
  // The frames the overlay cuts from this sheet.
  const OverlayArt& art = overlayArtFor(e.large ? Layout::Large : Layout::Small);
  const StatusSheet& sheet = e.art == Art::WinSheet ? art.win : art.lose;
  for (int f = 1; f <= 2; ++f) {
    const platform::SheetFrame& r = f == 1 ? sheet.frame1 : sheet.frame2;
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_translate(cr, r.x, r.y);
    if (e.art == Art::WinSheet)
      winFrame(cr, r.width, r.height, f);
    else
      loseFrame(cr, r.width, r.height, f);
    cairo_restore(cr);
  }
}

void drawThemeCompleteSheet(cairo_t* cr, const AssetEntry& e) {
  const ThemeSheetModule& module = e.large ? ThemeLevel() : ThemeLevel_iPhone();
  const platform::ImageSheetLayout& sheetLayout = module.getSheet();
  const double fx = static_cast<double>(e.width) / sheetLayout.sheetContentWidth;
  const double fy = static_cast<double>(e.height) / sheetLayout.sheetContentHeight;
  // Frames that share a rectangle share a picture: draw each rectangle once, as its first frame.
  std::map<std::pair<int, int>, int> drawn;
  for (std::size_t i = 0; i < sheetLayout.frames.size(); ++i) {
    const platform::SheetFrame& f = sheetLayout.frames[i];
    if (!drawn.emplace(std::make_pair(f.x, f.y), static_cast<int>(i) + 1).second) continue;
    const double pictureWidth = f.trimmed() ? f.sourceWidth : f.width;
    cairo_save(cr);
    cairo_scale(cr, fx, fy);
    cairo_rectangle(cr, f.x, f.y, f.width, f.height);
    cairo_clip(cr);
    // Picture space: the trimmed rectangle's corner sits at (sourceX, sourceY) of the picture.
    cairo_translate(cr, f.x - f.sourceX, f.y - f.sourceY);
    celebration(cr, static_cast<int>(i) + 1, f.sourceX, f.sourceY, f.width, f.height, pictureWidth);
    cairo_restore(cr);
  }
}

}  // namespace zumbelo::assets
