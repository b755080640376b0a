// The audio plan: settings on the channel volumes, scene sounds stopped on leaving, the
// free channel that is never the popup's, the music switches, the rain loop and the
// exitsound across a change of screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/shell/scene.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

// A pair of switches and the volumes they should give. Music has channel 1 to itself and goes up
// to 0.5, while the other channels go to 1.
struct Settings {
  int musicon, soundon;
  float channel1, others;  // expected volumes; -1: left as it was (0.25 before)
};

class ChangeSound : public ::testing::TestWithParam<Settings> {};

TEST_P(ChangeSound, AppliesTheSettingsToTheChannels) {
  const Settings& c = GetParam();
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  // Channel 0 addresses all channels at once. The value 0.25 is one that the settings never
  // produce, so an untouched channel can be told from one that was set.
  audio.setVolume(0, 0.25f);
  h.state().musicon = c.musicon;
  h.state().soundon = c.soundon;
  const std::size_t from = h.console().lines().size();
  h.game().changesound();
  EXPECT_FLOAT_EQ(audio.volume(1), c.channel1 < 0 ? 0.25f : c.channel1);
  // Covers channels 2 to 21 together: the sound switch governs them all, including the low ones
  // that stopsound spares.
  for (int ch = 2; ch <= 21; ++ch) EXPECT_FLOAT_EQ(audio.volume(ch), c.others < 0 ? 0.25f : c.others) << ch;
  auto lines = h.linesSince(from);
  ASSERT_EQ(lines.size(), 2u);
  // The expected lines are built through a stream so that they have the same number format as the
  // log, for example 0.5 and 1 without trailing zeros.
  std::ostringstream one, two;
  one << audio.volume(1);
  two << audio.volume(2);
  EXPECT_EQ(lines[0], one.str());
  EXPECT_EQ(lines[1], two.str());
}

// The last row uses 2 and 7, which are neither on nor off. Such values must leave both groups at
// 0.25.
INSTANTIATE_TEST_SUITE_P(Values, ChangeSound,
                         ::testing::Values(Settings{1, 1, 0.5f, 1}, Settings{0, 1, 0, 1}, Settings{1, 0, 0.5f, 0},
                                           Settings{0, 0, 0, 0}, Settings{2, 7, -1, -1}));

// Music is switched off by volume alone. Stopping the track would lose its place, so the test also
// demands that no play or stop event reaches channel 1.
TEST(ChangeSoundMusic, OffAndOnAgainGoesOnWhereTheMusicHadGot) {
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  const SoundRef title = audio.playing(1);
  ASSERT_TRUE(title);
  const std::size_t mark = h.audio().events().size();
  h.state().musicon = 0;
  h.game().changesound();
  EXPECT_FLOAT_EQ(audio.volume(1), 0.0f);
  EXPECT_EQ(audio.playing(1), title);  // playing on, silently
  h.wait(500);
  h.state().musicon = 1;
  h.game().changesound();
  EXPECT_FLOAT_EQ(audio.volume(1), 0.5f);
  EXPECT_EQ(audio.playing(1), title);
  for (auto kind : {AudioEvent::Kind::Play, AudioEvent::Kind::Stop})
    for (const AudioEvent& e : h.eventsSince(mark, kind)) EXPECT_NE(e.channel, 1) << "the track was not restarted";
}

TEST(StopSound, StopsChannels6To21WithALineEachAndSparesTheLowOnes) {
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  auto s = audio.loadSound("sounds/x.mp3");
  // Channels 3 and 4 lie below the range and 6, 9 and 21 inside it, with both of its ends
  // included. Endless loops make sure that a silent channel was stopped and did not simply finish.
  for (int ch : {3, 4, 6, 9, 21}) audio.play(s, PlayOptions{.channel = ch, .loops = -1});
  const std::size_t from = h.console().lines().size();
  h.game().stopsound();
  EXPECT_EQ(h.linesSince(from), (std::vector<std::string>{"channel 6 active", "channel 9 active", "channel 21 active"}));
  EXPECT_TRUE(audio.isActive(1));  // the title music
  EXPECT_TRUE(audio.isActive(3));
  EXPECT_TRUE(audio.isActive(4));
  for (int ch = 6; ch <= 21; ++ch) EXPECT_FALSE(audio.isActive(ch)) << ch;
  // These values record what stopsound found, not what is left: channel 9 reads 1 although it has
  // just been silenced.
  EXPECT_EQ(h.game().stateValue("isChannel9Active"), "1");
  EXPECT_EQ(h.game().stateValue("isChannel8Active"), "0");
}

// Which screens stop the sounds on channels 6 to 21 when they are left, written out
// here on its own: every game scene and the template do, and these nine.
const std::set<std::string_view> kStopOnExit = {"options", "howtoplay", "morehelp", "moregames", "hints",
                                                "map",     "journal",   "endrestore", "endone", "template"};

// Starts an endless sound on each screen, leaves for the cathedral and compares the channel with
// the rule. Two game scenes stand for the numbered ones, and the other screens come from their own
// table.
TEST(StopSound, LeavingAScreenStopsItsSceneSoundsOnlyWhereItShould) {
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  auto loop = audio.loadSound("sounds/x.mp3");
  std::vector<std::string_view> screens = {"liongateafar", "templezenstone"};
  for (const ScreenInfo& s : kOtherScreens) screens.push_back(s.name);
  for (std::string_view name : screens) {
    ASSERT_TRUE(h.goTo(std::string(name))) << name;
    const int channel = h.game().playsound(loop, -1);
    ASSERT_GE(channel, 6) << name;
    ASSERT_TRUE(h.goTo("cathedral")) << name;
    // A nonzero scene number marks a game scene. The rest stop their sounds only if they are in
    // the list above.
    const bool stops = sceneNumberOf(name) != 0 || kStopOnExit.count(name) != 0;
    EXPECT_EQ(audio.isActive(channel), !stops) << "leaving " << name;
    // Clears a sound that was rightly left playing, so that it cannot take up a channel in the
    // next round.
    ASSERT_TRUE(h.goTo("woodbridge"));  // a game scene's exit: nothing left playing
    EXPECT_FALSE(audio.isActive(channel)) << name;
  }
}

TEST(FreeChannel, IsNeverThePopupsAndStaysWithin21) {
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  auto s = audio.loadSound("sounds/x.mp3");
  std::vector<int> used;
  // Channels 6 to 21 are sixteen, and leaving out 7 for the popup gives fifteen. The loops never
  // end, so each call has to find a new channel.
  for (int i = 0; i < 15; ++i) used.push_back(h.game().playsound(s, -1));
  std::vector<int> expected = {6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  EXPECT_EQ(used, expected);
  // With nothing free the answer is 0 and a line in the console. Channel 7 stays empty even then.
  EXPECT_EQ(h.game().playsound(s), 0);
  EXPECT_TRUE(h.console().contains("no free channel for sounds/x.mp3; not played"));
  EXPECT_FALSE(audio.isActive(7));
}

TEST(Music, SwitchesAlternateAndEachFreesTheOtherTrack) {
  GameHarness h{shellOnly()};
  Audio& audio = h.engine().audio();
  // A reference of the test's own: the switch clears the one in the state, and the freed flag
  // could not be read afterwards without it.
  auto title = h.state().titlemusic;
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->stream);
  h.game().titletogame();
  EXPECT_TRUE(title->freed);
  EXPECT_FALSE(h.state().titlemusic);
  ASSERT_TRUE(h.state().gamemusic);
  EXPECT_TRUE(h.state().gamemusic->stream);
  EXPECT_EQ(audio.playing(1), h.state().gamemusic);
  auto game = h.state().gamemusic;
  h.game().gametotitle();
  EXPECT_TRUE(game->freed);
  ASSERT_TRUE(h.state().titlemusic);
  // The title music that plays at the start is loaded whole, but after a return from the game it
  // is a stream.
  EXPECT_TRUE(h.state().titlemusic->stream);
  EXPECT_EQ(audio.playing(1)->file, "sounds/title.mp3");
  for (const char* line : {"start title music is playing", "game music is playing", "title music is playing"})
    EXPECT_TRUE(h.console().contains(line)) << line;
}

// A rainy scene whose one hotspot leaves for `liongate` with footsteps; a second
// exitsound is loaded and never started.
class Steps : public GameScene {
 public:
  explicit Steps(Game& g) : GameScene(g, "liongateafar") {}
  // Static, so that a test can still look at the sounds after the scene has been destroyed. Each
  // test that uses them drops these references at its end.
  static inline SoundRef steps, unused;
  // Starts as true, so false shows that the touch handler ran and its second start was refused.
  static inline bool secondStart = true;

 protected:
  void build() override {
    game().startrain();
    ExitSound& walk = exitSound(Dispose::disposesoftstep);
    ExitSound& portal = exitSound(Dispose::disposeportalsound);
    steps = walk.sound();
    unused = portal.sound();
    // The handler keeps a reference to walk beyond build(), which works only because the scene,
    // not this function, holds the ExitSound.
    hotspot(240, 160, 100, 100, [this, &walk](const TouchEvent&) {
      game().fadetoscene("liongate", Registry::transitionStash, "onTouchgate");
      walk.start();
      secondStart = walk.start();
    });
  }
};

class ExitSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test scene has to be registered before the game starts, which is why the harness below
    // is made with start set to false.
    h.game().screens().add<Steps>("liongateafar");
    h.start();
    ASSERT_TRUE(h.goTo("liongateafar"));
  }
  int count(AudioEvent::Kind kind, const std::string& file) {
    auto ev = h.eventsSince(0, kind);
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const AudioEvent& e) { return e.file == file; }));
  }
  GameHarness h{shellOnly(Launch{.start = false})};
};

// The footsteps belong to the scene being left but must outlast it. Both clean-ups on the way out,
// stopsound and destroy, have to pass them by, and their own ending then frees them, once.
TEST_F(ExitSoundTest, PlaysOnAcrossTheChangeAndFreesItselfOnceWhenItEnds) {
  Audio& audio = h.engine().audio();
  EXPECT_EQ(count(AudioEvent::Kind::Play, "sounds/rain.wav"), 1);
  h.tap(240, 160);
  EXPECT_FALSE(Steps::secondStart);  // an exitsound already playing is not started again
  EXPECT_EQ(audio.playing(3), Steps::steps);
  h.wait(450);
  ASSERT_EQ(h.engine().scenes().currentName(), "liongate");
  EXPECT_EQ(audio.playing(3), Steps::steps);  // spared by stopsound and by destroy
  EXPECT_FALSE(Steps::steps->freed);
  EXPECT_TRUE(Steps::unused->freed);          // loaded, never started: freed by destroy
  // The count is still 1, so the change of screen did not start the rain a second time.
  EXPECT_EQ(count(AudioEvent::Kind::Play, "sounds/rain.wav"), 1);
  for (int ch = 6; ch <= 21; ++ch) EXPECT_FALSE(audio.isActive(ch)) << "the rain stopped at exit";
  h.wait(1000);
  EXPECT_FALSE(audio.isActive(3));
  EXPECT_TRUE(Steps::steps->freed);
  EXPECT_EQ(count(AudioEvent::Kind::Free, "sounds/dirtsteps.mp3"), 1);
  Steps::steps.reset();
  Steps::unused.reset();
}

TEST_F(ExitSoundTest, ItsHandlerLeavesALaterPlayOnItsChannelAlone) {
  Audio& audio = h.engine().audio();
  h.tap(240, 160);
  h.wait(450);
  // A pickup stops channel 3's owner in the same way a pickup stops a portal on 4.
  auto pickup = audio.loadSound("sounds/pickup.mp3");
  // Cuts the footsteps short and gives channel 3 to the pickup. Their end handler runs only
  // afterwards, and must free its own sound without touching the new one.
  h.game().playon(3, pickup, true);
  h.wait(100);  // the cut footsteps' handler has run by now
  EXPECT_TRUE(Steps::steps->freed);
  EXPECT_EQ(audio.playing(3), pickup);
  Steps::steps.reset();
  Steps::unused.reset();
}

// Muting sets the volume to 0 but does not skip the sound, because it is the end of playing that
// frees it.
TEST_F(ExitSoundTest, WithSoundOffItStillRunsToItsEndAndFreesItself) {
  h.state().soundon = 0;
  h.game().changesound();
  h.tap(240, 160);
  EXPECT_FLOAT_EQ(h.engine().audio().volume(3), 0.0f);
  EXPECT_EQ(h.engine().audio().playing(3), Steps::steps);
  h.wait(1500);
  EXPECT_FALSE(h.engine().audio().isActive(3));
  EXPECT_TRUE(Steps::steps->freed);
  EXPECT_EQ(count(AudioEvent::Kind::Free, "sounds/dirtsteps.mp3"), 1);
  Steps::steps.reset();
  Steps::unused.reset();
}

TEST(ExitSoundChannels, RefusesAChannelThatIsNotItsHandlers) {
  GameHarness h{shellOnly()};
  ExitSound two(h.engine().audio(), h.console(), Dispose::disposstepehardstep);
  // Channel 5 is allowed for this handler and refused for disposesoftstep below: the permitted
  // channels depend on the handler.
  EXPECT_TRUE(two.start(5));
  ExitSound one(h.engine().audio(), h.console(), Dispose::disposesoftstep);
  EXPECT_FALSE(one.start(5));
  EXPECT_TRUE(h.console().contains("disposesoftstep: channel 5 is not one of its channels; not played"));
  // A refused start does not use the sound up. Called without a channel, it goes to channel 3.
  EXPECT_TRUE(one.start());
  EXPECT_EQ(h.engine().audio().playing(3), one.sound());
}

}  // namespace
}  // namespace sk::game::testing
