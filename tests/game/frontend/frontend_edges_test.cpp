// Where the front end's touch areas meet: the options screen's Sound row over the edge of
// the Reset Game picture. Boxes as the screen's design gives them, in creation order.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    FrontEnd, TouchEdges,
    ::testing::Values(
        EdgeScene{"options",
                  "options",
                  {},
                  {{"resetGame", 156, 40, 240, 210},
                   {"musicRow", 400, 70, 240, 75},
                   {"soundRow", 400, 70, 240, 155}}}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
