// Scene 80, the hall's cabinet wall: two compartments (a Lantern, the Umbrella) that open
// on a touch, and a safe that the Safe Key unlocks for good, holding the Gold Figurine.
// Every visit starts with all three doors shut. Leans on temple.h and the bar.
#include "game/temple/temple.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kSafeSpot{114, 84, 243, 102};
constexpr Spot kLanternSpot{114, 84, 211, 210};
constexpr Spot kUmbrellaSpot{115, 84, 333, 210};

// One door of the wall: the pictures of it open with its item and empty, and the item.
struct Hatch {
  Picture full, empty;
  Item item;
};
constexpr Hatch kLantern{{"images/lanternpickup.jpg", 232, 124, 157, 227},
                         {"images/lanterncabinetempty.jpg", 232, 124, 157, 227},
                         Item::lanternone};
constexpr Hatch kUmbrella{{"images/umbrellapickup.jpg", 192, 110, 371, 223},
                          {"images/umbrellataken.jpg", 192, 110, 371, 223},
                          Item::umbrella};
constexpr Hatch kSafe{{"images/figurinepickup.jpg", 158, 100, 206, 102},
                      {"images/figurinetaken.jpg", 158, 100, 206, 102},
                      Item::goldfigurine};

class TempleRoomOneCabinets : public AreaScene {
 public:
  explicit TempleRoomOneCabinets(Game& game) : AreaScene(game, "templeroomonecabinets") {}

 protected:
  void reset() override { lantern_.open = umbrella_.open = safe_.open = false; }

  void build() override {
    hatchSound_ = loadSound("sounds/hatchopen.mp3");
    background("images/templecabinets.jpg");
    for (Door* d : {&lantern_, &umbrella_, &safe_}) {
      d->full = picture(d->hatch->full, false);
      d->empty = picture(d->hatch->empty, false);
    }
    hotspot(kSafeSpot, [this](const TouchEvent&) { onSafe(); });
    hotspot(kLanternSpot, [this](const TouchEvent&) { onCompartment(lantern_); });
    hotspot(kUmbrellaSpot, [this](const TouchEvent&) { onCompartment(umbrella_); });
  }

 private:
  struct Door {
    const Hatch* hatch;
    bool open = false;
    std::shared_ptr<Image> full, empty;
  };

  bool taken(const Door& d) { return state().flag(d.hatch->item, ItemFlag::remove) == 1; }

  void show(Door& d) {
    if (!taken(d)) {
      d.full->alpha = 1;
    } else {
      d.empty->alpha = 1;
      d.full->alpha = 0;
    }
  }

  void open(Door& d) {
    d.open = true;
    show(d);
    game().playsound(hatchSound_);
  }

  void onCompartment(Door& d) {
    if (!d.open) {
      open(d);
    } else if (!taken(d)) {
      if (pickupitem(game(), d.hatch->item)) show(d);
    }
  }

  void onSafe() {
    State& s = state();
    if (!safe_.open && s.safekeyselected == 1) {
      consumeitem(game(), Item::safekey);
      s.write(Key::templefiguresafeopen, 1);
      open(safe_);
    } else if (!safe_.open && s.templefiguresafeopen == 1) {
      open(safe_);
    } else if (safe_.open && s.templefiguresafeopen == 1 && !taken(safe_)) {
      if (pickupitem(game(), Item::goldfigurine)) show(safe_);
    } else if (s.templefiguresafeopen == 0) {
      popupmessage(game(), "The safe is locked.");
    }
  }

  SoundRef hatchSound_;
  Door lantern_{&kLantern}, umbrella_{&kUmbrella}, safe_{&kSafe};
};

}  // namespace

void addTempleRoomOneCabinets(ScreenRegistry& registry) { registry.add<TempleRoomOneCabinets>("templeroomonecabinets"); }

}  // namespace sk::game::temple
