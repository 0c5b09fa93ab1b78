// Display tree, content area, image variants and touch dispatch.
#include "platform/display.h"

#include <algorithm>
#include <cmath>

#include "platform/image_file.h"
#include "platform/runtime.h"

namespace platform {

// Holds the tree of drawable objects under one stage, maps between screen pixels and content
// units, picks image files and routes touches. Parents own their children through shared pointers,
// while children point back with a raw pointer that is cleared whenever the two part. The factory
// methods create an object and insert it into the given group or the stage. Removal is final: it
// marks the whole subtree, and a removed object can neither be inserted again nor receive touches.
// Touches go first to the focused object, then to hit objects from the topmost down.
const char* phaseName(Phase p) {
  switch (p) {
    case Phase::Began: return "began";
    case Phase::Moved: return "moved";
    case Phase::Ended: return "ended";
    case Phase::Cancelled: return "cancelled";
  }
  return "?";
}

// The inverse of phaseName. Matching is exact, so "Began" gives nullopt.
std::optional<Phase> parsePhase(const std::string& name) {
  if (name == "began") return Phase::Began;
  if (name == "moved") return Phase::Moved;
  if (name == "ended") return Phase::Ended;
  if (name == "cancelled") return Phase::Cancelled;
  return std::nullopt;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Group: return "group";
    case Kind::Image: return "image";
    case Kind::Text: return "text";
    case Kind::Rect: return "rect";
    case Kind::Sprite: return "sprite";
    case Kind::Button: return "button";
    case Kind::Switch: return "switch";
  }
  return "?";
}

// ---- DisplayObject ----

DisplayObject::DisplayObject(Runtime* rt) : runtime_(rt) {
  // Only an object with a runtime takes an id; the pictures prepareImage makes ahead have none.
  if (rt) id_ = rt->display.nextObjectId();
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::addTouchListener(TouchListener l) {
  // Empty listeners are refused here because dispatchTouch calls what it finds without checking.
  if (removed_ || !l) return;
  touchListeners_.push_back(std::move(l));
}

void DisplayObject::clearTouchListeners() { touchListeners_.clear(); }

void DisplayObject::removeSelf() {
  if (removed_) return;
  if (runtime_ && this == runtime_->display.stage().get()) return;  // the stage stays
  std::shared_ptr<DisplayObject> keep;
  try {
    // The parent may hold the last reference, and detach drops it; this one keeps the object alive
    // to the end of the method. An object not owned by a shared_ptr throws here and goes on
    // without it.
    keep = shared_from_this();
  } catch (const std::bad_weak_ptr&) {
  }
  if (parent_) parent_->detach(this);
  markRemoved();
  if (runtime_) {
    // The sweeps come last, once the whole subtree carries the removed flag. Children are marked
    // without sweeps of their own, so one pass serves them all.
    runtime_->timers.sweepOwners();
    runtime_->transitions.sweepRemoved();  // ends this object's transitions, silently
  }
}

void DisplayObject::markRemoved() {
  // Set before anything else, so a dispatchTouch still running on this object stops before its
  // next listener.
  removed_ = true;
  // Copies of the listeners may still be running; dropping ours is safe.
  touchListeners_.clear();
  onRemoved();
}

Bounds DisplayObject::contentBounds() const {
  // An object's position is its centre, so its corners lie half a size to either side. A negative
  // scale swaps them, hence the min and max below.
  const double hw = width() / 2, hh = height() / 2;
  double xs[2], ys[2];
  localToContent(-hw, -hh, xs[0], ys[0]);
  localToContent(hw, hh, xs[1], ys[1]);
  return {std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]), std::max(ys[0], ys[1])};
}

void DisplayObject::localToContent(double lx, double ly, double& cx, double& cy) const {
  double px = x + lx * xScale, py = y + ly * yScale;
  for (const Group* g = parent_; g; g = g->parent_) {
    // Each ancestor scales first and then shifts. A point at 15 in a group at x 100 with xScale 2
    // lands at 130.
    px = g->x + px * g->xScale;
    py = g->y + py * g->yScale;
  }
  cx = px;
  cy = py;
}

bool DisplayObject::isShown() const {
  if (removed_) return false;
  const DisplayObject* o = this;
  double a = 1;
  for (; o; o = o->parent_) {
    if (!o->isVisible || o->removed_) return false;
    // Alphas multiply down the tree, so one fully transparent ancestor hides everything inside it.
    a *= o->alpha;
    // Stops with o on the root instead of null, because the root is compared with the stage below.
    if (!o->parent_) break;
  }
  // Only what hangs from the stage is drawn.
  if (!runtime_ || o != runtime_->display.stage().get()) return false;
  return a > 0;
}

bool DisplayObject::canBeHit() const {
  if (removed_) return false;
  if (isShown()) return true;
  // An object hidden by itself can still take touches if it is marked hit-testable and its parent
  // is shown.
  if (!isHitTestable) return false;
  return parent_ ? parent_->isShown() : false;
}

std::string DisplayObject::fieldString(const std::string& name) const {
  auto it = fields.find(name);
  if (it == fields.end()) return {};
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  if (auto d = std::get_if<double>(&it->second)) {
    char buf[64];
    // Whole numbers are written without a decimal part, so 3.0 gives "3" and 2.5 gives "2.5". From
    // 1e15 up, %g takes over with its six significant digits.
    if (*d == std::floor(*d) && std::fabs(*d) < 1e15)
      std::snprintf(buf, sizeof buf, "%.0f", *d);
    else
      std::snprintf(buf, sizeof buf, "%g", *d);
    return buf;
  }
  if (auto b = std::get_if<bool>(&it->second)) return *b ? "true" : "false";
  return {};
}

double DisplayObject::fieldNumber(const std::string& name, double fallback) const {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  if (auto d = std::get_if<double>(&it->second)) return *d;
  if (auto s = std::get_if<std::string>(&it->second)) {
    try {
      // stod reads a leading number and ignores the rest, so "12px" gives 12, while "px" throws
      // and gives the fallback.
      return std::stod(*s);
    } catch (...) {
      return fallback;
    }
  }
  return fallback;
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
  if (removed_) return false;
  // Keeps the object alive if a listener drops the last other reference to it.
  auto self = shared_from_this();
  // A listener may add or clear listeners, or remove the object: run over a copy.
  auto listeners = touchListeners_;
  for (auto& l : listeners) {
    // If an earlier listener removed the object, the touch counts as handled and does not fall
    // through to what lies beneath.
    if (removed_) return true;
    TouchEvent ev = e;
    ev.target = self;
    if (l(ev)) return true;
  }
  return false;
}

// ---- Group ----

Group::~Group() {
  // Children may live on through references held elsewhere, so their raw back pointers must not
  // keep pointing at this group.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const DisplayRef& child) { insertAt(children_.size(), child); }

void Group::insertAt(std::size_t index, const DisplayRef& child) {
  if (!child || child.get() == this || child->isRemoved() || isRemoved()) return;
  // An object cannot go inside its own subtree.
  for (const Group* g = this; g; g = g->parent_)
    if (g == child.get()) return;
  // The caller's reference may be the very element that detach erases from the old parent's list,
  // so a copy is held first.
  DisplayRef keep = child;
  if (child->parent_) child->parent_->detach(child.get());
  // Clamped after the detach, which may have shortened this same list. With children A, B, C,
  // insertAt(3, A) leaves two, the index becomes 2, and the order is B, C, A.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
}

void Group::remove(const DisplayRef& child) {
  // Removes for good through removeSelf; moving a child to another group goes through insert,
  // which only detaches it.
  if (child && child->parent_ == this) child->removeSelf();
}

void Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const DisplayRef& c) { return c.get() == child; });
  if (it == children_.end()) return;
  DisplayRef keep = *it;  // the erase must not destroy the child under our feet
  children_.erase(it);
  keep->parent_ = nullptr;
}

void Group::onRemoved() {
  // The list is taken out first, so the group is already empty while its children are being
  // marked.
  auto kids = std::move(children_);
  children_.clear();
  for (auto& c : kids) {
    c->parent_ = nullptr;
    if (!c->removed_) c->markRemoved();
  }
}

namespace {
// Bounds of an object in its parent's coordinates.
Bounds boundsInParent(const DisplayObject& o);

Bounds unionOfChildren(const Group& g, bool& any) {
  Bounds b;
  any = false;
  for (const auto& c : g.children()) {
    Bounds cb = boundsInParent(*c);
    // The first child seeds the box, so the default bounds never widen it. Hidden children count
    // as well, since visibility is not looked at.
    if (!any) {
      b = cb;
      any = true;
    } else {
      b.xMin = std::min(b.xMin, cb.xMin);
      b.yMin = std::min(b.yMin, cb.yMin);
      b.xMax = std::max(b.xMax, cb.xMax);
      b.yMax = std::max(b.yMax, cb.yMax);
    }
  }
  return b;
}

Bounds boundsInParent(const DisplayObject& o) {
  double x0, x1, y0, y1;
  // A plain group's box follows its children and need not be centred on its position, unlike the
  // centred box in the other branch.
  if (o.kind() == Kind::Group) {
    bool any = false;
    Bounds l = unionOfChildren(static_cast<const Group&>(o), any);
    // An empty group shrinks to a point at its position, which still counts in its parent's union.
    if (!any) return {o.x, o.y, o.x, o.y};
    x0 = o.x + l.xMin * o.xScale;
    x1 = o.x + l.xMax * o.xScale;
    y0 = o.y + l.yMin * o.yScale;
    y1 = o.y + l.yMax * o.yScale;
  } else {
    // With width 40 and xScale -1 at x 100 this gives x0 120 and x1 80; the return line puts them
    // in order.
    x0 = o.x - o.width() / 2 * o.xScale;
    x1 = o.x + o.width() / 2 * o.xScale;
    y0 = o.y - o.height() / 2 * o.yScale;
    y1 = o.y + o.height() / 2 * o.yScale;
  }
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
}  // namespace

double Group::width() const {
  bool any = false;
  // Measured in the group's own coordinates, so the group's own scale is not included.
  Bounds b = unionOfChildren(*this, any);
  return any ? b.width() : 0;
}

double Group::height() const {
  bool any = false;
  Bounds b = unionOfChildren(*this, any);
  return any ? b.height() : 0;
}

Bounds Group::contentBounds() const {
  bool any = false;
  Bounds l = unionOfChildren(*this, any);
  if (!any) {
    double cx, cy;
    // An empty group has no box to map, so its origin stands in as a box of zero size.
    localToContent(0, 0, cx, cy);
    return {cx, cy, cx, cy};
  }
  double ax, ay, bx, by;
  localToContent(l.xMin, l.yMin, ax, ay);
  localToContent(l.xMax, l.yMax, bx, by);
  return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

// ---- Text ----

double Text::width() const {
  double w = 0, h = 0;
  // Measured anew at each call, so changes to the text, font or size show at once. Without a
  // runtime the size is 0.
  if (runtime()) runtime()->backend().measureText(text, font, fontSize, w, h);
  return w;
}

double Text::height() const {
  double w = 0, h = 0;
  if (runtime()) runtime()->backend().measureText(text, font, fontSize, w, h);
  return h;
}

// ---- Sheets and sprites ----

SourceRect ImageSheet::sourceRect(int frame) const {
  // Frames are numbered from 1; a number outside the sheet gives an empty rectangle.
  if (frame < 1 || frame > frameCount()) return {};
  const SheetFrame& f = sheetLayout.frames[static_cast<std::size_t>(frame - 1)];
  double sx = 1, sy = 1;
  // Frame tables are written for the declared sheet size, which the loaded file may not match. For
  // a sheet declared 4096 wide and loaded at 2048 the factor is 0.5, so a frame at x 1796 is read
  // from x 898.
  if (sheetLayout.sheetContentWidth > 0 && loadedWidth > 0) sx = double(loadedWidth) / sheetLayout.sheetContentWidth;
  if (sheetLayout.sheetContentHeight > 0 && loadedHeight > 0) sy = double(loadedHeight) / sheetLayout.sheetContentHeight;
  return {f.x * sx, f.y * sy, f.width * sx, f.height * sy};
}

SourceRect ImageSheet::placeInBox(int frame) const {
  if (frame < 1 || frame > frameCount()) return {};
  const SheetFrame& f = sheetLayout.frames[static_cast<std::size_t>(frame - 1)];
  // An untrimmed frame fills its box from the corner; a trimmed one sits at its offset inside the
  // untrimmed picture. Both are in the table's units, not the loaded pixels.
  if (!f.trimmed()) return {0, 0, double(f.width), double(f.height)};
  return {double(f.sourceX), double(f.sourceY), double(f.width), double(f.height)};
}

double ImageSheet::boxWidth(int frame) const {
  if (frame < 1 || frame > frameCount()) return 0;
  const SheetFrame& f = sheetLayout.frames[static_cast<std::size_t>(frame - 1)];
  // The untrimmed size is used, so a sprite keeps its size when its frames are trimmed
  // differently.
  return f.trimmed() ? f.sourceWidth : f.width;
}

double ImageSheet::boxHeight(int frame) const {
  if (frame < 1 || frame > frameCount()) return 0;
  const SheetFrame& f = sheetLayout.frames[static_cast<std::size_t>(frame - 1)];
  return f.trimmed() ? f.sourceHeight : f.height;
}

Sprite::Sprite(Runtime* rt, ImageSheetRef sheet, SpriteSequence seq)
    : DisplayObject(rt), sheet_(std::move(sheet)), seq_(seq) {
  // frame() divides by time and takes a remainder by count, so neither may be 0.
  if (seq_.count < 1) seq_.count = 1;
  if (seq_.time < 1) seq_.time = 1;
}

std::int64_t Sprite::elapsed() const {
  if (!playing_ || !runtime()) return elapsedAtPause_;
  return elapsedAtPause_ + (runtime()->clock.now() - startedAt_);
}

void Sprite::play() {
  // Calling play on a playing sprite does not restart it, and after a pause it goes on from the
  // time already gathered.
  if (playing_ || isRemoved() || !runtime()) return;
  playing_ = true;
  startedAt_ = runtime()->clock.now();
}

void Sprite::pause() {
  if (!playing_) return;
  // Read while playing_ is still true; afterwards elapsed() would return the old total and lose
  // this stretch.
  elapsedAtPause_ = elapsed();
  playing_ = false;
}

int Sprite::frame() const {
  const std::int64_t e = elapsed();
  // time is the length of one pass through all the frames. With 44 frames in 2200 ms, 525 ms gives
  // 10, the eleventh frame.
  std::int64_t idx = e * seq_.count / seq_.time;
  // A finite sequence rests on its last frame: 4 frames played twice stay at index 3 from index 8
  // on. A loopCount of 0 or less wraps round for ever.
  if (seq_.loopCount > 0 && idx >= std::int64_t(seq_.count) * seq_.loopCount)
    idx = seq_.count - 1;
  else
    idx %= seq_.count;
  return seq_.start + static_cast<int>(idx);
}

double Sprite::width() const { return sheet_ ? sheet_->boxWidth(frame()) : 0; }
double Sprite::height() const { return sheet_ ? sheet_->boxHeight(frame()) : 0; }

// ---- Display ----

Display::Display(Runtime& rt) : rt_(rt) {
  stage_ = std::make_shared<Group>(&rt);
}

Display::~Display() = default;

void Display::configure(const ScreenInfo& screen, const ContentConfig& content) {
  screen_ = screen;
  content_ = content;
  if (content_.width <= 0) content_.width = 320;
  if (content_.height <= 0) content_.height = 480;
  // A screen without a pixel size is taken to be as large as the content, which avoids a zero
  // scale.
  const double pw = screen_.pixelWidth > 0 ? screen_.pixelWidth : content_.width;
  const double ph = screen_.pixelHeight > 0 ? screen_.pixelHeight : content_.height;
  // The smaller ratio makes the whole content fit, and the origin splits the spare room evenly.
  // Content of 320 x 480 on 640 x 1136 pixels gets scale 2 and borders of 88 pixels above and
  // below.
  scale_ = std::min(pw / content_.width, ph / content_.height);
  originX_ = (pw - content_.width * scale_) / 2;
  originY_ = (ph - content_.height * scale_) / 2;
}

double Display::actualContentWidth() const {
  // The full screen in content units, borders included; in a 640 x 1136 screen at scale 2 the
  // matching height is 568.
  return (screen_.pixelWidth > 0 ? screen_.pixelWidth : content_.width * scale_) / scale_;
}

double Display::actualContentHeight() const {
  return (screen_.pixelHeight > 0 ? screen_.pixelHeight : content_.height * scale_) / scale_;
}

void Display::pixelToContent(double px, double py, double& cx, double& cy) const {
  cx = (px - originX_) / scale_;
  cy = (py - originY_) / scale_;
}

void Display::contentToPixel(double cx, double cy, double& px, double& py) const {
  px = originX_ + cx * scale_;
  py = originY_ + cy * scale_;
}

namespace {
std::string withSuffix(const std::string& path, const std::string& suffix) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}
}  // namespace

std::string Display::resolveImage(const std::string& path) const {
  std::vector<ImageSuffix> sfx = content_.imageSuffixes;
  // Tries the largest scale first, on a copy; the stable sort keeps the configured order among
  // equals.
  std::stable_sort(sfx.begin(), sfx.end(), [](const ImageSuffix& a, const ImageSuffix& b) { return a.minScale > b.minScale; });
  for (const auto& s : sfx) {
    // The small tolerance lets a scale that rounding left just under the threshold still qualify.
    if (scale_ + 1e-9 < s.minScale) continue;
    std::string candidate = withSuffix(path, s.suffix);
    if (rt_.system.resourceExists(candidate)) return candidate;
  }
  // The plain path is returned without checking that it exists; pictureSize finds that out later.
  return path;
}

bool Display::pictureSize(const std::string& resolved, const std::string& path, int& w, int& h) {
  if (!rt_.backend().imageSize(rt_.system.pathForFile(resolved, false), w, h)) {
    // Reported once per path, and both kinds of failure share this set.
    if (reportedMissing_.insert(path).second) rt_.system.log("image missing: " + path);
    return false;
  }
  if (!imageSizeAllowed(w, h)) {
    if (reportedMissing_.insert(path).second)
      rt_.system.log("image too large: " + path + " (" + std::to_string(w) + " x " + std::to_string(h) +
                     " pixels, at most " + std::to_string(kMaxImageSide) + " a side), drawn as a placeholder");
    return false;
  }
  return true;
}

GroupRef Display::newGroup(const GroupRef& parent) {
  // Without a parent the group goes on the stage. A removed parent refuses it, and the caller then
  // gets an object outside the tree.
  auto g = std::make_shared<Group>(&rt_);
  (parent ? parent : stage_)->insert(g);
  return g;
}

std::shared_ptr<Image> Display::newImage(const std::string& path, double width, double height, const GroupRef& parent) {
  auto img = std::make_shared<Image>(&rt_, path);
  const bool ownSize = width <= 0 || height <= 0;
  img->resolved_ = imageFile(path, width, height);
  int w = 0, h = 0;
  const bool ok = pictureSize(img->resolved_, path, w, h);
  // A picture that cannot be read still gives an object, 64 x 64 unless a size was asked for.
  if (!ok) img->missing_ = true;
  else rt_.backend().imageMade(rt_.system.pathForFile(img->resolved_, false));
  dropComing(img->resolved_);  // made now: what was made ahead for it is this image's from here on
  if (ownSize)
    img->setSize(ok ? w : 64, ok ? h : 64);
  else
    img->setSize(width, height);
  (parent ? parent : stage_)->insert(img);
  return img;
}

std::shared_ptr<Text> Display::newText(const std::string& text, double x, double y, const std::string& font,
                                       double size, const GroupRef& parent) {
  auto t = std::make_shared<Text>(&rt_);
  t->text = text;
  t->font = font;
  t->fontSize = size;
  t->x = x;
  t->y = y;
  (parent ? parent : stage_)->insert(t);
  return t;
}

std::shared_ptr<Rect> Display::newRect(double x, double y, double width, double height, const GroupRef& parent) {
  auto r = std::make_shared<Rect>(&rt_);
  r->x = x;
  r->y = y;
  r->setSize(width, height);
  (parent ? parent : stage_)->insert(r);
  return r;
}

ImageSheetRef Display::newImageSheet(const std::string& path, const ImageSheetLayout& sheetLayout) {
  auto s = std::make_shared<ImageSheet>();
  s->path = path;
  s->sheetLayout = sheetLayout;
  // Variants can be used whatever their pixel size, because sourceRect scales the frames to the
  // loaded sheet.
  s->resolvedPath = resolveImage(path);
  int w = 0, h = 0;
  if (pictureSize(s->resolvedPath, path, w, h)) {
    s->loadedWidth = w;
    s->loadedHeight = h;
  } else {
    s->missing = true;
    // With the declared size standing in for the loaded one, sourceRect's factors stay at 1.
    s->loadedWidth = sheetLayout.sheetContentWidth;
    s->loadedHeight = sheetLayout.sheetContentHeight;
  }
  return s;
}

std::string Display::imageFile(const std::string& path, double width, double height) const {
  // An image drawn at its file's own size must use the plain file: a variant with more pixels
  // would be drawn larger.
  return width <= 0 || height <= 0 ? path : resolveImage(path);
}

bool Display::decodeAhead(const std::string& resolved, int& w, int& h) {
  const std::string full = rt_.system.pathForFile(resolved, false);
  // Fails without logging; newImage reports the problem if the picture is really made.
  if (!rt_.backend().imageSize(full, w, h) || !imageSizeAllowed(w, h)) return false;
  rt_.backend().imageMade(full);
  return true;
}

void Display::prepareImage(const std::string& path, double width, double height) {
  int w = 0, h = 0;
  decodeAhead(imageFile(path, width, height), w, h);
}

void Display::prepareImage(const std::string& path, double width, double height, double x, double y) {
  const bool ownSize = width <= 0 || height <= 0;
  const std::string resolved = imageFile(path, width, height);
  int w = 0, h = 0;
  if (!decodeAhead(resolved, w, h)) return;
  // Made outside the runtime's objects (no id, in no group): nothing but a front end sees it.
  auto img = std::make_shared<Image>(nullptr, path);
  img->resolved_ = resolved;
  img->setSize(ownSize ? w : width, ownSize ? h : height);
  img->x = x;
  img->y = y;
  // Drops an earlier entry for the same file, so a file has at most one coming picture.
  dropComing(resolved);
  coming_.push_back({std::move(img), rt_.clock.now() + kComingMs});
}

void Display::dropComing(const std::string& resolved) {
  const std::int64_t now = rt_.clock.now();
  // Expired entries are cleared here too, whichever file the call was about.
  std::erase_if(coming_, [&](const ComingImage& c) { return c.until <= now || c.image->resolved_ == resolved; });
}

void Display::prepareSprite(const ImageSheetRef& sheet, const SpriteSequence& seq) {
  if (!sheet || sheet->missing) return;
  const std::string& path = sheet->resolvedPath.empty() ? sheet->path : sheet->resolvedPath;
  rt_.backend().spriteSoon(rt_.system.pathForFile(path, false), *sheet, seq.loopCount > 0);
}

std::shared_ptr<Sprite> Display::newSprite(const ImageSheetRef& sheet, const SpriteSequence& seq, const GroupRef& parent) {
  auto sp = std::make_shared<Sprite>(&rt_, sheet, seq);
  (parent ? parent : stage_)->insert(sp);
  return sp;
}

void Display::setFocus(const DisplayRef& obj, int touchId) {
  focus_ = obj;
  focusTouchId_ = touchId;
}

void Display::dropFocus() {
  // Cleared before the callback, so onFocusLost already sees no focus. An object removed meanwhile
  // is not told.
  auto f = focus();
  focus_.reset();
  if (f) f->onFocusLost();
}

DisplayRef Display::focus() const {
  auto f = focus_.lock();
  if (f && f->isRemoved()) return nullptr;
  return f;
}

namespace {
void collectTopmostFirst(const DisplayRef& o, std::vector<DisplayRef>& out) {
  if (o->kind() == Kind::Group || o->kind() == Kind::Button || o->kind() == Kind::Switch) {
    const auto& kids = static_cast<const Group&>(*o).children();
    // Later children are drawn over earlier ones, so they come first here, and a container follows
    // its own children.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectTopmostFirst(*it, out);
  }
  out.push_back(o);
}

void collectDrawOrder(const DisplayObject& o, int depth, const std::function<void(const DisplayObject&, int)>& fn) {
  fn(o, depth);
  if (o.kind() == Kind::Group || o.kind() == Kind::Button || o.kind() == Kind::Switch) {
    // Copy: fn must not see a vector that changes under it.
    auto kids = static_cast<const Group&>(o).children();
    for (const auto& c : kids) collectDrawOrder(*c, depth + 1, fn);
  }
}
}  // namespace

void Display::deliverTouch(Phase phase, double x, double y, int id) {
  const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
  if (!rt_.scenes.acceptingTouches()) {
    // Even while touches are refused, a release must clear the focus and the start point, or both
    // would linger for a later touch.
    if (ending) {
      dropFocus();
      touchStarts_.erase(id);
    }
    return;
  }
  if (phase == Phase::Began) {
    touchStarts_[id] = {x, y};
    // A reused id means the old press is over, though its release never arrived.
    if (focusTouchId_ == id) dropFocus();  // a new touch starts afresh
  }
  TouchEvent e;
  e.phase = phase;
  e.x = x;
  e.y = y;
  e.id = id;
  auto st = touchStarts_.find(id);
  if (st != touchStarts_.end()) {
    // Later phases carry the point where the touch began; without a recorded start, the current
    // point serves.
    e.xStart = st->second.first;
    e.yStart = st->second.second;
  } else {
    e.xStart = x;
    e.yStart = y;
  }
  if (ending) touchStarts_.erase(id);

  auto f = focus();
  if (f && focusTouchId_ == id) {
    if (!rt_.scenes.touchAllowed(*f)) {  // a modal overlay came up over it since the press
      if (ending) dropFocus();
      return;
    }
    // Cleared before dispatch and without onFocusLost, since a normal release is not a lost focus.
    // A listener may then set a new focus that lasts.
    if (ending) focus_.reset();
    // The focused object gets its touch wherever the finger is, even outside its bounds.
    f->dispatchTouch(e);
    return;
  }
  if (ending) focus_.reset();

  std::vector<DisplayRef> order;
  collectTopmostFirst(stage_, order);
  for (const auto& o : order) {
    // The list was collected before any listener ran, so an object in it may have been removed
    // since.
    if (o->isRemoved()) continue;
    const bool handles = o->hasTouchListener() || o->kind() == Kind::Button || o->kind() == Kind::Switch;
    if (!handles) continue;
    if (!o->canBeHit()) continue;
    if (!o->contentBounds().contains(x, y)) continue;
    if (!rt_.scenes.touchAllowed(*o)) continue;
    // An object that does not handle the touch lets it pass to the next one beneath.
    if (o->dispatchTouch(e)) return;
  }
}

void Display::forEach(const std::function<void(const DisplayObject&, int depth)>& fn) const {
  // The stage itself is not visited; its children start at depth 0. The copy keeps the walk valid
  // if fn changes the stage's list.
  auto kids = stage_->children();
  for (const auto& c : kids) collectDrawOrder(*c, 0, fn);
}

std::size_t Display::liveObjectCount() const {
  std::size_t n = 0;
  // Counts hidden objects too, since the walk does not look at visibility.
  forEach([&](const DisplayObject&, int) { ++n; });
  return n;
}

}  // namespace platform
