// Scene 26, the tunnel entrance: blue dust in the air, four ways on (the tunnel, the
// mushroom house, the floor symbols, the switches), and the podium check with its
// effects: a flare and the floor ripple, then three streams of flares flying off.
// Leans on the podium check (tunnel.h) and the effect recipes.
#include <array>
#include <string>

#include "engine/runtime/engine.h"
#include "game/bridge/tunnelarea.h"
#include "game/effects/recipes.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

const effects::StardustVariant kDust{.type = "greenfairydust",
                                     .image = "images/colored_stars2blue.png",
                                     .shape = Shape::Line,
                                     .radius = 150,
                                     .fadeOutSpeed = -2,
                                     .rate = 10,
                                     .emitters = {{"dustE1", 209, 193, 0.2f},
                                                  {"dustE2", 260, 191, 0.2f},
                                                  {"dustE3", 188, 159, 0.1f},
                                                  {"dustE4", 264, 154, 0.1f}}};

// Over the spot of the symbols on the floor.
constexpr float kRevealX = 232, kRevealY = 178;
const effects::RippleVariant kRipple{.type = "eye",
                                     .image = "images/floorparticle.png",
                                     .width = 221,
                                     .height = 83,
                                     .rate = 2,
                                     .emitters = {{"eyeE1", kRevealX, kRevealY, 1.0f}}};

effects::FlareVariant flares() {
  effects::FlareVariant v{"redflash", effects::kFlareWhite, Color{0.8f, 0.8f, 1}, {}};
  for (const char* name : {"E5", "E6", "E7", "E8"}) v.emitters.push_back({name, kRevealX, kRevealY, -45, 0.8f});
  return v;
}

// The three streams of the second stage and where each flies.
struct Flight {
  const char* emitter;
  float x, y;
  const char* tween;
};
constexpr std::array<Flight, 3> kFlights = {{
    {"E6", 232, -50, "podiumrevealflighta"},
    {"E7", -50, -50, "podiumrevealflightb"},
    {"E8", 520, -50, "podiumrevealflightc"},
}};
constexpr Micros kSecondStage = ms(2000);
constexpr Micros kFlightTime = ms(2000);
constexpr Micros kFarViewFade = ms(400);

// The hotspots in drawing order: the later lies on top where two meet.
struct Way {
  Spot spot;
  const char* target;
  bool footsteps;
  const char* key;  // the delayed change in transitionStash
};
constexpr std::array<Way, 4> kWays = {{
    {{157, 99, 364, 78}, "mushroomhouse", true, "onTouchtunnelentrancea"},
    {{130, 98, 89, 78}, "tunnel", true, "onTouchtunnelentranceb"},
    {{377, 124, 237, 188}, "tunnelentrancefloor", false, "onTouchtunnelentrancec"},
    {{104, 113, 218, 71}, "tunnelentranceswitches", false, "onTouchtunnelentranced"},
}};

constexpr Picture kFarView{"images/tunnelsymbolsafar.jpg", 120, 50, 235, 171};

class TunnelEntrance : public AreaScene {
 public:
  explicit TunnelEntrance(Game& game) : AreaScene(game, "tunnelentrance") {}

 protected:
  void build() override {
    sparkleSound_ = loadSound("sounds/softsparkle.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    steps_ = &exitSound(Dispose::disposstepehardstep);

    // Before the background; the particles still draw above the pictures.
    Engine& engine = game().engine();
    effects::stardust(engine, view(), kDust).start();
    ripple_ = effects::shaperipple(engine, view(), kRipple);
    flares_ = effects::flareburst(engine, view(), flares());

    background("images/tunnelentrance.jpg");
    for (const Way& way : kWays) hotspot(way.spot, [this, &way](const TouchEvent&) { walk(way); });
    farView_ = picture(kFarView, state().tunnelsymbolsrevealed == 1);
    if (podiumreveal(game())) reveal();
  }

 private:
  void walk(const Way& way) {
    if (game().fadetoscene(way.target, Registry::transitionStash, way.key) && way.footsteps) steps_->start(3);
  }

  // The flag is already stored; what follows is only seen while the scene shows.
  void reveal() {
    flares_["E5"]->start();
    ripple_["eyeE1"]->start();
    game().playsound(revealSound_);
    game().timerStash().put("podiumrevealb", game().engine().time().after(kSecondStage, [this] { flyOff(); }));
  }

  void flyOff() {
    game().playsound(sparkleSound_);
    Scheduler& time = game().engine().time();
    for (const Flight& f : kFlights) {
      TweenOptions flight;
      flight.time = kFlightTime;
      flight.easing = Easing::Linear;
      // The last flight to be set ends the three streams.
      if (&f == &kFlights.back())
        flight.onComplete = [this] {
          for (const Flight& g : kFlights) flares_[g.emitter]->stop();
        };
      game().transitionStash().put(f.tween, time.tween(flares_[f.emitter], TweenTo{.x = f.x, .y = f.y}, flight));
    }
    flares_["E5"]->stop();
    ripple_["eyeE1"]->stop();
    for (const Flight& f : kFlights) flares_[f.emitter]->start();
    TweenOptions fade;
    fade.time = kFarViewFade;
    game().transitionStash().put("podiumrevealfade", time.tween(farView_, TweenTo{.alpha = 1.0f}, fade));
  }

  SoundRef sparkleSound_, revealSound_;
  ExitSound* steps_ = nullptr;
  effects::Effect ripple_, flares_;
  std::shared_ptr<Image> farView_;
};

}  // namespace

void addTunnelEntrance(ScreenRegistry& registry) { registry.add<TunnelEntrance>("tunnelentrance"); }

}  // namespace sk::game::tunnel
