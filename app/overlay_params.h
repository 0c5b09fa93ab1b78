// The request a level makes with each showing of the overlay "pause", and the record of strings it travels as.
#pragma once

#include <string>

#include "platform/scenes.h"

namespace zumbelo {

namespace overlay_params {

// The record's keys.
inline constexpr const char* kTheme = "theme";          // the level's level-select scene, "Theme1".."Theme5"
inline constexpr const char* kData = "data";            // the status, one of the three below
inline constexpr const char* kSampleVar = "sample_var";  // see kFifthLevelWon

// The statuses, shown by the overlay exactly as they stand.
inline constexpr const char* kPaused = "PAUSED";
inline constexpr const char* kTimeOver = "TimeOver";
inline constexpr const char* kSuccess = "Success";

// `sample_var`: "5" comes with "Success" from a theme's fifth level and is the only value the
// overlay acts on; every other showing sends "anything" (or a level's own pause value).
inline constexpr const char* kFifthLevelWon = "5";
inline constexpr const char* kOrdinaryLevel = "anything";

}  // namespace overlay_params

// Why the overlay shows. Unknown stands for a record without one of the three status words:
// the overlay then shows its panel with no status of its own.
enum class OverlayStatus { Paused, TimeOver, Success, Unknown };

// The status word of each of the three statuses ("" for Unknown).
const char* statusText(OverlayStatus status);

struct OverlayRequest {
  OverlayStatus status = OverlayStatus::Unknown;
  // The status word as it came, which the overlay shows as its status text: one of the three
  // for every level's request, whatever a record held otherwise.
  std::string statusWord;
  std::string theme;      // the level's level-select scene, where the home button leads
  std::string sampleVar;  // as sent; only kFifthLevelWon means anything to the overlay

  // What a level sends: "5" only with the win of a fifth level, its own pause value with the
  // pause, "anything" in every other case.
  static OverlayRequest fromLevel(OverlayStatus status, std::string theme, bool fifthLevel,
                                  const std::string& pauseSampleVar);
  // A theme's fifth level won: the overlay plays the theme-complete animation first.
  bool themeComplete() const {
    return status == OverlayStatus::Success && sampleVar == overlay_params::kFifthLevelWon;
  }

  // The record of strings the scene manager hands the overlay, and back. A key missing from
  // the record reads as the empty string, a status word that is none of the three as Unknown.
  platform::Params toRecord() const;
  static OverlayRequest fromRecord(const platform::Params& record);
};

}  // namespace zumbelo
