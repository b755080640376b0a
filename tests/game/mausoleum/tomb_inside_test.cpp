// Inside the small mausoleum and the coffin portal: journal page 5 once, the coffin's
// Hammer, popup, Honor Key and way in, in that order, the walls' glows and ripples per
// placed relic, the Star Relic, and the portal's one change back to the fortress bridge.
#include <gtest/gtest.h>

#include "game/hud/hud.h"
#include "tests/game/mausoleum/tomb_fixture.h"

namespace sk::game::testing {
namespace {

// Checks that the coffin answers one touch with one step: the Hammer first, then the popup while a
// relic is unplaced, then the Honor Key, then the way into the portal. Two helpers layer stored
// flags so that a test can begin at the step it is about. Pictures, glows and emitters are read
// next to the flags, since the scene must show the same step that the state holds. The portal's
// tests then check its lock, its sound and the shape of its touch area.
constexpr const char* kHammer = "images/hammerpickup.jpg";
constexpr const char* kHonorKey = "images/honorkeypickup.jpg";
constexpr const char* kKeyTaken = "images/honorkeytaken.jpg";
constexpr const char* kStarRelic = "images/starrelicpickup.jpg";
constexpr const char* kPopup = "Each wall displays a seperate symbol.";

// Works on its own copy of the flags and overwrites only the three relic keys, so other entries
// pass through. This lets calls nest, as in hammerTaken(relics(1, 1, 1)).
Stored relics(int star, int moon, int earth, Stored s = {}) {
  s["relicstarplaced"] = star;
  s["relicmoonplaced"] = moon;
  s["relicearthplaced"] = earth;
  return s;
}
Stored hammerTaken(Stored s) {
  // Skips the coffin's first step: without this flag the first touch would give the Hammer and
  // never reach the popup or the key.
  s["hammerremove"] = 1;
  return s;
}

TEST(MausSmallInside, OnlyTheFirstVisitUnlocksPageFive) {
  TombGame g;
  std::size_t mark = g.mark();
  g.enter("maussmallinside");
  EXPECT_EQ(g.stored("journalcourtyardsymbol1"), 1);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 1u);
  g.enter("maussmall");
  mark = g.mark();
  g.enter("maussmallinside");
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 0u);
}

TEST(MausSmallInside, TheFirstCoffinTouchGivesTheHammerWhateverIsSelected) {
  // All three relics are placed, so the Honor Key already shows, yet the Hammer must still come
  // first. The held token fills slot 1, which puts the Hammer in slot 2.
  TombGame g(holding(relics(1, 1, 1), {Item::tokenlife}));
  g.enter("maussmallinside");
  EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 1);
  g.select(Item::tokenlife);
  g.tap(340, 235);  // the far end of the coffin, away from the Hammer
  EXPECT_EQ(g.stored("hammerpickup"), 1);
  EXPECT_EQ(g.stored("hammerremove"), 1);
  EXPECT_EQ(g.state().items[2], "hammer");
  EXPECT_FALSE(g.picture(kHammer)->visible);
  // One touch gives one thing, even with the key ready.
  EXPECT_EQ(g.state().honorkeypickup, 0);
  g.enter("maussmall");
  g.enter("maussmallinside");
  EXPECT_FALSE(g.picture(kHammer)->visible);
}

TEST(MausSmallInside, AnyMissingRelicAnswersWithThePopup) {
  // Each relic is left out once on its own, so a check that forgets one of them fails on that row;
  // the last row has none placed.
  const std::array<int, 3> missing[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {0, 0, 0}};
  for (const auto& r : missing) {
    TombGame g(hammerTaken(relics(r[0], r[1], r[2])));
    g.enter("maussmallinside");
    g.tap(241, 205);
    EXPECT_TRUE(g.popupShows(kPopup)) << r[0] << r[1] << r[2];
    EXPECT_EQ(g.state().honorkeypickup, 0);
    EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 0);
    EXPECT_FALSE(g.emitter("flashE3")->running());
  }
}

TEST(MausSmallInside, EachPlacedRelicLightsItsOwnWall) {
  // Star and Earth without Moon: a glow or emitter tied to the wrong relic would show up as a
  // mismatch.
  TombGame g(relics(1, 0, 1));
  g.enter("maussmallinside");
  EXPECT_FLOAT_EQ(g.alpha("images/insidemausstarglow.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/insidemausearthglow.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/insidemausmoonglow.jpg"), 0);
  EXPECT_TRUE(g.emitter("starE1")->running());
  EXPECT_TRUE(g.emitter("earthE1")->running());
  EXPECT_FALSE(g.emitter("moonE1")->running());
  // With one relic unplaced, neither the key nor the emptied coffin may show.
  EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 0);
  EXPECT_FLOAT_EQ(g.alpha(kKeyTaken), 0);
}

TEST(MausSmallInside, TheHonorKeyTurnsToTheEmptyCoffinAtOnceAndTheNextTouchLeadsIn) {
  TombGame g(hammerTaken(relics(1, 1, 1)));
  g.enter("maussmallinside");
  EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 1);
  EXPECT_TRUE(g.emitter("flashE3")->running());
  g.tap(241, 205);
  EXPECT_EQ(g.stored("honorkeypickup"), 1);
  EXPECT_EQ(g.stored("honorkeyremove"), 1);
  EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 0);
  EXPECT_FLOAT_EQ(g.alpha(kKeyTaken), 1);
  // Taking the key does not stop the flash; it stays on for the way in.
  EXPECT_TRUE(g.emitter("flashE3")->running());
  // Time enough for a change to show, so the touch that took the key did not also lead into the
  // coffin.
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinside");
  g.tap(241, 205);
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinsidecoffin");
  // Lets the arrival finish before the way back is asked for.
  g.h().settle();
  g.back();
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinside");
  g.h().settle();
  // The scene has been created anew, so the empty coffin is now drawn from the saved flags.
  EXPECT_FLOAT_EQ(g.alpha(kKeyTaken), 1);
  EXPECT_TRUE(g.emitter("flashE3")->running());
}

TEST(MausSmallInside, AFullBarKeepsTheHonorKeyInTheCoffin) {
  TombGame g(barFull(hammerTaken(relics(1, 1, 1))));
  g.enter("maussmallinside");
  g.tap(241, 205);
  // The key stays takeable: its flag is unset and its picture still shows.
  EXPECT_EQ(g.state().honorkeyremove, 0);
  EXPECT_FLOAT_EQ(g.alpha(kHonorKey), 1);
  EXPECT_TRUE(g.popupShows(kBagFull));
}

TEST(MausSmallInside, TheStarRelicIsTakenOnceAndStaysGone) {
  TombGame g;
  g.enter("maussmallinside");
  g.tap(240, 124);
  EXPECT_EQ(g.stored("relicstarpickup"), 1);
  EXPECT_EQ(g.stored("relicstarremove"), 1);
  EXPECT_FALSE(g.picture(kStarRelic)->visible);
  EXPECT_EQ(g.state().hammerpickup, 0);  // the relic lies above the coffin, not in it
  // The second entry checks the saved remove flag, as the first check could pass on the tap alone.
  g.enter("maussmall");
  g.enter("maussmallinside");
  EXPECT_FALSE(g.picture(kStarRelic)->visible);
}

TEST(MausSmallInsideCoffin, ThePortalTakesTheLockAndItsSoundPlaysOnIntoTheBridge) {
  TombGame g;
  g.enter("maussmallinsidecoffin");
  for (const char* e : {"flashE3", "flashE4"}) {
    EXPECT_TRUE(g.emitter(e)->running()) << e;
    EXPECT_FLOAT_EQ(g.emitter(e)->angle(), -230) << e;
  }
  const std::size_t mark = g.mark();
  g.tap(254, 118);
  // The second touch falls under the lock, so the portal sounds once and not twice.
  g.tap(254, 118);
  auto portal = g.plays(mark, "sounds/portal.mp3");
  ASSERT_EQ(portal.size(), 1u);
  EXPECT_EQ(portal[0].channel, 4);
  g.wait(450);
  EXPECT_EQ(g.scene(), "kingdombridge");
  // The scene change must not stop the channel: the sound is still running once the bridge has
  // been created.
  EXPECT_EQ(g.onChannel(4), "sounds/portal.mp3");
}

TEST(MausSmallInsideCoffin, ThePortalIsTurnedWithItsTouchArea) {
  TombGame g;
  g.enter("maussmallinsidecoffin");
  // The touch that must miss comes first, because the one that hits leaves the scene.
  g.tap(190, 30);  // inside the upright rectangle's corner, outside the turned one
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinsidecoffin");
  g.tap(300, 40);  // along the turned portal's upper end
  g.wait(450);
  EXPECT_EQ(g.scene(), "kingdombridge");
}

}  // namespace
}  // namespace sk::game::testing
