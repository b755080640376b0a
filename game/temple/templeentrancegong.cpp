// Scene 79, the gong corner: the Safe Key to take, a lantern that the Samurai Sword cuts
// down and that is then taken from the floor, and the gong whose Mallet stroke opens the
// portal home, which lets the player through once the Shard of Honor is taken.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Picture kSafeKey{"images/safekeypickup.jpg", 36, 80, 374, 67};
constexpr Picture kLantern{"images/lanternpickup.png", 38, 64, 118, 64};
constexpr Picture kSlash{"images/slash.png", 80, 32, 118, 32};
constexpr Spot kGong{110, 103, 279, 126};
constexpr Spot kFloor{119, 141, 109, 173};
constexpr Spot kHanging{86, 106, 119, 53};
constexpr float kFloorY = 194, kFloorTilt = -30;
constexpr Micros kSlashTime = ms(150), kFallTime = ms(1500);

class TempleEntranceGong : public AreaScene {
 public:
  explicit TempleEntranceGong(Game& game) : AreaScene(game, "templeentrancegong") {}

 protected:
  void build() override {
    swordSound_ = loadSound("sounds/sword.mp3");
    dropSound_ = loadSound("sounds/drop.mp3");
    gongSound_ = loadSound("sounds/gong.mp3");
    ExitSound& portalSound = exitSound(Dispose::disposegongportal);
    background("images/templeentrancegong.jpg");

    auto safeKey = picture(kSafeKey);
    touchable(safeKey, [this, k = safeKey.get()](const TouchEvent&) { take(Item::safekey, k); });
    lantern_ = picture(kLantern);
    slash_ = picture(kSlash, false);

    hotspot(kGong, [this](const TouchEvent&) { onGong(); });
    hotspot(kFloor, [this, &portalSound](const TouchEvent&) { onFloor(portalSound); });
    hotspot(kHanging, [this](const TouchEvent&) { onLantern(); });

    portal_ = effects::portalswirl(game().engine(), view(), effects::PortalUse::templeentrancegong);

    State& s = state();
    if (s.gonghit == 1) portal_.start();
    refreshLantern();
    if (s.safekeyremove == 1) safeKey->visible = false;
  }

 private:
  // A fall cut short by leaving the scene ends here, without the drop sound.
  void refreshLantern() {
    State& s = state();
    if (s.lanterncutdown == 1 && s.lanterntworemove == 0) {
      lantern_->y = kFloorY;
      lantern_->rotation = kFloorTilt;
      s.write(Key::lanternonfloor, 1);
    } else if (s.lanterncutdown == 1 && s.lanterntworemove == 1) {
      lantern_->alpha = 0;
    }
  }

  void onLantern() {
    State& s = state();
    if (s.samuraiswordselected == 1) {
      consumeitem(game(), Item::samuraisword);
      game().playsound(swordSound_);
      s.write(Key::lanterncutdown, 1);
      cut();
    } else if (s.lanterncutdown == 0) {
      popupmessage(game(), "A lantern hanging from the temple walls.");
    }
  }

  // Slash in, slash out, then the lantern falls; each step starts as the last one ends.
  void cut() {
    Stash& tweens = game().transitionStash();
    Scheduler& time = game().engine().time();
    TweenOptions in{.time = kSlashTime};
    in.onComplete = [this, &tweens, &time] {
      TweenOptions out{.time = kSlashTime};
      out.onComplete = [this, &tweens, &time] {
        TweenOptions fall{.time = kFallTime};
        fall.onComplete = [this] {
          state().write(Key::lanternonfloor, 1);
          game().playsound(dropSound_);
        };
        tweens.put("lanternfall", time.tween(lantern_, TweenTo{.y = kFloorY, .rotation = kFloorTilt}, fall));
      };
      tweens.put("slashout", time.tween(slash_, TweenTo{.alpha = 0.0f}, out));
    };
    tweens.put("slashin", time.tween(slash_, TweenTo{.alpha = 1.0f}, in));
  }

  void onGong() {
    State& s = state();
    if (s.malletselected == 1) {
      consumeitem(game(), Item::mallet);
      game().playsound(gongSound_);
      s.write(Key::gonghit, 1);
      portal_.start();
    } else if (s.gonghit == 0) {
      popupmessage(game(), "The ancient gong shines brightly in the sun.");
    }
  }

  void onFloor(ExitSound& portalSound) {
    State& s = state();
    if (s.lanternonfloor == 1 && s.lanterncutdown == 1 && s.lanterntworemove == 0) {
      take(Item::lanterntwo, lantern_.get());
    } else if (s.gonghit == 1 && s.honorshardremove == 0 && s.lanterntworemove == 1) {
      popupmessage(game(), "You must find the Shard of Honor before proceeding.");
    } else if (s.gonghit == 1 && s.honorshardremove == 1 && s.lanterntworemove == 1) {
      // The portal sounds first and the cover then falls, unlike a walk's steps.
      portalSound.start(4);
      game().fadetoscene("kingdombridge", Registry::timerStash, "onTouchgongportala");
    }
  }

  SoundRef swordSound_, dropSound_, gongSound_;
  std::shared_ptr<Image> lantern_, slash_;
  effects::Effect portal_;
};

}  // namespace

void addTempleEntranceGong(ScreenRegistry& registry) { registry.add<TempleEntranceGong>("templeentrancegong"); }

}  // namespace sk::game::temple
