// Scene 81, the shrine room: a light from above hides the shrine until the Umbrella
// blocks it, then the shrine leads to the light puzzle; the scroll and the safe close-ups
// beside it, the safe shown open from afar once unlocked. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kScroll{74, 111, 102, 152};
constexpr Spot kShrine{120, 99, 233, 188};
constexpr Spot kSafe{74, 111, 374, 152};
constexpr Picture kLight{"images/lightonshrine.jpg", 84, 134, 244, 130};
constexpr Picture kUmbrella{"images/shrineumbrella.jpg", 84, 134, 244, 130};
constexpr Picture kSafeWithMask{"images/shrineafarmask.jpg", 66, 50, 362, 153};
constexpr Picture kSafeEmpty{"images/shrineafarmasktaken.jpg", 66, 50, 362, 153};

class TempleShrine : public AreaScene {
 public:
  explicit TempleShrine(Game& game) : AreaScene(game, "templeshrine") {}

 protected:
  void build() override {
    umbrellaSound_ = loadSound("sounds/umbrella.mp3");
    background("images/templeshrine.jpg");
    hotspot(kScroll, [this](const TouchEvent&) { walkto("templeshrinescroll", "onTouchshrinescrolla"); });
    hotspot(kShrine, [this](const TouchEvent&) { onShrine(); });
    hotspot(kSafe, [this](const TouchEvent&) { walkto("templeshrinesafe", "onTouchshrinesafea"); });
    light_ = picture(kLight, false);
    umbrella_ = picture(kUmbrella, false);
    auto withMask = picture(kSafeWithMask, false);
    auto empty = picture(kSafeEmpty, false);

    const State& s = state();
    if (s.shrinesafeunlocked == 1 && s.maskremove == 0) withMask->alpha = 1;
    if (s.shrinesafeunlocked == 1 && s.maskremove == 1) {
      empty->alpha = 1;
      withMask->alpha = 0;
    }
    showLight();
  }

 private:
  void showLight() {
    const bool blocked = state().shrinelightblocked == 1;
    shown(*light_, !blocked);
    shown(*umbrella_, blocked);
  }

  // Placing the Umbrella stays in the room; the next touch goes to the shrine.
  void onShrine() {
    State& s = state();
    if (s.shrinelightblocked == 0 && s.umbrellaselected == 1) {
      consumeitem(game(), Item::umbrella);
      game().playsound(umbrellaSound_);
      s.write(Key::shrinelightblocked, 1);
      showLight();
    } else if (s.shrinelightblocked == 1) {
      walkto("templeshrineclose", "onTouchshrineclosea");
    } else {
      popupmessage(game(), "The light from above is too bright to see the shrine.");
    }
  }

  SoundRef umbrellaSound_;
  std::shared_ptr<Image> light_, umbrella_;
};

}  // namespace

void addTempleShrine(ScreenRegistry& registry) { registry.add<TempleShrine>("templeshrine"); }

}  // namespace sk::game::temple
