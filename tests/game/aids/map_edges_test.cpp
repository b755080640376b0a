// Where the map screen's touch areas meet: the back arrow and the journal button over the
// map picture, which covers the whole screen wherever an area places it, so the map's box
// is checked at every point outside the buttons. The journal button is there only once a
// page is found, and lower in the tall layout; the back arrow breathes in and out.
#include <gtest/gtest.h>

#include "tests/game/support/case_name.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

constexpr Area kBackArrow{"backArrow", 72, 55, 72, 260};

// The back arrow at the end of its first breath in, smaller and further right; and back
// at rest at the end of the breath out (the screen settles in the middle of the first).
void breatheIn(AreaGame& g) {
  auto arrow = g.picture("images/backarrow.png");
  for (int frame = 0; frame < 60 && arrow->width() > 65.01f; ++frame) g.engine().step();
}
void breatheOut(AreaGame& g) {
  breatheIn(g);
  auto arrow = g.picture("images/backarrow.png");
  for (int frame = 0; frame < 60 && arrow->width() < 71.99f; ++frame) g.engine().step();
}

// The map from game scene `scene`, its picture centred at (x, y) by the scene's area.
EdgeScene mapFrom(const char* name, int scene, float x, float y) {
  return {name,
          "map",
          {{"scene", scene}},
          {{"map", 1024, 1024, x, y}, kBackArrow, {"journalButton", 36, 36, 457, 24, true}},
          false,
          breatheOut};
}

// From area 7 with one page found, which shows the journal button (lower when tall).
EdgeScene withAJournalPage(const char* name, const char* page, bool tall) {
  return {name,
          "map",
          {{"scene", 35}, {page, 1}},
          {{"map", 1024, 1024, 399, 484}, kBackArrow, {"journalButton", 36, 36, 457, tall ? 47.0f : 24.0f}},
          tall,
          breatheOut};
}

INSTANTIATE_TEST_SUITE_P(
    Map, TouchEdges,
    ::testing::Values(
        mapFrom("noArea", 0, 277, -158),
        mapFrom("area1", 2, 512, -192),
        mapFrom("area3", 12, 512, 67),
        mapFrom("area7", 35, 399, 484),
        mapFrom("area8", 30, 399, 350),
        mapFrom("area11", 52, 328, -131),
        mapFrom("area12", 53, 145, -131),
        mapFrom("area13", 54, 145, 0),
        mapFrom("area15", 79, 83, 350),
        mapFrom("area16", 78, 83, 484),
        mapFrom("area17", 84, -32, 484),
        mapFrom("area19", 94, -32, 214),
        withAJournalPage("withAJournalPage", "journalclock", false),
        withAJournalPage("withAJournalPageTall", "journalmushroombook", true),
        EdgeScene{"backArrowBreathedIn",
                  "map",
                  {{"scene", 35}},
                  {{"map", 1024, 1024, 399, 484}, {"backArrow", 65, 50, 83, 260}},
                  false,
                  breatheIn}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
