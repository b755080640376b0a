// The shrine scroll's six dots and the glow corner that falls on each: the inputs of the
// shrine's light puzzle, shared by the scroll scene and its tests.
#pragma once

#include <array>

#include "game/shell/progress.h"

namespace sk::game::temple {

struct ShrineDot {
  Key key;
  float x, y;
  int glow;  // the value of shrinefigglowpos whose glow falls on this dot
};

inline constexpr std::array<ShrineDot, 6> kShrineDots{{{Key::scrollone, 217, 65, 4},
                                                       {Key::scrolltwo, 261, 65, 3},
                                                       {Key::scrollthree, 240, 105, 2},
                                                       {Key::scrollfour, 240, 150, 3},
                                                       {Key::scrollfive, 219, 190, 1},
                                                       {Key::scrollsix, 261, 190, 2}}};

// What one dot shows: its plain picture, its shine mark and its shone picture.
struct DotLook {
  bool dot, shine, shone;
  bool operator==(const DotLook&) const = default;
};
// Dot n (0..5) at key value `on` (0 or 1) under the glow at corner `glow` (0..4).
constexpr DotLook dotlook(int n, int on, int glow) {
  const bool lit = glow != 0 && kShrineDots[n].glow == glow;
  return {on == 1 && !lit, lit, on == 1 && lit};
}

}  // namespace sk::game::temple
