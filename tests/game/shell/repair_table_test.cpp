// The start-up repair as one table: every kind of damage it mends in the slots, each made
// over every pair of slots (the earlier and the later of the two), so that a slip at a
// boundary between slots, at either end of the bar, shows; and every ranged key held at
// its ends and just past them. Runs the repair on a store file of its own.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/support/case_name.h"
#include "tests/game/support/game_harness.h"
#include "tests/game/support/save_format.h"

namespace sk::game::testing {
namespace {

// A store as a launch finds it: what the damage wrote, before the repair.
struct Damaged {
  TempDir dir;
  Console console;
  std::unique_ptr<Store> box;
  Damaged() {
    console.setEcho(false);
    box = Store::open(dir.path(), "settings", console);
    console.clear();
  }
  void hold(int slot, const std::string& id) {
    box->set(slotName(slot), id);
    box->set(id + "pickup", std::int64_t{1});
    box->set(id + "remove", std::int64_t{1});
  }
  std::string slot(int k) const {
    auto v = box->get(slotName(k));
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "(not a text)";
  }
  std::int64_t number(const std::string& key) const {
    auto v = box->get(key);
    return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -999;
  }
};

using Bar = std::array<std::string, 11>;  // [1]..[10]

struct PairDamage {
  const char* name;
  // Damages the store for slots j < k and returns the bar the repair must leave.
  std::function<Bar(Damaged&, int j, int k)> damage;
  // The lines the repair must write, and nothing else.
  std::function<std::vector<std::string>(int j, int k)> lines;
  // Flags that must hold 1 afterwards.
  std::vector<std::string> held;
};

std::ostream& operator<<(std::ostream& os, const PairDamage& d) { return os << d.name; }

Bar emptyBar() {
  Bar b;
  b.fill("none");
  return b;
}

std::string at(int k) { return "items[" + std::to_string(k) + "]"; }

// Fills every slot but j and k with other items, and leaves the horn held though no slot
// holds it, to go into `into`.
Bar hornWithAllTakenBut(Damaged& d, int j, int k, int into) {
  Bar b = emptyBar();
  for (int s = 1, i = 20; s <= 10; ++s)
    if (s != j && s != k) {
      d.hold(s, kCatalogue[static_cast<std::size_t>(i)]);
      b[static_cast<std::size_t>(s)] = kCatalogue[static_cast<std::size_t>(i++)];
    }
  d.box->set("hornpickup", std::int64_t{1});
  d.box->set("hornremove", std::int64_t{1});
  b[static_cast<std::size_t>(into)] = "horn";
  return b;
}
std::vector<std::string> hornPutInto(int slot) {
  return {"settings: \"hornpickup\" was 1 while no slot held \"horn\"; put it into " + at(slot)};
}

const std::vector<PairDamage>& pairDamages() {
  static const std::vector<PairDamage> kDamages = {
      {"theSameItemInBoth",
       [](Damaged& d, int j, int k) {
         d.hold(j, "onyxkey");
         d.hold(k, "onyxkey");
         Bar b = emptyBar();
         b[j] = "onyxkey";
         return b;
       },
       [](int j, int k) {
         return std::vector<std::string>{"settings: \"" + at(k) + "\" held \"onyxkey\", again (also in " +
                                         at(j) + "); emptied"};
       },
       {"onyxkeypickup", "onyxkeyremove"}},
      {"aHeldItemNoSlotHoldsWithOnlyTheLaterFree",
       [](Damaged& d, int, int k) { return hornWithAllTakenBut(d, k, k, k); },
       [](int, int k) { return hornPutInto(k); },
       {"hornpickup", "hornremove"}},
      {"aHeldItemNoSlotHoldsWithTheseTwoFree",
       [](Damaged& d, int j, int k) { return hornWithAllTakenBut(d, j, k, j); },
       [](int j, int) { return hornPutInto(j); },
       {"hornpickup", "hornremove"}},
      {"theSameItemInBothAndAHeldItemNoSlotHolds",
       // The emptied copy's slot is free again: the lowest free slot is 1, or 2 past a
       // copy kept in slot 1, which is the emptied one when the pair is 1 and 2.
       [](Damaged& d, int j, int k) {
         d.hold(j, "mallet");
         d.hold(k, "mallet");
         d.box->set("maskpickup", std::int64_t{1});
         d.box->set("maskremove", std::int64_t{1});
         Bar b = emptyBar();
         b[j] = "mallet";
         b[j == 1 ? 2 : 1] = "mask";
         return b;
       },
       [](int j, int k) {
         return std::vector<std::string>{
             "settings: \"" + at(k) + "\" held \"mallet\", again (also in " + at(j) + "); emptied",
             "settings: \"maskpickup\" was 1 while no slot held \"mask\"; put it into " + at(j == 1 ? 2 : 1)};
       },
       {"malletpickup", "maskpickup", "maskremove"}},
      {"anUnknownItemInTheLater",
       [](Damaged& d, int j, int k) {
         d.hold(j, "lanterntwo");
         d.box->set(slotName(k), std::string("banana"));
         Bar b = emptyBar();
         b[j] = "lanterntwo";
         return b;
       },
       [](int, int k) {
         return std::vector<std::string>{"settings: \"" + at(k) + "\" held \"banana\", not an item; emptied"};
       },
       {"lanterntwopickup"}},
      {"aNumberInTheEarlier",
       [](Damaged& d, int j, int k) {
         d.box->set(slotName(j), std::int64_t{7});
         d.hold(k, "lanterntwo");
         Bar b = emptyBar();
         b[k] = "lanterntwo";
         return b;
       },
       [](int j, int) {
         return std::vector<std::string>{"settings: \"" + at(j) + "\" held 7, not an item; emptied"};
       },
       {"lanterntwopickup"}},
      {"anItemInTheLaterNotFlaggedHeld",
       [](Damaged& d, int j, int k) {
         d.hold(j, "onyxkey");
         d.box->set(slotName(k), std::string("samuraisword"));
         Bar b = emptyBar();
         b[j] = "onyxkey";
         b[k] = "samuraisword";
         return b;
       },
       [](int, int k) {
         return std::vector<std::string>{
             "settings: \"samuraisword" "pickup\" was 0 while " + at(k) + " holds \"samuraisword\"; set to 1",
             "settings: \"samuraisword" "remove\" was 0 while " + at(k) + " holds \"samuraisword\"; set to 1"};
       },
       {"samuraiswordpickup", "samuraiswordremove", "onyxkeypickup"}},
      {"anItemInTheEarlierHeldButNotTakenFromItsScene",
       [](Damaged& d, int j, int k) {
         d.box->set(slotName(j), std::string("relicmoon"));
         d.box->set("relicmoonpickup", std::int64_t{1});
         d.hold(k, "ladder");
         Bar b = emptyBar();
         b[j] = "relicmoon";
         b[k] = "ladder";
         return b;
       },
       [](int j, int) {
         return std::vector<std::string>{"settings: \"relicmoonremove\" was 0 while " + at(j) +
                                         " holds \"relicmoon\"; set to 1"};
       },
       {"relicmoonpickup", "relicmoonremove", "ladderpickup"}},
  };
  return kDamages;
}

class RepairOverEveryPairOfSlots : public ::testing::TestWithParam<PairDamage> {};

TEST_P(RepairOverEveryPairOfSlots, MendsTheDamageAndTouchesNoOtherSlot) {
  const PairDamage& c = GetParam();
  for (int j = 1; j <= 10; ++j)
    for (int k = j + 1; k <= 10; ++k) {
      SCOPED_TRACE("slots " + std::to_string(j) + " and " + std::to_string(k));
      Damaged d;
      const Bar want = c.damage(d, j, k);
      const int repaired = repairStore(*d.box, d.console);
      for (int s = 1; s <= 10; ++s) EXPECT_EQ(d.slot(s), want[static_cast<std::size_t>(s)]) << at(s);
      const auto lines = c.lines(j, k);
      EXPECT_EQ(d.console.lines(), lines);
      EXPECT_EQ(repaired, static_cast<int>(lines.size()));
      for (const std::string& flag : c.held) EXPECT_EQ(d.number(flag), 1) << flag;
    }
}

INSTANTIATE_TEST_SUITE_P(SlotDamage, RepairOverEveryPairOfSlots, ::testing::ValuesIn(pairDamages()), CaseName());

// ---------------------------------------------------------------------------------------
// Ranged keys: kept at both ends, reset to their default one past either end.

struct Edge {
  const char* name;
  int Ranged::*from;  // lo or hi
  int by;             // added to it
  bool kept;
};

std::ostream& operator<<(std::ostream& os, const Edge& e) { return os << e.name; }

class RepairAtTheEndsOfARange : public ::testing::TestWithParam<Edge> {};

TEST_P(RepairAtTheEndsOfARange, KeepsTheEndsAndResetsPastThem) {
  const Edge& e = GetParam();
  Damaged d;
  std::vector<Ranged> keys(std::begin(kPositions), std::end(kPositions));
  keys.insert(keys.end(), std::begin(kHeadsAndFlags), std::end(kHeadsAndFlags));
  for (const Ranged& r : keys) d.box->set(r.name, std::int64_t{r.*e.from + e.by});
  repairStore(*d.box, d.console);
  for (const Ranged& r : keys) {
    const int stored = r.*e.from + e.by;
    EXPECT_EQ(d.number(r.name), e.kept ? stored : r.def) << r.name << " held " << stored;
    if (!e.kept) {
      EXPECT_TRUE(d.console.contains("settings: \"" + std::string(r.name) + "\" held " + std::to_string(stored) +
                                     ", outside " + std::to_string(r.lo) + ".." + std::to_string(r.hi) +
                                     "; reset to " + std::to_string(r.def)))
          << r.name;
    }
  }
  if (e.kept) {
    EXPECT_EQ(d.console.lines(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RepairAtTheEndsOfARange,
                         ::testing::Values(Edge{"lowest", &Ranged::lo, 0, true}, Edge{"highest", &Ranged::hi, 0, true},
                                           Edge{"belowTheLowest", &Ranged::lo, -1, false},
                                           Edge{"aboveTheHighest", &Ranged::hi, 1, false}),
                         CaseName());

}  // namespace
}  // namespace sk::game::testing
