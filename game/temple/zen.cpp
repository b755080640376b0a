// The registration of the temple's shrine close-up, lantern room, walls and zen garden:
// every scene file here adds its own screen. Leans on zen.h.
#include "game/temple/zen.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerZen(ScreenRegistry& registry) {
  using namespace zen;
  SK_ZEN_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
