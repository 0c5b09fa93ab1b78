// SdlBackend: image sizes from file headers, SDL_ttf for text, SDL_mixer for sound.
#include "platform/sdl/backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/image_file.h"

namespace platform::sdl {

std::string fontAliasFile(const std::string& resourceDir) {
  if (resourceDir.empty()) return {};
  std::string file = resourceDir + "/fonts/fontconfig.conf";
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return {};
  SDL_RWclose(rw);
  return file;
}

SdlBackend::SdlBackend(const std::string& resourceDir, bool openAudio)
    : fonts_(fontAliasFile(resourceDir)), audio_({}, openAudio) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::attach(Runtime& rt) {
  auto log = [&rt](const std::string& line) { rt.system.log(line); };
  fonts_.setLogger(log);
  audio_.setLogger(log);
  system_.setLogger(log);
}

bool SdlBackend::imageSize(const std::string& fullPath, int& w, int& h) {
  // From the file's header alone: a picture is decoded once, by the renderer that draws it.
  auto it = sizes_.find(fullPath);
  if (it == sizes_.end()) it = sizes_.emplace(fullPath, readImageHeader(fullPath)).first;
  return it->second.size(w, h);
}

void SdlBackend::measureText(const std::string& text, const std::string& font, double size, double& w,
                             double& h) {
  fonts_.measure(text, font, size, w, h);
}

}  // namespace platform::sdl
