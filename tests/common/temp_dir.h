// A scratch folder for one test or one measured run, "PREFIX-PID-N" under the system's temp folder, removed with all it holds.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace zbtest {

// The process id keeps parallel test programs apart; the counter keeps the folders of one
// program apart. A folder left by a crashed earlier run with the same name is cleared first.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "zb-test") : TempDir(prefix, std::filesystem::temp_directory_path()) {}
  // Under `base` instead of the temp folder.
  TempDir(const std::string& prefix, const std::filesystem::path& base) {
    path_ = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(nextNumber()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // For runs whose every save is a synced write: a folder in memory (/dev/shm), where a sync
  // costs nothing however busy the disk is, else one under the temp folder (a shared-memory
  // folder that is missing, full or not writable for this user is no fault of the test).
  static TempDir inMemory(const std::string& prefix = "zb-test") { return TempDir(prefix, memoryOrTempFolder()); }
  static std::filesystem::path memoryOrTempFolder() {
    const std::filesystem::path shm = "/dev/shm";
    const auto probe = shm / ("zb-probe-" + std::to_string(::getpid()) + "-" + std::to_string(nextNumber()));
    std::error_code ec;
    bool takesFiles = std::filesystem::create_directory(probe, ec) && !ec && std::ofstream(probe / "probe").put('x').flush();
    std::filesystem::remove_all(probe, ec);
    return takesFiles ? shm : std::filesystem::temp_directory_path();
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have taken the write bit away to see a save fail: give it back so the folder can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // A path inside; nothing is made, so a test can also name a folder that must not exist.
  std::string file(const std::string& rel) const { return (path_ / rel).string(); }
  // A path inside with the folders above it made, ready to be written.
  std::string newFile(const std::string& rel) const {
    const auto p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    return p.string();
  }

 private:
  static int nextNumber() {
    static std::atomic<int> n{0};
    return n++;
  }
  std::filesystem::path path_;
};

}  // namespace zbtest
