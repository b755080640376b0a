// The forecourt, the temple door and the gong corner: the door's two taps per visit and
// the Temple Key, the Safe Key, the lantern's cut and fall, the gong and the portal home
// with the Shard of Honor's condition.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

constexpr float kDoorX = 239, kDoorY = 169;
constexpr float kGongX = 279, kGongY = 126;
constexpr float kFloorX = 109, kFloorY = 190;  // below the hanging lantern's spot
constexpr float kHangX = 119, kHangY = 53;

TEST(TempleEntrance, LeadsToTheDoorAndTheGongCorner) {
  // Each pair gets a new game, so the second way is not reached through state left by the first.
  for (auto [x, y, target] : {std::tuple{240.0f, 131.0f, "templeentrancedoor"}, {102.0f, 138.0f, "templeentrancegong"}}) {
    TempleGame g;
    g.enter("templeentrance");
    g.tap(x, y);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), target);
  }
}

TEST(TempleEntranceDoor, TheTempleKeyOpensItAndTheNextTapEntersTheHall) {
  TempleGame g(holding({}, "templekey"));
  g.enter("templeentrancedoor");
  EXPECT_FALSE(g.drawn("images/templedooranim1.jpg"));
  g.select(Item::templekey);
  // The mark is set before the tap, so the count covers just the sounds the tap starts.
  const std::size_t m = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_FALSE(g.held(Item::templekey));
  // Using the key also empties its slot in the store, not just the held state.
  EXPECT_EQ(g.boxed("items[1]"), storedId("none"));
  EXPECT_EQ(g.boxed("templedooropen"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/door.mp3"), 1u);
  EXPECT_TRUE(g.drawn("images/templedooranim1.jpg"));
  g.tap(kDoorX, kDoorY);  // while the clip still runs
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeroomone");
}

TEST(TempleEntranceDoor, ClosedWithAnotherItemSelectedItIsLockedAndTheItemStaysSelected) {
  TempleGame g(holding({}, "safekey"));
  g.enter("templeentrancedoor");
  g.select(Item::safekey);
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.popup(), "The door is locked.");
  EXPECT_EQ(g.state().safekeyselected, 1);
  EXPECT_EQ(g.state().templedooropen, 0);
}

TEST(TempleEntranceDoor, OnceOpenEveryVisitReplaysTheOpeningBeforeEntering) {
  TempleGame g({{"templedooropen", 1}});
  g.enter("templeentrancedoor");
  // The stored flag alone does not draw the opening; the first frame appears only after a tap.
  EXPECT_FALSE(g.drawn("images/templedooranim1.jpg"));
  std::size_t m = g.mark();
  g.tap(kDoorX, kDoorY);
  // The last frame comes four steps after the first, 4 x 1/6 s = 667 ms, so at 800 ms the fifth
  // picture must be up while the scene is still the door.
  g.h().wait(800);  // the five frames at rate 6 take 667 ms
  EXPECT_EQ(g.scene(), "templeentrancedoor");
  EXPECT_EQ(g.playsOf(m, "sounds/door.mp3"), 1u);
  EXPECT_TRUE(g.drawn("images/templedooranim5.jpg"));
  // A new mark leaves out the first tap's door sound, so zero here means that entering is silent.
  m = g.mark();
  g.tap(kDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeroomone");
  EXPECT_EQ(g.playsOf(m, "sounds/door.mp3"), 0u);
}

TEST(TempleEntranceGong, TheSwordCutsTheLanternDownAndItIsTakenOnlyOnceItLies) {
  TempleGame g(holding({}, "samuraisword"));
  g.enter("templeentrancegong");
  g.select(Item::samuraisword);
  // Read before the tap, so the checkpoints at 100, 1000 and 1900 share one starting moment.
  const Micros t0 = g.now();
  const std::size_t m = g.mark();
  g.tap(kHangX, kHangY);
  EXPECT_FALSE(g.held(Item::samuraisword));
  EXPECT_EQ(g.boxed("lanterncutdown"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/sword.mp3"), 1u);
  g.until(t0, 100);
  EXPECT_GT(g.alpha("images/slash.png"), 0.0f);
  g.until(t0, 1000);
  EXPECT_EQ(g.alpha("images/slash.png"), 0.0f);
  // The cut is already stored here but the landing is not, so the floor tap must neither pick up
  // the lantern nor bring the drop sound forward.
  g.tap(kFloorX, kFloorY);  // still falling: nothing to take yet
  EXPECT_EQ(g.state().lanterntwopickup, 0);
  EXPECT_EQ(g.playsOf(m, "sounds/drop.mp3"), 0u);
  // The same mark m counted no drop at 1000, so the single one found now belongs to the landing
  // between the two checkpoints.
  g.until(t0, 1900);
  EXPECT_EQ(g.boxed("lanternonfloor"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/drop.mp3"), 1u);
  auto lantern = g.picture("images/lanternpickup.png");
  EXPECT_FLOAT_EQ(lantern->y, 194);
  EXPECT_FLOAT_EQ(lantern->rotation, -30);
  EXPECT_FLOAT_EQ(lantern->x, 118);
  g.tap(kHangX, kHangY);  // the cut lantern's old place does nothing
  EXPECT_EQ(g.popup(), "");
  g.tap(kFloorX, kFloorY);
  EXPECT_TRUE(g.held(Item::lanterntwo));
  EXPECT_FALSE(g.drawn("images/lanternpickup.png"));
}

TEST(TempleEntranceGong, AFallCutShortEndsAtTheNextVisitWithoutTheDrop) {
  TempleGame g(holding({}, "samuraisword"));
  g.enter("templeentrancegong");
  g.select(Item::samuraisword);
  g.tap(kHangX, kHangY);
  // Leaving at once stops the fall after the cut is stored but before lanternonfloor is set, which
  // is the half-finished state the next visit has to complete.
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.state().lanternonfloor, 0);
  const std::size_t m = g.mark();
  g.enter("templeentrancegong");
  EXPECT_EQ(g.boxed("lanternonfloor"), storedNumber(1));
  // The same resting height as after a full fall, reached on entry with no waiting.
  EXPECT_FLOAT_EQ(g.picture("images/lanternpickup.png")->y, 194);
  EXPECT_EQ(g.playsOf(m, "sounds/drop.mp3"), 0u);
}

TEST(TempleEntranceGong, WithoutTheirItemsTheLanternAndTheGongTellOfThemselves) {
  TempleGame g;
  g.enter("templeentrancegong");
  g.tap(kHangX, kHangY);
  EXPECT_EQ(g.popup(), "A lantern hanging from the temple walls.");
  g.tap(kGongX, kGongY);
  EXPECT_EQ(g.popup(), "The ancient gong shines brightly in the sun.");
  EXPECT_FALSE(g.running("flashE1"));
}

TEST(TempleEntranceGong, TheMalletStrikesTheGongOnceAndThePortalRunsOnEveryVisit) {
  TempleGame g(holding({}, "mallet"));
  g.enter("templeentrancegong");
  g.select(Item::mallet);
  std::size_t m = g.mark();
  g.tap(kGongX, kGongY);
  EXPECT_FALSE(g.held(Item::mallet));
  EXPECT_EQ(g.boxed("gonghit"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/gong.mp3"), 1u);
  EXPECT_TRUE(g.running("flashE1"));
  // The second tap comes with the mallet gone and gonghit set: no text and no second strike,
  // unlike the untouched gong, which describes itself.
  m = g.mark();
  g.tap(kGongX, kGongY);
  EXPECT_EQ(g.popup(), "");
  EXPECT_EQ(g.playsOf(m, "sounds/gong.mp3"), 0u);
  // Going out and back enters the scene anew, with no mallet left to strike again, so the flash
  // must start from the stored gonghit.
  g.enter("templeentrance");
  g.enter("templeentrancegong");
  EXPECT_TRUE(g.running("flashE1"));
}

// One starting state and what a single floor tap must give: the popup text, empty for none, and
// the scene the player ends in. CaseName turns name into part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct FloorCase {
  const char* name;
  Stored stored;
  const char* popup;
  const char* scene;
};

class GongFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(GongFloor, LeadsHomeOnlyOnceTheShardIsTaken) {
  const FloorCase& c = GetParam();
  TempleGame g(c.stored);
  g.enter("templeentrancegong");
  const std::size_t m = g.mark();
  g.tap(kFloorX, kFloorY);
  // The popup is checked straight after the tap, before settling runs any frames.
  EXPECT_EQ(g.popup(), c.popup);
  // Differs from shardTaken only by the missing honorshardremove, so the shard alone decides
  // between the warning and the journey.
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), c.scene);
  // With gong, lantern and shard all done, the same tap travels.
  auto portal = g.plays(m, "sounds/portal.mp3");
  // The expected count follows from the case's scene: one portal sound when it is kingdombridge,
  // none when the player stays.
  ASSERT_EQ(portal.size(), std::string(c.scene) == "kingdombridge" ? 1u : 0u);
  // Cases that stay have no sound to look at, so portal[0] is read only when there is one.
  if (!portal.empty()) {
    EXPECT_EQ(portal[0].channel, 4);
  }
}

// The cases add one condition after another: no gong, no popup and no journey; gong without the
// shard, a warning; both, the bridge. The last has gong and shard done but the lantern still
// lying, lanternonfloor set and lanterntworemove not, and there the tap must not travel.
INSTANTIATE_TEST_SUITE_P(
    Temple, GongFloor,
    ::testing::Values(
        FloorCase{"nothingDone", {}, "", "templeentrancegong"},
        FloorCase{"gongUnstruckLanternTaken", {{"lanterncutdown", 1}, {"lanterntworemove", 1}}, "", "templeentrancegong"},
        FloorCase{"shardNotTaken",
                  {{"gonghit", 1}, {"lanterncutdown", 1}, {"lanterntworemove", 1}},
                  "You must find the Shard of Honor before proceeding.",
                  "templeentrancegong"},
        FloorCase{"shardTaken",
                  {{"gonghit", 1}, {"lanterncutdown", 1}, {"lanterntworemove", 1}, {"honorshardremove", 1}},
                  "",
                  "kingdombridge"},
        FloorCase{"lanternLyingFirst",
                  {{"gonghit", 1}, {"lanterncutdown", 1}, {"lanternonfloor", 1}, {"honorshardremove", 1}},
                  "",
                  "templeentrancegong"}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
