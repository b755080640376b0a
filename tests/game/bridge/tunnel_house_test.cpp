// The mushroom house's door, desk and tome: the key used on the door and the door's
// per-visit opening, the desk's four hotspots through the Knife, Horn, Charm and Tome
// Page, and the tome with its page and journal page 8.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {
namespace {

// Drives the door, desk and tome scenes with touches at fixed points, after holding() puts items
// in the bar and stored flags set up what was done before. The scenes hang together through those
// flags: the horn on the helmet opens the drawer that leads to the tome, and the page from the
// cabinet is what the tome lacks. Touches are judged by popup text, by sounds since a mark, and by
// flags and pictures. An unchanged mark stands for a touch without effect.
constexpr const char* kDoorScene = "mushroomhousedoor";
constexpr const char* kDesk = "mushroomhousedesk";
constexpr const char* kBook = "mushroomhousebook";
constexpr const char* kDoorSound = "sounds/door.mp3";
constexpr const char* kDoorFirst = "images/mushroomdooranim1.jpg";
constexpr float kDoorX = 262, kDoorY = 155;

// The desk's hotspots.
constexpr float kSlotX = 206, kSlotY = 149, kHelmetX = 335, kHelmetY = 66;
constexpr float kCabinetX = 192, kCabinetY = 61, kDrawerX = 237, kDrawerY = 224;
constexpr const char* kKnife = "images/daggerpickup.jpg";
constexpr const char* kHornPlaced = "images/hornplaced.jpg";
constexpr const char* kDrawerOpen = "images/draweropen.jpg";
constexpr const char* kCharmPlaced = "images/charmplaced.jpg";
constexpr const char* kCabinetOpen = "images/mushroomcabinetopen.jpg";
constexpr const char* kCabinetTaken = "images/mushroomcabinettaken.jpg";
constexpr const char* kEtched = "A symbol is etched into the wood.";

constexpr float kTomeX = 251, kTomeY = 128;
constexpr const char* kPage = "images/tomepageplaced.jpg";

// --- the door ------------------------------------------------------------------------

TEST(MushroomDoor, TheKeyOpensTheDoorAndLeavesTheBarAndTheNextTouchEnters) {
  // The items fill the bar in list order, horn in slot 1 and key in slot 2, so using the key must
  // empty slot 2 and leave slot 1 alone.
  TunnelGame g(holding({}, {Item::horn, Item::mushroomkey}));
  g.enter(kDoorScene);
  EXPECT_FALSE(g.clip(kDoorFirst).visible) << "drawn closed";
  g.select(Item::mushroomkey);
  // This mark also serves the second touch: one door sound over both shows that the open door
  // leads on instead of swinging again.
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.count(mark, kDoorSound), 1u);
  EXPECT_TRUE(g.clip(kDoorFirst).visible);
  EXPECT_EQ(g.state().mushroomdooropen, 1);
  EXPECT_EQ(g.stored("mushroomdooropen"), 1);
  EXPECT_EQ(g.state().mushroomkeypickup, 0);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().items[1], "horn");
  g.wait(300);
  EXPECT_EQ(g.clip(kDoorFirst).currentFrame(), 2) << "the open door";
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.count(mark, kDoorSound), 1u) << "no second opening";
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mushroomhouseinside");
}

TEST(MushroomDoor, EveryLaterVisitOpensOnTheFirstTouchAndEntersOnTheSecondEvenMidSwing) {
  // The stored flag means unlocked, not drawn open: the swing is played again on each visit, so
  // the first touch opens and the second enters.
  TunnelGame g({{"mushroomdooropen", 1}});
  g.enter(kDoorScene);
  EXPECT_FALSE(g.clip(kDoorFirst).visible);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.count(mark, kDoorSound), 1u);
  EXPECT_EQ(g.clip(kDoorFirst).currentFrame(), 1);
  EXPECT_EQ(g.scene(), kDoorScene);
  // 100 ms is well before the 300 ms the test above allows for the swing, so this touch must enter
  // without waiting for the open door.
  g.until(t0, 100);
  g.tap(kDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mushroomhouseinside");
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), kDoorScene);
  EXPECT_FALSE(g.clip(kDoorFirst).visible) << "closed again";
}

TEST(MushroomDoor, LockedItSaysSoWithOrWithoutAnotherItem) {
  // The key is in the bar but never selected, so merely holding it must not open the door.
  TunnelGame g(holding({}, {Item::horn, Item::mushroomkey}));
  g.enter(kDoorScene);
  g.tap(kDoorX, kDoorY);
  EXPECT_TRUE(g.popupShows("The door is locked."));
  // Both refusals carry the same text, so the pause lets the first popup go before the second is
  // checked.
  g.wait(3500);
  g.select(Item::horn);
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_TRUE(g.popupShows("The door is locked."));
  EXPECT_EQ(g.count(mark, kDoorSound), 0u);
  EXPECT_EQ(g.state().hornselected, 1);
  EXPECT_EQ(g.state().mushroomdooropen, 0);
  EXPECT_EQ(g.state().mushroomkeypickup, 1);
}

TEST(MushroomDoor, ARestartInsideTheSceneComesBackToTheClosedDoorWithTheKeyUsed) {
  TunnelGame g(holding({}, {Item::mushroomkey}));
  g.enter(kDoorScene);
  g.select(Item::mushroomkey);
  g.tap(kDoorX, kDoorY);
  g.wait(500);
  // Restarts the running game instead of building a new one, so what is checked next must have
  // survived the restart: the door stays unlocked and the key does not return.
  g.game().restart();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.state().mushroomdooropen, 1);
  EXPECT_EQ(g.state().mushroomkeypickup, 0);
  EXPECT_EQ(g.state().items[1], "none");
  // 32 is the door scene's number, as the last check confirms; the door must swing once more
  // before it can be entered.
  ASSERT_TRUE(g.h().goToScene(32));
  EXPECT_FALSE(g.clip(kDoorFirst).visible);
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  EXPECT_EQ(g.count(mark, kDoorSound), 1u);
  EXPECT_EQ(g.scene(), kDoorScene);
}

// --- the desk ------------------------------------------------------------------------

TEST(Desk, AFreshDeskShowsTheKnifeAndNothingElse) {
  TunnelGame g;
  g.enter(kDesk);
  EXPECT_TRUE(g.picture(kKnife)->visible);
  EXPECT_EQ(g.alpha(kKnife), 1.0f);
  for (const char* p : {kHornPlaced, kDrawerOpen, kCharmPlaced, kCabinetOpen, kCabinetTaken})
    EXPECT_EQ(g.alpha(p), 0.0f) << p;
}

TEST(Desk, TheSlotTakesTheKnifeFirstWhateverIsSelectedThenTellsOfTheSymbol) {
  // The horn sits in slot 1, so the knife lands in slot 2. Selecting the horn first shows that
  // taking the knife neither needs an empty selection nor uses it up.
  TunnelGame g(holding({}, {Item::horn}));
  g.enter(kDesk);
  g.select(Item::horn);
  g.tap(kSlotX, kSlotY);
  EXPECT_EQ(g.state().kniferemove, 1);
  EXPECT_EQ(g.state().knifepickup, 1);
  EXPECT_EQ(g.state().items[2], "knife");
  EXPECT_FALSE(g.picture(kKnife)->visible);
  EXPECT_EQ(g.state().hornselected, 1) << "the selection stays";
  g.tap(kSlotX, kSlotY);
  EXPECT_TRUE(g.popupShows(kEtched));
  EXPECT_EQ(g.state().hornselected, 1);
  g.enter("mushroomhouseinside");
  g.enter(kDesk);
  EXPECT_FALSE(g.picture(kKnife)->visible);
}

TEST(Desk, AFullBarRefusesTheKnifeAndItStaysOnTheDesk) {
  // All ten slots are taken, so the pickup has nowhere to go; kniferemove must stay 0 or the knife
  // would be lost to both desk and bar.
  TunnelGame g(fullBar());
  g.enter(kDesk);
  g.tap(kSlotX, kSlotY);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  EXPECT_EQ(g.state().kniferemove, 0);
  EXPECT_TRUE(g.picture(kKnife)->visible);
}

TEST(Desk, TheHornOnTheHelmetOpensTheDrawerWhichLeadsToTheTome) {
  TunnelGame g(holding({}, {Item::horn}));
  g.enter(kDesk);
  g.tap(kHelmetX, kHelmetY);
  EXPECT_TRUE(g.popupShows("An old helmet from a vanished time."));
  g.tap(kDrawerX, kDrawerY);
  g.wait(500);
  EXPECT_EQ(g.scene(), kDesk) << "the closed drawer takes touches silently";
  g.wait(3000);
  g.select(Item::horn);
  const std::size_t mark = g.mark();
  g.tap(kHelmetX, kHelmetY);
  EXPECT_EQ(g.count(mark, "sounds/armor.mp3"), 1u);
  EXPECT_EQ(g.state().hornplaced, 1);
  EXPECT_EQ(g.stored("hornplaced"), 1);
  EXPECT_EQ(g.state().hornpickup, 0);
  EXPECT_EQ(g.state().items[1], "none");
  EXPECT_EQ(g.alpha(kHornPlaced), 1.0f);
  EXPECT_EQ(g.alpha(kDrawerOpen), 1.0f);
  // The mark moves with the sounds played, and a popup plays one as well, so an equal mark rules
  // out both a sound and a message.
  const std::size_t after = g.mark();
  g.tap(kHelmetX, kHelmetY);
  EXPECT_EQ(g.mark(), after) << "the horn on the helmet: nothing";
  g.tap(kDrawerX, kDrawerY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), kBook);
}

TEST(Desk, WithThePageHeldButTheHornNotPlacedTheDrawerDoesNothing) {
  // Everything but the horn is done: charm in place, knife gone, page in the bar. The drawer must
  // still ask for hornplaced.
  TunnelGame g(holding({{"charmplaced", 1}, {"kniferemove", 1}}, {Item::tomepage}));
  g.enter(kDesk);
  const std::size_t mark = g.mark();
  g.tap(kDrawerX, kDrawerY);
  g.wait(600);
  EXPECT_EQ(g.scene(), kDesk);
  EXPECT_EQ(g.mark(), mark);
}

TEST(Desk, TheCharmOpensTheCabinetWhoseTomePageIsThenTaken) {
  // With the knife gone already, touches on the slot reach the symbol and the charm instead of
  // picking the knife up.
  TunnelGame g(holding({{"kniferemove", 1}}, {Item::horn, Item::charm}));
  g.enter(kDesk);
  g.tap(kCabinetX, kCabinetY);
  EXPECT_TRUE(g.popupShows("The cabinet is locked."));
  g.select(Item::horn);
  g.tap(kCabinetX, kCabinetY);
  EXPECT_TRUE(g.popupShows("The cabinet is locked."));
  g.tap(kSlotX, kSlotY);
  EXPECT_TRUE(g.popupShows(kEtched)) << "the horn counts as no item";
  EXPECT_EQ(g.state().hornselected, 1);

  g.select(Item::charm);
  const std::size_t mark = g.mark();
  // The charm goes into the slot, not onto the cabinet, though the cabinet is what opens. This
  // empties bar slot 2, which the tome page fills further down.
  g.tap(kSlotX, kSlotY);
  EXPECT_EQ(g.count(mark, "sounds/hatchopen.mp3"), 1u);
  EXPECT_EQ(g.state().charmplaced, 1);
  EXPECT_EQ(g.state().charmpickup, 0);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.alpha(kCharmPlaced), 1.0f);
  EXPECT_EQ(g.alpha(kCabinetOpen), 1.0f);
  g.wait(3500);
  g.tap(kSlotX, kSlotY);
  EXPECT_TRUE(g.popupShows(kEtched)) << "also once the charm is in place";

  g.tap(kCabinetX, kCabinetY);
  EXPECT_EQ(g.state().tomepageremove, 1);
  EXPECT_EQ(g.state().tomepagepickup, 1);
  EXPECT_EQ(g.state().items[2], "tomepage") << "the lowest empty slot";
  EXPECT_EQ(g.alpha(kCabinetOpen), 0.0f);
  EXPECT_EQ(g.alpha(kCabinetTaken), 1.0f);
  g.wait(3500);
  const std::size_t taken = g.mark();
  g.tap(kCabinetX, kCabinetY);
  EXPECT_EQ(g.mark(), taken) << "the emptied cabinet takes touches silently";

  g.enter("mushroomhouseinside");
  g.enter(kDesk);
  EXPECT_EQ(g.alpha(kCabinetTaken), 1.0f);
  EXPECT_EQ(g.alpha(kCabinetOpen), 0.0f);
  EXPECT_EQ(g.alpha(kCharmPlaced), 1.0f);
}

TEST(Desk, AFullBarLeavesTheTomePageInTheOpenCabinet) {
  // charmplaced without tomepageremove gives an open cabinet with the page inside; the refused
  // pickup must leave both the flag and the picture as they were.
  TunnelGame g(fullBar({{"kniferemove", 1}, {"charmplaced", 1}}));
  g.enter(kDesk);
  g.tap(kCabinetX, kCabinetY);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  EXPECT_EQ(g.state().tomepageremove, 0);
  EXPECT_EQ(g.alpha(kCabinetOpen), 1.0f);
  EXPECT_EQ(g.alpha(kCabinetTaken), 0.0f);
}

// --- the tome ------------------------------------------------------------------------

TEST(Tome, ThePagePutBackShowsTheSymbolsAndUnlocksJournalPage8) {
  // The horn takes slot 1 as the wrong item: it must be refused and stay selected, while the page
  // in slot 2 is used up.
  TunnelGame g(holding({{"hornplaced", 1}}, {Item::horn, Item::tomepage}));
  g.enter(kBook);
  EXPECT_EQ(g.alpha(kPage), 0.0f);
  g.tap(kTomeX, kTomeY);
  EXPECT_TRUE(g.popupShows("A page from the tome is missing."));
  g.select(Item::horn);
  g.tap(kTomeX, kTomeY);
  EXPECT_TRUE(g.popupShows("A page from the tome is missing."));
  EXPECT_EQ(g.state().hornselected, 1);

  g.select(Item::tomepage);
  const std::size_t mark = g.mark();
  g.tap(kTomeX, kTomeY);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 2u) << "the scene's book sound and the journal's, layered";
  EXPECT_EQ(g.state().tomepageplaced, 1);
  EXPECT_EQ(g.stored("tomepageplaced"), 1);
  EXPECT_EQ(g.state().tomepagepickup, 0);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().journalmushroombook, 1);
  EXPECT_EQ(g.alpha(kPage), 1.0f);
  EXPECT_TRUE(g.clip("images/journalanim1.png").visible);
  g.wait(3500);
  g.tap(kTomeX, kTomeY);
  EXPECT_TRUE(g.popupShows("An array of symbols are marked in the tome."));
}

TEST(Tome, ReEnteringShowsThePageAtOnceWithoutTheJournalClip) {
  TunnelGame g({{"tomepageplaced", 1}, {"journalmushroombook", 1}});
  const std::size_t mark = g.mark();
  g.enter(kBook);
  EXPECT_EQ(g.alpha(kPage), 1.0f);
  EXPECT_FALSE(g.clip("images/journalanim1.png").visible);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 0u);
  g.tap(kTomeX, kTomeY);
  EXPECT_TRUE(g.popupShows("An array of symbols are marked in the tome."));
}

TEST(Tome, AnEntryThatFindsThePagePlacedAndThePageLockedUnlocksIt) {
  // The page is placed but its journal flag is still unset, so the unlock has to come from the
  // entry itself, not only from the touch that places the page.
  TunnelGame g({{"tomepageplaced", 1}});
  g.enter(kBook);
  EXPECT_EQ(g.state().journalmushroombook, 1);
  EXPECT_TRUE(g.clip("images/journalanim1.png").visible);
}

TEST(Tome, LeavingWithin2000msOfPlacingThePageCancelsTheFlightAndKeepsTheJournalFlag) {
  TunnelGame g(holding({{"hornplaced", 1}}, {Item::tomepage}));
  g.enter(kBook);
  g.select(Item::tomepage);
  g.tap(kTomeX, kTomeY);
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkjournala"));
  // Leaves halfway through the 2000 ms. The journal flag is set when the page is placed, not when
  // the flight ends, so dropping the timer does not lose it.
  g.wait(1000);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), kDesk);
  EXPECT_FALSE(g.pending(Registry::timerStash, "checkjournala"));
  EXPECT_EQ(g.h().saved("journalmushroombook"), storedNumber(1));
}

}  // namespace
}  // namespace sk::game::testing
