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

// How loud a sound is made and the peak it may not pass. The game mixes by plain addition at
// full volume, so the peaks of everything that can sound at once must add up to less than full
// scale: a tune, a match sound, two turn sounds (two fingers landing together) and the tail of
// the previous match sound. The tunes keep the loudness the game has always had, to a decibel;
// a limiter takes their peaks down, and the short sounds sit a little under them.
struct SoundLevel {
  double loudnessDb;  // loudnessDb() of the finished sound
  double peak;        // no sample beyond this
};
constexpr SoundLevel kTuneLevel{-20.0, 0.31};
constexpr SoundLevel kMatchSoundLevel{-22.0, 0.25};
constexpr SoundLevel kTurnSoundLevel{-23.0, 0.13};
SoundLevel soundLevel(int kind);

// RMS in dBFS over the samples within 40 dB of the peak: the part one hears.
double loudnessDb(const Pcm& pcm);
double peak(const Pcm& pcm);

void writeWav(const Pcm& pcm, const std::string& file);
void writeMp3(const Pcm& pcm, const std::string& file);

}  // namespace zumbelo::assets
