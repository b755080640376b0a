// The fortress bridge and the hubs beyond it: the registration of each scene file, on
// the scene kit's base. Leans on the scene kit.
#pragma once

#include "game/scenery/scenery.h"

namespace sk::game {

class ScreenRegistry;

namespace bridge {

using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;

using scenery::AreaScene;

// Each scene file registers its own screen.
void addKingdomBridge(ScreenRegistry& registry);
void addBridgeMushroom(ScreenRegistry& registry);
void addBridgeWell(ScreenRegistry& registry);
void addBridgeGazebo(ScreenRegistry& registry);
void addBridgePodium(ScreenRegistry& registry);
void addBridgeAltar(ScreenRegistry& registry);
void addBridgeHonorGate(ScreenRegistry& registry);
void addMushroomHouse(ScreenRegistry& registry);
void addTunnel(ScreenRegistry& registry);
void addMushroomHouseInside(ScreenRegistry& registry);
void addTunnelPodium(ScreenRegistry& registry);
void addSpiritGate(ScreenRegistry& registry);

}  // namespace bridge
}  // namespace sk::game
