// The configuration file, the call log and the stand-in services that record calls and reach no network.
#include "platform/services.h"

#include <deque>
#include <fstream>

#include "platform/system.h"

namespace platform {

// Appends the call, then trims from the front when no history is kept. In that mode taken_ stays
// 0, so everything in calls_ is unread and erasing the first entry loses the oldest unread call.
// With 1000 calls waiting, the next one makes 1001, the first is erased and dropped_ goes up by
// one.
void CallLog::record(ServiceCall c) {
  calls_.push_back(std::move(c));
  if (!keepHistory_ && calls_.size() > kUnreadLimit) {
    calls_.erase(calls_.begin());
    ++dropped_;
  }
}

// Copies the calls from taken_ onward, then marks them read in the way the mode needs. With
// history kept, 5 calls and taken_ at 3 give back the last 2 and move taken_ to 5, while all()
// still shows 5. dropped_ restarts here, so read dropped() before taking.
std::vector<ServiceCall> CallLog::takeNew() {
  std::vector<ServiceCall> v(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
  dropped_ = 0;
  if (keepHistory_) {
    taken_ = calls_.size();
  } else {
    // Swapping with an empty vector also gives the memory back, which clear() need not do. taken_
    // must return to 0 with it, or the next take would start past the end.
    std::vector<ServiceCall>().swap(calls_);
    taken_ = 0;
  }
  return v;
}

// Turning the history off discards only the calls already taken; unread ones stay for the next
// takeNew(). taken_ is an index into calls_, so it is reset together with the erase.
void CallLog::keepHistory(bool keep) {
  keepHistory_ = keep;
  if (keep) return;
  calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(taken_));
  taken_ = 0;
}

namespace {
// Strips blanks at both ends; a string of nothing but blanks gives an empty one. "\r" is in the
// set so that files with CRLF line ends read the same as LF ones. For "  ab " b is 2 and e is 3,
// so 2 characters are kept.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

// Merges the file into values_ without clearing it, so a later line or a later load replaces an
// earlier value for the same key. A malformed line does not stop the reading: good lines before
// and after it are stored even though the result is false.
bool Config::load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::string line;
  int n = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++n;
    const std::string t = trim(line);
    // '#' starts a comment only as the first non-blank character; after a value it is part of that
    // value.
    if (t.empty() || t[0] == '#') continue;
    const auto eq = t.find('=');
    if (eq == std::string::npos || trim(t.substr(0, eq)).empty()) {
      // ok is still true only at the first bad line, so the error names that one and later ones
      // don't overwrite it.
      if (error && ok) *error = path + ":" + std::to_string(n) + ": expected key = value";
      ok = false;
      continue;
    }
    // The split is at the first '=', so "a = b=c" stores "b=c" under "a". "a =" stores an empty
    // value, which has() reports as present.
    values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
  }
  return ok;
}

std::string Config::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

namespace {
// How a configuration value appears in records and logs: by its key only.
std::string named(const Secret& s) { return "config:" + s.key; }

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& a : v) {
    if (!out.empty()) out += ", ";
    out += a;
  }
  return out;
}
}  // namespace

struct StandInServices::Impl {
  CallLog& log;
  System& system;
  std::function<void(std::function<void()>)> post;
  std::deque<std::string> twitterOutcomes, facebookPhases;
  ServiceListener facebookListener;

  Impl(CallLog& l, System& s, std::function<void(std::function<void()>)> p) : log(l), system(s), post(std::move(p)) {}

  // For calls whose arguments can be shown as they are: console and call log get the same list.
  void record(const std::string& service, const std::string& call, std::vector<std::string> args) {
    record(service, call, args, args);
  }
  // `shown` is what the console gets when the arguments carry configuration inside free text.
  void record(const std::string& service, const std::string& call, std::vector<std::string> args,
              const std::vector<std::string>& shown) {
    system.log("[" + service + "] " + call + (shown.empty() ? "" : " " + joined(shown)));
    log.record({service, call, std::move(args)});
  }
  // Without a post function the callback runs at once, inside the service call that asked for it,
  // so a listener may then fire before login() or tweet() has returned.
  void later(std::function<void()> fn) {
    if (post)
      post(std::move(fn));
    else
      fn();
  }
  std::string nextTwitter() {
    if (twitterOutcomes.empty()) return "failed";  // no account on this machine
    auto o = twitterOutcomes.front();
    twitterOutcomes.pop_front();
    return o;
  }
  std::string nextFacebook() {
    if (facebookPhases.empty()) return "loginFailed";
    auto o = facebookPhases.front();
    facebookPhases.pop_front();
    return o;
  }

  struct Placement : PlacementAds {
    Impl* impl;
    explicit Placement(Impl* i) : impl(i) {}
    // The listener is ignored, so no event follows an init.
    void init(const Secret& token, const Secret& secret, const std::string& closeImage,
              const std::string& closeTouchedImage, ServiceListener) override {
      impl->record("placementAds", "init", {named(token), named(secret), closeImage, closeTouchedImage});
    }
  } placement{this};

  struct Video : VideoAds {
    Impl* impl;
    explicit Video(Impl* i) : impl(i) {}
    void init(const std::string& provider, const Secret& appId, ServiceListener) override {
      impl->record("videoAds", "init", {provider, named(appId)});
    }
    void show(const std::string& kind, bool animated, bool backButtonCloses) override {
      impl->record("videoAds", "show", {kind, animated ? "true" : "false", backButtonCloses ? "true" : "false"});
    }
  } video{this};

  struct Banner : BannerAds {
    Impl* impl;
    explicit Banner(Impl* i) : impl(i) {}
    void startSession(const std::map<std::string, Secret>& ids) override {
      std::vector<std::string> args;
      // The map iterates in key order, so the recorded arguments come out in the same order
      // whatever the order of insertion. An id with key "k" for platform "p" is recorded as
      // "p=config:k".
      for (const auto& [platformName, id] : ids) args.push_back(platformName + "=" + named(id));
      impl->record("bannerAds", "startSession", args);
    }
  } banner{this};

  struct Interstitial : InterstitialAds {
    Impl* impl;
    explicit Interstitial(Impl* i) : impl(i) {}
    void create(const Secret& appId, const Secret& signature, const std::string& appVersion) override {
      impl->record("interstitialAds", "create", {named(appId), named(signature), appVersion});
    }
    void startSession() override { impl->record("interstitialAds", "startSession", {}); }
    void showMoreApps() override { impl->record("interstitialAds", "showMoreApps", {}); }
    void cacheMoreApps() override { impl->record("interstitialAds", "cacheMoreApps", {}); }
    void clearImageCache() override { impl->record("interstitialAds", "clearImageCache", {}); }
  } interstitial{this};

  struct Fb : Facebook {
    Impl* impl;
    explicit Fb(Impl* i) : impl(i) {}
    void login(const Secret& appId, ServiceListener listener, const std::vector<std::string>& permissions) override {
      std::vector<std::string> args{named(appId)};
      args.insert(args.end(), permissions.begin(), permissions.end());
      impl->record("facebook", "login", args);
      // Kept for request(), which has no listener of its own and reports to the one from the
      // latest login.
      impl->facebookListener = listener;
      // The phase is taken now and not when the answer runs, so logins made in a row get queued
      // phases in call order, and a phase set after this call goes to the next login.
      const std::string phase = impl->nextFacebook();
      impl->later([listener, phase] {
        if (listener) listener({{"type", "session"}, {"phase", phase}});
      });
    }
    void request(const std::string& path) override {
      impl->record("facebook", "request", {path});
      // Copied at the time of the request, so a login made before the answer arrives does not
      // redirect it. Before any login the listener is empty: the request is recorded but nobody is
      // told.
      auto listener = impl->facebookListener;
      impl->later([listener, path] {
        if (listener) listener({{"type", "request"}, {"path", path}, {"isError", "false"}, {"response", "{}"}});
      });
    }
  } fb{this};

  struct Tw : Twitter {
    Impl* impl;
    explicit Tw(Impl* i) : impl(i) {}
    void tweet(const TwitterDelegate& delegate, const std::vector<std::string>& request) override {
      // A status may name a configured address, so the console gets parameter names only.
      std::vector<std::string> shown = request;
      // The first three entries, kind, path and method, stay readable; from the fourth on
      // "status=hello" becomes "status=...". A shorter request skips the loop.
      for (std::size_t i = 3; i < shown.size(); ++i) shown[i] = shown[i].substr(0, shown[i].find('=')) + "=...";
      impl->record("twitter", "tweet", request, shown);
      const std::string outcome = impl->nextTwitter();
      const std::string kind = request.empty() ? std::string() : request.front();
      // Captures copies, since the delegate and request are the caller's references and may be
      // gone by the time a posted answer runs. An outcome other than "posted" or "cancelled" ends
      // in twitterFailed.
      impl->later([delegate, outcome, kind] {
        if (outcome == "posted") {
          if (delegate.twitterSuccess) delegate.twitterSuccess(kind, "", "{}");
        } else if (outcome == "cancelled") {
          if (delegate.twitterCancel) delegate.twitterCancel();
        } else if (delegate.twitterFailed) {
          delegate.twitterFailed();
        }
      });
    }
  } tw{this};
};

StandInServices::StandInServices(CallLog& log, System& system, std::function<void(std::function<void()>)> post)
    : impl_(std::make_unique<Impl>(log, system, std::move(post))) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
StandInServices::~StandInServices() = default;

// These accessors return references into impl_, valid only as long as this StandInServices lives.
PlacementAds& StandInServices::placement() { return impl_->placement; }
VideoAds& StandInServices::video() { return impl_->video; }
BannerAds& StandInServices::banner() { return impl_->banner; }
InterstitialAds& StandInServices::interstitial() { return impl_->interstitial; }
Facebook& StandInServices::facebook() { return impl_->fb; }
Twitter& StandInServices::twitter() { return impl_->tw; }

// The text is queued unchecked. After "posted" and "cancelled" are set, the first tweet succeeds,
// the second is cancelled and a third falls back to "failed".
void StandInServices::setNextTwitterOutcome(const std::string& outcome) { impl_->twitterOutcomes.push_back(outcome); }
void StandInServices::setNextFacebookPhase(const std::string& phase) { impl_->facebookPhases.push_back(phase); }

}  // namespace platform
