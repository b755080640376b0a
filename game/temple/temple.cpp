// The temple area's registration: every scene file of game/temple adds its own screen
// here. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerTemple(ScreenRegistry& registry) {
#define SK_TEMPLE_ADD(name) temple::add##name(registry);
  SK_TEMPLE_SCENES(SK_TEMPLE_ADD)
#undef SK_TEMPLE_ADD
}

}  // namespace sk::game
