// Scene 1, the castle gate seen from afar, where play begins: a tap on the gate walks
// to the gate close up. It rains here; the gate shows open once the onyx key opened it.
#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr Spot kGate{137, 98, 222, 178};
constexpr Picture kGateOpen{"images/liongateopenafar.jpg", 158, 86, 227, 168};

class LionGateAfar : public AreaScene {
 public:
  explicit LionGateAfar(Game& game) : AreaScene(game, "liongateafar") {}

 protected:
  void build() override {
    ExitSound* steps = &exitSound(Dispose::disposesoftstep);
    background("images/castlegate.jpg");
    hotspot(kGate, [this, steps](const TouchEvent&) { walkto("liongate", "onTouchgatea", steps); });
    picture(kGateOpen, state().liongateopen == 1);
    rain(effects::RainUse::liongateafar);
  }
};

}  // namespace

void addLionGateAfar(ScreenRegistry& registry) { registry.add<LionGateAfar>("liongateafar"); }

}  // namespace sk::game::firstarea
