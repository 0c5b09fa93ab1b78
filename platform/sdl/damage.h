// What one frame draws, as a list of operations, and the screen rectangles that differ from the last frame.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sdl {

// One drawing step of a frame, in output pixels. Two equal operations draw equal pixels, so
// comparing a frame's list with the last one's tells what changed without looking at pixels.
struct DrawOp {
  enum class Kind : std::uint8_t { Copy, Fill, Gradient, Line };
  Kind kind = Kind::Fill;
  std::uint64_t texture = 0;  // serial of the texture copied (never reused), 0: none
  SDL_Rect src{};             // Copy: source rectangle in the texture
  SDL_FRect area{};           // Copy, Fill: destination; Line: from (x, y) to (x + w, y + h)
  std::array<SDL_Color, 4> colors{};  // Copy: [0] tint; Fill, Line: [0] colour; Gradient: the corners
  Uint8 alpha = 255;          // Copy: alpha modulation
  bool blend = false;
  std::uint8_t flip = 0;      // SDL_RendererFlip bits
  SDL_Rect bounds{};          // every pixel the operation may touch

  bool operator==(const DrawOp& o) const;
};

// The integer rectangle holding a floating one (and a pixel's margin for edges that round outward).
SDL_Rect coverOf(const SDL_FRect& r, int margin);

// Rectangles to redraw, kept few: a rectangle that overlaps or nearly touches another merges with it.
class Damage {
 public:
  void add(const SDL_Rect& r);
  // Clipped to the output; at most `kMaxRects`, else their bounding box.
  std::vector<SDL_Rect> rects(int outW, int outH) const;
  bool empty() const { return rects_.empty(); }
  static constexpr std::size_t kMaxRects = 8;

 private:
  std::vector<SDL_Rect> rects_;
};

// Where `now` differs from `before`: the operations outside the longest common start and end
// of the two lists, old and new, mark their bounds. Every pixel outside those bounds is covered
// by the same operations in the same order in both frames, so it keeps its colour.
//
// That holds only while the compositor keeps three promises:
// - A texture's serial names pixels that never change: a texture whose pixels change (a new
//   picture, a copy made again) gets a new serial, so two equal operations copy equal pixels.
// - An operation's bounds hold every pixel it touches (an edge that rounds outward included):
//   a pixel outside the bounds of every operation that differs keeps its colour.
// - A clipped replay gives the same pixels as a whole one: drawing the list clipped to a
//   rectangle colours each pixel inside it exactly as drawing the whole list does (one-to-one
//   copies, fills, gradients by whole rows, lines by whole pixels).
Damage changedArea(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now);

}  // namespace platform::sdl
