// `journalpages`: the eight clue pages of the journal in their order, each with the
// progress flag that unlocks it and its picture, and the walk through the unlocked
// ones that the journal's next arrow makes. Pure data over Progress.
#pragma once

#include <span>

#include "game/shell/progress.h"

namespace sk::game::aids {

struct JournalPage {
  int Progress::*flag;  // 1 once the player has met the clue
  const char* picture;  // 238 x 198
};

inline constexpr int kJournalPageCount = 8;

std::span<const JournalPage> journalpages();
// True while at least one page is unlocked (the map then shows its journal button).
bool anyJournalPage(const Progress& p);
// From page `index` (1..8) on in list order, after page 8 page 1, the first unlocked
// page, each looked at once; 0 when none is unlocked.
int firstUnlockedFrom(const Progress& p, int index);

}  // namespace sk::game::aids
