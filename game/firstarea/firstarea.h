// The first area's scenes 1 to 7, from the lion gate to the lion plates: one factory a
// scene (each defined in the file named after its scene) and the table that registers
// them. Leans on the shell's screen registry.
#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "game/scenery/scenery.h"

namespace sk::game {

class Game;
class ScreenRegistry;

#define SK_FIRSTAREA_SCENES(X) \
  X(liongateafar)              \
  X(liongate)                  \
  X(liongaterock)              \
  X(woodbridge)                \
  X(woodbridgelion)            \
  X(woodbridgelionpuzzle)      \
  X(woodbridgeclock)

namespace firstarea {
using scenery::AreaScene;
using scenery::ClipRow;
using scenery::Picture;
using scenery::Spot;

#define SK_FIRSTAREA_FACTORY(name) std::unique_ptr<Scene> make##name(Game& game);
SK_FIRSTAREA_SCENES(SK_FIRSTAREA_FACTORY)
#undef SK_FIRSTAREA_FACTORY
}  // namespace firstarea

void registerFirstArea(ScreenRegistry& registry);

}  // namespace sk::game
