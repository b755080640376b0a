// The temple's gate, entrance, hall and shrine (game scenes 70-86): one registration per
// scene file, gathered by registerTemple, on the first area's scene base (table rows,
// clips run once, walks with footsteps), plus the one item-picture helper they share.
#pragma once

#include <memory>

#include "game/firstarea/scenery.h"
#include "game/hud/hud.h"

namespace sk::game {

class ScreenRegistry;

namespace temple {

using firstarea::ClipRow;
using firstarea::Picture;
using firstarea::Spot;
using TempleScene = firstarea::FirstAreaScene;

// Sets alpha 1 or 0 from a condition: how these scenes show the state of their keys.
inline void shown(DisplayObject& obj, bool on) { obj.alpha = on ? 1.0f : 0.0f; }

// Hands out `item` and hides its picture in the scene; a full bar changes nothing.
inline bool takeitem(Game& game, Item item, DisplayObject& picture) {
  if (!pickupitem(game, item)) return false;
  picture.visible = false;
  return true;
}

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
