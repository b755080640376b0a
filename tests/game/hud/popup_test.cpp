// The popup message: its fade-in and its hide 3000 ms after the latest message, a second
// message restarting that time, a message cut by a change of screen, and selectnone's
// save and reset at every screen's creation, checked on the store file.
#include <gtest/gtest.h>

#include "game/hud/hud.h"
#include "tests/game/hud/hud_fixture.h"

namespace sk::game::testing {
namespace {

class Popup : public ::testing::Test {
 protected:
  void SetUp() override { g.enterProbe(); }
  bool showing() {
    const bool on = g.state().popupactive == 1;
    // The flag and the objects agree at every moment but the fade-in.
    if (!on) {
      EXPECT_EQ(g.hud().popupbg->alpha, 0);
      EXPECT_EQ(g.hud().popuptext->alpha, 0);
    }
    return on;
  }
  // Showing until just before `at` ms past t0, hidden just after.
  void expectHiddenAt(Micros t0, int at) {
    g.until(t0, at - 50);
    EXPECT_TRUE(showing()) << at;
    g.until(t0, at + 50);
    EXPECT_FALSE(showing()) << at;
  }
  HudGame g;
};

TEST_F(Popup, FadesInWithItsSoundAndHidesAtOnce3000msLater) {
  const std::size_t from = g.mark();
  const Micros t0 = g.now();
  popupmessage(g.game(), "The gate is locked.");
  EXPECT_EQ(g.hud().popuptext->text, "The gate is locked.");
  EXPECT_TRUE(showing());
  // Leaving a screen cancels them with its registries.
  EXPECT_NE(g.game().transitionStash().get("showpopuptexta"), nullptr);
  EXPECT_NE(g.game().transitionStash().get("showpopuptextb"), nullptr);
  EXPECT_NE(g.game().timerStash().get("showpopuptextc"), nullptr);
  auto sounds = g.plays(from, "sounds/popup.mp3");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].channel, 7);

  g.until(t0, 150);
  EXPECT_GT(g.hud().popupbg->alpha, 0.2f);
  EXPECT_LT(g.hud().popupbg->alpha, 0.5f);
  EXPECT_NEAR(g.hud().popuptext->alpha, 0.5f, 0.2f);
  g.until(t0, 350);
  EXPECT_FLOAT_EQ(g.hud().popupbg->alpha, 0.7f);
  EXPECT_FLOAT_EQ(g.hud().popuptext->alpha, 1.0f);
  expectHiddenAt(t0, 3000);
}

TEST_F(Popup, ASecondMessageReplacesTheTextAndRestartsThe3000ms) {
  const Micros t0 = g.now();
  popupmessage(g.game(), "The gate is locked.");
  g.until(t0, 1000);
  const std::size_t from = g.mark();
  popupmessage(g.game(), "It's locked.");
  EXPECT_EQ(g.hud().popuptext->text, "It's locked.");
  EXPECT_FLOAT_EQ(g.hud().popupbg->alpha, 0.7f);
  EXPECT_EQ(g.plays(from, "sounds/popup.mp3").size(), 1u);
  expectHiddenAt(t0, 4000);
}

TEST_F(Popup, ASecondMessageWithinTheFadeInEndsAtTheUsualAlphas) {
  const Micros t0 = g.now();
  popupmessage(g.game(), "The gate is locked.");
  g.until(t0, 100);
  popupmessage(g.game(), "The door is locked.");
  g.until(t0, 500);
  EXPECT_FLOAT_EQ(g.hud().popupbg->alpha, 0.7f);
  EXPECT_FLOAT_EQ(g.hud().popuptext->alpha, 1.0f);
}

TEST_F(Popup, AMessageCutByAScreenChangeIsHiddenAndItsHideNeverRuns) {
  const Micros t0 = g.now();
  popupmessage(g.game(), "The gate is locked.");
  g.until(t0, 500);
  ASSERT_TRUE(g.game().fadetoscene(kOtherScene, Registry::transitionStash, "test"));
  g.until(t0, 850);  // still the old scene
  EXPECT_TRUE(showing());
  g.until(t0, 1000);  // the new scene has been made
  ASSERT_EQ(g.h().engine().scenes().currentName(), kOtherScene);
  EXPECT_FALSE(showing());

  // A message in the new scene outlives the old hide call's 3000 ms.
  g.until(t0, 1500);
  popupmessage(g.game(), "It's locked.");
  expectHiddenAt(t0, 4500);
}

TEST_F(Popup, SelectnoneSavesHidesAndClearsTheSelection) {
  // With nothing selected and no message showing it still saves.
  ASSERT_TRUE(pickupitem(g.game(), Item::citrine));
  selectnone(g.game());
  EXPECT_EQ(number(g.h().saved("citrinepickup")), 1);

  ASSERT_TRUE(pickupitem(g.game(), Item::onyxkey));
  g.tapIcon(Item::onyxkey);
  popupmessage(g.game(), "The gate is locked.");
  EXPECT_EQ(number(g.h().saved("onyxkeypickup")), 0) << "a pickup is not saved by itself";

  selectnone(g.game());
  EXPECT_FALSE(showing());
  EXPECT_EQ(g.state().onyxkeyselected, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
  EXPECT_FALSE(g.hud().selecttextbg->visible);
  EXPECT_EQ(g.hud().itemtext->alpha, 0);
  EXPECT_EQ(number(g.h().saved("onyxkeypickup")), 1);
  EXPECT_EQ(text(g.h().saved("items[2]")), "onyxkey");
  EXPECT_EQ(number(g.h().saved("onyxkeyselected")), 0);
}

TEST_F(Popup, TheSceneNumberReachesTheStoreOnlyAtTheNextSave) {
  ASSERT_TRUE(g.h().goTo(kOtherScene));
  EXPECT_EQ(g.state().scene, 4);
  EXPECT_EQ(number(g.h().saved("scene")), 2);
  ASSERT_TRUE(g.h().goTo(kProbeScreen));
  EXPECT_EQ(number(g.h().saved("scene")), 4);
}

}  // namespace
}  // namespace sk::game::testing
