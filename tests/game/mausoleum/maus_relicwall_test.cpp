// The globe and the relic wall: the Talisman activating the selector, the selector's
// cycle with its ripples, the covers that open only for the chosen symbol, the relics,
// the opening sequence (and leaving during it), the beam and the Shard of Spirit.
#include <gtest/gtest.h>

#include <array>

#include "tests/game/mausoleum/maus_fixture.h"

namespace sk::game::testing {
namespace {

// Plays a puzzle spread over two scenes and joined by saved keys: talismanplaced and
// globesymbolpos, set at the globe, decide which slot of the wall answers. Positions 1, 2 and 3
// mean star, moon and earth, and the symbol, ripple and slot tables keep that order, so index i
// stands for position i + 1. Wall cases store those keys directly instead of visiting the globe. A
// slot needs one touch to open its cover and another to place its relic. The third relic starts a
// timed sequence, sampled at offsets from the tap that placed it.
constexpr std::array<const char*, 3> kSymbols = {"images/globestar.jpg", "images/globemoon.jpg", "images/globeearth.jpg"};
constexpr std::array<const char*, 3> kRipples = {"starE1", "moonE1", "earthE1"};
// The top takes the Talisman, or answers with text while it is missing; the selector steps through
// the symbols once the Talisman is in.
constexpr float kTopX = 253, kTopY = 105, kSelectorX = 254, kSelectorY = 192;
constexpr const char* kWallMessage = "Large stone pieces adorn the wall.";

// The relic slots in the order of the globe's symbols, with their covers' open places.
struct Slot {
  float x, y;
  Item relic;
  const char* key;
  const char* cover;
  // Picks the axis the cover slides on, which is also the axis of open and closed. The star's
  // cover goes right from 363 to 446, the earth's left from 123 to 38, the moon's down from 173 to
  // 250.
  bool alongX;
  float open, closed;
};
constexpr std::array<Slot, 3> kSlots = {{
    {364, 89, Item::relicstar, "relicstarplaced", "images/symbolwallcoverright.png", true, 446, 363},
    {245, 176, Item::relicmoon, "relicmoonplaced", "images/symbolwallcoverbottom.png", false, 250, 173},
    {122, 89, Item::relicearth, "relicearthplaced", "images/symbolwallcoverleft.png", true, 38, 123},
}};
constexpr float kNicheX = 245, kNicheY = 89;
constexpr const char* kTopCover = "images/symbolwallcovertop.png";

// Reads just the sliding coordinate, so one comparison with open or closed serves the three
// covers.
float coverAt(MausGame& g, const Slot& s) {
  auto c = g.picture(s.cover);
  return s.alongX ? c->x : c->y;
}

// --- the globe ---------------------------------------------------------------------

TEST(MausRoomTwoGlobe, BeforeTheTalismanTheTopAnswersWithItsPopupAndTheSelectorDoesNothing) {
  MausGame g;
  g.enter("mausroomtwoglobe");
  for (const char* s : kSymbols) EXPECT_EQ(g.alpha(s), 0.0f) << s;
  for (const char* r : kRipples) EXPECT_FALSE(g.running(r)) << r;
  const std::size_t mark = g.mark();
  g.tap(kSelectorX, kSelectorY);
  EXPECT_EQ(g.count(mark, "sounds/beepset.mp3"), 0u);
  g.tap(kTopX, kTopY);
  EXPECT_TRUE(g.popupShows("An ornate globe. It appears to be more than just a decorative piece."));
}

TEST(MausRoomTwoGlobe, TheTalismanActivatesTheStarUnderAShortFlare) {
  MausGame g(holding({}, {Item::talisman}));
  g.enter("mausroomtwoglobe");
  g.select(Item::talisman);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kTopX, kTopY);
  EXPECT_EQ(g.stored("talismanplaced"), 1);
  // Placing the Talisman also stores the star's position, so the wall has a chosen slot even if
  // the selector is never touched.
  EXPECT_EQ(g.stored("globesymbolpos"), 1);
  EXPECT_EQ(g.state().talismanpickup, 0);
  EXPECT_EQ(g.alpha("images/globetalisman.jpg"), 1.0f);
  EXPECT_EQ(g.alpha(kSymbols[0]), 1.0f);
  EXPECT_TRUE(g.running("starE1"));
  EXPECT_TRUE(g.running("E5"));
  EXPECT_EQ(g.count(mark, "sounds/mechattach.mp3"), 1u);
  EXPECT_EQ(g.count(mark, "sounds/reveal.mp3"), 1u);
  // The flare runs right after the tap and must have stopped by 1050 ms.
  g.until(t0, 1050);
  EXPECT_FALSE(g.running("E5"));
  const std::size_t later = g.mark();
  g.tap(kTopX, kTopY);  // placed: nothing more
  EXPECT_EQ(g.popups(later), 0u);
}

TEST(MausRoomTwoGlobe, TheSelectorCyclesStarMoonEarthWithItsRipple) {
  MausGame g({{"talismanplaced", 1}, {"globesymbolpos", 1}});
  g.enter("mausroomtwoglobe");
  EXPECT_TRUE(g.running("starE1"));
  for (int step = 1; step <= 3; ++step) {
    const std::size_t mark = g.mark();
    g.tap(kSelectorX, kSelectorY);
    // Starting from 1, steps 1, 2 and 3 give positions 2, 3 and 1, so the last step checks the
    // wrap from earth to star.
    const int pos = step % 3 + 1;
    EXPECT_EQ(g.stored("globesymbolpos"), pos);
    EXPECT_EQ(g.count(mark, "sounds/beepset.mp3"), 1u);
    // The alphas are compared exactly, so the change from one symbol to the next needs time to
    // finish.
    g.wait(450);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g.alpha(kSymbols[i]), i + 1 == pos ? 1.0f : 0.0f) << step << " " << i;
      EXPECT_EQ(g.running(kRipples[i]), i + 1 == pos) << step << " " << i;
    }
  }
}

TEST(MausRoomTwoGlobe, RapidStepsEndOnTheStoredSymbolAlone) {
  MausGame g({{"talismanplaced", 1}, {"globesymbolpos", 1}});
  g.enter("mausroomtwoglobe");
  for (int k = 0; k < 4; ++k) {
    g.tap(kSelectorX, kSelectorY);
    g.wait(50);
  }
  // Four steps from 1 go through 2, 3 and 1 to 2, the moon, which is index 1 in kSymbols. Taps 50
  // ms apart are all counted, though the pictures have not settled between them.
  EXPECT_EQ(g.state().globesymbolpos, 2);
  g.wait(500);
  // An interrupted change must not leave the star or the earth partly lit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.alpha(kSymbols[i]), i == 1 ? 1.0f : 0.0f) << i;
}

TEST(MausRoomTwoGlobe, TheTokenOfSolaceIsTakenOnceAndAFullBarLeavesIt) {
  MausGame full(barFull({}));
  full.enter("mausroomtwoglobe");
  full.tap(83, 107);
  EXPECT_TRUE(full.picture("images/tokensolacepickup.jpg")->visible);
  MausGame g;
  g.enter("mausroomtwoglobe");
  g.tap(83, 107);
  EXPECT_EQ(g.state().items[1], "tokensolace");
  EXPECT_FALSE(g.picture("images/tokensolacepickup.jpg")->visible);
}

// --- the relic wall ----------------------------------------------------------------

TEST(MausRoomTwoLeftWall, BeforeTheGlobeEverySlotAndTheNicheAnswerWithThePopup) {
  // Each slot gets a new game, because a popup left from the tap before would carry the same text
  // and hide a slot that stayed silent. The moon slot sits lower, hence its own y.
  for (float x : {364.f, 245.f, 122.f}) {
    MausGame g;
    g.enter("mausroomtwoleftwall");
    EXPECT_FALSE(g.running("beamE1"));
    g.tap(x, x == 245.f ? 176.f : 89.f);
    EXPECT_TRUE(g.popupShows(kWallMessage)) << x;
  }
  MausGame g;
  g.enter("mausroomtwoleftwall");
  g.tap(kNicheX, kNicheY);
  EXPECT_TRUE(g.popupShows(kWallMessage));
}

// For each symbol: the beam marks its slot, the other slots do nothing, the first touch
// only opens the cover (even with the relic selected), the second places the relic.
TEST(MausRoomTwoLeftWall, OnlyTheChosenSlotOpensAndTakesItsRelicAtTheSecondTouch) {
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const Slot& slot = kSlots[i];
    // Position i + 1 chooses slot i, and only the matching relic is held.
    MausGame g(holding({{"talismanplaced", 1}, {"globesymbolpos", int(i) + 1}}, {slot.relic}));
    g.enter("mausroomtwoleftwall");
    EXPECT_TRUE(g.running("beamE1")) << i;
    for (std::size_t j = 0; j < kSlots.size(); ++j) {
      if (j == i) continue;
      const std::size_t mark = g.mark();
      g.tap(kSlots[j].x, kSlots[j].y);
      // One zero covers both counts: with a symbol chosen, the other slots neither drag a cover
      // nor fall back to the wall's text.
      EXPECT_EQ(g.popups(mark) + g.count(mark, "sounds/stonedraglarge.mp3"), 0u) << i << j;
    }
    g.select(slot.relic);
    const std::size_t mark = g.mark();
    g.tap(slot.x, slot.y);
    EXPECT_EQ(g.count(mark, "sounds/stonedraglarge.mp3"), 1u) << i;
    EXPECT_FALSE(g.running("beamE1")) << i;
    // The relic was selected before this touch, yet the touch is spent on the cover and nothing is
    // placed.
    EXPECT_EQ(g.stored(slot.key), 0) << i;
    g.wait(700);  // mid-slide: the relic fits already
    g.tap(slot.x, slot.y);
    EXPECT_EQ(g.stored(slot.key), 1) << i;
    EXPECT_EQ(g.count(mark, "sounds/metalplaced.mp3"), 1u) << i;
    EXPECT_EQ(g.state().items[1], "none") << i;
    // 1700 ms after the first touch the slide is over, and placing the relic midway has not
    // stopped the cover short.
    g.wait(1000);
    EXPECT_EQ(coverAt(g, slot), slot.open) << i;
    // One relic does not unlock the wall; the three are needed.
    EXPECT_EQ(g.state().relicwallunlocked, 0) << i;
  }
}

TEST(MausRoomTwoLeftWall, AnOpenedCoverWithoutItsRelicIsClosedAgainAtTheNextVisit) {
  MausGame g({{"talismanplaced", 1}, {"globesymbolpos", 2}});
  g.enter("mausroomtwoleftwall");
  g.tap(kSlots[1].x, kSlots[1].y);
  g.wait(1600);
  EXPECT_EQ(coverAt(g, kSlots[1]), kSlots[1].open);
  g.back();
  ASSERT_TRUE(g.h().settle());
  g.enter("mausroomtwoleftwall");
  // An open cover is not remembered, only a placed relic is, so the slot has to be opened again.
  EXPECT_EQ(coverAt(g, kSlots[1]), kSlots[1].closed);
  EXPECT_TRUE(g.running("beamE1"));
  // This is the closed place of the moon's cover: the beam is back on the chosen slot.
  EXPECT_EQ(g.engine().particles().get("beamE1")->y, 173);
}

// Stands one relic short of the opening: star and moon placed, the globe on earth, the earth relic
// held. The four keys set here override the same keys in the argument; its other keys are kept.
Stored twoPlaced(Stored s = {}) {
  s["talismanplaced"] = 1;
  s["globesymbolpos"] = 3;
  s["relicstarplaced"] = 1;
  s["relicmoonplaced"] = 1;
  return holding(std::move(s), {Item::relicearth});
}

TEST(MausRoomTwoLeftWall, TheThirdRelicRunsTheOpeningSequenceAndTheShardCanBeTakenAtOnce) {
  MausGame g(twoPlaced());
  g.enter("mausroomtwoleftwall");
  EXPECT_TRUE(g.running("beamE1"));  // on the earth slot, the one relic missing
  EXPECT_EQ(g.engine().particles().get("beamE1")->x, 123);
  EXPECT_EQ(coverAt(g, kSlots[0]), kSlots[0].open);
  EXPECT_EQ(g.alpha("images/starrelicplaced.jpg"), 1.0f);
  g.tap(kSlots[2].x, kSlots[2].y);
  g.wait(200);
  g.select(Item::relicearth);
  // Taken after the touch that opened the earth cover, so that cover's drag sound stays out of the
  // count and the one found later belongs to the top cover.
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kSlots[2].x, kSlots[2].y);
  EXPECT_EQ(g.stored("relicwallunlocked"), 1);
  EXPECT_EQ(g.count(mark, "sounds/gliss.mp3"), 1u);
  for (const char* r : kRipples) EXPECT_TRUE(g.running(r)) << r;
  EXPECT_FALSE(g.running("E5"));
  // By now the flare has joined in and the ripples are on their way from their slots to the niche:
  // earth moves right, star left, moon up.
  g.until(t0, 1800);
  EXPECT_TRUE(g.running("E5"));
  EXPECT_GT(g.engine().particles().get("earthE1")->x, 116);
  EXPECT_LT(g.engine().particles().get("starE1")->x, 367);
  EXPECT_LT(g.engine().particles().get("moonE1")->y, 174);
  g.tap(kNicheX, kNicheY);  // before the top cover moved
  EXPECT_EQ(g.state().items[1], "spiritshard");
  EXPECT_EQ(g.alpha("images/spiritshardtaken.jpg"), 1.0f);
  // The shard can be had from the unlocking on, whatever the cover's place; 80 is where the cover
  // still stands before its slide to 0.
  EXPECT_EQ(g.picture(kTopCover)->y, 80);
  g.until(t0, 2600);
  EXPECT_EQ(g.count(mark, "sounds/stonedraglarge.mp3"), 1u);
  for (const char* r : kRipples) EXPECT_FALSE(g.running(r)) << r;
  EXPECT_FALSE(g.running("E5"));
  // The slide is finished. The ripples stopped earlier, but their emitters have ended up at the
  // niche.
  g.until(t0, 4100);
  EXPECT_EQ(g.picture(kTopCover)->y, 0);
  EXPECT_EQ(g.engine().particles().get("earthE1")->x, 245);
  EXPECT_EQ(g.engine().particles().get("moonE1")->y, 95);
}

TEST(MausRoomTwoLeftWall, LeavingDuringTheOpeningShowsTheOpenNicheNextTimeWithoutEffects) {
  MausGame g(twoPlaced());
  g.enter("mausroomtwoleftwall");
  g.tap(kSlots[2].x, kSlots[2].y);
  g.select(Item::relicearth);
  g.tap(kSlots[2].x, kSlots[2].y);
  // Too early for the top cover, which is still unmoved at 1800 ms in the case above.
  g.wait(500);
  g.back();
  ASSERT_TRUE(g.h().settle());
  // Leaving must cancel the pending step, or it would run after its scene is gone.
  EXPECT_FALSE(g.pending(Registry::timerStash, "wallopenb"));
  g.enter("mausroomtwoleftwall");
  // The unlock was stored at the tap, so the next visit shows the end state directly: covers open,
  // with no ripple, flare or beam.
  EXPECT_EQ(g.picture(kTopCover)->y, 0);
  for (const char* r : kRipples) EXPECT_FALSE(g.running(r)) << r;
  EXPECT_FALSE(g.running("E5"));
  EXPECT_FALSE(g.running("beamE1"));
  for (const Slot& s : kSlots) EXPECT_EQ(coverAt(g, s), s.open);
  g.tap(kNicheX, kNicheY);
  EXPECT_EQ(g.state().spiritshardpickup, 1);
  const std::size_t later = g.mark();
  g.tap(kNicheX, kNicheY);
  EXPECT_EQ(g.popups(later) + g.count(later, "sounds/pickup.mp3"), 0u);
}

}  // namespace
}  // namespace sk::game::testing
