// Where the temple's touch areas meet: the gate's ways, the gong corner's floor and
// lantern, the zen posts' dials, the lantern room's lamps and the shard over the centre
// stone's slots, and the slots alone before the shard shows and once it is taken. Boxes as the temple's design gives them, in creation order.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

const Stored kRevealed{{"zenbluepostactivated", 1}, {"zenredpostactivated", 1}, {"zengreenpostactivated", 1},
                       {"zenstonerevealed", 1}};
const Stored kShardTaken{{"zenbluepostactivated", 1}, {"zenredpostactivated", 1}, {"zengreenpostactivated", 1},
                         {"zenstonerevealed", 1}, {"honorshardremove", 1}};

// The zen posts share one layout: the post's top, then its shape and two dials in one
// column at x.
EdgeScene zenPost(const char* name, const char* scene, float x, float shapeY, float upperY,
                  float lowerY) {
  return {name,
          scene,
          {},
          {{"postTop", 118, 97, 242, 63},
           {"shape", 40, 40, x, shapeY},
           {"upperDial", 50, 50, x, upperY},
           {"lowerDial", 50, 50, x, lowerY}}};
}

// The centre stone's three slots and selector, under the shard while it shows.
EdgeScene centreStone(const char* name, const Stored& stored, bool shardGone) {
  return {name,
          "templezenstone",
          stored,
          {{"upperSlot", 34, 34, 235, 123},
           {"middleSlot", 34, 34, 235, 167},
           {"lowerSlot", 34, 34, 235, 207},
           {"selector", 50, 50, 234, 63},
           {"shard", 90, 200, 237, 142, shardGone}}};
}

INSTANTIATE_TEST_SUITE_P(
    Temple, TouchEdges,
    ::testing::Values(
        EdgeScene{"gate",
                  "templegate",
                  {},
                  {{"leftDragon", 47, 74, 79, 214},
                   {"rightDragon", 48, 74, 385, 214},
                   {"rightColumn", 41, 67, 342, 177},
                   {"leftColumn", 40, 67, 122, 176},
                   {"crystal", 59, 74, 293, 204},
                   {"tower", 66, 74, 175, 204},
                   {"passage", 57, 74, 236, 204}}},
        EdgeScene{"gongCorner",
                  "templeentrancegong",
                  {},
                  {{"safeKey", 36, 80, 374, 67},
                   {"gong", 110, 103, 279, 126},
                   {"floor", 119, 141, 109, 173},
                   {"hangingLantern", 86, 106, 119, 53}}},
        zenPost("bluePost", "templezenbluepost", 246, 186, 146, 225),
        zenPost("redPost", "templezenredpost", 242, 183, 144, 222),
        zenPost("greenPost", "templezengreenpost", 242, 183, 144, 222),
        EdgeScene{"lanternRoom",
                  "templelanterns",
                  {},
                  {{"lamp1", 35, 56, 34, 78},
                   {"lamp2", 35, 56, 111, 78},
                   {"lamp3", 35, 56, 371, 78},
                   {"lamp4", 35, 56, 449, 78},
                   {"lamp5", 27, 45, 81, 96},
                   {"lamp6", 28, 45, 140, 96},
                   {"lamp7", 28, 45, 341, 96},
                   {"lamp8", 27, 45, 402, 96},
                   {"leftWall", 113, 53, 143, 160},
                   {"rightWall", 113, 53, 341, 160},
                   {"door", 73, 99, 243, 160}}},
        centreStone("stoneWithTheShard", kRevealed, false),
        // Before the reveal and once the shard is taken, the slots and the selector answer.
        centreStone("stoneBeforeTheReveal", {}, true),
        centreStone("stoneWithTheShardTaken", kShardTaken, true)),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
