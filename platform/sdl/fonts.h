// Fonts for the window: family names resolved through fontconfig, opened with SDL_ttf, cached by size.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontBook {
 public:
  using Logger = std::function<void(const std::string&)>;

  // `aliasFile`: a fontconfig file with the game's aliases ("Futura" and friends); may be empty.
  // A damaged one is not handed to fontconfig (which would print its complaints on standard
  // error): one line says so, and the families fall back to fontconfig's default.
  explicit FontBook(const std::string& aliasFile, Logger log = {});
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // Lines said before there was a logger are handed to it now (without one they go to SDL_Log
  // when the book goes).
  void setLogger(Logger log);

  // The font file fontconfig picks for a family; empty when none is found.
  std::string fileFor(const std::string& family);
  // An open font at a whole pixel size (at least 1); null when no font file could be opened:
  // its texts are then drawn as placeholders.
  TTF_Font* font(const std::string& family, int pixelSize);
  // Size of a line of text in units where the font size is `size`; estimated when no font opens.
  void measure(const std::string& text, const std::string& family, double size, double& w, double& h);

 private:
  void logOnce(const std::string& key, const std::string& line);
  Logger log_;
  std::vector<std::string> unsaid_;  // lines said before there was a logger
  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::map<std::string, bool> logged_;
};

}  // namespace platform::sdl
