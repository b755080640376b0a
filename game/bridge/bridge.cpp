// Registers the fortress bridge's scenes (19 to 25), the spirit gate (40) and the hub
// views and podium of the tunnel and the mushroom house over the shell's stand-ins.
// Leans on the shell's screen registry and the scene kit.
#include "game/bridge/bridgearea.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

void registerBridge(ScreenRegistry& registry) {
  bridge::addKingdomBridge(registry);
  bridge::addBridgeMushroom(registry);
  bridge::addBridgeWell(registry);
  bridge::addBridgeGazebo(registry);
  bridge::addBridgePodium(registry);
  bridge::addBridgeAltar(registry);
  bridge::addBridgeHonorGate(registry);
  bridge::addMushroomHouse(registry);
  bridge::addTunnel(registry);
  bridge::addMushroomHouseInside(registry);
  bridge::addTunnelPodium(registry);
  bridge::addSpiritGate(registry);
}

}  // namespace sk::game
