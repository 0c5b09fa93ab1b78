// The in-window alert panel: dimmed game, title, message and a row of buttons, in output pixels.
#include "platform/sdl/alert_panel.h"

#include <algorithm>
#include <string>

#include "platform/sdl/renderer.h"

namespace platform::sdl {

// Lays out the newest open alert as a centred panel, draws it through the canvas and keeps the
// button rectangles so that a later press can be matched to them. record() works everything out
// afresh from the fitted screen size, and clears the alert id and the buttons first, so with no
// alert open buttonAt() finds nothing. buttonAt() reads only what the last record() left, in the
// same output pixels.
void AlertPanel::record(Runtime& rt, const ScreenFit& fit, TextureCache& textures, Canvas& canvas) {
  alertId_ = 0;
  buttons_.clear();
  std::vector<Alert> open = rt.system.openAlerts();
  if (open.empty()) return;
  const Alert& a = open.back();  // the newest is answered first
  alertId_ = a.id;

  const Display& d = rt.display;
  double sw = d.screen().pixelWidth * fit.scale, sh = d.screen().pixelHeight * fit.scale;
  double sx0 = fit.offsetX, sy0 = fit.offsetY;

  // Dim the game behind the panel.
  canvas.fill({static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sw), static_cast<float>(sh)},
       {0, 0, 0, 140}, true);

  // The height bound keeps the panel narrow on a wide screen: 1600 x 900 gives min(1280, 540) =
  // 540 and a font of 33 pixels.
  double pw = std::min(sw * 0.8, sh * 0.6);
  int fontPx = std::max(8, static_cast<int>(pw / 16));
  int pad = fontPx;
  const std::string font = "DejaVu Sans";
  Texture* title = a.title.empty() ? nullptr : textures.text(a.title, font, fontPx * 5 / 4, static_cast<int>(pw) - 2 * pad);
  Texture* msg = a.message.empty() ? nullptr : textures.text(a.message, font, fontPx, static_cast<int>(pw) - 2 * pad);
  // With no font to draw them in, the words take one line of the placeholder.
  const bool noWords = !title && !msg && !(a.title.empty() && a.message.empty());
  const double wordsH = noWords ? fontPx * 1.2 : 0;
  double buttonH = fontPx * 2.2;
  // Adds up the same steps y takes below, with pad / 2 in whole pixels in both places; a step
  // changed in only one of them would shift the buttons off their bottom margin.
  double ph = pad + (title ? title->h + pad / 2 : 0) + (msg ? msg->h : 0) + wordsH + pad + buttonH + pad;
  double px0 = sx0 + (sw - pw) / 2, py0 = sy0 + (sh - ph) / 2;

  canvas.fill({static_cast<float>(px0), static_cast<float>(py0), static_cast<float>(pw), static_cast<float>(ph)},
       {245, 245, 245, 255}, false);

  double y = py0 + pad;
  auto textLine = [&](Texture* t) {
    if (!t) return;
    double x0 = px0 + (pw - t->w) / 2;
    canvas.image(*t, {x0, y, x0 + t->w, y + t->h}, {20, 20, 20, 255});
    y += t->h;
  };
  textLine(title);
  if (title) y += pad / 2;
  textLine(msg);
  if (noWords) {
    // The width is estimated from the longer string at 0.6 of the font size per byte, capped at
    // the text width.
    const double chars = static_cast<double>(std::max(a.title.size(), a.message.size()));
    const double w = std::min(pw - 2.0 * pad, 0.6 * fontPx * chars);
    canvas.placeholder({px0 + (pw - w) / 2, y, px0 + (pw + w) / 2, y + wordsH}, 1);
    y += wordsH;
  }
  y += pad;

  // Counting at least one button keeps bw from dividing by zero when the alert has none. With pw
  // 540, pad 33 and two buttons, gap is 16.5 and bw is (540 - 66 - 16.5) / 2 = 228.75.
  std::size_t n = std::max<std::size_t>(1, a.buttons.size());
  double gap = pad / 2.0;
  double bw = (pw - 2 * pad - gap * static_cast<double>(n - 1)) / static_cast<double>(n);
  for (std::size_t i = 0; i < a.buttons.size(); ++i) {
    ButtonRect b{px0 + pad + static_cast<double>(i) * (bw + gap), y, bw, buttonH};
    buttons_.push_back(b);
    canvas.fill({static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)},
         {40, 110, 220, 255}, false);
    if (Texture* label = textures.text(a.buttons[i], font, fontPx, 0)) {
      double lx = b.x + (b.w - label->w) / 2, ly = b.y + (b.h - label->h) / 2;
      canvas.image(*label, {lx, ly, lx + label->w, ly + label->h}, {255, 255, 255, 255});
    } else if (!a.buttons[i].empty()) {
      const double lw = std::min(b.w - pad, 0.6 * fontPx * static_cast<double>(a.buttons[i].size())), lh = fontPx * 1.2;
      canvas.placeholder({b.x + (b.w - lw) / 2, b.y + (b.h - lh) / 2, b.x + (b.w + lw) / 2, b.y + (b.h + lh) / 2}, 1);
    }
  }
}

std::optional<AlertPanel::Hit> AlertPanel::buttonAt(double ox, double oy) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonRect& b = buttons_[i];
    // Right and bottom edges are exclusive, and a press in the gap between buttons hits nothing.
    if (ox >= b.x && ox < b.x + b.w && oy >= b.y && oy < b.y + b.h)
      return Hit{alertId_, static_cast<int>(i) + 1};
  }
  return std::nullopt;
}

}  // namespace platform::sdl
