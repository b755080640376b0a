// Where the cathedral's touch areas meet: the door puzzle's four buttons under the socket
// at their inner corners. Boxes as the area's design gives them, in creation order.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    FirstArea, TouchEdges,
    ::testing::Values(
        EdgeScene{"doorPuzzle",
                  "cathedraldoorpuzzle",
                  {},
                  {{"topLeftButton", 31, 26, 208, 105},
                   {"topRightButton", 31, 26, 268, 105},
                   {"bottomRightButton", 31, 26, 269, 165},
                   {"bottomLeftButton", 31, 26, 208, 165},
                   {"socket", 44, 47, 240, 136}}}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
