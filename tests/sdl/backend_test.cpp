// The SDL backend's fonts, sound channels and system answers, and the window loop's events.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/sdl/window.h"
#include "tests/sdl/canvas.h"

using namespace platform;

namespace {

// A mono 16-bit WAV of `ms` milliseconds of silence.
void writeWav(const std::string& file, int ms, int rate = 22050) {
  const std::uint32_t samples = static_cast<std::uint32_t>(rate) * ms / 1000, bytes = samples * 2;
  std::ofstream f(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4); u32(36 + bytes); f.write("WAVE", 4);
  f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  f.write("data", 4); u32(bytes);
  std::string zeros(bytes, '\0');
  f.write(zeros.data(), bytes);
}

std::string sourceFontAliases() { return std::string(ZUMBELO_SOURCE_DIR) + "/assets/fonts/fontconfig.conf"; }

TEST(SdlFonts, FuturaResolvesToTheFreeGeometricSansAndMeasuresByLengthAndSize) {
  platform::sdl::FontBook fonts(sourceFontAliases());
  std::string spartan = fonts.fileFor("League Spartan"), futura = fonts.fileFor("Futura");
  ASSERT_FALSE(futura.empty());
  if (spartan.find("LeagueSpartan") != std::string::npos) EXPECT_EQ(futura, spartan);
  else EXPECT_NE(futura.find("DejaVuSans"), std::string::npos) << futura;

  double w1 = 0, h1 = 0, w2 = 0, h2 = 0, w3 = 0, h3 = 0;
  fonts.measure("Sound:", "Futura", 20, w1, h1);
  fonts.measure("Sound: Sound:", "Futura", 20, w2, h2);
  fonts.measure("Sound:", "Futura", 40, w3, h3);
  EXPECT_GT(w1, 20);
  EXPECT_GT(w2, 1.9 * w1);
  EXPECT_NEAR(h2, h1, 0.01);
  EXPECT_NEAR(w3 / w1, 2, 0.2);
  EXPECT_NEAR(h3 / h1, 2, 0.2);
  double we = -1, he = -1;
  fonts.measure("", "Futura", 20, we, he);
  EXPECT_EQ(we, 0);
  EXPECT_GT(he, 0);
}

// Fontconfig prints what it finds wrong in a config file on standard error and loads what it can of
// it; the game's alias file is checked first instead: a damaged one is one line of the game's log,
// nothing of it reaches fontconfig, and the families fall back to fontconfig's default.
TEST(SdlFonts, ADamagedAliasFileIsOneLineOfTheGamesLogAndNothingOnStandardError) {
  struct Case {
    const char* name;
    std::string text;
    const char* problem;  // the line's reason; null: the file loads
  };
  const Case cases[] = {
      {"the game's own", "", nullptr},
      {"cut short", "<?xml version=\"1.0\"?>\n<fontconfig>\n  <alias><family>Futura</fam\n", "(line 3: "},
      {"not XML", std::string("\x7f\x01\x02 garbage", 12), "(line 1: "},
      {"empty", "", "(line 1: no element found)"},
      {"another root", "<fonts/>", "(line 1: <fonts> is not <fontconfig>)"},
      {"more than aliases", "<fontconfig>\n<dir>/tmp</dir>\n</fontconfig>",
       "(line 2: <dir> cannot stand in <fontconfig>)"},
      {"a binding fontconfig has not", "<fontconfig><alias binding=\"tight\"><family>A</family></alias></fontconfig>",
       "(line 1: no binding \"tight\")"},
      {"an alias of nothing", "<fontconfig><alias><prefer><family>A</family></prefer></alias></fontconfig>",
       "(line 1: an <alias> names no <family>)"},
      {"words between elements", "<fontconfig>Futura</fontconfig>", "(line 1: text outside a <family>)"},
  };
  platform::sdl::FontBook started("");  // fontconfig's own start-up is not what is checked here
  zbtest::TempDir dir("zb-sdl-fonts");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = sourceFontAliases();
    if (c.problem) {
      file = dir.file(std::to_string(&c - cases) + ".conf");
      std::ofstream(file, std::ios::binary) << c.text;
    }
    std::vector<std::string> log;
    ::testing::internal::CaptureStderr();
    {
      platform::sdl::FontBook fonts(file, [&](const std::string& l) { log.push_back(l); });
      EXPECT_FALSE(fonts.fileFor("Futura").empty());
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    if (!c.problem) {
      EXPECT_TRUE(log.empty()) << log.front();
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("text: font aliases not loaded from " + file + " " + c.problem, 0), 0u) << log[0];
  }
}

class SdlAudioTest : public ::testing::Test {
 protected:
  zbtest::TempDir dir{"zb-sdl-audio"};
};

TEST_F(SdlAudioTest, ChannelsPlayPauseStopAndMasterVolumeHoldsForFadesAndLaterChannels) {
  std::vector<std::string> log;
  platform::sdl::SdlAudio audio([&](const std::string& l) { log.push_back(l); });
  ASSERT_FALSE(audio.silent()) << (log.empty() ? "" : log.front());
  writeWav(dir.file("tick.wav"), 500);
  Sound s;
  ASSERT_TRUE(audio.load(s, dir.file("tick.wav")));
  EXPECT_NEAR(static_cast<double>(s.durationMs), 500, 5);

  audio.setVolume(0.25);
  audio.play(2, s, -1, 1000);
  EXPECT_TRUE(Mix_Playing(2));
  EXPECT_EQ(Mix_FadingChannel(2), MIX_FADING_IN);
  EXPECT_EQ(Mix_MasterVolume(-1), 32);  // a fade ramps the channel, not the master volume
  audio.play(7, s, 0, 0);
  EXPECT_EQ(Mix_Volume(7, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_MasterVolume(-1), 32);
  audio.setVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_EQ(Mix_FadingChannel(2), MIX_FADING_IN);  // muting does not disturb the running fade

  audio.pause(2);
  EXPECT_TRUE(Mix_Paused(2));
  EXPECT_FALSE(audio.finished(2));  // paused is not over
  audio.resume(2);
  EXPECT_FALSE(Mix_Paused(2));
  audio.stop(2);
  EXPECT_FALSE(Mix_Playing(2));
  EXPECT_FALSE(audio.finished(2));  // stopped by the game, not run out
  audio.stop(7);
  // Out-of-range channels are ignored.
  audio.play(0, s, 0, 0);
  audio.play(Audio::kChannels + 1, s, 0, 0);
  audio.stop(-1);
  audio.unload(s);
  EXPECT_EQ(s.backendData, nullptr);

  Sound bad;
  std::ofstream(dir.file("bad.mp3")) << "not a sound";
  EXPECT_FALSE(audio.load(bad, dir.file("bad.mp3")));
  EXPECT_FALSE(audio.load(bad, dir.file("absent.wav")));
}

TEST_F(SdlAudioTest, SoundsDecodedAheadLoadAsTheyWouldHaveAndTheRestAreDecodedWhenLoaded) {
  std::filesystem::create_directories(dir.file("Sound"));
  writeWav(dir.file("Sound/a.wav"), 300);
  writeWav(dir.file("Sound/b.wav"), 700);
  writeWav(dir.file("late.wav"), 200);
  std::ofstream(dir.file("Sound/bad.mp3")) << "not a sound";
  std::ofstream(dir.file("Sound/notes.txt")) << "not a sound either";
  const std::vector<std::string> shipped = platform::sdl::shippedSounds(dir.str());
  EXPECT_EQ(shipped, (std::vector<std::string>{dir.file("Sound/a.wav"), dir.file("Sound/b.wav"), dir.file("Sound/bad.mp3"),
                                               dir.file("late.wav")}));
  platform::sdl::SdlAudio audio({}, false);
  audio.decodeAhead([&] { return std::vector<std::string>{dir.file("Sound/a.wav"), dir.file("Sound/b.wav"), dir.file("Sound/bad.mp3")}; });
  audio.open();
  ASSERT_FALSE(audio.silent());
  // Every kind SDL_mixer decodes is set up as the device opens, before the decoding thread
  // starts: a damaged file, which it takes for a module, adds no decoder to its lists while that
  // thread may be decoding beside the caller.
  const int decoders = Mix_GetNumChunkDecoders();
  EXPECT_TRUE(Mix_HasChunkDecoder("MOD"));
  Sound b, a, late, bad;
  ASSERT_TRUE(audio.load(b, dir.file("Sound/b.wav")));  // waits for it if the worker is still on it
  ASSERT_TRUE(audio.load(a, dir.file("Sound/a.wav")));
  ASSERT_TRUE(audio.load(late, dir.file("late.wav")));
  EXPECT_NEAR(static_cast<double>(a.durationMs), 300, 5);
  EXPECT_NEAR(static_cast<double>(b.durationMs), 700, 5);
  EXPECT_NEAR(static_cast<double>(late.durationMs), 200, 5);
  EXPECT_FALSE(audio.load(bad, dir.file("Sound/bad.mp3")));
  EXPECT_FALSE(audio.decodingAhead());
  EXPECT_EQ(Mix_GetNumChunkDecoders(), decoders);
  audio.play(4, b, 0, 0);
  EXPECT_TRUE(Mix_Playing(4));
  audio.stop(4);
  for (Sound* s : {&a, &b, &late}) audio.unload(*s);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSoOnce) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> log;
  {
    platform::sdl::SdlAudio audio;
    audio.setLogger([&](const std::string& l) { log.push_back(l); });
    EXPECT_TRUE(audio.silent());
    writeWav(dir.file("tick.wav"), 100);
    Sound s;
    EXPECT_TRUE(audio.load(s, dir.file("tick.wav")));
    EXPECT_FALSE(audio.load(s, dir.file("absent.wav")));
    audio.play(1, s, 0, 0);
    audio.setVolume(0.5);
    EXPECT_FALSE(audio.finished(1));
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("silent"), std::string::npos);
}

TEST(SdlSystem, LocalTimeIsTheOperatingSystemsAndAlertsAskForARepaint) {
  platform::sdl::SdlSystem sys;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalTime lt = sys.localTime();
  EXPECT_EQ(lt.hour * 60 + lt.minute, tm.tm_hour * 60 + tm.tm_min);  // barring a minute's turn
  EXPECT_FALSE(sys.takeAlertShown());
  sys.showAlert(Alert{});
  EXPECT_TRUE(sys.takeAlertShown());
  EXPECT_FALSE(sys.takeAlertShown());
}

TEST(SdlFolders, UserDataFolderIsMadeUnderXdgDataHomeAndTheExecutableFolderIsKnown) {
  // The user's data folder is made on first use: here under a scratch folder, never the real home.
  zbtest::TempDir d("zb-sdl-data");
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", d.str().c_str(), 1);
  const std::string docs = platform::sdl::userDataFolder("zb-org", "ZbApp");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(docs.rfind(d.str(), 0), 0u) << docs;
  EXPECT_NE(docs.find("ZbApp"), std::string::npos) << docs;
  EXPECT_NE(docs.back(), '/') << docs;
  EXPECT_TRUE(std::filesystem::is_directory(docs));
  EXPECT_TRUE(std::filesystem::is_directory(platform::sdl::executableFolder()));
}

// ---- The window loop, on SDL's dummy video driver ----

class WindowLoop : public ::testing::Test {
 protected:
  zbtest::TempDir res{"zb-sdl-res"}, docs{"zb-sdl-docs"};
  RuntimeOptions opts = zbtest::options(res.str(), docs.str(), "iPhone", 640, 960);

  static void configure(Runtime& rt) {
    ContentConfig c;
    c.width = 320;
    c.height = 480;
    rt.display.configure(rt.display.screen(), c);
  }
  static SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }
  static void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    e.button.windowID = SDL_GetWindowID(theWindow());
    SDL_PushEvent(&e);
  }
  static void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowLoop, ClosingTheWindowDeliversTheApplicationExitOnce) {
  int exits = 0;
  int code = platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    rt.system.addExitListener([&] { ++exits; });
    pushQuit();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(exits, 1);
}

TEST_F(WindowLoop, TheProgramNamesTheWindowAndFillsInTheFoldersItLeftOpen) {
  RuntimeOptions open = opts;
  open.documentsDir.clear();
  open.resourceDir.clear();
  platform::sdl::WindowOptions wo;
  wo.title = "zb window";
  wo.documentsDir = [&] { return docs.str(); };
  wo.resourceDir = [&] { return res.str(); };
  std::string title, documents, resources;
  int code = platform::sdl::runWindowed(
      open,
      [&](Runtime& rt) {
        configure(rt);
        title = SDL_GetWindowTitle(theWindow());
        documents = rt.system.pathForFile("settings.db", true);
        resources = rt.system.pathForFile("a.png", false);
        pushQuit();
      },
      wo);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(title, "zb window");
  EXPECT_EQ(documents.rfind(docs.str(), 0), 0u) << documents;
  EXPECT_EQ(resources.rfind(res.str(), 0), 0u) << resources;
}

TEST_F(WindowLoop, SigtermEndsTheLoopThroughTheApplicationExit) {
  int exits = 0;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    rt.system.addExitListener([&] { ++exits; });
    std::raise(SIGTERM);  // SDL turns it into a quit event
  });
  EXPECT_EQ(exits, 1);
}

TEST_F(WindowLoop, LowMemoryEventReachesTheGame) {
  int warnings = 0;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    rt.system.addLowMemoryListener([&] { ++warnings; });
    SDL_Event e{};
    e.type = SDL_APP_LOWMEMORY;
    SDL_PushEvent(&e);
    pushQuit();
  });
  EXPECT_EQ(warnings, 1);
}

TEST_F(WindowLoop, TimersFireOnTheLoopsThread) {
  std::thread::id loopThread, timerThread;
  int fired = 0;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    loopThread = std::this_thread::get_id();
    rt.timers.performWithDelay(5, [&] {
      ++fired;
      timerThread = std::this_thread::get_id();
      pushQuit();
    });
  });
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timerThread, loopThread);
}

TEST_F(WindowLoop, MouseBecomesTouchesInContentUnits) {
  std::vector<std::pair<Phase, std::pair<double, double>>> seen;
  int winW = 0, winH = 0;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    auto target = rt.display.newRect(160, 240, 320, 480);
    target->addTouchListener([&](const TouchEvent& e) {
      seen.push_back({e.phase, {e.x, e.y}});
      return true;
    });
    SDL_GetWindowSize(theWindow(), &winW, &winH);
    // The quarter and the half of the window.
    pushMouse(SDL_MOUSEBUTTONDOWN, winW / 4, winH / 4);
    pushMouse(SDL_MOUSEMOTION, winW / 2, winH / 2);
    pushMouse(SDL_MOUSEBUTTONUP, winW / 2, winH / 2);
    pushQuit();
  });
  ASSERT_GT(winW, 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, Phase::Began);
  EXPECT_EQ(seen[1].first, Phase::Moved);
  EXPECT_EQ(seen[2].first, Phase::Ended);
  // The window keeps the 2:3 aspect of the device, so each window pixel is 320 / winW units.
  EXPECT_NEAR(seen[0].second.first, (winW / 4) * 320.0 / winW, 1e-6);
  EXPECT_NEAR(seen[0].second.second, (winH / 4) * 480.0 / winH, 1.0);
  EXPECT_NEAR(seen[2].second.first, (winW / 2) * 320.0 / winW, 1e-6);
}

// A click into the window while another window has the focus brings it to the front and is a tap
// too: a child's first tap counts. (SDL drops that click on X11 unless its hint says otherwise;
// the dummy driver has no focus of its own to drop it for, so the hint is what is checked.)
TEST_F(WindowLoop, TheClickThatBringsTheWindowToTheFrontIsATap) {
  std::vector<Phase> seen;
  std::optional<std::string> clickThrough;  // SDL forgets its hints when it quits
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    if (const char* hint = SDL_GetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH)) clickThrough = hint;
    auto target = rt.display.newRect(160, 240, 320, 480);
    target->addTouchListener([&](const TouchEvent& e) {
      seen.push_back(e.phase);
      return true;
    });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    focus.window.windowID = SDL_GetWindowID(theWindow());
    SDL_PushEvent(&focus);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    pushMouse(SDL_MOUSEBUTTONUP, 10, 10);
    pushQuit();
  });
  EXPECT_EQ(clickThrough, "1") << "set before the window is made";
  EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began, Phase::Ended}));
}

// While the window runs, what SDL and its libraries log is a line of the game's log (from any of
// SDL's threads), not an "INFO:" line of SDL's own beside it; afterwards SDL's output is as it was.
TEST_F(WindowLoop, SdlsOwnLinesGoToTheGamesLogWhileTheWindowRuns) {
  SDL_LogOutputFunction before = nullptr, after = nullptr;
  void* beforeData = nullptr;
  void* afterData = nullptr;
  SDL_LogGetOutputFunction(&before, &beforeData);
  std::vector<std::string> log;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    SDL_Log("said on the game's thread");
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a warning");
    std::thread([] { SDL_LogCritical(SDL_LOG_CATEGORY_AUDIO, "said on another thread"); }).join();
    rt.system.addExitListener([&] { log = rt.system.logLines(); });
    pushQuit();
  });
  SDL_LogGetOutputFunction(&after, &afterData);
  EXPECT_EQ(after, before);
  EXPECT_EQ(afterData, beforeData);
  for (const char* line :
       {"SDL: said on the game's thread", "SDL warning: a warning", "SDL error: said on another thread"})
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
}

TEST_F(WindowLoop, FingersBecomeTouchesOfTheirOwnInContentUnits) {
  struct Seen { Phase phase; double x, y; int id; };
  std::vector<Seen> seen;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    auto target = rt.display.newRect(160, 240, 320, 480);
    target->addTouchListener([&](const TouchEvent& e) {
      seen.push_back({e.phase, e.x, e.y, e.id});
      return true;
    });
    // Finger positions are fractions of the window; the window has the device's aspect.
    auto finger = [](Uint32 type, SDL_FingerID f, float x, float y) {
      SDL_Event e{};
      e.type = type;
      e.tfinger.fingerId = f;
      e.tfinger.x = x;
      e.tfinger.y = y;
      SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.75f);
    finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f);  // never went down here: ignored
    pushQuit();
  });
  ASSERT_EQ(seen.size(), 3u);
  const Phase phases[] = {Phase::Began, Phase::Moved, Phase::Ended};
  const double xs[] = {80, 160, 160}, ys[] = {120, 240, 360};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, phases[i]);
    EXPECT_NEAR(seen[i].x, xs[i], 1.0);
    EXPECT_NEAR(seen[i].y, ys[i], 1.0);
    EXPECT_EQ(seen[i].id, seen[0].id);
  }
  EXPECT_NE(seen[0].id, 0) << "the mouse's id";
}

TEST_F(WindowLoop, AClickOnAnAlertButtonAnswersItAndNotTheGame) {
  int answered = 0, touches = 0;
  platform::sdl::runWindowed(opts, [&](Runtime& rt) {
    configure(rt);
    auto target = rt.display.newRect(160, 240, 320, 480);
    target->addTouchListener([&](const TouchEvent&) {
      if (!answered) ++touches;  // clicks queued after the answer may reach the game
      return true;
    });
    rt.system.showAlert("Twitter Failed", "Try later", {"OK"}, [&](const AlertEvent& e) {
      answered = e.index;
      pushQuit();
    });
    // A click in a corner is swallowed by the alert; the single button spans the panel's middle.
    int w = 0, h = 0;
    SDL_GetWindowSize(theWindow(), &w, &h);
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    pushMouse(SDL_MOUSEBUTTONUP, 1, 1);
    // Sweep down the centre line until the button answers.
    for (int y = h / 2; y < h; y += 2) {
      pushMouse(SDL_MOUSEBUTTONDOWN, w / 2, y);
      pushMouse(SDL_MOUSEBUTTONUP, w / 2, y);
    }
  });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(touches, 0);
}

}  // namespace
