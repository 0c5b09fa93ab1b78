// Set-up calls of the advertising services that the menu and the level-select screens make.
#pragma once

#include <string>

#include "app/game.h"

namespace zumbelo::ads {

// Configuration keys of the per-platform identifiers: "<service>.<android|ios>.<name>".
std::string key(const Game& game, const std::string& service, const std::string& name);

// Placement ads: token, secret and the two close-button images from the resource folder.
void initPlacement(Game& game, platform::ServiceListener listener);
// The platform ad facility with the video provider and its application id; events are ignored.
void initVideo(Game& game);
// The banner-and-link session, with its ids keyed by platform name.
void startBannerSession(Game& game);
// The interstitial service with app id, app signature and the app version "1.0".
void createInterstitial(Game& game);

}  // namespace zumbelo::ads
