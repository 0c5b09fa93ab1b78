// Sound synthesis: small additive instruments, note sequences, levelling, and WAV/MP3 output.
#include "assets/generator/audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "assets/catalog.h"

namespace zumbelo::assets {

namespace {

constexpr double kTau = 2 * M_PI;

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

class Track {
 public:
  Track(double seconds, int rate = 44100) : rate_(rate), buf_(static_cast<std::size_t>(seconds * rate), 0.f) {}
  int rate() const { return rate_; }
  std::vector<float>& buf() { return buf_; }

  // Adds fn(t) for t in [0, dur) at time `at`, with attack and release ramps inside dur.
  template <class Fn>
  void add(double at, double dur, double gain, double attack, double release, Fn fn) {
    const std::size_t start = static_cast<std::size_t>(at * rate_);
    const std::size_t n = static_cast<std::size_t>(dur * rate_);
    for (std::size_t i = 0; i < n && start + i < buf_.size(); ++i) {
      const double t = static_cast<double>(i) / rate_;
      double env = 1;
      if (t < attack) env = t / attack;
      const double left = dur - t;
      if (left < release) env *= std::max(0.0, left / release);
      buf_[start + i] += static_cast<float>(gain * env * fn(t));
    }
  }

  // Plucked string: harmonics that die away, higher ones faster.
  void pluck(double at, double midi, double dur, double gain) {
    const double f = noteHz(midi);
    add(at, dur, gain, 0.003, 0.05, [f](double t) {
      double s = 0;
      for (int h = 1; h <= 6; ++h) s += std::exp(-t * (2.5 + 1.8 * h)) * std::sin(kTau * f * h * t) / h;
      return s;
    });
  }
  // Bell: inharmonic partials with long decay.
  void bell(double at, double midi, double dur, double gain) {
    const double f = noteHz(midi);
    static const double ratio[5] = {1.0, 2.0, 2.76, 5.4, 8.93};
    static const double amp[5] = {1.0, 0.6, 0.45, 0.25, 0.12};
    static const double decay[5] = {2.2, 3.0, 4.0, 6.0, 9.0};
    add(at, dur, gain, 0.002, 0.08, [f](double t) {
      double s = 0;
      for (int p = 0; p < 5; ++p) s += amp[p] * std::exp(-t * decay[p]) * std::sin(kTau * f * ratio[p] * t);
      return s;
    });
  }
  // Mallet: a sine with a quick fourth partial, like a toy xylophone.
  void mallet(double at, double midi, double dur, double gain) {
    const double f = noteHz(midi);
    add(at, dur, gain, 0.002, 0.04, [f](double t) {
      return std::exp(-t * 6) * std::sin(kTau * f * t) + 0.3 * std::exp(-t * 20) * std::sin(kTau * f * 4 * t);
    });
  }
  // Soft lead: a rounded triangle with a gentle vibrato.
  void lead(double at, double midi, double dur, double gain) {
    const double f = noteHz(midi);
    add(at, dur, gain, 0.015, std::min(0.08, dur * 0.4), [f](double t) {
      const double ph = f * t + 0.002 * std::sin(kTau * 5.5 * t) * f / 5.5 * std::min(1.0, t * 4);
      const double x = ph - std::floor(ph);
      const double tri = 4 * std::abs(x - 0.5) - 1;
      return 0.8 * tri + 0.2 * std::sin(kTau * 2 * ph);
    });
  }
  void bass(double at, double midi, double dur, double gain) {
    const double f = noteHz(midi);
    add(at, dur, gain, 0.005, 0.05, [f](double t) {
      return std::exp(-t * 3) * (std::sin(kTau * f * t) + 0.35 * std::sin(kTau * 2 * f * t));
    });
  }
  void kick(double at, double gain) {
    add(at, 0.18, gain, 0.001, 0.05, [](double t) {
      return std::exp(-t * 22) * std::sin(kTau * (50 * t + 60 * (1 - std::exp(-t * 30)) / 30));
    });
  }
  void hat(double at, double gain, std::uint32_t seed) {
    std::uint32_t s = seed * 2654435761u + 1;
    double prev = 0;
    add(at, 0.05, gain, 0.001, 0.02, [&s, &prev](double t) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      const double n = (s / 4294967295.0) * 2 - 1;
      const double hp = n - prev;  // first difference: keeps the hiss, drops the thump
      prev = n;
      return std::exp(-t * 60) * hp * 0.5;
    });
  }

 private:
  int rate_;
  std::vector<float> buf_;
};

struct Note { double beat, len, midi; };

// Chord roots for a four-chord progression; each chord a major or minor triad.
struct Chord { int root; bool minor; };

// Peak limiter: the gain each sample needs to stay under the ceiling, held over a window of
// 8 ms either side, recovering over about 80 ms and smoothed across the same window. Every
// smoothed gain is an average of gains each at most the sample's own need, so no sample passes
// the ceiling, and the gain never jumps.
void limit(std::vector<float>& x, double ceiling, int rate) {
  const std::size_t n = x.size(), look = static_cast<std::size_t>(0.008 * rate);
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double a = std::abs(x[i]);
    need[i] = a > ceiling ? ceiling / a : 1;
  }
  // Sliding minimum over [i - look, i + look]: the window holds candidate indices, smallest need first.
  std::vector<double> held(n);
  std::deque<std::size_t> window;
  for (std::size_t i = 0, next = 0; i < n; ++i) {
    for (; next < n && next <= i + look; ++next) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next);
    }
    while (window.front() + look < i) window.pop_front();
    held[i] = need[window.front()];
  }
  const double recover = 1 - std::exp(-1.0 / (0.08 * rate));
  double g = 1;
  for (double& h : held) h = g = std::min(h, g + (1 - g) * recover);
  std::vector<double> sum(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + held[i];
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i > look ? i - look : 0, hi = std::min(n - 1, i + look);
    x[i] = static_cast<float>(x[i] * (sum[hi + 1] - sum[lo]) / static_cast<double>(hi - lo + 1));
  }
}

// Gain to the loudness, then the limiter; limiting takes a little loudness away, so a few rounds
// until it holds to a twentieth of a decibel.
void master(Pcm& pcm, SoundLevel level) {
  for (int round = 0; round < 8; ++round) {
    const double missing = level.loudnessDb - loudnessDb(pcm);
    if (round > 0 && missing < 0.05) break;
    const double g = std::pow(10.0, missing / 20);
    for (float& s : pcm.samples) s = static_cast<float>(s * g);
    limit(pcm.samples, level.peak, pcm.rate);
  }
}

Pcm finish(Track& tr, bool loops) {
  Pcm pcm;
  pcm.rate = tr.rate();
  pcm.loops = loops;
  pcm.samples = std::move(tr.buf());
  // A few milliseconds of ramp at both ends: a looped tune meets itself at silence.
  const std::size_t ramp = static_cast<std::size_t>(0.004 * pcm.rate);
  const std::size_t n = pcm.samples.size();
  for (std::size_t i = 0; i < ramp && i < n; ++i) {
    const float g = static_cast<float>(i) / ramp;
    pcm.samples[i] *= g;
    pcm.samples[n - 1 - i] *= g;
  }
  return pcm;
}

// A looping tune: melody, bass on the chord roots, chord plucks and light drums, the last beat left
// silent so the loop's end is quiet before it starts again.
Pcm tune(double bpm, int key, const std::vector<Chord>& chords, const std::vector<Note>& melody, bool malletLead,
         int bars) {
  const double beat = 60.0 / bpm;
  const double total = bars * 4 * beat;
  Track tr(total);
  const double end = total - beat * 0.5;  // everything is over half a beat before the loop point
  auto clip = [&](double at, double len) { return std::max(0.0, std::min(len, end - at)); };
  for (int bar = 0; bar < bars; ++bar) {
    const Chord c = chords[static_cast<std::size_t>(bar) % chords.size()];
    const double t0 = bar * 4 * beat;
    const int third = c.minor ? 3 : 4;
    for (int b = 0; b < 4; b += 2) tr.bass(t0 + b * beat, key + c.root - 24, clip(t0 + b * beat, beat * 1.8), 0.5);
    for (int b = 0; b < 4; ++b) {
      const double at = t0 + (b + 0.5) * beat;
      for (int iv : {0, third, 7}) tr.pluck(at, key + c.root + iv, clip(at, beat * 0.45), 0.12);
      tr.hat(at, 0.25, static_cast<std::uint32_t>(bar * 4 + b));
    }
    tr.kick(t0, 0.6);
    tr.kick(t0 + 2 * beat, 0.45);
  }
  for (const Note& n : melody) {
    const double at = n.beat * beat, len = clip(at, n.len * beat * 0.92);
    if (len <= 0.02) continue;
    if (malletLead)
      tr.mallet(at, key + n.midi, len, 0.55);
    else
      tr.lead(at, key + n.midi, len, 0.35);
  }
  return finish(tr, true);
}

std::vector<Note> repeatPhrase(const std::vector<Note>& phrase, double beats, int times) {
  std::vector<Note> out;
  for (int i = 0; i < times; ++i)
    for (Note n : phrase) {
      n.beat += i * beats;
      out.push_back(n);
    }
  return out;
}

Pcm menuMusic() {
  // A sunny C major skip over C - G - Am - F, eight bars.
  const std::vector<Note> phrase = {
      {0, 1, 12},  {1, 0.5, 16}, {1.5, 0.5, 19}, {2, 1, 21}, {3, 1, 19},     {4, 1, 14},   {5, 0.5, 17},
      {5.5, 0.5, 19}, {6, 2, 19}, {8, 1, 16},   {9, 0.5, 19}, {9.5, 0.5, 21}, {10, 1, 24}, {11, 1, 21},
      {12, 1, 17}, {13, 1, 16},  {14, 1.5, 14}};
  std::vector<Note> melody = repeatPhrase(phrase, 16, 2);
  return tune(120, 60, {{0, false}, {7, false}, {9, true}, {5, false}}, melody, false, 8);
}

Pcm levelMusic() {
  // A bouncy F major romp on mallets, F - Bb - C - F.
  const std::vector<Note> phrase = {
      {0, 0.5, 12},  {0.5, 0.5, 14}, {1, 0.5, 16}, {1.5, 0.5, 12}, {2, 1, 19},  {3, 1, 16},
      {4, 0.5, 17},  {4.5, 0.5, 19}, {5, 0.5, 21}, {5.5, 0.5, 17}, {6, 1, 22},  {7, 1, 21},
      {8, 0.5, 19},  {8.5, 0.5, 21}, {9, 0.5, 19}, {9.5, 0.5, 16}, {10, 1, 14}, {11, 1, 16},
      {12, 1, 12},   {13, 0.5, 16},  {13.5, 0.5, 19}, {14, 1.5, 24}};
  std::vector<Note> melody = repeatPhrase(phrase, 16, 2);
  return tune(132, 53, {{0, false}, {5, false}, {7, false}, {0, false}}, melody, true, 8);
}

Pcm successMusic() {
  // A fanfare: rising arpeggio, chord stabs, a proud answer, and a rest before it comes round again.
  const double bpm = 112, beat = 60 / bpm;
  Track tr(4 * 4 * beat);
  const int key = 60;
  const int arp[8] = {0, 4, 7, 12, 16, 19, 24, 19};
  for (int i = 0; i < 8; ++i) tr.mallet(i * beat * 0.5, key + arp[i], beat * 1.2, 0.5);
  for (int i = 0; i < 3; ++i)
    for (int iv : {0, 4, 7, 12}) tr.pluck((4 + i * 0.66) * beat, key + iv, beat * 0.6, 0.2);
  const Note answer[] = {{6, 0.5, 19}, {6.5, 0.5, 21}, {7, 1, 24}, {8, 1, 23}, {9, 0.5, 21}, {9.5, 0.5, 23},
                         {10, 2, 24}, {12, 1, 19}, {13, 2, 24}};
  for (const Note& n : answer) tr.lead(n.beat * beat, key + n.midi, n.len * beat * 0.9, 0.4);
  for (int b = 0; b < 15; b += 2) tr.kick(b * beat, 0.5);
  for (int iv : {0, 7}) tr.bass(12 * beat, key - 24 + iv, beat * 3, 0.4);
  return finish(tr, true);
}

Pcm bubble() {
  Track tr(0.22);
  tr.add(0, 0.2, 0.8, 0.004, 0.06, [](double t) {
    // The pitch rises fast like a bubble popping up through water.
    const double f0 = 320, f1 = 1150, k = 14;
    const double phase = f1 * t - (f1 - f0) * (1 - std::exp(-k * t)) / k;
    return std::exp(-t * 16) * std::sin(kTau * phase);
  });
  return finish(tr, false);
}

Pcm bellSound() {
  Track tr(1.5);
  tr.bell(0, 81, 1.48, 0.5);
  tr.bell(0.09, 88, 1.39, 0.35);
  return finish(tr, false);
}

Pcm harp() {
  Track tr(1.8);
  const int notes[7] = {60, 64, 67, 72, 76, 79, 84};
  for (int i = 0; i < 7; ++i) tr.pluck(i * 0.07, notes[i], 1.8 - i * 0.07, 0.35);
  return finish(tr, false);
}

Pcm correctAnswer() {
  Track tr(1.0);
  tr.mallet(0, 76, 0.5, 0.6);
  tr.bell(0, 76, 0.5, 0.15);
  tr.mallet(0.14, 84, 0.84, 0.6);
  tr.bell(0.14, 84, 0.84, 0.2);
  return finish(tr, false);
}

void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 255), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 255));
}

std::vector<short> toShorts(const Pcm& pcm) {
  std::vector<short> s(pcm.samples.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<short>(std::lround(std::clamp(pcm.samples[i], -1.f, 1.f) * 32767));
  return s;
}

std::ofstream openOut(const std::string& file) {
  std::filesystem::path p(file);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file);
  return out;
}

}  // namespace

double peak(const Pcm& pcm) {
  double p = 0;
  for (float s : pcm.samples) p = std::max(p, static_cast<double>(std::abs(s)));
  return p;
}

double loudnessDb(const Pcm& pcm) {
  const double gate = peak(pcm) * 0.01;
  double sum = 0;
  std::size_t n = 0;
  for (float s : pcm.samples)
    if (std::abs(s) > gate) {
      sum += static_cast<double>(s) * s;
      ++n;
    }
  if (n == 0) return -120;
  return 10 * std::log10(sum / n);
}

SoundLevel soundLevel(int kind) {
  switch (kind) {
    case MenuMusic:
    case LevelMusic:
    case SuccessMusic: return kTuneLevel;
    case Bubble: return kTurnSoundLevel;
    default: return kMatchSoundLevel;
  }
}

Pcm synthesize(int kind) {
  Pcm pcm;
  switch (kind) {
    case MenuMusic: pcm = menuMusic(); break;
    case LevelMusic: pcm = levelMusic(); break;
    case Bubble: pcm = bubble(); break;
    case Bell: pcm = bellSound(); break;
    case Harp: pcm = harp(); break;
    case CorrectAnswer: pcm = correctAnswer(); break;
    case SuccessMusic: pcm = successMusic(); break;
    default: throw std::invalid_argument("unknown sound");
  }
  master(pcm, soundLevel(kind));
  return pcm;
}

void writeWav(const Pcm& pcm, const std::string& file) {
  const std::vector<short> s = toShorts(pcm);
  std::ofstream out = openOut(file);
  const std::uint32_t data = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  put32(out, 36 + data);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(pcm.rate));
  put32(out, static_cast<std::uint32_t>(pcm.rate * 2));
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, data);
  for (short v : s) put16(out, static_cast<std::uint16_t>(v));
  if (!out) throw std::runtime_error("cannot write " + file);
}

void writeMp3(const Pcm& pcm, const std::string& file) {
  std::vector<short> s = toShorts(pcm);
  lame_global_flags* gf = lame_init();
  if (!gf) throw std::runtime_error("lame_init failed");
  lame_set_num_channels(gf, 1);
  lame_set_in_samplerate(gf, pcm.rate);
  lame_set_out_samplerate(gf, pcm.rate);
  lame_set_mode(gf, MONO);
  lame_set_brate(gf, 96);
  lame_set_quality(gf, 2);
  lame_set_write_id3tag_automatic(gf, 0);  // no tags: nothing but the sound, byte for byte the same each run
  lame_set_bWriteVbrTag(gf, 1);            // the Info frame tells decoders the padding, for gapless loops
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    throw std::runtime_error("lame_init_params failed");
  }
  std::vector<unsigned char> mp3;
  std::vector<unsigned char> chunk(static_cast<std::size_t>(1.25 * 8192 + 7200));
  for (std::size_t at = 0; at < s.size(); at += 8192) {
    const int n = static_cast<int>(std::min<std::size_t>(8192, s.size() - at));
    const int got = lame_encode_buffer(gf, s.data() + at, s.data() + at, n, chunk.data(),
                                       static_cast<int>(chunk.size()));
    if (got < 0) {
      lame_close(gf);
      throw std::runtime_error("mp3 encoding failed");
    }
    mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + got);
  }
  const int tail = lame_encode_flush(gf, chunk.data(), static_cast<int>(chunk.size()));
  if (tail > 0) mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + tail);
  std::vector<unsigned char> tag(4096);
  const std::size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= mp3.size()) std::copy(tag.begin(), tag.begin() + tagSize, mp3.begin());
  lame_close(gf);
  std::ofstream out = openOut(file);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace zumbelo::assets
