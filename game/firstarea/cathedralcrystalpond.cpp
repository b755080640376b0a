// Scenes 14 to 16, the crystal-pond close-ups: one scene made three times from its
// member table. The pond's own bottle poured in lights its crystal for good. Leans on
// the scene kit, the bar's use, and the sparkle and splash recipes.
#include <array>

#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

// What one member of the family supplies; everything else is the same in all three.
struct PondMember {
  // Serves twice, as the name the screen is registered under and as the name handed to AreaScene,
  // so the two can't drift apart.
  const char* scene;
  Item bottle;
  Key filled;
  const char* popup;
  const char* background;
  // The rows below fill these by position, and lit and pour have the same type, so swapping them
  // would compile and show the wrong picture.
  Picture lit, pour;
  Spot pond;
  effects::CrystalUse glow;
  effects::PourUse splash;
};

constexpr std::array<PondMember, 3> kPonds = {{
    {"cathedralbluecrystal", Item::bluebottle, Key::bluepondfilled, "Blue crystals grow from the earth.",
     "images/cathedralbluecrystal.jpg", {"images/bluecrystallit.jpg", 270, 236, 240, 146},
     {"images/bluebottlepour.jpg", 66, 66, 192, 77}, {170, 93, 227, 193},
     effects::CrystalUse::cathedralbluecrystal, effects::PourUse::cathedralbluecrystal},
    {"cathedralredcrystal", Item::redbottle, Key::redpondfilled, "Red crystals grow from the earth.",
     "images/cathedralredcrystal.jpg", {"images/redcrystallit.jpg", 258, 226, 231, 166},
     {"images/redbottlepour.jpg", 66, 62, 175, 50}, {169, 154, 233, 172},
     effects::CrystalUse::cathedralredcrystal, effects::PourUse::cathedralredcrystal},
    {"cathedralgreencrystal", Item::greenbottle, Key::greenpondfilled, "Green crystals grow from the earth.",
     "images/cathedralgreencrystal.jpg", {"images/greencrystallit.jpg", 272, 258, 235, 152},
     {"images/greenbottlepour.jpg", 50, 50, 169, 87}, {186, 153, 231, 172},
     effects::CrystalUse::cathedralgreencrystal, effects::PourUse::cathedralgreencrystal},
}};

// The pour, from the touch.
constexpr Micros kDropsStart = ms(600);
constexpr Micros kCrystalLights = ms(1000);
// Starting at 1000 ms and lasting 1000 ms, the fade ends at 2000 ms, the moment kBottleGone hides
// the bottle.
constexpr Micros kCrystalFade = ms(1000);
constexpr Micros kSplashStops = ms(1500);
constexpr Micros kBottleGone = ms(2000);

class CrystalPond : public AreaScene {
 public:
  CrystalPond(Game& game, const PondMember& member) : AreaScene(game, member.scene), m_(member) {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    glow_ = effects::crystalsparkle(engine, view(), m_.glow);
    water_ = loadSound("sounds/water.mp3");
    sparkle_ = loadSound("sounds/sparkle.mp3");
    splash_ = effects::poursplash(engine, view(), m_.splash);
    background(m_.background);
    lit_ = picture(m_.lit, false);
    pour_ = picture(m_.pour, false);
    hotspot(m_.pond, [this](const TouchEvent&) { onTouchpond(); });
    // A pond filled on an earlier visit shows its end state at once, without the fade or the
    // sounds.
    if (state().field(m_.filled) == 1) {
      lit_->alpha = 1;
      glow_.start();
    }
  }

 private:
  // The selected bottle is tested first. Another pond's bottle doesn't count: with the red one
  // selected, the blue pond shows its popup while it is unfilled. A filled pond touched without
  // its own bottle selected does nothing.
  void onTouchpond() {
    State& s = state();
    if (s.flag(m_.bottle, ItemFlag::selected) == 1)
      pourbottle();
    else if (s.field(m_.filled) == 0)
      popupmessage(game(), m_.popup);
  }

  // The outcome is stored in the touch itself; the delayed steps are only the show.
  void pourbottle() {
    Scheduler& time = game().engine().time();
    Stash& timers = game().timerStash();
    pour_->alpha = 1;
    splash_["splatE1"]->start();
    game().playsound(water_);
    timers.put("onTouchpondba", time.after(kDropsStart, [this] {
      splash_["dropsE1"]->start();
      splash_["foamE1"]->start();
    }));
    // Stops the whole splash effect, so the splat begun at 0 ms gets 1500 ms, and the drops and
    // foam begun at 600 ms get 900 ms.
    timers.put("onTouchpondbva", time.after(kSplashStops, [this] { splash_.stop(); }));
    timers.put("onTouchpondbvab", time.after(kBottleGone, [this] { pour_->alpha = 0; }));
    consumeitem(game(), m_.bottle);
    timers.put("onTouchponda", time.after(kCrystalLights, [this] { lightcrystal(); }));
    // Leaving 300 ms after the touch, before lightcrystal has run, still counts: the next build
    // reads 1 and shows the crystal lit.
    state().write(m_.filled, 1);
  }

  void lightcrystal() {
    glow_.start();
    TweenOptions fade;
    fade.time = kCrystalFade;
    game().transitionStash().put("onTouchponda", game().engine().time().tween(lit_, TweenTo{.alpha = 1.0f}, fade));
    game().playsound(sparkle_);
  }

  // Refers to a row of kPonds, which has static storage and so outlives the scenes; a row built on
  // the stack would leave this dangling.
  const PondMember& m_;
  effects::Effect glow_, splash_;
  SoundRef water_, sparkle_;
  std::shared_ptr<Image> lit_, pour_;
};

}  // namespace

void addCathedralCrystalPonds(ScreenRegistry& registry) {
  // The loop variable must stay a reference: the lambda captures the row itself and runs later,
  // when a per-pass copy would be gone.
  for (const PondMember& member : kPonds)
    registry.add(member.scene, [&member](Game& g) -> std::unique_ptr<Scene> { return std::make_unique<CrystalPond>(g, member); });
}

}  // namespace sk::game::cathedral
