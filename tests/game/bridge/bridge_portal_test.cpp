// The two portal gates: the horn before the honor key, the key's use and its reveal, when
// each portal lets the player through (the honor gate by the shards' keys, the spirit
// gate from its reveal on), the popups of each state, the path to the tunnel, and a
// gate left during its reveal.
#include <gtest/gtest.h>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// Two fixtures, one per gate, enter the scene with its key in the bar and tap a single gate point
// whose effect depends on the stored flags and the selected item. Using the key stores its flag at
// once and starts a timed reveal, and the tests step the clock to fixed moments after that touch
// to compare pictures, emitters and sounds. The gates differ in when they let the player through:
// the honor gate can be passed while its reveal is still pending, the spirit gate not until the
// reveal has begun. Leaving early must not lose the opening, because later visits rebuild the open
// portal from the stored flag.
constexpr float kHonorGateX = 308, kHonorGateY = 170;
constexpr float kPathX = 135, kPathY = 63;
constexpr float kSpiritGateX = 241, kSpiritGateY = 173;
constexpr const char* kHonorLocked = "The gateway to the Kingdom of Honor. It requires a key.";
constexpr const char* kNeedsSpirit = "You must place the Spirit Shard before entering the portal.";
constexpr const char* kEntered = "You have already entered this portal.";

class HonorGate : public ::testing::Test {
 protected:
  // The honor key takes slot 1, so the horn goes into slot 2. Derived fixtures pass seeds in which
  // the horn is gone or the bar is full.
  explicit HonorGate(Stored seed = holding({}, {Item::honorkey})) : g(std::move(seed)) { g.enter("bridgehonorgate"); }
  void gate() { g.tap(kHonorGateX, kHonorGateY); }

  BridgeGame g;
};

TEST_F(HonorGate, TheHornGoesFirstAndLeavesTheKeySelectedThenTheKeyOpensThePortal) {
  // Selected before the horn is taken, to show that the first touch goes to the horn and does not
  // use up the key.
  g.select(Item::honorkey);
  gate();
  EXPECT_EQ(g.stored("hornremove"), 1);
  EXPECT_EQ(g.state().items[2], "horn");
  EXPECT_FALSE(g.picture("images/hornpickup.jpg")->visible);
  EXPECT_EQ(g.state().honorkeyselected, 1);
  EXPECT_EQ(g.state().honorkeyplaced, 0);

  // Marked after the horn, so its sounds stay out of the counts for the key.
  const std::size_t m = g.mark();
  const Micros t0 = g.now();
  gate();
  EXPECT_EQ(g.stored("honorkeyplaced"), 1);
  EXPECT_EQ(g.state().honorkeypickup, 0);
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_EQ(g.count(m, "sounds/smallmech.mp3"), 1u);
  EXPECT_EQ(g.count(m, "sounds/reveal.mp3"), 1u);
  EXPECT_TRUE(g.shows("images/honorkeyplaced.jpg"));
  // The emitters change over during the reveal: E5 runs at the start and flashE1 not yet, and by
  // 1500 ms it is the other way round, with the open portal fading in.
  g.wait(50);
  EXPECT_TRUE(g.running("E5"));
  EXPECT_FALSE(g.running("flashE1"));
  EXPECT_EQ(g.picture("images/honorgatereveal.jpg")->alpha, 0);
  g.until(t0, 1500);
  EXPECT_GT(g.picture("images/honorgatereveal.jpg")->alpha, 0);
  EXPECT_TRUE(g.running("flashE1"));
  EXPECT_FALSE(g.running("E5"));
  g.until(t0, 2050);
  EXPECT_TRUE(g.shows("images/honorgatereveal.jpg"));

  // The Shard of Spirit is not on the altar: the portal refuses, time and again.
  for (int n = 0; n < 2; ++n) {
    gate();
    EXPECT_TRUE(g.popupShows(kNeedsSpirit));
    // Half a second gives a wrongly started scene change time to show itself.
    g.wait(500);
    EXPECT_EQ(g.scene(), "bridgehonorgate");
  }
  g.state().write(Key::shardspiritplaced, 1);  // what the altar does meanwhile
  // Entering again shows the open portal at once from the stored key flag, without a second
  // reveal.
  g.enter("bridgehonorgate");
  EXPECT_TRUE(g.shows("images/honorgatereveal.jpg"));
  EXPECT_TRUE(g.running("flashE1"));
  const std::size_t m2 = g.mark();
  gate();
  const auto portal = g.plays(m2, "sounds/portal.mp3");
  ASSERT_EQ(portal.size(), 1u);
  EXPECT_EQ(portal[0].channel, 4);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templetorii");
  EXPECT_EQ(g.state().scene, 70);
}

TEST_F(HonorGate, WithoutTheKeyTheGateAsksForOneAndAnotherItemStaysSelected) {
  gate();  // the horn
  ASSERT_EQ(g.state().hornremove, 1);
  gate();
  EXPECT_TRUE(g.popupShows(kHonorLocked));
  g.select(Item::horn);
  gate();
  EXPECT_TRUE(g.popupShows(kHonorLocked));
  EXPECT_EQ(g.state().hornselected, 1);
  // The wrong item is neither used up nor deselected.
  EXPECT_EQ(g.state().hornpickup, 1);
  EXPECT_EQ(g.state().honorkeyplaced, 0);
}

class HonorGateSpiritPlaced : public HonorGate {
 protected:
  // With the horn gone and the Spirit Shard placed, the first touch can use the key and the second
  // can already pass.
  HonorGateSpiritPlaced() : HonorGate(holding({{"hornremove", 1}, {"shardspiritplaced", 1}}, {Item::honorkey})) {}
};

TEST_F(HonorGateSpiritPlaced, ASecondTouchRightAfterTheKeyLeadsThroughAndDropsTheReveal) {
  g.select(Item::honorkey);
  const Micros t0 = g.now();
  gate();
  // The handle is fetched while the scene is still up, so the same task can be asked after the
  // change of scene whether it is still pending.
  TaskHandle reveal = g.game().timerStash().get("onTouchgateb");
  ASSERT_TRUE(reveal && reveal->pending());
  g.wait(300);
  gate();
  while (g.scene() != "templetorii" && g.now() - t0 < ms(2000)) g.engine().step();
  EXPECT_EQ(g.scene(), "templetorii");
  // The loop above steps the engine until the new scene appears, giving up at 2000 ms, so the time
  // of arrival can be measured against the touch.
  EXPECT_LT(g.now() - t0, ms(1000));  // left before the reveal was due, which is dropped
  EXPECT_FALSE(reveal->pending());
}

TEST_F(HonorGateSpiritPlaced, ThePathLeadsToTheTunnelEntranceAlsoDuringTheReveal) {
  g.select(Item::honorkey);
  gate();
  const std::size_t m = g.mark();
  // Tapped without any wait after the key, so the reveal has not run yet.
  g.tap(kPathX, kPathY);
  const auto steps = g.plays(m, "sounds/hardsteps.mp3");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].channel, 3);
  EXPECT_TRUE(g.pending(Registry::transitionStash, "onTouchshackc"));
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelentrance");
  // Left during the reveal: the open portal shows at once, also after a restart.
  g.game().restart();
  ASSERT_TRUE(g.h().settle());
  g.enter("bridgehonorgate");
  EXPECT_TRUE(g.shows("images/honorgatereveal.jpg"));
  g.wait(50);
  EXPECT_TRUE(g.running("flashE1"));
  // E5 belongs to the opening itself; a visit to a portal already open has flashE1 alone of the
  // two.
  EXPECT_FALSE(g.running("E5"));
}

class HonorGateDone : public HonorGate {
 protected:
  // The seed is given without holding(), so the bar gets no items; the honor shard's flag is what
  // turns the open portal into a refusal.
  HonorGateDone()
      : HonorGate({{"hornremove", 1}, {"honorkeyplaced", 1}, {"shardspiritplaced", 1}, {"honorshardremove", 1}}) {}
};

TEST_F(HonorGateDone, AfterTheHonorShardTheOpenPortalLeadsNowhere) {
  EXPECT_TRUE(g.shows("images/honorgatereveal.jpg"));
  EXPECT_FALSE(g.picture("images/hornpickup.jpg")->visible);
  g.wait(50);
  EXPECT_TRUE(g.running("flashE1"));
  const std::size_t m = g.mark();
  gate();
  EXPECT_TRUE(g.popupShows(kEntered));
  // Long enough for a scene change to have shown, had the touch started one.
  g.wait(600);
  EXPECT_EQ(g.scene(), "bridgehonorgate");
  EXPECT_EQ(g.count(m, "sounds/portal.mp3"), 0u);
}

class HonorGateFullBar : public HonorGate {
 protected:
  HonorGateFullBar() : HonorGate(barFull({})) {}
};

TEST_F(HonorGateFullBar, AFullBarLeavesTheHornLyingThere) {
  gate();
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  // The horn's flag stays 0 and its picture visible, so it can still be taken once there is room.
  EXPECT_EQ(g.stored("hornremove"), 0);
  EXPECT_EQ(g.state().hornpickup, 0);
  EXPECT_TRUE(g.picture("images/hornpickup.jpg")->visible);
}

class SpiritGate : public ::testing::Test {
 protected:
  // Nothing lies in front of this gate, so the first touch already reaches the lock.
  explicit SpiritGate(Stored seed = holding({}, {Item::spiritkey})) : g(std::move(seed)) { g.enter("spiritgate"); }
  void gate() { g.tap(kSpiritGateX, kSpiritGateY); }

  BridgeGame g;
};

TEST_F(SpiritGate, TheKeyOpensAPortalThatPassesFromItsRevealOnForGood) {
  gate();
  EXPECT_TRUE(g.popupShows("The gateway to the Kingdom of Spirit. It requires a key."));
  g.select(Item::spiritkey);
  // Not const, because the second visit below takes a new mark.
  std::size_t m = g.mark();
  const Micros t0 = g.now();
  gate();
  EXPECT_EQ(g.stored("spiritkeyplaced"), 1);
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_EQ(g.count(m, "sounds/mechattach.mp3"), 1u);
  EXPECT_TRUE(g.shows("images/spiritkeyplaced.jpg"));
  // Touches at 500 and 950 ms come before the reveal and are swallowed: no portal sound, no
  // transition. By 1050 ms the sparkle has played once and flashE1 runs.
  g.until(t0, 500);
  gate();
  g.until(t0, 950);
  gate();
  g.wait(100);
  EXPECT_EQ(g.scene(), "spiritgate");
  EXPECT_EQ(g.state().transitioninprogress, 0);
  EXPECT_EQ(g.count(m, "sounds/portal.mp3"), 0u);
  EXPECT_EQ(g.count(m, "sounds/sparkle.mp3"), 1u);
  EXPECT_TRUE(g.running("flashE1"));
  g.until(t0, 2000);
  const float half = g.picture("images/spiritgateportalreveal.jpg")->alpha;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  // The portal picture is still half transparent here, yet the touch passes; the start of the
  // reveal counts, not its end.
  gate();
  const auto portal = g.plays(m, "sounds/portal.mp3");
  ASSERT_EQ(portal.size(), 1u);
  EXPECT_EQ(portal[0].channel, 4);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mausoleum");

  m = g.mark();
  g.enter("spiritgate");
  EXPECT_TRUE(g.shows("images/spiritgateportalreveal.jpg"));
  gate();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mausoleum");
  // No sparkle on the second visit, so the open portal is shown without replaying the reveal.
  EXPECT_EQ(g.count(m, "sounds/sparkle.mp3"), 0u);
}

TEST_F(SpiritGate, LeftDuringTheRevealTheGateIsOpenOnTheNextVisit) {
  g.select(Item::spiritkey);
  gate();
  // 1200 ms falls inside the reveal: the sparkle has sounded by 1050 ms, and at 2000 ms the
  // picture is still not fully opaque.
  g.wait(1200);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelbottom");
  g.enter("spiritgate");
  EXPECT_TRUE(g.shows("images/spiritgateportalreveal.jpg"));
  g.wait(50);
  EXPECT_TRUE(g.running("flashE1"));
  gate();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mausoleum");
}

}  // namespace
}  // namespace sk::game::testing
