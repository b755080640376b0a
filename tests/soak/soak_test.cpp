// The short soak and kill test of every test run: a few seeds of random play from a new
// game and from saved progress with every invariant checked after every step, and a
// handful of runs killed at random moments. `make soak` runs the long ones.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include "tests/soak/kill_run.h"
#include "tests/soak/random_play.h"

namespace sk::soak {
namespace {

class ShortSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ShortSoak, EveryInvariantHoldsAfterEveryStep) {
  sk::testing::TempFolder dir;
  const std::uint64_t seed = GetParam();
  RandomPlay play(seed, dir.path(), seed % 2 == 1);
  for (int i = 0; i < 1500; ++i) {
    auto broken = play.step();
    ASSERT_FALSE(broken) << *broken;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak, ::testing::Values(1, 2, 3, 4));

TEST(KillTest, EveryKilledRunLeavesTheLastSaveIntactAndStartsWithoutRepair) {
  sk::testing::TempFolder dir;
  KillStats s = killRuns(7, 8, dir.path());
  EXPECT_EQ(s.runs, 8);
  for (const std::string& f : s.faults) ADD_FAILURE() << f;
  EXPECT_EQ(s.lost, 0);
  EXPECT_EQ(s.damaged, 0);
  EXPECT_EQ(s.repaired, 0);
}

}  // namespace
}  // namespace sk::soak
