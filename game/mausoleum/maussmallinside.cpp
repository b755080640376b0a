// Scene 68, inside the small mausoleum: three walls glow and ripple for the relics set in
// the relic wall; the Star Relic lies here; the coffin gives the Hammer, then, with all
// three relics placed, the Honor Key, and then leads into the coffin. The first visit
// unlocks journal page 5. Leans on the tomb's scene base, the ripple and stardust
// recipes, journalupdate, the bar and the popup.
#include <array>

#include "game/effects/recipes.h"
#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "game/mausoleum/mausripples.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

bool relicsplaced(const Progress& p) {
  return p.relicstarplaced == 1 && p.relicmoonplaced == 1 && p.relicearthplaced == 1;
}

CoffinTouch coffintouch(const Progress& p) {
  if (p.hammerremove == 0) return CoffinTouch::hammer;
  if (p.honorkeyremove == 0 && relicsplaced(p)) return CoffinTouch::honorkey;
  if (p.honorkeyremove == 1 && relicsplaced(p)) return CoffinTouch::enter;
  return CoffinTouch::popup;
}

namespace {

// The three walls in the order the display lights them: star, moon, earth.
struct WallSymbol {
  Picture glow;
  Key placed;
};
constexpr std::array<WallSymbol, 3> kSymbols = {{
    {{"images/insidemausstarglow.jpg", 52, 52, 241, 76}, Key::relicstarplaced},
    {{"images/insidemausmoonglow.jpg", 66, 66, 68, 72}, Key::relicmoonplaced},
    {{"images/insidemausearthglow.jpg", 66, 66, 410, 70}, Key::relicearthplaced},
}};
// The ripple at each wall's symbol, star, moon, earth.
const mausoleum::RippleUse kRipples{30, 36, 5, 1.5f, {{{"starE1", 240, 76}, {"moonE1", 69, 69}, {"earthE1", 407, 69}}}};
// The glows are drawn moon, star, earth.
constexpr std::array<std::size_t, 3> kGlowOrder = {1, 0, 2};

constexpr Picture kHammer{"images/hammerpickup.jpg", 50, 36, 188, 174};
constexpr Picture kStarRelic{"images/starrelicpickup.jpg", 50, 50, 240, 124};
constexpr Picture kHonorKey{"images/honorkeypickup.jpg", 292, 158, 240, 182};
constexpr Picture kKeyTaken{"images/honorkeytaken.jpg", 292, 158, 240, 182};
constexpr Spot kCoffin{268, 99, 241, 205};

class MausSmallInside : public AreaScene {
 public:
  explicit MausSmallInside(Game& game) : AreaScene(game, "maussmallinside") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    dust_ = effects::stardust(engine, view(), {.shape = Shape::Line, .radius = 500, .emitters = {{"flashE3", 240, 200}}});
    ripples_ = mausoleum::symbolripples(engine, view(), kRipples);
    background("images/maussmallinside.jpg");
    hammer_ = picture(kHammer);
    starRelic_ = picture(kStarRelic);
    touchable(starRelic_, [this](const TouchEvent&) {
      take(Item::relicstar, starRelic_.get());
    });
    for (std::size_t k : kGlowOrder) glows_[k] = picture(kSymbols[k].glow, false);
    honorKey_ = picture(kHonorKey, false);
    keyTaken_ = picture(kKeyTaken, false);
    hotspot(kCoffin, [this](const TouchEvent&) { touchCoffin(); });
    journalupdate(game(), Key::journalcourtyardsymbol1, true, newjournalclip(game(), view()));
    if (state().relicstarremove == 1) starRelic_->visible = false;
    walldisplay();
    hammerremove();
  }

 private:
  void touchCoffin() {
    switch (coffintouch(state())) {
      case CoffinTouch::hammer:
        if (take(Item::hammer)) hammerremove();
        break;
      case CoffinTouch::honorkey:
        if (take(Item::honorkey)) walldisplay();
        break;
      case CoffinTouch::enter: leadto("maussmallinsidecoffin", "maussmallinsidecoffinc"); break;
      case CoffinTouch::popup: popupmessage(game(), "Each wall displays a seperate symbol."); break;
    }
  }

  void walldisplay() {
    const State& s = state();
    for (std::size_t k = 0; k < kSymbols.size(); ++k) {
      if (s.field(kSymbols[k].placed) != 1) continue;
      ripples_[k].start();
      glows_[k]->alpha = 1;
    }
    if (!relicsplaced(s)) return;
    honorKey_->alpha = s.honorkeyremove == 0 ? 1.0f : 0.0f;
    keyTaken_->alpha = s.honorkeyremove == 1 ? 1.0f : 0.0f;
    dust_.start();
  }

  // Named as the key it follows: the Hammer's picture goes once it is taken.
  void hammerremove() {
    if (state().hammerremove == 1) hammer_->visible = false;
  }

  effects::Effect dust_;
  std::array<effects::Effect, 3> ripples_;  // star, moon, earth
  std::array<std::shared_ptr<Image>, 3> glows_;
  std::shared_ptr<Image> hammer_, starRelic_, honorKey_, keyTaken_;
};

}  // namespace

void addMausSmallInside(ScreenRegistry& registry) { registry.add<MausSmallInside>("maussmallinside"); }

}  // namespace sk::game::tomb
