// The audio channels the screens use by number, and what each carries.
#pragma once

namespace zumbelo::channels {

// The menu music: started by every menu entry, paused by a level on entry, resumed by a level on
// exit and by a level-select screen on entry.
inline constexpr int kMenuMusic = 1;
// A level's music: stopped when the board is cleared and on the level's exit, and by a
// level-select screen on entry.
inline constexpr int kLevelMusic = 2;
// Nothing plays on it by number; it is stopped when the menu is left and by the overlay's home
// and next buttons.
inline constexpr int kThird = 3;
// Not a channel: play on one the audio layer picks (the success music, turn and match sounds).
inline constexpr int kAnyFree = 0;

}  // namespace zumbelo::channels
