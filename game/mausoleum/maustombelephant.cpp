// Scene 60, the elephant statue beside the tomb: symbols carved into the stone. The
// first visit unlocks journal page 6. Leans on the tomb's scene base, journalupdate
// and the popup.
#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

constexpr Spot kStatue{103, 197, 246, 117};

class MausTombElephant : public AreaScene {
 public:
  explicit MausTombElephant(Game& game) : AreaScene(game, "maustombelephant") {}

 protected:
  void build() override {
    background("images/maustombelephant.jpg");
    hotspot(kStatue, [this](const TouchEvent&) { popupmessage(game(), "Symbols are carved into the stone."); });
    journalupdate(game(), Key::journalcourtyardsymbol2, true, newjournalclip(game(), view()));
  }
};

}  // namespace

void addMausTombElephant(ScreenRegistry& registry) { registry.add<MausTombElephant>("maustombelephant"); }

}  // namespace sk::game::tomb
