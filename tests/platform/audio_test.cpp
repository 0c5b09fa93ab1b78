// Audio channels: the sound cache, channel choice, ends on the clock, pause/resume/stop and the master volume.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform_fixture.h"

namespace platform {
namespace {

using testing::World;

// Channel 0 leaves the choice to play(). loops counts the repeats after the first play, with -1
// for endless, and fadeIn is in milliseconds.
PlayOptions po(int channel, int loops, std::int64_t fadeIn) {
  PlayOptions o;
  o.channel = channel;
  o.loops = loops;
  o.fadeIn = fadeIn;
  return o;
}

struct AudioWorld : World {
  const std::string bell = "Sound/Bonus Points variation [ bell ].mp3";
  AudioWorld() {
    testing::writeWav(res.newFile("Sound/turn.wav"), 500);
    testing::writeMp3(res.newFile(bell), 16000);  // 128 kbit/s: 1000 ms
    // At the same bit rate as the bell, 32000 bytes last 2000 ms; the pause test counts on that
    // length.
    testing::writeMp3(res.newFile("Sound/Playground Fun.mp3"), 32000);
  }
  Audio& a() { return rt().audio; }
  const std::vector<std::string>& events() { return h.backend().headlessAudio().events; }
  // rfind with position 0 matches only at the start of an event, so a word inside a sound's path
  // is not counted.
  std::size_t count(const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(events().begin(), events().end(),
                                                  [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
  }
};

TEST(Audio, LoadingIsCachedPerPathAndPathsMayHoldSpacesAndBrackets) {
  AudioWorld w;
  auto s1 = w.a().loadSound(w.bell);
  auto s2 = w.a().loadSound(w.bell);
  EXPECT_EQ(s1, s2);
  EXPECT_EQ(w.a().loadedSoundCount(), 1u);
  EXPECT_FALSE(s1->missing);
  EXPECT_EQ(s1->durationMs, 1000);
  // Must be read before the next sound is loaded, since the count covers the whole log: two
  // requests for the bell, one load.
  EXPECT_EQ(w.count("load "), 1u);
  EXPECT_EQ(w.a().loadSound("Sound/turn.wav")->durationMs, 500);
  auto missing = w.a().loadSound("Sound/none.mp3");
  EXPECT_TRUE(missing->missing);
  EXPECT_NE(w.a().play(missing), 0);  // plays silently, keeps its channel for a while
}

TEST(Audio, ChannelChoiceAndEndsOnTheClock) {
  AudioWorld w;
  auto turn = w.a().loadSound("Sound/turn.wav");
  auto music = w.a().loadSound("Sound/Playground Fun.mp3");
  EXPECT_EQ(w.a().play(music, po(2, -1, 0)), 2);
  // Channels 1 and 3 are free here, yet the choice starts at 4, because 1 to 3 are left to callers
  // that ask for them by number.
  EXPECT_EQ(w.a().play(turn), 4);  // the lowest free channel above the numbered ones
  EXPECT_EQ(w.a().play(turn), 5);
  EXPECT_EQ(w.a().play(turn, po(0, 1, 0)), 6);  // two plays: 1000 ms
  w.h.advance(499);
  EXPECT_TRUE(w.a().isChannelPlaying(4));
  // A sound ends at exactly its length: still playing at 499 ms, stopped at 500 ms.
  w.h.advance(1);
  EXPECT_FALSE(w.a().isChannelPlaying(4));
  EXPECT_TRUE(w.a().isChannelPlaying(6));
  EXPECT_EQ(w.a().channel(4).state, ChannelState::Stopped);
  EXPECT_EQ(w.a().play(turn), 4);  // free again
  w.h.advance(500);
  EXPECT_FALSE(w.a().isChannelPlaying(6));
  w.h.advance(100000);
  EXPECT_TRUE(w.a().isChannelPlaying(2));  // loops forever
  EXPECT_EQ(w.a().channel(2).loops, -1);
  EXPECT_EQ(w.a().channel(2).path, "Sound/Playground Fun.mp3");
  // 0 means that no channel was taken, here for a null sound and below for a channel number out of
  // range.
  EXPECT_EQ(w.a().play(nullptr), 0);
  EXPECT_EQ(w.a().play(turn, po(99, 0, 0)), 0);
}

TEST(Audio, PauseResumeAndStopOfOneChannel) {
  AudioWorld w;
  auto music = w.a().loadSound("Sound/Playground Fun.mp3");  // 2000 ms
  w.a().play(music, po(1, 0, 0));
  w.a().play(music, po(2, -1, 0));
  // Plays once and so ends by itself during the long wait below, which leaves channel 3 free for
  // the endless play started later.
  w.a().play(music, po(3, 0, 0));
  w.h.advance(500);
  // Paused 500 ms into 2000 ms, so 1500 ms remain: after resuming, the channel must last 1499 ms
  // and end on the next one.
  w.a().pause(1);
  EXPECT_TRUE(w.a().isChannelPaused(1));
  EXPECT_FALSE(w.a().isChannelPlaying(1));
  w.h.advance(10000);  // paused time does not count
  const auto resumesBefore = w.count("resume");
  w.a().resume(2);  // playing: nothing
  EXPECT_EQ(w.count("resume"), resumesBefore);
  w.a().resume(1);
  EXPECT_TRUE(w.a().isChannelPlaying(1));
  w.h.advance(1499);
  EXPECT_TRUE(w.a().isChannelPlaying(1));
  w.h.advance(1);
  EXPECT_FALSE(w.a().isChannelPlaying(1));

  // stop is always of one channel; 0 and out-of-range channels stop nothing.
  w.a().play(music, po(3, -1, 0));
  // Taken after the plays above, so that only the stops which follow are measured.
  const auto stopsBefore = w.count("stop");
  for (int bad : {0, -1, 33, 1000}) w.a().stop(bad);
  EXPECT_EQ(w.count("stop"), stopsBefore);
  EXPECT_TRUE(w.a().isChannelPlaying(2));
  EXPECT_TRUE(w.a().isChannelPlaying(3));
  w.a().stop(3);
  EXPECT_FALSE(w.a().isChannelPlaying(3));
  EXPECT_TRUE(w.a().isChannelPlaying(2));
  w.a().stop(3);  // already stopped: nothing more
  EXPECT_EQ(w.count("stop"), stopsBefore + 1);
}

TEST(Audio, MasterVolumeHoldsForLaterChannelsAndFadeIns) {
  AudioWorld w;
  auto music = w.a().loadSound("Sound/Playground Fun.mp3");
  // Set before anything plays: the volume belongs to the master and must reach channels started
  // later.
  w.a().setVolume(0);
  EXPECT_DOUBLE_EQ(w.a().volume(), 0);
  w.a().play(music, po(2, -1, 8000));
  EXPECT_EQ(w.events().back(), "play 2 Sound/Playground Fun.mp3 loops=-1 fade=8000 volume=0");
  EXPECT_DOUBLE_EQ(w.h.backend().headlessAudio().volume, 0);
  // Goes past the 8000 ms fade, so the fade has ended when the volume is read again.
  w.h.advance(9000);
  EXPECT_DOUBLE_EQ(w.h.backend().headlessAudio().volume, 0);  // the fade-in rose to the muted master
  w.a().setVolume(1);
  // Default options pick a free channel. Channel 2 is still looping, and the choice starts at 4 in
  // any case.
  w.a().play(music);
  EXPECT_EQ(w.events().back(), "play 4 Sound/Playground Fun.mp3 loops=0 fade=0 volume=1");
}

}  // namespace
}  // namespace platform
