// Scene 13, the cathedral hall: the three crystal ponds lit as they are filled, the ways
// to their close-ups and to the stone face, and the one-time activation that wakes the
// face once all three are lit. Leans on the scene kit and the flare
// and sparkle recipes.
#include <array>

#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

struct Way {
  Spot spot;
  const char* scene;
};
constexpr std::array<Way, 4> kWays = {{
    {{93, 104, 382, 199}, "cathedralbluecrystal"},
    {{64, 72, 281, 186}, "cathedralredcrystal"},
    {{97, 80, 112, 211}, "cathedralgreencrystal"},
    {{75, 132, 203, 150}, "cathedralface"},
}};

// Each pond's lit crystal and the glow emitter that sparkles over it.
struct LitPond {
  Picture lit;
  Key filled;
  const char* glow;
};
constexpr std::array<LitPond, 3> kLitPonds = {{
    {{"images/bluecrystallitafar.jpg", 108, 86, 378, 205}, Key::bluepondfilled, "flashE1"},
    {{"images/redcrystallitafar.jpg", 80, 76, 280, 188}, Key::redpondfilled, "flashE2"},
    {{"images/greencrystallitafar.jpg", 123, 81, 114, 212}, Key::greenpondfilled, "flashE3"},
}};
constexpr Picture kEyes{"images/catheyeslitafar.jpg", 32, 42, 202, 163};

// The activation: flares rise over the ponds, three of them fly to the face, its eyes light.
constexpr std::array<const char*, 6> kFlaresStartOrder = {"flareE6", "flareE5", "flareE4",
                                                          "flareE3", "flareE2", "flareE1"};
struct Flight {
  const char* flare;
  const char* tween;
};
constexpr std::array<Flight, 3> kFlights = {{{"flareE4", "moveflare"}, {"flareE5", "moveflareb"}, {"flareE6", "moveflarec"}}};
constexpr float kFaceX = 228, kFaceY = 56;
constexpr Micros kFlightStart = ms(1000);
constexpr Micros kFlightTime = ms(2000);
constexpr Micros kEyesFade = ms(400);

class CathedralInside : public AreaScene {
 public:
  explicit CathedralInside(Game& game) : AreaScene(game, "cathedralinside") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    State& s = state();
    flares_ = effects::flareburst(engine, view(), effects::FlareUse::cathedralinside);
    glows_ = effects::crystalsparkle(engine, view(), effects::CrystalUse::cathedralinside);
    chime_ = loadSound("sounds/chime.mp3");
    lightreveal_ = loadSound("sounds/lightreveal.mp3");
    background("images/cathedralinside.jpg");
    for (const Way& way : kWays)
      hotspot(way.spot, [this, &way](const TouchEvent&) {
        game().fadetoscene(way.scene, Registry::transitionStash, "onTouchshacka");
      });
    bool allLit = true;
    for (const LitPond& pond : kLitPonds) {
      const bool filled = s.field(pond.filled) == 1;
      picture(pond.lit, filled);
      if (filled) glows_[pond.glow]->start();
      allLit = allLit && filled;
    }
    eyes_ = picture(kEyes, false);
    if (!allLit) return;
    if (s.telvonusactivated == 1)
      eyes_->alpha = 1;
    else
      activate();
  }

 private:
  // Stored before any of it is seen, so it plays once per game even if cut short.
  void activate() {
    for (const char* flare : kFlaresStartOrder) flares_[flare]->start();
    game().playsound(chime_);
    game().timerStash().put("startflaremovea", game().engine().time().after(kFlightStart, [this] { flytoface(); }));
    state().write(Key::telvonusactivated, 1);
  }

  void flytoface() {
    Scheduler& time = game().engine().time();
    for (const Flight& f : kFlights) {
      TweenOptions move;
      move.time = kFlightTime;
      if (f.tween == kFlights[0].tween) move.onComplete = [this] { lighteyes(); };
      game().transitionStash().put(f.tween, time.tween(flares_[f.flare], TweenTo{.x = kFaceX, .y = kFaceY}, move));
    }
  }

  void lighteyes() {
    game().playsound(lightreveal_);
    TweenOptions fade;
    fade.time = kEyesFade;
    game().transitionStash().put("lightupeyesa", game().engine().time().tween(eyes_, TweenTo{.alpha = 1.0f}, fade));
    for (const char* flare : kFlaresStartOrder) flares_[flare]->stop();
  }

  effects::Effect flares_, glows_;
  SoundRef chime_, lightreveal_;
  std::shared_ptr<Image> eyes_;
};

}  // namespace

void addCathedralInside(ScreenRegistry& registry) { registry.add<CathedralInside>("cathedralinside"); }

}  // namespace sk::game::cathedral
