// Scene 67, the close-up of the small mausoleum's locked door: a message at every touch,
// no way inside. Leans on the tomb's scene base and the popup.
#include "game/hud/hud.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

constexpr Spot kDoor{293, 173, 249, 156};

class MausSmallDoor : public AreaScene {
 public:
  explicit MausSmallDoor(Game& game) : AreaScene(game, "maussmalldoor") {}

 protected:
  void build() override {
    background("images/maussmalldoor.jpg");
    hotspot(kDoor, [this](const TouchEvent&) {
      popupmessage(game(), "Colorful shapes and patterns are arranged on the door.");
    });
  }
};

}  // namespace

void addMausSmallDoor(ScreenRegistry& registry) { registry.add<MausSmallDoor>("maussmalldoor"); }

}  // namespace sk::game::tomb
