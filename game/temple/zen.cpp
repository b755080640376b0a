// The registration of the temple's shrine close-up, lantern room, walls and zen garden:
// every scene file here adds its own screen. Leans on zen.h.
#include "game/temple/zen.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerZen(ScreenRegistry& registry) {
#define SK_ZEN_ADD(name) zen::add##name(registry);
  SK_ZEN_SCENES(SK_ZEN_ADD)
#undef SK_ZEN_ADD
}

}  // namespace sk::game
