// The cathedral grounds up to the fortress gate (game scenes 8 to 18): one registration
// per scene file, and the pickup the scenes with items lying about share. Leans on the
// first area's scene helpers (scenery.h), the shell's screen registry and the bar.
#pragma once

#include "engine/display/display.h"
#include "game/firstarea/scenery.h"
#include "game/shell/items.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace cathedral {

// The scenes are written in the first area's table rows, on its scene base.
using firstarea::ClipRow;
using firstarea::FirstAreaScene;
using firstarea::Picture;
using firstarea::Spot;

// The pickup of an item lying in a scene, only while it is not held: once it is in the
// bar its picture hides (a full bar leaves both where they are).
void takeitem(Game& game, Item item, DisplayObject& shown);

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
