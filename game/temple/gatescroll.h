// The two scrolls by the temple gate's columns, one design on two sides: each tap counts
// on (modulo 4), draws that count's ink dots with one growing in, and turns the side's
// dragon colour on while the dragon is unlit. Leans on temple.h.
#pragma once

#include <array>
#include <memory>

#include "game/temple/temple.h"

namespace sk::game::temple {

// Dots are numbered 0 top, 1 middle, 2 bottom.
struct ScrollSide {
  const char* scene;
  const char* backgroundFile;
  std::array<std::array<float, 2>, 3> dots;  // centres
  Spot hotspot;
  Key count, colour, lit;
  std::array<std::array<bool, 3>, 4> patterns;  // the dots shown at each count
  std::array<int, 3> grows;                     // the dot that grows in at counts 1, 2, 3
};

// The next count and the next colour of an unlit dragon, as the tap makes them.
constexpr int nextScrollCount(int count) { return (count + 1) % 4; }
constexpr int nextDragonColour(int colour) { return colour >= 3 ? 1 : colour + 1; }

class GateScroll : public AreaScene {
 public:
  GateScroll(Game& game, const ScrollSide& side);

 protected:
  void build() override;

 private:
  void onScroll();
  void drawDots(int count);

  const ScrollSide& side_;
  SoundRef scrollSound_;
  std::array<std::shared_ptr<Image>, 3> dots_;
};

}  // namespace sk::game::temple
