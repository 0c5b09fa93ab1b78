// zb_snapshot: boots the game on the SDL renderer into an off-screen surface, drives it from a
// script on the virtual clock and saves PNG pictures of chosen moments, for reviewing every screen.
//
// Usage: zb_snapshot --montage OUT.png IN.png...   (pictures side by side, for comparing devices)
//        zb_snapshot [--device PRESET] [--height PX] [--data-dir DIR] [--resources DIR] [--seed N] < script
// Script, one command a line ('#' starts a comment):
//   advance MS          move the virtual clock
//   tap X Y             a tap at content coordinates
//   tapimg PATH [N]     a tap at the centre of the Nth (default 1st) shown object drawn from PATH
//   tapcard K           a tap on the card dealt to slot K (through its cover)
//   win                 turns every pair of the board, matching ones together, 1300 ms apart
//   list                print every shown image, button, text and rectangle with its bounds
//   shot FILE [X0 Y0 X1 Y1]  save the current frame as a PNG (or that content rectangle, enlarged)
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "zumbelo/app.h"
#include "zumbelo/cli.h"
#include "zumbelo/window_setup.h"

namespace {

using namespace platform;

void collect(const DisplayRef& o, std::vector<DisplayRef>& out) {
  out.push_back(o);
  if (o->kind() == Kind::Group || o->kind() == Kind::Button || o->kind() == Kind::Switch)
    for (const auto& c : static_cast<const Group&>(*o).children()) collect(c, out);
}

std::vector<DisplayRef> everything(Runtime& rt) {
  std::vector<DisplayRef> out;
  for (const auto& c : rt.display.stage()->children()) collect(c, out);
  return out;
}

std::string pathOf(const DisplayObject& o) {
  if (auto* img = dynamic_cast<const Image*>(&o)) return img->path();
  if (auto* b = dynamic_cast<const Button*>(&o)) return b->options().defaultFile;
  if (auto* s = dynamic_cast<const Sprite*>(&o)) return s->sheet() ? s->sheet()->path : "";
  return {};
}

bool save(SDL_Surface* s, const std::string& file) {
  std::error_code ec;
  auto parent = std::filesystem::path(file).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return IMG_SavePNG(s, file.c_str()) == 0;
}

// Lays the pictures side by side, each scaled to the height of the first, on a grey sheet.
int montage(const std::string& out, const std::vector<std::string>& ins) {
  std::vector<SDL_Surface*> pics;
  for (const auto& f : ins)
    if (SDL_Surface* s = IMG_Load(f.c_str())) pics.push_back(s);
    else std::cerr << "zb_snapshot: cannot read " << f << "\n";
  if (pics.empty()) return 1;
  const int h = pics.front()->h, gap = 8;
  int w = gap;
  for (auto* p : pics) w += p->w * h / p->h + gap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h + 2 * gap, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 90, 90, 90));
  int x = gap;
  for (auto* p : pics) {
    SDL_Rect dst{x, gap, p->w * h / p->h, h};
    SDL_BlitScaled(p, nullptr, sheet, &dst);
    x += dst.w + gap;
    SDL_FreeSurface(p);
  }
  const bool ok = save(sheet, out);
  SDL_FreeSurface(sheet);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--montage")
    return montage(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  std::string device = "ipad", dataDir, resources;
  int outH = 800;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--device") device = v;
    else if (k == "--height") outH = std::stoi(v);
    else if (k == "--data-dir") dataDir = v;
    else if (k == "--resources") resources = v;
    else if (k == "--seed") seed = std::stoull(v);
    else {
      std::cerr << "zb_snapshot: unknown option " << k << "\n";
      return 2;
    }
  }
  auto screen = zumbelo::devicePreset(device);
  if (!screen) {
    std::cerr << "zb_snapshot: unknown device " << device << "\n";
    return 2;
  }
  RuntimeOptions opts;
  opts.screen = *screen;
  opts.resourceDir = resources.empty() ? zumbelo::defaultResourceDir() : resources;
  opts.documentsDir = dataDir.empty() ? (std::filesystem::temp_directory_path() / "zb-snapshot").string() : dataDir;
  std::filesystem::create_directories(opts.documentsDir);
  opts.seed = seed;
  opts.echoLog = false;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const int outW = static_cast<int>(outH * static_cast<double>(screen->pixelWidth) / screen->pixelHeight + 0.5);
  sdl::Offscreen out(outW, outH);
  SDL_Surface* surface = out.surface();
  SDL_Renderer* sr = out.renderer();
  int code = 0;
  {
    sdl::SdlBackend backend(opts.resourceDir);
    Runtime rt(backend, opts);
    backend.attach(rt);
    sdl::Renderer renderer(sr, backend.fonts());
    zumbelo::App app(rt);
    rt.runPending();

    std::string line;
    int lineNo = 0;
    while (std::getline(std::cin, line)) {
      ++lineNo;
      std::istringstream in(line);
      std::string cmd;
      if (!(in >> cmd) || cmd[0] == '#') continue;
      if (cmd == "advance") {
        long ms = 0;
        in >> ms;
        rt.advance(ms);
      } else if (cmd == "tap") {
        double x = 0, y = 0;
        in >> x >> y;
        rt.tap(x, y);
      } else if (cmd == "tapimg") {
        std::string path;
        int n = 1;
        in >> path >> n;
        bool done = false;
        for (const auto& o : everything(rt)) {
          if (!o->isShown() || pathOf(*o) != path || --n > 0) continue;
          const Bounds b = o->contentBounds();
          rt.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
          done = true;
          break;
        }
        if (!done) std::cerr << "script:" << lineNo << ": nothing shown from " << path << "\n";
      } else if (cmd == "tapcard" || cmd == "win") {
        int slot = 0;
        in >> slot;
        std::map<std::string, std::vector<DisplayRef>> pairs;
        for (const auto& o : everything(rt)) {
          if (o->isRemoved() || !o->fields.count("myName") || !o->fields.count("number")) continue;
          if (cmd == "tapcard" && o->fieldNumber("number") == slot) {
            rt.tap(o->x, o->y);
            break;
          }
          pairs[o->fieldString("myName")].push_back(o);
        }
        if (cmd == "win")
          for (auto& [name, cards] : pairs) {
            for (const auto& c : cards) rt.tap(c->x, c->y);
            rt.advance(1300);
          }
      } else if (cmd == "list") {
        for (const auto& o : everything(rt)) {
          if (!o->isShown()) continue;
          const Bounds b = o->contentBounds();
          std::string what = pathOf(*o);
          if (auto* t = dynamic_cast<const Text*>(o.get())) what = "text \"" + t->text + "\"";
          if (o->kind() == Kind::Group && what.empty()) continue;
          std::cout << kindName(o->kind()) << " " << what << " [" << b.xMin << "," << b.yMin << " - " << b.xMax
                    << "," << b.yMax << "]\n";
        }
        std::cout << "--\n";
      } else if (cmd == "shot") {
        std::string file;
        in >> file;
        renderer.draw(rt);
        SDL_RenderFlush(sr);
        // An optional content rectangle X0 Y0 X1 Y1: only that part, enlarged to 400 pixels high.
        double c[4];
        SDL_Surface* pic = surface;
        if (in >> c[0] >> c[1] >> c[2] >> c[3]) {
          double ox0, oy0, ox1, oy1;
          sdl::contentToOutput(rt.display, renderer.fit(), c[0], c[1], ox0, oy0);
          sdl::contentToOutput(rt.display, renderer.fit(), c[2], c[3], ox1, oy1);
          SDL_Rect src{static_cast<int>(ox0), static_cast<int>(oy0), static_cast<int>(ox1 - ox0), static_cast<int>(oy1 - oy0)};
          if (src.w > 0 && src.h > 0) {
            pic = SDL_CreateRGBSurfaceWithFormat(0, src.w * 400 / src.h, 400, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_BlitScaled(surface, &src, pic, nullptr);
          }
        }
        const bool ok = save(pic, file);
        if (pic != surface) SDL_FreeSurface(pic);
        if (!ok) {
          std::cerr << "script:" << lineNo << ": cannot save " << file << ": " << SDL_GetError() << "\n";
          code = 1;
        }
      } else {
        std::cerr << "script:" << lineNo << ": unknown command " << cmd << "\n";
        code = 2;
        break;
      }
    }
    rt.system.applicationExit();
  }
  return code;
}
