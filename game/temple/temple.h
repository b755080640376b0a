// The temple's gate, entrance, hall and shrine (game scenes 70-86): one registration per
// scene file, gathered by registerTemple, on the scene kit's base (table rows, clips run
// once, walks with footsteps, pickups).
#pragma once

#include <memory>

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class ScreenRegistry;

namespace temple {

using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;
using scenery::AreaScene;
using scenery::shown;

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerTemple calls them in this order.
#define SK_TEMPLE_SCENES(X) \
  X(TempleTorii)            \
  X(TempleGate)             \
  X(TempleGateRightScroll)  \
  X(TempleGateLeftScroll)   \
  X(TempleGateCrystal)      \
  X(TempleGateSymbols)      \
  X(TempleEntrance)         \
  X(TempleEntranceDoor)     \
  X(TempleEntranceGong)     \
  X(TempleRoomOne)          \
  X(TempleRoomOneCabinets)  \
  X(TempleSamurai)          \
  X(TempleShrine)           \
  X(TempleShrineScroll)     \
  X(TempleShrineSafe)
SK_TEMPLE_SCENES(SK_DECLARE_SCREEN)

}  // namespace temple

void registerTemple(ScreenRegistry& registry);

}  // namespace sk::game
