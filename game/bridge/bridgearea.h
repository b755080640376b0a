// The fortress bridge and the hubs beyond it: the registration of each scene file, and
// the area's scene base, which writes its rows as the first area does and leads on with
// the delayed change kept in transitionStash. Leans on the first area's scene helpers.
#pragma once

#include <string>

#include "game/firstarea/scenery.h"

namespace sk::game {

class ScreenRegistry;

namespace bridge {

using firstarea::ClipRow;
using firstarea::Picture;
using firstarea::Spot;

class BridgeAreaScene : public firstarea::FirstAreaScene {
 public:
  using FirstAreaScene::FirstAreaScene;

 protected:
  // The scene change to `target`, its delayed call in transitionStash under `key`; the
  // exitsound, if any, starts once the change is under way.
  void leadto(const std::string& target, const std::string& key, ExitSound* sound = nullptr);
};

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
