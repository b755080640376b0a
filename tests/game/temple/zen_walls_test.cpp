// The lantern room's walls: the left wall's tile and switch locks (independent of each
// other), the colour sets as a table, the tap that opens the hatch mid-slide, the bottom
// switch behind it; the right wall's symbols under their shared lock.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/temple/zen_fixture.h"

namespace sk::game::testing {
namespace {

constexpr const char* kLeft = "templelanternssafe";
constexpr const char* kRight = "templelanternscolorwall";
constexpr float kTileY[4] = {37, 92, 147, 201};
constexpr float kPlaceOne = 66, kPlaceTwo = 288;
constexpr float kTopX = 400, kTopY = 67, kBottomX = 396, kBottomY = 172;
constexpr const char* kColours[4] = {"red", "blue", "yellow", "green"};

std::string layer(int tile, const char* colour) { return "images/" + std::to_string(tile) + colour + ".png"; }
// The colour each tile shows, as its words' first letters.
std::string colours(ZenGame& g) {
  std::string out;
  for (int t = 1; t <= 4; ++t)
    for (const char* c : kColours)
      if (g.alpha(layer(t, c)) == 1) out += c[0];
  return out;
}

TEST(LeftWallColours, EachSetShowsItsTableAndTheSwitchWrapsFrom4To1) {
  const char* sets[5] = {"", "brgy", "gbyr", "ygrb", "rybg"};
  ZenGame g;
  g.enter(kLeft);
  EXPECT_EQ(colours(g), sets[1]);
  const auto m = g.mark();
  for (int turn = 1; turn <= 4; ++turn) {
    g.tap(kTopX, kTopY);
    const int set = turn % 4 + 1;
    EXPECT_EQ(g.stored("lanternsymbolcolorpos"), set);
    EXPECT_EQ(colours(g), sets[set]) << "set " << set;
    g.wait(520);
  }
  EXPECT_EQ(g.count(m, "sounds/mechturn.mp3"), 4u);
}

TEST(LeftWallLocks, TilesShareOneSecondTheSwitchHalfASecondAndTheyDoNotBlockEachOther) {
  ZenGame g;
  g.enter(kLeft);
  const auto m = g.mark();
  g.tap(kPlaceOne, kTileY[0]);
  EXPECT_EQ(g.stored("lanternsymbol1pos"), 2);
  g.tap(kPlaceOne, kTileY[1]);  // within the tile lock
  EXPECT_EQ(g.stored("lanternsymbol2pos"), 1);
  g.tap(kTopX, kTopY);  // the switch while a tile slides
  EXPECT_EQ(g.stored("lanternsymbolcolorpos"), 2);
  g.tap(kTopX, kTopY);  // within the switch lock
  EXPECT_EQ(g.stored("lanternsymbolcolorpos"), 2);
  g.wait(1050);
  EXPECT_FLOAT_EQ(g.picture(layer(1, "green"))->x, kPlaceTwo);
  EXPECT_FLOAT_EQ(g.picture(layer(1, "red"))->x, kPlaceTwo);
  g.tap(kPlaceTwo, kTileY[0]);  // the red layer moved with it and takes the touch
  EXPECT_EQ(g.stored("lanternsymbol1pos"), 1);
  EXPECT_EQ(g.count(m, "sounds/doordrag.mp3"), 2u);
}

TEST(LeftWallLocks, ATileTouchedInTheSwitchsHalfSecondSlides) {
  ZenGame g;
  g.enter(kLeft);
  const auto m = g.mark();
  g.tap(kTopX, kTopY);
  const Micros t0 = g.now();
  g.until(t0, 200);
  g.tap(kPlaceOne, kTileY[2]);  // the switch lock is taken, the tile lock free
  EXPECT_EQ(g.stored("lanternsymbol3pos"), 2);
  EXPECT_EQ(g.count(m, "sounds/doordrag.mp3"), 1u);
  g.until(t0, 400);
  g.tap(kTopX, kTopY);  // still within the switch's 500 ms
  EXPECT_EQ(g.stored("lanternsymbolcolorpos"), 2);
  EXPECT_EQ(g.count(m, "sounds/mechturn.mp3"), 1u);
}

TEST(LeftWallHatch, TheSolvingSlideOpensItAtOnceAndFreezesTheWall) {
  Stored s;
  s["lanternsymbolcolorpos"] = 3;
  s["lanternsymbol2pos"] = 2;
  ZenGame g(s);
  g.enter(kLeft);
  EXPECT_EQ(g.alpha("images/botswitchopen.jpg"), 0);
  const auto m = g.mark();
  g.tap(kPlaceOne, kTileY[2]);
  EXPECT_EQ(g.stored("lanternleftwallunlocked"), 1);
  EXPECT_EQ(g.alpha("images/botswitchopen.jpg"), 1);
  EXPECT_EQ(g.count(m, "sounds/hatchopen.mp3"), 1u);
  g.wait(1100);
  g.tap(kPlaceTwo, kTileY[2]);
  g.tap(kTopX, kTopY);
  EXPECT_EQ(g.stored("lanternsymbol3pos"), 2);
  EXPECT_EQ(g.stored("lanternsymbolcolorpos"), 3);
  EXPECT_EQ(g.count(m, "sounds/hatchopen.mp3"), 1u);
}

TEST(LeftWallHatch, ALaterVisitOpensWithTheHatchOpenAndTheTilesInPlace) {
  Stored s;
  s["lanternsymbolcolorpos"] = 3;
  s["lanternsymbol2pos"] = s["lanternsymbol3pos"] = 2;
  s["lanternleftwallunlocked"] = 1;
  ZenGame g(s);
  const auto m = g.mark();
  g.enter(kLeft);
  EXPECT_EQ(g.alpha("images/botswitchopen.jpg"), 1);
  EXPECT_FLOAT_EQ(g.picture(layer(2, "blue"))->x, kPlaceTwo);
  EXPECT_FLOAT_EQ(g.picture(layer(1, "red"))->x, kPlaceOne);
  EXPECT_EQ(colours(g), "ygrb");
  g.tap(kPlaceOne, kTileY[0]);
  EXPECT_EQ(g.stored("lanternsymbol1pos"), 1);
  EXPECT_EQ(g.count(m, "sounds/hatchopen.mp3"), 0u);
}

TEST(LeftWallBottomSwitch, ShutItDoesNothingOpenEveryTapTurnsTheRightWall) {
  ZenGame shut;
  shut.enter(kLeft);
  shut.tap(kBottomX, kBottomY);
  EXPECT_EQ(shut.stored("lanternrightwallcolorpos"), 2);
  EXPECT_FALSE(shut.clip("images/botswitch2.jpg").visible);

  Stored s;
  s["lanternleftwallunlocked"] = 1;
  ZenGame g(s);
  g.enter(kLeft);
  EXPECT_FALSE(g.clip("images/lanternswitchtop4.jpg").visible);
  const int want[] = {3, 4, 1, 2};
  for (int v : want) {
    g.tap(kBottomX, kBottomY);  // however fast
    EXPECT_EQ(g.stored("lanternrightwallcolorpos"), v);
  }
  EXPECT_TRUE(g.clip("images/botswitch2.jpg").visible);
}

// The bottom switch has no lock: a tap while its clip plays starts it again from the
// first frame, and it comes to rest on its fourth.
TEST(LeftWallBottomSwitch, ATapWhileItPlaysStartsItAgainFromTheFirstFrame) {
  Stored s;
  s["lanternleftwallunlocked"] = 1;
  ZenGame g(s);
  g.enter(kLeft);
  const auto m = g.mark();
  g.tap(kBottomX, kBottomY);
  flickreel::Clip& sw = g.clip("images/botswitch2.jpg");
  const Micros t0 = g.now();
  g.stepUntil([&] { return sw.currentFrame() >= 3; });
  ASSERT_LT(g.now() - t0, ms(500)) << "still playing";
  g.tap(kBottomX, kBottomY);
  EXPECT_EQ(sw.currentFrame(), 1);
  EXPECT_EQ(g.stored("lanternrightwallcolorpos"), 4);
  EXPECT_EQ(g.count(m, "sounds/mechturn.mp3"), 2u);
  g.wait(800);
  EXPECT_EQ(sw.currentFrame(), 4);  // "images/botswitch1.jpg"
}

TEST(RightWall, SymbolsToggleUnderOneSharedLockAndLandAfterTheFade) {
  Stored s;
  s["lanternrsymbol4pos"] = 2;
  s["lanternrightwallcolorpos"] = 3;
  ZenGame g(s);
  g.enter(kRight);
  EXPECT_FLOAT_EQ(g.picture("images/rwallsymbol1.png")->y, 76);  // symbol 4, high
  EXPECT_FLOAT_EQ(g.picture("images/rwallsymbol4.png")->y, 172);
  EXPECT_EQ(g.alpha("images/rwallrotate2.jpg"), 1);
  EXPECT_EQ(g.alpha("images/rwallrotate1.jpg"), 0);
  const auto m = g.mark();
  g.tap(65, 172);
  EXPECT_EQ(g.stored("lanternrsymbol1pos"), 2);
  g.tap(187, 172);  // within the lock
  EXPECT_EQ(g.stored("lanternrsymbol2pos"), 1);
  g.wait(450);
  EXPECT_FLOAT_EQ(g.picture("images/rwallsymbol4.png")->y, 76);
  EXPECT_EQ(g.alpha("images/rwallsymbol4.png"), 1);
  g.tap(412, 76);
  EXPECT_EQ(g.stored("lanternrsymbol4pos"), 1);
  EXPECT_EQ(g.count(m, "sounds/twinkle.mp3"), 2u);
}

}  // namespace
}  // namespace sk::game::testing
