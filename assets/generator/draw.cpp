// Drawing kit: colours, shaded shapes, text and PNG/JPG output for the generator.
#include "assets/generator/draw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace zumbelo::assets {

// Turns colours and simple geometry into cairo calls and writes the finished surface to disk. The
// path functions only add to the context's current path; the Ink methods then fill or stroke it,
// which also empties it for the next shape. Most shapes end in Ink::finish, so shading and outline
// are decided in one place. Ink borrows its context and leaves source and line width changed, so
// code that draws directly must set its own, while label restores what it found.
RGB hex(std::uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB lighten(RGB c, double t) { return mix(c, {1, 1, 1}, t); }
RGB darken(RGB c, double t) { return mix(c, {0, 0, 0}, t); }
void setColor(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
RGB outlineOf(RGB c) { return mix(darken(c, 0.55), kInkDark, 0.35); }

Canvas::Canvas(int width, int height) : w_(width), h_(height) {
  // On failure cairo returns an object in an error state, not null, and the context inherits it;
  // generateAsset finds it through cairo_status.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::save(const std::string& file) const {
  // Pending drawing must reach the pixel memory before it is read directly below.
  cairo_surface_flush(surface_);
  std::filesystem::path p(file);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  const std::string ext = p.extension().string();
  if (ext == ".png") {
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file);
    return;
  }
  if (ext != ".jpg") throw std::runtime_error("unknown image type: " + file);
  // JPG has no alpha: composite over white, then hand plain RGB to SDL_image.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
  if (!rgb) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  const unsigned char* src = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < h_; ++y) {
    // Cairo stores each pixel as a native-endian 32-bit word, so shifts find the channels on any
    // machine. Rows may be padded on both sides, hence stride and pitch instead of the width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
    auto* out = static_cast<unsigned char*>(rgb->pixels) + y * rgb->pitch;
    for (int x = 0; x < w_; ++x) {
      const std::uint32_t px = row[x];  // premultiplied ARGB
      const unsigned a = px >> 24;
      // The colour is already multiplied by alpha, so adding 255 - a puts it over white.
      // Half-opaque red with a = 128 and red = 128 gives 255 for red and 127 for the others; as a
      // channel never exceeds a, the sum fits a byte.
      out[3 * x + 0] = static_cast<unsigned char>(((px >> 16) & 255) + (255 - a));
      out[3 * x + 1] = static_cast<unsigned char>(((px >> 8) & 255) + (255 - a));
      out[3 * x + 2] = static_cast<unsigned char>((px & 255) + (255 - a));
    }
  }
  const int rc = IMG_SaveJPG(rgb, file.c_str(), 88);
  // Freed before the result is checked, so the throw below does not leak it.
  SDL_FreeSurface(rgb);
  if (rc != 0) throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
}

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corners overlap: w = 10, h = 4, r = 6 is
  // cut to 2.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by zero would put the context into a lasting error state, so an empty ellipse adds
  // nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore, but the scaling does not, so a later stroke has the same width
  // all round.
  cairo_restore(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, int points, double ro, double ri, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between outer and inner radius, 36 degrees apart for five points, with the
    // first pointing up when rot is 0.
    const double a = rot - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2) ? ri : ro;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Ink::finish(RGB c, bool outlined) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
  // The lower bound keeps the gradient's radius above zero for an empty or flat path.
  const double w = std::max(x1 - x0, 1e-3), h = std::max(y1 - y0, 1e-3);
  // For a 100 by 100 shape at the origin the highlight sits at (35, 30) and fades out to a circle
  // of radius 75 around (45, 45), which puts the light at the top left.
  cairo_pattern_t* g = cairo_pattern_create_radial(x0 + 0.35 * w, y0 + 0.3 * h, 0, x0 + 0.45 * w, y0 + 0.45 * h,
                                                   0.75 * std::max(w, h));
  const RGB hi = lighten(c, 0.45), lo = darken(c, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr_, g);
  if (outlined && lw_ > 0) {
    // The fill keeps the path for the stroke, which is centred on the edge and so extends half of
    // lw_ beyond the shape.
    cairo_fill_preserve(cr_);
    setColor(cr_, outlineOf(c));
    cairo_set_line_width(cr_, lw_);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
  // The context holds its own reference to the pattern, so this gives up only ours.
  cairo_pattern_destroy(g);
}

void Ink::paint(RGB c, bool outlined) { finish(c, outlined); }

void Ink::paintFlat(RGB c, double alpha) {
  setColor(cr_, c, alpha);
  cairo_fill(cr_);
}

void Ink::ellipse(double cx, double cy, double rx, double ry, RGB c) {
  pathEllipse(cr_, cx, cy, rx, ry);
  finish(c, true);
}

void Ink::rrect(double x, double y, double w, double h, double r, RGB c) {
  pathRoundRect(cr_, x, y, w, h, r);
  finish(c, true);
}

void Ink::poly(std::initializer_list<double> xy, RGB c) {
  const double* p = xy.begin();
  cairo_new_sub_path(cr_);
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr_, p[i], p[i + 1]);
    else
      cairo_line_to(cr_, p[i], p[i + 1]);
  }
  cairo_close_path(cr_);
  finish(c, true);
}

void Ink::star(double cx, double cy, int points, double ro, double ri, double rot, RGB c) {
  pathStar(cr_, cx, cy, points, ro, ri, rot);
  finish(c, true);
}

void Ink::shape(const std::function<void(cairo_t*)>& build, RGB c) {
  // Drops any leftover path first. The callback should only build a path, since finish does the
  // painting.
  cairo_new_path(cr_);
  build(cr_);
  finish(c, true);
}

void Ink::stroke(double x0, double y0, double x1, double y1, double width, RGB c) {
  const RGB ol = outlineOf(c);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  setColor(cr_, ol);
  // The wider stroke underneath leaves lw_ visible on each side: width 8 with lw_ 2 draws 12 under
  // 8. curve works the same way.
  cairo_set_line_width(cr_, width + 2 * lw_);
  cairo_stroke_preserve(cr_);
  setColor(cr_, c);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Ink::curve(double x0, double y0, double cx0, double cy0, double cx1, double cy1, double x1, double y1,
                double width, RGB c) {
  const RGB ol = outlineOf(c);
  cairo_move_to(cr_, x0, y0);
  cairo_curve_to(cr_, cx0, cy0, cx1, cy1, x1, y1);
  setColor(cr_, ol);
  cairo_set_line_width(cr_, width + 2 * lw_);
  cairo_stroke_preserve(cr_);
  setColor(cr_, c);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Ink::eye(double cx, double cy, double r, double lookX, double lookY) {
  pathEllipse(cr_, cx, cy, r, r * 1.1);
  setColor(cr_, {1, 1, 1});
  cairo_fill_preserve(cr_);
  setColor(cr_, kInkDark);
  cairo_set_line_width(cr_, lw_ * 0.8);
  cairo_stroke(cr_);
  const double pr = r * 0.58;
  // At a full sideways look the pupil reaches 0.3 r + 0.58 r = 0.88 r, still inside the white.
  pathEllipse(cr_, cx + lookX * r * 0.3, cy + lookY * r * 0.3, pr, pr * 1.1);
  setColor(cr_, hex(0x1e1430));
  cairo_fill(cr_);
  pathEllipse(cr_, cx + lookX * r * 0.3 - pr * 0.35, cy + lookY * r * 0.3 - pr * 0.4, pr * 0.35, pr * 0.35);
  setColor(cr_, {1, 1, 1});
  cairo_fill(cr_);
}

void Ink::smile(double cx, double cy, double r, double width) {
  cairo_new_sub_path(cr_);
  // With y pointing down, 36 to 144 degrees is the lower arc, and its lowest point lies at cy +
  // 0.7 r.
  cairo_arc(cr_, cx, cy - r * 0.3, r, M_PI * 0.2, M_PI * 0.8);
  setColor(cr_, kInkDark);
  cairo_set_line_width(cr_, width > 0 ? width : lw_ * 0.9);
  cairo_stroke(cr_);
}

void Ink::cheek(double cx, double cy, double r) {
  pathEllipse(cr_, cx, cy, r, r * 0.7);
  setColor(cr_, hex(0xff6f91), 0.45);
  cairo_fill(cr_);
}

void Ink::sparkle(double cx, double cy, double r, RGB c) {
  pathStar(cr_, cx, cy, 4, r, r * 0.28, 0);
  setColor(cr_, c);
  cairo_fill(cr_);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB c, double maxWidth,
           double outline) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  if (maxWidth > 0 && ext.width > maxWidth) {
    size *= maxWidth / ext.width;
    cairo_set_font_size(cr, size);
    // Measured again because the centring below needs the extents at the new size. Text 200 wide
    // at size 40 with a limit of 150 drops to size 30.
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, text.c_str());
  if (outline > 0) {
    setColor(cr, kInkDark);
    // The fill afterwards covers the inner half of this stroke, leaving a rim of the requested
    // width.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

std::uint64_t Rng::next() {
  // A state of zero would stay zero for good; the + 1 in the constructor keeps seed 0 away from
  // it.
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return s_ * 2685821657736338717ull;
}

// The top 53 bits divided by 2^53 fit a double exactly, and the largest result is just below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace zumbelo::assets
