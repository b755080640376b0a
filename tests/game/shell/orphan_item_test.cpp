// The start-up repair never loses an item: for every one of the 44 items, those found
// in a scene and those a puzzle or a dialogue hands over alike, a held item that no slot
// holds goes into the lowest free slot, and with all ten slots taken goes back to where
// it can be had again, named on the console. A repair's line shows a stored value cut
// and escaped.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

std::string id(int i) { return std::string(kItems[static_cast<std::size_t>(i % kItemCount)].id); }
std::string flagKey(int i, const char* flag) { return id(i) + flag; }

// Each item is in exactly one place: in a slot (held), or not held and either used or
// still to be had. Held means pickup 1 and remove 1 with one slot holding it.
void expectOnePlace(const State& s, int i) {
  const Item item = static_cast<Item>(i);
  int slots = 0;
  for (int k = 1; k <= kSlotCount; ++k) slots += s.items[k] == id(i);
  const int pickup = s.flag(item, ItemFlag::pickup), remove = s.flag(item, ItemFlag::remove);
  EXPECT_LE(slots, 1) << id(i);
  EXPECT_EQ(pickup, slots) << id(i) << ": pickup follows the slots";
  if (slots) {
    EXPECT_EQ(remove, 1) << id(i) << ": a held item has left its scene";
  }
}

class OrphanItem : public ::testing::TestWithParam<int> {};

TEST_P(OrphanItem, GoesIntoTheLowestFreeSlot) {
  const int i = GetParam();
  // Two other items held in slots 1 and 2; slot 4 holds a third, so 3 is the lowest free.
  GameHarness h(shellOnly(Launch{.stored = {{"items[1]", id(i + 1)},
                                            {"items[2]", id(i + 2)},
                                            {"items[4]", id(i + 3)},
                                            {flagKey(i + 1, "pickup"), std::int64_t{1}},
                                            {flagKey(i + 2, "pickup"), std::int64_t{1}},
                                            {flagKey(i + 3, "pickup"), std::int64_t{1}},
                                            {flagKey(i, "pickup"), std::int64_t{1}},
                                            {flagKey(i, "remove"), std::int64_t{1}}}}));
  const State& s = h.state();
  EXPECT_EQ(s.items[3], id(i));
  EXPECT_EQ(s.items[1], id(i + 1));
  EXPECT_EQ(s.items[2], id(i + 2));
  EXPECT_EQ(s.items[4], id(i + 3));
  EXPECT_EQ(h.saved("items[3]"), StoreValue(id(i)));
  EXPECT_EQ(h.saved(flagKey(i, "pickup")), StoreValue(std::int64_t{1}));
  EXPECT_TRUE(h.console().contains("settings: \"" + flagKey(i, "pickup") + "\" was 1 while no slot held \"" +
                                   id(i) + "\"; put it into items[3]"));
  for (int j = 0; j < kItemCount; ++j) expectOnePlace(s, j);
}

TEST_P(OrphanItem, WithEverySlotTakenGoesBackWhereItCanBeHad) {
  const int i = GetParam();
  Launch l = shellOnly();
  for (int k = 1; k <= 10; ++k) {
    l.stored["items[" + std::to_string(k) + "]"] = id(i + k);
    l.stored[flagKey(i + k, "pickup")] = std::int64_t{1};
    l.stored[flagKey(i + k, "remove")] = std::int64_t{1};
  }
  l.stored[flagKey(i, "pickup")] = std::int64_t{1};
  l.stored[flagKey(i, "remove")] = std::int64_t{1};
  l.stored["diagstonetelvonus"] = std::int64_t{11};  // the stone face has said everything
  l.stored["mushroomcut"] = std::int64_t{1};         // and the knife has cut the mushroom
  l.stored["kniferemove"] = std::int64_t{1};
  GameHarness h(l);
  const State& s = h.state();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.items[k], id(i + k)) << k;
  EXPECT_EQ(h.saved(flagKey(i, "pickup")), StoreValue(std::int64_t{0}));
  EXPECT_EQ(h.saved(flagKey(i, "remove")), StoreValue(std::int64_t{0}));
  EXPECT_TRUE(h.console().contains("settings: \"" + flagKey(i, "pickup") + "\" was 1 while no slot held \"" +
                                   id(i) + "\" and every slot is taken; \"" + id(i) +
                                   "\" is put back where it was found"));
  // The stone face hands over these two on its ninth line: it goes back to that line.
  const bool fromTheFace = id(i) == "redshard" || id(i) == "fortresskey";
  EXPECT_EQ(s.diagstonetelvonus, fromTheFace ? 9 : 11);
  // The charm comes from cutting the mushroom: it grows back, and the knife (used up,
  // unless a slot holds it) lies on its desk again.
  const bool fromTheMushroom = id(i) == "charm";
  const bool knifeHeld = s.knifepickup == 1;
  EXPECT_EQ(s.mushroomcut, fromTheMushroom ? 0 : 1);
  EXPECT_EQ(s.kniferemove, (fromTheMushroom && !knifeHeld) || id(i) == "knife" ? 0 : 1);
  for (int j = 0; j < kItemCount; ++j) expectOnePlace(s, j);
}

TEST(RepairLine, ShowsAStoredValueCutAndEscaped) {
  GameHarness h(shellOnly(Launch{.stored = {{"items[2]", "\x1b[2J" + std::string(1000000, 'x')}}}));
  EXPECT_EQ(h.state().items[2], "none");
  EXPECT_TRUE(h.console().contains("settings: \"items[2]\" held \"\\x1b[2J" + std::string(73, 'x') +
                                   "... (999927 more bytes)\", not an item; emptied"));
}

INSTANTIATE_TEST_SUITE_P(EveryItem, OrphanItem, ::testing::Range(0, 44),
                         [](const ::testing::TestParamInfo<int>& p) { return id(p.param); });

}  // namespace
}  // namespace sk::game::testing
