// Fonts for the window: family names resolved through fontconfig, opened with SDL_ttf, cached by size.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontBook {
 public:
  using Logger = std::function<void(const std::string&)>;

  // `aliasFile`: a fontconfig file with the game's aliases ("Futura" and friends); may be empty.
  explicit FontBook(const std::string& aliasFile, Logger log = {});
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  void setLogger(Logger log) { log_ = std::move(log); }

  // The font file fontconfig picks for a family; empty when none is found.
  std::string fileFor(const std::string& family);
  // An open font at a whole pixel size (at least 1); null when no font file could be opened.
  TTF_Font* font(const std::string& family, int pixelSize);
  // Size of a line of text in units where the font size is `size`; estimated when no font opens.
  void measure(const std::string& text, const std::string& family, double size, double& w, double& h);

 private:
  void logOnce(const std::string& key, const std::string& line);
  Logger log_;
  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, bool> logged_;
};

}  // namespace platform::sdl
