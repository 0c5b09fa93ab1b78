// The scene manager: loading by factory, scene changes with effects on later turns, overlays, purge and remove.
#include "platform/scenes.h"

#include <algorithm>

#include "platform/runtime.h"

namespace platform {

namespace {
enum class Effect { None, Fade, Flip };
// The time decides first: "flip" with time 0 is None, so the change finishes in the turn that
// starts it. An unknown name is None too, whatever its time.
Effect effectOf(const std::string& name, std::int64_t time) {
  if (time <= 0) return Effect::None;
  if (name == "fade" || name == "crossFade") return Effect::Fade;
  if (name == "flip") return Effect::Flip;
  return Effect::None;
}
}  // namespace

// The current scene, the overlay and its parent are kept by name and looked up through scene()
// when needed, so a name whose scene has been removed gives null instead of a dangling pointer.
struct SceneManager::Impl {
  std::map<std::string, SceneFactory> registry;
  std::map<std::string, std::unique_ptr<Scene>> loaded;
  // Removed scene objects waiting for the posted clear in removeScene.
  std::vector<std::unique_ptr<Scene>> graveyard;
  std::string current, previous;

  bool changeRequested = false;  // from gotoScene until the new scene is entered
  struct Change {
    bool active = false;
    std::string to;
    Effect effect = Effect::None;
    std::int64_t start = 0, time = 0;
    GroupRef oldView, newView;
  } change;

  std::string overlay, overlayParent;
  Params overlayParams;
  bool modal = false;
  struct OverlayIn {
    bool active = false;
    std::int64_t start = 0, time = 0;
    Params params;
  } fadeIn;
  // True once the overlay got its entered event, which comes after the fade-in. endOverlay sends
  // exited only then, so an overlay hidden halfway through its fade-in gets neither event.
  bool overlayEntered = false;
  // Kept apart from the overlay fields because those are cleared when hiding begins, while the old
  // view still fades and needs its name and start time.
  struct OverlayOut {
    bool active = false;
    std::string name;
    GroupRef view;
    std::int64_t start = 0, time = 0;
  } fadeOut;

  std::string inExited;  // the scene whose exited handler runs now
  // Work asked for a scene while it cannot be done yet, applied after that scene's exited step;
  // a remove includes the purge.
  enum class Deferred { Purge = 1, Remove = 2 };
  std::map<std::string, Deferred> deferred;
};

// Makes groups at once, so the Runtime's display must already be built. The scene layer is made
// first to lie below the overlay layer.
SceneManager::SceneManager(Runtime& rt) : impl_(std::make_unique<Impl>()), rt_(rt) {
  sceneLayer_ = rt_.display.newGroup();
  overlayLayer_ = rt_.display.newGroup();
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
  // Registering a name again replaces its factory; a scene already loaded under it keeps its
  // object until it is removed.
  impl_->registry[name] = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& name) const { return impl_->registry.count(name) > 0; }

void SceneManager::debugLog(const std::string& line) {
  if (debug_) rt_.system.log("scenes: " + line);
}

Scene* SceneManager::load(const std::string& name) {
  // A change asked for before unloadAll may still be queued when it runs: the name may have
  // no factory any more.
  auto factory = impl_->registry.find(name);
  if (factory == impl_->registry.end()) return nullptr;
  auto made = factory->second(rt_);
  if (!made) return nullptr;
  // Set after the factory returns, so name() is still empty in the scene's constructor, and
  // scene(name) does not find it there either.
  made->name_ = name;
  Scene* s = made.get();
  impl_->loaded[name] = std::move(made);
  debugLog("loaded " + name);
  return s;
}

Scene* SceneManager::scene(const std::string& name) const {
  auto it = impl_->loaded.find(name);
  return it == impl_->loaded.end() ? nullptr : it->second.get();
}

bool SceneManager::isLoaded(const std::string& name) const { return scene(name) != nullptr; }
std::string SceneManager::currentSceneName() const { return impl_->current; }
std::string SceneManager::previousSceneName() const { return impl_->previous; }
std::string SceneManager::overlayName() const { return impl_->overlay; }
Params SceneManager::overlayParams() const { return impl_->overlay.empty() ? Params{} : impl_->overlayParams; }
bool SceneManager::transitionRunning() const { return impl_->changeRequested; }
bool SceneManager::modalOverlayShown() const { return !impl_->overlay.empty() && impl_->modal; }
bool SceneManager::acceptingTouches() const { return !impl_->changeRequested; }

namespace {
// True for the group itself and anything nested in it, found by climbing the parents; a null group
// holds nothing.
bool inside(const DisplayObject& obj, const GroupRef& g) {
  if (!g) return false;
  for (const DisplayObject* o = &obj; o; o = o->parent())
    if (o == g.get()) return true;
  return false;
}

// The stage's child that holds `obj` (or obj itself), and its index; -1 if not on the stage.
long stageIndex(const DisplayObject& obj, const GroupRef& stage, const DisplayObject** top) {
  const DisplayObject* o = &obj;
  while (o->parent() && o->parent() != stage.get()) o = o->parent();
  // The climb stopped at an object without a parent: either the stage itself or something not
  // attached to it.
  if (o->parent() != stage.get()) return -1;
  *top = o;
  const auto& kids = stage->children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == o) return static_cast<long>(i);
  return -1;
}
}  // namespace

bool SceneManager::touchAllowed(const DisplayObject& obj) const {
  if (impl_->changeRequested) return false;
  // A hidden overlay stays visible while it fades, but its buttons must not react any more.
  if (impl_->fadeOut.active && inside(obj, impl_->fadeOut.view)) return false;
  if (!modalOverlayShown()) return true;
  Scene* ov = scene(impl_->overlay);
  if (ov && inside(obj, ov->view)) return true;
  // Stage objects drawn above both scene layers are not under the overlay.
  const DisplayObject* top = nullptr;
  const auto stage = rt_.display.stage();
  long idx = stageIndex(obj, stage, &top);
  if (idx < 0 || top == sceneLayer_.get() || top == overlayLayer_.get()) return false;
  // Finds the higher of the two layers' indexes. With the scene layer at 0, the overlay layer at 1
  // and a stage object at 2, that object passes (2 > 1), while one placed below the layers is
  // refused.
  long layers = -1;
  const auto& kids = stage->children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i] == sceneLayer_ || kids[i] == overlayLayer_) layers = static_cast<long>(i);
  return idx > layers;
}

std::string SceneManager::ownerOf(const DisplayObject& obj) const {
  // Climbs outwards from the object, so the nearest enclosing scene view names the owner. The
  // fading view is checked separately, as its scene may have let go of it.
  for (const DisplayObject* o = &obj; o; o = o->parent()) {
    for (const auto& [name, s] : impl_->loaded)
      if (s->view && s->view.get() == o) return name;
    if (impl_->fadeOut.view && impl_->fadeOut.view.get() == o) return impl_->fadeOut.name;
  }
  return "stage";
}

// ---- purge and remove ----

namespace {
// Undoes what update() sets during an effect: alpha for a fade, xScale and x for a flip. Other
// properties of the view are left as the scene set them.
void resetView(const GroupRef& v) {
  if (!v) return;
  v->alpha = 1;
  v->xScale = 1;
  v->x = 0;
}
}  // namespace

void SceneManager::purgeScene(const std::string& name) {
  Impl& m = *impl_;
  if (!isLoaded(name)) return;
  if (name == m.inExited || name == m.current || name == m.overlay) {
    // Takes effect right after the scene's exited step.
    m.deferred.try_emplace(name, Impl::Deferred::Purge);  // a remove asked for earlier stays
    return;
  }
  Scene* s = scene(name);
  // Without a view the scene is already purged, and destroyed must not be sent a second time.
  if (!s->view) return;
  SceneEvent ev{name, {}};
  s->destroyed(ev);
  // Tested again because the destroyed handler may have dropped the view itself.
  if (s->view) s->view->removeSelf();
  s->view = nullptr;
  debugLog("purged " + name);
}

void SceneManager::removeScene(const std::string& name) {
  Impl& m = *impl_;
  if (!isLoaded(name)) return;
  if (name == m.inExited || name == m.current || name == m.overlay) {
    // Overwrites a waiting purge, whereas purgeScene leaves a waiting remove in place: the
    // stronger request wins in either order.
    m.deferred[name] = Impl::Deferred::Remove;
    return;
  }
  purgeScene(name);
  // Looked up only after the purge, since the destroyed handler it runs may have changed the map.
  auto it = m.loaded.find(name);
  if (it == m.loaded.end()) return;
  // The object may have a handler on the stack (a scene removing itself): delete it later.
  m.graveyard.push_back(std::move(it->second));
  m.loaded.erase(it);
  debugLog("removed " + name);
  rt_.post([this] { impl_->graveyard.clear(); });
}

void SceneManager::unloadAll() {
  // Taken out whole first: a scene's destructor that asks the manager anything finds it empty.
  Impl old = std::move(*impl_);
  *impl_ = Impl{};
  for (auto& [name, s] : old.loaded) {
    if (s->view) s->view->removeSelf();
    s->view = nullptr;
  }
  // `old` goes here: the scenes first, the factories last (declared first), since a factory may
  // hold what the scenes it built share.
}

// ---- scene changes ----

void SceneManager::gotoScene(const std::string& name, const SceneOptions& opts) {
  Impl& m = *impl_;
  if (!isRegistered(name)) {
    rt_.system.log("scene not found: " + name);
    return;
  }
  if (m.changeRequested) {
    rt_.system.log("scene change to " + name + " ignored: a scene change is running");
    return;
  }
  // Set here and not in the posted work, so that a second request or a touch arriving before that
  // turn is already turned away. Each way out of the posted work has to clear it, or scene changes
  // stay blocked.
  m.changeRequested = true;
  // Captures copies of name and opts: the caller's own may be gone when this runs.
  rt_.post([this, name, opts] {
    Impl& m = *impl_;
    if (name == m.current) {
      // Already there: nothing to change.
      m.changeRequested = false;
      return;
    }
    Scene* s = scene(name);
    if (!s && !(s = load(name))) {
      rt_.system.log("scene not found: " + name);
      m.changeRequested = false;
      return;
    }
    if (!s->view) {
      s->view = rt_.display.newGroup(sceneLayer_);
      s->created(SceneEvent{name, {}});
    } else {
      // A view kept from an earlier visit is used again, with its contents, and created is not
      // sent for it.
      sceneLayer_->insert(s->view);
    }
    if (!s->view) {  // a scene that dropped its view in created still gets a fresh one
      s->view = rt_.display.newGroup(sceneLayer_);
    }
    s->view->isVisible = true;
    resetView(s->view);
    Scene* old = scene(m.current);
    m.change = {};
    m.change.to = name;
    m.change.effect = effectOf(opts.effect, opts.time);
    m.change.start = rt_.clock.now();
    m.change.time = opts.time;
    m.change.newView = s->view;
    m.change.oldView = old ? old->view : nullptr;
    if (m.change.effect == Effect::None) {
      finishChange();
      return;
    }
    m.change.active = true;
    // Applies the starting state in this same turn. In a fade the new view goes to alpha 0 at
    // once; otherwise it would show fully until the next update.
    update();
  });
}

void SceneManager::finishChange() {
  Impl& m = *impl_;
  m.change.active = false;
  resetView(m.change.newView);
  if (m.change.oldView && m.change.oldView != m.change.newView) {
    resetView(m.change.oldView);
    m.change.oldView->isVisible = false;
  }
  const std::string oldName = m.current;
  if (Scene* old = scene(oldName)) {
    // While this is set, a purge or remove of the scene from its own exited handler is deferred
    // instead of destroying the view under it.
    m.inExited = oldName;
    old->exited(SceneEvent{oldName, {}});
    m.inExited.clear();
  }
  m.previous = oldName;
  m.current = m.change.to;
  debugLog(oldName.empty() ? "changed to " + m.current : "changed from " + oldName + " to " + m.current);
  // Cleared after exited and before entered: a gotoScene from the exited handler is ignored, one
  // from the entered handler is accepted.
  m.changeRequested = false;
  m.change.oldView = nullptr;
  m.change.newView = nullptr;
  // Must come after current has moved on; while the old name was still current, purgeScene and
  // removeScene would only defer the work again.
  applyDeferred(oldName);
  if (Scene* s = scene(m.current)) s->entered(SceneEvent{m.current, {}});
}

void SceneManager::applyDeferred(const std::string& name) {
  Impl& m = *impl_;
  auto it = m.deferred.find(name);
  if (it == m.deferred.end()) return;
  const Impl::Deferred what = it->second;
  // The entry goes before the work is done, because either call may put a new one under the same
  // name if the scene is still in use.
  m.deferred.erase(it);
  if (what == Impl::Deferred::Remove)
    removeScene(name);
  else
    purgeScene(name);
}

// ---- overlays ----

void SceneManager::endOverlay(bool fade, std::int64_t time) {
  Impl& m = *impl_;
  if (m.overlay.empty()) return;
  const std::string name = m.overlay;
  const std::string parent = m.overlayParent;
  Scene* ov = scene(name);
  const bool wasEntered = m.overlayEntered;
  // Drops a running fade-in, so that step() cannot send entered to an overlay that is ending.
  m.fadeIn = {};
  m.overlayEntered = false;
  if (ov && wasEntered) {
    m.inExited = name;
    ov->exited(SceneEvent{name, {}});
    m.inExited.clear();
  }
  // The overlay's name is still set here, so in this handler overlayName() gives the ending
  // overlay and a purge of it is deferred.
  if (Scene* p = scene(parent)) p->overlayEnded(SceneEvent{name, {}});
  m.overlay.clear();
  m.overlayParent.clear();
  m.modal = false;
  ov = scene(name);
  if (ov && ov->view && fade && time > 0) {
    m.fadeOut = {true, name, ov->view, rt_.clock.now(), time};
  } else {
    purgeOverlayView(name);
  }
  // Needs the overlay name cleared, or the request would be deferred again. A purge or remove
  // waiting here takes the view at once, cutting a fade-out short.
  applyDeferred(name);
}

// Unlike purgeScene it does not defer for a scene in use; its callers have already ended the
// overlay.
void SceneManager::purgeOverlayView(const std::string& name) {
  Scene* ov = scene(name);
  if (!ov || !ov->view) return;
  ov->destroyed(SceneEvent{name, {}});
  if (ov->view) ov->view->removeSelf();
  ov->view = nullptr;
  debugLog("purged " + name);
}

void SceneManager::finishFadeOut() {
  Impl& m = *impl_;
  if (!m.fadeOut.active) return;
  const std::string name = m.fadeOut.name;
  GroupRef view = m.fadeOut.view;
  m.fadeOut = {};
  Scene* ov = scene(name);
  // The view may have been purged or replaced during the fade. Comparing it keeps destroyed from
  // being sent twice or a newer view from being taken.
  if (ov && ov->view == view) purgeOverlayView(name);
}

void SceneManager::showOverlay(const std::string& name, const SceneOptions& opts) {
  if (!isRegistered(name)) {
    rt_.system.log("scene not found: " + name);
    return;
  }
  rt_.post([this, name, opts] {
    Impl& m = *impl_;
    // Both the shown overlay and one still fading out are finished before the new one loads, so
    // showing the same name again starts from a new view. If loading then fails, no overlay is
    // left.
    endOverlay(false, 0);
    finishFadeOut();
    Scene* s = scene(name);
    if (!s && !(s = load(name))) return;
    m.overlay = name;
    m.overlayParams = opts.params;
    m.overlayParent = m.current;
    m.modal = opts.isModal;
    m.overlayEntered = false;
    if (!s->view) {
      s->view = rt_.display.newGroup(overlayLayer_);
      s->created(SceneEvent{name, opts.params});
    } else {
      overlayLayer_->insert(s->view);
    }
    if (!s->view) s->view = rt_.display.newGroup(overlayLayer_);
    s->view->isVisible = true;
    resetView(s->view);
    if (Scene* p = scene(m.overlayParent)) p->overlayBegan(SceneEvent{name, opts.params});
    // The effect name is not looked at: any positive time fades in. The name is compared in case
    // the overlay changed during the created or overlayBegan handlers.
    if (opts.time > 0 && m.overlay == name) {
      m.fadeIn = {true, rt_.clock.now(), opts.time, opts.params};
      update();
      return;
    }
    if (m.overlay != name) return;
    m.overlayEntered = true;
    if (Scene* o = scene(name)) o->entered(SceneEvent{name, opts.params});
  });
}

void SceneManager::hideOverlay(const std::string& effect, std::int64_t time) {
  // An empty effect means a fade, and a known one such as "flip" fades as well: ("", 300) fades
  // for 300 ms, while an unknown name gives time 0 and the view goes at once.
  rt_.post([this, effect, time] { endOverlay(true, effectOf(effect.empty() ? "fade" : effect, time) == Effect::None ? 0 : time); });
}

// ---- loop hooks ----

std::int64_t SceneManager::nextDue() const {
  const Impl& m = *impl_;
  std::int64_t best = -1;
  // Keeps the earliest end of the running effects: a change from 1000 lasting 400 and a fade-in
  // from 1200 lasting 100 give 1300. Frames in between are not reported; update() sets those.
  auto consider = [&](bool on, std::int64_t at) {
    if (on && (best < 0 || at < best)) best = at;
  };
  consider(m.change.active, m.change.start + m.change.time);
  consider(m.fadeIn.active, m.fadeIn.start + m.fadeIn.time);
  consider(m.fadeOut.active, m.fadeOut.start + m.fadeOut.time);
  return best;
}

void SceneManager::update() {
  Impl& m = *impl_;
  const std::int64_t now = rt_.clock.now();
  auto progress = [now](std::int64_t start, std::int64_t time) {
    return time <= 0 ? 1.0 : std::clamp(double(now - start) / double(time), 0.0, 1.0);
  };
  if (m.change.active) {
    const double p = progress(m.change.start, m.change.time);
    // The halves do not overlap. With time 400, at 100 ms p is 0.25, so out is 0.5 and in is 0; at
    // 300 ms p is 0.75, so out is 0 and in is 0.5.
    const double out = p < 0.5 ? 1 - 2 * p : 0;
    const double in = p < 0.5 ? 0 : 2 * p - 1;
    const double mid = rt_.display.contentWidth() / 2;
    if (m.change.effect == Effect::Fade) {
      if (m.change.oldView) m.change.oldView->alpha = out;
      if (m.change.newView) m.change.newView->alpha = in;
    } else if (m.change.effect == Effect::Flip) {
      if (m.change.oldView) {
        m.change.oldView->xScale = out;
        // Shifts the view so that the middle stays put while it narrows: with width 320, mid is
        // 160 and xScale 0.5 gives x 80, and the point at 160 lands on 80 + 80 = 160.
        m.change.oldView->x = mid * (1 - out);
      }
      if (m.change.newView) {
        m.change.newView->xScale = in;
        m.change.newView->x = mid * (1 - in);
      }
    }
  }
  if (m.fadeIn.active) {
    if (Scene* ov = scene(m.overlay); ov && ov->view) ov->view->alpha = progress(m.fadeIn.start, m.fadeIn.time);
  }
  if (m.fadeOut.active && m.fadeOut.view) m.fadeOut.view->alpha = 1 - progress(m.fadeOut.start, m.fadeOut.time);
}

void SceneManager::step() {
  Impl& m = *impl_;
  const std::int64_t now = rt_.clock.now();
  update();
  // At most one effect is finished per call, since its handlers may start or end others; the event
  // loop calls again while something is due.
  if (m.change.active && now >= m.change.start + m.change.time) {
    finishChange();
    return;
  }
  if (m.fadeOut.active && now >= m.fadeOut.start + m.fadeOut.time) {
    finishFadeOut();
    return;
  }
  if (m.fadeIn.active && now >= m.fadeIn.start + m.fadeIn.time) {
    Params params = m.fadeIn.params;
    // Cleared before entered is sent, or nextDue would keep reporting this end and the event would
    // be sent again. The parameters are copied first because this wipes them.
    m.fadeIn = {};
    const std::string name = m.overlay;
    if (Scene* ov = scene(name)) {
      if (ov->view) ov->view->alpha = 1;
      m.overlayEntered = true;
      ov->entered(SceneEvent{name, params});
    }
  }
}

}  // namespace platform
