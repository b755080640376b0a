// The shared channel bookkeeping, driven through the recording backend (plays end on
// the clock) and through a fake device (plays end when the test says the device
// reported it): numbering, reservation, completion once, stale ends, volumes, loops.
#include "engine/audio/channels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/recording/recording_audio.h"
#include "tests/engine/audio/audio_support.h"

namespace sk {
namespace {

using Kind = AudioEvent::Kind;

using test::Completion;
using test::Completions;

// Fixture on a backend without a device: time moves when a test pumps it or sets the clock, so an
// end can be checked to the millisecond. The console comes before the backend that writes to it,
// so it is built first and destroyed later.
class RecordingTest : public ::testing::Test {
 protected:
  RecordingTest() {
    console.setEcho(false);
    audio.setResolver([this](const std::string& f) { return files.resolve(f); });
    // Both files must exist and hold something. A missing or an empty one loads as a silent sound
    // and prints a line, and some tests below compare the whole console.
    files.bytes("sounds/a.mp3", "not decoded here");
    files.bytes("sounds/b.mp3", "not decoded here");
    // "a" lasts 300 ms from here on; "b" gets no length and falls back to the 1000 ms handed to
    // the backend.
    audio.setLength("sounds/a.mp3", ms(300));
  }

  // The kinds in the order they were recorded. Tests compare the whole list, so an extra event
  // fails them as much as a missing one.
  std::vector<Kind> kinds() const {
    std::vector<Kind> k;
    for (const auto& e : audio.events()) k.push_back(e.kind);
    return k;
  }

  test::SoundFolder files;
  Console console;
  Scheduler clock;
  RecordingAudio audio{console, clock, ms(1000)};
  Completions done;
};

TEST_F(RecordingTest, FreePlayTakesLowestFreeUnreservedChannel) {
  struct Case {
    int reserved;
    std::vector<int> busy;
    int expected;  // 0: dropped
  };
  // Channels 6 to 21, the ones outside a reservation of 5. Used as the busy list, they leave a
  // free play nowhere to go although 1 to 5 are idle.
  std::vector<int> allFree;
  for (int c = 6; c <= kChannels; ++c) allFree.push_back(c);
  // Reservations run from channel 1 up: 5 reserved with 6 and 8 busy gives 7, the gap, and 20
  // reserved leaves just 21. Counts out of range act like the nearest end: -3 reserves nothing and
  // gives 1, 40 reserves everything and drops the play.
  const Case cases[] = {
      {5, {}, 6},      {5, {6, 7}, 8}, {5, {6, 8}, 7}, {5, {1, 2, 3, 4, 5}, 6},
      {0, {}, 1},      {0, {1, 2}, 3}, {20, {}, 21},   {21, {}, 0},
      {5, allFree, 0}, {-3, {}, 1},    {40, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reserved " + std::to_string(c.reserved) + ", " + std::to_string(c.busy.size()) +
                 " busy");
    Console quiet;
    quiet.setEcho(false);
    // A new backend for each case, so channels made busy or reserved by one case don't reach the
    // next.
    RecordingAudio a(quiet, clock, ms(1000));
    a.reserveChannels(c.reserved);
    auto s = a.loadSound("sounds/none.mp3");
    // Loops of -1 keep the channel busy. Asking by number works for reserved channels too, which
    // the case with 1 to 5 busy needs.
    for (int b : c.busy) ASSERT_EQ(a.play(s, {b, -1}), b);
    EXPECT_EQ(a.play(s), c.expected);
  }
}

TEST_F(RecordingTest, ReservedChannelsAreTakenOnlyByNumber) {
  audio.reserveChannels(5);
  auto s = audio.loadSound("sounds/a.mp3");
  EXPECT_EQ(audio.play(s, {3}), 3);
  // Channel 0 asks for a free one. The plays must land on 6, 7 and so on up to 21, which leaves 1,
  // 2, 4 and 5 idle but reserved.
  for (int c = 6; c <= kChannels; ++c) ASSERT_EQ(audio.play(s, {0, -1}), c);

  // Clears what came before, so the comparison below sees the drop's line alone.
  console.clear();
  EXPECT_EQ(audio.play(s, done.on()), 0);
  EXPECT_EQ(console.lines(),
            std::vector<std::string>{"sound dropped: sounds/a.mp3 (no free channel)"});
  EXPECT_EQ(audio.events().back().kind, Kind::Drop);
  for (int c : {1, 2, 4, 5}) EXPECT_FALSE(audio.isActive(c)) << c;

  // The play on 3 was given no callback, so an entry in done could come only from the dropped one.
  audio.pump(ms(5000));
  EXPECT_TRUE(done.seen.empty()) << "a dropped play never completes";
}

// A refused play returns 0, and its line names the file and the reason. The comparison covers the
// whole console, so it also shows that loading the two files printed nothing.
TEST_F(RecordingTest, BadRequestsAreDroppedWithALine) {
  auto stream = audio.loadStream("sounds/b.mp3");
  auto s = audio.loadSound("sounds/a.mp3");
  EXPECT_EQ(audio.play(stream, {3}), 0);
  EXPECT_EQ(audio.play(s, {22}), 0);
  EXPECT_EQ(audio.play(nullptr), 0);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "sound dropped: sounds/b.mp3 (a stream plays only on channel 1)",
                                 "sound dropped: sounds/a.mp3 (no channel 22 (channels are 1..21))",
                                 "sound dropped: (none) (no sound given)",
                             }));
  EXPECT_EQ(audio.play(stream), 1) << "a stream without a channel goes to channel 1";
}

TEST_F(RecordingTest, EndsByItselfOnceAtItsLength) {
  auto s = audio.loadSound("sounds/a.mp3");
  ASSERT_EQ(audio.play(s, done.on(6)), 6);
  // One millisecond short of the 300 ms length the play must still be running.
  audio.pump(ms(299));
  EXPECT_TRUE(audio.isActive(6));
  EXPECT_TRUE(done.seen.empty());
  audio.pump(ms(300));
  EXPECT_FALSE(audio.isActive(6));
  // A later pump must not complete the play again: done keeps one entry, and the last event is
  // still the one recorded at 300 ms.
  audio.pump(ms(5000));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{6, "sounds/a.mp3", true}}));
  const AudioEvent& e = audio.events().back();
  EXPECT_EQ(e.kind, Kind::Complete);
  EXPECT_TRUE(e.completed);
  EXPECT_EQ(e.time, ms(300));
}

// A stop takes effect in two steps: the channel is free at once, while the callback runs from the
// next pump with completed false. That way the game's code is not entered from inside its own stop
// call.
TEST_F(RecordingTest, StopCompletesOnceAsCutAtTheNextPump) {
  auto s = audio.loadSound("sounds/a.mp3");
  audio.play(s, done.on(6));
  audio.stop(6);
  EXPECT_FALSE(audio.isActive(6)) << "a stopped channel is idle at once";
  EXPECT_EQ(audio.playing(6), nullptr);
  EXPECT_TRUE(done.seen.empty()) << "the game's callback waits for the pump";
  audio.pump(ms(100));
  audio.pump(ms(1000));  // past the length the play would have had
  EXPECT_EQ(done.seen, (std::vector<Completion>{{6, "sounds/a.mp3", false}}));
}

TEST_F(RecordingTest, StopOfIdleOrEveryChannel) {
  auto s = audio.loadSound("sounds/a.mp3");
  // Stopping an idle channel by number is still recorded, with an empty file name since nothing
  // was playing.
  audio.stop(9);
  EXPECT_EQ(audio.events().back().kind, Kind::Stop);
  EXPECT_EQ(audio.events().back().file, "");

  audio.play(s, done.on(2, -1));
  audio.play(s, done.on(7, -1));
  // Drops the idle stop and the two plays, so the list below starts at the stop of every channel.
  audio.clearEvents();
  audio.stop(0);
  audio.pump(ms(10));
  EXPECT_EQ(done.seen,
            (std::vector<Completion>{{2, "sounds/a.mp3", false}, {7, "sounds/a.mp3", false}}));
  // Channel 0 stops what is playing, here 2 and 7: two Stop events, not one for each of the 21
  // channels. The completions follow at the pump.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Stop, Kind::Stop, Kind::Complete, Kind::Complete}));
}

TEST_F(RecordingTest, PlayOnBusyChannelCutsTheOldPlayFirst) {
  auto a = audio.loadSound("sounds/a.mp3");
  auto b = audio.loadSound("sounds/b.mp3");  // nominal 1000 ms
  audio.play(a, done.on(4, -1));
  // Asking for a busy channel by number is not refused: the old play is stopped and the new one
  // starts in the same call. The old one's completion still waits for the pump, so Play of "b" is
  // recorded before it.
  ASSERT_EQ(audio.play(b, done.on(4)), 4);
  EXPECT_EQ(audio.playing(4), b);
  audio.pump(ms(10));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{4, "sounds/a.mp3", false}}));
  // "b" started at time 0, so its 1000 ms end here; the pump at 10 did not shift it.
  audio.pump(ms(1000));
  EXPECT_EQ(done.seen,
            (std::vector<Completion>{{4, "sounds/a.mp3", false}, {4, "sounds/b.mp3", true}}));
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Complete,
                                        Kind::Complete}));
}

TEST_F(RecordingTest, CallbackMayStopItsChannelAndFreeItsSound) {
  // The exit-sound pattern: the handler stops the channel named and frees the sound.
  auto s = audio.loadSound("sounds/a.mp3");
  int calls = 0;
  PlayOptions o;
  o.channel = 3;
  o.onComplete = [&](int ch, const SoundRef& sound, bool) {
    ++calls;
    audio.stop(ch);
    audio.free(sound);
  };
  audio.play(s, o);
  // The test lets go of its reference, so the sound must be kept alive by the backend until the
  // callback has been handed it.
  s.reset();
  audio.pump(ms(300));
  audio.pump(ms(400));
  EXPECT_EQ(calls, 1);
  // The callback's own stop must not queue another completion: the second pump calls nothing, and
  // the free made inside the callback stays the last event.
  EXPECT_EQ(audio.events().back().kind, Kind::Free);
}

// Loops count the passes after the first, so a 300 ms sound ends at (loops + 1) * 300: loops 2
// gives 900 ms. With -1 it has no end of its own and is still active after an hour.
TEST_F(RecordingTest, LoopsLastTheirPassesAndForeverUntilStopped) {
  struct Case {
    int loops;
    Micros ends;
  };
  for (const Case& c : {Case{0, ms(300)}, Case{1, ms(600)}, Case{2, ms(900)}}) {
    SCOPED_TRACE("loops " + std::to_string(c.loops));
    Scheduler t;
    Console quiet;
    RecordingAudio a(quiet, t, ms(1000));
    a.setLength("x", ms(300));
    Completions d;
    a.play(a.loadSound("x"), d.on(6, c.loops));
    // The smallest step of time before the end, so a pass counted short shows up here.
    a.pump(c.ends - 1);
    EXPECT_TRUE(d.seen.empty());
    a.pump(c.ends);
    EXPECT_EQ(d.seen.size(), 1u);
  }

  auto s = audio.loadSound("sounds/a.mp3");
  audio.play(s, done.on(6, -1));
  audio.pump(ms(3600 * 1000));
  EXPECT_TRUE(audio.isActive(6));
  EXPECT_TRUE(done.seen.empty());
  audio.stop(6);
  audio.pump(ms(3600 * 1000 + 1));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{6, "sounds/a.mp3", false}}));
}

TEST_F(RecordingTest, VolumeAppliesToWhatPlaysAndWhatPlaysLater) {
  auto s = audio.loadSound("sounds/a.mp3");
  EXPECT_EQ(audio.volume(6), 1.0f);
  audio.play(s, {6, -1});
  audio.setVolume(6, 0.25f);
  EXPECT_EQ(audio.volume(6), 0.25f);
  EXPECT_EQ(audio.events().back().kind, Kind::Volume);
  EXPECT_EQ(audio.events().back().volume, 0.25f);

  // The volume belongs to the channel and not to the play: a new play on 6 starts at the 0.25 set
  // for the earlier one, and its Play event carries it.
  audio.stop(6);
  audio.play(s, {6});
  EXPECT_EQ(audio.events().back().kind, Kind::Play);
  EXPECT_EQ(audio.events().back().volume, 0.25f) << "the channel keeps its volume";

  // Channel 0 sets every channel. A volume above 1 is cut to 1, and a channel out of range prints
  // a line and changes nothing, so 21 still has 0.5.
  audio.setVolume(0, 0.5f);
  for (int c = 1; c <= kChannels; ++c) EXPECT_EQ(audio.volume(c), 0.5f) << c;
  audio.setVolume(2, 3.0f);
  EXPECT_EQ(audio.volume(2), 1.0f);
  audio.setVolume(22, 0.0f);
  EXPECT_TRUE(console.contains("setVolume: no channel 22 (channels are 1..21)"));
  EXPECT_EQ(audio.volume(21), 0.5f);
}

// A missing file must not stall a game that waits for its sound: it takes a channel, records its
// name and completes as if heard, after the nominal 1000 ms. Its line is printed at the first load
// and not again at the second.
TEST_F(RecordingTest, MissingFilePlaysSilentForTheNominalLength) {
  auto s = audio.loadSound("sounds/gone.mp3");
  auto again = audio.loadSound("sounds/gone.mp3");
  EXPECT_EQ(console.lines(), std::vector<std::string>{"missing sound: sounds/gone.mp3"});
  EXPECT_TRUE(s->silent);
  EXPECT_EQ(s->file, "sounds/gone.mp3");
  EXPECT_EQ(s->length, ms(1000));

  ASSERT_EQ(audio.play(s, done.on(8)), 8);
  EXPECT_EQ(audio.events().back().file, "sounds/gone.mp3");
  audio.pump(ms(999));
  EXPECT_TRUE(done.seen.empty());
  audio.pump(ms(1000));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{8, "sounds/gone.mp3", true}}));
}

TEST_F(RecordingTest, UnreadableFilesPlaySilentWithOneLine) {
  files.bytes("sounds/bad.wav", "RIFF but nothing more");
  files.bytes("sounds/empty.mp3", "");
  auto bad = audio.loadSound("sounds/bad.wav");
  auto empty = audio.loadStream("sounds/empty.mp3");
  // Loaded a second time to show the line is not repeated: two files, two lines.
  audio.loadSound("sounds/bad.wav");
  EXPECT_TRUE(bad->silent);
  EXPECT_TRUE(empty->silent);
  ASSERT_EQ(console.lines().size(), 2u);
  // Checks the start of the line alone, up to the bracket that opens the reason.
  EXPECT_EQ(console.lines()[0].rfind("unreadable sound: sounds/bad.wav (", 0), 0u);
  EXPECT_EQ(console.lines()[1], "unreadable sound: sounds/empty.mp3 (empty file)");
  EXPECT_EQ(audio.play(empty), 1);
}

TEST_F(RecordingTest, WavPlaysLastTheirOwnLength) {
  files.wav("sounds/rain.wav", 250);
  auto s = audio.loadSound("sounds/rain.wav");
  EXPECT_FALSE(s->silent);
  // At 22050 frames a second, 250 ms is 5512.5 frames, written as 5512, so the file lasts about
  // 249.98 ms. The tolerance covers that lost half frame.
  EXPECT_NEAR(double(s->length), double(ms(250)), 100.0);
  audio.play(s, done.on(6));
  audio.pump(ms(240));
  EXPECT_TRUE(done.seen.empty());
  audio.pump(ms(250));
  EXPECT_EQ(done.seen.size(), 1u);
}

// The play on 6 starts at 500, where the pump got to while the clock was behind, and ends at 800.
// The one on 7 starts at 700, where the clock has passed the pump, and ends at 1000.
TEST_F(RecordingTest, PlaysCountFromTheLaterOfClockAndPump) {
  auto s = audio.loadSound("sounds/a.mp3");
  audio.pump(ms(500));
  audio.play(s, done.on(6));
  EXPECT_EQ(audio.events().back().time, ms(500));
  clock.setNow(ms(700));
  audio.play(s, done.on(7));
  EXPECT_EQ(audio.events().back().time, ms(700));
  audio.pump(ms(800));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{6, "sounds/a.mp3", true}}));
  audio.pump(ms(1000));
  EXPECT_EQ(done.seen.size(), 2u);
}

// Freeing stops each channel that plays the sound and records Free before the completions, which
// wait for the pump. The caller's reference stays valid but marked freed, so a second free does
// nothing and a later play is dropped with a line.
TEST_F(RecordingTest, FreeWhilePlayingStopsFirst) {
  auto s = audio.loadSound("sounds/a.mp3");
  audio.play(s, done.on(6, -1));
  audio.play(s, done.on(9, -1));
  audio.free(s);
  EXPECT_TRUE(s->freed);
  EXPECT_FALSE(audio.isActive(6));
  EXPECT_FALSE(audio.isActive(9));
  audio.free(s);  // twice: nothing more
  audio.pump(ms(10));
  EXPECT_EQ(done.seen,
            (std::vector<Completion>{{6, "sounds/a.mp3", false}, {9, "sounds/a.mp3", false}}));
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Stop, Kind::Stop, Kind::Free,
                                        Kind::Complete, Kind::Complete}));
  EXPECT_EQ(audio.play(s), 0);
  EXPECT_TRUE(console.contains("sound dropped: sounds/a.mp3 (played after it was freed)"));
}

// A device whose plays end only when the test reports it, as the mixer's callback would.
class FakeDevice : public ChannelAudio {
 public:
  using ChannelAudio::ChannelAudio;
  using ChannelAudio::deviceFinished;
  using ChannelAudio::playId;
  // Shut down here and not in the base's destructor: by then this class's part is gone, and
  // virtual calls would no longer reach its halt and release or the lists they write to.
  ~FakeDevice() override { shutDown(); }

  std::vector<std::string> calls;
  // A multiset, so a sound released twice shows as two entries.
  std::multiset<std::string> released;
  std::set<std::string> refuse;  // files the device will not start

 protected:
  // Succeeds without reading the path, so no file is needed on disk. The token's address only
  // makes native non-null, which marks the sound as held by the device.
  bool decode(Sound& s, const std::string&, std::string&) override {
    s.native = &token_;
    s.length = ms(500);
    return true;
  }
  void release(Sound& s) override { released.insert(s.file); }
  // The call is noted before the answer, so a refused start appears in calls as well.
  bool start(int channel, const Sound& s, int) override {
    calls.push_back("start " + s.file + "@" + std::to_string(channel));
    return !refuse.count(s.file);
  }
  void halt(int channel, const Sound& s) override {
    calls.push_back("halt " + s.file + "@" + std::to_string(channel));
  }
  void applyVolume(int channel, float v) override {
    calls.push_back("volume " + std::to_string(channel) + " " + std::to_string(v));
  }

 private:
  int token_ = 0;
};

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() { console.setEcho(false); }
  Console console;
  Scheduler clock;
  // Names under "missing/" resolve to an empty path, which the backend takes as no such file;
  // others get a path that decode ignores.
  FakeDevice audio{console, clock, ms(1000), [](const std::string& f) {
                     return f.rfind("missing/", 0) == 0 ? std::string() : "/disk/" + f;
                   }};
  Completions done;
};

TEST_F(DeviceTest, LateEndOfAnOldPlayNeverActsOnANewerOne) {
  auto a = audio.loadSound("a");
  auto b = audio.loadSound("b");
  audio.play(a, done.on(4));
  // Taken before the stop, while the old play still holds the channel. The id is what tells two
  // plays on the same channel apart.
  const auto oldPlay = audio.playId(4);
  audio.stop(4);
  audio.play(b, done.on(4));
  audio.deviceFinished(4, oldPlay);  // the old play's end, reported late
  audio.pump(ms(10));
  EXPECT_TRUE(audio.isActive(4));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{4, "a", false}}));

  audio.pump(ms(5000));
  EXPECT_TRUE(audio.isActive(4)) << "a device play ends when the device says, not on the clock";
  audio.deviceFinished(4, audio.playId(4));
  audio.deviceFinished(4, audio.playId(4));  // reported twice
  audio.pump(ms(5010));
  audio.pump(ms(5020));
  EXPECT_FALSE(audio.isActive(4));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{4, "a", false}, {4, "b", true}}));
  // No halt for "b": the device reported its end, so there was nothing left to stop.
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"start a@4", "halt a@4", "start b@4"}));
}

// A halt can report the end of the play it cuts. The stop has already settled that play as cut, so
// the report must neither add a second completion nor turn it into a completed one.
TEST_F(DeviceTest, EndReportedInsideTheHaltCountsOnce) {
  auto a = audio.loadSound("a");
  audio.play(a, done.on(6));
  const auto id = audio.playId(6);
  audio.stop(6);
  audio.deviceFinished(6, id);  // what the mixer's halt reports
  audio.pump(ms(10));
  audio.pump(ms(20));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{6, "a", false}}));
}

// Plays the device never started get no report from it, so the clock ends them: the refused one at
// its decoded 500 ms, the missing one at the nominal 1000 ms. Both count as completed.
TEST_F(DeviceTest, SilentOrRefusedPlaysEndOnTheClock) {
  audio.refuse.insert("r");
  auto missing = audio.loadSound("missing/m");
  auto refused = audio.loadSound("r");
  audio.play(missing, done.on(6));
  audio.play(refused, done.on(7));
  EXPECT_EQ(audio.calls, std::vector<std::string>{"start r@7"})
      << "a silent sound skips the device";
  audio.pump(ms(499));
  audio.pump(ms(500));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{7, "r", true}}));
  audio.pump(ms(1000));
  EXPECT_EQ(done.seen, (std::vector<Completion>{{7, "r", true}, {6, "missing/m", true}}));
}

TEST_F(DeviceTest, VolumeReachesTheDeviceAtOnce) {
  audio.play(audio.loadSound("a"), {6, -1});
  audio.setVolume(6, 0.5f);
  EXPECT_EQ(audio.calls.back(), "volume 6 0.500000");
  audio.calls.clear();
  audio.setVolume(0, 0.0f);
  // One call for each channel, idle ones included, so the device is at the right volume before a
  // later play starts.
  EXPECT_EQ(audio.calls.size(), std::size_t(kChannels));
}

TEST_F(DeviceTest, NativeIsReleasedOnceByFreeOrByTheLastReference) {
  auto a = audio.loadSound("a");
  audio.play(a, done.on(5, -1));
  audio.free(a);
  EXPECT_EQ(audio.calls.back(), "halt a@5") << "a free stops the play before releasing";
  // Cleared by the free, which keeps the last reference, dropped at the pump below, from releasing
  // the sound a second time.
  EXPECT_EQ(a->native, nullptr);
  a.reset();
  audio.pump(ms(10));  // the completion held the last reference
  EXPECT_EQ(audio.released, std::multiset<std::string>{"a"});

  auto b = audio.loadSound("b");
  audio.play(b, {6});
  // This sound is never freed by hand: the channel holds it while it plays, then the stopped
  // play's completion does until the pump. Release runs when that last reference goes.
  b.reset();
  EXPECT_EQ(audio.released.count("b"), 0u) << "a playing sound is kept by its channel";
  audio.stop(6);
  audio.pump(ms(20));
  EXPECT_EQ(audio.released.count("b"), 1u);
}

TEST(DeviceLifetime, SoundsMayOutliveTheBackend) {
  Console console;
  console.setEcho(false);
  Scheduler clock;
  auto audio = std::make_unique<FakeDevice>(console, clock, ms(1000),
                                            [](const std::string& f) { return "/disk/" + f; });
  auto kept = audio->loadSound("kept");
  auto playing = audio->loadSound("playing");
  audio->play(playing, {3, -1});
  // Destroys the backend while one sound plays and the test still holds both. It must clear native
  // in the sounds it leaves behind, since dropping them later would otherwise call release on an
  // object that is gone.
  audio.reset();
  EXPECT_EQ(kept->native, nullptr);
  kept.reset();  // must not reach the gone backend
  playing.reset();
}

}  // namespace
}  // namespace sk
