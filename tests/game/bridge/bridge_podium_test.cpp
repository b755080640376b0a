// The podium dials: the angle of every position, a turn of 40 degrees per touch that
// never goes back, the 750 ms lock, the glow's run, the wrap from 9 to 1, and the
// position stored at the touch.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "game/bridge/podiumdial.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// Both dials run through the same parameterised tests, with a Dial record supplying scene, key,
// pictures, touch point and expected positions. Position p of 1 to 9 stands at 40 * (p - 1)
// degrees, so 4 is 120 and 9 is 320. A touch stores the next position at once while the picture
// turns for the length of the lock, so the tests read the key right after the tap and the angle
// during or after a wait. Position 1 has two angles: 360 when a turn has just reached it, 0 on
// entry.
constexpr int kTurnMs = 750;

struct Dial {
  const char* scene;
  const char* key;
  const char* picture;
  const char* glow;
  float x, y;
  int fresh;     // the position of a new game
  // Written out rather than computed, so the wrap is checked against a table and not against a
  // second copy of the formula.
  int after[9];  // the positions after each of nine touches from there
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Dial;
// failures then print the scene name.
void PrintTo(const Dial& d, std::ostream* os) { *os << d.scene; }

const Dial kBridge{"bridgepodium", "bridgepodiumpos", "images/gazebopodiumrotate.png", "images/gp1.png", 242, 140, 1, {2, 3, 4, 5, 6, 7, 8, 9, 1}};
// Starting from 3, this dial wraps at the seventh touch, while the bridge dial wraps at the ninth.
const Dial kTunnel{"tunnelpodium", "tunnelpodiumpos", "images/tunnelpodium.png", "images/tp1.png", 251, 125, 3, {4, 5, 6, 7, 8, 9, 1, 2, 3}};

class PodiumDial : public ::testing::TestWithParam<Dial> {
 protected:
  void turn(BridgeGame& g) {
    g.tap(GetParam().x, GetParam().y);
    // The extra 40 ms carry the clock past the lock, so a following touch is accepted.
    g.wait(kTurnMs + 40);
  }
  float angle(BridgeGame& g) { return g.picture(GetParam().picture)->rotation; }
  int position(BridgeGame& g) { return static_cast<int>(g.stored(GetParam().key)); }
};

TEST_P(PodiumDial, EveryPositionShowsItsAngleOnEntry) {
  for (int p = 1; p <= 9; ++p) {
    BridgeGame g({{GetParam().key, p}});
    g.enter(GetParam().scene);
    EXPECT_FLOAT_EQ(angle(g), 40.0f * static_cast<float>(p - 1)) << "position " << p;
  }
}

TEST_P(PodiumDial, NineTurnsGoRoundOnceForwardsToTheStartingPosition) {
  BridgeGame g;
  g.enter(GetParam().scene);
  // The key's entry holds a pointer to member, which reads the live field by name. The table in
  // after[] counts from this position, hence the assert.
  ASSERT_EQ(g.state().*findKey(GetParam().key)->field, GetParam().fresh);
  EXPECT_FLOAT_EQ(angle(g), 40.0f * static_cast<float>(GetParam().fresh - 1));
  const std::size_t m = g.mark();
  int p = GetParam().fresh;
  for (int n = 1; n <= 9; ++n) {
    // After a wrap the picture rests at 360 but the next turn starts from 0. Without this, the
    // turn from 1 to 2 would compare an angle below 40 with 360 and fail.
    const float before = angle(g) == 360 ? 0 : angle(g);
    g.tap(GetParam().x, GetParam().y);
    p = GetParam().after[n - 1];
    EXPECT_EQ(position(g), p);  // stored at the touch
    g.wait(kTurnMs / 2);
    EXPECT_GT(angle(g), before);  // turning forwards
    g.wait(kTurnMs / 2 + 40);
    EXPECT_FLOAT_EQ(angle(g), p == 1 ? 360.0f : 40.0f * static_cast<float>(p - 1));
  }
  EXPECT_EQ(p, GetParam().fresh);
  EXPECT_EQ(g.count(m, "sounds/podium.mp3"), 9u);
}

TEST_P(PodiumDial, TheTurnAfterTheWrapGoesOnFromZeroNotBackFrom360) {
  BridgeGame g({{GetParam().key, 9}});
  g.enter(GetParam().scene);
  turn(g);
  ASSERT_FLOAT_EQ(angle(g), 360);
  g.tap(GetParam().x, GetParam().y);
  g.wait(kTurnMs / 2);
  // Halfway through, the angle must lie between 0 and 40; a turn running back from 360 to 40 would
  // be near 200 here.
  EXPECT_GT(angle(g), 0);
  EXPECT_LT(angle(g), 40);
  g.wait(kTurnMs / 2 + 40);
  EXPECT_FLOAT_EQ(angle(g), 40);
  EXPECT_EQ(position(g), 2);
}

TEST_P(PodiumDial, ATouchDuringATurnIsDroppedAndTheNextRestartsTheGlow) {
  BridgeGame g;
  g.enter(GetParam().scene);
  EXPECT_EQ(g.frame(GetParam().glow), 1);
  const std::size_t m = g.mark();
  const Micros t0 = g.now();
  g.tap(GetParam().x, GetParam().y);
  g.until(t0, 700);
  EXPECT_EQ(g.frame(GetParam().glow), 6);  // the first picture again, kept
  g.tap(GetParam().x, GetParam().y);
  EXPECT_EQ(position(g), GetParam().after[0]);
  EXPECT_EQ(g.count(m, "sounds/podium.mp3"), 1u);
  // 700 ms was inside the lock and 790 is past it, so this touch counts and starts the glow from
  // frame 1 again.
  g.until(t0, 790);
  g.tap(GetParam().x, GetParam().y);
  EXPECT_EQ(position(g), GetParam().after[1]);
  EXPECT_EQ(g.frame(GetParam().glow), 1);
  EXPECT_EQ(g.count(m, "sounds/podium.mp3"), 2u);
}

TEST_P(PodiumDial, AtOneAfterAWrapTheDialStandsAtZeroAndTurnsToForty) {
  BridgeGame g({{GetParam().key, 9}});
  g.enter(GetParam().scene);
  turn(g);
  EXPECT_EQ(position(g), 1);
  // Entry works the angle out from the stored position, so the 360 left by the wrap becomes 0.
  g.enter(GetParam().scene);
  EXPECT_FLOAT_EQ(angle(g), 0);
  turn(g);
  EXPECT_FLOAT_EQ(angle(g), 40);
}

TEST_P(PodiumDial, LeavingRightAfterATouchKeepsTheNewPosition) {
  BridgeGame g({{GetParam().key, 4}});
  g.enter(GetParam().scene);
  g.tap(GetParam().x, GetParam().y);
  // No wait before leaving: the turn is still under way, yet 5 is already stored, and entry shows
  // 40 * 4 = 160.
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_NE(g.scene(), GetParam().scene);
  EXPECT_EQ(std::get<std::int64_t>(*g.h().saved(GetParam().key)), 5);
  g.enter(GetParam().scene);
  EXPECT_FLOAT_EQ(angle(g), 160);
}

INSTANTIATE_TEST_SUITE_P(BridgeAndTunnel, PodiumDial, ::testing::Values(kBridge, kTunnel),
                         [](const auto& info) { return std::string(info.param.scene); });

// From a new game: five touches set the bridge dial right, seven the tunnel's.
TEST(PodiumDials, TheFloorSymbolsPositionsAreFiveAndSevenTouchesAway) {
  BridgeGame g;
  // The bridge goes from 1 to 1 + 5 = 6; the tunnel from 3 through 9 after six touches, and the
  // seventh wraps it to 1.
  for (const auto& [dial, touches, wanted] : {std::tuple{kBridge, 5, 6}, std::tuple{kTunnel, 7, 1}}) {
    g.enter(dial.scene);
    for (int n = 0; n < touches; ++n) {
      g.tap(dial.x, dial.y);
      g.wait(kTurnMs + 40);
    }
    EXPECT_EQ(g.stored(dial.key), wanted) << dial.scene;
  }
}

}  // namespace
}  // namespace sk::game::testing
