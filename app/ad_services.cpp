// Advertising set-up: identifiers come from configuration by platform, and are never logged.
#include "app/ad_services.h"

#include "app/ad_art.h"

namespace zumbelo::ads {

namespace {
// The configuration service name of each interstitial pair.
const char* interstitialService(InterstitialIds ids) {
  return ids == InterstitialIds::Overlay ? "overlayInterstitial" : "interstitial";
}
}  // namespace

std::string key(const Game& game, const std::string& service, const std::string& name) {
  return service + (game.isAndroid() ? ".android." : ".ios.") + name;
}

void initPlacement(Game& game, platform::ServiceListener listener) {
  game.rt.services.placement().init(game.secret(key(game, "placementAds", "token")),
                                    game.secret(key(game, "placementAds", "secret")), kCloseButton.path,
                                    kCloseButtonTouched.path, std::move(listener));
}

void initVideo(Game& game) {
  // The provider's name is configuration too, so a change of provider needs no new build.
  std::string provider = game.rt.config.get("videoAds.provider");
  if (provider.empty()) provider = "video";
  game.rt.services.video().init(provider, game.secret(key(game, "videoAds", "appId")),
                                [](const std::map<std::string, std::string>&) {});
}

void startBannerSession(Game& game) {
  game.rt.services.banner().startSession(
      {{"Android", game.secret("bannerAds.android.id")}, {"iPhone OS", game.secret("bannerAds.ios.id")}});
}

void createInterstitial(Game& game, InterstitialIds ids) {
  const std::string service = interstitialService(ids);
  game.rt.services.interstitial().create(game.secret(key(game, service, "appId")),
                                         game.secret(key(game, service, "signature")), "1.0");
}

}  // namespace zumbelo::ads
