// Scene 34, the desk in the mushroom house: the Horn on the helmet opens the drawer to
// the tome, the Knife lies beside an etched symbol, and the Charm set into the symbol
// opens the cabinet with the Tome Page. Leans on the tunnel scene helpers and the bar.
#include "game/bridge/tunnelarea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr Picture kHornPlaced{"images/hornplaced.jpg", 50, 80, 297, 44};
constexpr Picture kKnife{"images/daggerpickup.jpg", 100, 46, 160, 153};
constexpr Picture kCharmPlaced{"images/charmplaced.jpg", 64, 46, 234, 160};
constexpr Picture kDrawerOpen{"images/draweropen.jpg", 180, 100, 239, 227};
// Open and taken share one place and size, so refresh shows at most one of the two.
constexpr Picture kCabinetOpen{"images/mushroomcabinetopen.jpg", 208, 124, 161, 71};
constexpr Picture kCabinetTaken{"images/mushroomcabinettaken.jpg", 208, 124, 161, 71};

constexpr Spot kSlot{174, 68, 206, 149};
constexpr Spot kHelmet{116, 100, 335, 66};
constexpr Spot kCabinet{88, 83, 192, 61};
constexpr Spot kDrawer{151, 73, 237, 224};

// Holds only sounds and pictures; all progress sits in the State flags, so a later visit rebuilds
// the same view from them.
class MushroomHouseDesk : public AreaScene {
 public:
  explicit MushroomHouseDesk(Game& game) : AreaScene(game, "mushroomhousedesk") {}

 protected:
  void build() override {
    armorSound_ = loadSound("sounds/armor.mp3");
    hatchSound_ = loadSound("sounds/hatchopen.mp3");
    background("images/mushroomhousedesk.jpg");
    // Pictures made with false start transparent. refresh only ever raises the horn and charm
    // ones, so it relies on this start.
    hornPlaced_ = picture(kHornPlaced, false);
    knife_ = picture(kKnife);
    charmPlaced_ = picture(kCharmPlaced, false);
    drawerOpen_ = picture(kDrawerOpen, false);
    cabinetOpen_ = picture(kCabinetOpen, false);
    cabinetTaken_ = picture(kCabinetTaken, false);
    hotspot(kSlot, [this](const TouchEvent&) { touchSlot(); });
    hotspot(kHelmet, [this](const TouchEvent&) { touchHelmet(); });
    hotspot(kCabinet, [this](const TouchEvent&) { touchCabinet(); });
    // Reads the flag at the touch, not at build, so the drawer works in the same visit the horn is
    // placed. Before that a touch does nothing.
    hotspot(kDrawer, [this](const TouchEvent&) {
      if (state().hornplaced == 1) game().fadetoscene("mushroomhousebook", Registry::transitionStash, "onTouchshackb");
    });
    // Covers a knife taken on an earlier visit; refresh never handles the knife.
    if (state().kniferemove == 1) knife_->visible = false;
    refresh();
  }

 private:
  // Safe to repeat, since it only derives pictures from flags. Callers must write their flag
  // first, or the change stays unseen until the next refresh.
  void refresh() {
    const State& s = state();
    if (s.hornplaced == 1) {
      for (DisplayObject* p : {hornPlaced_.get(), drawerOpen_.get()}) shown(*p, true);
    }
    if (s.charmplaced == 1) {
      charmPlaced_->alpha = 1;
      // With the charm placed, tomepageremove 0 gives open 1 and taken 0; at 1 they swap. Without
      // the charm both stay transparent.
      cabinetOpen_->alpha = s.tomepageremove == 0 ? 1.0f : 0.0f;
      cabinetTaken_->alpha = s.tomepageremove == 1 ? 1.0f : 0.0f;
    }
  }

  void touchHelmet() {
    State& s = state();
    if (s.hornselected == 1) {
      consumeitem(game(), Item::horn);
      game().playsound(armorSound_);
      s.write(Key::hornplaced, 1);
      refresh();
    } else if (s.hornplaced == 0) {
      popupmessage(game(), "An old helmet from a vanished time.");
    }
  }

  // The Knife comes first, whatever is selected; the selection stays.
  void touchSlot() {
    State& s = state();
    // With the charm selected and the knife still there, the first touch takes the knife and a
    // second one sets the charm.
    if (s.kniferemove == 0) {
      take(Item::knife, knife_.get());
    } else if (s.charmselected == 1) {
      consumeitem(game(), Item::charm);
      game().playsound(hatchSound_);
      s.write(Key::charmplaced, 1);
      refresh();
    } else {
      popupmessage(game(), "A symbol is etched into the wood.");
    }
  }

  void touchCabinet() {
    const State& s = state();
    if (s.charmplaced == 1 && s.tomepageremove == 0) {
      // No picture is passed, as the page has none of its own here: refresh swaps the cabinet's
      // instead, and only if the take succeeded. Once the page is gone, touches are silent.
      if (take(Item::tomepage)) refresh();
    } else if (s.charmplaced == 0) {
      popupmessage(game(), "The cabinet is locked.");
    }
  }

  SoundRef armorSound_, hatchSound_;
  std::shared_ptr<Image> hornPlaced_, knife_, charmPlaced_, drawerOpen_, cabinetOpen_, cabinetTaken_;
};

}  // namespace

void addMushroomHouseDesk(ScreenRegistry& registry) { registry.add<MushroomHouseDesk>("mushroomhousedesk"); }

}  // namespace sk::game::tunnel
