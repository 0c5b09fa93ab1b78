// The child-process side of the end-to-end tests: spawn, pipes, hang guards and dump lookups.
#include "tests/e2e/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// A hung game must fail the test, not hang the suite: no answer within this long is an error.
// Only a hang guard: a busy machine or a sanitizer build takes seconds, never minutes.
constexpr std::chrono::minutes kHangGuard{5};

// Milliseconds left until `deadline` (0 once it has passed), for poll().
int msUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::string formatNumber(double v) {
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

void ignoreSigpipe() {
  // Writing to a game that has already exited must come back as an error, not kill the test.
  static const bool once = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)once;
}

}  // namespace

GameProcess::GameProcess(const LaunchOptions& opts) {
  ignoreSigpipe();
  if (opts.dataDir.empty()) throw std::runtime_error("GameProcess needs a data folder");
  logPath_ = logDir_.file("stderr.log");

  std::vector<std::string> args = {ZUMBELO_EXECUTABLE, "--headless", "--script",    opts.script,
                                   "--data-dir",       opts.dataDir, "--resources", ZUMBELO_TEST_RESOURCES};
  if (!opts.device.empty()) {
    args.push_back("--device");
    args.push_back(opts.device);
  }
  args.insert(args.end(), opts.extraArgs.begin(), opts.extraArgs.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in[0], 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(in[0]);
  close(out[1]);
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
  }
  toGame_ = in[1];
  fromGame_ = out[0];
}

GameProcess::~GameProcess() {
  if (pid_ > 0) finish(/*sendQuit=*/false);
}

void GameProcess::send(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(toGame_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the game stopped reading at \"" + line + "\"; its log:\n" + log());
    done += static_cast<std::size_t>(n);
  }
}

void GameProcess::tap(double x, double y) { send("tap " + formatNumber(x) + " " + formatNumber(y)); }

std::string GameProcess::readLine() {
  const auto deadline = Clock::now() + kHangGuard;
  for (;;) {
    const auto nl = buffered_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return line;
    }
    pollfd p{fromGame_, POLLIN, 0};
    const int r = poll(&p, 1, msUntil(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) throw std::runtime_error("no answer from the game within the time limit; its log:\n" + log());
    char chunk[65536];
    const ssize_t n = read(fromGame_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the game ended before answering; its log:\n" + log());
    buffered_.append(chunk, static_cast<std::size_t>(n));
  }
}

Json GameProcess::query(const std::string& command) {
  send(command);
  const std::string line = readLine();
  try {
    return Json::parse(line);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(e.what()) + " in the answer to \"" + command + "\": " + line.substr(0, 300));
  }
}

int GameProcess::finish(bool sendQuit) {
  if (pid_ <= 0) return exitStatus_;
  if (sendQuit) {
    try {
      send("quit");
    } catch (const std::exception&) {
      // Already gone: its exit status tells the test why.
    }
  }
  close(toGame_);
  toGame_ = -1;
  // The game ends at "quit" or at the end of its input; a game that does neither within the
  // guard is stopped so the suite goes on.
  const auto deadline = Clock::now() + kHangGuard;
  int status = 0;
  bool outputOpen = true;
  for (;;) {
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) break;
    if (r < 0 && errno != EINTR) break;
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    // Drain what it still prints so it never blocks on a full pipe; this doubles as the wait
    // (short slices, so that its exit is seen soon after its output ends).
    pollfd p{outputOpen ? fromGame_ : -1, POLLIN, 0};
    if (poll(&p, 1, 10) > 0) {
      char chunk[65536];
      const ssize_t n = read(fromGame_, chunk, sizeof chunk);
      if (n > 0) buffered_.append(chunk, static_cast<std::size_t>(n));
      else if (n == 0) outputOpen = false;
    }
  }
  // The game is gone: what is left in the pipe ends at end-of-file.
  for (;;) {
    char chunk[65536];
    const ssize_t n = read(fromGame_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buffered_.append(chunk, static_cast<std::size_t>(n));
  }
  close(fromGame_);
  fromGame_ = -1;
  pid_ = -1;
  exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return exitStatus_;
}

void GameProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  finish(/*sendQuit=*/false);
}

std::vector<std::string> GameProcess::unreadLines() {
  std::vector<std::string> lines;
  std::size_t nl;
  while ((nl = buffered_.find('\n')) != std::string::npos) {
    lines.push_back(buffered_.substr(0, nl));
    buffered_.erase(0, nl + 1);
  }
  return lines;
}

std::string GameProcess::log() const {
  std::ifstream f(logPath_);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

ScriptRun runScript(const std::string& script, const LaunchOptions& opts) {
  GameProcess game(opts);
  // Everything at once, as a script file would come; the game may stop reading at a bad line.
  try {
    if (!script.empty()) game.send(script.substr(0, script.size() - (script.back() == '\n')));
  } catch (const std::exception&) {
  }
  ScriptRun run;
  run.status = game.finish(/*sendQuit=*/false);
  run.lines = game.unreadLines();
  run.log = game.log();
  return run;
}

std::vector<Json> objects(const Json& dump) { return dump.at("objects").get<std::vector<Json>>(); }

std::vector<Json> byPath(const Json& dump, const std::string& path) {
  std::vector<Json> v;
  for (const Json& o : dump.at("objects"))
    if (o.at("path") == path) v.push_back(o);
  return v;
}

std::vector<Json> byText(const Json& dump, const std::string& text) {
  std::vector<Json> v;
  for (const Json& o : dump.at("objects"))
    if (o.at("text") == text) v.push_back(o);
  return v;
}

std::vector<Json> byField(const Json& dump, const std::string& field, const std::string& value) {
  std::vector<Json> v;
  for (const Json& o : dump.at("objects"))
    if (!fieldOf(o, field).is_null() && fieldText(o, field) == value) v.push_back(o);
  return v;
}

std::vector<Json> byKind(const Json& dump, const std::string& kind, const std::string& in) {
  std::vector<Json> v;
  for (const Json& o : dump.at("objects"))
    if (o.at("kind") == kind && (in.empty() || o.at("in") == in)) v.push_back(o);
  return v;
}

std::string pathOf(const Json& object) {
  const Json& path = object.at("path");
  return path.is_null() ? std::string() : path.get<std::string>();
}

Json fieldOf(const Json& object, const std::string& field) {
  const Json& f = object.at("fields");
  if (f.is_null() || !f.contains(field)) return Json();
  return f.at(field);
}

std::string fieldText(const Json& object, const std::string& field) {
  const Json f = fieldOf(object, field);
  if (f.is_string()) return f.get<std::string>();
  if (f.is_number()) return formatNumber(f.get<double>());
  return f.dump();  // true, false, null
}

bool shown(const Json& object) { return object.at("shown").get<bool>(); }

std::string brief(const Json& object) {
  std::string s = object.dump();
  return s.size() > 400 ? s.substr(0, 400) + "..." : s;
}

}  // namespace e2e
