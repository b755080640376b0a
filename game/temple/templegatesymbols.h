// The symbol tower's rows: the gate settings each of its three symbols answers to, and
// where its marker twinkles. Shared by the scene and its tests.
#pragma once

#include <array>

#include "game/shell/progress.h"

namespace sk::game::temple {

struct SymbolRow {
  int crystal, leftDots, rightDots, leftDragon, rightDragon;
  float markerX, markerY;
};

// Top, middle, bottom. The rows differ in the crystal, so at most one matches at a time.
inline constexpr std::array<SymbolRow, 3> kSymbolRows{{{1, 0, 3, 3, 1, 248, 57},
                                                       {3, 3, 0, 1, 2, 248, 115},
                                                       {2, 0, 2, 1, 3, 248, 175}}};

// Whether the settings in `p` equal the row of symbol n (1..3).
bool symbolmatches(const Progress& p, int n);

}  // namespace sk::game::temple
