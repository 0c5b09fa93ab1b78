// SdlBackend: image sizes from file headers, SDL_ttf for text, SDL_mixer for sound.
#include "platform/sdl/backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/image_file.h"
#include "platform/sdl/pictures.h"

namespace platform::sdl {

namespace fs = std::filesystem;

std::string fontAliasFile(const std::string& resourceDir) {
  if (resourceDir.empty()) return {};
  std::string file = resourceDir + "/fonts/fontconfig.conf";
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return {};
  SDL_RWclose(rw);
  return file;
}

std::vector<std::string> shippedSounds(const std::string& resourceDir) {
  std::vector<std::string> out;
  if (resourceDir.empty()) return out;
  std::error_code ec;
  std::uintmax_t bytes = 0;
  for (auto it = fs::recursive_directory_iterator(resourceDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".mp3" && ext != ".wav" && ext != ".ogg") continue;
    std::error_code sizeEc;
    if (!it->is_regular_file(sizeEc)) continue;
    bytes += it->file_size(sizeEc);
    if (out.size() >= kMaxSoundsAhead || bytes > kMaxSoundBytesAhead) break;
    out.push_back(it->path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

SdlBackend::SdlBackend(const std::string& resourceDir, bool openAudio)
    : fonts_(fontAliasFile(resourceDir)), audio_({}, false) {
  // Every kind SDL_image reads is set up here, on the main thread, before a decoding thread
  // could be the first to ask for one.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
  // The game's few sounds, all of which a play uses, decoded while the splash shows.
  audio_.decodeAhead([resourceDir] { return shippedSounds(resourceDir); });
  if (openAudio) audio_.open();
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::attach(Runtime& rt) {
  auto log = [&rt](const std::string& line) { rt.system.log(line); };
  fonts_.setLogger(log);
  audio_.setLogger(log);
  system_.setLogger(log);
}

bool SdlBackend::imageSize(const std::string& fullPath, int& w, int& h) {
  // From the file's header alone: a picture is decoded once, for the renderer that draws it.
  auto it = sizes_.find(fullPath);
  if (it == sizes_.end()) it = sizes_.emplace(fullPath, readImageHeader(fullPath)).first;
  return it->second.size(w, h);
}

void SdlBackend::spriteSoon(const std::string& fullPath, const ImageSheet& sheet, bool playsOnce) {
  std::vector<int> pieceOfFrame;
  pictures_.prefetchSheet(sheetKey(fullPath, sheet), fullPath, sheetPieces(sheet, pieceOfFrame), sheetAhead(playsOnce));
}

void SdlBackend::imageMade(const std::string& fullPath) {
  // Decoded ahead, off the main thread: an image is made before its scene shows, and a scene
  // that fades in shows nothing of itself for the first half of the fade.
  auto it = sizes_.find(fullPath);
  if (it != sizes_.end()) pictures_.prefetch(fullPath, it->second);
}

void SdlBackend::measureText(const std::string& text, const std::string& font, double size, double& w,
                             double& h) {
  fonts_.measure(text, font, size, w, h);
}

}  // namespace platform::sdl
