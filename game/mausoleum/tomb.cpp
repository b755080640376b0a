// Registers the tomb's and the small mausoleum's scenes, and
// holds their flare tint. Leans on the shell's screen registry.
#include "game/mausoleum/tomb.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

effects::FlareVariant tomb::orangeflares(std::vector<effects::FlareEmitter> emitters) {
  return {"redflash", effects::kFlareOrange, Color{0.8f, 0.8f, 1}, std::move(emitters)};
}

void registerTomb(ScreenRegistry& registry) {
  using namespace tomb;
  SK_TOMB_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
