// Touches on the HUD: through the bar's gaps, the popup strip and the caption strip to
// the hotspot beneath; the hidden buttons of the other screens letting touches through;
// the icons acting during a fade while the transition lock is taken.
#include <gtest/gtest.h>

#include "game/hud/hud.h"
#include "tests/game/hud/hud_fixture.h"

namespace sk::game::testing {
namespace {

// Holds citrine in slot 1 and mallet in slot 3, in the probe scene.
class HudTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    g.enterProbe();
    ASSERT_TRUE(pickupitem(g.game(), Item::citrine));
    ASSERT_TRUE(pickupitem(g.game(), Item::mask));
    ASSERT_TRUE(pickupitem(g.game(), Item::mallet));
    consumeitem(g.game(), Item::mask);
  }
  HudGame g;
};

TEST_F(HudTouch, PassesThroughTheBarGapsAndTheStripsToTheHotspotBeneath) {
  popupmessage(g.game(), "The gate is locked.");
  g.tapIcon(Item::citrine);  // shows the caption strip and the highlight
  ASSERT_EQ(g.state().citrineselected, 1);
  struct Spot {
    const char* what;
    float x, y;
  } spots[] = {
      {"the emptied slot 2 between two icons", 130, 300},
      {"the bar's empty slots", 300, 300},
      {"the bar's edge above the icons", 200, 280},
      {"the popup text", 240, 60},
      {"the popup box's lower end", 470, 80},
      {"the caption", 240, 267},
      {"the caption strip's end", 10, 267},
  };
  for (const Spot& s : spots) {
    const int before = g.sceneTaps;
    g.h().tap(s.x, s.y);
    EXPECT_EQ(g.sceneTaps, before + 1) << s.what;
  }
  EXPECT_EQ(g.state().citrineselected, 1);
  EXPECT_EQ(g.state().malletselected, 0);
}

TEST_F(HudTouch, TheHighlightTakesNoTouchSoTheIconBeneathGetsIt) {
  g.tapIcon(Item::mallet);
  ASSERT_TRUE(g.hud().uiselect->visible);
  g.h().tap(g.hud().uiselect->x, g.hud().uiselect->y);
  EXPECT_EQ(g.state().malletselected, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
  EXPECT_EQ(g.sceneTaps, 0);
}

TEST_F(HudTouch, AnIconActsDuringTheFadeAndTheNextSceneClearsTheSelection) {
  ASSERT_TRUE(g.game().fadetoscene(kOtherScene, Registry::transitionStash, "test"));
  g.h().wait(200);
  ASSERT_EQ(g.state().transitioninprogress, 1);
  ASSERT_GT(g.hud().transitionfade->alpha, 0.5f);

  const std::size_t from = g.mark();
  g.tapIcon(Item::citrine);
  EXPECT_EQ(g.state().citrineselected, 1);
  EXPECT_TRUE(g.hud().uiselect->visible);
  EXPECT_EQ(g.plays(from, "sounds/itemselect.mp3").size(), 1u);
  // The fade cover takes no touch, and the locked hotspot acts on none.
  g.h().tap(300, 160);
  EXPECT_EQ(g.sceneTaps, 0);

  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.h().engine().scenes().currentName(), kOtherScene);
  EXPECT_EQ(g.state().citrineselected, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
}

TEST_F(HudTouch, ASelectionMadeWhileTheNewSceneIsStillLockedStays) {
  ASSERT_TRUE(g.game().fadetoscene(kOtherScene, Registry::transitionStash, "test"));
  g.h().wait(500);  // the new scene is made at 400 ms, its lock released at 800 ms
  ASSERT_EQ(g.h().engine().scenes().currentName(), kOtherScene);
  ASSERT_EQ(g.state().transitioninprogress, 1);
  g.tapIcon(Item::mallet);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.state().malletselected, 1);
  EXPECT_EQ(std::pair(g.hud().uiselect->x, g.hud().uiselect->visible), std::pair(163.0f, true));
}

TEST_F(HudTouch, IconsTakeEveryPhaseButActOnlyOnBegan) {
  for (auto phase : {TouchEvent::Phase::Moved, TouchEvent::Phase::Ended}) {
    g.h().touch(phase, g.icon(Item::citrine).x, g.icon(Item::citrine).y);
    EXPECT_EQ(g.state().citrineselected, 0);
  }
  EXPECT_EQ(g.sceneTaps, 0);
}

TEST(HudButtons, HiddenOnOtherScreensTheyLetTouchesThroughAndInGameScenesTheyTakeThem) {
  HudGame g;
  struct Spot {
    const char* what;
    float x, y;
  } spots[] = {{"uimap", 23, 24}, {"uihint", 457, 24}, {"backtouch", 35, 296}, {"menutouch", 452, 297}};
  ASSERT_TRUE(g.h().goTo(kProbeScreen));
  for (const Spot& s : spots) {
    const int before = g.screenTaps;
    g.h().tap(s.x, s.y);
    EXPECT_EQ(g.screenTaps, before + 1) << s.what;
    ASSERT_EQ(g.state().transitioninprogress, 0) << s.what;
  }

  g.enterProbe();
  for (const Spot& s : spots) {
    g.h().tap(s.x, s.y);
    EXPECT_EQ(g.sceneTaps, 0) << s.what;
    // Each button starts its change of screen (the back arrow of scene 2 leads to 1).
    EXPECT_EQ(g.state().transitioninprogress, 1) << s.what;
    ASSERT_TRUE(g.h().settle());
    g.enterProbe();
  }
}

}  // namespace
}  // namespace sk::game::testing
