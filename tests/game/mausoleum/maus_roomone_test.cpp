// The mausoleum's entry and room one: the walk to the door, the door that is closed at
// every visit, the afar pictures, the vase's rock and the Hammer blow, the Token of Life,
// and the skeleton that the Fossil opens.
#include <gtest/gtest.h>

#include "tests/game/mausoleum/maus_fixture.h"

namespace sk::game::testing {
namespace {

// Goes from the walk outside to the door, room one, its table and its skeleton, most cases
// starting directly in the scene they need. The door's opening lasts for one visit, while the
// broken vase, the placed fossil and the removed token are keys that later visits draw from. State
// changes at the tap, and pictures, clips and sounds catch up afterwards. Cases therefore sample
// at offsets from a tap, to show what the player can already do before an animation or a sound is
// over.
constexpr const char* kDoorClosed = "images/mausdooropen1.jpg";
constexpr const char* kLargeDoor = "sounds/largedoor.mp3";
constexpr const char* kSteps = "sounds/hardsteps.mp3";
// Three pictures for the vase's stages. The empty one lies above the one with the Talisman, so its
// alpha of 1 is enough to show that the Talisman is gone.
constexpr const char* kWhole = "images/vaseontable.png";
constexpr const char* kWithTalisman = "images/vasecrackedtalisman.jpg";
constexpr const char* kEmpty = "images/vasecracked.jpg";
constexpr const char* kToken = "images/tokenoflifepickup.jpg";
constexpr const char* kBreak = "sounds/break.mp3";
constexpr const char* kRockMessage = "The vase won't leave the table and there is something inside it.";
constexpr float kDoorX = 242, kDoorY = 147;
constexpr float kVaseX = 360, kVaseY = 103;  // inside the hotspot, beside the vase picture
constexpr float kSkeletonX = 238, kSkeletonY = 132;

// --- the way in --------------------------------------------------------------------

TEST(MausoleumEntry, TheWalkToTheDoorTakesTheHardStepsAlong) {
  MausGame g;
  g.enter("mausoleum");
  const std::size_t mark = g.mark();
  g.tap(240, 204);
  // Steps belong on channel 3 and the door's sound on 4; playsOn gives 0 for a sound played on
  // another channel.
  EXPECT_EQ(g.playsOn(mark, kSteps, 3), 1u);
  g.wait(500);
  EXPECT_EQ(g.scene(), "mausoleumdoor");
}

TEST(MausoleumEntry, TheDoorOpensWithItsSoundAndASecondTapWalksInDuringTheSwing) {
  MausGame g;
  g.enter("mausoleumdoor");
  // A closed door is the scene without the clip, which becomes visible at the opening tap.
  EXPECT_FALSE(g.clip(kDoorClosed).visible);
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.playsOn(mark, kLargeDoor, 4), 1u);
  EXPECT_TRUE(g.clip(kDoorClosed).visible);
  g.wait(100);
  EXPECT_EQ(g.frame(kDoorClosed), 1);
  g.tap(kDoorX, kDoorY);  // the clip still runs
  // The count is still one: the second tap is taken as walking in, not as another opening.
  EXPECT_EQ(g.count(mark, kLargeDoor), 1u);
  g.wait(500);
  EXPECT_EQ(g.scene(), "mausroomone");
}

TEST(MausoleumEntry, TheDoorIsClosedAgainAtTheNextVisitAndOpensWithItsSoundAgain) {
  MausGame g;
  g.enter("mausoleumdoor");
  g.tap(kDoorX, kDoorY);
  g.wait(400);
  EXPECT_EQ(g.frame(kDoorClosed), 2);
  // The door is already open, so this tap leads into room one, and back() then returns to the door
  // scene as a new visit.
  g.tap(kDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  g.back();
  ASSERT_TRUE(g.h().settle());
  ASSERT_EQ(g.scene(), "mausoleumdoor");
  EXPECT_FALSE(g.clip(kDoorClosed).visible);
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.playsOn(mark, kLargeDoor, 4), 1u);
  // The first tap of the new visit opens the door and does not walk in, although the door was
  // opened and passed before.
  EXPECT_EQ(g.scene(), "mausoleumdoor");
}

// --- room one ----------------------------------------------------------------------

TEST(MausRoomOne, TheAfarPicturesFollowTheKeys) {
  struct Case {
    int fossil, vase;
  };
  // The four combinations show that each picture follows its own key and is not affected by the
  // other.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    MausGame g({{"fossilplaced", c.fossil}, {"vasebroken", c.vase}});
    g.enter("mausroomone");
    EXPECT_EQ(g.alpha("images/fossilplacedafar.jpg"), float(c.fossil)) << c.fossil << c.vase;
    EXPECT_EQ(g.alpha("images/vasecrackedafar.jpg"), float(c.vase)) << c.fossil << c.vase;
  }
}

TEST(MausRoomOne, EachHotspotLeadsOn) {
  struct Case {
    float x, y;
    const char* to;
    bool steps;
  };
  // Only the way to room two is a walk with steps; going up to the table or the skeleton is
  // silent.
  for (Case c : {Case{98, 192, "mausroomonetable", false}, Case{248, 172, "mausroomoneskeleton", false},
                 Case{414, 148, "mausroomtwo", true}}) {
    MausGame g;
    g.enter("mausroomone");
    const std::size_t mark = g.mark();
    g.tap(c.x, c.y);
    EXPECT_EQ(g.playsOn(mark, kSteps, 3), c.steps ? 1u : 0u) << c.to;
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), c.to);
  }
}

// --- the table ---------------------------------------------------------------------

TEST(MausRoomOneTable, TheVaseRocksWithItsPopupAndIgnoresTapsUntilTheRockEnds) {
  MausGame g;
  g.enter("mausroomonetable");
  // The same picture is watched through the whole rock: about 20 at 200 ms, through 0 at 400,
  // about -20 at 600, and exactly 0 by 820.
  auto vase = g.picture(kWhole);
  const Micros t0 = g.now();
  const std::size_t mark = g.mark();
  g.tap(kVaseX, kVaseY);
  EXPECT_TRUE(g.popupShows(kRockMessage));
  g.until(t0, 200);
  EXPECT_NEAR(vase->rotation, 20, 1);
  g.until(t0, 400);
  // The tolerance is wider here than at the ends of the swing because the vase is passing through
  // 0. At 20 degrees in 200 ms, 3 degrees are about 30 ms.
  EXPECT_NEAR(vase->rotation, 0, 3);
  g.tap(kVaseX, kVaseY);  // still rocking
  // The mark lies before the first tap, so the counts add up: 1 while the rock refuses taps, 2
  // after the tap that follows it.
  EXPECT_EQ(g.popups(mark), 1u);
  g.until(t0, 600);
  EXPECT_NEAR(vase->rotation, -20, 1);
  g.until(t0, 820);
  EXPECT_EQ(vase->rotation, 0);
  g.tap(kVaseX, kVaseY);
  EXPECT_EQ(g.popups(mark), 2u);
  EXPECT_EQ(g.state().vasebroken, 0);
}

TEST(MausRoomOneTable, AnotherSelectedItemRocksTheVaseAndStaysSelected) {
  MausGame g(holding({}, {Item::fossil}));
  g.enter("mausroomonetable");
  g.select(Item::fossil);
  g.tap(301, 101);  // on the vase and the hammer clip, which let the touch through
  EXPECT_TRUE(g.popupShows(kRockMessage));
  // The wrong item is neither used up nor deselected; the vase answers as it does to an empty
  // hand.
  EXPECT_EQ(g.state().fossilselected, 1);
  EXPECT_EQ(g.state().vasebroken, 0);
}

TEST(MausRoomOneTable, TheHammerBreaksTheVaseDuringTheRockAndTheTalismanCanBeTakenBeforeTheSound) {
  MausGame g(holding({}, {Item::hammer}));
  g.enter("mausroomonetable");
  g.tap(kVaseX, kVaseY);  // the rock starts
  g.select(Item::hammer);
  // Mark and time are taken at the blow, not at the rock's start, so the offsets below count from
  // the Hammer.
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kVaseX, kVaseY);
  // The rock's lock holds back another rock but not the Hammer, and the vase counts as broken at
  // the tap, ahead of its sound.
  EXPECT_EQ(g.state().vasebroken, 1);
  EXPECT_EQ(g.stored("vasebroken"), 1);
  EXPECT_EQ(g.state().hammerpickup, 0);
  // The Hammer is used up, which frees the first slot; the Talisman lands there below.
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_TRUE(g.clip("images/hammeranim1.png").visible);
  g.until(t0, 300);
  g.tap(kVaseX, kVaseY);  // within 650 ms: the Talisman at once
  EXPECT_EQ(g.state().talismanpickup, 1);
  EXPECT_EQ(g.state().items[1], "talisman");
  EXPECT_EQ(g.alpha(kEmpty), 1.0f);
  EXPECT_EQ(g.count(mark, kBreak), 0u);
  g.until(t0, 700);
  // Taking the Talisman early does not cancel the sound, which still comes between 300 and 700 ms.
  // The whole vase is hidden by then as well.
  EXPECT_EQ(g.count(mark, kBreak), 1u);
  EXPECT_EQ(g.alpha(kWhole), 0.0f);
  EXPECT_EQ(g.alpha(kEmpty), 1.0f);  // above the vase with the Talisman
  g.until(t0, 1000);
  EXPECT_TRUE(g.all("images/hammeranim1.png").empty());  // the clip removed itself
  const std::size_t later = g.mark();
  g.tap(kVaseX, kVaseY);
  EXPECT_EQ(g.popups(later), 0u);
  EXPECT_EQ(g.count(later, "sounds/pickup.mp3"), 0u);
}

TEST(MausRoomOneTable, LeavingBeforeTheBreakSoundShowsTheBrokenVaseWithTheTalismanNextTime) {
  MausGame g(holding({}, {Item::hammer}));
  g.enter("mausroomonetable");
  g.select(Item::hammer);
  const std::size_t mark = g.mark();
  g.tap(kVaseX, kVaseY);
  // Leaving straight after the blow drops the delayed break sound. The saved key alone must then
  // give the broken vase, with the Talisman still in it.
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.count(mark, kBreak), 0u);
  g.enter("mausroomonetable");
  EXPECT_EQ(g.alpha(kWithTalisman), 1.0f);
  EXPECT_EQ(g.alpha(kEmpty), 0.0f);
  EXPECT_EQ(g.alpha(kWhole), 0.0f);
}

TEST(MausRoomOneTable, TheTokenOfLifeNeverReturnsAndAFullBarLeavesItThere) {
  {
    MausGame g;
    g.enter("mausroomonetable");
    g.tap(174, 137);
    // Taking the token sets tokenliferemove, the key that keeps it off the table for good.
    EXPECT_EQ(g.state().tokenliferemove, 1);
    EXPECT_FALSE(g.picture(kToken)->visible);
  }
  {
    MausGame g({{"tokenliferemove", 1}, {"tokenlifepickup", 0}});  // used at the tomb
    g.enter("mausroomonetable");
    // The picture goes by tokenliferemove. A used token has tokenlifepickup back at 0, so going by
    // that key would put it on the table again.
    EXPECT_FALSE(g.picture(kToken)->visible);
  }
  {
    MausGame g(barFull({}));
    g.enter("mausroomonetable");
    g.tap(174, 137);
    // A refused pickup leaves both keys at 0; with the remove key set, the token would be lost.
    EXPECT_EQ(g.state().tokenlifepickup, 0);
    EXPECT_EQ(g.state().tokenliferemove, 0);
    EXPECT_TRUE(g.picture(kToken)->visible);
  }
}

// --- the skeleton ------------------------------------------------------------------

TEST(MausRoomOneSkeleton, WithoutTheFossilItAsksForTheMissingPiece) {
  MausGame g(holding({}, {Item::hammer}));
  g.enter("mausroomoneskeleton");
  g.select(Item::hammer);
  g.tap(kSkeletonX, kSkeletonY);
  EXPECT_TRUE(g.popupShows("A piece is missing from the skeleton."));
  // The Hammer does not fit here, so it stays in hand and the missing piece is asked for.
  EXPECT_EQ(g.state().hammerselected, 1);
}

TEST(MausRoomOneSkeleton, TheFossilOpensItUnderAShortFlareThenTheTokenOfWisdomIsTaken) {
  MausGame g(holding({}, {Item::fossil}));
  g.enter("mausroomoneskeleton");
  EXPECT_FALSE(g.running("E5"));
  g.select(Item::fossil);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kSkeletonX, kSkeletonY);
  // One tap does it all: the fossil is saved as placed and leaves the bar, both sounds play, the
  // flare starts and the open skeleton shows its token.
  EXPECT_EQ(g.stored("fossilplaced"), 1);
  EXPECT_EQ(g.state().fossilpickup, 0);
  EXPECT_EQ(g.count(mark, "sounds/fossil.mp3"), 1u);
  EXPECT_EQ(g.count(mark, "sounds/reveal.mp3"), 1u);
  EXPECT_TRUE(g.running("E5"));
  EXPECT_EQ(g.alpha("images/fossilplaced.jpg"), 1.0f);
  EXPECT_EQ(g.alpha("images/skeletonopentoken.jpg"), 1.0f);
  // The open skeleton has one picture with the token and one without. Just one of them is lit, and
  // taking the token swaps them.
  EXPECT_EQ(g.alpha("images/skeletonopen.jpg"), 0.0f);
  g.until(t0, 1050);
  EXPECT_FALSE(g.running("E5"));
  g.tap(kSkeletonX, kSkeletonY);
  // Slot 1 was freed by the fossil, so the token takes its place.
  EXPECT_EQ(g.state().items[1], "tokenwisdom");
  EXPECT_EQ(g.alpha("images/skeletonopentoken.jpg"), 0.0f);
  EXPECT_EQ(g.alpha("images/skeletonopen.jpg"), 1.0f);
  // With the token gone the skeleton is finished: a further tap gives no popup and no second
  // pickup.
  const std::size_t later = g.mark();
  g.tap(kSkeletonX, kSkeletonY);
  EXPECT_EQ(g.popups(later), 0u);
  EXPECT_EQ(g.count(later, "sounds/pickup.mp3"), 0u);
}

}  // namespace
}  // namespace sk::game::testing
