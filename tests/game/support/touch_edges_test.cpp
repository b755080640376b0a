// The one body of the touch-edge table test; the areas' files give it their scenes.
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {

TEST_P(TouchEdges, EachSideOfEveryMeetingAnswersWithTheTopArea) {
  AreaGame g(GetParam().stored, GetParam().tall);
  g.enter(GetParam().scene);
  if (GetParam().act) GetParam().act(g);
  checkEdges(g, GetParam());
}

}  // namespace sk::game::testing
