// Scene 89, the zen garden hub: hotspots to the three posts, the centre stone and the
// compartment, and the stone seen from afar once it has revealed the Shard of Honor.
#include <array>

#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

struct Lead {
  Spot spot;
  const char* target;
};
constexpr std::array<Lead, 4> kLeads = {{{{48, 85, 99, 126}, "templezenbluepost"},
                                        {{48, 58, 307, 103}, "templezenredpost"},
                                        {{49, 85, 365, 126}, "templezengreenpost"},
                                        {{68, 65, 239, 124}, "templezenstone"}}};
constexpr Lead kCompartment{{48, 58, 160, 103}, "templezencompartment"};
constexpr Picture kStoneShard{"images/zenstoneafar.jpg", 26, 44, 236, 121};
constexpr Picture kStoneTaken{"images/zenstonetakenafar.jpg", 26, 44, 236, 121};

class TempleZen : public AreaScene {
 public:
  explicit TempleZen(Game& game) : AreaScene(game, "templezen") {}

 protected:
  void build() override {
    background("images/templezen.jpg");
    for (const Lead& lead : kLeads) leadto(lead);
    const State& s = state();
    picture(kStoneShard, s.zenstonerevealed == 1 && s.honorshardremove == 0);
    picture(kStoneTaken, s.zenstonerevealed == 1 && s.honorshardremove == 1);
    leadto(kCompartment);
  }

 private:
  void leadto(const Lead& lead) {
    hotspot(lead.spot, [this, &lead](const TouchEvent&) { walkto(lead.target, "onTouchzenhuba"); });
  }
};

}  // namespace

void addTempleZen(ScreenRegistry& registry) { registry.add<TempleZen>("templezen"); }

}  // namespace sk::game::zen
