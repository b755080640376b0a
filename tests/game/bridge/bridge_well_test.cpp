// The well: its picture by state, the rope, the bucket and six turns of the crank in
// that order, the spirit key taken once, and the mushroom key beside it at any time.
#include <gtest/gtest.h>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// The well is a single clip whose frame stands for the stored progress, and a single touch point
// that moves this progress on by one stage. Rope and bucket have to be selected and used in that
// order, then touches without an item turn the crank, and one more touch takes the key. The tests
// check frame, stored keys and slots after each stage, then enter again or start from a seeded
// stage to show that the picture follows from the store alone.
constexpr float kWellX = 310, kWellY = 100;
constexpr float kKeyX = 167, kKeyY = 137;
constexpr const char* kWellClip = "images/wellanim1.jpg";
constexpr const char* kMissing = "The well is missing a few things to work properly.";

// Four stored values and the clip frame they must lead to on entry.
struct ImageCase {
  int ropeplaced, bucketplaced, wellpos, spiritkeyremove;
  int image;
};
class WellImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(WellImage, EachVisitShowsThePictureOfTheStoredState) {
  const ImageCase c = GetParam();
  BridgeGame g({{"ropeplaced", c.ropeplaced},
                {"bucketplaced", c.bucketplaced},
                {"wellpos", c.wellpos},
                {"spiritkeyremove", c.spiritkeyremove}});
  g.enter("bridgewell");
  EXPECT_EQ(g.frame(kWellClip), c.image);
}

// No parts give frame 1, the rope 2, rope and bucket 3. From there the frame is wellpos + 2, so 4
// gives 6 and 7 gives 9. Once the key is taken the frame is 3 again, although wellpos stays at 7.
INSTANTIATE_TEST_SUITE_P(States, WellImage,
                         ::testing::Values(ImageCase{0, 0, 1, 0, 1}, ImageCase{1, 0, 1, 0, 2}, ImageCase{1, 1, 1, 0, 3},
                                           ImageCase{1, 1, 2, 0, 4}, ImageCase{1, 1, 4, 0, 6}, ImageCase{1, 1, 6, 0, 8},
                                           ImageCase{1, 1, 7, 0, 9}, ImageCase{1, 1, 7, 1, 3}));

class Well : public ::testing::Test {
 protected:
  explicit Well(Stored seed = holding({}, {Item::rope, Item::bucket})) : g(std::move(seed)) { g.enter("bridgewell"); }
  void well() { g.tap(kWellX, kWellY); }

  BridgeGame g;
};

TEST_F(Well, RopeBucketAndSixTurnsBringUpTheSpiritKeyOnce) {
  // The bucket is tried before the rope: it is refused, and stays both selected and in the bar.
  g.select(Item::bucket);
  well();
  EXPECT_TRUE(g.popupShows(kMissing));
  EXPECT_EQ(g.state().bucketselected, 1);
  EXPECT_EQ(g.state().bucketpickup, 1);
  EXPECT_EQ(g.frame(kWellClip), 1);

  g.select(Item::rope);
  std::size_t m = g.mark();
  well();
  EXPECT_EQ(g.frame(kWellClip), 2);
  EXPECT_EQ(g.stored("ropeplaced"), 1);
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_EQ(g.count(m, "sounds/rope.mp3"), 1u);

  g.wait(3100);  // the popup gone
  well();        // nothing selected: nothing, not even a word
  EXPECT_EQ(g.state().popupactive, 0);
  EXPECT_EQ(g.frame(kWellClip), 2);

  g.select(Item::bucket);
  m = g.mark();
  well();
  EXPECT_EQ(g.frame(kWellClip), 3);
  EXPECT_EQ(g.stored("bucketplaced"), 1);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.count(m, "sounds/placed.mp3"), 1u);

  m = g.mark();
  for (int turn = 1; turn <= 6; ++turn) {
    well();
    // Turn 1 stores wellpos 2 and shows frame 4; turn 6 stores 7 and shows frame 9.
    EXPECT_EQ(g.frame(kWellClip), turn + 3);
    EXPECT_EQ(g.stored("wellpos"), turn + 1);
  }
  EXPECT_EQ(g.count(m, "sounds/leverturn.mp3"), 6u);
  // The sixth turn brings the key up but does not hand it over; that takes another touch, which
  // makes no crank sound.
  EXPECT_EQ(g.state().spiritkeypickup, 0);
  well();
  EXPECT_EQ(g.stored("spiritkeyremove"), 1);
  // Using the rope emptied slot 1, and the key takes this first free slot.
  EXPECT_EQ(g.state().items[1], "spiritkey");
  EXPECT_EQ(g.frame(kWellClip), 3);
  EXPECT_EQ(g.count(m, "sounds/leverturn.mp3"), 6u);

  // Used at the spirit gate since: the well stays empty.
  g.state().write(Key::spiritkeypickup, 0);
  // An item is held in two places, its pickup flag and its slot, so both are cleared to imitate
  // its use.
  g.state().writeSlot(1, "none");
  g.enter("bridgewell");
  EXPECT_EQ(g.frame(kWellClip), 3);
  m = g.mark();
  well();
  EXPECT_EQ(g.frame(kWellClip), 3);
  EXPECT_EQ(g.state().spiritkeypickup, 0);
  EXPECT_TRUE(g.plays(m, "sounds/pickup.mp3").empty());
}

class WellCranked : public Well {
 protected:
  // A crank at 5 shows frame 5 + 2 = 7; two more turns reach 7 and frame 9, where the key can be
  // taken.
  WellCranked() : Well(barFull({{"ropeplaced", 1}, {"bucketplaced", 1}, {"wellpos", 5}})) {}
};

TEST_F(WellCranked, ReentryGoesOnFromTheStoredCrankAndAFullBarLeavesTheKeyBelow) {
  EXPECT_EQ(g.frame(kWellClip), 7);
  well();
  well();
  EXPECT_EQ(g.frame(kWellClip), 9);
  well();
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  // The refusal leaves the flag and the raised bucket alone, so the key remains to be fetched.
  EXPECT_EQ(g.state().spiritkeyremove, 0);
  EXPECT_EQ(g.frame(kWellClip), 9);
}

TEST_F(Well, TheMushroomKeyIsTakenAtAnyTimeAndIsGoneForGood) {
  g.tap(kKeyX, kKeyY);
  EXPECT_EQ(g.stored("mushroomkeyremove"), 1);
  // Rope and bucket still fill slots 1 and 2. The well's own frame is untouched, as the two are
  // independent.
  EXPECT_EQ(g.state().items[3], "mushroomkey");
  EXPECT_FALSE(g.picture("images/mushroomkeypickup.jpg")->visible);
  EXPECT_EQ(g.frame(kWellClip), 1);

  g.state().write(Key::mushroomkeypickup, 0);  // used on the mushroom house door
  g.state().writeSlot(3, "none");
  g.enter("bridgewell");
  EXPECT_FALSE(g.picture("images/mushroomkeypickup.jpg")->visible);
  // Bar and flag say the key is not held, but mushroomkeyremove is stored, so the spot gives
  // nothing.
  g.tap(kKeyX, kKeyY);
  EXPECT_EQ(g.state().mushroomkeypickup, 0);
  EXPECT_EQ(g.state().items[3], "none");
}

}  // namespace
}  // namespace sk::game::testing
