// Scene 52, the courtyard: the ways to the three vases and the chest, and the chest's
// state seen from afar. Leans on mausrooms.h.
#include "game/mausoleum/mausrooms.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Picture kOpenAfar{"images/courtyardrelicopenafar.jpg", 78, 46, 240, 217};
constexpr Picture kTakenAfar{"images/courtyardchesttakenafar.jpg", 78, 46, 240, 217};

constexpr Way kWays[] = {
    {{89, 137, 102, 102}, "mauscourtyardleft", "onTouchleftvasea"},
    {{88, 115, 241, 91}, "mauscourtyardmid", "onTouchmidvasea"},
    {{89, 137, 380, 102}, "mauscourtyardright", "onTouchrightvasea"},
    {{128, 80, 241, 209}, "mauscourtyardchest", "onTouchcourtchesta"},
};

class MausCourtyard : public MausScene {
 public:
  explicit MausCourtyard(Game& game) : MausScene(game, "mauscourtyard") {}

 protected:
  void build() override {
    const State& s = state();
    background("images/mauscourtyard.jpg");
    picture(kOpenAfar, s.courtyardchestunlocked == 1 && s.relicmoonremove == 0);
    picture(kTakenAfar, s.courtyardchestunlocked == 1 && s.relicmoonremove == 1);
    for (const Way& w : kWays) way(w);
  }
};

}  // namespace

void addMausCourtyard(ScreenRegistry& registry) { registry.add<MausCourtyard>("mauscourtyard"); }

}  // namespace sk::game::mausoleum
