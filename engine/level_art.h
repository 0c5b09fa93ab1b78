// The level frame's pictures and sounds, the same on every level, and the match sounds the levels choose from.
#pragma once

#include "app/device.h"
#include "app/image_at_size.h"

namespace zumbelo {

// The countdown bar's frame, drawn at this size (its file's), and the bar inside it.
struct CountdownFrame {
  ImageAtSize frame;
  double xDivisor;             // centred at (content width / xDivisor, content height / 25.5)
  double barWidth, barHeight;  // the red bar, 2.5 above the frame's centre
};

// By device class, in deviceRow order: the large layout's frame on the iPad and the tall screen.
inline const CountdownFrame kCountdownFrames[5] = {
    {{"Theme/iPad/progress-bar-black.png", 358, 48}, 3.9, 320, 18},
    {{"Theme/iPhone/progress-bar-black.png", 162, 22}, 3.8, 145, 9},
    {{"Theme/iPhone/progress-bar-black.png", 162, 22}, 3.8, 145, 9},
    {{"Theme/iPad/progress-bar-black.png", 358, 48}, 3.8, 320, 18},
    {{"Theme/iPhone/progress-bar-black.png", 162, 22}, 3.8, 145, 9},
};

inline const CountdownFrame& countdownFrameFor(DeviceClass c) { return kCountdownFrames[deviceRow(c)]; }

// The pause button at (content width / 1.1, content height / 13.5), drawn at its own size,
// large layout first. Slot 1 of Robot level 5 (width / 1.22, height / 6.6, 106 x 169 or 44 x 72)
// leaves it about 31 (large) or 13 (small) units of width before it would reach under that
// cover, hence the narrow tall pills.
inline const ImageAtSize kPauseButtons[2] = {
    {"PauseSceneImages/iPad/pause-btn.png", 30, 64},
    {"PauseSceneImages/iPhone/pause-btn.png", 12, 28},
};

inline const ImageAtSize& pauseButtonFor(Layout l) { return kPauseButtons[l == Layout::Large ? 0 : 1]; }

// A fifth level's full-screen picture on the iPad class when its board is cleared.
inline const ImageAtSize kSuccessImage{"Default-Portrait.png", 768, 1024};

// Sounds every level loads.
inline constexpr const char* kLevelMusic = "Sound/Playground Fun.mp3";
inline constexpr const char* kTurnSound = "Sound/bubble_sound.wav";
inline constexpr const char* kSuccessMusic = "Sound/New Feature Unlocked.mp3";

// The match sounds a level definition picks from.
inline constexpr const char* kBellSound = "Sound/Bonus Points variation [ bell ].mp3";
inline constexpr const char* kHarpSound = "Sound/Harp Points.mp3";
inline constexpr const char* kCorrectAnswerSound = "Sound/Correct Answer.mp3";

}  // namespace zumbelo
