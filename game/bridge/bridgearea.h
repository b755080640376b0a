// The fortress bridge and the hubs beyond it: the registration of each scene file, on
// the scene kit's base. Leans on the scene kit.
#pragma once

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class ScreenRegistry;

namespace bridge {

using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;

using scenery::AreaScene;

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerBridge calls them in this order.
#define SK_BRIDGE_SCENES(X) \
  X(KingdomBridge)          \
  X(BridgeMushroom)         \
  X(BridgeWell)             \
  X(BridgeGazebo)           \
  X(BridgePodium)           \
  X(BridgeAltar)            \
  X(BridgeHonorGate)        \
  X(MushroomHouse)          \
  X(Tunnel)                 \
  X(MushroomHouseInside)    \
  X(TunnelPodium)           \
  X(SpiritGate)
SK_BRIDGE_SCENES(SK_DECLARE_SCREEN)

}  // namespace bridge
}  // namespace sk::game
