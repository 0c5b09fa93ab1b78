// Font lookup through fontconfig and a cache of open SDL_ttf fonts.
#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace platform::sdl {

FontBook::FontBook(const std::string& aliasFile, Logger log) : log_(std::move(log)) {
  if (!TTF_WasInit() && TTF_Init() != 0) logOnce("ttf", std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
  FcInit();
  if (!aliasFile.empty()) {
    // The aliases must reach the configuration that FcFontMatch uses: the current one.
    if (!FcConfigParseAndLoad(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(aliasFile.c_str()), FcTrue))
      logOnce("alias", "text: could not load font aliases " + aliasFile);
  }
}

FontBook::~FontBook() {
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  // TTF_Quit is left to process exit: another FontBook (a test's, the window's) may still be open.
}

void FontBook::logOnce(const std::string& key, const std::string& line) {
  if (logged_[key]) return;
  logged_[key] = true;
  if (log_) log_(line);
  else SDL_Log("%s", line.c_str());
}

std::string FontBook::fileFor(const std::string& family) {
  auto it = files_.find(family);
  if (it != files_.end()) return it->second;
  std::string file;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  if (file.empty()) logOnce("nofile:" + family, "text: no font found for \"" + family + "\"");
  files_[family] = file;
  return file;
}

TTF_Font* FontBook::font(const std::string& family, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_pair(family, pixelSize);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  TTF_Font* f = nullptr;
  std::string file = fileFor(family);
  if (!file.empty() && TTF_WasInit()) {
    f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) logOnce("open:" + file, "text: could not open font " + file + ": " + TTF_GetError());
  }
  open_[key] = f;
  return f;
}

void FontBook::measure(const std::string& text, const std::string& family, double size, double& w, double& h) {
  // Measured at the nearest whole size and scaled to the fractional one.
  int px = std::max(1, static_cast<int>(std::lround(size)));
  double k = size > 0 ? size / px : 0;
  if (TTF_Font* f = font(family, px)) {
    int tw = 0, th = TTF_FontHeight(f);
    if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &tw, &th) != 0) tw = 0;
    w = tw * k;
    h = th * k;
    return;
  }
  w = 0.6 * size * static_cast<double>(text.size());
  h = 1.2 * size;
}

}  // namespace platform::sdl
