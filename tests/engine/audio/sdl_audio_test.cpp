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

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.setEcho(false);
    files.wav("sounds/short.wav", 80);
    files.wav("sounds/long.wav", 1500, 44100, 2);
    audio = SdlAudio::open(console, clock, ms(1000),
                           [this](const std::string& f) { return files.resolve(f); });
    ASSERT_NE(audio, nullptr) << (console.lines().empty() ? "" : console.lines().back());
  }

  PlayOptions on(int channel = 0, int loops = 0) { return done.on(channel, loops); }

  // Pumps frames of virtual time until done() holds, for at most about 2 s of real time.
  bool pumpUntil(const std::function<bool()>& done) {
    const Uint32 startMs = SDL_GetTicks();
    while (SDL_GetTicks() - startMs < 2000) {
      t += ms(33);
      audio->pump(t);
      if (done()) return true;
      SDL_Delay(5);
    }
    return false;
  }

  test::SoundFolder files;
  Console console;
  Scheduler clock;
  std::unique_ptr<SdlAudio> audio;
  test::Completions done;
  std::vector<Completion>& seen = done.seen;
  Micros t = 0;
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
  EXPECT_EQ(Mix_GetChunk(3), next->native);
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
                           [this](const std::string& f) { return files.resolve(f); }, budget);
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
                           [this](const std::string& f) { return files.resolve(f); }, budget);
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

}  // namespace
}  // namespace sk
