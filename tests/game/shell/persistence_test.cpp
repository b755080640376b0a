// Write-through and the four save points, checked on the store file on disk, and the
// full reset back to a first start.
#include <gtest/gtest.h>

#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

// StoreValue is a variant, and variants are equal only if they hold the same type: n(4) doesn't
// match a stored text "4". These two helpers fix the type of each expected value.
StoreValue n(std::int64_t v) { return StoreValue(v); }
StoreValue t(const char* v) { return StoreValue(std::string(v)); }

TEST(WriteThrough, SetsFieldAndStoreKeyButReachesDiskOnlyAtTheNextSavePoint) {
  GameHarness h{shellOnly()};
  // A screen's creation saves, so a change still running from start-up could carry the writes
  // below to disk too early.
  ASSERT_TRUE(h.settle());
  State& s = h.state();
  s.write(Key::lionplate2pos, 4);
  s.writeSlot(3, "horn");
  EXPECT_EQ(s.lionplate2pos, 4);
  EXPECT_EQ(s.items[3], "horn");
  EXPECT_EQ(s.box().get("lionplate2pos"), n(4));
  EXPECT_EQ(s.box().get("items[3]"), t("horn"));
  // The disk still has the defaults, 2 and "none", though field and box have already moved on.
  EXPECT_EQ(h.saved("lionplate2pos"), n(2));
  EXPECT_EQ(h.saved("items[3]"), t("none"));
  ASSERT_TRUE(h.goTo("options"));  // a screen's creation saves
  EXPECT_EQ(h.saved("lionplate2pos"), n(4));
  EXPECT_EQ(h.saved("items[3]"), t("horn"));
}

TEST(WriteThrough, SelectionFlagsStayInTheFieldOnly) {
  GameHarness h{shellOnly()};
  h.state().write(Key::hornselected, 1);
  EXPECT_EQ(h.state().hornselected, 1);
  // write() treats a selection flag differently from other keys: the box keeps 0, so even the save
  // on suspend below has no 1 to put on disk.
  EXPECT_EQ(h.state().box().get("hornselected"), n(0));
  h.engine().system().dispatch("applicationSuspend");
  EXPECT_EQ(h.saved("hornselected"), n(0));
  ASSERT_TRUE(h.goToScene(2));  // selectnone clears it
  EXPECT_EQ(h.state().hornselected, 0);
}

TEST(WriteThrough, AValueOutsideItsRangeIsNamed) {
  GameHarness h{shellOnly()};
  h.state().write(Key::wellpos, 9);
  EXPECT_TRUE(h.console().contains("state: \"wellpos\" set to 9, outside 1..7"));
  // The range is reported, not enforced: 9 is stored as given, and it is the start-up repair that
  // resets such values.
  EXPECT_EQ(h.state().box().get("wellpos"), n(9));
}

TEST(SavePoints, AGameScenesNumberReachesDiskAtTheNextSave) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(12));
  EXPECT_EQ(h.state().scene, 12);
  EXPECT_EQ(h.state().box().get("scene"), n(12));
  // The number on disk trails by one screen. Showing 12 leaves 0 there, showing 8 saves the 12,
  // and opening the hints, which have no number of their own, saves the 8.
  EXPECT_EQ(h.saved("scene"), n(0));  // written after the creation's own save
  ASSERT_TRUE(h.goToScene(8));
  EXPECT_EQ(h.saved("scene"), n(12));
  ASSERT_TRUE(h.goTo("hints"));
  EXPECT_EQ(h.saved("scene"), n(8));
  EXPECT_EQ(h.state().scene, 8);
}

TEST(SavePoints, NothingElseWritesTheDisk) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(4));
  h.state().write(Key::gonghit, 1);
  h.tap(35, 296);  // the back arrow starts a change; nothing is saved until its create
  // The waits bracket the moment of the change: at 350 ms the old value is still on disk, and by
  // 450 ms the next scene has been created and has saved.
  h.wait(350);
  EXPECT_EQ(h.saved("gonghit"), n(0));
  h.wait(100);
  EXPECT_EQ(h.engine().scenes().currentName(), "liongate");
  EXPECT_EQ(h.saved("gonghit"), n(1));
}

TEST(SavePoints, ExitSavesAndARestartResumesWhereTheLastSaveLeftOff) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(33));
  // No screen is created between this write and the restart, so only the save on exit can bring
  // the value through.
  h.state().write(Key::hornplaced, 1);
  h.game().restart();
  EXPECT_EQ(h.state().scene, 33);
  EXPECT_EQ(h.state().hornplaced, 1);
}

TEST(Reset, RestoresEveryDefaultInStoreStateAndOnDiskAndGoesToTheTitle) {
  // Each value differs from its default (tunnelpodiumpos 7 against 3, musicon 0 against 1), so a
  // key the reset skipped would show.
  std::map<std::string, StoreValue> played = {
      {"musicon", n(0)},        {"soundon", n(0)},          {"scene", n(61)},
      {"lionplate1pos", n(1)},  {"lionplate2pos", n(1)},    {"diagbridgetelvonus", n(8)},
      {"mushroompodiumcycle", n(2)}, {"tunnelpodiumpos", n(7)}, {"lanternrightwallcolorpos", n(4)},
      {"postonerotatepos", n(4)}, {"items[1]", t("mask")},  {"maskpickup", n(1)},
      {"maskremove", n(1)},     {"journalclock", n(1)}};
  GameHarness h(shellOnly(Launch{.stored = played}));
  ASSERT_TRUE(h.goToScene(61));
  // Set on the field directly, since a selection flag isn't taken from the store.
  h.state().maskselected = 1;

  h.game().resetprogress();
  EXPECT_EQ(h.state().transitioninprogress, 1);
  // Read before settling, so this is what the reset itself saved and not what the title's creation
  // saves later.
  auto disk = h.saved();
  for (const KeySpec& s : progressdefaults()) {
    const std::string key(s.name);
    if (s.isSlot()) {
      EXPECT_EQ(disk[key], t("none")) << key;
      EXPECT_EQ(h.state().items[s.slot], "none");
    } else {
      EXPECT_EQ(disk[key], n(s.def)) << key;
      // `field` is a pointer to the member of the state that belongs to this key; slots have no
      // number and are compared as text above.
      EXPECT_EQ(h.state().*s.field, s.def) << key;
    }
  }
  const State& st = h.state();
  // The loop compares against the same table the reset may draw on, so a wrong default would pass
  // it. The literals from here on catch that.
  EXPECT_EQ(st.diagbridgetelvonus, 1);
  EXPECT_EQ((std::array{st.lionplate1pos, st.lionplate2pos, st.lionplate3pos, st.lionplate4pos}),
            (std::array{3, 2, 4, 2}));
  EXPECT_EQ(st.mushroompodiumcycle, 5);
  EXPECT_EQ(st.tunnelpodiumpos, 3);
  EXPECT_EQ(st.lanternrightwallcolorpos, 2);
  EXPECT_EQ((std::array{st.postonerotatepos, st.posttworotatepos, st.postthreerotatepos, st.postfourrotatepos}),
            (std::array{2, 3, 1, 2}));
  EXPECT_EQ(st.maskselected, 0);
  // The game was stored with music and sound off, so these volumes show that the reset is also
  // heard at once: channel 1 at half, 2 to 21 at full.
  EXPECT_FLOAT_EQ(h.engine().audio().volume(1), 0.5f);
  for (int c = 2; c <= 21; ++c) EXPECT_FLOAT_EQ(h.engine().audio().volume(c), 1.0f) << c;
  EXPECT_NE(h.game().transitionStash().get("resetprogress"), nullptr);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
  EXPECT_EQ(h.state().scene, 0);
}

TEST(Reset, FromTheCreditsStartsTheTitleMusicAtTheTouch) {
  GameHarness h{shellOnly()};
  // A numbered scene first, so that the 0 expected below has to come from the reset.
  ASSERT_TRUE(h.goToScene(24));
  h.game().titletogame();
  ASSERT_TRUE(h.goTo("endcredits"));
  h.wait(3200);     // the credits take their last touch once the lines have shown
  h.tap(240, 160);
  // Checked before settling, as the music may not wait for the title to appear.
  EXPECT_EQ(h.engine().audio().playing(1)->file, "sounds/title.mp3");
  EXPECT_EQ(h.state().scene, 0);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
}

}  // namespace
}  // namespace sk::game::testing
