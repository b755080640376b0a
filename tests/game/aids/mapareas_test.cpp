// `mapareas`: every game scene number in exactly its area, the area's lowest scene by
// name, the marker's spot on the picture, and every placement within the drag limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/aids/mapareas.h"
#include "game/shell/navigation.h"

namespace sk::game::testing {
namespace {

using aids::MapArea;
using aids::mapareaOf;

// The area of each number 0..94 (0: none).
constexpr std::array<int, kGameSceneCount + 1> kAreaOf = {
    0,
    1, 1, 1,                                        // 1-3
    2, 2, 2, 2,                                     // 4-7
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,                // 8-18
    4, 4, 4,                                        // 19-21
    5, 5, 5, 5,                                     // 22-25
    6, 6, 6,                                        // 26-28
    7, 8, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 7,          // 29-41
    9, 9, 9, 9, 9,                                  // 42-46
    10, 10, 10, 10, 10,                             // 47-51
    11, 12, 13, 11, 11, 11, 11, 12, 12, 12, 12,     // 52-62
    13, 13, 13, 13, 13, 13, 13,                     // 63-69
    14, 14, 14, 14, 14, 14,                         // 70-75
    15, 15, 16, 15, 16, 17, 16, 18, 17, 17, 17, 18, 18,  // 76-88
    19, 19, 19, 19, 19, 19,                         // 89-94
};

// Checks the map from both sides: the lookup gives the expected area for a number, and a count
// over the lists of all areas finds that number exactly once. The count catches a scene listed
// twice, which a lookup returning a single area could not show.
TEST(MapAreas, EveryGameSceneLiesInItsOneArea) {
  for (int n = 0; n <= kGameSceneCount; ++n) {
    const MapArea* a = mapareaOf(n);
    // A null result counts as area 0, so number 0 passes only if the lookup finds no area for it.
    EXPECT_EQ(a ? a->area : 0, kAreaOf[static_cast<std::size_t>(n)]) << "scene " << n;
    int holders = 0;
    for (const MapArea& area : aids::mapareas())
      holders += static_cast<int>(std::count(area.scenes.begin(), area.scenes.end(), n));
    // Zero is left out of the count because a scene list may contain zeros that stand for no
    // scene; the lowest-scene search below skips them too.
    if (n > 0) {
      EXPECT_EQ(holders, 1) << "scene " << n << " is held by " << holders << " areas";
    }
  }
  // 95 is the first number past the last scene, 94.
  for (int n : {-1, 95, 1000}) EXPECT_EQ(mapareaOf(n), nullptr) << n;
}

// Expected values for one area; its place in the table is the area number less one.
struct AreaRow {
  const char* lowest;
  aids::MapPoint spot;
};
constexpr AreaRow kRows[19] = {
    {"liongateafar", {168, 847}},   {"woodbridge", {168, 719}},    {"cathedral", {168, 588}},
    {"kingdombridge", {168, 454}},  {"bridgegazebo", {168, 318}},  {"tunnelentrance", {168, 184}},
    {"mushroomhouse", {353, 184}},  {"tunnel", {353, 318}},        {"mausoleum", {424, 537}},
    {"mausroomtwo", {424, 668}},    {"mauscourtyard", {424, 799}}, {"maustomb", {607, 799}},
    {"maussmall", {607, 668}},      {"templetorii", {669, 454}},   {"templeentrance", {669, 318}},
    {"templeroomone", {669, 184}},  {"templeshrine", {849, 184}},  {"templelanterns", {849, 318}},
    {"templezen", {849, 454}},
};

TEST(MapAreas, PlacementsPutTheMarkerOnItsSpotWithinTheDragLimits) {
  // Must stop the test on failure, since the area number indexes the 19 rows below.
  ASSERT_EQ(aids::mapareas().size(), 19u);
  for (const MapArea& a : aids::mapareas()) {
    SCOPED_TRACE("area " + std::to_string(a.area));
    const AreaRow& row = kRows[a.area - 1];
    // Starts above every scene number so the first real one replaces it. Area 8 holds 30 and
    // 37-40, so 30 remains, and its name must be "tunnel".
    int lowest = 1000;
    for (int n : a.scenes)
      if (n > 0) lowest = std::min(lowest, n);
    EXPECT_EQ(scenenumber(lowest).value_or(""), row.lowest);
    EXPECT_FLOAT_EQ(aids::markerSpot(a).x, row.spot.x);
    EXPECT_FLOAT_EQ(aids::markerSpot(a).y, row.spot.y);
    // Both ends of each range are allowed: x from -32 to 512, y from -192 to 512.
    EXPECT_GE(a.map.x, -32);
    EXPECT_LE(a.map.x, 512);
    EXPECT_GE(a.map.y, -192);
    EXPECT_LE(a.map.y, 512);
  }
}

}  // namespace
}  // namespace sk::game::testing
