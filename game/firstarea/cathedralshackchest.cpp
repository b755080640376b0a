// Scene 18, the open shack chest: the citrine that powers the door clock. Leans on the
// scene kit's helpers and the bar's pickup.
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Picture kCitrine{"images/citrinepickup.jpg", 220, 136, 233, 171};

class CathedralShackChest : public AreaScene {
 public:
  explicit CathedralShackChest(Game& game) : AreaScene(game, "cathedralshackchest") {}

 protected:
  void build() override {
    background("images/cathedralshackchest.jpg");
    auto citrine = picture(kCitrine);
    citrine->visible = state().citrineremove != 1;
    touchable(citrine, [this, c = citrine.get()](const TouchEvent&) { take(Item::citrine, c); });
  }
};

}  // namespace

void addCathedralShackChest(ScreenRegistry& registry) { registry.add<CathedralShackChest>("cathedralshackchest"); }

}  // namespace sk::game::cathedral
