// Scene 43, the great door: closed at every visit; the first tap swings it open with the
// large-door sound, which plays on into room one; the next tap walks in. Leans on
// mausrooms.h and the shell's exitsound.
#include "game/mausoleum/mausrooms.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Spot kDoorClip{178, 222, 242, 147};

class MausoleumDoor : public MausScene {
 public:
  explicit MausoleumDoor(Game& game) : MausScene(game, "mausoleumdoor") {}

 protected:
  void reset() override { opened_ = 0; }

  void build() override {
    doorSound_ = &exitSound(Dispose::disposemausdoor);
    background("images/mausoleumdoor.jpg");
    // The hidden clip is the door's touch area.
    door_ = clip({"images/mausdooropen1.jpg", "images/mausdooropen2.jpg"}, kDoorClip);
    door_->hitTestable = true;
    touchable(door_, [this](const TouchEvent&) { touchDoor(); });
  }

 private:
  // No lock: a tap while the door swings already walks in.
  void touchDoor() {
    if (opened_ == 0) {
      run(*door_, 4, 1, 2);
      doorSound_->start(4);
      opened_ = 1;
    } else {
      game().fadetoscene("mausroomone", Registry::transitionStash, "onTouchmausdoorb");
    }
  }

  int opened_ = 0;
  ExitSound* doorSound_ = nullptr;
  std::shared_ptr<flickreel::Clip> door_;
};

}  // namespace

void addMausoleumDoor(ScreenRegistry& registry) { registry.add<MausoleumDoor>("mausoleumdoor"); }

}  // namespace sk::game::mausoleum
