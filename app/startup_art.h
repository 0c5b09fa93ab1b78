// The start-up splash of each device class: the file, the size it is drawn at and the file's pixels.
#pragma once

#include "app/device.h"
#include "app/image_at_size.h"

namespace zumbelo {

// By device class, in deviceRow order. "Default-568h@2x.jpg" serves two classes: the tall iPhone
// draws it at half its pixels, the other class at its own size, larger than its content area.
inline const DrawnImage kSplashImages[5] = {
    {{"Default-Portrait.jpg", 768, 1024}, 768, 1024},  // iPad
    {{"Default-568h@2x.jpg", 320, 568}, 640, 1136},    // tall iPhone
    {{"Default.jpg", 320, 480}, 320, 480},             // iPhone
    {{"Default-xhdpi.jpg", 800, 1280}, 800, 1280},     // tall screen
    {{"Default-568h@2x.jpg", 640, 1136}, 640, 1136},   // other
};

inline const ImageAtSize& splashFor(DeviceClass c) { return kSplashImages[deviceRow(c)].drawn; }

}  // namespace zumbelo
