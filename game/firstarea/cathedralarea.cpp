// Registers the cathedral area's scenes. Scene 19, where the fortress gate leads,
// belongs to the bridge area.
// Leans on the shell's screen registry.
#include "game/firstarea/cathedralarea.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

void registerCathedral(ScreenRegistry& registry) {
  using namespace cathedral;
  SK_CATHEDRAL_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
