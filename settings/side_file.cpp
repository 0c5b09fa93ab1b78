// Side files: "settings.db-unsaved-TIME-PID" beside the settings file, a header, a line per value in hex, and "end".
#include "settings/side_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace zumbelo::side_file {

namespace fs = std::filesystem;

namespace {

// read() compares the first line with this text exactly, so after a change here the side files
// already on disk are refused, and the store sets them aside as damaged.
constexpr std::string_view kHeader = "zumbelo unsaved settings 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kInfix = "-unsaved-";
// Must agree with the "%020lld" in write(), which repeats the number: list() accepts only names
// with exactly this many digits. A 64-bit count has at most 19, so the padding always fits.
constexpr int kStampDigits = 20;
// Far above what one run keeps (a few dozen short rows); anything larger is not ours.
constexpr std::uintmax_t kLargest = 1u << 20;

constexpr char kHexDigits[] = "0123456789abcdef";

// Names and texts may hold any byte, tabs and line feeds included: hex keeps each on its line.
std::string hex(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // The unsigned char matters: as a negative char, a byte such as 0xe9 would index outside the
  // table. Here it gives 14 and 9, so "e9".
  for (const unsigned char c : bytes) out += {kHexDigits[c >> 4], kHexDigits[c & 15]};
  return out;
}

// Takes lower case only, the one form hex() writes; -1 stands for anything else.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes hex(): "4a" becomes 4 * 16 + 10 = 74, the letter J. An empty text is valid and gives an
// empty string. After a false, `out` may hold the bytes decoded so far.
bool unhex(std::string_view text, std::string& out) {
  if (text.size() % 2) return false;
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A bare file name has no parent path, and an empty path cannot be opened as a folder, hence ".".
fs::path folderOf(const std::string& dbPath) {
  const fs::path folder = fs::path(dbPath).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

std::string prefixOf(const std::string& dbPath) {
  return fs::path(dbPath).filename().string() + std::string(kInfix);
}

// write() may take only part of the text, so the loop goes on from `done`. A signal's interruption
// is retried; a result of zero counts as failure, or the loop might never end.
bool writeWhole(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// One value line, or false with `error` set.
bool parseLine(std::string_view line, KeptValue& out, std::string& error) {
  std::string_view fields[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t tab = line.find('\t');
    // The first two fields must be followed by a tab and the third must not, so both a missing and
    // a fourth field are refused.
    if ((tab == std::string_view::npos) != (i == 2)) {
      error = "not three fields";
      return false;
    }
    fields[i] = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  }
  if (!unhex(fields[1], out.key)) {
    error = "a name that is not hex";
    return false;
  }
  if (fields[0] == "N") {
    double number = 0;
    const auto [end, ec] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), number);
    // from_chars stops at the first character it cannot use, so "2x" parses as 2; comparing `end`
    // with the field's end refuses it.
    if (ec != std::errc() || end != fields[2].data() + fields[2].size()) {
      error = "not a number";
      return false;
    }
    out.value = number;
    return true;
  }
  if (fields[0] == "C") {
    std::string text;
    if (!unhex(fields[2], text)) {
      error = "a text that is not hex";
      return false;
    }
    out.value = std::move(text);
    return true;
  }
  error = "neither a number nor a text";
  return false;
}

}  // namespace

// The order counts: takeSideFiles() keeps the values file by file, and a later one replaces an
// earlier one under the same name, so the newest file wins.
std::vector<std::string> list(const std::string& dbPath) {
  const std::string prefix = prefixOf(dbPath);
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list, and an error on the way ends the loop with
  // the names found so far.
  for (fs::directory_iterator it(folderOf(dbPath), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // TIME-PID and nothing more: a temporary file being written, or one set aside, is not listed.
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    // The length is tested first, so the index and the substr after it stay in range and at least
    // one character follows the dash.
    if (rest.size() > kStampDigits + 1 && allDigits(rest.substr(0, kStampDigits)) && rest[kStampDigits] == '-' &&
        allDigits(rest.substr(kStampDigits + 1)))
      out.push_back(it->path().string());
  }
  // The time is written with a fixed number of digits, so names sort oldest first.
  std::sort(out.begin(), out.end());
  return out;
}

std::string write(const std::string& dbPath, const std::vector<KeptValue>& values, std::string& error) {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  char stamp[kStampDigits + 1];
  // A clock set before 1970 gives a negative count, whose minus sign list() would not accept; it
  // is raised to zero.
  std::snprintf(stamp, sizeof stamp, "%020lld", static_cast<long long>(std::max<decltype(now)>(now, 0)));
  const std::string name = prefixOf(dbPath) + stamp + "-" + std::to_string(::getpid());
  const std::string path = (folderOf(dbPath) / name).string();
  const std::string temporary = path + ".tmp";

  std::string text = std::string(kHeader) + "\n";
  for (const KeptValue& v : values) {
    if (const double* number = std::get_if<double>(&v.value)) {
      char buf[64];
      // to_chars without a precision writes the shortest text that from_chars reads back as the
      // same double, whatever the locale.
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *number);
      text += "N\t" + hex(v.key) + "\t" + std::string(buf, ec == std::errc() ? end : buf) + "\n";
    } else if (const std::string* s = std::get_if<std::string>(&v.value)) {
      text += "C\t" + hex(v.key) + "\t" + hex(*s) + "\n";
    }
  }
  text += std::string(kEnd) + "\n";

  // O_EXCL makes an existing file of this name an error instead of writing into it.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + name + ": " + std::strerror(errno);
    return {};
  }
  bool ok = writeWhole(fd, text) && ::fsync(fd) == 0;
  // Saved at once, because close() and unlink() below may change errno.
  int why = errno;
  // The file is closed even after a failure, but a close error is reported only when nothing
  // failed before it.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    why = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    error = "cannot write " + name + ": " + std::strerror(why);
    return {};
  }
  // The rename reaches the disk with its folder.
  const int folder = ::open(folderOf(dbPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file already has its final name, so a folder that cannot be opened does not turn the
  // result into a failure.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return path;
}

// After a false, `values` may still hold the lines parsed before the bad one, so callers must not
// use it.
bool read(const std::string& path, std::vector<KeptValue>& values, std::string& error) {
  values.clear();
  std::error_code ec;
  // Not a pipe or a device, which could block or never end.
  if (!fs::is_regular_file(fs::status(path, ec)) || ec) {
    error = "not a plain file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kLargest) {
    error = ec ? ec.message() : "too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "cannot be read";
    return false;
  }
  // Checked again on what was read, since the file may have grown after its size was taken.
  if (text.size() > kLargest) {
    error = "too large";
    return false;
  }

  std::string_view rest(text);
  int number = 0;
  bool ended = false;
  while (!rest.empty()) {
    // Every line needs its line feed, the last one too: a file that stops right after "end" is
    // refused as cut short.
    const std::size_t feed = rest.find('\n');
    if (feed == std::string_view::npos) {
      error = "cut short at line " + std::to_string(number + 1);
      return false;
    }
    const std::string_view line = rest.substr(0, feed);
    rest.remove_prefix(feed + 1);
    ++number;
    if (ended) {
      error = "something after its end, at line " + std::to_string(number);
      return false;
    }
    if (number == 1) {
      if (line != kHeader) {
        error = "not a side file of this game";
        return false;
      }
    } else if (line == kEnd) {
      ended = true;
    } else {
      KeptValue v;
      if (!parseLine(line, v, error)) {
        error += " at line " + std::to_string(number);
        return false;
      }
      values.push_back(std::move(v));
    }
  }
  if (!ended) {
    error = number == 0 ? "empty" : "cut short after line " + std::to_string(number);
    values.clear();
    return false;
  }
  return true;
}

}  // namespace zumbelo::side_file
