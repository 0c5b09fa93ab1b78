// The names of the scenes that more than one screen goes to: the main menu, the overlay and the restart scene.
#pragma once

namespace zumbelo::scene_names {

inline constexpr const char* kMenu = "menu";      // the main menu; start-up, level-select back and the overlay lead here
inline constexpr const char* kPause = "pause";    // the level overlay, shown over a level
inline constexpr const char* kReload = "reload";  // the overlay's restart goes through here back to the level

}  // namespace zumbelo::scene_names
