// The lantern room: the shared pull lock of the eight lamps, the two hooks (each Lantern
// hangs on its own hook whichever is tapped, the popup only with both empty and neither
// selected), the door that opens at a creation only, once, and the walls' indicators.
#include <gtest/gtest.h>

#include <string>

#include "game/temple/zen.h"
#include "tests/game/support/case_name.h"
#include "tests/game/temple/zen_fixture.h"

namespace sk::game::testing {
namespace {

// Each test builds its own game from a map of stored keys, enters a scene by name, taps at fixed
// points and reads back stored keys, picture alphas, sound counts and running effects. A mark
// taken before an action limits a sound count to what follows it. Creating the scene is an action
// in itself: the door's opening and the wall pictures are decided there, so several tests leave
// the room and enter it again. Timed checks take the clock at the tap or the entry and step to
// offsets in milliseconds from it.
constexpr const char* kScene = "templelanterns";
constexpr float kLamp1X = 34, kLamp1Y = 78, kLamp3X = 371;
constexpr float kUpperX = 111, kUpperY = 78, kLowerX = 402, kLowerY = 96;
constexpr float kDoorX = 243, kDoorY = 160;
constexpr const char* kPull = "sounds/mechanical.mp3";
constexpr const char* kLanterns = "The lanterns of the temple glow brightly.";

// The right wall and both Lanterns as the door wants them.
Stored doorready(Stored s = {}) {
  // These five keys overwrite whatever the passed map holds, so a test that wants one condition
  // unmet must change that key after this call.
  s["lanternrightwallcolorpos"] = 1;
  s["lanternrsymbol1pos"] = 2;
  s["lanternrsymbol4pos"] = 2;
  s["lantern1placed"] = 1;
  s["lantern2placed"] = 1;
  return s;
}

// The clock is read right after the first tap, so the offsets count from the start of the pull.
// The checks at 750 and 810 ms stand on either side of its end at 800.
TEST(LanternPull, OneLampMovesAtATimeAndRestsAfter800Ms) {
  ZenGame g;
  g.enter(kScene);
  const auto m = g.mark();
  g.tap(kLamp1X, kLamp1Y);
  const Micros t0 = g.now();
  g.until(t0, 300);
  EXPECT_GT(g.alpha("images/lantern1glow.png"), 0);
  // A different lamp is tapped while the first one moves. The count staying at 1 shows that the
  // lock is shared and not kept per lamp.
  g.tap(kLamp3X, kLamp1Y);
  EXPECT_EQ(g.count(m, kPull), 1u);
  g.until(t0, 400);
  // Halfway through the 800 ms the lamp hangs 10 lower than its resting y of 77.
  EXPECT_FLOAT_EQ(g.picture("images/lantern1.png")->y, 87);
  g.until(t0, 750);
  g.tap(kLamp3X, kLamp1Y);
  EXPECT_EQ(g.count(m, kPull), 1u);
  g.until(t0, 810);
  EXPECT_FLOAT_EQ(g.picture("images/lantern1.png")->y, 77);
  EXPECT_FLOAT_EQ(g.picture("images/lantern1glow.png")->y, 77);
  EXPECT_EQ(g.alpha("images/lantern1glow.png"), 0);
  g.tap(kLamp3X, kLamp1Y);
  EXPECT_EQ(g.count(m, kPull), 2u);
}

// Nothing here waits out the 800 ms, so hanging a Lantern must not depend on the pull lock.
TEST(LanternPull, ALanternCanBeHungWhileALampMoves) {
  ZenGame g(holding({}, {Item::lanternone}));
  g.enter(kScene);
  g.tap(kLamp1X, kLamp1Y);
  g.select(Item::lanternone);
  g.tap(kUpperX, kUpperY);
  EXPECT_EQ(g.stored("lantern1placed"), 1);
}

struct Hang {
  const char* name;
  Item item;
  float x, y;
  // The expected picture and flag follow the item and not the tapped point.
  const char* shows;
  const char* flag;
};
// Each Lantern has one row on its own hook and one on the other, and both rows expect the same
// picture and flag.
const Hang kHangs[] = {
    {"LanternOneOnTheUpperHook", Item::lanternone, kUpperX, kUpperY, "images/lantern2.png", "lantern1placed"},
    {"LanternOneOnTheLowerHookHangsUpper", Item::lanternone, kLowerX, kLowerY, "images/lantern2.png", "lantern1placed"},
    {"LanternTwoOnTheLowerHook", Item::lanterntwo, kLowerX, kLowerY, "images/lantern8.png", "lantern2placed"},
    {"LanternTwoOnTheUpperHookHangsLower", Item::lanterntwo, kUpperX, kUpperY, "images/lantern8.png", "lantern2placed"},
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Hang.
// Failure messages then show the row's name instead of its raw bytes.
void PrintTo(const Hang& h, std::ostream* os) { *os << h.name; }
class LanternHang : public ::testing::TestWithParam<Hang> {};

TEST_P(LanternHang, EachLanternHangsOnItsOwnHook) {
  const Hang& h = GetParam();
  ZenGame g(holding({}, {h.item}));
  g.enter(kScene);
  // The picture must be hidden first, or the alpha of 1 after the tap would prove nothing.
  EXPECT_EQ(g.alpha(h.shows), 0);
  g.select(h.item);
  const auto m = g.mark();
  g.tap(h.x, h.y);
  EXPECT_EQ(g.count(m, "sounds/drop.mp3"), 1u);
  EXPECT_EQ(g.stored(h.flag), 1);
  EXPECT_EQ(g.alpha(h.shows), 1);
  EXPECT_EQ(g.state().flag(h.item, ItemFlag::pickup), 0);
  EXPECT_EQ(g.storedText("items[1]"), "none");
  EXPECT_EQ(g.count(m, kPull), 0u);  // a hang is no pull
}
INSTANTIATE_TEST_SUITE_P(Hooks, LanternHang, ::testing::ValuesIn(kHangs),
                         CaseName());

TEST(LanternHooks, BothEmptyAndNothingFittingSelectedShowsThePopup) {
  ZenGame g(holding({}, {Item::mask}));
  g.enter(kScene);
  g.tap(kUpperX, kUpperY);
  EXPECT_TRUE(g.popupShows(kLanterns));
  g.select(Item::mask);  // another item counts as none
  // Without this pause the second check could be met by the first popup still on screen.
  g.wait(3500);
  g.tap(kLowerX, kLowerY);
  EXPECT_TRUE(g.popupShows(kLanterns));
  EXPECT_EQ(g.state().maskselected, 1);
}

TEST(LanternHooks, WithOneHungTheEmptyHookDoesNothing) {
  Stored s;
  s["lantern1placed"] = 1;
  ZenGame g(s);
  g.enter(kScene);
  const auto m = g.mark();
  // The Lantern already hung on the upper hook is enough to silence the popup on the empty lower
  // one.
  g.tap(kLowerX, kLowerY);
  EXPECT_FALSE(g.popupShowing());
  g.tap(kUpperX, kUpperY);  // the hung lamp dips
  EXPECT_EQ(g.count(m, kPull), 1u);
}

TEST(LanternDoor, ClosedItSaysLocked) {
  ZenGame g;
  g.enter(kScene);
  g.tap(kDoorX, kDoorY);
  EXPECT_TRUE(g.popupShows("The door is locked."));
  EXPECT_EQ(g.scene(), kScene);
}

TEST(LanternDoor, HangingTheSecondLanternOpensItOnlyAtTheNextCreation) {
  // Order matters here: the helper marks both Lanterns as placed, and the next line takes the
  // second one back.
  Stored s = doorready(holding({}, {Item::lanterntwo}));
  s["lantern2placed"] = 0;
  ZenGame g(s);
  g.enter(kScene);
  g.select(Item::lanterntwo);
  g.tap(kLowerX, kLowerY);
  EXPECT_EQ(g.stored("lantern2placed"), 1);
  // All five door conditions hold now, yet the room on screen does not check them again.
  EXPECT_EQ(g.stored("lanternroomdoorunlocked"), 0);
  // Going to another scene makes the next entry a new creation, which is when the door is decided.
  g.enter("templelanternssafe");
  const auto m = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.stored("lanternroomdoorunlocked"), 1);
  EXPECT_EQ(g.count(m, "sounds/softsparkle.mp3"), 1u);
}

TEST(LanternDoor, TheOpeningRunsItsEyesThenTheDoorShowsAndLeads) {
  ZenGame g(doorready());
  // The mark comes before the entry because the creation itself starts the sounds counted below.
  const auto m = g.mark();
  g.enter(kScene);
  const Micros t0 = g.now();
  // The unlock is stored as the opening starts, not when it ends, which is what lets a player
  // leave halfway.
  EXPECT_EQ(g.stored("lanternroomdoorunlocked"), 1);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(g.running("eyeE" + std::to_string(k))) << k;
  EXPECT_EQ(g.alpha("images/lanternsdooropen.jpg"), 0);
  g.tap(kDoorX, kDoorY);  // opening: nothing, no popup
  EXPECT_FALSE(g.popupShowing());
  EXPECT_EQ(g.scene(), kScene);
  g.until(t0, 1510);
  EXPECT_EQ(g.alpha("images/lanternsdooropen.jpg"), 1);
  EXPECT_EQ(g.count(m, "sounds/door.mp3"), 1u);
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(g.running("eyeE" + std::to_string(k))) << k;
  g.tap(kDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templezen");
  EXPECT_EQ(g.count(m, "sounds/hardsteps.mp3"), 1u);
}

TEST(LanternDoor, LeavingMidOpeningLeavesItOpenAndLaterVisitsRunNoEffect) {
  ZenGame g(doorready());
  g.enter(kScene);
  // The player leaves before the open door has shown. The second creation finds the stored unlock
  // and draws the door open at once, with no eyes and no sparkle.
  g.back();
  ASSERT_TRUE(g.h().settle());
  const auto m = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.alpha("images/lanternsdooropen.jpg"), 1);
  EXPECT_FALSE(g.running("eyeE1"));
  EXPECT_EQ(g.count(m, "sounds/softsparkle.mp3"), 0u);
  g.tap(kDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templezen");
}

struct Indicator {
  const char* key;
  int value;
  const char* file;
};
TEST(LanternIndicators, TheWallsShowAsTheyStoodAtCreation) {
  const Indicator rows[] = {{"lanternsymbolcolorpos", 1, "images/lanternleftwallcolorpos1.jpg"},
                            {"lanternsymbolcolorpos", 2, "images/lanternleftwallcolorpos2.jpg"},
                            {"lanternsymbolcolorpos", 4, "images/lanternleftwallcolorpos4.jpg"},
                            {"lanternrightwallcolorpos", 2, "images/rwallrotate1afar.jpg"},
                            {"lanternrightwallcolorpos", 3, "images/rwallrotate2afar.jpg"},
                            {"lanternrightwallcolorpos", 4, "images/rwallrotate3afar.jpg"},
                            {"lanternleftwallunlocked", 1, "images/lanternleftwallsafeopen.jpg"}};
  for (const Indicator& r : rows) {
    Stored s;
    // Left colour 3 and right colour 1 have no picture in the table, so this base shows none of
    // the seven. The row then changes one key: with lanternsymbolcolorpos at 2, only
    // lanternleftwallcolorpos2.jpg may have alpha 1.
    s["lanternsymbolcolorpos"] = 3;
    s["lanternrightwallcolorpos"] = 1;
    s[r.key] = r.value;
    ZenGame g(s);
    g.enter(kScene);
    // Every row is compared with all seven pictures, so a stray second indicator fails too. The
    // names are compared as std::string because == on two char pointers would compare addresses.
    for (const Indicator& other : rows)
      EXPECT_EQ(g.alpha(other.file), std::string(other.file) == r.file ? 1 : 0) << r.key << "=" << r.value << ": " << other.file;
  }
}

}  // namespace
}  // namespace sk::game::testing
