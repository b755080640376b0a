// The courtyard's three vase close-ups, one scene family: a tap turns the vase one step
// (1 -> 2 -> 3 -> 1) through four frames of its clip, under a 500 ms turn lock; each
// visit shows the stored position as a still frame. Leans on mausrooms.h.
#pragma once

#include "game/mausoleum/mausrooms.h"

namespace sk::game::mausoleum {

struct VaseRow {
  const char* scene;
  Key key;
  const char* background;
  const char* stem;  // the clip's images "<stem>1.jpg" to "<stem>12.jpg"
  float clipX, clipY;
};

// The vase's clip frames: its images 2 to 12, then image 1 (the vase at rest).
std::vector<std::string> vaseframes(const std::string& stem);
// The clip frame a turn from `pos` ends on, and the position it leaves.
constexpr int vaseTurnEnd(int pos) { return pos == 1 ? 4 : pos == 2 ? 8 : 12; }
constexpr int vaseNext(int pos) { return pos % 3 + 1; }

void addVaseScene(ScreenRegistry& registry, const VaseRow& row);

}  // namespace sk::game::mausoleum
