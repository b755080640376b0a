// The progress schema as data: 339 keys in table order, each spelled once, every item
// contributing its three flags, the non-zero defaults, and lookups by name.
#include <gtest/gtest.h>

#include <set>

#include "game/shell/progress.h"

namespace sk::game {
namespace {

TEST(ProgressSchema, Holds339KeysEachOnceInTableOrder) {
  auto table = progressdefaults();
  // ASSERT, because the fixed positions below reach up to 338 and would run off a shorter table.
  ASSERT_EQ(table.size(), 339u);
  std::set<std::string_view> names;
  // insert() reports false in `second` for a name already in the set, so a duplicate fails and is
  // named.
  for (const KeySpec& s : table) EXPECT_TRUE(names.insert(s.name).second) << s.name;
  EXPECT_EQ(table[0].name, "titlemusicplaying");
  EXPECT_EQ(table[4].name, "musicon");
  EXPECT_EQ(table[6].name, "scene");
  EXPECT_EQ(table[7].name, "gaterockoverturned");
  // The sums follow the blocks of the table: 7 leading keys (0 to 6), then 182 (7 to 188), then 8
  // (189 to 196). The item flags start at 197; 44 items with three flags each fill 132 places up
  // to 328, and the ten slots take 329 to 338.
  EXPECT_EQ(table[7 + 182 - 1].name, "templelanternroomunlocked");
  EXPECT_EQ(table[7 + 182].name, "journalclock");
  // The flags of an item lie side by side in the order pickup, selected, remove. A new key put in
  // before them shifts everything after it and fails here.
  EXPECT_EQ(table[7 + 182 + 8].name, "onyxkeypickup");
  EXPECT_EQ(table[7 + 182 + 8 + 1].name, "onyxkeyselected");
  EXPECT_EQ(table[7 + 182 + 8 + 2].name, "onyxkeyremove");
  EXPECT_EQ(table[328].name, "lanterntworemove");
  EXPECT_EQ(table[329].name, "items[1]");
  EXPECT_EQ(table[338].name, "items[10]");
}

TEST(ProgressSchema, EveryItemHasItsThreeFlagsInCatalogueOrder) {
  for (int i = 0; i < kItemCount; ++i) {
    // Catalogue positions and the values of Item must run in step from 0, since the loop turns one
    // into the other by a cast.
    const Item item = static_cast<Item>(i);
    const std::string id(info(item).id);
    EXPECT_EQ(keySpec(itemKey(item, ItemFlag::pickup)).name, id + "pickup");
    EXPECT_EQ(keySpec(itemKey(item, ItemFlag::selected)).name, id + "selected");
    EXPECT_EQ(keySpec(itemKey(item, ItemFlag::remove)).name, id + "remove");
    EXPECT_EQ(info(item).icon, "images/" + id + "ui.png");
  }
  // Spelled out in full, as a check that doesn't build the expected name from the catalogue's own
  // id.
  EXPECT_EQ(keySpec(itemKey(Item::knife, ItemFlag::remove)).name, "kniferemove");
  // The two lanterns are separate items with separate flags, yet they must show the same caption.
  EXPECT_EQ(info(Item::lanternone).caption, info(Item::lanterntwo).caption);
}

TEST(ProgressSchema, NonZeroDefaultsAreExactlyThese) {
  // The whole maps are compared, so the list binds both ways: a new key with a non-zero default
  // fails until it is added here, and so does one listed here whose default became 0.
  const std::map<std::string_view, int> expected = {
      {"musicon", 1}, {"soundon", 1}, {"lionplate1pos", 3}, {"lionplate2pos", 2}, {"lionplate3pos", 4},
      {"lionplate4pos", 2}, {"diagbridgetelvonus", 1}, {"tunnelbotleftpos", 1}, {"tunneltopleftpos", 1},
      {"tunneltoprightpos", 1}, {"tunnelbotrightpos", 1}, {"scarabsymbolbotleftpos", 1},
      {"scarabsymboltopleftpos", 1}, {"scarabsymboltoprightpos", 1}, {"scarabsymbolbotrightpos", 1},
      {"wellpos", 1}, {"bridgepodiumpos", 1}, {"mushroompodiumcycle", 5}, {"tunnelpodiumpos", 3},
      {"leftvasepos", 1}, {"midvasepos", 1}, {"rightvasepos", 1}, {"courtyardchest1", 1},
      {"courtyardchest2", 1}, {"courtyardchest3", 1}, {"courtyardchest4", 1}, {"courtyardchest5", 1},
      {"courtyardchest6", 1}, {"postonerotatepos", 2}, {"posttworotatepos", 3}, {"postthreerotatepos", 1},
      {"postfourrotatepos", 2}, {"postoneflowerpos", 1}, {"posttwoflowerpos", 1}, {"postthreeflowerpos", 1},
      {"postfourflowerpos", 1}, {"templecrystalpos", 1}, {"leftdragonpos", 1}, {"rightdragonpos", 1},
      {"lanternsymbol1pos", 1}, {"lanternsymbol2pos", 1}, {"lanternsymbol3pos", 1}, {"lanternsymbol4pos", 1},
      {"lanternsymbolcolorpos", 1}, {"lanternrightwallcolorpos", 2}, {"lanternrsymbol1pos", 1},
      {"lanternrsymbol2pos", 1}, {"lanternrsymbol3pos", 1}, {"lanternrsymbol4pos", 1}, {"zentoppos", 1},
      {"zensymbol1pos", 1}, {"zensymbol2pos", 1}, {"zensymbol3pos", 1}, {"greenmidsymbolpos", 1},
      {"greentopsymbolpos", 1}, {"greenbotsymbolpos", 1}, {"greencolorpos", 1}, {"bluemidsymbolpos", 1},
      {"bluetopsymbolpos", 1}, {"bluebotsymbolpos", 1}, {"bluecolorpos", 1}, {"redmidsymbolpos", 1},
      {"redtopsymbolpos", 1}, {"redbotsymbolpos", 1}, {"redcolorpos", 1}};
  std::map<std::string_view, int> actual;
  for (const KeySpec& s : progressdefaults()) {
    // Slots are left out because their default is the text "none", not a number.
    if (!s.isSlot() && s.def != 0) actual[s.name] = s.def;
    if (!s.isSlot()) {
      // A value out of range is reset to its default, so a default outside lo..hi would be out of
      // range itself.
      EXPECT_LE(s.lo, s.def) << s.name;
      EXPECT_LE(s.def, s.hi) << s.name;
    }
  }
  EXPECT_EQ(actual, expected);
}

TEST(ProgressSchema, LooksKeysUpByName) {
  Progress p;
  p.items[3] = "citrine";
  p.wellpos = 6;
  // A slot gives its text as it is, and a number comes back as decimal text. Slot 10, never set
  // here, gives "none", while slot 11 doesn't exist and gives an empty optional.
  EXPECT_EQ(progressValue(p, "items[3]"), "citrine");
  EXPECT_EQ(progressValue(p, "items[10]"), "none");
  EXPECT_EQ(progressValue(p, "wellpos"), "6");
  EXPECT_FALSE(progressValue(p, "items[11]").has_value());
  EXPECT_FALSE(progressValue(p, "notakey").has_value());
  // Stops before the next line would follow a null pointer.
  ASSERT_NE(findKey("globesymbolpos"), nullptr);
  EXPECT_EQ(findKey("globesymbolpos")->hi, 3);
  EXPECT_EQ(p.items.find("citrine"), 3);
  // find() returns the lowest matching slot, counted from 1. With only slot 3 filled, looking for
  // "none" gives 1, so the same call finds the lowest free slot.
  EXPECT_EQ(p.items.find("none"), 1);
  // Slots run from 1 to 10; index 0 must throw and not pass for an empty slot.
  EXPECT_THROW(p.items[0], std::out_of_range);
}

}  // namespace
}  // namespace sk::game
