// Set-up calls of the advertising services that the menu, the level-select screens, the levels and the overlay make.
#pragma once

#include <string>

#include "app/game.h"

namespace zumbelo::ads {

// Configuration keys of the per-platform identifiers: "<service>.<android|ios>.<name>", where
// "ios" serves every platform whose name is not "Android". The one builder of these keys.
std::string key(const Game& game, const std::string& service, const std::string& name);

// Whose identifiers the interstitial service is created with: the level-select screens and the
// levels that create it share one pair per platform; the overlay has a pair of its own.
enum class InterstitialIds { Screens, Overlay };

// Placement ads: token, secret and the two close-button images from the resource folder.
void initPlacement(Game& game, platform::ServiceListener listener);
// The platform ad facility with the video provider and its application id; events are ignored.
void initVideo(Game& game);
// The banner-and-link session, with its ids keyed by platform name.
void startBannerSession(Game& game);
// The interstitial service with app id, app signature and the app version "1.0".
void createInterstitial(Game& game, InterstitialIds ids);

}  // namespace zumbelo::ads
