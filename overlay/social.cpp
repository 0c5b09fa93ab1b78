// Facebook login then the game's page; a Twitter status naming the game and the time of play.
#include "overlay/social.h"

#include <variant>

#include "app/game.h"
#include "overlay/overlay.h"

namespace zumbelo {

// Turns releases of the two social buttons into service calls and deals with the answers, which
// come back through callbacks. The callbacks hold weak pointers to the Social object and do
// nothing once it is gone. On the Facebook side a tap sets armed_, and opening the page or a
// cancelled login clears it, so repeated session events open the page once. The Twitter side ends
// in an alert whose second button opens another page. Both handlers also cancel the level's
// countdown after making their request.
std::string tweetStatusText(const std::string& twitterPageUrl, const platform::LocalTime& t) {
  // No leading zeros and no blank after "at": 9:05:07 is written "at9:5.7".
  return "ZUMBELO!!, " + twitterPageUrl + " An awesome game played at" + std::to_string(t.hour) + ":" +
         std::to_string(t.minute) + "." + std::to_string(t.second);
}

void Social::runPageAction() {
  // Disarmed before the page opens, so a later session event of the same login opens nothing more.
  armed_ = false;
  game_.rt.system.openURL(game_.secret(overlay_keys::kFacebookPageUrl).value);
}

void Social::faceBookScene(const platform::TouchEvent& e) {
  if (e.phase != platform::Phase::Ended) return;
  // The store keeps only numbers and texts, so this never reads back true and every tap logs in.
  const Value loggedIn = game_.settings().loadVar("fbLoggedIn");
  const bool* flag = std::get_if<bool>(&loggedIn);
  if (flag && *flag) {
    runPageAction();
  } else {
    // The listener can outlive this object, so it keeps a weak pointer, which works only while a
    // shared_ptr owns the Social.
    std::weak_ptr<Social> self = weak_from_this();
    auto listener = [self](const std::map<std::string, std::string>& event) {
      auto s = self.lock();
      if (!s) return;
      auto type = event.find("type");
      if (type == event.end() || type->second != "session") return;
      auto phaseIt = event.find("phase");
      const std::string phase = phaseIt == event.end() ? std::string() : phaseIt->second;
      if (phase == "login") s->game_.rt.services.facebook().request("me/likes");
      else if (phase == "loginCancelled") s->armed_ = false;
      if (s->armed_) s->runPageAction();
    };
    // Set before login() is called, so a listener that answers during the call already finds the
    // action armed.
    armed_ = true;
    game_.rt.services.facebook().login(game_.secret(overlay_keys::kFacebookAppId), listener,
                                       {"user_likes", "publish_stream"});
  }
  game_.playingLevel.cancelCountdown();
}

void Social::twitterAlert(const std::string& message) {
  std::weak_ptr<Social> self = weak_from_this();
  game_.rt.system.showAlert("Zumbelo", message, {"OK", "See More"}, [self](const platform::AlertEvent& a) {
    if (auto s = self.lock()) s->onComplete(a);
  });
}

void Social::onComplete(const platform::AlertEvent& e) {
  if (e.action != "clicked") return;
  // Button indexes count from 1 in the order of the labels, so 2 is "See More"; "OK" just closes
  // the alert.
  if (e.index == 2) game_.rt.system.openURL(game_.secret(overlay_keys::kTwitterPageUrl).value);
}

void Social::twitterScene(const platform::TouchEvent& e) {
  if (e.phase != platform::Phase::Ended) return;
  std::weak_ptr<Social> self = weak_from_this();
  platform::TwitterDelegate delegate;
  delegate.twitterSuccess = [self](const std::string& kind, const std::string&, const std::string&) {
    auto s = self.lock();
    if (!s) return;
    // The player gets an alert for a "tweet" answer; other kinds only leave a line in the log.
    if (kind == "tweet") s->twitterAlert("Tweet Posted");
    else s->game_.log("Twitter answered a " + kind + " request");
  };
  delegate.twitterCancel = [self]() {
    if (auto s = self.lock()) s->twitterAlert("Twitter Cancel");
  };
  delegate.twitterFailed = [self]() {
    auto s = self.lock();
    if (!s) return;
    s->game_.log("Twitter post failed");
    s->twitterAlert("Twitter Failed");
  };
  const std::string status =
      tweetStatusText(game_.secret(overlay_keys::kTwitterPageUrl).value, game_.rt.system.localTime());
  game_.rt.services.twitter().tweet(delegate, {"tweet", "statuses/update.json", "POST", "status=" + status});
  game_.playingLevel.cancelCountdown();
}

}  // namespace zumbelo
