// Scene 25, the honor gate: the horn lies before it and goes first; the honor key opens
// the portal to the temple, which lets the player through while the Shard of Spirit
// stands on the altar and until the honor shard has been taken. A path at the top left
// leads down to the tunnel entrance. Leans on portalgate.
#include "game/bridge/portalgate.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

constexpr Picture kHorn{"images/hornpickup.jpg", 64, 36, 291, 192};
constexpr Spot kPath{220, 126, 135, 63};

PortalGateValues honorGate() {
  return {.background = "images/honorgate.jpg",
          .key = Item::honorkey,
          .placed = Key::honorkeyplaced,
          .keyPicture = {"images/honorkeyplaced.jpg", 96, 46, 301, 154},
          .reveal = {"images/honorgatereveal.jpg", 282, 236, 339, 202},
          .gate = {126, 169, 308, 170},
          .gateUnderKey = false,
          .swirl = effects::PortalUse::bridgehonorgate,
          .flare = effects::FlareEmitter{"E5", 302, 140, -45, 1},
          .keySounds = {"sounds/smallmech.mp3", "sounds/reveal.mp3"},
          .revealSound = nullptr,
          .revealFade = ms(1000),
          .revealTimer = "onTouchgateb",
          .revealTween = "gatereveala",
          .passesFromReveal = false,
          .target = "templetorii",
          .exitKey = "onTouchshackc",
          .portalSound = Dispose::disposeportalsound,
          .lockedText = "The gateway to the Kingdom of Honor. It requires a key."};
}

class BridgeHonorGate : public PortalGate {
 public:
  explicit BridgeHonorGate(Game& game) : PortalGate(game, "bridgehonorgate", honorGate()) {}

 protected:
  void underReveal() override {
    // Inside the gate's hotspot: a touch on the horn is a touch on the gate.
    horn_ = picture(kHorn);
    horn_->visible = state().hornremove == 0;
  }

  void aboveGate() override {
    footsteps_ = &exitSound(Dispose::disposehardstep);
    hotspot(kPath, [this](const TouchEvent&) { leadto("tunnelentrance", "onTouchshackc", footsteps_); });
  }

  bool beforeKey() override {
    if (state().hornremove == 1) return false;
    take(Item::horn, horn_.get());
    return true;
  }

  const char* refusal() override {
    const State& s = state();
    if (s.honorshardremove == 1) return "You have already entered this portal.";
    if (s.shardspiritplaced == 0) return "You must place the Spirit Shard before entering the portal.";
    return nullptr;
  }

 private:
  std::shared_ptr<Image> horn_;
  ExitSound* footsteps_ = nullptr;
};

}  // namespace

void addBridgeHonorGate(ScreenRegistry& registry) { registry.add<BridgeHonorGate>("bridgehonorgate"); }

}  // namespace sk::game::bridge
