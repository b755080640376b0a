// Scene 12, the fortress gate under fog and lightning: the fortress key opens its door,
// which then leads on to the fortress bridge. Every visit starts with the door drawn
// shut. Leans on the scene kit, the bar, and the fog and lightning.
#include <optional>

#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Spot kDoor{66, 118, 240, 192};
constexpr ClipRow kDoorClip{"images/kingdomdooranim", 5, ".jpg", 200, 212, 239, 214};
constexpr double kDoorRate = 8;

class KingdomGate : public AreaScene {
 public:
  explicit KingdomGate(Game& game) : AreaScene(game, "kingdomgate") {}

 protected:
  void reset() override { walk_ = 0; }

  void build() override {
    Engine& engine = game().engine();
    effects::fogdrift(engine, view(), effects::FogUse::kingdomgate);
    lightning_.emplace(effects::lightningflash(engine, [this] { game().playsound(thunder_); }));
    doorSound_ = loadSound("sounds/largedoor.mp3");
    thunder_ = loadSound("sounds/thunder.mp3");
    background("images/kingdomentrance.jpg");
    hotspot(kDoor, [this](const TouchEvent&) { onTouchdoor(); });
    door_ = clip(kDoorClip);
    onEachFrame([this] { lightning_->step(); });
  }

 private:
  void onTouchdoor() {
    State& s = state();
    if (s.fortresskeyselected == 1 && s.fortressdooropen == 0) {
      opengate();
      consumeitem(game(), Item::fortresskey);
      s.write(Key::fortressdooropen, 1);
    } else if (s.fortressdooropen == 1 && walk_ == 0) {
      opengate();
    } else if (s.fortressdooropen == 1) {
      walkto("kingdombridge", "onTouchdoora");
    } else {
      popupmessage(game(), "The door is locked.");
    }
  }

  // The opening seen in this visit: from here a tap on the door walks through.
  void opengate() {
    walk_ = 1;
    playOnce(*door_, kDoorRate);
    game().playsound(doorSound_);
  }

  int walk_ = 0;
  std::optional<effects::Lightning> lightning_;
  SoundRef doorSound_, thunder_;
  std::shared_ptr<flickreel::Clip> door_;
};

}  // namespace

void addKingdomGate(ScreenRegistry& registry) { registry.add<KingdomGate>("kingdomgate"); }

}  // namespace sk::game::cathedral
