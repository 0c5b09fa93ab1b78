// Drawing kit shared by every picture of the generator: colours, shaded outlined shapes, file output.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace zumbelo::assets {

struct RGB {
  double r = 0, g = 0, b = 0;
};
RGB hex(std::uint32_t rgb);
RGB mix(RGB a, RGB b, double t);
RGB lighten(RGB c, double t);
RGB darken(RGB c, double t);
void setColor(cairo_t* cr, RGB c, double alpha = 1);
// The dark ink of outlines and lines, and the outline a shape of colour c gets: its own
// colour darkened towards that ink.
inline constexpr RGB kInkDark{0x2b / 255.0, 0x1d / 255.0, 0x3a / 255.0};
RGB outlineOf(RGB c);

// A cairo image surface that owns its context; saved as PNG (with alpha) or JPG.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Writes by the file's extension; creates missing folders. Throws on failure.
  void save(const std::string& file) const;

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Friendly cartoon shapes: every shape gets a soft light-from-top-left shading and a dark outline.
class Ink {
 public:
  Ink(cairo_t* cr, double outline) : cr_(cr), lw_(outline) {}
  cairo_t* cr() const { return cr_; }
  double outline() const { return lw_; }
  void setOutline(double lw) { lw_ = lw; }

  // Fills the current path shaded in c and outlines it.
  void paint(RGB c, bool outlined = true);
  void paintFlat(RGB c, double alpha = 1);

  void ellipse(double cx, double cy, double rx, double ry, RGB c);
  void circle(double cx, double cy, double r, RGB c) { ellipse(cx, cy, r, r, c); }
  void rrect(double x, double y, double w, double h, double r, RGB c);
  void poly(std::initializer_list<double> xy, RGB c);
  void star(double cx, double cy, int points, double rOuter, double rInner, double rotation, RGB c);
  void shape(const std::function<void(cairo_t*)>& build, RGB c);
  // A stroked line with round ends: its outline colour under, its colour on top.
  void stroke(double x0, double y0, double x1, double y1, double width, RGB c);
  void curve(double x0, double y0, double cx0, double cy0, double cx1, double cy1, double x1, double y1, double width,
             RGB c);

  // Face parts.
  void eye(double cx, double cy, double r, double lookX = 0, double lookY = 0);
  void smile(double cx, double cy, double r, double width = 0);
  void cheek(double cx, double cy, double r);
  void sparkle(double cx, double cy, double r, RGB c);

 private:
  void finish(RGB c, bool outlined);
  cairo_t* cr_;
  double lw_;
};

// Adds a path to the context.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathStar(cairo_t* cr, double cx, double cy, int points, double rOuter, double rInner, double rotation);

// Bold text centred on (cx, cy), filled in c with a dark outline, fitted to maxWidth.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB c, double maxWidth,
           double outline);

// Deterministic pseudo-random numbers for scattered decorations.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t s_;
};

}  // namespace zumbelo::assets
