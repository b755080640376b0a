// The saved file read back under the names of the save format, for every key family: all
// ten slots, the three flags of every item, and every position, counter and colour key.
// A launch loads each from a file written under those names; a change made in play
// reaches the file under the same names at a save; a restart reads it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/game/support/game_harness.h"
#include "tests/game/support/save_format.h"

namespace sk::game::testing {
namespace {

StoreValue n(std::int64_t v) { return StoreValue(v); }
StoreValue t(const std::string& v) { return StoreValue(v); }

// Round r holds ten items in the bar, slot s holding the r·10 + s'th: five rounds hold
// every item at least once.
std::string heldIn(int round, int slot) {
  return kCatalogue[static_cast<std::size_t>((10 * round + slot - 1) % 44)];
}
bool held(int round, const std::string& id) {
  for (int s = 1; s <= 10; ++s)
    if (heldIn(round, s) == id) return true;
  return false;
}
// A value in range other than the default.
int played(const Ranged& r) { return r.def == r.hi ? r.lo : r.hi; }

Key keyNamed(const std::string& name) {
  for (std::size_t i = 0; i < kNumberKeys.size(); ++i)
    if (kNumberKeys[i].name == name) return static_cast<Key>(i);
  throw std::runtime_error("no number key \"" + name + "\"");
}

class SavedFile : public ::testing::TestWithParam<int> {};

TEST_P(SavedFile, EveryKeyFamilyIsLoadedSavedAndReadBackUnderItsOwnName) {
  const int round = GetParam();
  Launch l = shellOnly();
  for (int s = 1; s <= 10; ++s) {
    l.stored[slotName(s)] = t(heldIn(round, s));
    l.stored[heldIn(round, s) + "pickup"] = n(1);
    l.stored[heldIn(round, s) + "remove"] = n(1);
  }
  for (const Ranged& r : kPositions) l.stored[r.name] = n(played(r));
  GameHarness h(l);

  // Loaded under those names, and the start-up save kept every one on disk.
  auto disk = h.saved();
  EXPECT_EQ(disk.size(), 339u);
  for (int s = 1; s <= 10; ++s) {
    EXPECT_EQ(h.state().items[s], heldIn(round, s)) << slotName(s);
    EXPECT_EQ(disk[slotName(s)], t(heldIn(round, s))) << slotName(s);
  }
  for (const char* id : kCatalogue) {
    const std::string name(id);
    const int flag = held(round, name) ? 1 : 0;
    EXPECT_EQ(h.game().stateValue(name + "pickup"), std::to_string(flag)) << name;
    EXPECT_EQ(disk[name + "pickup"], n(flag)) << name;
    EXPECT_EQ(disk[name + "remove"], n(flag)) << name;
    EXPECT_EQ(disk[name + "selected"], n(0)) << name;
  }
  for (const Ranged& r : kPositions) {
    EXPECT_EQ(h.game().stateValue(r.name), std::to_string(played(r))) << r.name;
    EXPECT_EQ(disk[r.name], n(played(r))) << r.name;
  }

  // Changed in play: the bar turned round, every position back to its default.
  State& s = h.state();
  for (int k = 1; k <= 10; ++k) s.writeSlot(k, heldIn(round, 11 - k));
  for (const Ranged& r : kPositions) s.write(keyNamed(r.name), r.def);
  h.engine().system().dispatch("applicationSuspend");
  disk = h.saved();
  EXPECT_EQ(disk.size(), 339u);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(disk[slotName(k)], t(heldIn(round, 11 - k))) << slotName(k);
  for (const Ranged& r : kPositions) EXPECT_EQ(disk[r.name], n(r.def)) << r.name;

  h.game().restart();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(h.state().items[k], heldIn(round, 11 - k)) << slotName(k);
  for (const Ranged& r : kPositions) EXPECT_EQ(h.game().stateValue(r.name), std::to_string(r.def)) << r.name;
  EXPECT_EQ(h.console().lines().end(),
            std::find_if(h.console().lines().begin(), h.console().lines().end(),
                         [](const std::string& line) { return line.starts_with("settings: "); }))
      << "nothing to repair in a file the game wrote itself";
}

INSTANTIATE_TEST_SUITE_P(FiveBars, SavedFile, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& p) { return "round" + std::to_string(p.param); });

}  // namespace
}  // namespace sk::game::testing
