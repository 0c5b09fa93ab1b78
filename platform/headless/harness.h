// Test harness: a fresh runtime on the headless backend, driven by virtual time and touches.
//
// Each harness has its own runtime, a ScriptedRandom source (seeded by opts.seed) and, when no
// documents folder is given, a fresh temporary one removed at the end, so nothing leaks between
// tests. The log is not echoed to stderr unless asked for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/runtime.h"

namespace platform {

class Harness {
 public:
  Harness();
  explicit Harness(const RuntimeOptions& opts, bool echoLog = false);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Runtime& rt() { return *rt_; }
  // Whether the run keeps every log line, service call, sound event and alert for the test to
  // read (on from the start). Off, it holds only what is not yet read, as the window's game
  // does: a script, or a test of a long run, turns it off.
  void keepHistory(bool keep);
  HeadlessBackend& backend() { return backend_; }
  ScriptedRandom& random() { return *random_; }

  // A step of the virtual clock, never past the stop (none unless one is set).
  void advance(std::int64_t ms) { rt_->advance(std::min(ms, clockStop_ - rt_->clock.now())); }
  // Stops the virtual clock at `t` ms: advancing goes no further, though what is due up to there
  // still runs. For runs that must stay short whatever their script asks (a fuzzer's thousands).
  void stopClockAt(std::int64_t t) { clockStop_ = t; }
  void tap(double x, double y) { rt_->tap(x, y); }
  void touch(Phase p, double x, double y) { rt_->touch(p, x, y); }
  void tapObject(const DisplayRef& obj);  // at the centre of its drawn bounds

  // Lookups over the whole display tree (stage, scenes, overlay), in draw order.
  std::vector<DisplayRef> all() const;
  std::vector<DisplayRef> findByPath(const std::string& imagePath) const;  // images, sprites, buttons
  std::vector<DisplayRef> findByText(const std::string& text) const;
  std::vector<DisplayRef> findByField(const std::string& field, const std::string& value) const;
  DisplayRef first(const std::vector<DisplayRef>& v) const { return v.empty() ? nullptr : v.front(); }

  // Open alerts, oldest first, and answering the oldest (index 1-based); false when none is open.
  std::vector<Alert> openAlerts() const { return rt_->system.openAlerts(); }
  bool answerOldestAlert(int index);

  // Whether a touch at the object's centre could reach its own handler now.
  bool touchable(const DisplayObject& obj) const;

  // JSON texts of the script commands (one object each, no trailing newline). The keys are a
  // contract for outside tests:
  //   scene: {"current", "overlay", "previous"} (null where none)
  //   audio: {"volume", "channels": [{"channel", "path", "state", "loops"}]}
  //   calls: {"calls": [{"service", "call", "args"}]}, with "dropped": N when N calls went
  //          unread past the call log's limit since the last take
  //   dump:  {"time", "objects": [{"id", "kind", "path", "text", "font", "size", "x", "y", "width",
  //          "height", "alpha", "xScale", "yScale", "isVisible", "shown", "touchable", "fill",
  //          "frame", "in", "fields"}]} in draw order, bottom first, every object but the stage;
  //          x/y the centre and width/height the drawn size in content units; fill [r, g, b, a]
  //          for a solid rectangle ({"from", "to", "direction"} for a gradient).
  std::string dumpJson() const;
  std::string sceneJson() const;
  std::string audioJson() const;
  std::string callsJson();  // since the last call

  bool logContains(const std::string& needle) const;

 private:
  HeadlessBackend backend_;
  std::string tempDocuments_;
  std::unique_ptr<Runtime> rt_;
  ScriptedRandom* random_ = nullptr;
  std::int64_t clockStop_ = Runtime::kLatestTime;
};

}  // namespace platform
