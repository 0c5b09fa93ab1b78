// The headless front end: image sizes from file headers, measured-by-rule text, and recorded sound.
#include "platform/headless/headless.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {

namespace {
// Put together byte by byte, so neither alignment nor the host's byte order matters: 44 AC 00 00
// gives 44100. The caller must have four readable bytes at `p`.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// A `limit` of 0 reads the whole file. An empty file and one that cannot be opened both come back
// as an empty vector.
std::vector<unsigned char> readFile(const std::string& path, std::size_t limit = 0) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::vector<unsigned char> data;
  if (limit) {
    data.resize(limit);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(limit));
    data.resize(static_cast<std::size_t>(in.gcount()));
  } else {
    // In blocks, not a byte at a time: every boot of the game reads each of its sounds whole.
    constexpr std::size_t kBlock = 1 << 16;
    // A short block ends the loop: 70000 bytes come as 65536 and then 4464. A file of exactly
    // 65536 takes a second pass that reads nothing.
    for (std::size_t got = kBlock; got == kBlock;) {
      const std::size_t had = data.size();
      data.resize(had + kBlock);
      in.read(reinterpret_cast<char*>(data.data() + had), static_cast<std::streamsize>(kBlock));
      got = static_cast<std::size_t>(in.gcount());
      data.resize(had + got);
    }
  }
  return data;
}

// Length of a RIFF/WAVE file's data in ms; -1 when it is not one.
std::int64_t wavDuration(const std::vector<unsigned char>& d) {
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" || std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
    return -1;
  std::uint32_t byteRate = 0;
  std::size_t pos = 12;
  while (pos + 8 <= d.size()) {
    const std::string id(d.begin() + static_cast<std::ptrdiff_t>(pos), d.begin() + static_cast<std::ptrdiff_t>(pos + 4));
    const std::uint32_t size = le32(&d[pos + 4]);
    if (id == "fmt " && pos + 8 + 12 <= d.size()) byteRate = le32(&d[pos + 8 + 8]);
    if (id == "data") {
      // Still zero when no usable fmt chunk came before the data; the division below needs a real
      // rate.
      if (byteRate == 0) return -1;
      std::uint64_t bytes = size;
      // A header may claim more data than the file has, so only the bytes present count. 441000 of
      // them at 176400 a second make 2500 ms.
      if (pos + 8 + bytes > d.size()) bytes = d.size() - (pos + 8);
      return static_cast<std::int64_t>(bytes * 1000 / byteRate);
    }
    pos += 8 + size + (size & 1);
  }
  return -1;
}

// Estimate of an MP3's length from its first frame's bitrate and the file size; -1 when no frame.
std::int64_t mp3Duration(const std::vector<unsigned char>& d) {
  std::size_t pos = 0;
  if (d.size() >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3') {
    // The tag's size has seven bits to a byte: 00 00 02 01 is 257, so the search starts at 267.
    // Skipping the tag keeps its content, such as a picture, from being taken for a frame.
    const std::size_t tag = (std::size_t(d[6] & 0x7f) << 21) | (std::size_t(d[7] & 0x7f) << 14) |
                            (std::size_t(d[8] & 0x7f) << 7) | std::size_t(d[9] & 0x7f);
    pos = 10 + tag;
  }
  static const int v1l3[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int v2l3[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  for (; pos + 4 <= d.size(); ++pos) {
    if (d[pos] != 0xff || (d[pos + 1] & 0xe0) != 0xe0) continue;
    const int version = (d[pos + 1] >> 3) & 3;  // 3: MPEG1, 2: MPEG2, 0: MPEG2.5
    const int layer = (d[pos + 1] >> 1) & 3;    // 1: layer III
    const int idx = (d[pos + 2] >> 4) & 15;
    // Indexes 0 and 15 have no bitrate in the tables, so this test also keeps the division below
    // from dividing by zero. A candidate that fails moves the search on by one byte.
    if (version == 1 || layer != 1 || idx == 0 || idx == 15) continue;
    const int kbps = version == 3 ? v1l3[idx] : v2l3[idx];
    const std::uint64_t bytes = d.size() - pos;
    return static_cast<std::int64_t>(bytes * 8 / static_cast<std::uint64_t>(kbps));  // bits / (kbit/s) = ms
  }
  return -1;
}
}  // namespace

bool HeadlessBackend::imageSize(const std::string& fullPath, int& w, int& h) {
  return readImageHeader(fullPath).size(w, h);
}

// The font name is ignored. Two lines of 2 and 3 characters at size 20 measure 36 by 48; empty
// text is 0 wide yet one line high.
void HeadlessBackend::measureText(const std::string& text, const std::string&, double size, double& w, double& h) {
  // 0.6 em per character (UTF-8 sequences count once), 1.2 em per line.
  std::size_t longest = 0, current = 0, lines = 1;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((c & 0xc0) != 0x80) ++current;
    longest = std::max(longest, current);
  }
  w = 0.6 * size * static_cast<double>(longest);
  h = 1.2 * size * static_cast<double>(lines);
}

bool HeadlessAudio::load(Sound& s, const std::string& fullPath) {
  auto d = readFile(fullPath);
  if (d.empty()) {
    record("missing " + s.path);
    return false;
  }
  std::int64_t ms = wavDuration(d);
  if (ms < 0) ms = mp3Duration(d);
  // A file that neither reader can measure, or one of length 0, still loads and counts as one
  // second long.
  s.durationMs = ms > 0 ? ms : 1000;
  record("load " + s.path);
  return true;
}

void HeadlessAudio::unload(Sound&) {}

void HeadlessAudio::record(std::string event) {
  if (keepHistory) events.push_back(std::move(event));
}

void HeadlessAudio::play(int channel, Sound& s, int loops, std::int64_t fadeInMs) {
  std::ostringstream o;
  // The volume is the one in force at this moment; a later setVolume leaves no event of its own.
  o << "play " << channel << ' ' << s.path << " loops=" << loops << " fade=" << fadeInMs << " volume=" << volume;
  record(o.str());
}

void HeadlessAudio::pause(int channel) { record("pause " + std::to_string(channel)); }
void HeadlessAudio::resume(int channel) { record("resume " + std::to_string(channel)); }
void HeadlessAudio::stop(int channel) { record("stop " + std::to_string(channel)); }

void HeadlessSystem::showAlert(const Alert& a) {
  if (keepHistory) shown.push_back(a.title);
}

// Nothing is really opened, yet the caller is told it worked.
bool HeadlessSystem::openURL(const std::string& url) {
  if (keepHistory) opened.push_back(url);
  return true;
}

}  // namespace platform
