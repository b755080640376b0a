// The temple hall, its cabinet wall and the samurai armour: the two doors per visit, the
// left door's one opening by itself after the Mask, the compartments and the
// safe that stays unlocked, and the Mask's placement with its automatic return.
#include <gtest/gtest.h>

#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

// Touch points, each tied to one scene: the doors to templeroomone, the safe and compartments to
// templeroomonecabinets, and the mask to templesamurai. The two doors share a height, as do the
// two compartments.
constexpr float kLeftDoorX = 43, kRightDoorX = 438, kDoorY = 158;
constexpr float kSafeX = 243, kSafeY = 102;
constexpr float kLanternX = 211, kUmbrellaX = 333, kCompartmentY = 210;
constexpr float kMaskX = 261, kMaskY = 97;

// The first touch only opens the door and the second walks through, so the sounds are marked
// separately for each: the drag for the first, the footsteps for the second.
TEST(TempleRoomOne, TheRightDoorOpensThenLeadsToTheShrineWithHardSteps) {
  TempleGame g;
  g.enter("templeroomone");
  std::size_t m = g.mark();
  g.tap(kRightDoorX, kDoorY);
  EXPECT_EQ(g.playsOf(m, "sounds/doordrag.mp3"), 1u);
  EXPECT_TRUE(g.drawn("images/templerdooranim1.jpg"));
  m = g.mark();
  g.tap(kRightDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrine");
  auto steps = g.plays(m, "sounds/hardsteps.mp3");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].channel, 3);
}

// Touches twice because an unlocked door opens on the first touch and leads on with the second.
// Getting the message both times shows that the first touch left nothing half open.
TEST(TempleRoomOne, BeforeTheMaskTheLeftDoorIsLocked) {
  TempleGame g;
  g.enter("templeroomone");
  for (int i = 0; i < 2; ++i) {
    g.tap(kLeftDoorX, kDoorY);
    EXPECT_EQ(g.popup(), "The door is locked.");
  }
  EXPECT_FALSE(g.drawn("images/templeldooranim1.jpg"));
  EXPECT_EQ(g.alpha("images/helmetplacedafar.jpg"), 0.0f);
}

// Covers two visits. On the first the door opens during entry, so the mark is set beforehand and a
// single touch leads on. On the second it starts shut, still unlocked, and needs one touch to open
// and one to pass.
TEST(TempleRoomOne, AfterTheMaskTheLeftDoorOpensByItselfOnceThenNeedsTwoTouches) {
  TempleGame g({{"samuraimaskplaced", 1}});
  std::size_t m = g.mark();
  g.enter("templeroomone");
  EXPECT_EQ(g.playsOf(m, "sounds/doordrag.mp3"), 1u);
  // Stored during the entry itself. The next entry, with this at 1, must not open the door or play
  // its sound again.
  EXPECT_EQ(g.boxed("templelanternroomunlocked"), storedNumber(1));
  EXPECT_EQ(g.alpha("images/helmetplacedafar.jpg"), 1.0f);
  g.tap(kLeftDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templelanterns");

  m = g.mark();
  g.enter("templeroomone");
  EXPECT_EQ(g.playsOf(m, "sounds/doordrag.mp3"), 0u);
  EXPECT_FALSE(g.drawn("images/templeldooranim1.jpg"));
  g.tap(kLeftDoorX, kDoorY);
  // The first touch of this visit must only open the door, so the hall is still the current scene.
  EXPECT_EQ(g.scene(), "templeroomone");
  EXPECT_EQ(g.playsOf(m, "sounds/doordrag.mp3"), 1u);
  g.tap(kLeftDoorX, kDoorY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templelanterns");
}

// Opening lasts for one visit while taking lasts for good. A compartment emptied earlier is shut
// on return, and its first touch shows the empty picture without passing through the item's.
TEST(TempleRoomOneCabinets, CompartmentsOpenThenGiveTheirItemAndShowEmptyOnLaterVisits) {
  TempleGame g;
  g.enter("templeroomonecabinets");
  for (const char* f : {"images/lanternpickup.jpg", "images/umbrellapickup.jpg", "images/figurinepickup.jpg"})
    EXPECT_EQ(g.alpha(f), 0.0f) << f;
  std::size_t m = g.mark();
  g.tap(kLanternX, kCompartmentY);
  EXPECT_EQ(g.playsOf(m, "sounds/hatchopen.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/lanternpickup.jpg"), 1.0f);
  // Opening must not hand over the item as well; that takes the second touch.
  EXPECT_FALSE(g.held(Item::lanternone));
  g.tap(kLanternX, kCompartmentY);
  EXPECT_TRUE(g.held(Item::lanternone));
  EXPECT_EQ(g.alpha("images/lanternpickup.jpg"), 0.0f);
  EXPECT_EQ(g.alpha("images/lanterncabinetempty.jpg"), 1.0f);

  g.enter("templeroomone");
  g.enter("templeroomonecabinets");
  EXPECT_EQ(g.alpha("images/lanterncabinetempty.jpg"), 0.0f);  // shut again
  m = g.mark();
  g.tap(kLanternX, kCompartmentY);
  EXPECT_EQ(g.playsOf(m, "sounds/hatchopen.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/lanterncabinetempty.jpg"), 1.0f);
  m = g.mark();
  g.tap(kLanternX, kCompartmentY);
  // Counts every sound, not just the hatch, so a touch on an open, empty compartment must be
  // wholly silent.
  EXPECT_EQ(g.h().eventsSince(m, AudioEvent::Kind::Play).size(), 0u);

  g.tap(kUmbrellaX, kCompartmentY);
  g.tap(kUmbrellaX, kCompartmentY);
  EXPECT_TRUE(g.held(Item::umbrella));
  EXPECT_EQ(g.alpha("images/umbrellataken.jpg"), 1.0f);
}

// Touches the safe with nothing selected and then with the wrong item. Both give the same message,
// and the Mask must stay selected because it was not used.
TEST(TempleRoomOneCabinets, TheLockedSafeTellsSoAndLeavesAnotherSelectionAsItWas) {
  TempleGame g(holding({}, "mask"));
  g.enter("templeroomonecabinets");
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.popup(), "The safe is locked.");
  g.select(Item::mask);
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.popup(), "The safe is locked.");
  EXPECT_EQ(g.state().maskselected, 1);
  EXPECT_EQ(g.alpha("images/figurinepickup.jpg"), 0.0f);
}

// One touch with the key selected uses it up, unlocks the safe and opens it; the figurine takes
// another touch. After a return the safe is shut but not locked, so a touch without the key opens
// it, now empty.
TEST(TempleRoomOneCabinets, TheSafeKeyUnlocksTheSafeForGood) {
  TempleGame g(holding({}, "safekey"));
  g.enter("templeroomonecabinets");
  g.select(Item::safekey);
  const std::size_t m = g.mark();
  g.tap(kSafeX, kSafeY);
  EXPECT_FALSE(g.held(Item::safekey));
  EXPECT_EQ(g.boxed("templefiguresafeopen"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/hatchopen.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/figurinepickup.jpg"), 1.0f);
  g.tap(kSafeX, kSafeY);
  EXPECT_TRUE(g.held(Item::goldfigurine));
  EXPECT_EQ(g.alpha("images/figurinetaken.jpg"), 1.0f);

  g.enter("templeroomone");
  g.enter("templeroomonecabinets");
  EXPECT_EQ(g.alpha("images/figurinetaken.jpg"), 0.0f);
  g.tap(kSafeX, kSafeY);  // no key needed now
  EXPECT_EQ(g.alpha("images/figurinetaken.jpg"), 1.0f);
  EXPECT_EQ(g.popup(), "");
}

// The first touch opens the safe and the second tries to take the figurine. With no free slot the
// remove flag must stay 0, or the figurine would vanish from the safe without reaching the player.
TEST(TempleRoomOneCabinets, AFullBarLeavesTheFigurineInTheOpenSafe) {
  TempleGame g(withFullBar({{"templefiguresafeopen", 1}}));
  g.enter("templeroomonecabinets");
  g.tap(kSafeX, kSafeY);
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.state().goldfigurineremove, 0);
  EXPECT_EQ(g.alpha("images/figurinepickup.jpg"), 1.0f);
}

TEST(TempleSamurai, WithoutTheMaskTheArmourTellsOfItself) {
  TempleGame g;
  g.enter("templesamurai");
  g.tap(kMaskX, kMaskY);
  EXPECT_EQ(g.popup(), "A samurai suit of armor.");
}

// Places the Mask and follows the timeline from that touch: the flare has ended by 1600 ms with
// the armour still showing, and by 2500 ms the return has begun.
TEST(TempleSamurai, TheMaskFlaresAndReturnsToTheHallWhoseLeftDoorOpensByItself) {
  TempleGame g(holding({}, "mask"));
  g.enter("templesamurai");
  g.select(Item::mask);
  const Micros t0 = g.now();
  std::size_t m = g.mark();
  g.tap(kMaskX, kMaskY);
  EXPECT_FALSE(g.held(Item::mask));
  EXPECT_EQ(g.boxed("samuraimaskplaced"), storedNumber(1));
  EXPECT_EQ(g.alpha("images/maskplaced.jpg"), 1.0f);
  EXPECT_EQ(g.playsOf(m, "sounds/gliss.mp3"), 1u);
  EXPECT_TRUE(g.running("E6"));
  g.until(t0, 1600);
  EXPECT_FALSE(g.running("E6"));
  EXPECT_EQ(g.scene(), "templesamurai");
  // Set before the return so that the door sound counted below comes from the hall's entry, where
  // the left door now opens because the Mask is placed.
  m = g.mark();
  g.until(t0, 2500);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeroomone");
  EXPECT_EQ(g.playsOf(m, "sounds/doordrag.mp3"), 1u);
}

// Leaves after 500 ms, then waits 3000 ms more, well past the moment of the return. A timer that
// outlived its scene would pull the player from the map to the hall.
TEST(TempleSamurai, LeavingWithinTwoSecondsCancelsTheReturnAndTheMaskStaysPlaced) {
  TempleGame g(holding({}, "mask"));
  g.enter("templesamurai");
  g.select(Item::mask);
  g.tap(kMaskX, kMaskY);
  g.h().wait(500);
  g.enter("map");
  g.h().wait(3000);
  EXPECT_EQ(g.scene(), "map");
  g.enter("templesamurai");
  EXPECT_EQ(g.alpha("images/maskplaced.jpg"), 1.0f);
  const std::size_t m = g.mark();
  g.tap(kMaskX, kMaskY);
  // With the Mask on, the armour no longer tells of itself, and touching it makes no sound either.
  EXPECT_EQ(g.popup(), "");
  EXPECT_EQ(g.h().eventsSince(m, AudioEvent::Kind::Play).size(), 0u);
}

}  // namespace
}  // namespace sk::game::testing
