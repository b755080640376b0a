// Neutral stand-ins for the numbered game scenes, for tests of the shell alone: each shows
// a background named after its scene, sets its number and leads back through the HUD's
// back arrow like any game scene; none holds any rule of the scene it stands for.
#pragma once

#include "game/shell/screens.h"

namespace sk::game::testing {

// Replaces every game scene of the tables in `registry` by its stand-in; the other
// screens (title, aids, story) stay the game's own.
void registerStandInScenes(ScreenRegistry& registry);

}  // namespace sk::game::testing
