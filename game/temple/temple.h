// The temple's gate, entrance, hall and shrine (game scenes 70-86): one registration per
// scene file, gathered by registerTemple, on the scene kit's base (table rows, clips run
// once, walks with footsteps, pickups).
#pragma once

#include <memory>

#include "game/scenery/scenery.h"

namespace sk::game {

class ScreenRegistry;

namespace temple {

using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;
using scenery::AreaScene;
using scenery::shown;

// Each scene file registers its own screen.
void addTempleTorii(ScreenRegistry& registry);
void addTempleGate(ScreenRegistry& registry);
void addTempleGateRightScroll(ScreenRegistry& registry);
void addTempleGateLeftScroll(ScreenRegistry& registry);
void addTempleGateCrystal(ScreenRegistry& registry);
void addTempleGateSymbols(ScreenRegistry& registry);
void addTempleEntrance(ScreenRegistry& registry);
void addTempleEntranceDoor(ScreenRegistry& registry);
void addTempleEntranceGong(ScreenRegistry& registry);
void addTempleRoomOne(ScreenRegistry& registry);
void addTempleRoomOneCabinets(ScreenRegistry& registry);
void addTempleSamurai(ScreenRegistry& registry);
void addTempleShrine(ScreenRegistry& registry);
void addTempleShrineScroll(ScreenRegistry& registry);
void addTempleShrineSafe(ScreenRegistry& registry);

}  // namespace temple

void registerTemple(ScreenRegistry& registry);

}  // namespace sk::game
