// Scene 77, the temple door: the Temple Key opens it for good, yet it shows shut at every
// visit; the first tap of a visit swings it open, the next enters the hall. Leans on
// temple.h and the bar's consumeitem.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kDoor{130, 153, 239, 169};
constexpr ClipRow kDoorClip{"images/templedooranim", 5, ".jpg", 282, 206, 241, 173};
constexpr double kDoorRate = 6;

class TempleEntranceDoor : public AreaScene {
 public:
  explicit TempleEntranceDoor(Game& game) : AreaScene(game, "templeentrancedoor") {}

 protected:
  void reset() override { openedThisVisit_ = false; }

  void build() override {
    doorSound_ = loadSound("sounds/door.mp3");
    background("images/templeentrancedoor.jpg");
    hotspot(kDoor, [this](const TouchEvent&) { onDoor(); });
    doorClip_ = clip(kDoorClip);
  }

 private:
  void onDoor() {
    State& s = state();
    if (s.templekeyselected == 1 && !openedThisVisit_ && s.templedooropen == 0) {
      consumeitem(game(), Item::templekey);
      swingOpen();
      s.write(Key::templedooropen, 1);
    } else if (!openedThisVisit_ && s.templedooropen == 1) {
      swingOpen();
    } else if (openedThisVisit_ && s.templedooropen == 1) {
      walkto("templeroomone", "onTouchtempleroomonea");
    } else if (s.templedooropen == 0) {
      popupmessage(game(), "The door is locked.");
    }
  }

  void swingOpen() {
    game().playsound(doorSound_);
    playOnce(*doorClip_, kDoorRate);
    openedThisVisit_ = true;
  }

  bool openedThisVisit_ = false;
  SoundRef doorSound_;
  std::shared_ptr<flickreel::Clip> doorClip_;
};

}  // namespace

void addTempleEntranceDoor(ScreenRegistry& registry) { registry.add<TempleEntranceDoor>("templeentrancedoor"); }

}  // namespace sk::game::temple
