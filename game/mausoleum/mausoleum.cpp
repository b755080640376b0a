// Scene 42, the mausoleum seen from outside: one walk up to the great door, with hard
// steps that play on into it. Also gathers the area's registrations. Leans on mausrooms.h.
#include "game/mausoleum/mausrooms.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

namespace mausoleum {
namespace {

constexpr Spot kDoor{63, 85, 240, 204};

class Mausoleum : public MausScene {
 public:
  explicit Mausoleum(Game& game) : MausScene(game, "mausoleum") {}

 protected:
  void build() override {
    ExitSound& steps = exitSound(Dispose::disposehardstep);
    background("images/mausoleum.jpg");
    hotspot(kDoor, [this, &steps](const TouchEvent&) { walkto("mausoleumdoor", "onTouchmausdoora", &steps); });
  }
};

}  // namespace

void MausScene::way(const Way& w) {
  hotspot(w.spot, [this, w](const TouchEvent&) { leadto(w.target, w.key); });
}

void addMausoleum(ScreenRegistry& registry) { registry.add<Mausoleum>("mausoleum"); }

}  // namespace mausoleum

void registerMausoleum(ScreenRegistry& registry) {
  using namespace mausoleum;
  SK_MAUSOLEUM_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
