// Scene manager: named scenes built by factories, scene changes with transitions, and modal overlays.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

class Runtime;

// The overlay parameter record, and any other string record handed to a scene.
using Params = std::map<std::string, std::string>;

struct SceneEvent {
  std::string name;  // the scene the event is about
  Params params;     // for an overlay's entered event: the record given to showOverlay
};

// One scene. Constructing it is its load-time work; the scene manager destroys the object when
// the scene is removed, so the next visit constructs it again.
class Scene {
 public:
  virtual ~Scene() = default;
  virtual void created(const SceneEvent&) {}
  virtual void entered(const SceneEvent&) {}
  virtual void exited(const SceneEvent&) {}
  virtual void destroyed(const SceneEvent&) {}
  // Sent to the scene under an overlay.
  virtual void overlayBegan(const SceneEvent&) {}
  virtual void overlayEnded(const SceneEvent&) {}

  // The scene's display group: made before created, gone when the scene is purged or removed.
  GroupRef view;
  const std::string& name() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>(Runtime&)>;

struct SceneOptions {
  std::string effect;  // "fade", "flip" or empty for an immediate change
  std::int64_t time = 0;
  bool isModal = false;
  Params params;
};

// Scene changes never run inside the handler that asks for them: they start on a later turn of
// the loop. While a scene change runs (from the request on), touches are dropped and another
// gotoScene is ignored (and logged); an unregistered name is logged ("scene not found: NAME").
//
// A change: the scene is constructed if not loaded; without a view it gets one (a group in the
// scene layer) and its created event; then the effect runs for `time` ms ("fade": the old view's
// alpha 1 -> 0 over the first half and the new view's 0 -> 1 over the second; "flip": the same
// with xScale, squeezed about the screen's middle; anything else or time 0: at once). At the end
// the old scene gets exited (its view is hidden; a purge or remove of it asked for during exited,
// also by itself, happens right after exited returns), previous = the old name, current = the
// new one, and the new scene gets entered.
//
// Overlays (showOverlay/hideOverlay, also on a later turn): showing ends a shown overlay first
// (overlay exited, overlayEnded to its parent, its view purged), loads the overlay scene if
// needed (it stays loaded), makes its view in the overlay layer with created, tells the scene
// below overlayBegan, fades the view in over `time`, then sends the overlay entered with the
// parameter record. While a modal overlay shows, only objects in the overlay's view (and stage
// objects above the scene layers) take touches. Hiding: overlay exited, overlayEnded to the
// parent, the modal ends, the view fades out over `time` and is purged (every showing starts
// from an empty view). Purge = destroyed event + view removed; remove = purge + unload (the
// scene object is deleted on a later turn, never under its own running handler).
//
// Debug output (off until setDebug(true)): one console line, prefixed "scenes: ", for each
// finished scene change ("changed from OLD to NEW", or "changed to NEW" for the first), each
// scene loaded by its factory ("loaded NAME"), each purge ("purged NAME", also an overlay's view
// when it is hidden) and each removal ("removed NAME"). It changes nothing else.
class SceneManager {
 public:
  explicit SceneManager(Runtime& rt);
  ~SceneManager();

  void registerScene(const std::string& name, SceneFactory factory);
  bool isRegistered(const std::string& name) const;

  void gotoScene(const std::string& name, const SceneOptions& opts = {});
  void gotoScene(const std::string& name, const std::string& effect, std::int64_t time) {
    gotoScene(name, SceneOptions{effect, time, false, {}});
  }
  // Shown over the current scene; a second showOverlay replaces the shown one.
  void showOverlay(const std::string& name, const SceneOptions& opts);
  void hideOverlay(const std::string& effect = "", std::int64_t time = 0);

  // Purge: destroy the view (destroyed event), keep the scene loaded. Remove: purge and unload.
  // Absent scenes are ignored; purging the current scene waits until after its exited step.
  void purgeScene(const std::string& name);
  void removeScene(const std::string& name);
  // The end of a run: every scene goes at once, before the context its objects hold. Each view
  // is removed (its timers and transitions with it), every scene object is deleted and every
  // factory dropped, so nothing built for the run can act or be built again; pending changes
  // and overlays are dropped, and no scene event is sent. Never from a scene's own handler.
  void unloadAll();

  std::string currentSceneName() const;   // empty when none
  std::string previousSceneName() const;  // empty when none
  std::string overlayName() const;        // empty when none shows
  Params overlayParams() const;           // the record the shown overlay was asked with; empty when none shows
  bool isLoaded(const std::string& name) const;
  Scene* scene(const std::string& name) const;
  bool transitionRunning() const;
  bool modalOverlayShown() const;

  void setDebug(bool on) { debug_ = on; }
  bool debug() const { return debug_; }

  // The layers on the stage: scenes below, the overlay above them.
  GroupRef sceneLayer() const { return sceneLayer_; }
  GroupRef overlayLayer() const { return overlayLayer_; }

  // Whether a touch may reach `obj` now (modal overlays and running changes block touches).
  bool touchAllowed(const DisplayObject& obj) const;
  bool acceptingTouches() const;

  // The scene (or overlay) name an object belongs to, or "stage".
  std::string ownerOf(const DisplayObject& obj) const;

  // Event-loop hooks: when the next effect ends (-1: none), finish what is due, and set the
  // views' alpha/xScale for the clock's time.
  std::int64_t nextDue() const;
  void step();
  void update();

 public:
  struct Impl;

 private:
  void finishChange();
  void applyDeferred(const std::string& name);
  void endOverlay(bool fade, std::int64_t time);
  void purgeOverlayView(const std::string& name);
  void finishFadeOut();
  Scene* load(const std::string& name);  // constructs the scene by its factory; null without one or if it made none
  void debugLog(const std::string& line);
  std::unique_ptr<Impl> impl_;
  bool debug_ = false;
  Runtime& rt_;
  GroupRef sceneLayer_, overlayLayer_;
};

}  // namespace platform
