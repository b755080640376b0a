// The tomb's exterior and the elephant statue: the Ladder's pickup (and a full bar's
// refusal), the door's and the side's one scene change under the lock, the footsteps
// that play on into the tomb, and journal page 6 unlocked on the first visit only.
#include <gtest/gtest.h>

#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "tests/game/mausoleum/tomb_fixture.h"

namespace sk::game::testing {
namespace {

// Walks between the tomb's exterior, its interior, the hub and the statue, looking at the state
// during a scene change as well as after it. Some taps are sent with no wait between them, so the
// later ones fall under the lock taken by the first. The journal flight is a task kept in the
// timer stash under its own name, which lets the tests tell a running flight from a finished or
// cancelled one.
constexpr const char* kLadder = "images/ladderpickup.jpg";
constexpr const char* kSteps = "sounds/dirtsteps.mp3";
constexpr const char* kBook = "sounds/book.mp3";
constexpr const char* kStatueText = "Symbols are carved into the stone.";

TEST(MausTomb, TheLadderGoesIntoTheLowestFreeSlotAndNeverComesBack) {
  // One held item fills slot 1, so the Ladder must land in slot 2, and its icon at slotX(2).
  TombGame g(holding({}, {Item::tokenlife}));
  g.enter("maustomb");
  EXPECT_TRUE(g.picture(kLadder)->visible);
  const std::size_t mark = g.mark();
  g.tap(57, 187);
  EXPECT_EQ(g.state().ladderpickup, 1);
  EXPECT_EQ(g.state().ladderremove, 1);
  EXPECT_EQ(g.state().items[2], "ladder");
  EXPECT_EQ(g.storedText("items[2]"), "ladder");
  EXPECT_TRUE(g.state().hud.icon(Item::ladder)->visible);
  EXPECT_FLOAT_EQ(g.state().hud.icon(Item::ladder)->x, slotX(2));
  auto pickup = g.plays(mark, "sounds/pickup.mp3");
  ASSERT_EQ(pickup.size(), 1u);
  EXPECT_EQ(pickup[0].channel, 4);
  EXPECT_FALSE(g.picture(kLadder)->visible);
  // Leaving and returning creates the scene again, so the hidden picture now comes from the saved
  // flag and not from the tap.
  g.enter("maustombelephant");
  g.enter("maustomb");
  EXPECT_FALSE(g.picture(kLadder)->visible);
}

TEST(MausTomb, AFullBarLeavesTheLadderWhereItLies) {
  TombGame g(barFull({}));
  g.enter("maustomb");
  g.tap(57, 187);
  // Both flags must stay 0: a set remove flag would hide the Ladder although it was never
  // received.
  EXPECT_EQ(g.state().ladderpickup, 0);
  EXPECT_EQ(g.state().ladderremove, 0);
  EXPECT_TRUE(g.picture(kLadder)->visible);
  EXPECT_TRUE(g.popupShows(kBagFull));
}

TEST(MausTomb, TheDoorTakesTheLockAndItsFootstepsPlayOnIntoTheTomb) {
  TombGame g;
  g.enter("maustomb");
  const std::size_t mark = g.mark();
  g.tap(239, 160);
  g.tap(430, 164);  // ignored: the change is under way
  g.tap(239, 160);
  auto steps = g.plays(mark, kSteps);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].channel, 3);
  g.wait(450);
  EXPECT_EQ(g.scene(), "maustombinside");
  EXPECT_EQ(g.onChannel(3), kSteps);
  // The long wait shows that the ignored taps were dropped, not queued: a late change would have
  // left the tomb by now.
  g.wait(1500);
  EXPECT_EQ(g.scene(), "maustombinside");
}

TEST(MausTomb, TheSideLeadsToTheStatueAndTheBackArrowToTheHubWithoutFootsteps) {
  TombGame g;
  g.enter("maustomb");
  std::size_t mark = g.mark();
  g.tap(430, 164);
  // The door is touched second here, so its footsteps would give away a touch that got past the
  // lock.
  g.tap(239, 160);
  g.wait(450);
  EXPECT_EQ(g.scene(), "maustombelephant");
  EXPECT_EQ(g.count(mark, kSteps), 0u);
  g.enter("maustomb");
  mark = g.mark();
  g.back();
  g.wait(450);
  EXPECT_EQ(g.scene(), "mausdoorroom");
  EXPECT_EQ(g.count(mark, kSteps), 0u);
}

// The journal clip (the group of the 15 pages) is showing.
bool journalShown(TombGame& g) {
  // The first page stands for the whole group, whose visibility sits on the parent. No pages, or a
  // page without a parent, counts as not shown.
  auto pages = g.all("images/journalanim1.png");
  return !pages.empty() && pages[0]->parent() && pages[0]->parent()->visible;
}

TEST(MausTombElephant, OnlyTheFirstVisitUnlocksPageSixWithTheBookAndTheFlight) {
  TombGame g;
  std::size_t mark = g.mark();
  g.enter("maustombelephant");
  EXPECT_EQ(g.state().journalcourtyardsymbol2, 1);
  EXPECT_EQ(g.stored("journalcourtyardsymbol2"), 1);
  EXPECT_EQ(g.count(mark, kBook), 1u);
  EXPECT_TRUE(journalShown(g));
  EXPECT_TRUE(g.pending(Registry::timerStash, kJournalFlightTimer));
  g.enter("maustomb");
  // The mark is renewed so that the first visit's book is not counted again.
  mark = g.mark();
  g.enter("maustombelephant");
  EXPECT_EQ(g.count(mark, kBook), 0u);
  EXPECT_FALSE(g.pending(Registry::timerStash, kJournalFlightTimer));
  EXPECT_FALSE(journalShown(g));
}

TEST(MausTombElephant, LeavingBeforeTheFlightCancelsItAndKeepsThePage) {
  TombGame g;
  g.enter("maustombelephant");
  // The handle is kept from before the exit, so the same task can be asked afterwards whether it
  // is still pending.
  TaskHandle flight = g.game().timerStash().get(kJournalFlightTimer);
  // The later check reads through this handle, so the test stops here if there is no flight to
  // cancel.
  ASSERT_TRUE(flight && flight->pending());
  g.back();
  g.wait(450);
  EXPECT_EQ(g.scene(), "maustomb");
  EXPECT_FALSE(flight->pending());
  EXPECT_EQ(g.state().journalcourtyardsymbol2, 1);
}

TEST(MausTombElephant, TheStatueSpeaksDuringTheAnimationAndOnEveryLaterTouch) {
  TombGame g;
  g.enter("maustombelephant");
  g.tap(246, 117);
  EXPECT_TRUE(g.popupShows(kStatueText));
  EXPECT_TRUE(g.pending(Registry::timerStash, kJournalFlightTimer));  // the animation goes on
  g.wait(3500);
  // The first popup has closed by itself, so the next match can only come from a new one.
  EXPECT_EQ(g.state().popupactive, 0);
  g.tap(246, 117);
  EXPECT_TRUE(g.popupShows(kStatueText));
}

}  // namespace
}  // namespace sk::game::testing
