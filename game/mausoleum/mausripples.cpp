// The symbol ripples; see mausripples.h.
#include "game/mausoleum/mausripples.h"

namespace sk::game::mausoleum {

std::array<effects::Effect, 3> symbolripples(Engine& engine, Group& view, const RippleUse& use) {
  // The order fixes the result's indices and must match use.spots: index 0 is the star, which is
  // symbol 1.
  static constexpr const char* kTypes[] = {"star", "moon", "earth"};
  std::array<effects::Effect, 3> out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    effects::Spot spot = use.spots[i];
    // The shared scale replaces the one in the copied spot, even when it is empty; the caller's
    // spots are not changed.
    spot.scale = use.scale;
    out[i] = effects::shaperipple(engine, view,
                                  {.type = kTypes[i],
                                   .image = std::string("images/") + kTypes[i] + "particle.png",
                                   .width = use.w,
                                   .height = use.h,
                                   .rate = use.rate,
                                   .emitters = {spot}});
  }
  return out;
}

}  // namespace sk::game::mausoleum
