// The bridge mushroom: the knife's cut hands over the charm into the knife's own slot and
// bares the scarab, which a second touch takes; the popup for anything else while it is
// uncut, and nothing once it is empty.
#include <gtest/gtest.h>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

// Each test starts a game from a seeded store, enters the scene and taps one fixed point, so what
// a touch does depends on the stored flags, the selected item and the room in the bar. The tests
// then compare live state, stored values, picture alphas and the sounds played since a mark.
// Derived fixtures differ from the base in their seed alone, which puts them at a later stage of
// the same puzzle.
constexpr float kCutX = 160, kCutY = 126;
constexpr const char* kScarab = "images/mushroomcutscarab.jpg";
constexpr const char* kEmpty = "images/mushroomcut.jpg";
constexpr const char* kAttached = "A charm is firmly attached to the mushroom.";

class Mushroom : public ::testing::Test {
 protected:
  // The mallet fills slot 1 and the knife slot 2, which is why the charm is later expected in
  // items[2]. The seed must be in the game before the scene is entered, since entry picks the
  // pictures from it.
  explicit Mushroom(Stored seed = holding({}, {Item::mallet, Item::knife})) : g(std::move(seed)) {
    g.enter("bridgemushroom");
  }
  void cut() { g.tap(kCutX, kCutY); }

  BridgeGame g;
};

TEST_F(Mushroom, TheCutGivesOnlyTheCharmIntoTheKnifesSlotAndTheScarabNeedsASecondTouch) {
  EXPECT_EQ(g.picture(kScarab)->alpha, 0);
  EXPECT_EQ(g.picture(kEmpty)->alpha, 0);
  g.select(Item::knife);
  // Marked after the selection, so the sounds counted below come from the cut alone.
  const std::size_t m = g.mark();
  cut();
  const auto cutSound = g.plays(m, "sounds/cut.mp3");
  const auto pickup = g.plays(m, "sounds/pickup.mp3");
  ASSERT_EQ(cutSound.size(), 1u);
  ASSERT_EQ(pickup.size(), 1u);
  // Equal times show that the cut and the handing over happen in the same step, with no delay
  // between them.
  EXPECT_EQ(cutSound[0].time, pickup[0].time);
  EXPECT_EQ(g.stored("mushroomcut"), 1);
  EXPECT_EQ(g.state().knifepickup, 0);
  EXPECT_EQ(g.state().items[2], "charm");
  EXPECT_EQ(g.stored("charmremove"), 1);
  EXPECT_EQ(g.state().scarabpickup, 0);
  EXPECT_EQ(g.picture(kScarab)->alpha, 1);

  // Left before the scarab is taken: it shows at once on return.
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "kingdombridge");
  g.enter("bridgemushroom");
  EXPECT_EQ(g.picture(kScarab)->alpha, 1);
  cut();
  EXPECT_EQ(g.stored("scarabremove"), 1);
  // The mallet still holds slot 1 and the charm slot 2, so the scarab lands in slot 3.
  EXPECT_EQ(g.state().items[3], "scarab");
  EXPECT_EQ(g.picture(kScarab)->alpha, 0);
  EXPECT_EQ(g.picture(kEmpty)->alpha, 1);
}

TEST_F(Mushroom, UncutItAnswersAnythingButTheKnifeWithThePopup) {
  cut();
  EXPECT_TRUE(g.popupShows(kAttached));
  g.select(Item::mallet);
  cut();
  EXPECT_TRUE(g.popupShows(kAttached));
  EXPECT_EQ(g.state().malletselected, 1);
  EXPECT_EQ(g.state().mushroomcut, 0);
  EXPECT_EQ(g.state().charmpickup, 0);
}

class MushroomEmpty : public Mushroom {
 protected:
  MushroomEmpty() : Mushroom(holding({{"mushroomcut", 1}, {"scarabremove", 1}, {"charmremove", 1}}, {Item::mallet})) {}
};

TEST_F(MushroomEmpty, TheEmptyCutTakesTouchesAndDoesNothing) {
  EXPECT_EQ(g.picture(kEmpty)->alpha, 1);
  EXPECT_EQ(g.picture(kScarab)->alpha, 0);
  const std::size_t m = g.mark();
  cut();
  g.select(Item::mallet);
  cut();
  EXPECT_EQ(g.state().popupactive, 0);
  EXPECT_EQ(g.state().malletselected, 1);
  EXPECT_TRUE(g.plays(m, "sounds/pickup.mp3").empty());
  EXPECT_TRUE(g.plays(m, "sounds/cut.mp3").empty());
}

class MushroomFullBar : public Mushroom {
 protected:
  // The cut is made and the charm gone, so the scarab is the next thing a touch would take.
  MushroomFullBar() : Mushroom(barFull({{"mushroomcut", 1}, {"charmremove", 1}})) {}
};

TEST_F(MushroomFullBar, AFullBarLeavesTheScarabInTheCut) {
  cut();
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  // Flag and picture both stay as they were, so the scarab is not lost by the refusal.
  EXPECT_EQ(g.state().scarabremove, 0);
  EXPECT_EQ(g.picture(kScarab)->alpha, 1);
}

}  // namespace
}  // namespace sk::game::testing
