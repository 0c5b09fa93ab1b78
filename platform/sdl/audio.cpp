// SDL_mixer audio: one mixer channel per game channel, master volume kept apart from fades.
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace platform::sdl {

SdlAudio::SdlAudio(Logger log, bool openNow) : log_(std::move(log)) {
  if (openNow) open();
}

void SdlAudio::open() {
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    say(std::string("audio: no audio device (") + SDL_GetError() + "), the game runs silent");
    pending_.clear();
    return;
  }
  // Every kind SDL_mixer can decode is set up now, on this thread: it otherwise sets a kind up at
  // the first file it takes for one (a damaged sound counts as a module), and adds it to lists
  // it reallocates unlocked, which a decode on the other thread may be reading or growing at
  // the same moment (the heap is corrupted). Once set up, loading only reads those lists.
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_OPUS | MIX_INIT_MOD | MIX_INIT_MID);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    say(std::string("audio: no audio device (") + Mix_GetError() + "), the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    pending_.clear();
    return;
  }
  open_ = true;
  // SDL_mixer stamps a pause with the tick of its last mix, and a stamp of 0 means "not paused":
  // wait (briefly, once) for a mix at a non-zero tick so that a pause right after start holds.
  mixed_ = false;
  Mix_SetPostMix(
      [](void* self, Uint8*, int) {
        if (SDL_GetTicks64() > 0) static_cast<SdlAudio*>(self)->mixed_ = true;
      },
      this);
  for (int i = 0; i < 250 && !mixed_; ++i) SDL_Delay(1);
  Mix_SetPostMix(nullptr, nullptr);
  // Mixer channel n is the game's channel n; channel 0 stays unused.
  Mix_AllocateChannels(Audio::kChannels + 1);
  Mix_ReserveChannels(Audio::kChannels + 1);  // nothing plays on a channel the core did not pick
  Mix_MasterVolume(MIX_MAX_VOLUME);
  startDecoding();
  for (auto& [sound, path] : pending_)
    if (!loadChunk(*sound, path)) say("sound missing: " + path + " (not a sound that can be decoded), played silently");
  pending_.clear();
}

void SdlAudio::decodeAhead(std::function<std::vector<std::string>()> list) {
  aheadList_ = std::move(list);
  if (open_) startDecoding();
}

bool SdlAudio::decodingAhead() {
  std::lock_guard<std::mutex> lock(aheadM_);
  return open_ && (!ahead_.empty() || !aheadNow_.empty());
}

void SdlAudio::startDecoding() {
  std::vector<std::string> files = aheadList_ ? aheadList_() : std::vector<std::string>{};
  aheadList_ = nullptr;
  std::lock_guard<std::mutex> lock(aheadM_);
  if (files.empty() || aheadWorker_.joinable()) return;
  ahead_ = std::move(files);
  // Mix_LoadWAV reads only the open device's format and the decoders set up at open(): decoding
  // on another thread leaves the channels alone (SDL_mixer holds the device's lock while it
  // decodes, so the sound thread waits meanwhile: nothing plays before the menu). One file at a
  // time, in the order given, then the thread ends.
  aheadWorker_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(aheadM_);
    while (!aheadStop_ && !ahead_.empty()) {
      aheadNow_ = ahead_.front();
      ahead_.erase(ahead_.begin());
      const std::string path = aheadNow_;
      lock.unlock();
      Mix_Chunk* chunk = nullptr;
      {
        std::lock_guard<std::mutex> decoding(decodeM_);
        chunk = Mix_LoadWAV(path.c_str());
      }
      lock.lock();
      aheadChunks_[aheadNow_] = chunk;
      aheadNow_.clear();
      aheadDone_.notify_all();
    }
  });
}

void SdlAudio::stopDecoding() {
  {
    std::lock_guard<std::mutex> lock(aheadM_);
    aheadStop_ = true;
    ahead_.clear();
  }
  if (aheadWorker_.joinable()) aheadWorker_.join();
  for (auto& [path, chunk] : aheadChunks_)
    if (chunk) Mix_FreeChunk(chunk);
  aheadChunks_.clear();
}

Mix_Chunk* SdlAudio::decoded(const std::string& fullPath) {
  {
    std::unique_lock<std::mutex> lock(aheadM_);
    aheadDone_.wait(lock, [&] { return aheadNow_ != fullPath; });
    auto it = aheadChunks_.find(fullPath);
    if (it != aheadChunks_.end()) {
      Mix_Chunk* chunk = it->second;
      aheadChunks_.erase(it);
      if (chunk) return chunk;
    }
    // Not reached yet: decoded here instead.
    ahead_.erase(std::remove(ahead_.begin(), ahead_.end(), fullPath), ahead_.end());
  }
  // Mix_LoadWAV decodes by content: WAV, MP3 and the rest SDL_mixer knows.
  std::lock_guard<std::mutex> decoding(decodeM_);
  return Mix_LoadWAV(fullPath.c_str());
}

SdlAudio::~SdlAudio() {
  stopDecoding();
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::say(const std::string& line) {
  if (log_) log_(line);
  else pendingLine_ = line;
}

void SdlAudio::setLogger(Logger log) {
  log_ = std::move(log);
  if (log_ && !pendingLine_.empty()) log_(pendingLine_);
  pendingLine_.clear();
}

bool SdlAudio::load(Sound& s, const std::string& fullPath) {
  if (!open_) {
    // Silent, or not open yet: the file still has to exist for the game to treat the sound as loaded.
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    if (!tried_) pending_.emplace_back(&s, fullPath);
    return true;
  }
  return loadChunk(s, fullPath);
}

bool SdlAudio::loadChunk(Sound& s, const std::string& fullPath) {
  Mix_Chunk* chunk = decoded(fullPath);
  if (!chunk) return false;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  int bytesPerFrame = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  if (freq > 0) s.durationMs = static_cast<std::int64_t>(chunk->alen / bytesPerFrame) * 1000 / freq;
  s.backendData = chunk;
  return true;
}

void SdlAudio::unload(Sound& s) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == &s; }),
                 pending_.end());
  auto* chunk = static_cast<Mix_Chunk*>(s.backendData);
  if (!chunk) return;
  // A chunk must not be freed while a channel still mixes it.
  if (open_)
    for (int ch = 1; ch <= Audio::kChannels; ++ch)
      if (Mix_GetChunk(ch) == chunk && Mix_Playing(ch)) Mix_HaltChannel(ch);
  Mix_FreeChunk(chunk);
  s.backendData = nullptr;
}

void SdlAudio::play(int channel, Sound& s, int loops, std::int64_t fadeInMs) {
  auto* chunk = static_cast<Mix_Chunk*>(s.backendData);
  if (!valid(channel) || !chunk) return;
  // The fade ramps the channel's own volume; the master volume scales on top of it, so a
  // volume set before, during or after the fade still holds.
  Mix_Volume(channel, MIX_MAX_VOLUME);
  int r = fadeInMs > 0 ? Mix_FadeInChannel(channel, chunk, loops, static_cast<int>(fadeInMs))
                       : Mix_PlayChannel(channel, chunk, loops);
  started_[channel] = r == channel;
}

void SdlAudio::pause(int channel) {
  if (valid(channel)) Mix_Pause(channel);
}

void SdlAudio::resume(int channel) {
  if (valid(channel)) Mix_Resume(channel);
}

void SdlAudio::stop(int channel) {
  if (!valid(channel)) return;
  Mix_HaltChannel(channel);
  started_[channel] = false;
}

void SdlAudio::setVolume(double v) {
  if (!open_) return;
  v = std::clamp(v, 0.0, 1.0);
  Mix_MasterVolume(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

bool SdlAudio::finished(int channel) {
  if (!valid(channel) || !started_[channel]) return false;
  // Mix_Playing stays true for a paused channel, so a pause is never taken for the end.
  if (Mix_Playing(channel)) return false;
  started_[channel] = false;
  return true;
}

}  // namespace platform::sdl
