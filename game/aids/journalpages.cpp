// The journal's page list. The picture names are the files as shipped, misspelling of
// the first courtyard page included.
#include "game/aids/journalpages.h"

#include <algorithm>

namespace sk::game::aids {

namespace {

// Row order is page order: row 0 is page 1, and Journal keeps its images in the same order.
constexpr JournalPage kJournalPages[kJournalPageCount] = {
    {&Progress::journalclock, "images/journalclock.jpg"},
    {&Progress::journaltunnelsymbols, "images/journaltunnelsymbols.jpg"},
    {&Progress::journaltunnelcentersymbols, "images/journaltunnelcentersymbols.jpg"},
    {&Progress::journalmushroomsafe, "images/journalsafesymbols.jpg"},
    {&Progress::journalcourtyardsymbol1, "images/journalcourtyardsmybol1.jpg"},
    {&Progress::journalcourtyardsymbol2, "images/journalcourtyardsymbol2.jpg"},
    {&Progress::journalcourtyardsymbol3, "images/journalcourtyardsymbol3.jpg"},
    {&Progress::journalmushroombook, "images/journalbook.jpg"},
};

// Pages count from 1, so 0 or 9 would read outside the table.
bool unlocked(const Progress& p, int page) { return p.*kJournalPages[page - 1].flag == 1; }

}  // namespace

std::span<const JournalPage> journalpages() { return kJournalPages; }

bool anyJournalPage(const Progress& p) {
  return std::any_of(std::begin(kJournalPages), std::end(kJournalPages),
                     [&](const JournalPage& j) { return p.*j.flag == 1; });
}

int firstUnlockedFrom(const Progress& p, int index) {
  for (int step = 0; step < kJournalPageCount; ++step) {
    // Step 0 tests index itself, which is why Journal moves index_ on before asking for the next
    // page. From 7, steps 0, 1 and 2 give pages 7, 8 and 1.
    const int page = (index - 1 + step) % kJournalPageCount + 1;
    if (unlocked(p, page)) return page;
  }
  // Journal::showpage takes this 0 as a sign to leave the pages hidden.
  return 0;
}

}  // namespace sk::game::aids
