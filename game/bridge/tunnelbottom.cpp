// Scene 39, the bottom of the tunnel: a stone door framed by four dials of four
// positions. The dials on the solution with the Tome Page back in the tome open the door
// for good, with flares and a ripple; the door then leads to the spirit gate. The Golden
// Egg lies on the floor. Leans on the tunnel scene helpers, the recipes and the bar.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/bridge/tunnelarea.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr int kPositions = 4;

struct Dial {
  const char* stem;  // frames "images/<stem>1.jpg".."8", then 1 again
  Spot clip;
  Spot hit;
  Key position;
  int wanted;
};

// Bottom-left, top-left, top-right, bottom-right: the order of the build and the refresh.
constexpr std::array<Dial, 4> kDials = {{
    {"bl", {90, 90, 184, 190}, {68, 70, 179, 190}, Key::tunnelbotleftpos, 2},
    {"tl", {90, 90, 168, 70}, {68, 70, 165, 66}, Key::tunneltopleftpos, 1},
    {"tr", {90, 90, 312, 68}, {68, 70, 311, 66}, Key::tunneltoprightpos, 3},
    {"br", {90, 90, 297, 192}, {68, 70, 297, 190}, Key::tunnelbotrightpos, 4},
}};

std::vector<std::string> dialFrames(const char* stem) {
  std::vector<std::string> files;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 1}) files.push_back(std::string("images/") + stem + std::to_string(k) + ".jpg");
  return files;
}

// Position p rests on frame 2p - 1; a turn from p shows 2p, then 2p + 1.
constexpr int restFrame(int p) { return 2 * p - 1; }
constexpr double kDialRate = 6;

effects::FlareVariant flares(const char* type, std::vector<effects::FlareEmitter> emitters) {
  return {type, effects::kFlareWhite, Color{0.8f, 1, 0.8f}, std::move(emitters)};
}
// At the edges of the scene, from arrival to exit.
const effects::FlareVariant kEdgeGlow = flares("blueflash", {{"blueE1", 37, 165, -45, 0.3f},
                                                             {"blueE2", 58, 164, -45, 0.3f},
                                                             {"blueE3", 422, 164, -45, 0.3f},
                                                             {"blueE4", 444, 169, -45, 0.3f}});
// Beside the four dials, for the opening.
const effects::FlareVariant kOpeningFlares = flares("redflash", {{"E5", 153, 194, -45, 0.4f},
                                                                 {"E6", 327, 195, -45, 0.4f},
                                                                 {"E7", 312, 45, -45, 0.4f},
                                                                 {"E8", 170, 91, -45, 0.4f}});
const effects::RippleVariant kDoorRipple{.type = "eye",
                                         .image = "images/tunnelparticle.png",
                                         .width = 64,
                                         .height = 64,
                                         .rate = 2,
                                         .emitters = {{"eyeE1", 240, 124}}};

constexpr Picture kEgg{"images/eggpickup.jpg", 36, 46, 372, 230};
constexpr Picture kDoorOpen{"images/tunneldooropen.jpg", 52, 52, 240, 124};
constexpr Spot kDoor{68, 70, 238, 121};
constexpr Micros kCheckDelay = ms(200);
constexpr Micros kOpeningEffects = ms(2000);

class TunnelBottom : public AreaScene {
 public:
  explicit TunnelBottom(Game& game) : AreaScene(game, "tunnelbottom") {}

 protected:
  void build() override {
    dragSound_ = loadSound("sounds/stonedrag.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    doorSound_ = &exitSound(Dispose::disposetunneldoor);

    Engine& engine = game().engine();
    effects::flareburst(engine, view(), kEdgeGlow).start();
    flares_ = effects::flareburst(engine, view(), kOpeningFlares);
    ripple_ = effects::shaperipple(engine, view(), kDoorRipple);

    background("images/tunnelbottom.jpg");
    egg_ = picture(kEgg);
    touchable(egg_, [this](const TouchEvent&) {
      if (take(Item::egg)) eggremove();
    });
    doorOpen_ = picture(kDoorOpen, false);
    for (std::size_t k = 0; k < kDials.size(); ++k) clips_[k] = clip(dialFrames(kDials[k].stem), kDials[k].clip);
    hotspot(kDoor, [this](const TouchEvent&) { touchDoor(); });
    for (std::size_t k = 0; k < kDials.size(); ++k) hotspot(kDials[k].hit, [this, k](const TouchEvent&) { turn(k); });
    updatedials();
    eggremove();
  }

 private:
  void updatedials() {
    for (std::size_t k = 0; k < kDials.size(); ++k) {
      const int frame = restFrame(state().field(kDials[k].position));
      run(*clips_[k], kDialRate, frame, frame);
    }
    if (state().tunnelbottomunlocked == 1) doorOpen_->alpha = 1;
  }

  // A hidden picture takes no touches.
  void eggremove() {
    if (state().eggremove == 1) egg_->visible = false;
  }

  void turn(std::size_t k) {
    State& s = state();
    if (s.tunnelbottomunlocked != 0) return;
    // Each touch owns its check; an earlier one still runs at its own time.
    const int n = ++checks_;
    game().timerStash().put("checkunlock" + std::to_string(n),
                            game().engine().time().after(kCheckDelay, [this, n] { checkdials(n); }));
    game().playsound(dragSound_);
    const Dial& d = kDials[k];
    const int p = s.field(d.position);
    run(*clips_[k], kDialRate, 2 * p, 2 * p + 1);
    s.write(d.position, p % kPositions + 1);
  }

  // Repeats the opening for every check that finds the solution, as the door opens.
  void checkdials(int n) {
    State& s = state();
    for (const Dial& d : kDials)
      if (s.field(d.position) != d.wanted) return;
    if (s.tomepageplaced != 1) return;
    doorOpen_->alpha = 1;
    s.write(Key::tunnelbottomunlocked, 1);
    game().playsound(revealSound_);
    ripple_.start();
    flares_.start();
    game().timerStash().put("checkifunlocka" + std::to_string(n),
                            game().engine().time().after(kOpeningEffects, [this] {
                              ripple_.stop();
                              flares_.stop();
                            }));
  }

  void touchDoor() {
    if (state().tunnelbottomunlocked == 1) {
      if (game().fadetoscene("spiritgate", Registry::transitionStash, "onTouchtunneldoor")) doorSound_->start(4);
    } else {
      popupmessage(game(), "The door is locked and it does not use a conventional key.");
    }
  }

  int checks_ = 0;
  SoundRef dragSound_, revealSound_;
  ExitSound* doorSound_ = nullptr;
  effects::Effect flares_, ripple_;
  std::shared_ptr<Image> egg_, doorOpen_;
  std::array<std::shared_ptr<flickreel::Clip>, 4> clips_;
};

}  // namespace

void addTunnelBottom(ScreenRegistry& registry) { registry.add<TunnelBottom>("tunnelbottom"); }

}  // namespace sk::game::tunnel
