// Where the mausoleum's touch areas meet: room two's globe and doorway, the relic wall's
// moon slot under the shard niche, the small mausoleum's paired posts, and the four parts
// of each post's disc. Boxes as the area's design gives them, in creation order.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

// The four posts share one disc and flower: the flower first, then the disc's four parts.
EdgeScene smallPost(const char* name, const char* scene) {
  return {name,
          scene,
          {},
          {{"flower", 42, 42, 239, 131},
           {"discLeft", 49, 118, 190, 130},
           {"discTop", 52, 34, 240, 88},
           {"discRight", 49, 118, 290, 130},
           {"discBottom", 52, 34, 240, 172}}};
}

INSTANTIATE_TEST_SUITE_P(
    Mausoleum, TouchEdges,
    ::testing::Values(
        EdgeScene{"roomTwo",
                  "mausroomtwo",
                  {},
                  {{"relicWall", 160, 117, 82, 116},
                   {"globe", 122, 74, 119, 217},
                   {"doorway", 62, 132, 210, 188},
                   {"upperCabinet", 111, 188, 396, 136}}},
        EdgeScene{"relicWall",
                  "mausroomtwoleftwall",
                  {},
                  {{"starSlot", 91, 87, 364, 89},
                   {"moonSlot", 91, 87, 245, 176},
                   {"earthSlot", 91, 87, 122, 89},
                   {"shardNiche", 91, 87, 245, 89}}},
        EdgeScene{"smallMausoleum",
                  "maussmall",
                  {},
                  {{"postOne", 58, 105, 62, 162},
                   {"postTwo", 58, 105, 120, 162},
                   {"postThree", 58, 105, 361, 162},
                   {"postFour", 58, 105, 419, 162},
                   {"door", 76, 104, 231, 151}}},
        smallPost("postOne", "maussmallpostone"),
        smallPost("postTwo", "maussmallposttwo"),
        smallPost("postThree", "maussmallpostthree"),
        smallPost("postFour", "maussmallpostfour")),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
