// Runs the real zumbelo executable headless and talks to it through its script interface only.
//
// A GameProcess starts "zumbelo --headless --script -" with a fresh documents folder (or one the
// test hands in, to see what survives a restart), writes commands to its standard input and reads
// the one JSON line each query prints. The game's log goes to a file that failures can show.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/common/temp_dir.h"

namespace e2e {

// One answer of the game, members in the order it printed them. Tests read members with at(),
// which throws on a missing one, so a key the game stops printing fails the test.
using Json = nlohmann::ordered_json;

// A temporary folder removed when the object goes: the documents folder of one or more runs.
using zbtest::TempDir;

struct LaunchOptions {
  std::string device = "iphone";  // a --device preset; empty to leave it out
  std::string dataDir;            // --data-dir; must be set
  std::vector<std::string> extraArgs;
  std::string script = "-";  // --script: standard input, or a file
};

class GameProcess {
 public:
  explicit GameProcess(const LaunchOptions& opts);
  ~GameProcess();  // ends the run (closing its input) if the test did not
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Commands that print nothing.
  void send(const std::string& line);
  void advance(long long ms) { send("advance " + std::to_string(ms)); }
  void tap(double x, double y);
  void tapCentre(const Json& object) { tap(object.at("x").get<double>(), object.at("y").get<double>()); }

  // Query commands: one JSON object each.
  Json query(const std::string& command);
  Json scene() { return query("scene"); }
  Json dump() { return query("dump"); }
  Json audio() { return query("audio"); }
  Json calls() { return query("calls"); }

  // Sends "quit" (when asked), closes the input and waits; returns the exit status (128 + signal
  // when it was killed).
  int finish(bool sendQuit = true);
  // Ends the run the hard way (SIGKILL), as a crash or a pulled battery would: no exit event.
  void kill();
  std::string log() const;  // what the game wrote on standard error so far
  // After finish(): the lines it printed that no query has read.
  std::vector<std::string> unreadLines();

 private:
  std::string readLine();

  pid_t pid_ = -1;
  int toGame_ = -1;
  int fromGame_ = -1;
  std::string buffered_;
  std::string logPath_;
  TempDir logDir_;
  int exitStatus_ = -1;
};

// Runs a whole script in one go: the exit status, the JSON lines printed, and the log.
struct ScriptRun {
  int status = -1;
  std::vector<std::string> lines;
  std::string log;
};
ScriptRun runScript(const std::string& script, const LaunchOptions& opts);

// Lookups over a dump's "objects", in draw order.
std::vector<Json> objects(const Json& dump);
std::vector<Json> byPath(const Json& dump, const std::string& path);
std::vector<Json> byText(const Json& dump, const std::string& text);
std::vector<Json> byField(const Json& dump, const std::string& field, const std::string& value);
std::vector<Json> byKind(const Json& dump, const std::string& kind, const std::string& in = "");
// The picture an object draws, "" where it draws none.
std::string pathOf(const Json& object);
// The program's field of an object, or null where it has none.
Json fieldOf(const Json& object, const std::string& field);
// A field compared as text: strings as they are, numbers and flags written out.
std::string fieldText(const Json& object, const std::string& field);
bool shown(const Json& object);

// A JSON value as short text, for failure messages.
std::string brief(const Json& object);

}  // namespace e2e
