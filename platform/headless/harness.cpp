// The test harness: a fresh headless runtime, finders over the display tree, and the JSON views of it.
#include "platform/headless/harness.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/headless/json.h"

namespace platform {

namespace {
std::string makeTempDocuments() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec) /
             ("zb-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

void collect(const DisplayRef& o, std::vector<DisplayRef>& out) {
  out.push_back(o);
  if (o->kind() == Kind::Group || o->kind() == Kind::Button || o->kind() == Kind::Switch) {
    auto kids = static_cast<const Group&>(*o).children();
    for (const auto& c : kids) collect(c, out);
  }
}
}  // namespace

Harness::Harness() : Harness(RuntimeOptions{}) {}

Harness::Harness(const RuntimeOptions& given, bool echoLog) {
  RuntimeOptions opts = given;
  if (opts.documentsDir.empty()) {
    tempDocuments_ = makeTempDocuments();
    opts.documentsDir = tempDocuments_;
  }
  opts.echoLog = echoLog;
  rt_ = std::make_unique<Runtime>(backend_, opts);
  auto r = std::make_unique<ScriptedRandom>(opts.seed);
  random_ = r.get();
  rt_->system.setRandom(std::move(r));
  keepHistory(true);
}

void Harness::keepHistory(bool keep) {
  rt_->system.keepHistory(keep);
  rt_->calls.keepHistory(keep);
  backend_.headlessAudio().keepHistory = keep;
  backend_.headlessSystem().keepHistory = keep;
  if (!keep) {
    std::vector<std::string>().swap(backend_.headlessAudio().events);
    std::vector<std::string>().swap(backend_.headlessSystem().opened);
    std::vector<std::string>().swap(backend_.headlessSystem().shown);
  }
}

Harness::~Harness() {
  rt_.reset();
  if (!tempDocuments_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDocuments_, ec);
  }
}

void Harness::tapObject(const DisplayRef& obj) {
  if (!obj) return;
  const Bounds b = obj->contentBounds();
  tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

std::vector<DisplayRef> Harness::all() const {
  std::vector<DisplayRef> out;
  auto kids = rt_->display.stage()->children();
  for (const auto& c : kids) collect(c, out);
  return out;
}

std::vector<DisplayRef> Harness::findByPath(const std::string& imagePath) const {
  std::vector<DisplayRef> out;
  for (auto& o : all()) {
    if (auto img = std::dynamic_pointer_cast<Image>(o)) {
      if (img->path() == imagePath || img->resolvedPath() == imagePath) out.push_back(o);
    } else if (auto sp = std::dynamic_pointer_cast<Sprite>(o)) {
      if (sp->sheet() && (sp->sheet()->path == imagePath || sp->sheet()->resolvedPath == imagePath)) out.push_back(o);
    } else if (auto b = std::dynamic_pointer_cast<Button>(o)) {
      if (b->options().defaultFile == imagePath || b->options().overFile == imagePath) out.push_back(o);
    }
  }
  return out;
}

std::vector<DisplayRef> Harness::findByText(const std::string& text) const {
  std::vector<DisplayRef> out;
  for (auto& o : all())
    if (auto t = std::dynamic_pointer_cast<Text>(o); t && t->text == text) out.push_back(o);
  return out;
}

std::vector<DisplayRef> Harness::findByField(const std::string& field, const std::string& value) const {
  std::vector<DisplayRef> out;
  for (auto& o : all())
    if (o->fields.count(field) && o->fieldString(field) == value) out.push_back(o);
  return out;
}

bool Harness::logContains(const std::string& needle) const {
  for (const auto& l : rt_->system.logLines())
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

bool Harness::answerOldestAlert(int index) {
  auto open = rt_->system.openAlerts();
  if (open.empty()) return false;
  rt_->system.answerAlert(open.front().id, index);
  rt_->runPending();
  return true;
}

namespace {
bool handlesTouches(const DisplayObject& o) {
  if (o.kind() == Kind::Button) return static_cast<const Button&>(o).isEnabled();
  return o.kind() == Kind::Switch || o.hasTouchListener();
}
// Objects that always consume what reaches them.
bool alwaysConsumes(const DisplayObject& o) {
  return (o.kind() == Kind::Button && static_cast<const Button&>(o).isEnabled()) || o.kind() == Kind::Switch;
}
}  // namespace

bool Harness::touchable(const DisplayObject& obj) const {
  const SceneManager& sm = rt_->scenes;
  auto eligible = [&](const DisplayObject& o, double x, double y) {
    return !o.isRemoved() && handlesTouches(o) && o.canBeHit() && o.contentBounds().contains(x, y) &&
           sm.touchAllowed(o);
  };
  const Bounds b = obj.contentBounds();
  const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
  if (!eligible(obj, x, y)) return false;
  auto everything = all();
  for (auto it = everything.rbegin(); it != everything.rend(); ++it) {
    if (it->get() == &obj) return true;
    // Children are drawn above their group but a group's own handler is tried after them, so
    // the walk order here is draw order reversed, which is what the dispatcher does as well.
    if (eligible(**it, x, y) && alwaysConsumes(**it)) {
      // A button's own images lie above it; they are not handlers.
      return false;
    }
  }
  return false;
}

std::string Harness::sceneJson() const {
  json::Writer w;
  w.beginObject();
  w.key("current").strOrNull(rt_->scenes.currentSceneName());
  w.key("overlay").strOrNull(rt_->scenes.overlayName());
  w.key("previous").strOrNull(rt_->scenes.previousSceneName());
  w.endObject();
  return w.text();
}

std::string Harness::audioJson() const {
  json::Writer w;
  w.beginObject();
  w.key("volume").num(rt_->audio.volume());
  w.key("channels").beginArray();
  for (const auto& c : rt_->audio.channels()) {
    w.beginObject();
    w.key("channel").num(c.channel);
    w.key("path").strOrNull(c.path);
    w.key("state").str(channelStateName(c.state));
    w.key("loops").num(c.loops);
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.text();
}

std::string Harness::callsJson() {
  json::Writer w;
  w.beginObject();
  const std::size_t dropped = rt_->calls.dropped();
  w.key("calls").beginArray();
  for (const auto& c : rt_->calls.takeNew()) {
    w.beginObject();
    w.key("service").str(c.service);
    w.key("call").str(c.call);
    w.key("args").beginArray();
    for (const auto& a : c.args) w.str(a);
    w.endArray();
    w.endObject();
  }
  w.endArray();
  if (dropped) w.key("dropped").num(static_cast<double>(dropped));
  w.endObject();
  return w.text();
}

namespace {
void color(json::Writer& w, const Color& c) {
  w.beginArray().num(c.r).num(c.g).num(c.b).num(c.a).endArray();
}
}  // namespace

std::string Harness::dumpJson() const {
  json::Writer w;
  w.beginObject();
  w.key("time").num(static_cast<double>(rt_->clock.now()));
  w.key("objects").beginArray();
  for (const auto& o : all()) {
    w.beginObject();
    w.key("id").num(static_cast<double>(o->id()));
    w.key("kind").str(kindName(o->kind()));
    std::string path;
    if (auto img = std::dynamic_pointer_cast<Image>(o)) path = img->path();
    if (auto sp = std::dynamic_pointer_cast<Sprite>(o); sp && sp->sheet()) path = sp->sheet()->path;
    if (auto b = std::dynamic_pointer_cast<Button>(o)) path = b->options().defaultFile;
    w.key("path").strOrNull(path);
    auto text = std::dynamic_pointer_cast<Text>(o);
    if (text) {
      w.key("text").str(text->text);
      w.key("font").strOrNull(text->font);
      w.key("size").num(text->fontSize);
    } else {
      w.key("text").null();
      w.key("font").null();
      w.key("size").null();
    }
    const Bounds b = o->contentBounds();
    w.key("x").num((b.xMin + b.xMax) / 2);
    w.key("y").num((b.yMin + b.yMax) / 2);
    w.key("width").num(b.width());
    w.key("height").num(b.height());
    w.key("alpha").num(o->alpha);
    w.key("xScale").num(o->xScale);
    w.key("yScale").num(o->yScale);
    w.key("isVisible").boolean(o->isVisible);
    w.key("shown").boolean(o->isShown());
    w.key("touchable").boolean(touchable(*o));
    w.key("fill");
    if (auto r = std::dynamic_pointer_cast<Rect>(o)) {
      if (auto c = std::get_if<Color>(&r->fill)) {
        color(w, *c);
      } else {
        const auto& g = std::get<Gradient>(r->fill);
        w.beginObject();
        w.key("from");
        color(w, g.from);
        w.key("to");
        color(w, g.to);
        w.key("direction").str(g.direction);
        w.endObject();
      }
    } else {
      w.null();
    }
    w.key("frame");
    if (auto sp = std::dynamic_pointer_cast<Sprite>(o))
      w.num(sp->frame());
    else
      w.null();
    w.key("in").str(rt_->scenes.ownerOf(*o));
    w.key("fields");
    auto button = std::dynamic_pointer_cast<Button>(o);
    auto sw = std::dynamic_pointer_cast<Switch>(o);
    if (o->fields.empty() && !button && !sw) {
      w.null();
    } else {
      w.beginObject();
      for (const auto& [name, value] : o->fields) {
        w.key(name);
        if (auto s = std::get_if<std::string>(&value))
          w.str(*s);
        else if (auto d = std::get_if<double>(&value))
          w.num(*d);
        else if (auto bo = std::get_if<bool>(&value))
          w.boolean(*bo);
        else
          w.null();
      }
      if (button) w.key("enabled").boolean(button->isEnabled());
      if (sw) w.key("isOn").boolean(sw->isOn());
      w.endObject();
    }
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.text();
}

}  // namespace platform
