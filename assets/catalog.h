// The list of every picture and sound file the game can ask for, with its size and what it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/themes.h"

namespace zumbelo::assets {

// What the generator draws (or plays) for an entry.
enum class Art {
  Card,             // card face: theme + picture number 1..12
  Cover,            // cover over a card: theme + cover number (house/star/box/flower centre)
  ThemeBackground,  // a level's backdrop: theme
  MenuBackground,   // the main menu
  LevelBackground,  // the level-select screens
  Splash,           // start-up splash
  SuccessBackdrop,  // "Default-Portrait.png", laid under the theme-complete animation
  ThemeButton,      // menu theme button: theme, pressed
  BackButton,       // level-select back button: pressed
  LevelButton,      // level button: number, pressed
  Lock,             // lock over a closed level button
  PauseButton,
  ProgressFrame,    // the countdown bar's frame
  Panel,            // overlay panel
  OverlayIcon,      // restart/home/next/resume: variant (OverlayIconKind)
  Facebook,         // pressed
  Twitter,          // pressed
  MoreGames,        // pressed
  WinSheet,         // two-frame win sprite sheet, laid out by the overlay's frames
  LoseSheet,        // two-frame lose sprite sheet, laid out by the overlay's frames
  ThemeCompleteSheet,  // 44-frame celebration sheet, laid out by the shared frame table
  AdDino,           // the pulsing ad button
  CloseButton,      // ad close button: pressed
  Sound,            // variant: SoundKind
};

enum OverlayIconKind { IconRestart = 1, IconHome, IconNext, IconResume };
enum SoundKind { MenuMusic = 1, LevelMusic, Bubble, Bell, Harp, CorrectAnswer, SuccessMusic };

struct AssetEntry {
  std::string path;        // relative to the resource folder, exactly as the game names it
  int width = 0, height = 0;  // pixel size of the file (0 for sounds)
  Art art = Art::Sound;
  std::optional<ThemeId> theme;  // the theme whose art it is, none for the screens' own
  int variant = 0;         // card/cover/level number, icon or sound kind
  bool pressed = false;    // the "-over" / touched look
  bool large = true;       // drawn for the large layout (iPad folders) or the small one
};

// Every file the game names: the screens' own pictures and sounds read from the tables the
// screens draw and play from, the level art from the level definitions. A file that two tables
// name at different pixels stops the build of this list.
const std::vector<AssetEntry>& catalog();
const AssetEntry* findAsset(const std::string& path);

}  // namespace zumbelo::assets
