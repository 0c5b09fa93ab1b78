// The level overlay "pause" and the restart scene "reload": entry point and the pieces tests reach.
#pragma once

#include <string>
#include <vector>

#include "platform/system.h"

namespace zumbelo {

class Game;

// Registers the overlay scene "pause" and the restart scene "reload".
void registerOverlayScenes(Game& game);

// Configuration keys of the social buttons (values live in the configuration file, never in
// logs); the overlay's interstitial identifiers are keyed in app/ad_services.h.
namespace overlay_keys {
inline constexpr const char* kFacebookAppId = "facebook.appId";
inline constexpr const char* kFacebookPageUrl = "facebookPageUrl";
inline constexpr const char* kTwitterPageUrl = "twitterPageUrl";
}  // namespace overlay_keys

// The status the Twitter button posts at local time `t`.
std::string tweetStatusText(const std::string& twitterPageUrl, const platform::LocalTime& t);

}  // namespace zumbelo
