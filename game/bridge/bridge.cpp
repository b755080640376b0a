// Registers the fortress bridge's scenes (19 to 25), the spirit gate (40) and the hub
// views and podium of the tunnel and the mushroom house.
// Leans on the shell's screen registry and the scene kit.
#include "game/bridge/bridgearea.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

void registerBridge(ScreenRegistry& registry) {
  using namespace bridge;
  SK_BRIDGE_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
