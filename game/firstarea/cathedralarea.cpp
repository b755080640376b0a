// Registers the cathedral area's scenes over the shell's stand-ins. Scene 19, where the
// fortress gate leads, belongs to the next area (the shell's stand-in until it comes).
// Leans on the shell's screen registry.
#include "game/firstarea/cathedralarea.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

void registerCathedral(ScreenRegistry& registry) {
#define SK_CATHEDRAL_ADD(name) cathedral::add##name(registry);
  SK_CATHEDRAL_SCENES(SK_CATHEDRAL_ADD)
#undef SK_CATHEDRAL_ADD
}

}  // namespace sk::game
