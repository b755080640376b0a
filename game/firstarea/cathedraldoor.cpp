// Scene 10, the cathedral door: the bottle of honor, the way up to the door clock, and
// the door that opens by itself on the first arrival after the clock is solved. Leans on
// the scene kit, the bar, and the glow loop.
#include "game/firstarea/cathedralarea.h"
#include "game/firstarea/cathedrallights.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Picture kLeftGlow{"images/leftwindowglow.jpg", 170, 234, 85, 170};
constexpr Picture kRightGlow{"images/rightwindowglow.jpg", 170, 234, 395, 170};
constexpr Picture kHonorBottle{"images/bottlehonorpickup.jpg", 40, 40, 409, 232};
constexpr Spot kPuzzle{72, 69, 240, 35};
constexpr Spot kDoor{114, 174, 238, 157};
constexpr Picture kOpenDoor{"images/cathdooranim7.jpg", 130, 220, 240, 147};
constexpr ClipRow kDoorClip{"images/cathdooranim", 7, ".jpg", 130, 220, 240, 147};
constexpr double kDoorRate = 8;
constexpr Micros kGlowHalf = ms(800);

class CathedralDoor : public AreaScene {
 public:
  explicit CathedralDoor(Game& game) : AreaScene(game, "cathedraldoor") {}

 protected:
  void build() override {
    State& s = state();
    auto doorSound = loadSound("sounds/door.mp3");
    background("images/cathedraldoor.jpg");
    auto left = picture(kLeftGlow, false);
    auto right = picture(kRightGlow, false);
    auto bottle = picture(kHonorBottle);
    bottle->visible = s.bluebottleremove != 1;
    touchable(bottle, [this, b = bottle.get()](const TouchEvent&) { take(Item::bluebottle, b); });
    hotspot(kPuzzle, [this](const TouchEvent&) { walkto("cathedraldoorpuzzle", "onTouchpuzzlea"); });
    hotspot(kDoor, [this](const TouchEvent&) { onTouchdoor(); });
    auto openDoor = picture(kOpenDoor, s.cathdoorunlock == 1);
    auto door = clip(kDoorClip);

    // The first arrival after the clock is solved opens the door, whichever way it came.
    if (s.cathdoorpuzzleunlock == 1 && s.cathdoorunlock == 0) {
      s.write(Key::cathdoorunlock, 1);
      game().playsound(doorSound);
      playOnce(*door, kDoorRate);
    }
    glowloop(game(), {left, right}, kGlowHalf, "windowglow");
  }

 private:
  void onTouchdoor() {
    if (state().cathdoorunlock == 1)
      walkto("cathedralinside", "onTouchdoora");
    else
      popupmessage(game(), "The door is locked.");
  }
};

}  // namespace

void addCathedralDoor(ScreenRegistry& registry) { registry.add<CathedralDoor>("cathedraldoor"); }

}  // namespace sk::game::cathedral
