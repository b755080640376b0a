// The back arrow over every game scene (with the two stone-face conditions), the jump
// by number with its registry keys, and the hint and map buttons' way back.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

// Parent of each game scene as the back arrow leads, written out here on its own; 0: none.
constexpr std::array<int, 95> kParent = {
    0,                                                          // 0: not a game scene
    0,  1,  2,  2,  4,  5,  4,  4,  8,  8,                      // 1-10
    10, 8,  10, 13, 13, 13, 13, 9,  12, 19,                     // 11-20
    19, 19, 22, 22, 22, 25, 26, 26, 26, 26,                     // 21-30
    29, 29, 32, 33, 33, 33, 30, 30, 30, 39,                     // 31-40
    34, 0,  42, 43, 44, 44, 44, 47, 47, 47,                     // 41-50
    47, 50, 50, 50, 52, 52, 52, 52, 53, 53,                     // 51-60
    59, 59, 54, 54, 54, 54, 54, 54, 68, 0,                      // 61-70
    70, 71, 71, 71, 71, 71, 76, 77, 76, 78,                     // 71-80
    78, 78, 78, 81, 81, 81, 83, 83, 83, 89,                     // 81-90
    89, 89, 89, 89};                                            // 91-94

// One shell-only harness serves each test, and `mark` is a position in its audio log: backPlays()
// counts only back sounds logged from there on, so a test that taps without backFrom() must set it
// itself.
class BackArrow : public ::testing::Test {
 protected:
  // Shows scene `from`, taps the back arrow and lets the change run.
  std::string backFrom(int from) {
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which a function returning
    // a string can't do. If the scene fails to show, the tap still runs and the returned name
    // tells where it ended.
    EXPECT_TRUE(h.goToScene(from));
    // Taken once the scene is up, so sounds made on the way there don't count as the arrow's.
    mark = h.audio().events().size();
    h.tap(35, 296);
    EXPECT_TRUE(h.settle());
    return h.engine().scenes().currentName();
  }
  std::vector<AudioEvent> backPlays() {
    std::vector<AudioEvent> out;
    for (const auto& e : h.eventsSince(mark, AudioEvent::Kind::Play))
      if (e.file == "sounds/back.mp3") out.push_back(e);
    return out;
  }

  GameHarness h{shellOnly()};
  std::size_t mark = 0;
};

TEST_F(BackArrow, LeadsFromEveryGameSceneToItsParent) {
  // At these counter values scenes 17 and 19 let the player go back. The bridge counter starts at
  // 1, which would hold scene 19 in place and fail its round of the loop.
  h.state().diagstonetelvonus = 11;
  h.state().diagbridgetelvonus = 8;
  for (int n = 1; n <= 94; ++n) {
    const std::string here(*scenenumber(n));
    // A parent of 0 means the arrow leaves the player where they are, so the scene's own name is
    // expected: 41 leads to 34, while 42 has parent 0 and stays at 42.
    const std::string expected = kParent[static_cast<std::size_t>(n)] ? std::string(*scenenumber(kParent[static_cast<std::size_t>(n)])) : here;
    EXPECT_EQ(backFrom(n), expected) << "back from " << n;
    auto plays = backPlays();
    // Stops the test before plays[0] is read from an empty list. Scenes without a parent must make
    // the sound once too.
    ASSERT_EQ(plays.size(), 1u) << n;
    EXPECT_EQ(plays[0].channel, 2);
  }
}

struct Dialogue {
  int scene;
  // Pointer to the member of Progress that gates this scene, so one test body can set either
  // counter.
  int Progress::*counter;
  int value;
  bool leadsBack;
};

std::ostream& operator<<(std::ostream& os, const Dialogue& d) {
  return os << "scene " << d.scene << " at " << d.value;
}

class BackDuringDialogue : public ::testing::TestWithParam<Dialogue> {};

TEST_P(BackDuringDialogue, LeadsBackOnlyWhileNoLineShows) {
  const Dialogue& d = GetParam();
  Progress p;
  p.*d.counter = d.value;
  // Asks the rule directly on a fresh Progress with one counter changed; no scene is shown and no
  // tap is made.
  auto target = backtarget(d.scene, p);
  if (d.leadsBack) {
    // The target is an optional, and an empty one never equals a number, so a missing target fails
    // here as well. Scene 17 must give 13 and scene 19 must give 12.
    EXPECT_EQ(target, kParent[static_cast<std::size_t>(d.scene)]);
  } else {
    EXPECT_FALSE(target.has_value());
  }
}

std::vector<Dialogue> dialogueCases() {
  std::vector<Dialogue> out;
  // The stone face blocks the way at 1 to 10 and frees it at 0 and 11. The bridge dialogue below
  // has a gap in the middle: 5 leads back, while 4 and 6 don't.
  for (int v = 0; v <= 11; ++v) out.push_back({17, &Progress::diagstonetelvonus, v, v == 0 || v == 11});
  for (int v = 1; v <= 8; ++v) out.push_back({19, &Progress::diagbridgetelvonus, v, v == 5 || v == 8});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Counters, BackDuringDialogue, ::testing::ValuesIn(dialogueCases()));

TEST_F(BackArrow, WhileTheStoneFaceSpeaksGivesTheSoundAlone) {
  h.state().diagstonetelvonus = 3;
  EXPECT_EQ(backFrom(17), "cathedralface");
  EXPECT_EQ(backPlays().size(), 1u);
  // No change may have begun: the arrow's sound must not be taken as proof that the player is
  // leaving.
  EXPECT_EQ(h.state().transitioninprogress, 0);
  h.state().diagstonetelvonus = 11;
  EXPECT_EQ(backFrom(17), "cathedralinside");
}

TEST_F(BackArrow, AtTheStartOfAnAreaStaysAndActsAgainAtOnce) {
  // These are the scenes from 1 to 94 whose entry in kParent is 0.
  for (int n : {1, 42, 70}) {
    EXPECT_EQ(backFrom(n), std::string(*scenenumber(n)));
    // Tapped with no wait in between. `mark` still stands before the first tap, so two sounds are
    // expected: one from backFrom() and one from here.
    h.tap(35, 296);
    EXPECT_EQ(backPlays().size(), 2u) << n;  // the second tap restarts the sound
  }
}

TEST_F(BackArrow, WithinTheFirst400msDoesNothingAtAll) {
  // goToScene() and backFrom() aren't used here, because the tap has to come right after the scene
  // appears, before things settle.
  ASSERT_TRUE(h.game().gotoScreen("liongate"));
  h.wait(400);
  // Makes sure the tap lands on the new scene; on the one before it, the silence checked below
  // would prove nothing.
  ASSERT_EQ(h.engine().scenes().currentName(), "liongate");
  mark = h.audio().events().size();
  h.tap(35, 296);
  EXPECT_TRUE(backPlays().empty());
  // Settling shows that the early tap wasn't kept and carried out later.
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "liongate");
}

struct Jump {
  int scene;
  const char* screen;
  const char* key;
};

class JumpByNumber : public ::testing::TestWithParam<Jump> {};

TEST_P(JumpByNumber, GoesToTheNumbersScreenUnderItsKey) {
  const Jump& j = GetParam();
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.settle());
  // gotoscenebynumber() takes no argument: it reads its destination from this field.
  h.state().scene = j.scene;
  h.game().gotoscenebynumber();
  EXPECT_EQ(h.state().transitioninprogress, 1);
  // Looked up before settling, while the jump is still under way.
  EXPECT_NE(h.game().timerStash().get(j.key), nullptr);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), j.screen);
}

// Key a belongs to number 0 and key b to number 1; 41 and 94 share key c, 94 being the last scene
// number.
INSTANTIATE_TEST_SUITE_P(Numbers, JumpByNumber,
                         ::testing::Values(Jump{0, "introone", "titlestartpressedtimera"},
                                           Jump{1, "liongateafar", "titlestartpressedtimerb"},
                                           Jump{41, "mushroomhousebook", "titlestartpressedtimerc"},
                                           Jump{94, "templezenstone", "titlestartpressedtimerc"}));

struct TitleTap {
  int scene;
  const char* screen;
  const char* music;  // on channel 1 right after the tap
};

class TitleStartOrContinue : public ::testing::TestWithParam<TitleTap> {};

TEST_P(TitleStartOrContinue, SwitchesTheMusicOnlyForAGameUnderWay) {
  const TitleTap& t = GetParam();
  // The number is stored before launch, so the title finds it as a saved game would leave it: 0
  // for no game, 94 for one under way.
  GameHarness h(shellOnly(Launch{.stored = {{"scene", std::int64_t{t.scene}}}}));
  ASSERT_TRUE(h.goTo("title"));
  h.wait(600);      // the title's buttons have faded in
  h.tap(380, 135);  // Start, or Continue for a game under way
  // Checked before settling: the music must change with the tap itself, while the title is still
  // the current scene.
  EXPECT_EQ(h.engine().audio().playing(1)->file, t.music);
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), t.screen);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TitleStartOrContinue,
                         ::testing::Values(TitleTap{0, "introone", "sounds/title.mp3"},
                                           TitleTap{94, "templezenstone", "sounds/background.mp3"}));

TEST(JumpByNumberOutside, NeverIndexesOutsideTheTableAndLeavesNoBlackCover) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.settle());
  // The values just outside both ends of 0..94, and one far past it. All three use the same
  // harness, so a cover left up by one would still be there for the next.
  for (int n : {-1, 95, 1000}) {
    h.state().scene = n;
    h.game().gotoscenebynumber();
    EXPECT_EQ(h.state().transitioninprogress, 0);
    EXPECT_FLOAT_EQ(h.state().hud.transitionfade->alpha, 0);
    EXPECT_TRUE(h.console().contains("gotoscenebynumber: scene " + std::to_string(n) + " has no screen; staying"));
  }
}

TEST(Aids, HintScreenReturnsToTheSceneItWasOpenedFrom) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(41));
  h.tap(457, 24);  // hint button
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "hints");
  // The hint screen leaves the scene number alone; 41 is still the place to return to, and its
  // screen is the one expected at the end.
  EXPECT_EQ(h.state().scene, 41);
  h.tap(72, 260);  // the hint screen's back arrow
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "mushroomhousebook");
}

TEST(Aids, MapButtonPlaysTheMenuSoundOnChannel3) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(30));
  const std::size_t mark = h.audio().events().size();
  h.tap(23, 24);
  auto plays = h.eventsSince(mark, AudioEvent::Kind::Play);
  // The list isn't filtered by file, so this also rules out any other sound starting with the tap.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].file, "sounds/menu.mp3");
  EXPECT_EQ(plays[0].channel, 3);
  // A move and a lift of the same finger are not "began": no second sound, no second change.
  const std::size_t moved = h.audio().events().size();
  // Read after the tap but before its change has been counted, which is why exactly one more is
  // expected once all has settled.
  const int changes = h.engine().scenes().changes();
  h.touch(TouchEvent::Phase::Moved, 23, 24);
  h.touch(TouchEvent::Phase::Ended, 23, 24);
  EXPECT_TRUE(h.eventsSince(moved, AudioEvent::Kind::Play).empty());
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "map");
  EXPECT_EQ(h.engine().scenes().changes(), changes + 1);
}

}  // namespace
}  // namespace sk::game::testing
