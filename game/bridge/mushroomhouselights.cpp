// Scene 36, the golden nest between two lamps in the mushroom house: the Golden Egg set
// into the nest lights both lamps for good. Leans on the tunnel scene helpers and the bar.
#include "game/bridge/tunnelarea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr Picture kEggPlaced{"images/eggplaced.jpg", 76, 100, 243, 163};
constexpr Picture kRightLamp{"images/lamprighton.jpg", 200, 172, 380, 234};
constexpr Picture kLeftLamp{"images/lamplefton.jpg", 200, 172, 100, 234};

class MushroomHouseLights : public AreaScene {
 public:
  explicit MushroomHouseLights(Game& game) : AreaScene(game, "mushroomhouselights") {}

 protected:
  void build() override {
    twigsSound_ = loadSound("sounds/twigs.mp3");
    background("images/mushroomhouselights.jpg");
    // The nest: the egg's picture takes touches also while transparent.
    egg_ = picture(kEggPlaced, false);
    egg_->hitTestable = true;
    touchable(egg_, [this](const TouchEvent&) { touchNest(); });
    rightLamp_ = picture(kRightLamp, false);
    leftLamp_ = picture(kLeftLamp, false);
    refresh();
  }

 private:
  void refresh() {
    if (state().goldeneggplaced == 1) {
      for (DisplayObject* p : {egg_.get(), rightLamp_.get(), leftLamp_.get()}) shown(*p, true);
    }
  }

  void touchNest() {
    State& s = state();
    if (s.eggselected == 1) {
      consumeitem(game(), Item::egg);
      game().playsound(twigsSound_);
      s.write(Key::goldeneggplaced, 1);
      refresh();
    } else if (s.goldeneggplaced == 0) {
      popupmessage(game(), "A golden nest sits at the base of the lamp.");
    }
  }

  SoundRef twigsSound_;
  std::shared_ptr<Image> egg_, rightLamp_, leftLamp_;
};

}  // namespace

void addMushroomHouseLights(ScreenRegistry& registry) { registry.add<MushroomHouseLights>("mushroomhouselights"); }

}  // namespace sk::game::tunnel
