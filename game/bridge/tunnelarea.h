// The tunnel and the mushroom house (game scenes 26-28, 31, 32, 34-36, 38, 39, 41): one
// registration per scene file, gathered by registerTunnel, on the scene kit's base; and
// the podium check of the tunnel entrance and its floor. Leans on the scene kit.
#pragma once

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace tunnel {

using scenery::Picture;
using scenery::Spot;
using scenery::AreaScene;
using scenery::shown;

// The floor symbols are revealed for good when the tunnel dial stands at 1, the mushroom
// ring shows pattern 3 and the bridge dial stands at 6: then `tunnelsymbolsrevealed`
// becomes 1 (state and store) and the answer is true. False, changing nothing, when a
// podium is off or the symbols were revealed already; the caller adds any effects.
bool podiumreveal(Game& game);

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerTunnel calls them in this order.
#define SK_TUNNEL_SCENES(X) \
  X(TunnelEntrance)         \
  X(TunnelEntranceFloor)    \
  X(TunnelEntranceSwitches) \
  X(MushroomPodium)         \
  X(MushroomHouseDoor)      \
  X(MushroomHouseDesk)      \
  X(MushroomHouseSafe)      \
  X(MushroomHouseLights)    \
  X(TunnelStars)            \
  X(TunnelBottom)           \
  X(MushroomHouseBook)
SK_TUNNEL_SCENES(SK_DECLARE_SCREEN)

}  // namespace tunnel

void registerTunnel(ScreenRegistry& registry);

}  // namespace sk::game
