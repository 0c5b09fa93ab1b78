// Audio channel bookkeeping over a backend: the cache of sounds, channel choice and the master volume.
#include "platform/audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/clock.h"

namespace platform {

// Keeps the books for numbered channels and tells the backend what to do with them. loadSound
// fills a cache, play puts a cached sound on a channel, and update frees channels whose sound has
// ended by the clock or by the backend's word. play and pause call update first, so they decide on
// current states. The const queries cannot free a channel and work out for themselves whether its
// time is over.
const char* channelStateName(ChannelState s) {
  switch (s) {
    case ChannelState::Stopped: return "stopped";
    case ChannelState::Playing: return "playing";
    case ChannelState::Paused: return "paused";
  }
  return "?";
}

Audio::Audio(Clock& clock, AudioBackend& backend, std::string resourceDir)
    : clock_(clock), backend_(backend), resourceDir_(std::move(resourceDir)) {}

Audio::~Audio() {
  // Channels stop before the sounds are unloaded, so none still plays a sound being released. The
  // backend is held by reference and must outlive this object.
  for (int ch = 1; ch <= kChannels; ++ch)
    if (chans_[ch].state != ChannelState::Stopped) backend_.stop(ch);
  for (auto& [path, s] : cache_) backend_.unload(*s);
}

SoundRef Audio::loadSound(const std::string& path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  auto s = std::make_shared<Sound>();
  s->path = path;
  const std::string full = resourceDir_.empty() ? path : resourceDir_ + "/" + path;
  if (!backend_.load(*s, full)) {
    // A failed load still yields a usable sound, and it is cached like a good one, so the file is
    // neither tried nor reported again.
    s->missing = true;
    if (log_) {
      std::error_code ec;
      const char* why = !std::filesystem::is_regular_file(full, ec) ? "no such file"
                        : std::filesystem::file_size(full, ec) == 0 ? "empty file"
                                                                    : "not a sound that can be decoded";
      log_("sound missing: " + path + " (" + why + "), played silently");
    }
  }
  if (s->durationMs < 1) s->durationMs = 1;
  cache_[path] = s;
  return s;
}

namespace {
// A channel whose sound ran out (by the clock) counts as stopped.
bool ranOut(const std::int64_t now, const SoundRef& s, int loops, std::int64_t startedAt, std::int64_t pausedTotal) {
  // Endless loops have no end on the clock; only stop, a replacing play or the backend's
  // finished() ends them.
  if (!s || loops < 0) return false;
  const std::int64_t played = now - startedAt - pausedTotal;
  // A 500 ms sound with loops 2 lasts 1500 ms of play. Started at 1000 and paused for 200 ms, it
  // runs out when the clock reaches 2700.
  return played >= s->durationMs * (static_cast<std::int64_t>(loops) + 1);
}
}  // namespace

void Audio::update() {
  const std::int64_t now = clock_.now();
  for (int ch = 1; ch <= kChannels; ++ch) {
    Chan& c = chans_[ch];
    // Paused channels are passed over: pausedTotal does not yet hold the pause in progress, so
    // ranOut would count it as play.
    if (c.state != ChannelState::Playing) continue;
    if (ranOut(now, c.sound, c.loops, c.startedAt, c.pausedTotal) || backend_.finished(ch)) {
      c.state = ChannelState::Stopped;
      backend_.stop(ch);
    }
  }
}

int Audio::play(const SoundRef& s, const PlayOptions& o) {
  if (!s) return 0;
  // Frees ended channels first; otherwise a finished sound could still occupy the channel looked
  // for below.
  update();
  int ch = o.channel;
  if (ch < 0 || ch > kChannels) return 0;
  if (ch == 0) {
    for (int c = kReservedChannels + 1; c <= kChannels; ++c)
      if (chans_[c].state == ChannelState::Stopped) {
        ch = c;
        break;
      }
    if (ch == 0) return 0;  // every free channel is busy
  } else if (chans_[ch].state != ChannelState::Stopped) {
    // A channel asked for by number is taken over even when busy or paused, and its old sound is
    // cut off.
    backend_.stop(ch);
  }
  Chan& c = chans_[ch];
  c.sound = s;
  c.state = ChannelState::Playing;
  c.loops = o.loops < 0 ? -1 : o.loops;
  c.startedAt = clock_.now();
  c.pausedAt = 0;
  c.pausedTotal = 0;
  backend_.setVolume(volume_);  // a fade-in rises to the master volume, never above it
  backend_.play(ch, *s, c.loops, std::max<std::int64_t>(0, o.fadeIn));
  return ch;
}

void Audio::pause(int channel) {
  if (channel < 1 || channel > kChannels) return;
  // A sound that has already ended must become stopped here, or it would be paused and later
  // resumed.
  update();
  Chan& c = chans_[channel];
  if (c.state != ChannelState::Playing) return;
  c.state = ChannelState::Paused;
  c.pausedAt = clock_.now();
  backend_.pause(channel);
}

void Audio::resume(int channel) {
  if (channel < 1 || channel > kChannels) return;
  Chan& c = chans_[channel];
  if (c.state != ChannelState::Paused) return;
  c.state = ChannelState::Playing;
  // Adds the finished pause to the total: paused at 1000 and resumed at 1600 adds 600 ms, which
  // ranOut then leaves out of the played time.
  c.pausedTotal += clock_.now() - c.pausedAt;
  backend_.resume(channel);
}

void Audio::stop(int channel) {
  if (channel < 1 || channel > kChannels) return;  // never "every channel"
  Chan& c = chans_[channel];
  if (c.state == ChannelState::Stopped) return;
  // The channel keeps its sound reference, so channel() still names the last path after a stop.
  c.state = ChannelState::Stopped;
  backend_.stop(channel);
}

bool Audio::isChannelPlaying(int channel) const {
  if (channel < 1 || channel > kChannels) return false;
  const Chan& c = chans_[channel];
  return c.state == ChannelState::Playing && !ranOut(clock_.now(), c.sound, c.loops, c.startedAt, c.pausedTotal);
}

bool Audio::isChannelPaused(int channel) const {
  if (channel < 1 || channel > kChannels) return false;
  return chans_[channel].state == ChannelState::Paused;
}

void Audio::setVolume(double v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  backend_.setVolume(volume_);
}

ChannelInfo Audio::channel(int ch) const {
  ChannelInfo info;
  info.channel = ch;
  if (ch < 1 || ch > kChannels) return info;
  const Chan& c = chans_[ch];
  if (c.sound) info.path = c.sound->path;
  info.loops = c.loops;
  info.state = c.state;
  // Reports a sound whose time is over as stopped, even if update has not freed its channel yet.
  if (c.state == ChannelState::Playing && !isChannelPlaying(ch)) info.state = ChannelState::Stopped;
  return info;
}

std::vector<ChannelInfo> Audio::channels() const {
  std::vector<ChannelInfo> v;
  for (int ch = 1; ch <= kChannels; ++ch) v.push_back(channel(ch));
  return v;
}

std::size_t Audio::loadedSoundCount() const { return cache_.size(); }

}  // namespace platform
