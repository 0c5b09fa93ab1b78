// The asset list, read from the tables the screens draw and play from and from the level definitions.
#include "assets/catalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "app/ad_art.h"
#include "app/startup_art.h"
#include "engine/level_art.h"
#include "levels/levels.h"
#include "menus/level_select_art.h"
#include "menus/menu_art.h"
#include "overlay/overlay_art.h"
#include "overlay/theme_level.h"

namespace zumbelo::assets {

namespace {

// What the generator makes of a file, besides its pixels.
struct Look {
  Art art = Art::Sound;
  bool large = true;
  int variant = 0;
  bool pressed = false;
  std::optional<ThemeId> theme = std::nullopt;
};

// Sizes come in content units; a file has whole pixels.
int whole(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

AssetEntry picture(const std::string& path, double width, double height, const Look& look) {
  return {path, whole(width), whole(height), look.art, look.theme, look.variant, look.pressed, look.large};
}

// A file drawn at its own pixels (or a picture drawn at its own size, whose pixels these are).
AssetEntry picture(const ImageAtSize& file, const Look& look) {
  return picture(file.path, file.width, file.height, look);
}

// A file drawn at another size than its pixels: the file's pixels count.
AssetEntry picture(const DrawnImage& image, const Look& look) {
  return picture(image.drawn.path, image.fileWidth, image.fileHeight, look);
}

std::string sizeText(const AssetEntry& e) { return std::to_string(e.width) + " x " + std::to_string(e.height); }

// The list being made: each file once. Where two tables name one file (two device classes
// sharing a background, one layout drawing the other's picture), the first one's look stands
// and both must give the file the same pixels.
class Entries {
 public:
  void add(AssetEntry e) {
    const auto [at, fresh] = index_.emplace(e.path, list_.size());
    if (fresh) {
      list_.push_back(std::move(e));
      return;
    }
    const AssetEntry& first = list_[at->second];
    if (first.width != e.width || first.height != e.height)
      throw std::logic_error(e.path + " is named at " + sizeText(first) + " and at " + sizeText(e));
  }
  std::vector<AssetEntry> take() { return std::move(list_); }

 private:
  std::vector<AssetEntry> list_;
  std::map<std::string, std::size_t> index_;
};

// Tables by device class: the iPad and the tall screen draw the large layout.
bool largeRow(int row) { return row == RowIPad || row == RowTallScreen; }

constexpr Layout kLayouts[] = {Layout::Large, Layout::Small};

// "star-3.png" -> 3, "box2_ipad.png" -> 2, "flower_centre.png" -> 1.
int coverNumber(const std::string& name) {
  for (char c : name)
    if (c >= '1' && c <= '9') return c - '0';
  return 1;
}

// Every background row, every deck entry at its card size, every cover file at the largest
// size any slot draws it: the level definitions are the one list of a theme's level art.
std::vector<AssetEntry> levelArt(ThemeId theme) {
  std::map<std::string, AssetEntry> byPath;
  auto grow = [&](const AssetEntry& e) {
    auto [it, inserted] = byPath.emplace(e.path, e);
    if (!inserted) {
      it->second.width = std::max(it->second.width, e.width);
      it->second.height = std::max(it->second.height, e.height);
    }
  };
  for (const LevelDefinition& def : themeLevels(theme)) {
    for (int row = 0; row < 5; ++row) {
      const ImageAtSize& b = def.backgrounds[static_cast<std::size_t>(row)];
      if (b.path.empty()) continue;
      grow(picture(b, {.art = Art::ThemeBackground, .large = largeRow(row), .theme = theme}));
    }
    for (std::size_t k = 0; k < def.deckLarge.size() && k < def.cardSizes.size(); ++k) {
      const CardSize& s = def.cardSizes[k];
      const int number = static_cast<int>(k) + 1;
      grow(picture(def.deckLarge[k] + ".png", s.largeWidth, s.largeHeight,
                   {.art = Art::Card, .large = true, .variant = number, .theme = theme}));
      if (k < def.deckSmall.size())
        grow(picture(def.deckSmall[k] + ".png", s.smallWidth, s.smallHeight,
                     {.art = Art::Card, .large = false, .variant = number, .theme = theme}));
    }
    for (const Slot& slot : def.slots) {
      grow(picture(def.themeFolder + "/iPad/" + slot.coverLarge.path, slot.coverLarge.width, slot.coverLarge.height,
                   {.art = Art::Cover, .large = true, .variant = coverNumber(slot.coverLarge.path), .theme = theme}));
      grow(picture(def.themeFolder + "/iPhone/" + slot.coverSmall.path, slot.coverSmall.width,
                   slot.coverSmall.height,
                   {.art = Art::Cover, .large = false, .variant = coverNumber(slot.coverSmall.path), .theme = theme}));
    }
  }
  std::vector<AssetEntry> art;
  for (auto& [path, e] : byPath) art.push_back(e);
  return art;
}

// The start-up splash, the menu and the level-select screens, and the ad close button.
void addMenuArt(Entries& v) {
  for (int row = 0; row < 5; ++row) {
    v.add(picture(kSplashImages[row], {.art = Art::Splash, .large = largeRow(row)}));
    v.add(picture(kMenuBackgrounds[row], {.art = Art::MenuBackground, .large = largeRow(row)}));
    v.add(picture(kLevelSelectBackgrounds[row], {.art = Art::LevelBackground, .large = largeRow(row)}));
  }
  for (Layout layout : kLayouts) {
    const bool large = layout == Layout::Large;
    for (ThemeId theme : kThemeIds)
      for (bool pressed : {false, true})
        v.add(picture(themeButtonImage(theme, layout, pressed),
                      {.art = Art::ThemeButton, .large = large, .pressed = pressed, .theme = theme}));
    const LevelSelectArt& art = levelSelectArtFor(layout);
    v.add(picture(art.back, {.art = Art::BackButton, .large = large}));
    v.add(picture(art.backPressed, {.art = Art::BackButton, .large = large, .pressed = true}));
    for (int k = 1; k <= 5; ++k)
      v.add(picture(levelButtonImage(layout, k), {.art = Art::LevelButton, .large = large, .variant = k}));
    v.add(picture(art.lock, {.art = Art::Lock, .large = large}));
  }
  v.add(picture(kSeaLevel4Pressed, {.art = Art::LevelButton, .large = false, .variant = 4, .pressed = true}));
  // The ad button is the iPhone's picture, drawn at one size on every device.
  v.add(picture(kAdButton, {.art = Art::AdDino, .large = false}));
  v.add(picture(ads::kCloseButton, {.art = Art::CloseButton}));
  v.add(picture(ads::kCloseButtonTouched, {.art = Art::CloseButton, .pressed = true}));
}

// The level frame and the overlay over it.
void addLevelArt(Entries& v) {
  for (int row = 0; row < 5; ++row)
    v.add(picture(kCountdownFrames[row].frame, {.art = Art::ProgressFrame, .large = largeRow(row)}));
  v.add(picture(kSuccessImage, {.art = Art::SuccessBackdrop}));
  for (Layout layout : kLayouts) {
    const bool large = layout == Layout::Large;
    v.add(picture(pauseButtonFor(layout), {.art = Art::PauseButton, .large = large}));
    const OverlayArt& o = overlayArtFor(layout);
    v.add(picture(o.panel, {.art = Art::Panel, .large = large}));
    const std::pair<const DrawnImage*, OverlayIconKind> icons[] = {
        {&o.restart, IconRestart}, {&o.home, IconHome}, {&o.next, IconNext}, {&o.resume, IconResume}};
    for (const auto& [icon, kind] : icons)
      v.add(picture(*icon, {.art = Art::OverlayIcon, .large = large, .variant = kind}));
    for (bool pressed : {false, true}) {
      v.add(picture(pressed ? o.facebookPressed : o.facebook,
                    {.art = Art::Facebook, .large = large, .pressed = pressed}));
      v.add(picture(pressed ? o.twitterPressed : o.twitter, {.art = Art::Twitter, .large = large, .pressed = pressed}));
      v.add(picture(pressed ? o.moreGamesPressed : o.moreGames,
                    {.art = Art::MoreGames, .large = large, .pressed = pressed}));
    }
    v.add(picture(o.win.sheet, {.art = Art::WinSheet, .large = large}));
    v.add(picture(o.lose.sheet, {.art = Art::LoseSheet, .large = large}));
  }
  for (const auto& [module, large] : {std::pair{&ThemeLevel(), true}, std::pair{&ThemeLevel_iPhone(), false}})
    v.add(picture(module->imagePath, module->fileWidth, module->fileHeight,
                  {.art = Art::ThemeCompleteSheet, .large = large}));
}

void addSounds(Entries& v) {
  const std::pair<SoundKind, const char*> sounds[] = {
      {MenuMusic, kMenuMusic}, {LevelMusic, kLevelMusic},       {Bubble, kTurnSound},
      {Bell, kBellSound},      {Harp, kHarpSound},              {CorrectAnswer, kCorrectAnswerSound},
      {SuccessMusic, kSuccessMusic}};
  for (const auto& [kind, path] : sounds) v.add(picture(path, 0, 0, {.art = Art::Sound, .variant = kind}));
}

std::vector<AssetEntry> buildCatalog() {
  Entries v;
  addMenuArt(v);
  addLevelArt(v);
  addSounds(v);
  for (ThemeId t : kThemeIds)
    for (AssetEntry& e : levelArt(t)) v.add(std::move(e));
  return v.take();
}

}  // namespace

const std::vector<AssetEntry>& catalog() {
  static const std::vector<AssetEntry> all = buildCatalog();
  return all;
}

const AssetEntry* findAsset(const std::string& path) {
  for (const AssetEntry& e : catalog())
    if (e.path == path) return &e;
  return nullptr;
}

}  // namespace zumbelo::assets
