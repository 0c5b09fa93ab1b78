// The devices the tests run on: one per device class (and the iPad simulator), at the command
// line's preset sizes, each with the content area and the layout its class gets.
#pragma once

#include "platform/display.h"

// A fixture takes every name at once with `using namespace zbtest::devices;`.
namespace zbtest::inline devices {

struct TestDevice {
  const char* name;  // "tall screen": for traces and case names
  const char* model;
  const char* platformName;
  int pixelWidth, pixelHeight;
  int row;               // the class's row in per-class tables: 0 iPad, 1 tall iPhone, 2 iPhone, 3 tall screen, 4 other
  double width, height;  // the class's content area
  bool large;            // iPad and tall screen take the large layout
};

// By row: iPad, tall iPhone, iPhone, tall screen, other.
inline const TestDevice kDeviceClasses[5] = {
    {"iPad", "iPad", "iPhone OS", 1536, 2048, 0, 768, 1024, true},
    {"tall iPhone", "iPhone", "iPhone OS", 640, 1136, 1, 320, 568, false},
    {"iPhone", "iPhone", "iPhone OS", 640, 960, 2, 320, 480, false},
    {"tall screen", "Nexus 5", "Android", 1080, 1920, 3, 800, 1280, true},
    {"other", "Galaxy Tab", "Android", 1536, 2048, 4, 320, 512, false},
};
inline const TestDevice& kIPad = kDeviceClasses[0];
inline const TestDevice& kTallIPhone = kDeviceClasses[1];
inline const TestDevice& kIPhone = kDeviceClasses[2];
inline const TestDevice& kTallScreen = kDeviceClasses[3];
inline const TestDevice& kOther = kDeviceClasses[4];
// The iPad class by its second model name.
inline const TestDevice kIPadSimulator{"iPad Simulator", "iPad Simulator", "iPhone OS", 1536, 2048, 0, 768, 1024, true};

inline platform::ScreenInfo screenOf(const TestDevice& d) {
  platform::ScreenInfo s;
  s.model = d.model;
  s.platformName = d.platformName;
  s.pixelWidth = d.pixelWidth;
  s.pixelHeight = d.pixelHeight;
  return s;
}

}  // namespace zbtest::inline devices
