// Checks that the twelve card pictures of every theme differ in their main colour, measured from the files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/catalog.h"

using namespace zumbelo;
using namespace zumbelo::assets;

namespace {

const std::string kResources = ZUMBELO_TEST_RESOURCES;

struct Lab {
  double L = 0, a = 0, b = 0;
};

// sRGB (D65) to CIE L*a*b*.
Lab toLab(int r8, int g8, int b8) {
  auto linear = [](int c8) {
    const double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(r8), g = linear(g8), b = linear(b8);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double chroma(const Lab& c) { return std::hypot(c.a, c.b); }

// The CIEDE2000 colour difference: about 1 is the least one can see side by side.
double deltaE2000(const Lab& p, const Lab& q) {
  const double deg = M_PI / 180;
  auto pow7 = [](double v) { return std::pow(v, 7); };
  const double cMean = (chroma(p) + chroma(q)) / 2;
  const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    const double h = std::atan2(b, a);
    return h < 0 ? h + 2 * M_PI : h;
  };
  const double h1 = c1 == 0 ? 0 : hue(p.b, a1), h2 = c2 == 0 ? 0 : hue(q.b, a2);
  double dh = 0;
  if (c1 * c2 != 0) dh = std::remainder(h2 - h1, 2 * M_PI);
  const double dL = q.L - p.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2);
  const double lMean = (p.L + q.L) / 2, cm = (c1 + c2) / 2;
  double hMean = h1 + h2;
  if (c1 * c2 != 0)
    hMean = std::abs(h1 - h2) <= M_PI ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 2 * M_PI ? 2 * M_PI : -2 * M_PI)) / 2;
  const double t = 1 - 0.17 * std::cos(hMean - 30 * deg) + 0.24 * std::cos(2 * hMean) +
                   0.32 * std::cos(3 * hMean + 6 * deg) - 0.20 * std::cos(4 * hMean - 63 * deg);
  const double dTheta = 30 * deg * std::exp(-std::pow((hMean / deg - 275) / 25, 2));
  const double rc = 2 * std::sqrt(pow7(cm) / (pow7(cm) + pow7(25)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cm, sh = 1 + 0.015 * cm * t, rt = -std::sin(2 * dTheta) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// The colour a child sees a picture in: of its opaque pixels, leaving out the dark outlines and
// pupils, the largest group of one hue (40 degrees wide) or, if larger, of the colourless ones
// (light or mid grey); the mean of that group.
Lab mainColour(SDL_Surface* picture) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<Lab> pixels;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
      if (p[3] < 250) continue;  // the background and the soft edge around the picture
      const Lab c = toLab(p[0], p[1], p[2]);
      if (c.L >= 30) pixels.push_back(c);
    }
  SDL_FreeSurface(s);
  constexpr double kColourless = 12;
  std::vector<const Lab*> best;
  for (int centre = 0; centre < 360; centre += 5) {
    std::vector<const Lab*> group;
    for (const Lab& c : pixels) {
      const double off = std::remainder(std::atan2(c.b, c.a) / M_PI * 180 - centre, 360.0);
      if (chroma(c) >= kColourless && std::abs(off) <= 20) group.push_back(&c);
    }
    if (group.size() > best.size()) best = std::move(group);
  }
  for (bool light : {true, false}) {
    std::vector<const Lab*> group;
    for (const Lab& c : pixels)
      if (chroma(c) < kColourless && (c.L >= 70) == light) group.push_back(&c);
    if (group.size() > best.size()) best = std::move(group);
  }
  Lab mean;
  for (const Lab* c : best) {
    mean.L += c->L / static_cast<double>(best.size());
    mean.a += c->a / static_cast<double>(best.size());
    mean.b += c->b / static_cast<double>(best.size());
  }
  return mean;
}

Lab mainColourOfFile(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  EXPECT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
  if (!loaded) return {};
  const Lab c = mainColour(loaded);
  SDL_FreeSurface(loaded);
  return c;
}

// A young child matches by colour first: the twelve pictures of a theme must not be told apart
// by shape alone. Two main colours at least 15 apart (CIEDE2000) read as different colours at a
// glance, not as two shades of one.
TEST(AssetCardColours, NoTwoPicturesOfAThemeShareTheirMainColour) {
  IMG_Init(IMG_INIT_PNG);
  constexpr double kLeastDifference = 15;
  for (ThemeId t : kThemeIds) {
    for (bool large : {true, false}) {
      std::vector<const AssetEntry*> cards(12, nullptr);
      for (const AssetEntry& e : catalog())
        if (e.art == Art::Card && e.theme == t && e.large == large && e.variant >= 1 && e.variant <= 12)
          cards[static_cast<std::size_t>(e.variant - 1)] = &e;
      std::vector<Lab> colours;
      for (const AssetEntry* e : cards) {
        ASSERT_NE(e, nullptr) << themeNames(t).folder;
        colours.push_back(mainColourOfFile(kResources + "/" + e->path));
      }
      for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
          EXPECT_GE(deltaE2000(colours[i], colours[j]), kLeastDifference)
              << cards[i]->path << " and " << cards[j]->path << " share their main colour";
    }
  }
}

// The measure itself, on colours whose CIEDE2000 differences are published (Sharma, Wu and
// Dalal, 2005), and on a picture with a large red part, a smaller blue one, a still larger dark
// outline and a transparent rest: its main colour is the red.
TEST(AssetCardColours, TheColourMeasureAgreesWithPublishedDifferencesAndPicksTheLargestPart) {
  EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
  EXPECT_NEAR(deltaE2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644, 1e-4);

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  const SDL_Rect outline{0, 0, 40, 12}, red{0, 12, 40, 10}, blue{0, 22, 40, 6};
  SDL_FillRect(s, &outline, SDL_MapRGBA(s->format, 0x2b, 0x1d, 0x3a, 255));
  SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 230, 57, 70, 255));
  SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 51, 85, 221, 255));
  const Lab main = mainColour(s);
  SDL_FreeSurface(s);
  EXPECT_LT(deltaE2000(main, toLab(230, 57, 70)), 0.5);
}

}  // namespace
