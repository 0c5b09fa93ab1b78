// Decoding pictures for the window: each file once, straight into the pixels that are drawn.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/image_file.h"
#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

// The whole picture as 32-bit ARGB; null with `error` set when the file is unreadable or its
// header declares a size above the display's limit (nothing is decoded then). What the decoder
// passed over in a picture it did decode (a damaged side chunk) goes to `warning`. PNG files are
// read with libpng alone (on any thread, several at once), other kinds through SDL_image.
SurfacePtr decodePicture(const std::string& fullPath, std::string& error, std::string* warning = nullptr);
// The same with the file's header already read.
SurfacePtr decodePicture(const std::string& fullPath, const ImageHeader& header, std::string& error,
                         std::string* warning = nullptr);
// A PNG file whole, as decodePicture reads it; `isPng` false (and null) when the file is not a
// PNG, which is left for SDL_image.
SurfacePtr decodePng(const std::string& fullPath, std::string& error, bool& isPng, std::string* warning = nullptr);
// The whole ARGB picture smoothed to w x h pixels, pixel for pixel as the window's software
// renderer draws it scaled onto a cleared target with no blending (its drawn-size copies).
SurfacePtr drawnSizeCopy(SDL_Surface* picture, int w, int h);
// True when every pixel of a 32-bit surface with an alpha channel is fully opaque.
bool surfaceOpaque(SDL_Surface* s);

// The rectangle of a sheet's frame (1-based) in the file's pixels.
SDL_Rect fileRect(const ImageSheet& sheet, int frame);
// What names a sheet's decoded pieces: the file and its frame table (two tables of one file
// cut different rectangles).
std::string sheetKey(const std::string& fullPath, const ImageSheet& sheet);
// The distinct rectangles a sheet's frames use, and for each frame (in order) its piece.
std::vector<SDL_Rect> sheetPieces(const ImageSheet& sheet, std::vector<int>& pieceOfFrame);
// Pieces a sheet's decoder holds ahead of the frame shown: for a sprite that plays once (it lets
// go of each frame it has passed) enough that the next band of the sheet's frames is read while
// the one above is shown (rows come in order and a band's pieces end on its last rows: with six,
// the iPad's theme-complete animation waited some 15 ms for a band near its start); all of them
// (0) for one that loops.
inline int sheetAhead(bool playsOnce) { return playsOnce ? 9 : 0; }

// Decodes the given rectangles of an image sheet on a worker thread, row by row, never holding
// the whole sheet: each rectangle's pixels are handed over as soon as its last row is read, so
// the first frames of an animation can be shown while the rest is still decoding. With `ahead`
// above 0 it stops reading once that many pieces are held and not yet released (an animation
// that plays once lets go of its frames as it passes them), unless a piece is waited for.
class SheetDecoder {
 public:
  // `otherKinds`: held around a decode through SDL_image (a sheet that is not a PNG read row by
  // row), which SDL_image is not made for on two threads at once.
  SheetDecoder(std::string fullPath, std::vector<SDL_Rect> rects, int ahead = 0, std::mutex* otherKinds = nullptr);
  ~SheetDecoder();
  SheetDecoder(const SheetDecoder&) = delete;
  SheetDecoder& operator=(const SheetDecoder&) = delete;

  struct Piece {
    int index = 0;
    SurfacePtr pixels;
  };
  // The pieces finished since the last call.
  std::vector<Piece> takeFinished();
  // Waits until piece `index` is finished (or taken before), or the decoding ended without it.
  void waitFor(int index);
  // A piece handed over is no longer held: the decoder may read further.
  void release();
  // Waits until the decoder reads no further of its own accord: it holds `ahead` pieces not yet
  // released and none is waited for, or the decoding has ended (a measurement's or a test's
  // fixed point; the renderer never waits for it).
  void waitUntilIdle();
  // Decoding has ended (every piece handed over, or the file failed).
  bool ended();
  std::string error();
  // What the decoder passed over in a sheet it did decode; empty when nothing.
  std::string warning();

 private:
  void run();
  void finish(int index, SurfacePtr pixels);
  bool mayRead();  // false: stop, the decoder is being destroyed
  std::string path_;
  std::vector<SDL_Rect> rects_;
  std::mutex* otherKinds_;
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<Piece> finished_;
  std::vector<bool> handed_;
  bool ended_ = false;
  bool stop_ = false;
  bool paused_ = false;  // the worker waits for a release (or a wait, or the end)
  int ahead_ = 0, held_ = 0, waited_ = -1;
  std::string error_, warning_;
  std::thread worker_;
};

}  // namespace platform::sdl
