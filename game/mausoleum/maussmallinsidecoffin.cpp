// Scene 69, the coffin portal: stardust swirls over the portal, and a touch on it takes
// the player back to the fortress bridge with the portal sound playing across the
// change. The mausoleum's only way out. Leans on the tomb's scene base and the stardust
// recipe.
#include "game/effects/recipes.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

constexpr Spot kPortal{126, 214, 254, 118};
constexpr float kPortalTurn = 35;
constexpr float kDustTurn = -230;

class MausSmallInsideCoffin : public AreaScene {
 public:
  explicit MausSmallInsideCoffin(Game& game) : AreaScene(game, "maussmallinsidecoffin") {}

 protected:
  void build() override {
    ExitSound& portal = exitSound(Dispose::disposecoffinportal);
    const effects::Effect dust = effects::stardust(
        game().engine(), view(),
        {.shape = Shape::Disc, .radius = 300, .emitters = {{"flashE3", 299, 86}, {"flashE4", 219, 189}}});
    for (const auto& e : dust.emitters) e->setAngle(kDustTurn);
    dust.start();
    background("images/maussmallinsidecoffin.jpg");
    auto gate = hotspot(kPortal, [this, &portal](const TouchEvent&) { leadto("kingdombridge", "kingdombridgec", &portal); });
    gate->rotation = kPortalTurn;
  }
};

}  // namespace

void addMausSmallInsideCoffin(ScreenRegistry& registry) { registry.add<MausSmallInsideCoffin>("maussmallinsidecoffin"); }

}  // namespace sk::game::tomb
