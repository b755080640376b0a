// The kill test: child runs of the game (forked, playing at random) killed with SIGKILL
// at random moments, half of them just as a save begins. After each kill the store must
// pass an integrity check, hold the last completed save (or the one under way), and the
// game must start on it with no repair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sk::soak {

struct KillStats {
  int runs = 0;
  int inSave = 0;    // killed while a save was under way
  int lost = 0;      // the file held neither the last completed save nor the one under way
  int damaged = 0;   // failed the integrity check
  int repaired = 0;  // the next start-up repaired or moved something
  std::vector<std::string> faults;  // one line for each of the three above
};

// `runs` kills in a row on one data folder, each run starting on what the last one left.
KillStats killRuns(std::uint64_t seed, int runs, const std::string& dataDir);

}  // namespace sk::soak
