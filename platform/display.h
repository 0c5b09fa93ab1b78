// The display tree: groups, images, text, rectangles and sprites, with touch dispatch and the content area.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Runtime;
class Group;
class DisplayObject;

using DisplayRef = std::shared_ptr<DisplayObject>;
using GroupRef = std::shared_ptr<Group>;

// Colour in the legacy 0-255 form: red, green, blue and alpha.
struct Color {
  double r = 255, g = 255, b = 255, a = 255;
  static Color grey(double level, double alpha = 255) { return {level, level, level, alpha}; }
  bool operator==(const Color&) const = default;
};

// A solid fill or a two-colour gradient: `from` sits at the edge the direction starts from,
// `to` at the edge it points to ("right": from on the left edge, to on the right edge).
struct Gradient {
  Color from, to;
  std::string direction = "down";  // "left", "right", "up", "down"
  bool operator==(const Gradient&) const = default;
};
using Fill = std::variant<Color, Gradient>;

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);
std::optional<Phase> parsePhase(const std::string& name);

struct TouchEvent {
  Phase phase = Phase::Began;
  double x = 0, y = 0;            // content units
  double xStart = 0, yStart = 0;  // where the touch began
  DisplayRef target;              // the object whose listener is being called
  int id = 0;
};

// A touch listener returns true to consume the touch (no object below receives it).
using TouchListener = std::function<bool(const TouchEvent&)>;

// The program's own fields kept on a display object ("myName", "number", "scene", ...).
using FieldValue = std::variant<std::monostate, bool, double, std::string>;

// Axis-aligned rectangle in content units.
struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  bool empty() const { return xMax <= xMin || yMax <= yMin; }
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
};

enum class Kind { Group, Image, Text, Rect, Sprite, Button, Switch };
const char* kindName(Kind k);

// Base of every display object. Objects are owned by their parent group; game code keeps
// shared handles. Once removed, an object is inert: drawing, touches, timers and transitions
// tied to it end, its listeners are dropped, and every call on it does nothing harmful.
// removeSelf() detaches the object, marks it and all its children removed, clears their touch
// listeners, cancels timers owned by any of them and ends their transitions without completion.
// x and y place the object's centre (a group's x and y place its own origin, which its
// children are laid out around).
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  virtual Kind kind() const = 0;

  // Position of the reference point (the centre) in the parent's coordinates.
  double x = 0, y = 0;
  double alpha = 1, xScale = 1, yScale = 1;
  bool isVisible = true;
  bool isHitTestable = false;  // take touches even while hidden or fully transparent
  std::map<std::string, FieldValue> fields;

  // Local size before scale (for groups: the children's extent).
  virtual double width() const { return width_; }
  virtual double height() const { return height_; }
  void setSize(double w, double h) { width_ = w; height_ = h; }

  void addTouchListener(TouchListener l);
  void clearTouchListeners();
  bool hasTouchListener() const { return !touchListeners_.empty(); }

  // Remove from the parent; removes all children too. Safe to call twice.
  void removeSelf();
  bool isRemoved() const { return removed_; }
  Group* parent() const { return parent_; }
  Runtime* runtime() const { return runtime_; }

  // Content-space bounds of what is drawn (parents' positions and scales applied).
  virtual Bounds contentBounds() const;
  // Drawn at all: it and every parent visible, alpha product above 0, not removed.
  bool isShown() const;
  // Can take touches: shown, or hit-testable while itself hidden or transparent (its parents
  // must still be shown: a hidden scene's objects never take touches).
  bool canBeHit() const;
  // Map a local point to content coordinates.
  void localToContent(double lx, double ly, double& cx, double& cy) const;

  // The object's stable id for dumps and tests.
  std::int64_t id() const { return id_; }

  // Field helpers.
  std::string fieldString(const std::string& name) const;
  double fieldNumber(const std::string& name, double fallback = 0) const;

  // Called by the dispatcher; returns true when a listener consumed the touch.
  virtual bool dispatchTouch(const TouchEvent& e);

 protected:
  explicit DisplayObject(Runtime* rt);
  virtual void onRemoved() {}
  // The rest of a touch this object held the focus for will not come (a scene change dropped
  // it or a modal overlay now covers the object): forget the press, call nothing.
  virtual void onFocusLost() {}
  double width_ = 0, height_ = 0;

 private:
  friend class Group;
  friend class Display;
  Runtime* runtime_ = nullptr;
  Group* parent_ = nullptr;
  bool removed_ = false;
  std::int64_t id_ = 0;
  std::vector<TouchListener> touchListeners_;
  void markRemoved();
};

class Group : public DisplayObject {
 public:
  explicit Group(Runtime* rt) : DisplayObject(rt) {}
  ~Group() override;
  Kind kind() const override { return Kind::Group; }

  // Insert on top of this group's children; an object already in a group moves here.
  void insert(const DisplayRef& child);
  // Insert at a 0-based position among the children.
  void insertAt(std::size_t index, const DisplayRef& child);
  void remove(const DisplayRef& child);  // same as child->removeSelf()
  const std::vector<DisplayRef>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  DisplayRef child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }

  double width() const override;
  double height() const override;
  Bounds contentBounds() const override;

 protected:
  void onRemoved() override;

 private:
  friend class DisplayObject;
  void detach(DisplayObject* child);
  std::vector<DisplayRef> children_;
};

class Image : public DisplayObject {
 public:
  Image(Runtime* rt, std::string path) : DisplayObject(rt), path_(std::move(path)) {}
  Kind kind() const override { return Kind::Image; }
  const std::string& path() const { return path_; }          // as the game named it
  const std::string& resolvedPath() const { return resolved_; }  // after "@2x"/"@4x" choice
  bool missing() const { return missing_; }                  // drawn as a placeholder

 private:
  friend class Display;
  std::string path_, resolved_;
  bool missing_ = false;
};

class Text : public DisplayObject {
 public:
  Text(Runtime* rt) : DisplayObject(rt) {}
  Kind kind() const override { return Kind::Text; }
  std::string text, font;
  double fontSize = 14;
  Color color{0, 0, 0, 255};
  void setTextColor(double r, double g, double b, double a = 255) { color = {r, g, b, a}; }
  void setTextColor(double grey, double a = 255) { color = Color::grey(grey, a); }
  // Width and height come from the backend's text measurement of the current text.
  double width() const override;
  double height() const override;
};

class Rect : public DisplayObject {
 public:
  Rect(Runtime* rt) : DisplayObject(rt) {}
  Kind kind() const override { return Kind::Rect; }
  Fill fill = Color{255, 255, 255, 255};
  // Rounded corners for a solid fill, in local units (clamped to half the shorter side); 0: square.
  double cornerRadius = 0;
  void setFillColor(double r, double g, double b, double a = 255) { fill = Color{r, g, b, a}; }
  void setFillColor(double grey, double a = 255) { fill = Color::grey(grey, a); }
  void setFillColor(const Color& c) { fill = c; }
  void setFill(const Fill& f) { fill = f; }
};

// One frame of an image sheet. A trimmed frame (source size set) is drawn inside its
// untrimmed box: the rectangle's top-left sits at (sourceX, sourceY) of a sourceWidth x sourceHeight box.
struct SheetFrame {
  int x = 0, y = 0, width = 0, height = 0;
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // 0 size: untrimmed
  bool trimmed() const { return sourceWidth > 0 && sourceHeight > 0; }
};

struct ImageSheetLayout {
  std::vector<SheetFrame> frames;
  int sheetContentWidth = 0, sheetContentHeight = 0;  // declared size; rectangles scale if the file differs
};

// A rectangle in the pixels of the loaded sheet image.
struct SourceRect {
  double x = 0, y = 0, width = 0, height = 0;
};

struct ImageSheet {
  std::string path;
  std::string resolvedPath;
  bool missing = false;
  ImageSheetLayout sheetLayout;
  int loadedWidth = 0, loadedHeight = 0;  // the image file's real size
  // Frame count and the frame's rectangle (1-based) scaled from the declared sheet size to
  // the loaded image's size; a frame out of range gives an empty rectangle.
  int frameCount() const { return static_cast<int>(sheetLayout.frames.size()); }
  SourceRect sourceRect(int frame) const;
  // Where the frame's rectangle lies in its (untrimmed) box, in content units relative to the
  // box's top-left corner, and the box's size.
  SourceRect placeInBox(int frame) const;
  double boxWidth(int frame) const;
  double boxHeight(int frame) const;
};
using ImageSheetRef = std::shared_ptr<ImageSheet>;

struct SpriteSequence {
  int start = 1, count = 1;
  std::int64_t time = 1000;  // ms for the whole sequence
  int loopCount = 0;         // 0: loop forever; n: play n times and hold the last frame
};

// The frame shown follows from the clock alone: frame = start + floor(elapsed * count / time),
// looping when loopCount is 0, holding the last frame after loopCount plays otherwise.
// The sprite's size is the untrimmed box of its current frame.
class Sprite : public DisplayObject {
 public:
  Sprite(Runtime* rt, ImageSheetRef sheet, SpriteSequence seq);
  Kind kind() const override { return Kind::Sprite; }
  void play();
  void pause();
  int frame() const;  // 1-based frame of the sheet currently shown
  const ImageSheetRef& sheet() const { return sheet_; }
  const SpriteSequence& sequence() const { return seq_; }
  bool isPlaying() const { return playing_; }
  double width() const override;
  double height() const override;

 private:
  std::int64_t elapsed() const;
  ImageSheetRef sheet_;
  SpriteSequence seq_;
  bool playing_ = false;
  std::int64_t startedAt_ = 0;
  std::int64_t elapsedAtPause_ = 0;
};

// Content area handed to the display layer at launch.
struct ImageSuffix {
  std::string suffix;  // "@2x"
  double minScale = 1;
};
struct ContentConfig {
  double width = 320, height = 480;
  bool letterbox = true;  // false: no scaling mode named (the layer's default, also letterbox here)
  std::vector<ImageSuffix> imageSuffixes;
};

// Screen of the device, in pixels, the game held upright.
struct ScreenInfo {
  std::string model = "iPhone";
  std::string platformName = "iPhone OS";
  int pixelWidth = 640, pixelHeight = 960;
};

// The display layer: content area, stage and object factories. Every factory inserts the
// new object on top of `parent` (the stage when none is given), so what a screen makes later
// draws over what it made before (the order every screen's layout counts on), and places it
// by its centre.
//
// Content area: letterboxed, scale = min(pixelW / contentW, pixelH / contentH), centred; the
// actual content size is the screen's pixel size divided by the scale.
// Images: at a given size the "@2x"/"@4x" variant is chosen by scale (ContentConfig::imageSuffixes,
// falling back to the plain file); at their own size (width or height <= 0) the plain file is
// drawn at its pixel size. A missing file is logged once per path ("image missing: PATH") and
// drawn as a placeholder at the requested size, or 64 x 64 for its own size; so is a file whose
// header declares a size above the limit of platform/image_file.h ("image too large: PATH ...").
// Touches (deliverTouch): while a focus object is set (a pressed button) the touch goes to it
// alone, and "ended" clears the focus; when the scene manager no longer lets touches reach it
// (a scene change runs, a modal overlay covers it) the rest of the touch is dropped and the
// object told it lost the focus, so a later touch that only ends on it is no release.
// Otherwise every object is tried in reverse draw order (topmost first); one receives the touch when it has touch listeners (or is a button or
// switch), is shown (or hit-testable), its content bounds hold the point and the scene manager
// lets it; the first listener that returns true consumes the touch.
class Display {
 public:
  explicit Display(Runtime& rt);
  ~Display();

  void configure(const ScreenInfo& screen, const ContentConfig& content);
  const ScreenInfo& screen() const { return screen_; }
  const ContentConfig& content() const { return content_; }
  double contentWidth() const { return content_.width; }
  double contentHeight() const { return content_.height; }
  double contentCenterX() const { return content_.width / 2; }
  double contentCenterY() const { return content_.height / 2; }
  // Pixels per content unit and where the content area's origin sits on the screen.
  double scale() const { return scale_; }
  double originX() const { return originX_; }
  double originY() const { return originY_; }
  // Size of the whole screen in content units (content area plus letterbox bars).
  double actualContentWidth() const;
  double actualContentHeight() const;
  void pixelToContent(double px, double py, double& cx, double& cy) const;
  void contentToPixel(double cx, double cy, double& px, double& py) const;

  // Pick the "@2x"/"@4x" file for `path` by the screen's scale, falling back to the plain file.
  std::string resolveImage(const std::string& path) const;

  GroupRef stage() const { return stage_; }

  GroupRef newGroup(const GroupRef& parent = {});
  // Image at a given size; width/height <= 0: the image's own size.
  std::shared_ptr<Image> newImage(const std::string& path, double width = 0, double height = 0,
                                  const GroupRef& parent = {});
  std::shared_ptr<Text> newText(const std::string& text, double x, double y, const std::string& font,
                                double size, const GroupRef& parent = {});
  std::shared_ptr<Rect> newRect(double x, double y, double width, double height, const GroupRef& parent = {});
  ImageSheetRef newImageSheet(const std::string& path, const ImageSheetLayout& sheetLayout);
  // A sprite of `sheet` playing `seq` is about to be made (the game knows a moment ahead): a
  // front end that draws may start decoding the frames it shows first. Nothing else changes.
  void prepareSprite(const ImageSheetRef& sheet, const SpriteSequence& seq);
  // The same for an image newImage(path, width, height) is about to make; a missing or refused
  // file is left for newImage to report.
  void prepareImage(const std::string& path, double width = 0, double height = 0);
  // The same, for an image that will show at (x, y) in content units, in a scene that is neither
  // moved nor scaled as it appears (one shown with no transition): a front end that draws may
  // also make ahead what it will draw it from there, while the screen is still. It is listed in
  // comingImages() until an image of its file is made, or for kComingMs at most.
  void prepareImage(const std::string& path, double width, double height, double x, double y);
  struct ComingImage {
    std::shared_ptr<const Image> image;  // in no group, at its place; drawn by nothing
    std::int64_t until;                  // the clock's time it stops being listed
  };
  const std::vector<ComingImage>& comingImages() const { return coming_; }
  static constexpr std::int64_t kComingMs = 10000;
  std::shared_ptr<Sprite> newSprite(const ImageSheetRef& sheet, const SpriteSequence& seq,
                                    const GroupRef& parent = {});

  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  bool statusBarHidden() const { return statusBarHidden_; }

  // Touch entry point, in content units. The scene manager may block or redirect touches.
  void deliverTouch(Phase phase, double x, double y, int id = 0);
  // An object that takes every later phase of the current touch (a pressed button).
  void setFocus(const DisplayRef& obj, int touchId = 0);
  DisplayRef focus() const;

  // Walk every object in draw order, bottom first.
  void forEach(const std::function<void(const DisplayObject&, int depth)>& fn) const;
  std::size_t liveObjectCount() const;

  std::int64_t nextObjectId() { return nextId_++; }

 private:
  void dropFocus();
  // The size of a picture from its file's header; false (logged once) when it is missing,
  // unreadable or above the size limit, and it is then drawn as the placeholder.
  bool pictureSize(const std::string& resolved, const std::string& path, int& w, int& h);
  // The file an image of `path` draws: at its own size (width or height <= 0) the file named, at
  // a given size the variant for the screen's scale.
  std::string imageFile(const std::string& path, double width, double height) const;
  // The file's size from its header, and the backend told it will be drawn soon; false: missing,
  // unreadable or too large, left for newImage to report.
  bool decodeAhead(const std::string& resolved, int& w, int& h);
  // Coming images of that file, and those whose time is up, are no longer listed.
  void dropComing(const std::string& resolved);
  Runtime& rt_;
  std::set<std::string> reportedMissing_;
  std::map<int, std::pair<double, double>> touchStarts_;
  int focusTouchId_ = 0;
  ScreenInfo screen_;
  ContentConfig content_;
  double scale_ = 1, originX_ = 0, originY_ = 0;
  GroupRef stage_;
  std::weak_ptr<DisplayObject> focus_;
  bool statusBarHidden_ = false;
  std::int64_t nextId_ = 1;
  std::vector<ComingImage> coming_;
};

}  // namespace platform
