// Items lying in the temple's scenes: one touch takes each for good, its picture is gone
// on every later visit and its spot then gives nothing; a full bar leaves it lying.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

struct PickupCase {
  const char* name;
  const char* scene;
  float x, y;
  Item item;
  const char* file;
  const char* elsewhere;  // a scene to step out to and back from
};

class TemplePickups : public ::testing::TestWithParam<PickupCase> {};

TEST_P(TemplePickups, AreTakenOnceAndStayGone) {
  const PickupCase& c = GetParam();
  TempleGame g;
  g.enter(c.scene);
  EXPECT_TRUE(g.drawn(c.file));
  g.tap(c.x, c.y);
  EXPECT_TRUE(g.held(c.item));
  EXPECT_FALSE(g.drawn(c.file));
  g.enter(c.elsewhere);
  g.enter(c.scene);
  EXPECT_FALSE(g.drawn(c.file));
  const std::size_t m = g.mark();
  g.tap(c.x, c.y);
  EXPECT_EQ(g.h().eventsSince(m, AudioEvent::Kind::Play).size(), 0u);
}

TEST_P(TemplePickups, AFullBarLeavesTheItemLying) {
  const PickupCase& c = GetParam();
  TempleGame g(withFullBar({}));
  g.enter(c.scene);
  g.tap(c.x, c.y);
  EXPECT_EQ(g.state().flag(c.item, ItemFlag::remove), 0);
  EXPECT_TRUE(g.drawn(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Temple, TemplePickups,
    ::testing::Values(
        PickupCase{"safeKey", "templeentrancegong", 374, 67, Item::safekey, "images/safekeypickup.jpg", "templeentrance"},
        PickupCase{"sword", "templeroomone", 270, 214, Item::samuraisword, "images/swordpickup.jpg", "templeroomonecabinets"}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
