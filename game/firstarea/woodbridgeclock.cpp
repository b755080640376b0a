// Scene 7, the clock by the wood bridge: its time is the clue of the cathedral's door
// clock, and the first visit unlocks journal page 1 with the page's flight.
#include "game/firstarea/firstarea.h"
#include "game/scenery/journalupdate.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

constexpr Spot kClock{166, 154, 311, 146};

class WoodBridgeClock : public AreaScene {
 public:
  explicit WoodBridgeClock(Game& game) : AreaScene(game, "woodbridgeclock") {}

 protected:
  void build() override {
    background("images/woodbridgeclock.jpg");
    hotspot(kClock, [this](const TouchEvent&) { popupmessage(game(), "The clock reads ten past four."); });
    auto page = newjournalclip(game(), view());
    rain(effects::RainUse::woodbridgeclock);
    journalupdate(game(), Key::journalclock, true, page);
  }
};

}  // namespace

void addWoodBridgeClock(ScreenRegistry& registry) { registry.add<WoodBridgeClock>("woodbridgeclock"); }

}  // namespace sk::game::firstarea
