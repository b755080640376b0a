// Scene 27, the floor of the tunnel entrance: the symbols that tell how to set the three
// podiums, and once they are set the centre symbols for the switch wheels. Unlocks
// journal pages 2 and 3 and runs the podium check silently. Leans on journalupdate.
#include "game/bridge/tunnelarea.h"
#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr Picture kCentreSymbols{"images/tunnelsymbolreveal.jpg", 90, 90, 242, 140};
constexpr Spot kFloor{200, 196, 246, 144};

class TunnelEntranceFloor : public AreaScene {
 public:
  explicit TunnelEntranceFloor(Game& game) : AreaScene(game, "tunnelentrancefloor") {}

 protected:
  void build() override {
    background("images/tunnelentrancefloor.jpg");
    auto centre = picture(kCentreSymbols, false);
    hotspot(kFloor, [this](const TouchEvent&) {
      popupmessage(game(), "An arrangement of symbols are marked on the floor.");
    });
    auto clip = newjournalclip(game(), view());
    // Before the check: a reveal made here unlocks page 3 on the next visit only.
    journalupdate(game(), Key::journaltunnelsymbols, true, clip);
    journalupdate(game(), Key::journaltunnelcentersymbols, state().tunnelsymbolsrevealed == 1, clip);
    podiumreveal(game());
    if (state().tunnelsymbolsrevealed == 1) centre->alpha = 1;
  }
};

}  // namespace

void addTunnelEntranceFloor(ScreenRegistry& registry) { registry.add<TunnelEntranceFloor>("tunnelentrancefloor"); }

}  // namespace sk::game::tunnel
