// Device classes, layouts and content areas, decided once from the model and the screen's pixels.
#include "app/device.h"

namespace zumbelo {

bool computeIsTall(const std::string& model, int pixelHeight) {
  // The limit is strict and the name must match in full: 960 pixels gives a plain iPhone, 1136 a
  // tall one.
  return model == "iPhone" && pixelHeight > 960;
}

DeviceClass classifyDevice(const std::string& model, int pixelWidth, int pixelHeight) {
  if (model == "iPad" || model == "iPad Simulator") return DeviceClass::IPad;
  if (model == "iPhone") return computeIsTall(model, pixelHeight) ? DeviceClass::TallIPhone : DeviceClass::IPhone;
  // Reached only by models not named above, so a tall iPhone's 1136 / 640 never gets here. The
  // cast keeps the fraction: 1280 / 800 is 1.6 and tall, while 480 / 320 is exactly 1.5 and falls
  // to Other. A zero width also gives Other, without dividing.
  if (pixelWidth > 0 && static_cast<double>(pixelHeight) / pixelWidth > 1.5) return DeviceClass::TallScreen;
  return DeviceClass::Other;
}

Layout layoutOf(DeviceClass c) {
  return (c == DeviceClass::IPad || c == DeviceClass::TallScreen) ? Layout::Large : Layout::Small;
}

// The result indexes five-row tables such as kSplashImages, so a changed number here needs their
// rows reordered too.
int deviceRow(DeviceClass c) {
  switch (c) {
    case DeviceClass::IPad: return 0;
    case DeviceClass::TallIPhone: return 1;
    case DeviceClass::IPhone: return 2;
    case DeviceClass::TallScreen: return 3;
    case DeviceClass::Other: return 4;
  }
  return 4;
}

const char* deviceClassName(DeviceClass c) {
  switch (c) {
    case DeviceClass::IPad: return "iPad";
    case DeviceClass::TallIPhone: return "tall iPhone";
    case DeviceClass::IPhone: return "iPhone";
    case DeviceClass::TallScreen: return "tall screen";
    case DeviceClass::Other: return "other";
  }
  return "other";
}

platform::ContentConfig contentAreaFor(DeviceClass c) {
  switch (c) {
    case DeviceClass::IPad: return {768, 1024, true, {{"@2x", 2}}};
    case DeviceClass::TallIPhone: return {320, 568, false, {}};
    case DeviceClass::IPhone: return {320, 480, true, {{"@2x", 2}}};
    case DeviceClass::TallScreen: return {800, 1280, true, {{"@2x", 1.5}, {"@4x", 3}}};
    case DeviceClass::Other: return {320, 512, true, {{"@2x", 1.5}, {"@4x", 3}}};
  }
  // Only a value outside the enum gets here: Other's area, but with no image suffixes.
  return {320, 512, true, {}};
}

}  // namespace zumbelo
