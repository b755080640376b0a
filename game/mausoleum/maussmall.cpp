// Scene 54, the small mausoleum's exterior with its four posts. Created with the posts
// set, it opens the door for good in a 1500 ms play of arcs and flares; from then on the
// door leads inside, before that to the door's close-up. Leans on the tomb's scene base
// and rules and the arc and flare recipes.
#include <array>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

struct Lead {
  Spot spot;
  const char* target;
};
constexpr std::array<Lead, 4> kPostSpots = {{
    {{58, 105, 62, 162}, "maussmallpostone"},
    {{58, 105, 120, 162}, "maussmallposttwo"},
    {{58, 105, 361, 162}, "maussmallpostthree"},
    {{58, 105, 419, 162}, "maussmallpostfour"},
}};
constexpr Spot kDoor{76, 104, 231, 151};
constexpr Picture kOpenDoor{"images/maussmalldoorafaropen.jpg", 68, 92, 239, 154};

// Started in this order, and stopped in it too.
constexpr std::array<const char*, 7> kOpening = {"E9", "E8", "E7", "E6", "E5", "E2botarc", "E1botarc"};
constexpr Micros kOpeningRun = ms(1500);

effects::FlareVariant flares() {
  return orangeflares({{"E5", 62, 148, -45, 0.6f},
                       {"E6", 116, 158, -45, 0.4f},
                       {"E7", 363, 158, -45, 0.4f},
                       {"E8", 416, 153, -45, 0.6f},
                       {"E9", 240, 157, -45, 0.9f, 6}});
}

class MausSmall : public AreaScene {
 public:
  explicit MausSmall(Game& game) : AreaScene(game, "maussmall") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    opening_ = effects::electricarcs(engine, view(), {{"E1botarc", 150, 190, 0.6f}, {"E2botarc", 320, 190, 0.6f}});
    for (const auto& flare : effects::flareburst(engine, view(), flares()).emitters) opening_.emitters.push_back(flare);
    electric_ = loadSound("sounds/electric.mp3");
    background("images/maussmall.jpg");
    openDoor_ = picture(kOpenDoor, false);
    for (const Lead& post : kPostSpots)
      hotspot(post.spot, [this, &post](const TouchEvent&) { leadto(post.target, "maussmallpostc"); });
    hotspot(kDoor, [this](const TouchEvent&) {
      leadto(state().maussmalldoorunlocked == 1 ? "maussmallinside" : "maussmalldoor", "maussmalldoorc");
    });
    doorcheck();
  }

 private:
  void doorcheck() {
    State& s = state();
    if (s.maussmalldoorunlocked == 1) openDoor_->alpha = 1;
    if (!postssolved(s) || s.maussmalldoorunlocked != 0) return;
    s.write(Key::maussmalldoorunlocked, 1);
    for (const char* e : kOpening) opening_[e]->start();
    game().playsound(electric_);
    game().timerStash().put("maussmalldooropen", game().engine().time().after(kOpeningRun, [this] {
      for (const char* e : kOpening) opening_[e]->stop();
      openDoor_->alpha = 1;
    }));
  }

  effects::Effect opening_;  // the arcs, then the flares
  SoundRef electric_;
  std::shared_ptr<Image> openDoor_;
};

}  // namespace

void addMausSmall(ScreenRegistry& registry) { registry.add<MausSmall>("maussmall"); }

}  // namespace sk::game::tomb
