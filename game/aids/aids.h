// The player aids: the hint screen, the map and the journal, and what the three share
// (their pictures as table rows, the breathing back arrow, the way back to the game
// scene in `state.scene`). Leans on the shell's scene skeleton and registries.
#pragma once

#include <memory>

#include "engine/display/display.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class Game;
class ScreenRegistry;

// Registers `hints`, `map` and `journal`.
void registerAids(ScreenRegistry& registry);

namespace aids {

// The screens, one line each: the file of screen N defines `void addN(ScreenRegistry&)`,
// which registers it; registerAids calls them in this order.
#define SK_AIDS_SCENES(X) \
  X(Hints)              \
  X(Map)                \
  X(Journal)
SK_AIDS_SCENES(SK_DECLARE_SCREEN)

// One picture of a screen's table: file, size and centre.
struct Picture {
  const char* file;
  float w, h, x, y;
};
std::shared_ptr<Image> place(Game& game, Group& view, const Picture& p);

inline constexpr Picture kBackArrow{"images/backarrow.png", 72, 55, 72, 260};

// A picture that pulses in step with the back arrow between its two sizes.
struct PulsePartner {
  std::weak_ptr<Image> picture;
  float w, h;            // its size as made
  float smallW, smallH;  // its size at the arrow's smallest
};

// Breathes the back arrow (to 65 x 50 and x 83 over 1000 ms, back to 72 x 55 and x 72,
// and so on) until the screen's exit cancels the transition registry.
void startBreathing(Game& game, const std::shared_ptr<Image>& arrow, const PulsePartner* partner = nullptr);

// The back arrow of the hint and map screens: the back sound on channel 2, cut first,
// then the jump to the game scene numbered `state.scene`.
void backtogame(Game& game);

}  // namespace aids
}  // namespace sk::game
