// Scene 53, the tomb's exterior: the Ladder lies here, the door leads into the tomb with
// footsteps and the right-hand side to the elephant statue. Leans on the tomb's scene
// base and the bar.
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

constexpr Picture kLadder{"images/ladderpickup.jpg", 50, 60, 57, 187};
constexpr Spot kDoor{91, 117, 239, 160};
constexpr Spot kSide{91, 117, 430, 164};

class MausTomb : public AreaScene {
 public:
  explicit MausTomb(Game& game) : AreaScene(game, "maustomb") {}

 protected:
  void build() override {
    ExitSound& steps = exitSound(Dispose::disposesoftstep);
    background("images/tomb.jpg");
    auto ladder = picture(kLadder);
    ladder->visible = state().ladderremove == 0;
    touchable(ladder, [this, shown = ladder.get()](const TouchEvent&) {
      take(Item::ladder, shown);
    });
    hotspot(kDoor, [this, &steps](const TouchEvent&) { leadto("maustombinside", "maustombinsidec", &steps); });
    hotspot(kSide, [this](const TouchEvent&) { leadto("maustombelephant", "maustombelephantc"); });
  }
};

}  // namespace

void addMausTomb(ScreenRegistry& registry) { registry.add<MausTomb>("maustomb"); }

}  // namespace sk::game::tomb
