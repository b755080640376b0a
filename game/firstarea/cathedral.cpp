// Scene 8, the cathedral from the path at night: ways to the shack, the door and the
// fortress gate, glowing windows and moon, the shack light, and fog drifting behind the
// cathedral's top. Leans on the scene kit, the fog recipe and the lights.
#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/firstarea/cathedrallights.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Spot kShack{116, 94, 58, 218};
constexpr Picture kWindowGlow{"images/cathedralwindows.jpg", 230, 236, 243, 144};
constexpr Picture kMoonGlow{"images/cathmoonlit1.jpg", 130, 100, 415, 50};
constexpr Picture kMoonGlare{"images/cathmoonlit2.jpg", 130, 100, 415, 50};
constexpr Spot kDoor{143, 82, 255, 187};
constexpr Spot kPath{143, 122, 407, 167};
constexpr Picture kOpenDoor{"images/cathdooropenafar.jpg", 50, 86, 258, 191};
constexpr Picture kShackLight{"images/cathshacklitafar.jpg", 56, 40, 54, 214};
constexpr Picture kTop{"images/cathedraltopafar.png", 186, 100, 208, 57};

class Cathedral : public AreaScene {
 public:
  explicit Cathedral(Game& game) : AreaScene(game, "cathedral") {}

 protected:
  void build() override {
    const effects::Effect fog = effects::fogdrift(game().engine(), view(), effects::FogUse::cathedral);
    ExitSound* steps = &exitSound(Dispose::disposesoftstep);
    background("images/cathedralafar.jpg");
    hotspot(kShack, [this](const TouchEvent&) { walkto("cathedralshack", "onTouchshacka"); });
    auto windows = picture(kWindowGlow, false);
    auto moonGlow = picture(kMoonGlow, false);
    auto moonGlare = picture(kMoonGlare, false);
    hotspot(kDoor, [this](const TouchEvent&) { walkto("cathedraldoor", "onTouchdoora"); });
    hotspot(kPath, [this, steps](const TouchEvent&) { walkto("kingdomgate", "onTouchpatha", steps); });
    auto openDoor = picture(kOpenDoor, false);
    auto light = picture(kShackLight);
    // The fog's two layers go above everything so far and under the cathedral's top.
    for (const auto& layer : fog.groups) view().insert(layer);
    picture(kTop);

    shacklightflicker(game(), light);
    glowloop(game(), {moonGlare}, ms(2000), "moonglare");
    glowloop(game(), {moonGlow}, ms(500), "moonglow");
    if (state().cathdoorunlock == 1) openDoor->alpha = 1;
    glowloop(game(), {windows}, ms(800), "windowglow");
  }
};

}  // namespace

void addCathedral(ScreenRegistry& registry) { registry.add<Cathedral>("cathedral"); }

}  // namespace sk::game::cathedral
