// Font lookup through fontconfig and a cache of open SDL_ttf fonts.
#include "platform/sdl/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

#include "platform/sdl/font_aliases.h"

namespace platform::sdl {

FontBook::FontBook(const std::string& aliasFile, Logger log) : log_(std::move(log)) {
  if (!TTF_WasInit() && TTF_Init() != 0)
    logOnce("ttf",
            std::string("text: SDL_ttf failed to start: ") + TTF_GetError() + "; texts are drawn as placeholders");
  FcInit();
  if (aliasFile.empty()) return;
  if (const std::string problem = fontAliasProblem(aliasFile); !problem.empty()) {
    logOnce("alias", "text: font aliases not loaded from " + aliasFile + " (" + problem +
                         "); their families fall back to fontconfig's default");
    return;
  }
  // The aliases must reach the configuration that FcFontMatch uses: the current one. Checked
  // above, the file is read without complaints on standard error.
  if (!FcConfigParseAndLoad(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(aliasFile.c_str()), FcFalse))
    logOnce("alias", "text: could not load font aliases " + aliasFile);
}

FontBook::~FontBook() {
  for (auto& [key, f] : open_)
    if (f) TTF_CloseFont(f);
  // TTF_Quit is left to process exit: another FontBook (a test's, the window's) may still be open.
  for (const std::string& line : unsaid_) SDL_Log("%s", line.c_str());
}

void FontBook::setLogger(Logger log) {
  log_ = std::move(log);
  if (!log_) return;
  for (const std::string& line : unsaid_) log_(line);
  unsaid_.clear();
}

void FontBook::logOnce(const std::string& key, const std::string& line) {
  if (logged_[key]) return;
  logged_[key] = true;
  if (log_) log_(line);
  else unsaid_.push_back(line);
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
  // Fontconfig finds no match only when it knows no font at all: said once, for the first family.
  if (file.empty())
    logOnce("nofile", "text: no font found for \"" + family + "\" (nor any other); texts are drawn as placeholders");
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
    if (!f)
      logOnce("open:" + file,
              "text: could not open font " + file + ": " + TTF_GetError() + "; its texts are drawn as placeholders");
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
