// Scene 5, the stone lion by the wood bridge: the chain hook pulls its lever (chains,
// then the bridge lowers), which opens the way to the lion plates; a red bottle lies here.
#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr Spot kLion{112, 137, 207, 152};
constexpr Picture kChain1{"images/chainanim1.jpg", 260, 186, 207, 227};
constexpr Picture kChain2{"images/chainanim2.jpg", 166, 182, 147, 229};
constexpr Picture kLeverPulled{"images/leverpulledimg.jpg", 54, 66, 83, 171};
constexpr ClipRow kBridgeClip{"images/lionbridgeanim", 9, ".jpg", 250, 170, 268, 199};
constexpr Picture kBridgeDown{"images/lionbridgeanim9.jpg", 250, 170, 268, 199};
constexpr Picture kBottle{"images/bottlestrengthpickup.jpg", 46, 46, 396, 193};

// The lever timeline after the touch; the later steps are timers, cancelled on exit.
constexpr Micros kSecondChain = ms(400);
constexpr Micros kLeverDown = ms(600);

class WoodBridgeLion : public AreaScene {
 public:
  explicit WoodBridgeLion(Game& game) : AreaScene(game, "woodbridgelion") {}

 protected:
  void build() override {
    State& s = state();
    leverSound_ = loadSound("sounds/bridgelever.mp3");
    background("images/woodbridgelion.jpg");
    hotspot(kLion, [this](const TouchEvent&) { onLion(); });
    chain1_ = picture(kChain1, false);
    chain2_ = picture(kChain2, false);
    // Invisible until pulled, but always the lever's hotspot.
    lever_ = picture(kLeverPulled, s.lionleverpulled == 1);
    lever_->hitTestable = true;
    touchable(lever_, [this](const TouchEvent&) { onLever(); });
    bridgeClip_ = clip(kBridgeClip);
    picture(kBridgeDown, s.lionleverpulled == 1);
    bottle_ = picture(kBottle);
    bottle_->visible = s.redbottleremove == 0;
    touchable(bottle_, [this](const TouchEvent&) { onBottle(); });
    rain(effects::RainUse::woodbridgelion);
  }

 private:
  void onLion() {
    if (state().lionleverpulled == 1)
      walkto("woodbridgelionpuzzle", "onTouchliona");
    else
      popupmessage(game(), "Golden pillars stand tall among the stone lion.");
  }

  void onLever() {
    State& s = state();
    if (s.lionleverpulled != 0) return;
    if (s.chainhookselected != 1) {
      popupmessage(game(), "The lever is out of reach.");
      return;
    }
    consumeitem(game(), Item::chainhook);
    game().playsound(leverSound_);
    chain1_->alpha = 1;
    Scheduler& time = game().engine().time();
    game().timerStash().put("onTouchlevera", time.after(kSecondChain, [this] {
      chain1_->alpha = 0;
      chain2_->alpha = 1;
    }));
    game().timerStash().put("onTouchleverb", time.after(kLeverDown, [this] {
      chain2_->alpha = 0;
      lever_->alpha = 1;
      playOnce(*bridgeClip_, 8);
    }));
    // At once, so the lion leads on even while the timeline runs.
    s.write(Key::lionleverpulled, 1);
  }

  // A hidden bottle takes no touches, so it is taken once.
  void onBottle() {
    if (pickupitem(game(), Item::redbottle)) bottle_->visible = false;
  }

  SoundRef leverSound_;
  std::shared_ptr<Image> chain1_, chain2_, lever_, bottle_;
  std::shared_ptr<flickreel::Clip> bridgeClip_;
};

}  // namespace

void addWoodBridgeLion(ScreenRegistry& registry) { registry.add<WoodBridgeLion>("woodbridgelion"); }

}  // namespace sk::game::firstarea
