// Registers the tunnel's and the mushroom house's scenes over their stand-ins; the
// shared scene helpers and the podium check; see tunnelarea.h.
#include "game/bridge/tunnelarea.h"

#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

namespace tunnel {

namespace {
constexpr int kTunnelDialWanted = 1, kRingPatternWanted = 3, kBridgeDialWanted = 6;
}  // namespace

std::shared_ptr<flickreel::Clip> TunnelScene::clip(const std::vector<std::string>& files, const Spot& at) {
  auto c = flickreel::newAnim(game().engine(), files);
  view().insert(c);
  c->x = at.x;
  c->y = at.y;
  c->setWidth(at.w);
  c->setHeight(at.h);
  c->visible = false;
  return c;
}

void TunnelScene::run(flickreel::Clip& clip, double rate, int first, int last) {
  clip.visible = true;
  clip.play(rate, flickreel::ClipOptions{.startFrame = first, .endFrame = last, .loop = 1, .remove = false});
}

bool TunnelScene::take(Item item) {
  return state().flag(item, ItemFlag::pickup) == 0 && pickupitem(game(), item);
}

void shown(std::initializer_list<DisplayObject*> pictures, bool on) {
  for (DisplayObject* p : pictures) p->alpha = on ? 1.0f : 0.0f;
}

bool podiumreveal(Game& game) {
  State& s = game.state();
  if (s.tunnelpodiumpos != kTunnelDialWanted || s.mushroompodiumcycle != kRingPatternWanted ||
      s.bridgepodiumpos != kBridgeDialWanted || s.tunnelsymbolsrevealed != 0)
    return false;
  s.write(Key::tunnelsymbolsrevealed, 1);
  return true;
}

}  // namespace tunnel

void registerTunnel(ScreenRegistry& registry) {
  tunnel::addTunnelEntrance(registry);
  tunnel::addTunnelEntranceFloor(registry);
  tunnel::addTunnelEntranceSwitches(registry);
  tunnel::addMushroomPodium(registry);
  tunnel::addMushroomHouseDoor(registry);
  tunnel::addMushroomHouseDesk(registry);
  tunnel::addMushroomHouseSafe(registry);
  tunnel::addMushroomHouseLights(registry);
  tunnel::addTunnelStars(registry);
  tunnel::addTunnelBottom(registry);
  tunnel::addMushroomHouseBook(registry);
}

}  // namespace sk::game
