// Dispatch from a catalogue entry to its drawing or sound, and the parallel run over the whole list.
#include "assets/generator/generate.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "assets/generator/art.h"
#include "assets/generator/audio.h"

namespace zumbelo::assets {

// Turns catalogue entries into sound and image files, spread over several threads. initGenerator
// belongs before generateAll, whose workers take entries from a shared list and pass them to
// generateAsset. That function works on its own canvas or sound data and reports trouble by
// throwing; the worker turns the exception into a line of the returned list, so one bad entry does
// not stop the rest.
void initGenerator() {
  // Loads the JPEG codec up front; the writers are then safe to use from several threads.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

void generateAsset(const AssetEntry& e, const std::string& outDir) {
  const std::string file = outDir + "/" + e.path;
  if (e.art == Art::Sound) {
    const Pcm pcm = synthesize(e.variant);
    // The length test keeps the subtraction from wrapping below zero; every other name is written
    // as MP3.
    if (e.path.size() > 4 && e.path.substr(e.path.size() - 4) == ".wav")
      writeWav(pcm, file);
    else
      writeMp3(pcm, file);
    return;
  }
  Canvas canvas(e.width, e.height);
  cairo_t* cr = canvas.cr();
  const double w = e.width, h = e.height;
  switch (e.art) {
    case Art::Card: drawCard(cr, e.theme.value(), e.variant, w, h, e.large); break;
    case Art::Cover: drawCover(cr, e.theme.value(), e.variant, w, h); break;
    case Art::ThemeBackground: drawThemeBackground(cr, e.theme.value(), w, h); break;
    case Art::MenuBackground: drawMenuBackground(cr, w, h); break;
    case Art::LevelBackground: drawLevelBackground(cr, w, h); break;
    case Art::Splash: drawSplash(cr, w, h); break;
    case Art::SuccessBackdrop: drawSuccessBackdrop(cr, w, h); break;
    case Art::WinSheet:
    case Art::LoseSheet: drawWinLoseSheet(cr, e); break;
    case Art::ThemeCompleteSheet: drawThemeCompleteSheet(cr, e); break;
    default: drawUi(cr, e); break;
  }
  // A cairo error stays on the context, so one check after all drawing catches it before a file is
  // written.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(e.path + ": " + cairo_status_to_string(cairo_status(cr)));
  canvas.save(file);
}

std::vector<std::string> generateAll(const std::vector<AssetEntry>& entries, const std::string& outDir, int jobs) {
  // Biggest first, so the long ones start early and the pool drains evenly.
  std::vector<const AssetEntry*> order;
  for (const AssetEntry& e : entries) order.push_back(&e);
  auto cost = [](const AssetEntry* e) {
    // A sound has no pixels, so it is ranked like a 2000 by 1500 picture.
    return e->art == Art::Sound ? 3'000'000.0 : static_cast<double>(e->width) * e->height;
  };
  std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return cost(a) > cost(b); });
  std::atomic<std::size_t> next{0};
  std::mutex m;
  std::vector<std::string> failed;
  auto worker = [&] {
    for (;;) {
      // The atomic increment hands each index to exactly one worker.
      const std::size_t i = next++;
      if (i >= order.size()) return;
      try {
        // An exception leaving a thread's function would end the whole program, so it is caught
        // here, per entry.
        generateAsset(*order[i], outDir);
      } catch (const std::exception& ex) {
        std::lock_guard<std::mutex> lock(m);
        failed.push_back(order[i]->path + ": " + ex.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, jobs); ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  // Threads finish in varying order; sorting makes the report repeatable.
  std::sort(failed.begin(), failed.end());
  return failed;
}

}  // namespace zumbelo::assets
