// The overlay's pictures: each layout's panel, buttons and win and lose sheets, at the sizes it draws them.
#pragma once

#include "app/device.h"
#include "app/image_at_size.h"
#include "platform/display.h"

namespace zumbelo {

// A two-frame status sheet: the file at its pixels, which are the size its frames are cut for.
struct StatusSheet {
  ImageAtSize sheet;
  platform::SheetFrame frame1, frame2;  // frame 1 below frame 2, in the sheet's left column
};

// One layout's pictures (large: the iPad class and the tall screen; small: the iPhones and other).
struct OverlayArt {
  ImageAtSize panel;                       // drawn at this size, its file's
  DrawnImage restart, home, next, resume;  // drawn at the layout's icon size
  // Drawn at their own size (these are their files' pixels), with their pressed looks.
  ImageAtSize facebook, facebookPressed, twitter, twitterPressed, moreGames, moreGamesPressed;
  StatusSheet win, lose;
};

inline constexpr platform::SheetFrame kLargeStatusFrame1{2, 754, 634, 750};
inline constexpr platform::SheetFrame kLargeStatusFrame2{2, 2, 634, 750};
inline constexpr platform::SheetFrame kSmallStatusFrame1{2, 319, 266, 315};
inline constexpr platform::SheetFrame kSmallStatusFrame2{2, 2, 266, 315};

// Large layout first, small second.
inline const OverlayArt kOverlayArt[2] = {
    {
        {"PauseSceneImages/iPad/buttons-bg.png", 644, 431},
        {{"PauseSceneImages/iPad/restart-btn.png", 163, 136}, 163, 136},
        {{"PauseSceneImages/iPad/home-btn.png", 163, 136}, 163, 136},
        {{"PauseSceneImages/iPad/next-btn.png", 163, 136}, 163, 136},
        {{"PauseSceneImages/iPad/resume-btn.png", 163, 136}, 163, 136},
        // Facebook and Twitter above the panel; more games under or in the panel's lower part.
        {"PauseSceneImages/iPad/facebook-btn.png", 90, 90},
        {"PauseSceneImages/iPad/facebook-btn-over.png", 90, 90},
        {"PauseSceneImages/iPad/twitter-btn.png", 90, 90},
        {"PauseSceneImages/iPad/twitter-btn-over.png", 90, 90},
        {"Level/iPad/more-game-btn.png", 200, 80},
        {"Level/iPad/more-game-btn-over.png", 200, 80},
        {{"Level/iPad/WinLevel.png", 1024, 2048}, kLargeStatusFrame1, kLargeStatusFrame2},
        {{"Level/iPad/LoseLevel.png", 1024, 2048}, kLargeStatusFrame1, kLargeStatusFrame2},
    },
    {
        {"PauseSceneImages/iPhone/buttons-bg.png", 269, 180},
        // The small layout draws the large restart picture at the small size.
        {{"PauseSceneImages/iPad/restart-btn.png", 69, 58}, 163, 136},
        {{"PauseSceneImages/iPhone/home-btn.png", 69, 58}, 69, 58},
        {{"PauseSceneImages/iPhone/next-btn.png", 69, 58}, 69, 58},
        {{"PauseSceneImages/iPhone/resume-btn.png", 69, 58}, 69, 58},
        {"PauseSceneImages/iPhone/facebook-btn.png", 40, 40},
        {"PauseSceneImages/iPhone/facebook-btn-over.png", 40, 40},
        {"PauseSceneImages/iPhone/twitter-btn.png", 40, 40},
        {"PauseSceneImages/iPhone/twitter-btn-over.png", 40, 40},
        {"Level/iPhone/more-game-btn.png", 90, 36},
        {"Level/iPhone/more-game-btn-over.png", 90, 36},
        {{"Level/iPhone/WinLevel_iPhone.png", 512, 1024}, kSmallStatusFrame1, kSmallStatusFrame2},
        {{"Level/iPhone/LoseLevel_iPhone.png", 512, 1024}, kSmallStatusFrame1, kSmallStatusFrame2},
    },
};

inline const OverlayArt& overlayArtFor(Layout l) { return kOverlayArt[l == Layout::Large ? 0 : 1]; }

}  // namespace zumbelo
