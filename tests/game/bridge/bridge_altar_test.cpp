// The shard altar: the three shards in any order, each leaving the bar, floating with its
// sparkle and sending up a flare; the third starts the ending on its fixed timeline,
// which a later visit (or a restart) takes up again from the stored completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// One touch point serves all three shards; which one is placed depends only on the selected item.
constexpr float kPedestalX = 243, kPedestalY = 116;

// What one shard changes: its stored key, its picture, its sparkle emitter, and the x at which its
// flare goes up.
struct ShardCase {
  Item item;
  const char* placed;
  const char* picture;
  const char* sparkle;
  float x;
};
// The order matters to the tests by order, whose parameters are indexes into this table.
constexpr std::array<ShardCase, 3> kShards = {{
    {Item::redshard, "shardstrengthplaced", "images/shardofstrengthplaced.png", "flashE1", 240},
    {Item::spiritshard, "shardspiritplaced", "images/shardofspiritplaced.png", "flashE3", 264},
    {Item::honorshard, "shardhonorplaced", "images/shardofhonorplaced.png", "flashE2", 215},
}};

// Puts the shards in slots 1 to 3 and marks each as picked up and removed from its scene.
Stored allThree() { return holding({}, {Item::redshard, Item::spiritshard, Item::honorshard}); }

// Starts a game from the seed and enters the altar before the test body runs. Subclasses therefore
// pass their flags through the constructor: the scene is already built when the body starts.
class Altar : public ::testing::Test {
 protected:
  explicit Altar(Stored seed = allThree()) : g(std::move(seed)) { g.enter("bridgealtar"); }

  // Selecting comes first, because a tap on the pedestal with no shard selected only brings up the
  // popup.
  void place(Item i) {
    g.select(i);
    g.tap(kPedestalX, kPedestalY);
  }
  // True if at least one of E5 to E11 runs, so expecting false demands that all seven have
  // stopped.
  bool flaresRun() {
    for (int k = 5; k <= 11; ++k)
      if (g.running("E" + std::to_string(k))) return true;
    return false;
  }

  BridgeGame g;
};

// Every order of the three; the third, whichever it is, starts the ending.
class AltarOrder : public Altar, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(AltarOrder, EachShardLeavesTheBarAndTheThirdLeadsToTheRestoration) {
  // Both outlive the loop: afterwards they hold the time and the sound mark of the third
  // placement, from which the finale is measured.
  Micros t0 = 0;
  std::size_t m = 0;
  for (int n = 0; n < 3; ++n) {
    // The parameter gives indexes into the table: {2, 0, 1} places honor, then strength, then
    // spirit.
    const ShardCase& s = kShards[static_cast<std::size_t>(GetParam()[static_cast<std::size_t>(n)])];
    m = g.mark();
    t0 = g.now();
    place(s.item);
    EXPECT_EQ(g.stored(s.placed), 1) << s.placed;
    EXPECT_EQ(g.state().flag(s.item, ItemFlag::pickup), 0);
    // Slots count from 1, so 0 means the item is in none of them.
    EXPECT_EQ(g.state().items.find(info(s.item).id), 0);
    EXPECT_EQ(g.picture(s.picture)->alpha, 1);
    EXPECT_EQ(g.count(m, "sounds/gem.mp3"), 1u);
    EXPECT_EQ(g.count(m, "sounds/chime.mp3"), 1u);
    auto e5 = g.emitter("E5");
    EXPECT_EQ(e5->x, s.x);
    EXPECT_EQ(e5->y, 140);
    EXPECT_FLOAT_EQ(e5->scale(), 0.5f);
    g.wait(50);
    EXPECT_TRUE(g.running(s.sparkle));
    EXPECT_TRUE(flaresRun());
    // The completion is already stored 50 ms after the third shard, long before the ending has
    // played. The test of leaving midway depends on this.
    EXPECT_EQ(g.stored("shardscompleted"), n == 2 ? 1 : 0);
    // Only the first two flares are followed to their end at y 90. After the third, E5 is moved
    // and started again at 2000 ms, so these checks would not hold.
    if (n < 2) {
      // Times count from the placement, not from the wait above; the extra 50 ms lets the step due
      // at 2000 ms take place.
      g.until(t0, 2050);
      EXPECT_FALSE(flaresRun());
      EXPECT_FLOAT_EQ(e5->y, 90);
    }
  }
  // The finale: the rise ends, then the flares and rays burst at 2000 ms.
  g.until(t0, 2050);
  EXPECT_EQ(g.count(m, "sounds/gliss.mp3"), 1u);
  EXPECT_TRUE(g.running("E5"));
  EXPECT_TRUE(g.running("E11"));
  EXPECT_TRUE(g.running("beamE1"));
  // The burst comes from one common spot, no longer from the x of the shard placed last.
  EXPECT_EQ(g.emitter("E5")->x, 240);
  EXPECT_EQ(g.emitter("E5")->y, 120);
  g.tap(kPedestalX, kPedestalY);  // nothing selected: the popup, and the timeline goes on
  EXPECT_TRUE(g.popupShows("The shards of the crystal should be placed here."));
  g.until(t0, 4050);
  EXPECT_FALSE(flaresRun());
  EXPECT_FALSE(g.running("beamE1"));
  EXPECT_TRUE(g.running("flashE1"));
  // Caught partway through its fade: visible at 4050 ms, fully opaque by 5050 ms.
  EXPECT_GT(g.picture("images/shardcomplete.png")->alpha, 0);
  g.until(t0, 5050);
  EXPECT_EQ(g.picture("images/shardcomplete.png")->alpha, 1);
  EXPECT_EQ(g.picture("images/shardofspiritplaced.png")->alpha, 0);
  g.until(t0, 5950);
  // The checks at 5950 and 6050 ms close in on the scene change, which begins at 6000 ms; the new
  // scene is there by 6450 ms.
  EXPECT_EQ(g.state().transitioninprogress, 0);
  g.until(t0, 6050);
  EXPECT_EQ(g.state().transitioninprogress, 1);
  EXPECT_EQ(g.scene(), "bridgealtar");
  g.until(t0, 6450);
  EXPECT_EQ(g.scene(), "endrestore");
  // 24 is the altar's own number: the ending does not replace it in the store, so a restart leads
  // back to the altar.
  EXPECT_EQ(std::get<std::int64_t>(*g.h().saved("scene")), 24);
}

INSTANTIATE_TEST_SUITE_P(SixOrders, AltarOrder,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1}, std::array<int, 3>{2, 1, 0}));

// The knife takes slot 1 and a shard slot 2, so a shard is held but not selected.
class AltarWithOthers : public Altar {
 protected:
  AltarWithOthers() : Altar(holding({}, {Item::knife, Item::redshard})) {}
};

TEST_F(AltarWithOthers, AnotherItemSelectedGetsThePopupAndStaysSelected) {
  g.select(Item::knife);
  const std::size_t m = g.mark();
  g.tap(kPedestalX, kPedestalY);
  EXPECT_TRUE(g.popupShows("The shards of the crystal should be placed here."));
  EXPECT_EQ(g.state().knifeselected, 1);
  EXPECT_EQ(g.state().items[1], "knife");
  EXPECT_EQ(g.state().shardstrengthplaced, 0);
  EXPECT_EQ(g.count(m, "sounds/gem.mp3"), 0u);
  EXPECT_FALSE(flaresRun());
}

// Two placed flags without the completion: the scene must show its state from the store, with no
// placement made.
class AltarTwoPlaced : public Altar {
 protected:
  AltarTwoPlaced() : Altar({{"shardstrengthplaced", 1}, {"shardhonorplaced", 1}}) {}
};

TEST_F(AltarTwoPlaced, PlacedShardsFloatAndSparkleFromTheStartWithoutAFlare) {
  EXPECT_EQ(g.picture("images/shardofstrengthplaced.png")->alpha, 1);
  EXPECT_EQ(g.picture("images/shardofhonorplaced.png")->alpha, 1);
  EXPECT_EQ(g.picture("images/shardofspiritplaced.png")->alpha, 0);
  EXPECT_EQ(g.picture("images/shardcomplete.png")->alpha, 0);
  EXPECT_TRUE(g.running("flashE1"));
  EXPECT_TRUE(g.running("flashE2"));
  EXPECT_FALSE(g.running("flashE3"));
  EXPECT_FALSE(flaresRun());
  EXPECT_FALSE(g.running("beamE1"));
  // Down from 99 to 114 over 3000 ms, then back up.
  auto strength = g.picture("images/shardofstrengthplaced.png");
  const float start = strength->y;
  // Still on the way down after 2700 ms; 3000 ms more lands on the way back up, so y must be below
  // 114 again.
  g.wait(2700);
  EXPECT_GT(strength->y, start);
  g.wait(3000);
  EXPECT_LT(strength->y, 114);
  EXPECT_EQ(g.state().shardscompleted, 0);
}

// Two rises overlap, started at 0 and 1000 ms. The first one's end at 2000 ms stops the emitters
// of both, yet the second keeps moving E5 until it reaches y 90 at about 3000 ms.
TEST_F(Altar, ASecondPlacementMovesTheFlareAndTheFirstRiseStillEndsAtItsTime) {
  const Micros t0 = g.now();
  place(Item::redshard);
  g.until(t0, 1000);
  place(Item::honorshard);
  auto e5 = g.emitter("E5");
  EXPECT_EQ(e5->x, 215);
  g.wait(50);
  EXPECT_TRUE(flaresRun());
  g.until(t0, 2050);
  EXPECT_FALSE(flaresRun());  // the first rise's end stopped them all
  EXPECT_EQ(e5->x, 215);
  g.until(t0, 3100);
  EXPECT_FLOAT_EQ(e5->y, 90);
  EXPECT_EQ(g.state().shardscompleted, 0);
}

TEST_F(Altar, LeavingDuringTheTimelineAndComingBackShowsTheCrystalAndLeadsOn) {
  place(Item::redshard);
  place(Item::spiritshard);
  place(Item::honorshard);
  // Leaves well before the burst at 2000 ms, so the finale has not been seen when the scene is
  // entered again.
  g.wait(1000);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "bridgegazebo");
  EXPECT_EQ(std::get<std::int64_t>(*g.h().saved("shardscompleted")), 1);

  const std::size_t m = g.mark();
  // Steps only until the scene appears, so that the clock below starts at arrival; the lead-on to
  // the ending is timed from there.
  ASSERT_TRUE(g.game().gotoScreen("bridgealtar"));
  while (g.scene() != "bridgealtar") g.engine().step();
  const Micros t0 = g.now();
  g.wait(50);
  EXPECT_EQ(g.picture("images/shardcomplete.png")->alpha, 1);
  for (const ShardCase& s : kShards) {
    EXPECT_EQ(g.picture(s.picture)->alpha, 0);
    EXPECT_TRUE(g.running(s.sparkle));
  }
  EXPECT_TRUE(g.running("beamE1"));
  EXPECT_FALSE(flaresRun());
  // On a return visit the change begins 3000 ms after arrival, not 6000 ms after a placement.
  g.until(t0, 2950);
  EXPECT_EQ(g.state().transitioninprogress, 0);
  g.until(t0, 3050);
  EXPECT_EQ(g.state().transitioninprogress, 1);
  g.until(t0, 3450);
  EXPECT_EQ(g.scene(), "endrestore");
  // The mark was set after leaving, so these counts cover the second visit alone: it shows the
  // finished crystal without replaying the placement or the rise.
  EXPECT_EQ(g.count(m, "sounds/gliss.mp3"), 0u);
  EXPECT_EQ(g.count(m, "sounds/gem.mp3"), 0u);
}

// The whole ending state comes from the seed, so entering the altar is enough to start the 3000 ms
// lead-on.
class AltarComplete : public Altar {
 protected:
  AltarComplete()
      : Altar({{"shardstrengthplaced", 1}, {"shardspiritplaced", 1}, {"shardhonorplaced", 1}, {"shardscompleted", 1}}) {}
};

TEST_F(AltarComplete, ClosingTheGameDuringTheEndingResumesAtTheAltarAndTheEndingAgain) {
  g.wait(3500);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "endrestore");
  g.wait(3000);
  g.game().onSystemEvent("applicationExit");
  g.game().restart();
  ASSERT_TRUE(g.h().settle());
  // The game was closed inside the ending, yet the stored scene is still the altar, which is what
  // makes Continue run the ending again.
  EXPECT_EQ(g.state().scene, 24);
  g.game().gotoscenebynumber();  // the title's Continue
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "bridgealtar");
  g.wait(3500);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "endrestore");
}

}  // namespace
}  // namespace sk::game::testing
