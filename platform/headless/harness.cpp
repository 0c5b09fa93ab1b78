// The test harness: a fresh headless runtime, finders over the display tree, and the JSON views of it.
#include "platform/headless/harness.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/headless/json.h"

namespace platform {

namespace {
// The process id keeps harnesses of parallel processes apart and the atomic counter those within
// one process: the first two in process 4321 get zb-harness-4321-0 and zb-harness-4321-1. File
// system errors land in `ec` and are not reported, so a path comes back even when no folder could
// be made.
std::string makeTempDocuments() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec) /
             ("zb-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

// Appends `o`, then its descendants depth first, so a parent comes before its children. Only the
// three kinds tested are cast to Group; a new container kind has to be added here, or its children
// stay unseen by the finders, `touchable` and the dump.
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
    // A non-empty tempDocuments_ also marks the folder as the harness's own: the destructor
    // deletes it, while a folder the caller named is left in place.
    tempDocuments_ = makeTempDocuments();
    opts.documentsDir = tempDocuments_;
  }
  opts.echoLog = echoLog;
  rt_ = std::make_unique<Runtime>(backend_, opts);
  auto r = std::make_unique<ScriptedRandom>(opts.seed);
  // The next line hands ownership to the system, so the plain pointer is taken before the move. It
  // is valid only as long as the system keeps this source.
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
    // Swapping with an empty temporary gives the memory back, which clear() does not promise.
    std::vector<std::string>().swap(backend_.headlessAudio().events);
    std::vector<std::string>().swap(backend_.headlessSystem().opened);
    std::vector<std::string>().swap(backend_.headlessSystem().shown);
  }
}

Harness::~Harness() {
  // The runtime goes first, so nothing in it is still using the folder when it is deleted.
  rt_.reset();
  if (!tempDocuments_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDocuments_, ec);
  }
}

// Sends an ordinary tap at the centre (bounds from 10 to 50 give 30), so an object lying on top
// may take it instead; `touchable` tells beforehand. A null reference does nothing, which lets the
// result of `first` be passed in directly.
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

// Matches a path as written or as resolved, and a button by its default or over file. Since `all`
// descends into buttons, an image inside one can match as well, and then comes after the button.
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

// `index` is passed on unchecked; the script runner compares it with the number of buttons first.
// Pending work runs before the return, so a test can look at the effects at once.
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
  // An object with a mere touch listener is left out, so one lying above the target does not make
  // `touchable` answer false.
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
  // Walks from the topmost object down, and whichever is met first decides. With the target button
  // at index 3 and an eligible switch over its centre at index 7, the switch comes first and the
  // answer is false. The identity test stands before the blocking test, or a button would block
  // itself.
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
  json::Value v;
  v["current"] = json::stringOrNull(rt_->scenes.currentSceneName());
  v["overlay"] = json::stringOrNull(rt_->scenes.overlayName());
  v["previous"] = json::stringOrNull(rt_->scenes.previousSceneName());
  return json::text(v);
}

std::string Harness::audioJson() const {
  json::Value v;
  v["volume"] = json::number(rt_->audio.volume());
  json::Value& channels = v["channels"] = json::Value::array();
  for (const auto& c : rt_->audio.channels())
    channels.push_back({{"channel", json::number(c.channel)},
                        {"path", json::stringOrNull(c.path)},
                        {"state", channelStateName(c.state)},
                        {"loops", json::number(c.loops)}});
  return json::text(v);
}

std::string Harness::callsJson() {
  json::Value v;
  // Read before takeNew, because the count covers the calls lost since the last take.
  const std::size_t dropped = rt_->calls.dropped();
  json::Value& calls = v["calls"] = json::Value::array();
  for (const auto& c : rt_->calls.takeNew())
    calls.push_back({{"service", c.service}, {"call", c.call}, {"args", c.args}});
  // Added only once the loop is done with `calls`: ordered_json keeps its members in a vector, so
  // a new key in `v` can move them and leave that reference dangling.
  if (dropped) v["dropped"] = json::number(static_cast<double>(dropped));
  return json::text(v);
}

namespace {
json::Value color(const Color& c) {
  return {json::number(c.r), json::number(c.g), json::number(c.b), json::number(c.a)};
}

json::Value field(const FieldValue& value) {
  if (auto s = std::get_if<std::string>(&value)) return *s;
  if (auto d = std::get_if<double>(&value)) return json::number(*d);
  if (auto b = std::get_if<bool>(&value)) return *b;
  return nullptr;
}
}  // namespace

std::string Harness::dumpJson() const {
  json::Value v;
  v["time"] = json::number(static_cast<double>(rt_->clock.now()));
  json::Value& objects = v["objects"] = json::Value::array();
  for (const auto& o : all()) {
    json::Value& j = objects.emplace_back();
    j["id"] = json::number(static_cast<double>(o->id()));
    j["kind"] = kindName(o->kind());
    std::string path;
    if (auto img = std::dynamic_pointer_cast<Image>(o)) path = img->path();
    if (auto sp = std::dynamic_pointer_cast<Sprite>(o); sp && sp->sheet()) path = sp->sheet()->path;
    if (auto b = std::dynamic_pointer_cast<Button>(o)) path = b->options().defaultFile;
    j["path"] = json::stringOrNull(path);
    auto text = std::dynamic_pointer_cast<Text>(o);
    j["text"] = text ? json::Value(text->text) : nullptr;
    j["font"] = text ? json::stringOrNull(text->font) : nullptr;
    j["size"] = text ? json::number(text->fontSize) : nullptr;
    const Bounds b = o->contentBounds();
    j["x"] = json::number((b.xMin + b.xMax) / 2);
    j["y"] = json::number((b.yMin + b.yMax) / 2);
    j["width"] = json::number(b.width());
    j["height"] = json::number(b.height());
    j["alpha"] = json::number(o->alpha);
    j["xScale"] = json::number(o->xScale);
    j["yScale"] = json::number(o->yScale);
    j["isVisible"] = o->isVisible;
    j["shown"] = o->isShown();
    j["touchable"] = touchable(*o);
    j["fill"] = nullptr;
    if (auto r = std::dynamic_pointer_cast<Rect>(o)) {
      if (auto c = std::get_if<Color>(&r->fill)) {
        j["fill"] = color(*c);
      } else {
        const auto& g = std::get<Gradient>(r->fill);
        // Pairs led by a string make nlohmann build an object here, while the four bare numbers
        // from `color` make an array.
        j["fill"] = {{"from", color(g.from)}, {"to", color(g.to)}, {"direction", g.direction}};
      }
    }
    auto sp = std::dynamic_pointer_cast<Sprite>(o);
    j["frame"] = sp ? json::number(sp->frame()) : nullptr;
    j["in"] = rt_->scenes.ownerOf(*o);
    j["fields"] = nullptr;
    auto button = std::dynamic_pointer_cast<Button>(o);
    auto sw = std::dynamic_pointer_cast<Switch>(o);
    if (!o->fields.empty() || button || sw) {
      json::Value& fields = j["fields"] = json::Value::object();
      for (const auto& [name, value] : o->fields) fields[name] = field(value);
      // Set after the object's own fields, so the real state replaces a field that happens to have
      // the same name.
      if (button) fields["enabled"] = button->isEnabled();
      if (sw) fields["isOn"] = sw->isOn();
    }
  }
  return json::text(v);
}

}  // namespace platform
