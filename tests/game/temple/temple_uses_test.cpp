// Every use of an item in the temple: at the touch that uses it, its icon and the
// selection frame are gone and its slot of the bar is free, in the state and the store.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/support/case_name.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

struct UseCase {
  const char* name;
  const char* scene;
  Item item;
  const char* id;
  Stored stored;
  float x, y;  // where the item is used
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

class TempleUses : public ::testing::TestWithParam<UseCase> {};

TEST_P(TempleUses, TheIconAndFrameGoAtOnceAndTheSlotIsFree) {
  const UseCase& c = GetParam();
  TempleGame g(holding(c.stored, c.id, 3));
  g.enter(c.scene);
  g.select(c.item);
  ASSERT_TRUE(g.state().hud.uiselect->visible);
  g.tap(c.x, c.y);
  EXPECT_FALSE(g.state().hud.icon(c.item)->visible);
  EXPECT_FALSE(g.state().hud.uiselect->visible);
  EXPECT_EQ(g.state().items[3], "none");
  EXPECT_EQ(g.boxed("items[3]"), storedId("none"));
  EXPECT_EQ(g.boxed(std::string(c.id) + "pickup"), storedNumber(0));
}

INSTANTIATE_TEST_SUITE_P(
    Temple, TempleUses,
    ::testing::Values(UseCase{"templeKeyAtTheDoor", "templeentrancedoor", Item::templekey, "templekey", {}, 239, 169},
                      UseCase{"swordOnTheLantern", "templeentrancegong", Item::samuraisword, "samuraisword", {}, 119, 40},
                      UseCase{"malletOnTheGong", "templeentrancegong", Item::mallet, "mallet", {}, 279, 126},
                      UseCase{"safeKeyInTheCabinet", "templeroomonecabinets", Item::safekey, "safekey", {}, 243, 102},
                      UseCase{"maskOnTheSamurai", "templesamurai", Item::mask, "mask", {}, 261, 97},
                      UseCase{"umbrellaOverTheShrine", "templeshrine", Item::umbrella, "umbrella", {}, 233, 188},
                      UseCase{"figurineOnTheShrine", "templeshrineclose", Item::goldfigurine, "goldfigurine", {}, 330, 175},
                      UseCase{"firstLanternOnTheUpperHook", "templelanterns", Item::lanternone, "lanternone", {}, 111, 78},
                      UseCase{"secondLanternOnTheLowerHook", "templelanterns", Item::lanterntwo, "lanterntwo", {}, 402, 96}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
