// The cathedral grounds up to the fortress gate (game scenes 8 to 18): one registration
// per scene file, on the scene kit's base. Leans on the scene kit and the shell's screen
// registry.
#pragma once

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace cathedral {

// The scenes are written in the scene kit's table rows, on its scene base.
using scenery::ClipRow;
using scenery::AreaScene;
using scenery::Picture;
using scenery::Spot;

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerCathedral calls them in this order.
#define SK_CATHEDRAL_SCENES(X) \
  X(Cathedral)                 \
  X(CathedralShack)            \
  X(CathedralShackChest)       \
  X(CathedralDoor)             \
  X(CathedralDoorPuzzle)       \
  X(KingdomGate)               \
  X(CathedralInside)           \
  X(CathedralCrystalPonds)     \
  X(CathedralFace)
SK_CATHEDRAL_SCENES(SK_DECLARE_SCREEN)

}  // namespace cathedral
}  // namespace sk::game
