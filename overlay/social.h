// The overlay's Facebook and Twitter buttons: a login that opens the game's page, and one status post.
#pragma once

#include <memory>

#include "platform/display.h"
#include "platform/system.h"

namespace zumbelo {

class Game;

// Kept for the whole run: answers of an earlier tap may come after the overlay is gone.
class Social : public std::enable_shared_from_this<Social> {
 public:
  explicit Social(Game& game) : game_(game) {}

  // Release handlers of the Facebook and Twitter buttons; act on phase "ended".
  void faceBookScene(const platform::TouchEvent& e);
  void twitterScene(const platform::TouchEvent& e);

  // The alert listener shared by the three Twitter alerts: "See More" opens the maker's page.
  void onComplete(const platform::AlertEvent& e);

 private:
  void runPageAction();
  void twitterAlert(const std::string& message);

  Game& game_;
  bool armed_ = false;  // the page action: armed at each tap, runs at most once per arming
};

}  // namespace zumbelo
