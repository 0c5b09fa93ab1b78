// Frame time of a full 24-card board (background, faces, covers, countdown bar) on the software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/runtime.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Pictures like the game's: an opaque background, cards and covers with transparent corners.
void writeImage(const std::string& file, int w, int h, Uint8 r, Uint8 g, Uint8 b, bool roundCorners, bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  const int rad = roundCorners ? std::min(w, h) / 8 : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int cx = x < rad ? rad - x : (x >= w - rad ? x - (w - rad - 1) : 0);
      int cy = y < rad ? rad - y : (y >= h - rad ? y - (h - rad - 1) : 0);
      Uint8 a = cx * cx + cy * cy > rad * rad ? 0 : 255;
      Uint8 shade = static_cast<Uint8>((x * 7 + y * 13) & 31);
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(r ^ shade), g, static_cast<Uint8>(b ^ shade), a);
    }
  if (jpeg) IMG_SaveJPG(s, file.c_str(), 85);
  else IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

struct Board {
  // `k`: pixels per content unit of the files (1 plain, 2 for "@2x" files drawn on a 2x screen).
  explicit Board(int k) {
    dir = fs::temp_directory_path() / ("zb-bench-" + std::to_string(::getpid()) + "-" + std::to_string(k));
    fs::create_directories(dir);
    const std::string sfx = k == 2 ? "@2x" : "";
    writeImage((dir / ("bg" + sfx + ".jpg")).string(), 768 * k, 1024 * k, 20, 90, 160, false, true);
    writeImage((dir / ("cover" + sfx + ".png")).string(), 120 * k, 140 * k, 200, 120, 40, true, false);
    writeImage((dir / ("pause" + sfx + ".png")).string(), 64 * k, 64 * k, 240, 240, 240, true, false);
    for (int i = 0; i < 12; ++i)
      writeImage((dir / ("face" + std::to_string(i) + sfx + ".png")).string(), 120 * k, 140 * k,
                 static_cast<Uint8>(20 * i), 200, static_cast<Uint8>(255 - 20 * i), true, false);

    RuntimeOptions o;
    o.screen = {"iPad", "iPhone OS", 768 * k, 1024 * k};
    o.resourceDir = dir.string();
    o.documentsDir = dir.string();
    o.echoLog = false;
    backend = std::make_unique<sdl::SdlBackend>(o.resourceDir);
    rt = std::make_unique<Runtime>(*backend, o);
    ContentConfig c{768, 1024, true, {{"@2x", 2}}};
    rt->display.configure(o.screen, c);

    Display& d = rt->display;
    auto bg = d.newImage("bg.jpg", 768, 1024);
    bg->x = 384;
    bg->y = 512;
    // 24 cards in 4 columns and 6 rows, every face shown under its cover (the heaviest frame).
    auto faces = d.newGroup(), covers = d.newGroup();
    for (int i = 0; i < 24; ++i) {
      double x = 768.0 / 5 * (i % 4 + 1), y = 140 + 150.0 * (i / 4);
      auto f = d.newImage("face" + std::to_string(i / 2) + ".png", 120, 140, faces);
      f->x = x;
      f->y = y;
      auto cv = d.newImage("cover.png", 120, 140, covers);
      cv->x = x;
      cv->y = y;
      cv->alpha = i % 3 == 0 ? 0.6 : 1;  // some covers mid-fade
    }
    // The countdown bar: a frame and a row of blocks, and the pause button.
    auto frame = d.newRect(384, 40, 600, 36);
    frame->setFill(Gradient{Color{60, 60, 60, 255}, Color{20, 20, 20, 255}, "down"});
    for (int i = 0; i < 30; ++i) {
      auto b = d.newRect(94 + 20 * i, 40, 16, 24);
      b->setFillColor(192, 0, 0);
    }
    auto pause = d.newImage("pause.png", 64, 64);
    pause->x = 720;
    pause->y = 40;

    renderer = std::make_unique<sdl::Renderer>(out.renderer(), backend->fonts());
  }
  ~Board() {
    renderer.reset();
    rt.reset();
    backend.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::unique_ptr<sdl::SdlBackend> backend;
  std::unique_ptr<Runtime> rt;
  sdl::Offscreen out{768, 1024};
  std::unique_ptr<sdl::Renderer> renderer;
};

// Arg 1: files at the content size. Arg 2: "@2x" files of a 1536 x 2048 iPad, scaled down to fit.
void BM_FullBoardFrame(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  board.renderer->draw(*board.rt);  // load the textures once, as the first frame of a level does
  board.out.flush();
  for (auto _ : state) {
    board.renderer->draw(*board.rt);
    board.out.flush();
    benchmark::DoNotOptimize(board.out.surface()->pixels);
  }
  state.counters["objects"] = static_cast<double>(board.rt->display.liveObjectCount());
}
BENCHMARK(BM_FullBoardFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
