// Shared helpers for the platform tests: a temporary resource folder with tiny image and sound files.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "tests/common/temp_dir.h"

namespace platform::testing {

using zbtest::TempDir;

// A transition of one property to `value` over `time` ms.
inline TweenParams tween(std::int64_t time, std::optional<double> TweenParams::*field, double value) {
  TweenParams p;
  p.time = time;
  p.*field = value;
  return p;
}

inline void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void put32be(std::vector<unsigned char>& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
}
inline void put32le(std::vector<unsigned char>& v, std::uint32_t x) {
  for (int s = 0; s <= 24; s += 8) v.push_back(static_cast<unsigned char>(x >> s));
}
inline void put16le(std::vector<unsigned char>& v, std::uint32_t x) {
  v.push_back(static_cast<unsigned char>(x));
  v.push_back(static_cast<unsigned char>(x >> 8));
}

// The start of a PNG file: enough for the size to be read from its header.
inline void writePng(const std::string& path, int w, int h) {
  std::vector<unsigned char> v{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  put32be(v, 13);
  for (char c : std::string("IHDR")) v.push_back(static_cast<unsigned char>(c));
  put32be(v, static_cast<std::uint32_t>(w));
  put32be(v, static_cast<std::uint32_t>(h));
  for (int i = 0; i < 9; ++i) v.push_back(i == 0 ? 8 : (i == 1 ? 6 : 0));
  writeBytes(path, v);
}

// A silent 8 kHz, 8-bit mono WAV file of `ms` milliseconds.
inline void writeWav(const std::string& path, int ms) {
  const std::uint32_t data = static_cast<std::uint32_t>(ms) * 8;
  std::vector<unsigned char> v;
  for (char c : std::string("RIFF")) v.push_back(static_cast<unsigned char>(c));
  put32le(v, 36 + data);
  for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<unsigned char>(c));
  put32le(v, 16);
  put16le(v, 1);     // PCM
  put16le(v, 1);     // mono
  put32le(v, 8000);  // sample rate
  put32le(v, 8000);  // byte rate
  put16le(v, 1);     // block align
  put16le(v, 8);     // bits
  for (char c : std::string("data")) v.push_back(static_cast<unsigned char>(c));
  put32le(v, data);
  v.resize(v.size() + data, 128);
  writeBytes(path, v);
}

// An MP3 file of `bytes` bytes at 128 kbit/s (MPEG-1 layer III frame headers only).
inline void writeMp3(const std::string& path, std::size_t bytes) {
  std::vector<unsigned char> v(bytes, 0);
  v[0] = 0xff;
  v[1] = 0xfb;
  v[2] = 0x90;  // 128 kbit/s, 44.1 kHz
  v[3] = 0x64;
  writeBytes(path, v);
}

inline RuntimeOptions optionsFor(const std::string& resources, const std::string& model = "iPhone", int pw = 640,
                                 int ph = 960) {
  RuntimeOptions o;
  o.resourceDir = resources;
  o.screen.model = model;
  o.screen.pixelWidth = pw;
  o.screen.pixelHeight = ph;
  return o;
}

// A harness over a fresh resource folder, content area 320 x 480 on a 640 x 960 screen.
struct World {
  TempDir res;
  Harness h;
  explicit World(const std::string& model = "iPhone", int pw = 640, int ph = 960) : h(optionsFor(res.str(), model, pw, ph)) {
    ContentConfig c;
    c.width = 320;
    c.height = 480;
    rt().display.configure(rt().display.screen(), c);
  }
  Runtime& rt() { return h.rt(); }
  Display& d() { return h.rt().display; }
  std::string png(const std::string& rel, int w, int h) {
    writePng(res.newFile(rel), w, h);
    return rel;
  }
};

}  // namespace platform::testing
