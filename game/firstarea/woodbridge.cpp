// Scene 4, the wooden bridge: a hub with the clock, the stone lion and the way over the
// bridge to the cathedral; from afar it shows the lion's bridge once its lever is pulled.
#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr Picture kBridgeDown{"images/lionbridgedownafar.jpg", 170, 102, 111, 188};
constexpr Spot kClock{96, 87, 405, 133};
constexpr Spot kCathedral{127, 104, 290, 141};
constexpr Spot kLion{149, 166, 106, 163};

class WoodBridge : public AreaScene {
 public:
  explicit WoodBridge(Game& game) : AreaScene(game, "woodbridge") {}

 protected:
  // The footsteps, if never started (the player left by a HUD button), are freed with
  // the scene.
  void build() override {
    ExitSound* steps = &exitSound(Dispose::disposehardstep);
    background("images/woodbridge.jpg");
    picture(kBridgeDown, state().lionleverpulled == 1);
    hotspot(kClock, [this](const TouchEvent&) { walkto("woodbridgeclock", "onTouchclocka"); });
    hotspot(kCathedral, [this, steps](const TouchEvent&) { walkto("cathedral", "onTouchcathedrala", steps); });
    hotspot(kLion, [this](const TouchEvent&) { walkto("woodbridgelion", "onTouchliona"); });
    rain(effects::RainUse::woodbridge);
  }
};

}  // namespace

void addWoodBridge(ScreenRegistry& registry) { registry.add<WoodBridge>("woodbridge"); }

}  // namespace sk::game::firstarea
