// Scene 9, the shack beside the cathedral: the chain hook, the bottle of spirit, and the
// chest that the ornate key opens once and for good. Leans on the scene kit's
// helpers, the bar's pickup and use, and the shack light's flicker.
#include "game/firstarea/cathedralarea.h"
#include "game/firstarea/cathedrallights.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Picture kShackLight{"images/shacklightflicker.jpg", 202, 122, 237, 106};
constexpr Picture kChainHook{"images/hookpickup.png", 22, 96, 204, 100};
constexpr Picture kSpiritBottle{"images/bottlespiritpickup.jpg", 56, 40, 62, 227};
constexpr Picture kOpenChest{"images/shackchestopen.jpg", 128, 86, 237, 216};
constexpr Spot kChest{118, 73, 237, 211};

class CathedralShack : public AreaScene {
 public:
  explicit CathedralShack(Game& game) : AreaScene(game, "cathedralshack") {}

 protected:
  void build() override {
    State& s = state();
    chestSound_ = loadSound("sounds/chest.mp3");
    background("images/cathedralshack.jpg");
    auto light = picture(kShackLight);
    auto hook = picture(kChainHook);
    hook->visible = s.chainhookremove != 1;
    touchable(hook, [this, h = hook.get()](const TouchEvent&) { take(Item::chainhook, h); });
    auto bottle = picture(kSpiritBottle);
    bottle->visible = s.greenbottleremove != 1;
    touchable(bottle, [this, b = bottle.get()](const TouchEvent&) { take(Item::greenbottle, b); });
    openChest_ = picture(kOpenChest, s.shackchestunlocked == 1);
    hotspot(kChest, [this](const TouchEvent&) { onTouchchest(); });
    shacklightflicker(game(), light);
  }

 private:
  void onTouchchest() {
    State& s = state();
    if (s.ornatekeyselected == 1) {
      // The chest opens before the key leaves the bar, so the open state is never lost.
      s.write(Key::shackchestunlocked, 1);
      consumeitem(game(), Item::ornatekey);
      game().playsound(chestSound_);
      openChest_->alpha = 1;
    } else if (s.shackchestunlocked == 1) {
      walkto("cathedralshackchest", "onTouchchesta");
    } else {
      popupmessage(game(), "The chest is locked.");
    }
  }

  SoundRef chestSound_;
  std::shared_ptr<Image> openChest_;
};

}  // namespace

void addCathedralShack(ScreenRegistry& registry) { registry.add<CathedralShack>("cathedralshack"); }

}  // namespace sk::game::cathedral
