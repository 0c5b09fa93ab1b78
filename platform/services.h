// Advertising, Facebook and Twitter facilities, with stand-ins that record each call and reach no network.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class System;

// One recorded call to an outside service. Configuration values (identifiers, tokens, secrets)
// are recorded by their configuration key, never by their value.
struct ServiceCall {
  std::string service;  // "placementAds", "videoAds", "bannerAds", "interstitialAds", "facebook", "twitter", "alert", "openURL"
  std::string call;
  std::vector<std::string> args;
};

// The calls made to outside services. With the history kept (tests) it holds every call; without
// (the window's game, a script) only the calls not yet taken, at most kUnreadLimit of them, the
// oldest going first, so that a long run holds no more than a reader has left unread.
class CallLog {
 public:
  static constexpr std::size_t kUnreadLimit = 1000;

  void record(ServiceCall c);
  const std::vector<ServiceCall>& all() const { return calls_; }  // every call kept
  // Calls since the last take (the script's "calls" command).
  std::vector<ServiceCall> takeNew();
  // Calls that went unread past the limit, since the last take.
  std::size_t dropped() const { return dropped_; }
  void keepHistory(bool keep);

 private:
  std::vector<ServiceCall> calls_;
  std::size_t taken_ = 0;
  std::size_t dropped_ = 0;
  bool keepHistory_ = false;
};

// Configuration file shipped with the game: "key = value" lines, '#' comments.
class Config {
 public:
  bool load(const std::string& path, std::string* error = nullptr);
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  // The value, or empty when the key is absent.
  std::string get(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }

 private:
  std::map<std::string, std::string> values_;
};

// A configuration value handed to a service: its key travels with it so that logs and call
// records can name it without showing it.
struct Secret {
  std::string key;
  std::string value;
};

using ServiceListener = std::function<void(const std::map<std::string, std::string>& event)>;

class PlacementAds {  // placement ad service
 public:
  virtual ~PlacementAds() = default;
  virtual void init(const Secret& token, const Secret& secret, const std::string& closeImage,
                    const std::string& closeTouchedImage, ServiceListener listener) = 0;
};

class VideoAds {  // the platform's ad facility with a video provider
 public:
  virtual ~VideoAds() = default;
  virtual void init(const std::string& provider, const Secret& appId, ServiceListener listener) = 0;
  virtual void show(const std::string& kind, bool animated, bool backButtonCloses) = 0;
};

class BannerAds {  // banner-and-link ad service
 public:
  virtual ~BannerAds() = default;
  virtual void startSession(const std::map<std::string, Secret>& idsByPlatform) = 0;
};

class InterstitialAds {  // interstitial ad service
 public:
  virtual ~InterstitialAds() = default;
  virtual void create(const Secret& appId, const Secret& signature, const std::string& appVersion) = 0;
  virtual void startSession() = 0;
  virtual void showMoreApps() = 0;
  virtual void cacheMoreApps() = 0;
  virtual void clearImageCache() = 0;
};

class Facebook {
 public:
  virtual ~Facebook() = default;
  // The listener receives {"type": "session", "phase": ...} and {"type": "request", ...} events.
  virtual void login(const Secret& appId, ServiceListener listener,
                     const std::vector<std::string>& permissions) = 0;
  virtual void request(const std::string& path) = 0;
};

struct TwitterDelegate {
  std::function<void(const std::string& kind, const std::string& ignored, const std::string& response)> twitterSuccess;
  std::function<void()> twitterCancel;
  std::function<void()> twitterFailed;
};

class Twitter {
 public:
  virtual ~Twitter() = default;
  // request: kind, path, method, then "name=value" parameter pairs.
  virtual void tweet(const TwitterDelegate& delegate, const std::vector<std::string>& request) = 0;
};

// The stand-ins: each records its calls and answers on a later turn of the loop with the
// outcome a test (or the script's "twitter"/"facebook" commands) chose.
class StandInServices {
 public:
  StandInServices(CallLog& log, System& system, std::function<void(std::function<void()>)> post);
  ~StandInServices();

  PlacementAds& placement();
  VideoAds& video();
  BannerAds& banner();
  InterstitialAds& interstitial();
  Facebook& facebook();
  Twitter& twitter();

  // Next outcomes, queued: each call takes the oldest one set. Twitter: "posted", "cancelled",
  // "failed" (default "failed": no account here). Facebook session phase after a login:
  // "login", "loginCancelled", "loginFailed" (default "loginFailed"). A graph request answers
  // with {"type": "request", "path", "isError": "false", "response": "{}"}.
  // Every call is also logged as "[service] call args" with configuration values by key.
  void setNextTwitterOutcome(const std::string& outcome);
  void setNextFacebookPhase(const std::string& phase);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
