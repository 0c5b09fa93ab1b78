// Pictures decoded ahead of their first frame: on a worker thread from the moment the game makes an image of the file.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/image_file.h"
#include "platform/sdl/picture_budget.h"
#include "platform/sdl/sdl_owners.h"

namespace platform::sdl {

class SheetDecoder;

// A scene makes its images (which reads their headers) before its first frame is drawn, and a
// scene that fades in shows nothing of itself for the first half of the fade: decoding starts
// at the first and is done, off the main thread, by the time the picture shows. The renderer
// takes each picture once, when it first draws it, and says when it lets go of it; one nothing
// takes is let go after a while. PNGs are read with libpng alone, on any thread at once; other
// kinds through SDL_image, one at a time.
class PictureStore {
 public:
  PictureStore();
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // The file will be drawn soon; `header` as read from it. Ignored when it is already decoded,
  // being decoded or held by the renderer, when its header refuses it, or when it would take the
  // pictures decoded ahead and not yet taken beyond `kAheadPixels`.
  void prefetch(const std::string& fullPath, const ImageHeader& header);

  struct Decoded {
    // ARGB8888; null when it cannot be decoded (`error` says why), or when its copy, smaller,
    // was made and alone kept (the renderer decodes it again if it draws it at another size).
    SurfacePtr pixels;
    int width = 0, height = 0;  // the picture's own size, also when only its copy was kept
    bool opaque = false;  // every pixel fully opaque
    std::string error;
    std::string warning;  // what the decoder passed over in a picture it did decode
    SurfacePtr copy;      // the whole picture at the size wantCopy asked for, made as the renderer makes its copies
  };
  // The file's header as prefetch was given it, else read now.
  ImageHeader header(const std::string& fullPath);
  // The picture decoded: taken from the worker's (waiting while it is still being decoded, and
  // decoding others queued meanwhile), else decoded now on the caller's thread (`header`: as
  // read from the file). From then on the caller holds it, until release().
  Decoded take(const std::string& fullPath, const ImageHeader& header);
  Decoded take(const std::string& fullPath) { return take(fullPath, header(fullPath)); }
  // The picture will be drawn whole at w x h pixels (a copy at its drawn size): the worker makes
  // that copy too, once the picture is decoded, so that take() hands it over made. Ignored for a
  // file prefetch was not given (or that is taken already).
  void wantCopy(const std::string& fullPath, int w, int h);
  // Whether take() would hand the picture over now without waiting (decoded, and its copy made).
  bool ready(const std::string& fullPath);
  // Whether the file is queued, being decoded or decoded ahead, and not taken yet.
  bool ahead(const std::string& fullPath);
  // The caller has let go of the picture: the next prefetch decodes it again.
  void release(const std::string& fullPath);

  // Once a frame: a picture decoded ahead that no frame took within `kKeepFrames` is let go.
  void endFrame();
  // (Twelve seconds at 60 frames a second: a win's panel comes nine seconds after its last pair.)
  static constexpr int kKeepFrames = 720;
  // At most this many pixels decoded ahead and not yet taken: the renderer's own budget, so files
  // far larger than the game's cannot fill the memory before a frame refuses them.
  static constexpr long long kAheadPixels = kPictureBudgetPixels;

  // A sheet a sprite will show in a moment (the game said so): its decoder starts now, with the
  // sheet's pieces and `ahead` as the renderer would give them (sheetPieces, sheetAhead), and
  // waits under `key` (sheetKey) for the renderer, which takes it when it draws the sprite.
  // Let go like a picture when no frame takes it.
  void prefetchSheet(const std::string& key, const std::string& fullPath, std::vector<SDL_Rect> pieces, int ahead);
  // The decoder started ahead under `key`, else one started now.
  std::unique_ptr<SheetDecoder> takeSheet(const std::string& key, const std::string& fullPath, std::vector<SDL_Rect> pieces,
                                          int ahead);
  void dropSheet(const std::string& key);  // one started ahead stops

  // Pictures and sheets decoded ahead and not yet taken, being decoded or waiting to be.
  std::size_t pending();
  // Waits until everything queued is decoded (a measurement's or a test's fixed point).
  void drain();

 private:
  struct Job {
    enum class State { Queued, Decoding, Done, Taken } state = State::Queued;
    ImageHeader header;
    Decoded result;
    int frames = 0;  // frames gone by since it was decoded
    long long ahead = 0;  // its share of the pixels ahead, until it is taken
    int copyW = 0, copyH = 0;  // the copy wanted; 0: none
  };
  void startWorker();  // with the lock held
  Decoded decode(const std::string& fullPath, const ImageHeader& header);
  // Lets go of a job and of its share of the pixels ahead; called with the lock held.
  void erase(std::unordered_map<std::string, Job>::iterator it);
  void taken(Job& job);  // the renderer holds it from now on; with the lock held
  // Decodes the oldest queued job; called with `lock` held, which it lets go while decoding.
  void decodeNext(std::unique_lock<std::mutex>& lock);
  void work();

  // SDL shares one description of each pixel format among all surfaces, made by the first
  // that asks: made here, on the thread that makes the store, every surface of the workers
  // reads the one that existed before they started.
  SDL_PixelFormat* argb_;
  std::mutex m_;
  std::mutex sdlImageM_;  // held around every SDL_image decode of the store's and of its sheet decoders'
  std::condition_variable done_;
  std::unordered_map<std::string, Job> jobs_;
  std::deque<std::string> queue_;
  long long aheadPixels_ = 0;  // of the jobs not taken
  bool working_ = false;  // the worker runs: started with work queued, gone once there is none
  bool stop_ = false;
  std::thread worker_;

  struct Sheet {
    std::unique_ptr<SheetDecoder> decoder;
    int frames = 0;
  };
  std::unordered_map<std::string, Sheet> sheets_;  // the main thread's alone
};

}  // namespace platform::sdl
