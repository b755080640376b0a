// endrestore: the restoration of the kingdom, a timed cutscene without input or text: an
// orb with light rays rises, bursts into eight flares that fly off to the edges while the
// restored kingdom fades in, then the first ending page. Leans on the effect recipes.
#include <array>

#include "game/effects/recipes.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

struct Flight {
  const char* emitter;
  float x, y;
};
// Each 20 points beyond an edge of the screen.
constexpr std::array<Flight, 8> kFlights = {{
    {"E6", -20, 70},
    {"E7", 500, 70},
    {"E8", 500, 230},
    {"E9", -20, 230},
    {"E10", -20, 130},
    {"E11", 500, 130},
    {"E12", 420, -20},
    {"E13", 60, -20},
}};
constexpr float kOrbTop = 70;
constexpr Micros kPhase = ms(2000);

class EndRestore : public menu::MenuScreen {
 public:
  explicit EndRestore(Game& game) : menu::MenuScreen(game, "endrestore") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    sparkle_ = loadSound("sounds/sparkle.mp3");
    softsparkle_ = loadSound("sounds/softsparkle.mp3");
    effects::portalswirl(engine, view(), effects::PortalUse::endrestore);
    rays_ = effects::lightrays(engine, view(), effects::RaysUse::endrestore);
    flares_ = effects::flareburst(engine, view(), effects::FlareUse::endrestore);
    background("images/introkingdom.jpg");
    restored_ = picture({"images/kingdomrestored.jpg", 480, 206, 240, 103, 0});
    rise();
  }

 private:
  std::shared_ptr<Emitter> orb() const { return flares_["E5"]; }
  std::shared_ptr<Emitter> beams() const { return rays_["beamE1"]; }

  // 0 ms: the orb and its rays rise; their arrival bursts the flares.
  void rise() {
    tween("restoreorbrise", orb(), {.y = kOrbTop}, kPhase, Easing::Linear, [this] { burst(); });
    tween("restoreraysrise", beams(), {.y = kOrbTop}, kPhase);
    game().playsound(sparkle_);
    orb()->start();
    beams()->start();
  }

  // 2000 ms: the orb goes out in eight flares and the restored kingdom fades in.
  void burst() {
    game().playsound(softsparkle_);
    orb()->stop();
    beams()->stop();
    for (const Flight& f : kFlights) {
      auto flare = flares_[f.emitter];
      flare->start();
      tween(std::string("restoreflight") + f.emitter, flare, {.x = f.x, .y = f.y}, kPhase);
    }
    tween("restorekingdom", restored_, {.alpha = 1.0f}, kPhase);
    timer("restoreflaresout", kPhase, [this] {
      for (const Flight& f : kFlights) flares_[f.emitter]->stop();
      timer("restoreleave", kPhase, [this] { game().fadetoscene("endone", Registry::timerStash, "restoreend"); });
    });
  }

  SoundRef sparkle_, softsparkle_;
  effects::Effect rays_, flares_;
  std::shared_ptr<Image> restored_;
};

}  // namespace

void addEndRestore(ScreenRegistry& registry) { registry.add<EndRestore>("endrestore"); }

}  // namespace sk::game::story
