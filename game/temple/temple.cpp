// The temple area's registration: every scene file of game/temple adds its own screen
// here. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerTemple(ScreenRegistry& registry) {
  using namespace temple;
  SK_TEMPLE_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
