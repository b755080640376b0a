// The bar's slots and the selection: pickup into the lowest empty slot, use from the
// middle and the refill of its gap, the full bar's refusal, a repeated pickup, and
// select, switch and deselect with the highlight on the right slot in both layouts.
// Checked on `state`, on the store file and on the icons of the display list.
#include <gtest/gtest.h>

#include "game/hud/hud.h"
#include "tests/game/hud/hud_fixture.h"

namespace sk::game::testing {
namespace {

constexpr const char* kPickupSound = "sounds/pickup.mp3";

// The parameter chooses the layout, true for the tall screen. Each test starts in the probe scene
// with an empty bar, works through the game's own functions and taps, and then reads `state`, the
// icons and, where it matters, the saved store.
class Bar : public ::testing::TestWithParam<bool> {
 protected:
  Bar() : g(GetParam() ? tallScreen() : Launch{}) {}
  // The assertion inside enterProbe is fatal, so when the scene cannot be reached GoogleTest skips
  // the test body.
  void SetUp() override { g.enterProbe(); }
  // Only the height depends on the layout. Slot k stands at x = 97 + 33 * (k - 1) in both, so slot
  // 3 is at 163.
  float y() const { return GetParam() ? 275 : 300; }
  std::pair<float, float> at(Item i) { return {g.icon(i).x, g.icon(i).y}; }
  // What the store file holds after the next save (a change of screen saves).
  std::map<std::string, StoreValue> savedAfterLeaving() {
    // This leaves the probe scene for the hint screen. A test that goes on picking up or tapping
    // afterwards has to call enterProbe again.
    EXPECT_TRUE(g.h().goTo(kProbeScreen));
    return g.h().saved();
  }
  HudGame g;
};

TEST_P(Bar, APickupTakesTheLowestEmptySlotWithTheSoundOnChannel4) {
  const std::size_t from = g.mark();
  EXPECT_TRUE(pickupitem(g.game(), Item::citrine));
  EXPECT_EQ(g.state().items[1], "citrine");
  EXPECT_EQ(g.state().citrinepickup, 1);
  EXPECT_EQ(g.state().citrineremove, 1);
  EXPECT_TRUE(g.icon(Item::citrine).visible);
  EXPECT_EQ(at(Item::citrine), std::pair(97.0f, y()));
  auto sounds = g.plays(from, kPickupSound);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].channel, 4);
  // The stop is expected even though no pickup sound was playing yet: channel 4 is stopped on
  // every pickup that places an item.
  auto stops = g.h().eventsSince(from, AudioEvent::Kind::Stop);
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops[0].channel, 4);

  auto disk = savedAfterLeaving();
  EXPECT_EQ(text(disk["items[1]"]), "citrine");
  EXPECT_EQ(number(disk["citrinepickup"]), 1);
  EXPECT_EQ(number(disk["citrineremove"]), 1);
}

TEST_P(Bar, AUseFromTheMiddleLeavesAGapThatTheNextPickupFills) {
  for (Item i : {Item::onyxkey, Item::ornatekey, Item::chainhook}) ASSERT_TRUE(pickupitem(g.game(), i));
  g.tapIcon(Item::ornatekey);
  ASSERT_EQ(g.state().ornatekeyselected, 1);

  // A use of an item not held changes no flag or slot but still hides the display.
  consumeitem(g.game(), Item::citrine);
  // Slots count from 1 and three are taken, so the first "none" at 4 shows that no held item was
  // dropped.
  EXPECT_EQ(g.state().items.find("none"), 4);
  EXPECT_EQ(g.state().ornatekeyselected, 1);
  EXPECT_EQ(g.state().citrinepickup, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
  EXPECT_EQ(g.hud().itemtext->alpha, 0);
  g.tapIcon(Item::ornatekey);  // the flag was 1: this deselects
  g.tapIcon(Item::ornatekey);
  ASSERT_EQ(g.state().ornatekeyselected, 1);

  consumeitem(g.game(), Item::ornatekey);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().ornatekeypickup, 0);
  // Only the pickup flag goes back to 0. The pair then tells a used item (0 and 1) from one never
  // taken (0 and 0), as horn shows in the full bar test.
  EXPECT_EQ(g.state().ornatekeyremove, 1);
  EXPECT_EQ(g.state().ornatekeyselected, 0);
  EXPECT_FALSE(g.icon(Item::ornatekey).visible);
  EXPECT_FALSE(g.hud().uiselect->visible);
  EXPECT_FALSE(g.hud().selecttextbg->visible);
  EXPECT_EQ(g.hud().itemtext->alpha, 0);
  EXPECT_EQ(at(Item::onyxkey), std::pair(97.0f, y()));
  // Chainhook keeps slot 3, 97 + 2 * 33 = 163: a use doesn't move the later items up to close the
  // gap.
  EXPECT_EQ(at(Item::chainhook), std::pair(163.0f, y()));

  ASSERT_TRUE(pickupitem(g.game(), Item::citrine));
  EXPECT_EQ(g.state().items[2], "citrine");
  EXPECT_EQ(g.state().items[4], "none");
  EXPECT_EQ(at(Item::citrine), std::pair(130.0f, y()));

  auto disk = savedAfterLeaving();
  const char* slots[] = {"onyxkey", "citrine", "chainhook", "none"};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(text(disk["items[" + std::to_string(k) + "]"]), slots[k - 1]) << k;
  // A missing key would read as -999 here, so a 0 proves that the flag was written and not merely
  // left out.
  EXPECT_EQ(number(disk["ornatekeypickup"]), 0);
  EXPECT_EQ(number(disk["ornatekeyremove"]), 1);
  EXPECT_EQ(number(disk["ornatekeyselected"]), 0);
}

TEST_P(Bar, AFullBarRefusesTheEleventhItemAndChangesNothing) {
  // The first ten catalogue items fill slots 1 to 10 in order, so the expected places follow from
  // the catalogue: lanternone is sixth, at 97 + 5 * 33 = 262.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(pickupitem(g.game(), static_cast<Item>(i)));
  EXPECT_EQ(at(Item::lanternone), std::pair(262.0f, y()));
  EXPECT_EQ(at(Item::bluebottle), std::pair(394.0f, y()));
  // Saving before the refused pickup does two jobs: it gives the copy to compare with at the end,
  // and it empties the list of dirty keys so that the check below sees only what the refusal
  // wrote.
  auto before = savedAfterLeaving();
  g.enterProbe();

  const std::size_t from = g.mark();
  EXPECT_FALSE(pickupitem(g.game(), Item::horn));
  EXPECT_EQ(g.state().hornpickup, 0);
  EXPECT_EQ(g.state().hornremove, 0);
  EXPECT_FALSE(g.icon(Item::horn).visible);
  // An icon that has not been placed stays at the origin, so this shows that the refusal stopped
  // before any placement.
  EXPECT_EQ(at(Item::horn), std::pair(0.0f, 0.0f));
  EXPECT_TRUE(g.plays(from, kPickupSound).empty());
  EXPECT_TRUE(g.h().game().box().dirtyKeys().empty());
  // The player is told instead.
  EXPECT_EQ(g.state().popupactive, 1);
  EXPECT_EQ(g.hud().popuptext->text, "Your bag is full.");
  EXPECT_EQ(g.plays(from, "sounds/popup.mp3").size(), 1u);
  EXPECT_EQ(savedAfterLeaving(), before);

  // With a slot free again the same item is taken there.
  g.enterProbe();
  // Umbrella held slot 5, which is now the single gap, so horn must land at 97 + 4 * 33 = 229.
  consumeitem(g.game(), Item::umbrella);
  EXPECT_TRUE(pickupitem(g.game(), Item::horn));
  EXPECT_EQ(g.state().items[5], "horn");
  EXPECT_EQ(at(Item::horn), std::pair(229.0f, y()));
}

TEST_P(Bar, ARepeatedPickupWritesNothingAndPlaysTheSoundAgain) {
  ASSERT_TRUE(pickupitem(g.game(), Item::egg));
  // Called for the save alone. Without it the first pickup's keys would still be dirty and the
  // check below could not tell them from new writes.
  savedAfterLeaving();
  g.enterProbe();
  const std::size_t from = g.mark();
  // Picking up an item already held counts as success; false is the answer of a full bar.
  EXPECT_TRUE(pickupitem(g.game(), Item::egg));
  EXPECT_EQ(g.state().items[1], "egg");
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_TRUE(g.h().game().box().dirtyKeys().empty());
  EXPECT_EQ(g.plays(from, kPickupSound).size(), 1u);
}

TEST_P(Bar, TwoPickupsInOneTouchRestartTheSoundAndTakeTwoSlots) {
  const std::size_t from = g.mark();
  ASSERT_TRUE(pickupitem(g.game(), Item::redshard));
  ASSERT_TRUE(pickupitem(g.game(), Item::fortresskey));
  EXPECT_EQ(g.state().items[1], "redshard");
  EXPECT_EQ(g.state().items[2], "fortresskey");
  EXPECT_EQ(g.plays(from, kPickupSound).size(), 2u);
  // The second placement cut the first sound on channel 4.
  auto stops = g.h().eventsSince(from, AudioEvent::Kind::Stop);
  // One stop for each pickup: the first found no pickup sound to cut, the second ended the first
  // pickup's sound, which is why only the second one's file is checked.
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[1].channel, 4);
  EXPECT_EQ(stops[1].file, kPickupSound);
}

TEST_P(Bar, SelectSwitchAndDeselectMoveTheHighlightAndCaption) {
  for (Item i : {Item::citrine, Item::mask, Item::mallet}) ASSERT_TRUE(pickupitem(g.game(), i));
  // The highlight sits 2 points further down than the icons: 302 in the regular layout, 277 in the
  // tall one.
  const float hy = y() + 2;
  std::size_t from = g.mark();

  g.tapIcon(Item::mallet);  // slot 3
  EXPECT_EQ(g.state().malletselected, 1);
  EXPECT_TRUE(g.hud().uiselect->visible);
  EXPECT_EQ(std::pair(g.hud().uiselect->x, g.hud().uiselect->y), std::pair(163.0f, hy));
  EXPECT_TRUE(g.hud().selecttextbg->visible);
  EXPECT_EQ(g.hud().itemtext->text, "Mallet");
  EXPECT_EQ(g.hud().itemtext->alpha, 1);
  auto select = g.plays(from, "sounds/itemselect.mp3");
  ASSERT_EQ(select.size(), 1u);
  EXPECT_GE(select[0].channel, 6);
  EXPECT_NE(select[0].channel, 7);

  from = g.mark();
  g.tapIcon(Item::citrine);  // slot 1
  EXPECT_EQ(g.state().citrineselected, 1);
  EXPECT_EQ(g.state().malletselected, 0);
  EXPECT_EQ(std::pair(g.hud().uiselect->x, g.hud().uiselect->y), std::pair(97.0f, hy));
  EXPECT_EQ(g.hud().itemtext->text, "Citrine Crystal");
  EXPECT_EQ(g.plays(from, "sounds/itemselect.mp3").size(), 1u);
  // Switching straight from one item to another counts as a selection only. The deselect sound
  // belongs to tapping the selected item again.
  EXPECT_TRUE(g.plays(from, "sounds/itemdeselect.mp3").empty());

  // A pickup moves no held item's slot, so the selection stays as it is.
  ASSERT_TRUE(pickupitem(g.game(), Item::horn));
  EXPECT_EQ(g.state().citrineselected, 1);
  EXPECT_EQ(std::pair(g.hud().uiselect->x, g.hud().uiselect->visible), std::pair(97.0f, true));
  EXPECT_TRUE(g.hud().selecttextbg->visible);
  EXPECT_EQ(std::pair(g.hud().itemtext->text, g.hud().itemtext->alpha), std::pair(std::string("Citrine Crystal"), 1.0f));

  from = g.mark();
  g.tapIcon(Item::citrine);
  EXPECT_EQ(g.state().citrineselected, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
  EXPECT_FALSE(g.hud().selecttextbg->visible);
  EXPECT_EQ(g.hud().itemtext->alpha, 0);
  // Deselecting hides the caption through its alpha and leaves the old text in place, so the text
  // alone doesn't tell whether anything is selected.
  EXPECT_EQ(g.hud().itemtext->text, "Citrine Crystal");
  EXPECT_EQ(g.plays(from, "sounds/itemdeselect.mp3").size(), 1u);
  EXPECT_TRUE(g.plays(from, "sounds/itemselect.mp3").empty());
  // The whole catalogue is checked, not just the items tapped, so a flag set on the wrong item
  // would show up too.
  for (int i = 0; i < kItemCount; ++i) EXPECT_EQ(g.state().flag(static_cast<Item>(i), ItemFlag::selected), 0);
}

TEST_P(Bar, TheLastSlotPutsTheHighlightAtX394) {
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(pickupitem(g.game(), static_cast<Item>(i)));
  g.tapIcon(Item::bluebottle);
  EXPECT_EQ(std::pair(g.hud().uiselect->x, g.hud().uiselect->y), std::pair(394.0f, y() + 2));
}

TEST_P(Bar, BothLanternsShowOneCaptionAndSelectingOneClearsTheOther) {
  ASSERT_TRUE(pickupitem(g.game(), Item::lanternone));
  ASSERT_TRUE(pickupitem(g.game(), Item::lanterntwo));
  g.tapIcon(Item::lanternone);
  // Both lanterns have the same caption, so only the selected flags below can tell which of the
  // two is chosen.
  EXPECT_EQ(g.hud().itemtext->text, "Lantern");
  g.tapIcon(Item::lanterntwo);
  EXPECT_EQ(g.hud().itemtext->text, "Lantern");
  EXPECT_EQ(g.state().lanternoneselected, 0);
  EXPECT_EQ(g.state().lanterntwoselected, 1);
}

TEST_P(Bar, ASelectionEndsWithItsSceneAndIsNeverStored) {
  ASSERT_TRUE(pickupitem(g.game(), Item::talisman));
  g.tapIcon(Item::talisman);
  auto disk = savedAfterLeaving();
  EXPECT_EQ(g.state().talismanselected, 0);
  // The key is in the store with the value 0; had it been absent, the helper would have returned
  // -999.
  EXPECT_EQ(number(disk["talismanselected"]), 0);
  g.enterProbe();
  EXPECT_EQ(g.state().talismanselected, 0);
  EXPECT_FALSE(g.hud().uiselect->visible);
  // Only the selection ends with the scene. The item is still held, so its icon shows again.
  EXPECT_TRUE(g.icon(Item::talisman).visible);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Bar, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TallScreen" : "Regular"; });

TEST(BarRestart, HeldItemsComeBackOnTheirSlotsWithoutASound) {
  HudGame g;
  g.enterProbe();
  ASSERT_TRUE(pickupitem(g.game(), Item::rope));
  ASSERT_TRUE(pickupitem(g.game(), Item::fossil));
  // Using rope leaves slot 1 empty with fossil in slot 2. After the restart fossil must stand at
  // 130, not move up to 97.
  consumeitem(g.game(), Item::rope);
  g.h().game().restart();
  EXPECT_TRUE(g.plays(0, kPickupSound).empty());
  ASSERT_TRUE(g.h().goTo(kOtherScene));
  EXPECT_TRUE(g.state().hud.icon(Item::fossil)->visible);
  EXPECT_EQ(g.state().hud.icon(Item::fossil)->x, 130);
  EXPECT_FALSE(g.state().hud.icon(Item::rope)->visible);
  EXPECT_EQ(g.state().items[1], "none");
}

// A stored item comes back on its slot and can be selected with its caption, ring
// included. The load repairs a slot and a pickup flag that disagree, so the two odd
// cases the bar must still handle are made in `state` itself: hammer in slot 2 but not
// held, lever held without a slot.
TEST(BarOdd, StoredAndSlotlessItemsArePlacedShownAndSelectedAsTheirFlagsSay) {
  HudGame g(Launch{.stored = {{"items[4]", std::string("ring")}, {"ringpickup", std::int64_t{1}}}});
  g.enterProbe();
  g.state().items[2] = "hammer";
  g.state().leverpickup = 1;
  // The two calls answer different questions: the first places icons by the slots, the second
  // shows them by the pickup flags. Hammer is therefore placed at slot 2 but hidden, and lever is
  // shown but left at the origin.
  updateuiposition(g.game());
  checkpickupvisible(g.game());
  auto at = [&g](Item i) { return std::pair(g.icon(i).x, g.icon(i).y); };
  EXPECT_TRUE(g.icon(Item::ring).visible);
  EXPECT_EQ(at(Item::ring), std::pair(196.0f, 300.0f));
  EXPECT_FALSE(g.icon(Item::hammer).visible);
  EXPECT_EQ(at(Item::hammer), std::pair(130.0f, 300.0f));
  EXPECT_TRUE(g.icon(Item::lever).visible);
  EXPECT_EQ(at(Item::lever), std::pair(0.0f, 0.0f));

  auto highlight = [&g] { return std::pair(g.hud().uiselect->x, g.hud().uiselect->y); };
  const std::size_t from = g.mark();
  g.tapIcon(Item::lever);  // no slot: the highlight shows where it was made
  EXPECT_EQ(g.state().leverselected, 1);
  EXPECT_EQ(g.hud().itemtext->text, "Lever");
  EXPECT_TRUE(g.hud().uiselect->visible);
  // This is the place the highlight is created at. Without a slot there is nothing to move it to,
  // so neither the slot's x nor the 2-point offset applies.
  EXPECT_EQ(highlight(), std::pair(90.0f, 300.0f));
  EXPECT_EQ(g.plays(from, "sounds/itemselect.mp3").size(), 1u);

  g.tapIcon(Item::ring);
  EXPECT_EQ(g.state().ringselected, 1);
  EXPECT_EQ(g.state().leverselected, 0);
  EXPECT_EQ(g.hud().itemtext->text, "Captain's Ring");
  EXPECT_EQ(highlight(), std::pair(196.0f, 302.0f));

  g.tapIcon(Item::lever);  // where it last stood
  EXPECT_EQ(g.state().leverselected, 1);
  EXPECT_EQ(highlight(), std::pair(196.0f, 302.0f));
}

TEST(BarReset, AFullResetEmptiesTheBarAndTheFirstPickupTakesSlot1) {
  HudGame g;
  g.enterProbe();
  ASSERT_TRUE(pickupitem(g.game(), Item::rope));
  ASSERT_TRUE(pickupitem(g.game(), Item::fossil));
  // The reset changes the screen, so the test lets it settle and enters the probe scene again
  // before it looks at the bar.
  g.game().resetprogress();
  ASSERT_TRUE(g.h().settle());
  g.enterProbe();
  for (int i = 0; i < kItemCount; ++i) EXPECT_FALSE(g.icon(static_cast<Item>(i)).visible) << info(static_cast<Item>(i)).id;
  // No placement ran: the hidden icons stand where they were.
  EXPECT_EQ(g.icon(Item::fossil).x, 130);

  ASSERT_TRUE(pickupitem(g.game(), Item::fossil));
  EXPECT_EQ(g.state().items[1], "fossil");
  // Fossil goes from its stale place at 130 to slot 1 at 97, which proves that the pickup runs the
  // placement again.
  EXPECT_EQ(g.icon(Item::fossil).x, 97);
  EXPECT_TRUE(g.icon(Item::fossil).visible);
  EXPECT_FALSE(g.icon(Item::rope).visible);
}

}  // namespace
}  // namespace sk::game::testing
