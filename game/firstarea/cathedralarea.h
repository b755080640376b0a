// The cathedral grounds up to the fortress gate (game scenes 8 to 18): one registration
// per scene file, on the scene kit's base. Leans on the scene kit and the shell's screen
// registry.
#pragma once

#include "game/scenery/scenery.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace cathedral {

// The scenes are written in the scene kit's table rows, on its scene base.
using scenery::ClipRow;
using scenery::AreaScene;
using scenery::Picture;
using scenery::Spot;

// Each scene file registers its own screen.
void addCathedral(ScreenRegistry& registry);
void addCathedralShack(ScreenRegistry& registry);
void addCathedralShackChest(ScreenRegistry& registry);
void addCathedralDoor(ScreenRegistry& registry);
void addCathedralDoorPuzzle(ScreenRegistry& registry);
void addKingdomGate(ScreenRegistry& registry);
void addCathedralInside(ScreenRegistry& registry);
void addCathedralCrystalPonds(ScreenRegistry& registry);
void addCathedralFace(ScreenRegistry& registry);

}  // namespace cathedral
}  // namespace sk::game
