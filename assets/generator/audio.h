// The game's sounds, synthesised: tunes, turn and match sounds, and their WAV and MP3 writers.
#pragma once

#include <string>
#include <vector>

namespace zumbelo::assets {

struct Pcm {
  int rate = 44100;
  bool loops = false;  // played looping: both ends must meet silence
  std::vector<float> samples;  // mono, -1..1
};

// kind: a SoundKind of the catalogue.
Pcm synthesize(int kind);

// Loudness the sounds are levelled to and the peak none may pass.
constexpr double kTargetLoudnessDb = -19.0;
constexpr double kPeakCeiling = 0.79;
// RMS in dBFS over the samples within 40 dB of the peak: the part one hears.
double loudnessDb(const Pcm& pcm);
double peak(const Pcm& pcm);

void writeWav(const Pcm& pcm, const std::string& file);
void writeMp3(const Pcm& pcm, const std::string& file);

}  // namespace zumbelo::assets
