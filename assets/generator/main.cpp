// zb_assetgen: draws every picture and synthesises every sound of the game into the resource folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "assets/catalog.h"
#include "assets/generator/generate.h"

// Reads the options, prepares the generator, then hands the whole catalogue to the worker threads
// and times that run without the preparation. One failed entry does not stop the report: the
// failures come back as texts, go to stderr after the run and turn the exit code into 1, while bad
// usage gives 2.
int main(int argc, char** argv) {
  std::string out;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  if (jobs > 8) jobs = 8;
  for (int i = 1; i < argc; ++i) {
    // A flag given last, with no value after it, fails the i + 1 test and ends in the usage
    // message.
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
      out = argv[++i];
    else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
      jobs = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: %s --out DIR [--jobs N]\n", argv[0]);
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: %s --out DIR [--jobs N]\n", argv[0]);
    return 2;
  }
  zumbelo::assets::initGenerator();
  const auto start = std::chrono::steady_clock::now();
  const auto& entries = zumbelo::assets::catalog();
  const auto failed = zumbelo::assets::generateAll(entries, out, jobs);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& f : failed) std::fprintf(stderr, "zb_assetgen: %s\n", f.c_str());
  std::printf("zb_assetgen: %zu files in %.1f s on %d threads, %zu failed\n", entries.size(), secs, jobs,
              failed.size());
  return failed.empty() ? 0 : 1;
}
