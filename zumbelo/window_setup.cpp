// The game's name, folders and renderer choice, handed to the window backend that knows none of them.
#include "zumbelo/window_setup.h"

#include <cstdlib>
#include <filesystem>

namespace zumbelo {

namespace fs = std::filesystem;

std::string defaultDocumentsDir() { return platform::sdl::userDataFolder("zumbelo", "Zumbelo"); }

std::string defaultResourceDir() {
  const fs::path exe(platform::sdl::executableFolder());
  // The build tree keeps the assets beside (or one above) the executable; an install under share/.
  const fs::path candidates[] = {exe / "resources", exe / ".." / "resources", exe / ".." / "share" / "zumbelo" / "resources"};
  for (const fs::path& c : candidates) {
    std::error_code ec;
    if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec).string();
  }
  return (exe / "resources").lexically_normal().string();
}

platform::sdl::GpuChoice rendererChoice() {
  const char* v = std::getenv("ZUMBELO_RENDERER");
  const std::string choice = v ? v : "";
  if (choice == "gpu") return platform::sdl::GpuChoice::IfReal;
  if (choice == "opengl") return platform::sdl::GpuChoice::Always;
  return platform::sdl::GpuChoice::Never;
}

platform::sdl::WindowOptions windowOptions() {
  platform::sdl::WindowOptions w;
  w.title = "Zumbelo";
  w.messagePrefix = "zumbelo: ";
  w.noDisplayHint = "without a display it runs headless: zumbelo --headless --script FILE";
  w.gpu = rendererChoice();
  w.documentsDir = defaultDocumentsDir;
  w.resourceDir = defaultResourceDir;
  return w;
}

}  // namespace zumbelo
