// The SDL_mixer backend on SDL's dummy audio driver, which plays in real time: sounds
// that end by themselves complete in pump, cuts halt the mixer, channel 1 carries the
// music stream, volumes reach the mixer. The WAV files are written by the test.
#include "engine/audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/audio/audio_support.h"

namespace sk {
namespace {

using test::Completion;

// Two tones of the test's own, and a clock the tests move by hand.
class MixerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    console.setEcho(false);
    files.wav("sounds/short.wav", 80);
    files.wav("sounds/long.wav", 1500, 44100, 2);
  }
  SoundResolver resolver() {
    return [this](const std::string& f) { return files.resolve(f); };
  }
  // Pumps frames of virtual time until done() holds, for at most about 2 s of real time.
  bool pumpUntil(SdlAudio& audio, const std::function<bool()>& done) {
    for (const Uint32 startMs = SDL_GetTicks(); SDL_GetTicks() - startMs < 2000; SDL_Delay(5)) {
      t += ms(33);
      audio.pump(t);
      if (done()) return true;
    }
    return false;
  }

  test::SoundFolder files;
  Console console;
  Scheduler clock;
  test::Completions done;
  std::vector<Completion>& seen = done.seen;
  Micros t = 0;
};

class SdlAudioTest : public MixerFixture {
 protected:
  void SetUp() override {
    MixerFixture::SetUp();
    audio = SdlAudio::open(console, clock, ms(1000), resolver());
    ASSERT_NE(audio, nullptr) << (console.lines().empty() ? "" : console.lines().back());
  }

  PlayOptions on(int channel = 0, int loops = 0) { return done.on(channel, loops); }
  bool pumpUntil(const std::function<bool()>& done) { return MixerFixture::pumpUntil(*audio, done); }

  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, SoundThatEndsByItselfCompletesOnceInPump) {
  auto s = audio->loadSound("sounds/short.wav");
  EXPECT_FALSE(s->silent);
  EXPECT_NEAR(double(s->length), double(ms(80)), 1000.0);
  ASSERT_EQ(audio->play(s, on(3)), 3);
  EXPECT_TRUE(Mix_Playing(2)) << "game channel 3 is mixer channel 2";
  ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
  EXPECT_FALSE(audio->isActive(3));
  for (int i = 0; i < 5; ++i) audio->pump(t += ms(33));
  EXPECT_EQ(seen, (std::vector<Completion>{{3, "sounds/short.wav", true}}));
}

TEST_F(SdlAudioTest, StopHaltsTheMixerAndCompletesOnce) {
  auto s = audio->loadSound("sounds/short.wav");
  audio->play(s, on(5, -1));
  audio->stop(5);
  EXPECT_FALSE(Mix_Playing(4));
  EXPECT_FALSE(audio->isActive(5));
  for (int i = 0; i < 5; ++i) audio->pump(t += ms(33));
  EXPECT_EQ(seen, (std::vector<Completion>{{5, "sounds/short.wav", false}}));
}

TEST_F(SdlAudioTest, PlayOnBusyChannelCutsTheOldPlay) {
  auto looped = audio->loadSound("sounds/long.wav");
  auto next = audio->loadSound("sounds/short.wav");
  audio->play(looped, on(4, -1));
  ASSERT_EQ(audio->play(next, on(4)), 4);
  EXPECT_TRUE(Mix_Playing(3));
  EXPECT_EQ(Mix_GetChunk(3), SdlAudio::chunkOf(*next));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() >= 2; }));
  EXPECT_EQ(seen, (std::vector<Completion>{{4, "sounds/long.wav", false},
                                           {4, "sounds/short.wav", true}}));
}

TEST_F(SdlAudioTest, StreamPlaysOnChannelOneWithItsVolume) {
  auto music = audio->loadStream("sounds/short.wav");
  EXPECT_NEAR(double(music->length), double(ms(80)), 1000.0);
  audio->setVolume(1, 0.5f);
  EXPECT_EQ(audio->play(music, on(3)), 0) << "streams play only on channel 1";
  ASSERT_EQ(audio->play(music, on()), 1);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_TRUE(audio->isActive(1));
  ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, (std::vector<Completion>{{1, "sounds/short.wav", true}}));

  audio->play(music, on(1, -1));
  audio->stop(1);
  EXPECT_FALSE(Mix_PlayingMusic());
  audio->pump(t += ms(33));
  EXPECT_EQ(seen.back(), (Completion{1, "sounds/short.wav", false}));
}

// A stand-in pack writes WAV data under .mp3 names; the mixer alone picks a stream's
// decoder by name and refuses it.
TEST_F(SdlAudioTest, StreamIsReadByItsContentWhateverItsName) {
  files.wav("sounds/tune.mp3", 300, 44100, 2);
  auto music = audio->loadStream("sounds/tune.mp3");
  EXPECT_FALSE(music->silent) << (console.lines().empty() ? "" : console.lines().back());
  EXPECT_NEAR(double(music->length), double(ms(300)), 1000.0);
  auto chunk = audio->loadSound("sounds/tune.mp3");
  EXPECT_FALSE(chunk->silent);
}

// On the virtual clock a device play ends when the clock says, as it would headless,
// and the device's own report (real time) changes nothing.
TEST_F(SdlAudioTest, OnTheClockPlaysEndAtTheirLengthAndAreLogged) {
  audio->timeOnClock();
  audio->keepEvents();
  auto s = audio->loadSound("sounds/short.wav");
  ASSERT_EQ(audio->play(s, on(5)), 5);
  SDL_Delay(300);  // the mixer has long finished its 80 ms
  audio->pump(ms(79));
  EXPECT_TRUE(audio->isActive(5)) << "the device's end must not count";
  audio->pump(ms(80));
  EXPECT_EQ(seen, (std::vector<Completion>{{5, "sounds/short.wav", true}}));
  ASSERT_EQ(audio->events().size(), 2u);
  EXPECT_EQ(audio->events()[0].kind, AudioEvent::Kind::Play);
  EXPECT_EQ(audio->events()[1].kind, AudioEvent::Kind::Complete);
}

TEST_F(SdlAudioTest, VolumeReachesTheMixerNowAndForLaterPlays) {
  auto s = audio->loadSound("sounds/long.wav");
  audio->play(s, on(6, -1));
  audio->setVolume(6, 0.25f);
  EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 4);
  audio->stop(6);
  audio->play(s, on(6, -1));
  EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 4);
  audio->setVolume(0, 0.0f);
  for (int m = 0; m < kChannels; ++m) EXPECT_EQ(Mix_Volume(m, -1), 0) << m;
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(SdlAudioTest, FreeChoiceSkipsReservedChannels) {
  audio->reserveChannels(5);
  auto s = audio->loadSound("sounds/long.wav");
  ASSERT_EQ(audio->play(s, on()), 6);
  EXPECT_TRUE(Mix_Playing(5));
  ASSERT_EQ(audio->play(s, on()), 7);
  EXPECT_TRUE(Mix_Playing(6));
}

TEST_F(SdlAudioTest, MissingSoundIsTimedOnTheClock) {
  auto s = audio->loadSound("sounds/gone.mp3");
  EXPECT_EQ(console.lines(), std::vector<std::string>{"missing sound: sounds/gone.mp3"});
  EXPECT_TRUE(s->silent);
  ASSERT_EQ(audio->play(s, on(6)), 6);
  EXPECT_FALSE(Mix_Playing(5));
  audio->pump(ms(999));
  EXPECT_TRUE(seen.empty());
  audio->pump(ms(1000));
  EXPECT_EQ(seen, (std::vector<Completion>{{6, "sounds/gone.mp3", true}}));
}

TEST_F(SdlAudioTest, UnreadableSoundIsNamedAndSilent) {
  files.bytes("sounds/bad.wav", "RIFF....WAVE but no more");
  auto s = audio->loadSound("sounds/bad.wav");
  EXPECT_TRUE(s->silent);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("unreadable sound: sounds/bad.wav (", 0), 0u);
}

TEST_F(SdlAudioTest, FreeWhilePlayingHaltsFirst) {
  auto s = audio->loadSound("sounds/long.wav");
  audio->play(s, on(8, -1));
  audio->free(s);
  EXPECT_FALSE(Mix_Playing(7));
  EXPECT_EQ(s->native, nullptr);
  audio->pump(t += ms(33));
  EXPECT_EQ(seen, (std::vector<Completion>{{8, "sounds/long.wav", false}}));
}

TEST_F(SdlAudioTest, OnlyOneBackendHoldsTheDevice) {
  Console other;
  other.setEcho(false);
  EXPECT_EQ(SdlAudio::open(other, clock, ms(1000)), nullptr);
  EXPECT_EQ(
      other.lines(),
      std::vector<std::string>{
          "no audio device (already open for another engine): sounds are recorded, not played"});
  audio.reset();
  EXPECT_NE(SdlAudio::open(other, clock, ms(1000)), nullptr) << "free again once closed";
}

// A sound loaded again after its scene freed it comes from the cache, also while another
// load still holds it; with no budget a freed sound is let go and decoded anew.
TEST_F(SdlAudioTest, FreedSoundsAreKeptWithinTheBudget) {
  for (std::size_t budget : {std::size_t(1) << 20, std::size_t(0)}) {
    SCOPED_TRACE(budget);
    audio.reset();
    audio = SdlAudio::open(console, clock, ms(1000),
                           resolver(), budget);
    ASSERT_NE(audio, nullptr);
    auto first = audio->loadSound("sounds/short.wav");
    auto second = audio->loadSound("sounds/short.wav");  // shares the first's decode
    EXPECT_EQ(audio->decodeCounts().at("sounds/short.wav"), 1);
    audio->free(first);
    EXPECT_GT(audio->play(second, on()), 0) << "still held by the second";
    audio->free(second);
    EXPECT_EQ(audio->heldBytes(), 0u);
    auto again = audio->loadSound("sounds/short.wav");
    EXPECT_FALSE(again->silent);
    EXPECT_EQ(audio->decodeCounts().at("sounds/short.wav"), budget > 0 ? 1 : 2);
    audio->free(again);
    EXPECT_EQ(audio->cachedBytes() > 0, budget > 0);
  }
}

// Sounds warmed ahead are decoded once, on the warmer, and a load takes them from the
// cache; a load racing the warmer never decodes a file a second time; the warmer stops
// once the cache is full, and the rest are decoded as they are loaded.
class SdlAudioWarmTest : public SdlAudioTest {
 protected:
  std::vector<SdlAudio::SoundFile> warmList(int n, int millis = 400) {
    std::vector<SdlAudio::SoundFile> out;
    for (int i = 0; i < n; ++i) {
      const std::string file = "sounds/w" + std::to_string(i) + ".wav";
      files.wav(file, millis, 44100, 2);
      out.emplace_back(file, files.resolve(file));
    }
    return out;
  }
  void reopen(std::size_t budget) {
    audio.reset();
    audio = SdlAudio::open(console, clock, ms(1000),
                           resolver(), budget);
    ASSERT_NE(audio, nullptr);
  }
};

TEST_F(SdlAudioWarmTest, AWarmedSoundLoadsWithoutADecode) {
  audio->warm({{"sounds/short.wav", files.resolve("sounds/short.wav")}});
  audio->awaitWarm();
  EXPECT_EQ(audio->cachedBytes(), 0u) << "handed over on the main thread only";
  audio->pump(ms(33));
  EXPECT_GT(audio->cachedBytes(), 0u);
  EXPECT_EQ(audio->decodeCounts().at("sounds/short.wav"), 1);
  auto s = audio->loadSound("sounds/short.wav");
  EXPECT_FALSE(s->silent);
  EXPECT_NEAR(double(s->length), double(ms(80)), 1000.0);
  EXPECT_EQ(audio->decodeCounts().at("sounds/short.wav"), 1);
  EXPECT_EQ(audio->cachedBytes(), 0u);
  EXPECT_GT(audio->heldBytes(), 0u);
  ASSERT_EQ(audio->play(s, on(3)), 3);
  EXPECT_TRUE(Mix_Playing(2));
}

// The warmer reads only what the mixer's decoders read by their extensions: a folder's
// .keep or notes are never tried, even when their bytes would decode.
TEST_F(SdlAudioWarmTest, OnlyFilesWithTheMixersExtensionsAreWarmed) {
  struct Case {
    const char* file;
    bool warmed;
  } cases[] = {
      {"sounds/a.wav", true}, {"sounds/B.WAV", true}, {"sounds/c.mp3", true},  // WAV bytes: read by content
      {"sounds/.keep", false}, {"sounds/notes.txt", false}, {"sounds/wav", false}, {"sounds/d.wav.bak", false},
  };
  std::vector<SdlAudio::SoundFile> list;
  for (const Case& c : cases) {
    files.wav(c.file, 40);
    list.emplace_back(c.file, files.resolve(c.file));
  }
  audio->warm(list);
  audio->awaitWarm();
  audio->pump(ms(33));
  for (const Case& c : cases) EXPECT_EQ(audio->decodeCounts().count(c.file), c.warmed ? 1u : 0u) << c.file;
  EXPECT_EQ(console.lines(), std::vector<std::string>{});
}

TEST_F(SdlAudioWarmTest, ALoadRacingTheWarmerIsNeverASecondDecode) {
  const auto list = warmList(8);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    reopen(std::size_t(64) << 20);
    audio->warm(list);
    // Last first: those still waiting are taken off the warmer's list, one under way is
    // waited for.
    std::vector<SoundRef> held;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      held.push_back(audio->loadSound(it->first));
      EXPECT_FALSE(held.back()->silent) << it->first;
    }
    audio->awaitWarm();
    audio->pump(ms(33));
    for (const auto& [file, path] : list) EXPECT_EQ(audio->decodeCounts().at(file), 1) << file;
  }
}

TEST_F(SdlAudioWarmTest, TheWarmerStopsWhenTheCacheIsFullAndSkipsBigFiles) {
  reopen(256 << 10);  // files up to 8 KiB on disk are warmed
  const auto list = warmList(48, 40);  // about 7 KiB each, on disk and decoded
  audio->warm(list);
  audio->awaitWarm();
  audio->pump(ms(33));
  int warmed = 0;
  for (const auto& [file, path] : list) warmed += int(audio->decodeCounts().count(file));
  EXPECT_GT(warmed, 20);
  EXPECT_LT(warmed, 48) << "the cache was full";
  EXPECT_EQ(audio->decodeCounts().count(list.back().first), 0u);
  auto s = audio->loadSound(list.back().first);
  EXPECT_FALSE(s->silent);
  EXPECT_EQ(audio->decodeCounts().at(list.back().first), 1);

  files.wav("sounds/music.wav", 1000, 44100, 2);  // 172 KiB: music, left to its load
  reopen(256 << 10);
  audio->warm({{"sounds/music.wav", files.resolve("sounds/music.wav")}, list[0]});
  audio->awaitWarm();
  audio->pump(ms(33));
  EXPECT_EQ(audio->decodeCounts().count("sounds/music.wav"), 0u);
  EXPECT_EQ(audio->decodeCounts().count(list[0].first), 1u);

  reopen(0);  // nothing is kept: nothing is warmed
  audio->warm(list);
  audio->awaitWarm();
  audio->pump(ms(33));
  EXPECT_TRUE(audio->decodeCounts().empty());
}

// The device opened later, on a worker, as a window's launch does: what the game asked
// for meanwhile reaches the mixer once it is open, and what it took back does not.
class SdlAudioLaterTest : public MixerFixture {
 protected:
  std::unique_ptr<SdlAudio> later(const std::string& library = MixerLibrary::kDefaultName) {
    return SdlAudio::openLater(console, clock, ms(1000), resolver(), SdlAudio::kDefaultSoundBudget, library);
  }
  // Opens the device and hands over what the worker did, as the next frame would.
  void open(SdlAudio& audio) {
    audio.openSoon();
    audio.awaitOpen();
    audio.pump(t += ms(33));
  }
  // A play no device plays lasts the nominal length, 1000 ms, on the clock.
  void expectTimedOnTheClock(SdlAudio& audio, const SoundRef& s, int channel) {
    const Micros at = t;
    ASSERT_EQ(audio.play(s, done.on(channel)), channel);
    audio.pump(at + ms(999));
    EXPECT_TRUE(audio.isActive(channel)) << "the nominal length, 1000 ms";
    audio.pump(at + ms(1000));
    EXPECT_FALSE(audio.isActive(channel));
    t = at + ms(1000);
  }
};

TEST_F(SdlAudioLaterTest, WhatPlaysWhenTheDeviceOpensStartsThenAndEndsOnce) {
  auto audio = later();
  auto music = audio->loadSound("sounds/long.wav");  // the title music: a sound, forever on 1
  auto tune = audio->loadStream("sounds/long.wav");
  auto click = audio->loadSound("sounds/short.wav");
  ASSERT_EQ(audio->play(music, done.on(1, -1)), 1);
  ASSERT_EQ(audio->play(click, done.on(3)), 3);
  audio->pump(t += ms(33));
  EXPECT_FALSE(audio->deviceReady());
  EXPECT_TRUE(audio->isActive(1));
  EXPECT_TRUE(done.seen.empty()) << "nothing ends before it has played";

  open(*audio);
  ASSERT_TRUE(audio->deviceReady()) << (console.lines().empty() ? "" : console.lines().back());
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_EQ(Mix_GetChunk(0), SdlAudio::chunkOf(*music));
  EXPECT_NEAR(double(music->length), double(ms(1500)), 1000.0);
  EXPECT_NEAR(double(tune->length), double(ms(1500)), 1000.0);
  ASSERT_TRUE(pumpUntil(*audio, [&] { return !done.seen.empty(); }));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{3, "sounds/short.wav", true}}));
  EXPECT_TRUE(Mix_Playing(0)) << "the music plays on";

  ASSERT_EQ(audio->play(tune, done.on(1, -1)), 1);  // a play after the open goes straight on
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(audio->decodeCounts().at("sounds/long.wav"), 1);
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(SdlAudioLaterTest, WhatWasCutOrLetGoMeanwhileNeverReachesTheMixer) {
  files.wav("sounds/gone.wav", 300);
  auto audio = later();
  auto cut = audio->loadSound("sounds/long.wav");
  auto replaced = audio->loadSound("sounds/short.wav");
  auto freed = audio->loadSound("sounds/gone.wav");
  audio->play(cut, done.on(4, -1));
  audio->stop(4);
  audio->play(replaced, done.on(5, -1));
  audio->play(cut, done.on(5));  // a new play on a busy channel cuts the old
  audio->free(freed);
  freed.reset();

  open(*audio);
  ASSERT_TRUE(audio->deviceReady());
  EXPECT_FALSE(Mix_Playing(3));
  EXPECT_TRUE(Mix_Playing(4));
  EXPECT_EQ(Mix_GetChunk(4), SdlAudio::chunkOf(*cut));
  EXPECT_EQ(audio->decodeCounts().count("sounds/gone.wav"), 0u) << "let go before the worker reached it";
  EXPECT_EQ(done.seen, (std::vector<Completion>{{4, "sounds/long.wav", false}, {5, "sounds/short.wav", false}}));
}

// Two loads of one file share its one decode, and each play asked for meanwhile starts
// with the loops it was asked with: a forever play outlasts its file many times over.
TEST_F(SdlAudioLaterTest, EveryPlayMeanwhileStartsWithItsLoops) {
  auto audio = later();
  auto once = audio->loadSound("sounds/short.wav");
  auto looped = audio->loadSound("sounds/short.wav");
  auto music = audio->loadStream("sounds/short.wav");
  ASSERT_EQ(audio->play(once, done.on(3)), 3);
  ASSERT_EQ(audio->play(looped, done.on(4, -1)), 4);
  ASSERT_EQ(audio->play(music, done.on(1, -1)), 1);

  open(*audio);
  ASSERT_TRUE(audio->deviceReady());
  EXPECT_TRUE(Mix_Playing(2));
  EXPECT_TRUE(Mix_Playing(3));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(audio->decodeCounts().at("sounds/short.wav"), 1);
  ASSERT_TRUE(pumpUntil(*audio, [&] { return !done.seen.empty(); }));
  SDL_Delay(300);  // the 80 ms tone has ended thrice over
  audio->pump(t += ms(33));
  EXPECT_TRUE(Mix_Playing(3)) << "played forever";
  EXPECT_TRUE(Mix_PlayingMusic()) << "played forever";
  EXPECT_EQ(done.seen, (std::vector<Completion>{{3, "sounds/short.wav", true}}));
}

// A file the worker cannot read is named once; a play of it asked for meanwhile ends at
// the open, as one the device refuses, and later plays are timed on the clock.
TEST_F(SdlAudioLaterTest, AnUnreadableFileMeanwhileIsNamedAndItsPlayEnds) {
  files.bytes("sounds/bad.wav", "RIFF....WAVE but no more");
  auto audio = later();
  auto bad = audio->loadSound("sounds/bad.wav");
  ASSERT_EQ(audio->play(bad, done.on(3)), 3);
  EXPECT_TRUE(console.lines().empty()) << "not read yet";

  open(*audio);
  ASSERT_TRUE(audio->deviceReady());
  EXPECT_FALSE(Mix_Playing(2));
  EXPECT_TRUE(bad->silent);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("unreadable sound: sounds/bad.wav (", 0), 0u) << console.lines()[0];
  audio->pump(t += ms(33));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{3, "sounds/bad.wav", true}}));

  expectTimedOnTheClock(*audio, bad, 3);
  EXPECT_EQ(console.lines().size(), 1u) << "named once";
}

// Let go after the worker decoded them but before the next frame took them over: the
// sound's decode is kept for reuse, the stream is closed, and neither plays.
TEST_F(SdlAudioLaterTest, WhatIsLetGoOnceDecodedIsKeptForReuseAndNeverPlays) {
  auto audio = later();
  auto s = audio->loadSound("sounds/long.wav");
  auto music = audio->loadStream("sounds/long.wav");
  audio->play(s, done.on(2, -1));
  audio->play(music, done.on(1, -1));
  audio->openSoon();
  audio->awaitOpen();
  audio->free(s);
  audio->free(music);
  audio->pump(t += ms(33));
  ASSERT_TRUE(audio->deviceReady());
  EXPECT_FALSE(Mix_Playing(1));
  EXPECT_FALSE(Mix_PlayingMusic());
  audio->pump(t += ms(33));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{2, "sounds/long.wav", false}, {1, "sounds/long.wav", false}}));
  EXPECT_EQ(audio->heldBytes(), 0u);
  EXPECT_GT(audio->cachedBytes(), 0u);

  auto again = audio->loadSound("sounds/long.wav");
  EXPECT_FALSE(again->silent);
  EXPECT_EQ(audio->decodeCounts().at("sounds/long.wav"), 1) << "taken from the cache";
  EXPECT_EQ(audio->cachedBytes(), 0u);
  EXPECT_GT(audio->heldBytes(), 0u);
}

TEST_F(SdlAudioLaterTest, VolumesReservationAndWarmingSetMeanwhileApplyAtTheOpen) {
  auto audio = later();
  audio->setVolume(1, 0.5f);
  audio->setVolume(6, 0.25f);
  audio->reserveChannels(5);
  audio->warm({{"sounds/short.wav", files.resolve("sounds/short.wav")}});
  auto s = audio->loadSound("sounds/long.wav");
  ASSERT_EQ(audio->play(s, done.on(0, -1)), 6);

  open(*audio);
  ASSERT_TRUE(audio->deviceReady());
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Volume(5, -1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_Volume(6, -1), MIX_MAX_VOLUME);
  EXPECT_TRUE(Mix_Playing(5)) << "the free choice skipped the reserved channels";
  EXPECT_EQ(Mix_PlayChannel(-1, SdlAudio::chunkOf(*s), 0), 6) << "the mixer reserves 1 to 5 too";
  audio->awaitWarm();
  audio->pump(t += ms(33));
  EXPECT_EQ(audio->decodeCounts().count("sounds/short.wav"), 1u);
}

// A mixer or a device that cannot be had is one line, and the game plays on in silence:
// what was asked for ends as the clock says, music plays on until cut.
TEST_F(SdlAudioLaterTest, WithoutTheMixerOrADeviceEveryPlayIsSilentAndTimedOnTheClock) {
  struct Case {
    const char* library;
    const char* line;             // how the console line starts
    const char* driver = "dummy";  // SDL's audio driver meanwhile
    bool held = false;             // another engine has the device
  } cases[] = {
      {"libshardkeep-no-such-mixer.so", "no sound: cannot load libshardkeep-no-such-mixer.so ("},
      {"libSDL2-2.0.so.0", "no sound: libSDL2-2.0.so.0 lacks Mix_OpenAudio, "},  // not a mixer
      {MixerLibrary::kDefaultName, "no audio device (", "shardkeep-no-such-driver"},
      {MixerLibrary::kDefaultName, "no audio device (already open for another engine)", "dummy", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.library + std::string(" ") + c.driver);
    console.clear();
    done.seen.clear();
    Console otherConsole;
    otherConsole.setEcho(false);
    auto other = c.held ? SdlAudio::open(otherConsole, clock, ms(1000)) : nullptr;
    ASSERT_EQ(other != nullptr, c.held);
    SDL_setenv("SDL_AUDIODRIVER", c.driver, 1);
    struct DriverBack {
      ~DriverBack() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
    } back;
    auto audio = later(c.library);
    auto music = audio->loadSound("sounds/long.wav");
    auto click = audio->loadSound("sounds/short.wav");
    audio->play(music, done.on(1, -1));
    audio->play(click, done.on(3));
    open(*audio);
    EXPECT_FALSE(audio->deviceReady());
    ASSERT_EQ(console.lines().size(), 1u);
    const std::string& line = console.lines()[0];
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(": the game plays on in silence")) << line;

    audio->pump(t += ms(33));
    EXPECT_EQ(done.seen, (std::vector<Completion>{{3, "sounds/short.wav", true}}));
    EXPECT_TRUE(audio->isActive(1));
    expectTimedOnTheClock(*audio, click, 4);
    EXPECT_FALSE(audio->loadSound("sounds/long.wav")->silent) << "no device is no fault of the file";
    audio->stop(1);
  }
}

TEST(SdlAudioOpen, WithoutTheMixerIsNoBackendAndOneLine) {
  Console console;
  console.setEcho(false);
  Scheduler clock;
  EXPECT_EQ(SdlAudio::open(console, clock, ms(1000), {}, SdlAudio::kDefaultSoundBudget, "libshardkeep-no-such-mixer.so"),
            nullptr);
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_EQ(console.lines()[0].rfind("no sound: cannot load libshardkeep-no-such-mixer.so (", 0), 0u);
  EXPECT_TRUE(console.lines()[0].ends_with(": sounds are recorded, not played"));
}

}  // namespace
}  // namespace sk
