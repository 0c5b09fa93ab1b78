// Device classes, the two layouts and the content area of each class.
#pragma once

#include <string>

#include "platform/display.h"

namespace zumbelo {

enum class DeviceClass { IPad, TallIPhone, IPhone, TallScreen, Other };
enum class Layout { Large, Small };

// True exactly when the model is "iPhone" and the pixel height is above 960.
bool computeIsTall(const std::string& model, int pixelHeight);
// iPad ("iPad", "iPad Simulator"), iPhone (tall or plain), tall screen (ratio > 1.5), other.
DeviceClass classifyDevice(const std::string& model, int pixelWidth, int pixelHeight);
Layout layoutOf(DeviceClass c);  // large: iPad and tall screen
int deviceRow(DeviceClass c);    // 0 iPad, 1 tall iPhone, 2 iPhone, 3 tall screen, 4 other
const char* deviceClassName(DeviceClass c);
// The content area handed to the display layer at launch.
platform::ContentConfig contentAreaFor(DeviceClass c);

}  // namespace zumbelo
