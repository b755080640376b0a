// The registration of the temple's shrine close-up, lantern room, walls and zen garden:
// every scene file here adds its own screen. Leans on zen.h.
#include "game/temple/zen.h"

#include "game/shell/screens.h"

namespace sk::game {

void registerZen(ScreenRegistry& registry) {
  zen::addTempleShrineClose(registry);
  zen::addTempleLanterns(registry);
  zen::addTempleLanternsSafe(registry);
  zen::addTempleLanternsColorWall(registry);
  zen::addTempleZen(registry);
  zen::addTempleZenBluePost(registry);
  zen::addTempleZenRedPost(registry);
  zen::addTempleZenGreenPost(registry);
  zen::addTempleZenCompartment(registry);
  zen::addTempleZenStone(registry);
}

}  // namespace sk::game
