// The living lights of the cathedral grounds: the shack light's flicker (scenes 8 and 9)
// and the window and moon glows that fade in and out (scenes 8 and 10). Every step is
// registered in the shell's registries, so a scene's exit ends them. Leans on Game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/time/scheduler.h"

namespace sk::game {

class Game;

namespace cathedral {

// From alpha 1: 0 at 500 ms, 1 at 600 ms, 0 at 800 ms, 1 at 850 ms, and the next cycle
// at 2000 ms; the delayed calls go into timerStash under "shacklightflickera" to "e".
void shacklightflicker(Game& game, const std::shared_ptr<DisplayObject>& light);

// The glows fade from 0 to 1 over `half`, back to 0 over `half`, and again. They move
// together, and the first one's tween ending starts the next half for all; the tweens
// go into transitionStash under `name` followed by the glow's place ("a", "b", ...).
void glowloop(Game& game, const std::vector<std::shared_ptr<DisplayObject>>& glows, Micros half,
              const std::string& name);

}  // namespace cathedral
}  // namespace sk::game
