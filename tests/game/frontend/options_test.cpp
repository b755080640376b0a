// The options: each row's On and Off as stored, switching applied to the channels at
// once and written through, the confirmation box as the input guard, and "Yes" resetting
// every key once however often it is tapped during the fade.
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

// The tests launch a game on chosen stored values through OptionsFixture, tap by coordinates and
// compare what the pictures, channel volumes, game state, live store and disk say. The live store
// (inBox) and the disk (saved) are kept apart on purpose: a switch reaches the first at once, the
// second only when the game saves. The confirmation box is read through the screen's first three
// text objects, so their drawing order matters here.
constexpr float kMusicRow = 75, kSoundRow = 155;
constexpr float kRowX = 240;
constexpr float kResetX = 240, kResetY = 210;
constexpr float kYesX = 191, kNoX = 321, kAnswerY = 195;

StoreValue n(std::int64_t v) { return StoreValue(v); }

struct OptionsFixture {
  explicit OptionsFixture(std::map<std::string, StoreValue> stored = {}) : h(Launch{.stored = std::move(stored)}) {
    // The ASSERT macros cannot be used in a constructor, so a failed change of screen is reported
    // but the test runs on.
    EXPECT_TRUE(h.goTo("options"));
  }
  Engine& e() { return h.engine(); }
  // Row 0 is music, row 1 sound; On pictures come before Off ones.
  bool on(int row) { return shown(picture(e(), "images/optionson.png", row)); }
  bool off(int row) { return shown(picture(e(), "images/optionsoff.png", row)); }
  float volume(int c) { return e().audio().volume(c); }
  // An absent key gives an empty optional, which equals no value, so it cannot pass for a stored
  // 0.
  std::optional<StoreValue> inBox(const std::string& key) { return h.game().box().get(key); }
  // The box, the question, "Yes" and "No": how many of the four show.
  int boxParts() {
    // The texts are, in drawing order, the question, "Yes" and "No". An open box counts 4 and a
    // closed one 0; a number between means that only part of it was shown or hidden.
    return shown(picture(e(), "images/areyousurebox.jpg")) + shown(textObject(e(), 0)) + shown(textObject(e(), 1)) +
           shown(textObject(e(), 2));
  }
  GameHarness h;
};

struct Setting {
  int musicon, soundon;
};

TEST(Options, OpenWithTheStoredSettingsShownAndApplied) {
  for (const Setting s : {Setting{1, 1}, Setting{0, 1}, Setting{1, 0}, Setting{0, 0}}) {
    SCOPED_TRACE("musicon " + std::to_string(s.musicon) + ", soundon " + std::to_string(s.soundon));
    OptionsFixture f({{"musicon", n(s.musicon)}, {"soundon", n(s.soundon)}});
    EXPECT_EQ((std::array{f.on(0), f.off(0)}), (std::array{s.musicon == 1, s.musicon == 0}));
    EXPECT_EQ((std::array{f.on(1), f.off(1)}), (std::array{s.soundon == 1, s.soundon == 0}));
    // Channel 1 carries the music, at 0.5 when on; channels 2 to kChannels carry the sounds, at 1.
    // With musicon 0 and soundon 1, channel 1 must be at 0 and the others at 1.
    EXPECT_FLOAT_EQ(f.volume(1), s.musicon ? 0.5f : 0.0f);
    for (int c = 2; c <= kChannels; ++c) EXPECT_FLOAT_EQ(f.volume(c), s.soundon ? 1.0f : 0.0f) << c;
    EXPECT_EQ(f.boxParts(), 0);
  }
}

TEST(Options, MusicSwitchesChannelOneAtOnceAndWritesThrough) {
  OptionsFixture f;
  EXPECT_EQ(onChannel(f.e(), 1), "sounds/title.mp3");
  // This one mark covers both taps below: each must play one menu sound, and the title music must
  // not be started again.
  const std::size_t plays = f.h.audio().events().size();
  f.h.tap(kRowX, kMusicRow);
  EXPECT_EQ(f.h.state().musicon, 0);
  EXPECT_EQ(f.inBox("musicon"), n(0));
  EXPECT_EQ(f.h.saved("musicon"), n(1));  // saved when the screen is left
  EXPECT_FLOAT_EQ(f.volume(1), 0);
  EXPECT_FLOAT_EQ(f.volume(2), 1);
  EXPECT_TRUE(f.off(0) && !f.on(0));
  // The title music plays on, silent; switching back makes it heard at once.
  EXPECT_EQ(onChannel(f.e(), 1), "sounds/title.mp3");
  f.h.tap(kRowX, kMusicRow);
  EXPECT_EQ(f.inBox("musicon"), n(1));
  EXPECT_FLOAT_EQ(f.volume(1), 0.5f);
  EXPECT_TRUE(f.on(0) && !f.off(0));
  EXPECT_EQ(playsOf(f.h, plays, "sounds/menu.mp3").size(), 2u);
  EXPECT_EQ(playsOf(f.h, plays, "sounds/title.mp3").size(), 0u);
}

TEST(Options, SoundOffMutesItsOwnMenuSoundAndSoundOnIsHeard) {
  OptionsFixture f;
  std::size_t plays = f.h.audio().events().size();
  f.h.tap(kRowX, kSoundRow);
  ASSERT_EQ(playsOf(f.h, plays, "sounds/menu.mp3").size(), 1u);
  const int channel = playsOf(f.h, plays, "sounds/menu.mp3")[0];
  EXPECT_GE(channel, 6);
  // The menu sound does start and stays active on its free channel; it is silent only because that
  // channel's volume is now 0.
  EXPECT_TRUE(f.e().audio().isActive(channel));
  for (int c = 2; c <= kChannels; ++c) EXPECT_FLOAT_EQ(f.volume(c), 0) << c;
  EXPECT_FLOAT_EQ(f.volume(1), 0.5f);
  EXPECT_EQ(f.inBox("soundon"), n(0));
  EXPECT_TRUE(f.off(1) && !f.on(1));

  f.h.wait(1000);
  // The mark is taken again so that at(0) finds the second tap's sound and not the first one's.
  plays = f.h.audio().events().size();
  f.h.tap(kRowX, kSoundRow);
  const int again = playsOf(f.h, plays, "sounds/menu.mp3").at(0);
  EXPECT_FLOAT_EQ(f.volume(again), 1);
  EXPECT_TRUE(f.e().audio().isActive(again));
  EXPECT_EQ(f.inBox("soundon"), n(1));
  EXPECT_TRUE(f.on(1) && !f.off(1));
}

TEST(Options, ASettingSurvivesQuittingFromTheScreen) {
  OptionsFixture f;
  f.h.tap(kRowX, kSoundRow);
  // The suspend event must save by itself, since the screen is never left here.
  f.e().system().dispatch("applicationSuspend");
  EXPECT_EQ(f.h.saved("soundon"), n(0));
}

TEST(Options, TheOpenBoxHoldsTheRowsUntilNoClosesIt) {
  OptionsFixture f;
  std::size_t plays = f.h.audio().events().size();
  f.h.tap(kResetX, kResetY);
  EXPECT_EQ(playsOf(f.h, plays, "sounds/confirm.mp3").size(), 1u);
  ASSERT_EQ(f.boxParts(), 4);
  EXPECT_EQ(textObject(f.e(), 0)->text, "Are you sure?");
  EXPECT_EQ((std::array{textObject(f.e(), 1)->text, textObject(f.e(), 2)->text}), (std::array<std::string, 2>{"Yes", "No"}));

  // From this mark on, the four held taps must play nothing, so the single menu sound counted
  // after "No" can only be its own.
  plays = f.h.audio().events().size();
  for (auto [x, y] : {std::pair{kRowX, kMusicRow}, {kRowX, kSoundRow}, {kResetX, kResetY}, {240.0f, 160.0f}}) f.h.tap(x, y);
  EXPECT_TRUE(f.h.eventsSince(plays, AudioEvent::Kind::Play).empty());
  EXPECT_EQ((std::array{f.h.state().musicon, f.h.state().soundon}), (std::array{1, 1}));
  EXPECT_EQ(f.boxParts(), 4);

  f.h.tap(kNoX, kAnswerY);
  EXPECT_EQ(playsOf(f.h, plays, "sounds/menu.mp3").size(), 1u);
  EXPECT_EQ(f.boxParts(), 0);
  // Hidden, "Yes" takes no touch: the tap reaches the Reset Game row beneath.
  f.h.tap(kYesX, kAnswerY);
  EXPECT_EQ(f.boxParts(), 4);
  f.h.tap(kNoX, kAnswerY);
  // The rows answer again once the box is closed: music goes from 1 to 0.
  f.h.tap(kRowX, kMusicRow);
  EXPECT_EQ(f.h.state().musicon, 0);
  EXPECT_EQ(f.e().scenes().currentName(), "options");
}

// A game well under way, with both settings off.
std::map<std::string, StoreValue> played() {
  // Both settings start off because a reset turns them on again; had they been on, the volume and
  // picture checks after "Yes" would prove nothing.
  return {{"scene", n(12)},       {"musicon", n(0)},         {"soundon", n(0)},
          {"lionplate1pos", n(1)}, {"citrinepickup", n(1)},   {"citrineremove", n(1)},
          {"items[1]", StoreValue(std::string("citrine"))},   {"liongateopen", n(1)}};
}

TEST(Options, YesResetsEveryKeyOnceAndReturnsToTheTitleOfANewGame) {
  OptionsFixture f(played());
  const std::size_t lines = f.h.console().lines().size();
  const std::size_t plays = f.h.audio().events().size();
  f.h.tap(kResetX, kResetY);
  f.h.tap(kYesX, kAnswerY);
  // The text object that asked the question now shows the loading message, and the box stays up
  // behind it while both answers disappear.
  EXPECT_EQ(textObject(f.e(), 0)->text, "Loading...");
  EXPECT_TRUE(shown(textObject(f.e(), 0)) && shown(picture(f.e(), "images/areyousurebox.jpg")));
  EXPECT_FALSE(shown(textObject(f.e(), 1)) || shown(textObject(f.e(), 2)));
  EXPECT_EQ(f.h.state().transitioninprogress, 1);
  // "Yes" plays its menu sound on channel 2, unlike the rows, which take a free channel. The same
  // check after the extra taps shows that none of them played another.
  EXPECT_EQ(playsOf(f.h, plays, "sounds/menu.mp3"), std::vector<int>{2});

  // More taps on "Yes", "No" and the rows while the screen fades.
  f.h.wait(100);
  for (auto [x, y] : {std::pair{kYesX, kAnswerY}, {kNoX, kAnswerY}, {kRowX, kMusicRow}}) f.h.tap(x, y);
  ASSERT_TRUE(f.h.settle());
  EXPECT_EQ(f.e().scenes().currentName(), "title");
  // Counted from before the first tap: a second "Yes" that got through would log another change to
  // the title.
  EXPECT_EQ(changesTo(f.h, lines, "title"), 1);
  EXPECT_EQ(playsOf(f.h, plays, "sounds/menu.mp3"), std::vector<int>{2});

  // The disk is read once and compared with the whole table of defaults: item slots must hold the
  // text "none", other keys their number. The key's name is added to the message because one loop
  // checks them all.
  auto disk = f.h.saved();
  for (const KeySpec& s : progressdefaults())
    EXPECT_EQ(disk[std::string(s.name)], s.isSlot() ? StoreValue(std::string("none")) : n(s.def)) << s.name;
  // The reset must also reach the channels, which were at 0 for this game, without a restart.
  EXPECT_FLOAT_EQ(f.volume(1), 0.5f);
  for (int c = 2; c <= kChannels; ++c) EXPECT_FLOAT_EQ(f.volume(c), 1) << c;
  f.h.wait(600);
  // The scene number is back at 0, so the title offers Start and hides Continue.
  EXPECT_TRUE(shown(picture(f.e(), "images/titlestart.png")));
  EXPECT_FALSE(shown(picture(f.e(), "images/titlecontinue.png")));

  ASSERT_TRUE(f.h.goTo("options"));
  EXPECT_TRUE(f.on(0) && f.on(1));
}

TEST(Options, TheBackArrowLeavesWithTheBoxOpenAndResetsNothing) {
  OptionsFixture f(played());
  f.h.tap(kResetX, kResetY);
  const std::size_t plays = f.h.audio().events().size();
  // The open box holds the rows but not the back arrow. Leaving this way saves the game as it was:
  // scene 12, music off and the citrine still in its slot.
  f.h.tap(72, 260);
  EXPECT_EQ(playsOf(f.h, plays, "sounds/back.mp3"), std::vector<int>{2});
  ASSERT_TRUE(f.h.settle());
  EXPECT_EQ(f.e().scenes().currentName(), "title");
  EXPECT_EQ(f.h.saved("scene"), n(12));
  EXPECT_EQ(f.h.saved("musicon"), n(0));
  EXPECT_EQ(f.h.saved("items[1]"), StoreValue(std::string("citrine")));
}

}  // namespace
}  // namespace sk::game::testing
