// Room two, the doorway hub and the upper cabinet: the relic wall seen from afar, the
// Ladder placed by one tap and climbed by the next, the Token of Devotion, and the
// cabinet that opens for good with journal page 7 and gives the Fossil.
#include <gtest/gtest.h>

#include "tests/game/mausoleum/maus_fixture.h"

namespace sk::game::testing {
namespace {

// Plays the scenes through touches at fixed coordinates and then compares stored flags, pictures
// and sounds. Progress made elsewhere is seeded as stored flags when a game is built, so a test
// can start at the state it needs. Sounds are counted from a mark, so where the mark is taken
// decides which plays count. The cabinet's open flag, its journal flag and the Fossil's flag are
// separate, and the right wall's tests combine them to tell entry effects from touch effects.
constexpr float kCabinetX = 396, kCabinetY = 136;
constexpr const char* kLadder = "images/ladderplaced.jpg";
constexpr const char* kNoWayUp = "There does not appear to be a way up without assistance.";
constexpr const char* kUpperCabinet = "images/maustopcabinet1.jpg";
constexpr const char* kOpenCabinet = "images/maustopcabinet2.jpg";
constexpr const char* kShelfEmpty = "images/fossiltaken.jpg";
constexpr float kUpperX = 253, kUpperY = 145;

TEST(MausRoomTwo, TheRelicWallShowsFromAfarAsItsKeysSay) {
  struct Case {
    int star, moon, earth, unlocked, taken;
  };
  // The rows go from an empty wall through a partly filled one to unlocked and then taken. With
  // {1,1,1,1,0} the reveal picture is expected at 1 and the taken picture at 0; setting the last
  // flag swaps them, so the two never show together.
  for (Case c : {Case{0, 0, 0, 0, 0}, Case{1, 0, 1, 0, 0}, Case{1, 1, 1, 1, 0}, Case{1, 1, 1, 1, 1}}) {
    MausGame g({{"relicstarplaced", c.star},
                {"relicmoonplaced", c.moon},
                {"relicearthplaced", c.earth},
                {"relicwallunlocked", c.unlocked},
                {"spiritshardremove", c.taken}});
    g.enter("mausroomtwo");
    EXPECT_EQ(g.alpha("images/relicstarplacedafar.jpg"), float(c.star));
    EXPECT_EQ(g.alpha("images/relicmoonplacedafar.jpg"), float(c.moon));
    EXPECT_EQ(g.alpha("images/relicearthplacedafar.jpg"), float(c.earth));
    EXPECT_EQ(g.alpha("images/topcoverevealafar.jpg"), float(c.unlocked && !c.taken));
    EXPECT_EQ(g.alpha("images/topcovetakenafar.jpg"), float(c.unlocked && c.taken));
  }
}

TEST(MausRoomTwo, TheLadderIsPlacedByOneTapAndClimbedByTheNext) {
  MausGame g(holding({}, {Item::ladder}));
  g.enter("mausroomtwo");
  g.select(Item::ladder);
  const std::size_t mark = g.mark();
  g.tap(kCabinetX, kCabinetY);
  EXPECT_EQ(g.stored("ladderplaced"), 1);
  // Placing the Ladder clears its held flag as well as its slot; the Ladder was the only item and
  // so lay in slot 1.
  EXPECT_EQ(g.state().ladderpickup, 0);
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_EQ(g.count(mark, "sounds/ladder.mp3"), 1u);
  EXPECT_EQ(g.alpha(kLadder), 1.0f);
  // A scene change started by the placing tap would show by now, so still being here means one tap
  // does not both place and climb. The second tap hits the same point.
  g.wait(600);
  EXPECT_EQ(g.scene(), "mausroomtwo");
  g.tap(kCabinetX, kCabinetY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mausroomtworightwall");
}

TEST(MausRoomTwo, WithoutTheLadderTheCabinetIsOutOfReachWhateverIsSelected) {
  MausGame g(holding({}, {Item::fossil}));
  g.enter("mausroomtwo");
  g.select(Item::fossil);
  g.tap(kCabinetX, kCabinetY);
  EXPECT_TRUE(g.popupShows(kNoWayUp));
  // The refused touch leaves the item selected, so nothing is used up or put back.
  EXPECT_EQ(g.state().fossilselected, 1);
  g.wait(600);
  EXPECT_EQ(g.scene(), "mausroomtwo");
}

TEST(MausRoomTwo, EachWayLeadsOnAndTheDoorwayTakesTheStepsOnChannelFive) {
  struct Case {
    float x, y;
    const char* to;
  };
  for (Case c : {Case{82, 116, "mausroomtwoleftwall"}, Case{119, 217, "mausroomtwoglobe"}, Case{210, 188, "mausdoorroom"}}) {
    MausGame g;
    g.enter("mausroomtwo");
    const std::size_t mark = g.mark();
    g.tap(c.x, c.y);
    // Checked before the change settles, because the steps belong to the tap and not to the
    // arrival. Only the doorway row expects a play on channel 5; the other two expect none.
    EXPECT_EQ(g.playsOn(mark, "sounds/hardsteps.mp3", 5), std::string(c.to) == "mausdoorroom" ? 1u : 0u);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), c.to);
  }
}

TEST(MausDoorRoom, TheThreeDoorsLeadOnAndTheTokenOfDevotionNeverReturns) {
  struct Case {
    float x;
    const char* to;
  };
  for (Case c : {Case{78, "mauscourtyard"}, Case{240, "maustomb"}, Case{404, "maussmall"}}) {
    // A new game for each door, since a tap on a door leaves the hub.
    MausGame g;
    g.enter("mausdoorroom");
    g.tap(c.x, 159);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), c.to);
  }
  MausGame g;
  g.enter("mausdoorroom");
  g.tap(239, 29);
  EXPECT_EQ(g.state().items[1], "tokendevotion");
  EXPECT_FALSE(g.picture("images/tokendevotionpickup.jpg")->visible);
  // Only the remove flag is seeded here, so that flag alone must hide the Token when the scene is
  // created, with no pickup in this game.
  MausGame used({{"tokendevotionremove", 1}});
  used.enter("mausdoorroom");
  EXPECT_FALSE(used.picture("images/tokendevotionpickup.jpg")->visible);
}

TEST(MausRoomTwoRightWall, TheFirstTapOpensTheCabinetForGoodAndUnlocksJournalPageSeven) {
  MausGame g;
  g.enter("mausroomtworightwall");
  EXPECT_EQ(g.state().journalcourtyardsymbol3, 0);  // a closed cabinet unlocks nothing
  const std::size_t mark = g.mark();
  g.tap(kUpperX, kUpperY);
  // These two read the store and not just the live state, so the open cabinet and its page outlast
  // the scene.
  EXPECT_EQ(g.stored("mauscabinetopen"), 1);
  EXPECT_EQ(g.stored("journalcourtyardsymbol3"), 1);
  EXPECT_EQ(g.count(mark, "sounds/door.mp3"), 1u);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 1u);
  EXPECT_TRUE(g.clip(kUpperCabinet).visible);
  g.tap(kUpperX, kUpperY);  // the clip still runs: the Fossil at once
  EXPECT_EQ(g.state().items[1], "fossil");
  EXPECT_EQ(g.alpha(kShelfEmpty), 1.0f);
  // With the Fossil gone a further touch must do nothing. The counts are unsigned and cannot
  // cancel out, so a sum of 0 means neither sound played.
  const std::size_t later = g.mark();
  g.tap(kUpperX, kUpperY);
  EXPECT_EQ(g.count(later, "sounds/door.mp3") + g.count(later, "sounds/pickup.mp3"), 0u);
}

TEST(MausRoomTwoRightWall, AnOpenCabinetShowsOpenWithoutItsClipOrANewJournalFlight) {
  MausGame g({{"mauscabinetopen", 1}, {"journalcourtyardsymbol3", 1}});
  // Marked before entry, because an unlock would play the book while the scene is being entered; a
  // later mark would miss it.
  const std::size_t mark = g.mark();
  g.enter("mausroomtworightwall");
  EXPECT_EQ(g.alpha(kOpenCabinet), 1.0f);
  EXPECT_EQ(g.alpha(kShelfEmpty), 0.0f);
  EXPECT_FALSE(g.clip(kUpperCabinet).visible);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 0u);
}

TEST(MausRoomTwoRightWall, AnOpenCabinetWithItsPageStillLockedUnlocksItOnEntry) {
  // The cabinet is open but the page flag is unset, so no touch is needed: entering the room must
  // bring the two flags back into step.
  MausGame g({{"mauscabinetopen", 1}});
  const std::size_t mark = g.mark();
  g.enter("mausroomtworightwall");
  EXPECT_EQ(g.stored("journalcourtyardsymbol3"), 1);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 1u);
}

TEST(MausRoomTwoRightWall, AFullBarLeavesTheFossilOnItsShelf) {
  // The journal flag is seeded too, which keeps the unlock on entry out of this test. The refused
  // pickup must leave both the flag and the shelf picture untouched, so the Fossil can still be
  // taken later.
  MausGame g(barFull({{"mauscabinetopen", 1}, {"journalcourtyardsymbol3", 1}}));
  g.enter("mausroomtworightwall");
  g.tap(kUpperX, kUpperY);
  EXPECT_EQ(g.state().fossilremove, 0);
  EXPECT_EQ(g.alpha(kShelfEmpty), 0.0f);
}

}  // namespace
}  // namespace sk::game::testing
