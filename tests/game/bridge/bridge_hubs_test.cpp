// The hub views: each exit leads to its close-up (footsteps only at the tunnel's stone
// door), the first of two quick touches wins, the far views follow their flags, and the
// mushroom house's fog drifts between the background and the cap's cover.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// One exit: the hub, a touch point within the exit's area, the scene it leads to, and the key
// under which the pending transition is stashed.
struct ExitCase {
  const char* hub;
  float x, y;
  const char* to;
  const char* key;
  bool footsteps;
};
class HubExit : public ::testing::TestWithParam<ExitCase> {};

// Looks at the exit twice: right after the tap, when the transition must be marked, stashed and
// sounding, and again once the game has settled in the target scene.
TEST_P(HubExit, LeadsToItsSceneWithFootstepsOnlyAtTheStoneDoor) {
  const ExitCase c = GetParam();
  BridgeGame g;
  g.enter(c.hub);
  // Set after entering, so that sounds from the arrival do not count as the exit's footsteps.
  const std::size_t m = g.mark();
  g.tap(c.x, c.y);
  EXPECT_EQ(g.state().transitioninprogress, 1);
  EXPECT_TRUE(g.pending(Registry::transitionStash, c.key));
  const auto steps = g.plays(m, "sounds/hardsteps.mp3");
  // Has to stop the test on a wrong count, because the channel check reads the first entry.
  ASSERT_EQ(steps.size(), c.footsteps ? 1u : 0u);
  if (c.footsteps) {
    EXPECT_EQ(steps[0].channel, 3);
  }
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), c.to);
}

// Only the tunnel's middle exit, to tunnelbottom, expects footsteps; its two neighbours share the
// same stash key but stay silent.
INSTANTIATE_TEST_SUITE_P(
    Hubs, HubExit,
    ::testing::Values(ExitCase{"bridgegazebo", 103, 167, "bridgepodium", "onTouchshackb", false},
                      ExitCase{"bridgegazebo", 247, 167, "bridgehonorgate", "onTouchshackb", false},
                      ExitCase{"bridgegazebo", 389, 186, "bridgealtar", "onTouchshackb", false},
                      ExitCase{"tunnel", 128, 128, "tunnelpodium", "onTouchshackc", false},
                      ExitCase{"tunnel", 261, 128, "tunnelbottom", "onTouchshackc", true},
                      ExitCase{"tunnel", 397, 128, "tunnelstars", "onTouchshackc", false},
                      ExitCase{"mushroomhouse", 122, 185, "mushroompodium", "onTouchshackb", false},
                      ExitCase{"mushroomhouse", 327, 167, "mushroomhousedoor", "onTouchshackb", false},
                      ExitCase{"mushroomhouseinside", 141, 104, "mushroomhouselights", "onTouchshackb", false},
                      ExitCase{"mushroomhouseinside", 163, 214, "mushroomhousesafe", "onTouchshackb", false},
                      ExitCase{"mushroomhouseinside", 402, 197, "mushroomhousedesk", "onTouchshackb", false}));

// The second tap goes to the stone door on purpose: it is the one exit with a sound, so an
// accepted touch would be heard as well as seen in the scene reached.
TEST(Hubs, TwoQuickTouchesLeadToTheFirstTargetAndTheBackArrowGoesQuietly) {
  BridgeGame g;
  g.enter("tunnel");
  g.tap(128, 128);
  // Short enough that the first transition is still under way when the second tap comes.
  g.wait(100);
  const std::size_t m = g.mark();
  g.tap(261, 128);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelpodium");
  EXPECT_TRUE(g.plays(m, "sounds/hardsteps.mp3").empty());

  // Entered afresh for the second half: leaving by the back arrow must not sound the door's
  // footsteps either.
  g.enter("tunnel");
  const std::size_t m2 = g.mark();
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelentrance");
  EXPECT_TRUE(g.plays(m2, "sounds/hardsteps.mp3").empty());
}

// The gazebo's far views: the two shard pictures share one spot and never show together.
struct GazeboCase {
  // Three stored flags, then which of the two shard pictures must show for them.
  int strength, spirit, honorkey;
  bool strengthShown, spiritShown;
};
class GazeboFar : public ::testing::TestWithParam<GazeboCase> {};

// The flags are seeded before the scene is entered, so the pictures are checked as the scene first
// sets them up.
TEST_P(GazeboFar, TheFarViewsFollowTheAltarAndTheGate) {
  const GazeboCase c = GetParam();
  BridgeGame g({{"shardstrengthplaced", c.strength}, {"shardspiritplaced", c.spirit}, {"honorkeyplaced", c.honorkey}});
  g.enter("bridgegazebo");
  EXPECT_EQ(g.shows("images/strengthshardafar.jpg"), c.strengthShown);
  EXPECT_EQ(g.shows("images/spiritshardafar.jpg"), c.spiritShown);
  // The gate's view depends on its own key alone, whatever the shards say.
  EXPECT_EQ(g.shows("images/honorgaterevealafar.jpg"), c.honorkey == 1);
}

// The spirit shard alone shows neither picture. It needs the strength shard placed too, and then
// replaces that one's view: {1, 0} shows strength, {1, 1} shows spirit.
INSTANTIATE_TEST_SUITE_P(Flags, GazeboFar,
                         ::testing::Values(GazeboCase{0, 0, 0, false, false}, GazeboCase{1, 0, 0, true, false},
                                           GazeboCase{0, 1, 0, false, false}, GazeboCase{1, 1, 0, false, true},
                                           GazeboCase{0, 0, 1, false, false}, GazeboCase{1, 1, 1, false, true}));

TEST(Hubs, TheLitLampsShowFromTheRoomOnlyOnceTheEggIsInTheNest) {
  // Each value gets a new game, so the flag is in the store before the room is built.
  for (int egg : {0, 1}) {
    BridgeGame g({{"goldeneggplaced", egg}});
    g.enter("mushroomhouseinside");
    EXPECT_EQ(g.shows("images/mushroomlightsafar.jpg"), egg == 1);
  }
}

TEST(Hubs, TheFogDriftsBehindTheCapFromArrivalAndGoesWithTheScene) {
  BridgeGame g;
  g.enter("mushroomhouse");
  EXPECT_TRUE(g.running("fogE1"));
  EXPECT_TRUE(g.running("fogE2"));
  // Background, the two fog groups, then the cover above them.
  const auto& kids = g.view().children();
  // Gives a child's position in the scene's view. Later children are drawn over earlier ones, so
  // comparing positions checks what covers what.
  auto indexOf = [&](const DisplayObject* o) {
    return std::find_if(kids.begin(), kids.end(), [o](const ObjectRef& k) { return k.get() == o; }) - kids.begin();
  };
  // The emitter sits inside a group, and it is the group that is a direct child of the view, hence
  // the parent.
  const auto fog1 = indexOf(g.emitter("fogE1")->parent());
  const auto fog2 = indexOf(g.emitter("fogE2")->parent());
  EXPECT_GT(fog1, indexOf(g.picture("images/mushroomhouse.jpg").get()));
  EXPECT_GT(fog2, fog1);
  EXPECT_GT(indexOf(g.picture("images/mushroomtopcover.png").get()), fog2);
  g.back();
  ASSERT_TRUE(g.h().settle());
  // Leaving must remove the emitter itself, not just stop it; entering again then has to create
  // and start a new one.
  EXPECT_FALSE(g.emitter("fogE1"));
  g.enter("mushroomhouse");
  EXPECT_TRUE(g.running("fogE1"));
}

// Every scene of this area leads back to its parent with the back sound.
struct BackCase {
  // A scene and the one its back arrow must lead to, which need not be a hub: the inside of the
  // mushroom house goes back to its door.
  const char* from;
  const char* to;
};
class BridgeSceneBack : public ::testing::TestWithParam<BackCase> {};

// The sound is checked before settling, since it belongs to the tap and not to the arrival:
// exactly one play, on channel 2.
TEST_P(BridgeSceneBack, TheBackArrowLeadsToTheParentScene) {
  BridgeGame g;
  g.enter(GetParam().from);
  const std::size_t m = g.mark();
  g.back();
  const auto back = g.plays(m, "sounds/back.mp3");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].channel, 2);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), GetParam().to);
}

// Each case is named after the scene it starts from, so a scene may appear only once here: test
// names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BridgeSceneBack,
    ::testing::Values(BackCase{"bridgemushroom", "kingdombridge"}, BackCase{"bridgewell", "kingdombridge"},
                      BackCase{"bridgegazebo", "kingdombridge"}, BackCase{"bridgepodium", "bridgegazebo"},
                      BackCase{"bridgealtar", "bridgegazebo"}, BackCase{"bridgehonorgate", "bridgegazebo"},
                      BackCase{"mushroomhouse", "tunnelentrance"}, BackCase{"tunnel", "tunnelentrance"},
                      BackCase{"mushroomhouseinside", "mushroomhousedoor"}, BackCase{"tunnelpodium", "tunnel"},
                      BackCase{"spiritgate", "tunnelbottom"}),
    [](const auto& info) { return std::string(info.param.from); });

}  // namespace
}  // namespace sk::game::testing
