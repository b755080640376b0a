// Scene 76, the temple's forecourt past the gate's passage: the ways to the temple door
// and to the gong corner. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kDoor{131, 97, 240, 131};
constexpr Spot kGongCorner{126, 83, 102, 138};

class TempleEntrance : public AreaScene {
 public:
  explicit TempleEntrance(Game& game) : AreaScene(game, "templeentrance") {}

 protected:
  void build() override {
    background("images/templeentrance.jpg");
    hotspot(kDoor, [this](const TouchEvent&) { walkto("templeentrancedoor", "onTouchtempledoora"); });
    hotspot(kGongCorner, [this](const TouchEvent&) { walkto("templeentrancegong", "onTouchgonga"); });
  }
};

}  // namespace

void addTempleEntrance(ScreenRegistry& registry) { registry.add<TempleEntrance>("templeentrance"); }

}  // namespace sk::game::temple
