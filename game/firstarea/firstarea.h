// The first area's scenes 1 to 7, from the lion gate to the lion plates: the table that
// registers them, each scene's registration defined in the file named after its scene.
// Leans on the scene kit and the shell's screen registry.
#pragma once

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class ScreenRegistry;

namespace firstarea {

using scenery::AreaScene;
using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerFirstArea calls them in this order.
#define SK_FIRSTAREA_SCENES(X) \
  X(LionGateAfar)              \
  X(LionGate)                  \
  X(LionGateRock)              \
  X(WoodBridge)                \
  X(WoodBridgeLion)            \
  X(WoodBridgeLionPuzzle)      \
  X(WoodBridgeClock)
SK_FIRSTAREA_SCENES(SK_DECLARE_SCREEN)

}  // namespace firstarea

void registerFirstArea(ScreenRegistry& registry);

}  // namespace sk::game
