// Scene 2, the lion gate close up: the rock beside it leads to the rock close up, and
// the onyx key opens the gate (a clip swings it open) onto the way to the wood bridge.
#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr Spot kRock{73, 53, 136, 232};
constexpr Spot kGate{166, 110, 258, 162};
constexpr Picture kRockOverturned{"images/rockoverturnedafar.jpg", 80, 40, 123, 234};
constexpr ClipRow kGateClip{"images/gateanim", 6, ".jpg", 300, 200, 264, 155};
constexpr Picture kGateOpen{"images/gateanim6.jpg", 300, 200, 264, 155};

class LionGate : public AreaScene {
 public:
  explicit LionGate(Game& game) : AreaScene(game, "liongate") {}

 protected:
  void build() override {
    gateSound_ = loadSound("sounds/gate.mp3");
    steps_ = &exitSound(Dispose::disposegatesoftstep);
    background("images/castlegateclose.jpg");
    hotspot(kRock, [this](const TouchEvent&) { walkto("liongaterock", "onTouchrocka"); });
    hotspot(kGate, [this](const TouchEvent&) { onGate(); });
    picture(kRockOverturned, state().gaterockoverturned == 1);
    gateClip_ = clip(kGateClip);
    picture(kGateOpen, state().liongateopen == 1);
    rain(effects::RainUse::liongate);
  }

 private:
  void onGate() {
    State& s = state();
    if (s.onyxkeyselected == 1 && s.liongateopen == 0) {
      consumeitem(game(), Item::onyxkey);
      s.write(Key::liongateopen, 1);
      game().playsound(gateSound_);
      playOnce(*gateClip_, 8);
    } else if (s.liongateopen == 1) {
      // Also while the clip still swings the gate open.
      walkto("woodbridge", "onTouchgatea", steps_);
    } else {
      popupmessage(game(), "The gate is locked.");
    }
  }

  SoundRef gateSound_;
  ExitSound* steps_ = nullptr;
  std::shared_ptr<flickreel::Clip> gateClip_;
};

}  // namespace

void addLionGate(ScreenRegistry& registry) { registry.add<LionGate>("liongate"); }

}  // namespace sk::game::firstarea
