// Scene 78, the temple hall: the Samurai Sword, the ways to the cabinet wall and the
// armour, and two doors that swing open on a first touch and lead through on the next;
// the left one stays locked until the Mask is on the armour, then opens by itself once.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Picture kSword{"images/swordpickup.jpg", 100, 54, 271, 214};
constexpr Spot kCabinets{145, 93, 278, 143};
constexpr Spot kRightDoor{85, 134, 438, 158};
constexpr Spot kArmour{85, 134, 141, 158};
constexpr Spot kLeftDoor{85, 134, 43, 158};
constexpr Spot kSwordSpot{99, 47, 270, 214};
constexpr ClipRow kRightDoorClip{"images/templerdooranim", 6, ".jpg", 90, 146, 435, 162};
constexpr ClipRow kLeftDoorClip{"images/templeldooranim", 6, ".jpg", 96, 144, 48, 153};
constexpr Picture kHelmet{"images/helmetplacedafar.jpg", 36, 36, 144, 139};
constexpr double kDoorRate = 7;

// Whether a door stands open is kept in the scene's two flags, not in progress. The left door's
// right to open comes from samuraimaskplaced, while templelanternroomunlocked just records that it
// has already opened by itself.
class TempleRoomOne : public AreaScene {
 public:
  explicit TempleRoomOne(Game& game) : AreaScene(game, "templeroomone") {}

 protected:
  // Both doors count as closed again, so each needs a touch to open before it leads anywhere.
  void reset() override { rightOpen_ = leftOpen_ = false; }

  void build() override {
    doorSound_ = loadSound("sounds/doordrag.mp3");
    ExitSound& steps = exitSound(Dispose::disposehardstep);
    background("images/templeroomone.jpg");
    sword_ = picture(kSword);

    hotspot(kCabinets, [this](const TouchEvent&) { walkto("templeroomonecabinets", "onTouchcabinetsa"); });
    hotspot(kRightDoor, [this, &steps](const TouchEvent&) { onRightDoor(steps); });
    hotspot(kArmour, [this](const TouchEvent&) { walkto("templesamurai", "onTouchsamuraia"); });
    hotspot(kLeftDoor, [this, &steps](const TouchEvent&) { onLeftDoor(steps); });
    hotspot(kSwordSpot, [this](const TouchEvent&) { onSword(); });

    rightClip_ = clip(kRightDoorClip);
    leftClip_ = clip(kLeftDoorClip);
    auto helmet = picture(kHelmet, false);

    State& s = state();
    if (s.samuraimaskplaced == 1) helmet->alpha = 1;
    // The write makes this happen at one creation only. On later ones leftOpen_ stays false here,
    // and the first touch swings the door open.
    if (s.templelanternroomunlocked == 0 && s.samuraimaskplaced == 1) {
      s.write(Key::templelanternroomunlocked, 1);
      leftOpen_ = openDoor(*leftClip_);
    }
    // The sword was created visible, so one taken earlier is hidden here.
    if (s.samuraiswordremove == 1) sword_->visible = false;
  }

 private:
  // Returns true so that callers can start the swing and set their flag in one statement. The flag
  // is thus set as the swing begins, and a second touch leads through without waiting for its end.
  bool openDoor(flickreel::Clip& door) {
    game().playsound(doorSound_);
    playOnce(door, kDoorRate);
    return true;
  }

  void onRightDoor(ExitSound& steps) {
    if (!rightOpen_)
      rightOpen_ = openDoor(*rightClip_);
    else
      walkto("templeshrine", "onTouchtempleshrinea", &steps);
  }

  void onLeftDoor(ExitSound& steps) {
    // Three cases in order: closed with the Mask placed opens, open leads through, and anything
    // left is a closed door without the Mask.
    if (!leftOpen_ && state().samuraimaskplaced == 1)
      leftOpen_ = openDoor(*leftClip_);
    else if (leftOpen_)
      walkto("templelanterns", "onTouchtemplelanternsa", &steps);
    else
      popupmessage(game(), "The door is locked.");
  }

  void onSword() {
    // The touch area remains after the sword is gone, so the stored flag must keep it from being
    // taken twice.
    if (state().samuraiswordremove == 0) take(Item::samuraisword, sword_.get());
  }

  bool rightOpen_ = false, leftOpen_ = false;
  SoundRef doorSound_;
  std::shared_ptr<Image> sword_;
  std::shared_ptr<flickreel::Clip> rightClip_, leftClip_;
};

}  // namespace

void addTempleRoomOne(ScreenRegistry& registry) { registry.add<TempleRoomOne>("templeroomone"); }

}  // namespace sk::game::temple
