// The tunnel and the mushroom house (game scenes 26-28, 31, 32, 34-36, 38, 39, 41): one
// registration per scene file, gathered by registerTunnel; the scene base they share,
// written in the first area's table rows; and the podium check of the tunnel entrance
// and its floor. Leans on the first area's scene helpers, flickreel and the bar.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/firstarea/scenery.h"
#include "game/shell/flickreel.h"
#include "game/shell/items.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace tunnel {

using firstarea::Picture;
using firstarea::Spot;

class TunnelScene : public firstarea::FirstAreaScene {
 public:
  using FirstAreaScene::FirstAreaScene;

 protected:
  // A clip of `files` in this order on top of the view, placed at `at`, hidden.
  std::shared_ptr<flickreel::Clip> clip(const std::vector<std::string>& files, const Spot& at);
  // Shows the clip and runs it once from `first` to `last`, where it rests; a still
  // frame is a run from k to k.
  static void run(flickreel::Clip& clip, double rate, int first, int last);
  // The pickup of an item lying here, only while it is not held; true once it went into
  // the bar. A full bar refuses it (false) and nothing changes.
  bool take(Item item);
};

// Sets each of `pictures` to alpha 1 when `on`, else 0.
void shown(std::initializer_list<DisplayObject*> pictures, bool on);

// The floor symbols are revealed for good when the tunnel dial stands at 1, the mushroom
// ring shows pattern 3 and the bridge dial stands at 6: then `tunnelsymbolsrevealed`
// becomes 1 (state and store) and the answer is true. False, changing nothing, when a
// podium is off or the symbols were revealed already; the caller adds any effects.
bool podiumreveal(Game& game);

// Each scene file registers its own screen.
void addTunnelEntrance(ScreenRegistry& registry);
void addTunnelEntranceFloor(ScreenRegistry& registry);
void addTunnelEntranceSwitches(ScreenRegistry& registry);
void addMushroomPodium(ScreenRegistry& registry);
void addMushroomHouseDoor(ScreenRegistry& registry);
void addMushroomHouseDesk(ScreenRegistry& registry);
void addMushroomHouseSafe(ScreenRegistry& registry);
void addMushroomHouseLights(ScreenRegistry& registry);
void addTunnelStars(ScreenRegistry& registry);
void addTunnelBottom(ScreenRegistry& registry);
void addMushroomHouseBook(ScreenRegistry& registry);

}  // namespace tunnel

void registerTunnel(ScreenRegistry& registry);

}  // namespace sk::game
