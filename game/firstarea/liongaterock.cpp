// Scene 3, the rock by the gate close up: the first tap turns it over (a clip), the next
// takes the onyx key that lay under it; afterwards the rock shows the key gone.
#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr ClipRow kRockClip{"images/gaterockanim", 2, ".jpg", 330, 210, 207, 129};
constexpr Picture kRockOverturned{"images/gaterockanim2.jpg", 330, 210, 207, 129};
constexpr Picture kKeyTaken{"images/onyxkeytaken.jpg", 330, 210, 207, 129};

class LionGateRock : public AreaScene {
 public:
  explicit LionGateRock(Game& game) : AreaScene(game, "liongaterock") {}

 protected:
  void build() override {
    rockSound_ = loadSound("sounds/stone.mp3");
    background("images/gaterock.jpg");
    // The hidden clip is the rock's hotspot; the pictures above it let touches through.
    rockClip_ = clip(kRockClip);
    rockClip_->hitTestable = true;
    touchable(rockClip_, [this](const TouchEvent&) { onRock(); });
    picture(kRockOverturned, state().gaterockoverturned == 1);
    keyTaken_ = picture(kKeyTaken, state().onyxkeyremove == 1);
    rain(effects::RainUse::liongaterock);
  }

 private:
  // Whatever item is selected.
  void onRock() {
    State& s = state();
    if (s.gaterockoverturned == 0) {
      playOnce(*rockClip_, 5);
      game().playsound(rockSound_);
      s.write(Key::gaterockoverturned, 1);
    } else if (s.onyxkeyremove == 0) {
      if (pickupitem(game(), Item::onyxkey)) keyTaken_->alpha = 1;
    }
  }

  SoundRef rockSound_;
  std::shared_ptr<flickreel::Clip> rockClip_;
  std::shared_ptr<Image> keyTaken_;
};

}  // namespace

void addLionGateRock(ScreenRegistry& registry) { registry.add<LionGateRock>("liongaterock"); }

}  // namespace sk::game::firstarea
