// `hintstages`: the walkthrough as the hint screen tells it, 35 stages of two goals,
// each goal a progress flag and the English text of its hint (its translation key), and
// the choice of the stage to show from those flags alone. Pure data over Progress.
#pragma once

#include <span>

#include "game/shell/progress.h"

namespace sk::game::aids {

struct HintGoal {
  int Progress::*flag;  // 1 once the goal is reached
  const char* text;
};

struct HintStage {
  HintGoal a, b;
  float textSize = 16;  // both goal texts; the long last temple hints need less
};

inline constexpr int kHintStageCount = 35;
// Chain 2 (the temple) opens once stage 25 is complete and ignores stages 1 to 24.
inline constexpr int kChainTwoFirst = 26;

// The table in stage order: entry 0 is stage 1.
std::span<const HintStage> hintstages();
// Stage n, 1..35.
const HintStage& hintstage(int n);

// The stage the hint screen shows for these flags: of the stages whose chain
// prerequisites are all done and which still have an open goal, the last; 0 when all
// 70 goals are done.
int choosehintstage(const Progress& p);

}  // namespace sk::game::aids
