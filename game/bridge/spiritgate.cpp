// Scene 40, the spirit gate beyond the stone-dial door: the spirit key opens the portal
// to the mausoleum, which passes from the reveal on, on this visit and every later one.
// Leans on portalgate.
#include "game/bridge/portalgate.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

PortalGateValues spiritGate() {
  return {.background = "images/spiritgate.jpg",
          .key = Item::spiritkey,
          .placed = Key::spiritkeyplaced,
          .keyPicture = {"images/spiritkeyplaced.jpg", 56, 92, 239, 180},
          .reveal = {"images/spiritgateportalreveal.jpg", 150, 182, 240, 168},
          .gate = {114, 128, 241, 173},
          .gateUnderKey = true,
          .swirl = effects::PortalUse::spiritgate,
          .flare = std::nullopt,
          .keySounds = {"sounds/mechattach.mp3"},
          .revealSound = "sounds/sparkle.mp3",
          .revealFade = ms(2000),
          .revealTimer = "onTouchspiritgatea",
          .revealTween = "revealgatea",
          .passesFromReveal = true,
          .target = "mausoleum",
          .exitKey = "onTouchspiritgatea",
          .portalSound = Dispose::disposespiritportal,
          .lockedText = "The gateway to the Kingdom of Spirit. It requires a key."};
}

}  // namespace

void addSpiritGate(ScreenRegistry& registry) {
  registry.add("spiritgate", [](Game& game) -> std::unique_ptr<Scene> {
    return std::make_unique<PortalGate>(game, "spiritgate", spiritGate());
  });
}

}  // namespace sk::game::bridge
