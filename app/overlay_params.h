// The overlay parameter record a level sends with each showing of the overlay "pause": its keys and values.
#pragma once

namespace zumbelo::overlay_params {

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

}  // namespace zumbelo::overlay_params
