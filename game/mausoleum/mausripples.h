// The star, moon and earth ripples of the globe and the relic wall: one shaperipple per
// symbol, alike but for their pictures, kept in the order of `globesymbolpos` (1 star,
// 2 moon, 3 earth). Leans on the effects recipes.
#pragma once

#include <array>

#include "game/effects/recipes.h"

namespace sk::game::mausoleum {

struct RippleUse {
  float w, h, rate;
  std::optional<float> scale;
  std::array<effects::Spot, 3> spots;  // "starE1", "moonE1", "earthE1" with their centres
};

// The three ripples, built stopped into `view`, indexed by symbol minus 1.
std::array<effects::Effect, 3> symbolripples(Engine& engine, Group& view, const RippleUse& use);

}  // namespace sk::game::mausoleum
