// The asset list: screens and overlay art written here, level art taken from the level definitions.
#include "assets/catalog.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "levels/levels.h"

namespace zumbelo::assets {

namespace {

// The pause button sits at (content width / 1.1, content height / 13.5). Its width is
// bound by the first cover of Robot level 5 (slot 1 at width / 1.22, height / 6.6, 106 x 169
// or 44 x 72), which leaves about 31 units (large) or 13 units (small) to its right edge;
// the buttons are therefore tall narrow pills.
const OwnSizes kLarge{
    {300, 210},  // theme buttons: two across 768, three rows in 1024 with the sound switch above
    {150, 76},   // back button, top-left corner
    {220, 220},  // level buttons: the 240 x 235 lock covers one
    {30, 64},    // pause button
    {90, 90},    // Facebook, above the panel
    {90, 90},    // Twitter
    {200, 80},   // more games, under or in the lower part of the 644 x 431 panel
};
const OwnSizes kSmall{
    {130, 91},   // theme buttons: two across 320, three rows in 480
    {70, 36},    // back button
    {92, 92},    // level buttons under the 99 x 99 lock
    {12, 28},    // pause button
    {40, 40},    // Facebook
    {40, 40},    // Twitter
    {90, 36},    // more games, by the 269 x 180 panel
};

AssetEntry image(std::string path, int w, int h, Art art, std::optional<ThemeId> theme = std::nullopt, int variant = 0,
                 bool pressed = false, bool isLarge = true, std::string note = {}) {
  AssetEntry e;
  e.path = std::move(path);
  e.width = w;
  e.height = h;
  e.art = art;
  e.theme = theme;
  e.variant = variant;
  e.pressed = pressed;
  e.large = isLarge;
  e.note = std::move(note);
  return e;
}

// "star-3.png" -> 3, "box2_ipad.png" -> 2, "flower_centre.png" -> 1.
int coverNumber(const std::string& name) {
  for (char c : name)
    if (c >= '1' && c <= '9') return c - '0';
  return 1;
}

void sortByPath(std::vector<AssetEntry>& v) {
  std::sort(v.begin(), v.end(), [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; });
}

int whole(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

}  // namespace

const OwnSizes& largeOwnSizes() { return kLarge; }
const OwnSizes& smallOwnSizes() { return kSmall; }

namespace {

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
      grow(image(b.path, whole(b.width), whole(b.height), Art::ThemeBackground, theme, 0, false,
                 row == RowIPad || row == RowTallScreen, "level background, drawn at this size"));
    }
    for (std::size_t k = 0; k < def.deckLarge.size() && k < def.cardSizes.size(); ++k) {
      const CardSize& s = def.cardSizes[k];
      const int number = static_cast<int>(k) + 1;
      grow(image(def.deckLarge[k] + ".png", whole(s.largeWidth), whole(s.largeHeight), Art::Card, theme, number,
                 false, true, "card face, large layout"));
      if (k < def.deckSmall.size())
        grow(image(def.deckSmall[k] + ".png", whole(s.smallWidth), whole(s.smallHeight), Art::Card, theme, number,
                   false, false, "card face, small layout"));
    }
    for (const Slot& slot : def.slots) {
      grow(image(def.themeFolder + "/iPad/" + slot.coverLarge.path, whole(slot.coverLarge.width),
                 whole(slot.coverLarge.height), Art::Cover, theme, coverNumber(slot.coverLarge.path), false, true,
                 "cover, largest size any slot draws it"));
      grow(image(def.themeFolder + "/iPhone/" + slot.coverSmall.path, whole(slot.coverSmall.width),
                 whole(slot.coverSmall.height), Art::Cover, theme, coverNumber(slot.coverSmall.path), false, false,
                 "cover, largest size any slot draws it"));
    }
  }
  std::vector<AssetEntry> art;
  for (auto& [path, e] : byPath) art.push_back(e);
  sortByPath(art);
  return art;
}

std::vector<AssetEntry> buildCatalog() {
  std::vector<AssetEntry> v;
  auto add = [&](AssetEntry e) { v.push_back(std::move(e)); };

  // Screens drawn at fixed sizes. Files named "@2x" carry twice the drawn size.
  add(image("Theme/iPad/choose-theme-screen-bg.png", 768, 1024, Art::MenuBackground));
  add(image("Theme/iPhone/choose-theme-screen-bg@2x-568h.png", 640, 1136, Art::MenuBackground, std::nullopt, 0, false,
            false, "drawn at 320 x 568"));
  add(image("Theme/iPhone/choose-theme-screen-bg.png", 320, 480, Art::MenuBackground, std::nullopt, 0, false, false));
  add(image("Theme/Android/choose-theme-screen-bg.jpg", 800, 1280, Art::MenuBackground));
  add(image("Level/iPad/choose-level-screen-bg.jpg", 768, 1024, Art::LevelBackground));
  add(image("Level/iPhone/choose-level-screen-bg@2x-568h.jpg", 640, 1136, Art::LevelBackground, std::nullopt, 0,
            false, false, "drawn at 320 x 568"));
  add(image("Level/iPhone/choose-level-screen-bg.jpg", 320, 480, Art::LevelBackground, std::nullopt, 0, false, false));
  add(image("Level/Android/choose-level-screen-bg.jpg", 800, 1280, Art::LevelBackground));
  add(image("Default-Portrait.jpg", 768, 1024, Art::Splash));
  add(image("Default-568h@2x.jpg", 640, 1136, Art::Splash, std::nullopt, 0, false, false,
            "drawn at 320 x 568 (tall iPhone) and 640 x 1136 (other)"));
  add(image("Default.jpg", 320, 480, Art::Splash, std::nullopt, 0, false, false));
  add(image("Default-xhdpi.jpg", 800, 1280, Art::Splash));
  add(image("Default-Portrait.png", 768, 1024, Art::SuccessBackdrop, std::nullopt, 0, false, true,
            "full-screen success image of a fifth level on the iPad"));

  // Menu theme buttons with their pressed looks.
  for (int layout = 0; layout < 2; ++layout) {
    const bool isLarge = layout == 0;
    const OwnSizes& own = isLarge ? kLarge : kSmall;
    const std::string dev = isLarge ? "iPad" : "iPhone";
    for (ThemeId theme : kThemeIds)
      for (int pressed = 0; pressed < 2; ++pressed)
        add(image("Theme/" + dev + "/" + themeNames(theme).buttonWord + "-theme-btn" + (pressed ? "-over" : "") + ".png",
                  own.themeButton.width, own.themeButton.height, Art::ThemeButton, theme, 0, pressed, isLarge,
                  "own size"));
    for (int pressed = 0; pressed < 2; ++pressed)
      add(image("Theme/" + dev + "/back-btn" + (pressed ? "-over" : "") + ".png", own.backButton.width,
                own.backButton.height, Art::BackButton, std::nullopt, 0, pressed, isLarge, "own size"));
    for (int k = 1; k <= 5; ++k)
      add(image("Level/" + dev + "/level-" + std::to_string(k) + "-btn.png", own.levelButton.width,
                own.levelButton.height, Art::LevelButton, std::nullopt, k, false, isLarge, "own size"));
    add(image("Level/" + dev + "/transparent-lock.png", isLarge ? 240 : 99, isLarge ? 235 : 99, Art::Lock,
              std::nullopt, 0, false, isLarge));
    add(image("Theme/" + dev + "/progress-bar-black.png", isLarge ? 358 : 162, isLarge ? 48 : 22,
              Art::ProgressFrame, std::nullopt, 0, false, isLarge));
    add(image("PauseSceneImages/" + dev + "/pause-btn.png", own.pauseButton.width, own.pauseButton.height,
              Art::PauseButton, std::nullopt, 0, false, isLarge, "own size, clear of every level's covers"));
    add(image("PauseSceneImages/" + dev + "/buttons-bg.png", isLarge ? 644 : 269, isLarge ? 431 : 180, Art::Panel,
              std::nullopt, 0, false, isLarge));
    for (int pressed = 0; pressed < 2; ++pressed) {
      const std::string over = pressed ? "-over" : "";
      add(image("PauseSceneImages/" + dev + "/facebook-btn" + over + ".png", own.facebook.width,
                own.facebook.height, Art::Facebook, std::nullopt, 0, pressed, isLarge, "own size"));
      add(image("PauseSceneImages/" + dev + "/twitter-btn" + over + ".png", own.twitter.width, own.twitter.height,
                Art::Twitter, std::nullopt, 0, pressed, isLarge, "own size"));
      add(image("Level/" + dev + "/more-game-btn" + over + ".png", own.moreGames.width, own.moreGames.height,
                Art::MoreGames, std::nullopt, 0, pressed, isLarge, "own size"));
    }
  }
  // The one pressed level-button image: level 4 on the Sea screen of the other class.
  add(image("Level/iPhone/level-4-btn-over.png", kSmall.levelButton.width, kSmall.levelButton.height,
            Art::LevelButton, std::nullopt, 4, true, false, "own size"));

  // Overlay icons: the small layout draws the large restart image at 69 x 58.
  const std::pair<int, const char*> icons[] = {
      {IconRestart, "restart"}, {IconHome, "home"}, {IconNext, "next"}, {IconResume, "resume"}};
  for (const auto& [kind, word] : icons) {
    add(image(std::string("PauseSceneImages/iPad/") + word + "-btn.png", 163, 136, Art::OverlayIcon, std::nullopt,
              kind, false, true));
    if (kind != IconRestart)
      add(image(std::string("PauseSceneImages/iPhone/") + word + "-btn.png", 69, 58, Art::OverlayIcon, std::nullopt,
                kind, false, false));
  }

  // Sprite sheets.
  add(image("Level/iPad/WinLevel.png", 1024, 2048, Art::WinSheet, std::nullopt, 0, false, true));
  add(image("Level/iPad/LoseLevel.png", 1024, 2048, Art::LoseSheet, std::nullopt, 0, false, true));
  add(image("Level/iPhone/WinLevel_iPhone.png", 512, 1024, Art::WinSheet, std::nullopt, 0, false, false));
  add(image("Level/iPhone/LoseLevel_iPhone.png", 512, 1024, Art::LoseSheet, std::nullopt, 0, false, false));
  {
    AssetEntry e = image("Theme/iPad/ThemeLevel.png", 2048, 4096, Art::ThemeCompleteSheet, std::nullopt, 0, false,
                         true, "half of the 4096 x 8192 its frame table is written for: 32 MB decoded, not 128");
    e.declaredWidth = 4096;
    e.declaredHeight = 8192;
    add(e);
    AssetEntry s = image("Theme/iPhone/ThemeLevel_iPhone.png", 2048, 2048, Art::ThemeCompleteSheet, std::nullopt, 0,
                         false, false);
    s.declaredWidth = 2048;
    s.declaredHeight = 2048;
    add(s);
  }

  add(image("Theme/iPhone/dino.png", kDinoSize.width, kDinoSize.height, Art::AdDino, std::nullopt, 0, false, false,
            "drawn at 70 x 70 on every device"));
  add(image("closeButton.png", kCloseButtonSize.width, kCloseButtonSize.height, Art::CloseButton));
  add(image("closeButtonTouched.png", kCloseButtonSize.width, kCloseButtonSize.height, Art::CloseButton,
            std::nullopt, 0, true));

  // Sounds.
  const std::pair<int, const char*> sounds[] = {{MenuMusic, "Sound/LevelGamemusic.mp3"},
                                                {LevelMusic, "Sound/Playground Fun.mp3"},
                                                {Bubble, "Sound/bubble_sound.wav"},
                                                {Bell, "Sound/Bonus Points variation [ bell ].mp3"},
                                                {Harp, "Sound/Harp Points.mp3"},
                                                {CorrectAnswer, "Sound/Correct Answer.mp3"},
                                                {SuccessMusic, "Sound/New Feature Unlocked.mp3"}};
  for (const auto& [kind, path] : sounds) {
    AssetEntry e;
    e.path = path;
    e.art = Art::Sound;
    e.variant = kind;
    add(e);
  }

  // Level art, from the level definitions.
  for (ThemeId t : kThemeIds)
    for (AssetEntry& e : levelArt(t)) add(std::move(e));
  return v;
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
