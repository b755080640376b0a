// Scene 82, the samurai armour: the Mask placed on it flares, unlocks the hall's left
// door and takes the player back to the hall by itself two seconds later. Leans on
// temple.h and the flareburst recipe.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Picture kMask{"images/maskplaced.jpg", 66, 88, 261, 97};
// The flare has to end before the return begins: it stops at 1500 ms and the fade starts at 2000
// ms, which leaves half a second of the placed mask alone.
constexpr Micros kFlareTime = ms(1500), kReturnTime = ms(2000);

const effects::FlareVariant kFlare{.type = "redflash",
                                   .image = effects::kFlareOrange,
                                   .tint = Color{1, 0.6f, 0.6f},
                                   .emitters = {{.name = "E6", .x = 273, .y = 89, .angle = -45, .scale = 0.3f}}};

// The saved samuraimaskplaced decides both how build() draws the mask and what a touch does, so a
// later visit shows it in place at once, without the flare.
class TempleSamurai : public AreaScene {
 public:
  explicit TempleSamurai(Game& game) : AreaScene(game, "templesamurai") {}

 protected:
  void build() override {
    glissSound_ = loadSound("sounds/gliss.mp3");
    background("images/templesamurai.jpg");
    mask_ = picture(kMask, state().samuraimaskplaced == 1);
    // The mask picture is the scene's one touch target, so it has to accept touches while it is
    // still invisible.
    mask_->hitTestable = true;
    touchable(mask_, [this](const TouchEvent&) { onMask(); });
    flare_ = effects::flareburst(game().engine(), view(), kFlare);
  }

 private:
  // With the mask placed and no longer selected, neither branch matches and a touch does nothing.
  void onMask() {
    State& s = state();
    if (s.maskselected == 1) {
      consumeitem(game(), Item::mask);
      // Written at once and not in a timer, so the placement stands whatever happens during the
      // two-second wait.
      s.write(Key::samuraimaskplaced, 1);
      flare_.start();
      mask_->alpha = 1;
      game().playsound(glissSound_);
      Scheduler& time = game().engine().time();
      game().timerStash().put("samuraiflare", time.after(kFlareTime, [this] { flare_.stop(); }));
      game().timerStash().put("samuraireturn", time.after(kReturnTime, [this] {
        game().fadetoscene("templeroomone", Registry::timerStash, "onTouchsamuraiback");
      }));
    } else if (s.samuraimaskplaced == 0) {
      popupmessage(game(), "A samurai suit of armor.");
    }
  }

  SoundRef glissSound_;
  std::shared_ptr<Image> mask_;
  effects::Effect flare_;
};

}  // namespace

void addTempleSamurai(ScreenRegistry& registry) { registry.add<TempleSamurai>("templesamurai"); }

}  // namespace sk::game::temple
