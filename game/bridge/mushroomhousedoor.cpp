// Scene 32, the mushroom house's door: locked until the Mushroom Key is used on it, then
// unlocked for good yet drawn closed on every visit; the first touch of a visit swings
// it open, the next walks in. Leans on the tunnel scene helpers and the bar.
#include "game/bridge/tunnelarea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr Spot kDoorClip{216, 234, 293, 154};
constexpr Spot kDoor{124, 168, 262, 155};

class MushroomHouseDoor : public AreaScene {
 public:
  explicit MushroomHouseDoor(Game& game) : AreaScene(game, "mushroomhousedoor") {}

 protected:
  void reset() override { opened_ = 0; }

  void build() override {
    doorSound_ = loadSound("sounds/door.mp3");
    background("images/mushroomhousedoor.jpg");
    door_ = clip({"images/mushroomdooranim1.jpg", "images/mushroomdooranim2.jpg"}, kDoorClip);
    hotspot(kDoor, [this](const TouchEvent&) { touchDoor(); });
  }

 private:
  void touchDoor() {
    State& s = state();
    if (s.mushroomkeyselected == 1) {
      opening();
      consumeitem(game(), Item::mushroomkey);
      s.write(Key::mushroomdooropen, 1);
      opened_ = 1;
    } else if (opened_ == 0 && s.mushroomdooropen == 1) {
      opened_ = 1;
      opening();
    } else if (opened_ == 1 && s.mushroomdooropen == 1) {
      game().fadetoscene("mushroomhouseinside", Registry::transitionStash, "onTouchshackc");
    } else if (s.mushroomdooropen == 0) {
      popupmessage(game(), "The door is locked.");
    }
  }

  // No lock: a touch during the swing already walks in.
  void opening() {
    game().playsound(doorSound_);
    run(*door_, 5, 1, 2);
  }

  int opened_ = 0;
  SoundRef doorSound_;
  std::shared_ptr<flickreel::Clip> door_;
};

}  // namespace

void addMushroomHouseDoor(ScreenRegistry& registry) { registry.add<MushroomHouseDoor>("mushroomhousedoor"); }

}  // namespace sk::game::tunnel
