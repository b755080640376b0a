// What the hint, map and journal screens share: the bar, its buttons and the held icons
// hidden and the bar's touch areas dead while one shows, the game scene left kept in
// `state.scene`, and no breathing of the back arrow once the screen has been left.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/aids/aids_fixture.h"

namespace sk::game::testing {
namespace {

struct AidCase {
  const char* screen;
  const char* leadsBackTo;  // where its back arrow goes
};

const AidCase kAidScreens[] = {
    {"hints", "woodbridgeclock"},
    {"map", "woodbridgeclock"},
    {"journal", "map"},
};

// Scene 7 left with the Bottle of Strength held and the clock page found.
Launch heldBottle() {
  Launch l = seeded({{"redbottlepickup", 1}, {"redbottleremove", 1}, {"journalclock", 1}});
  l.stored["items[1]"] = StoreValue(std::string("redbottle"));
  return l;
}

TEST(AidScreens, HideTheBarAndIgnoreItsTouchAreas) {
  for (const AidCase& c : kAidScreens) {
    SCOPED_TRACE(c.screen);
    AidsGame g({}, heldBottle());
    ASSERT_TRUE(g.h.goToScene(7));
    const Hud& hud = g.h.state().hud;
    ASSERT_TRUE(hud.icon(Item::redbottle)->visible);
    g.open(c.screen);

    for (const auto* part : {&hud.uibar, &hud.uihint, &hud.uimap}) EXPECT_FLOAT_EQ((*part)->alpha, 0);
    EXPECT_FALSE(hud.icon(Item::redbottle)->visible);
    const std::size_t from = g.mark();
    g.h.tap(hud.backtouch->x, hud.backtouch->y);
    g.h.tap(hud.menutouch->x, hud.menutouch->y);
    ASSERT_TRUE(g.h.settle());
    EXPECT_EQ(g.current(), c.screen);
    EXPECT_TRUE(g.soundsSince(from).empty());
    EXPECT_EQ(g.h.state().scene, 7) << "an aid screen stores no number";
  }
}

TEST(AidScreens, BackArrowStopsBreathingOnceTheScreenIsLeft) {
  for (const AidCase& c : kAidScreens) {
    SCOPED_TRACE(c.screen);
    AidsGame g({}, heldBottle());
    ASSERT_TRUE(g.h.goToScene(7));
    g.open(c.screen);
    auto arrow = g.image("images/backarrow.png");
    ASSERT_TRUE(arrow);
    g.h.wait(300);  // mid-breath
    g.h.tap(kBackX, kBackY);
    ASSERT_TRUE(g.h.settle());
    ASSERT_EQ(g.current(), c.leadsBackTo);

    const float w = arrow->w, h = arrow->h, x = arrow->x;
    ASSERT_LT(w, 72) << "left mid-breath";
    g.h.wait(2500);
    EXPECT_FLOAT_EQ(arrow->w, w);
    EXPECT_FLOAT_EQ(arrow->h, h);
    EXPECT_FLOAT_EQ(arrow->x, x);
  }
}

}  // namespace
}  // namespace sk::game::testing
