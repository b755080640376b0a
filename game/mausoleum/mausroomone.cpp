// Scene 44, room one: the way to the table, the skeleton and room two, with the broken
// vase and the placed Fossil seen from afar. Leans on mausrooms.h.
#include "game/mausoleum/mausrooms.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Way kTable{{99, 69, 98, 192}, "mausroomonetable", "onTouchtablea"};
constexpr Way kSkeleton{{187, 98, 248, 172}, "mausroomoneskeleton", "onTouchskeletona"};
constexpr Spot kPassage{100, 131, 414, 148};
constexpr Picture kFossilAfar{"images/fossilplacedafar.jpg", 98, 80, 211, 168};
constexpr Picture kVaseAfar{"images/vasecrackedafar.jpg", 36, 26, 106, 183};

class MausRoomOne : public MausScene {
 public:
  explicit MausRoomOne(Game& game) : MausScene(game, "mausroomone") {}

 protected:
  void build() override {
    ExitSound& steps = exitSound(Dispose::disposehardstep);
    background("images/mausroomone.jpg");
    way(kTable);
    way(kSkeleton);
    hotspot(kPassage, [this, &steps](const TouchEvent&) { walkto("mausroomtwo", "onTouchroomtwoa", &steps); });
    picture(kFossilAfar, state().fossilplaced == 1);
    picture(kVaseAfar, state().vasebroken == 1);
  }
};

}  // namespace

void addMausRoomOne(ScreenRegistry& registry) { registry.add<MausRoomOne>("mausroomone"); }

}  // namespace sk::game::mausoleum
