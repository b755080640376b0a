// The touch areas of scenes 1 to 7 as boxes: a tap just inside each corner reaches the
// same handler as one at the centre, and a tap just outside each edge does not. Holds
// for the plain hotspots and for the pictures and clips that are their own touch areas.
#include <gtest/gtest.h>

#include "tests/game/firstarea/firstarea_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

struct AreaCase {
  const char* name;
  const char* scene;
  Stored stored;
  float w, h, x, y;
};

// The topmost object under the point that has a handler, as touch delivery finds it.
DisplayObject* handlerAt(AreaGame& g, float x, float y) {
  for (const ObjectRef& o : g.engine().stage().objectsAt(x, y))
    if (o->listener) return o.get();
  return nullptr;
}

class FirstAreaTouchArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FirstAreaTouchArea, CoversItsBoxAndNothingBeyond) {
  const AreaCase& c = GetParam();
  AreaGame g(c.stored);
  g.enter(c.scene);
  DisplayObject* area = handlerAt(g, c.x, c.y);
  ASSERT_NE(area, nullptr);
  const float l = c.x - c.w / 2, r = c.x + c.w / 2, t = c.y - c.h / 2, b = c.y + c.h / 2;
  constexpr float in = 1, out = 2;
  for (auto [x, y] : {std::pair{l + in, t + in}, {r - in, t + in}, {l + in, b - in}, {r - in, b - in}})
    EXPECT_EQ(handlerAt(g, x, y), area) << "inside at " << x << "," << y;
  for (auto [x, y] : {std::pair{l - out, c.y}, {r + out, c.y}, {c.x, t - out}, {c.x, b + out}})
    EXPECT_NE(handlerAt(g, x, y), area) << "outside at " << x << "," << y;
}

const Stored kUnlocked{{"lionpuzzleunlocked", 1}, {"lionplate1pos", 1}, {"lionplate2pos", 1},
                       {"lionplate3pos", 1},      {"lionplate4pos", 1}};

INSTANTIATE_TEST_SUITE_P(
    Scenes, FirstAreaTouchArea,
    ::testing::Values(AreaCase{"afarGate", "liongateafar", {}, 137, 98, 222, 178},
                      AreaCase{"gateRock", "liongate", {}, 73, 53, 136, 232},
                      AreaCase{"gate", "liongate", {}, 166, 110, 258, 162},
                      AreaCase{"rockClip", "liongaterock", {}, 330, 210, 207, 129},
                      AreaCase{"rockClipOverturned", "liongaterock", {{"gaterockoverturned", 1}}, 330, 210, 207, 129},
                      AreaCase{"bridgeClock", "woodbridge", {}, 96, 87, 405, 133},
                      AreaCase{"bridgeCathedral", "woodbridge", {}, 127, 104, 290, 141},
                      AreaCase{"bridgeLion", "woodbridge", {}, 149, 166, 106, 163},
                      AreaCase{"lion", "woodbridgelion", {}, 112, 137, 207, 152},
                      AreaCase{"lever", "woodbridgelion", {}, 54, 66, 83, 171},
                      AreaCase{"leverPulled", "woodbridgelion", {{"lionleverpulled", 1}}, 54, 66, 83, 171},
                      AreaCase{"bottle", "woodbridgelion", {}, 46, 46, 396, 193},
                      AreaCase{"clockFace", "woodbridgeclock", {}, 166, 154, 311, 146},
                      AreaCase{"topLeftButton", "woodbridgelionpuzzle", {}, 80, 80, 90, 80},
                      AreaCase{"topRightButton", "woodbridgelionpuzzle", {}, 80, 80, 388, 79},
                      AreaCase{"botRightButton", "woodbridgelionpuzzle", {}, 80, 80, 388, 201},
                      AreaCase{"botLeftButton", "woodbridgelionpuzzle", {}, 80, 80, 90, 201},
                      AreaCase{"keyCap", "woodbridgelionpuzzle", kUnlocked, 50, 50, 241, 142}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
