// The temple area's registration: every scene file of game/temple adds its own screen
// here; scenes not yet registered keep the shell's stand-ins. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerTemple(ScreenRegistry& registry) {
  temple::addTempleTorii(registry);
  temple::addTempleGate(registry);
  temple::addTempleGateRightScroll(registry);
  temple::addTempleGateLeftScroll(registry);
  temple::addTempleGateCrystal(registry);
  temple::addTempleGateSymbols(registry);
  temple::addTempleEntrance(registry);
  temple::addTempleEntranceDoor(registry);
  temple::addTempleEntranceGong(registry);
  temple::addTempleRoomOne(registry);
  temple::addTempleRoomOneCabinets(registry);
  temple::addTempleSamurai(registry);
  temple::addTempleShrine(registry);
  temple::addTempleShrineScroll(registry);
  temple::addTempleShrineSafe(registry);
}

}  // namespace sk::game
