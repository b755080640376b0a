// Registers the first area's scenes 1 to 7 from the one list of
// scenes in firstarea.h; the cathedral's scenes 8 to 18 register themselves apart.
#include "game/firstarea/firstarea.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerFirstArea(ScreenRegistry& registry) {
  using namespace firstarea;
  SK_FIRSTAREA_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
