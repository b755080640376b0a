// Where the touch areas of the bridge, the tunnel and the mushroom house meet: the honor
// gate and its path, the Mushroom Key under the well (and gone once taken), the desk's slot and helmet, the
// tunnel door between its lower dials, and the tunnel entrance's floor under the three
// ways up. Boxes as the area's design gives them, in creation order.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Bridge, TouchEdges,
    ::testing::Values(
        EdgeScene{"honorGate",
                  "bridgehonorgate",
                  {},
                  {{"gate", 126, 169, 308, 170},
                   {"path", 220, 126, 135, 63}}},
        EdgeScene{"well",
                  "bridgewell",
                  {},
                  {{"mushroomKey", 62, 46, 167, 137},
                   {"well", 225, 121, 310, 100}}},
        // Once taken the key is hidden and takes no touches: the well answers at its edge.
        EdgeScene{"wellWithTheKeyTaken",
                  "bridgewell",
                  {{"mushroomkeyremove", 1}},
                  {{"mushroomKey", 62, 46, 167, 137, true},
                   {"well", 225, 121, 310, 100}}},
        EdgeScene{"mushroomHouseDesk",
                  "mushroomhousedesk",
                  {},
                  {{"slot", 174, 68, 206, 149},
                   {"helmet", 116, 100, 335, 66},
                   {"cabinet", 88, 83, 192, 61},
                   {"drawer", 151, 73, 237, 224}}},
        EdgeScene{"tunnelBottom",
                  "tunnelbottom",
                  {},
                  {{"egg", 36, 46, 372, 230},
                   {"door", 68, 70, 238, 121},
                   {"bottomLeftDial", 68, 70, 179, 190},
                   {"topLeftDial", 68, 70, 165, 66},
                   {"topRightDial", 68, 70, 311, 66},
                   {"bottomRightDial", 68, 70, 297, 190}}},
        EdgeScene{"tunnelEntrance",
                  "tunnelentrance",
                  {},
                  {{"upperRight", 157, 99, 364, 78},
                   {"upperLeft", 130, 98, 89, 78},
                   {"floor", 377, 124, 237, 188},
                   {"upperMiddle", 104, 113, 218, 71}}}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
