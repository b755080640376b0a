// Scene 86, the shrine safe: shut until the light puzzle unlocks it, then open at every
// visit with the Mask inside, which one touch takes. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Picture kWithMask{"images/maskpickup.jpg", 250, 144, 188, 162};
constexpr Picture kEmpty{"images/masktaken.jpg", 250, 144, 188, 162};
constexpr Spot kSafe{98, 101, 243, 159};

class TempleShrineSafe : public AreaScene {
 public:
  explicit TempleShrineSafe(Game& game) : AreaScene(game, "templeshrinesafe") {}

 protected:
  void build() override {
    background("images/templeshrinesafe.jpg");
    withMask_ = picture(kWithMask, false);
    empty_ = picture(kEmpty, false);
    hotspot(kSafe, [this](const TouchEvent&) { onSafe(); });
    show();
  }

 private:
  void show() {
    const State& s = state();
    if (s.shrinesafeunlocked == 1 && s.maskremove == 0) withMask_->alpha = 1;
    if (s.shrinesafeunlocked == 1 && s.maskremove == 1) {
      empty_->alpha = 1;
      withMask_->alpha = 0;
    }
  }

  void onSafe() {
    const State& s = state();
    if (s.shrinesafeunlocked == 1 && s.maskremove == 0) {
      if (pickupitem(game(), Item::mask)) show();
    } else if (s.shrinesafeunlocked == 0) {
      popupmessage(game(), "The safe is locked.");
    }
  }

  std::shared_ptr<Image> withMask_, empty_;
};

}  // namespace

void addTempleShrineSafe(ScreenRegistry& registry) { registry.add<TempleShrineSafe>("templeshrinesafe"); }

}  // namespace sk::game::temple
