// The gate scrolls' shared scene; see gatescroll.h. Every tap counts: there is no lock
// but the transition's, and a tap during a dot's growth starts the next step at once.
#include "game/temple/gatescroll.h"

#include <string>

#include "game/shell/game.h"

namespace sk::game::temple {

namespace {
constexpr float kDotSize = 40;
constexpr Micros kGrowTime = ms(200);
}  // namespace

GateScroll::GateScroll(Game& game, const ScrollSide& side) : AreaScene(game, side.scene), side_(side) {}

void GateScroll::build() {
  scrollSound_ = loadSound("sounds/scroll.mp3");
  background(side_.backgroundFile);
  for (int d = 0; d < 3; ++d)
    dots_[d] = picture({"images/inksplat.png", kDotSize, kDotSize, side_.dots[d][0], side_.dots[d][1]}, false);
  hotspot(side_.hotspot, [this](const TouchEvent&) { onScroll(); });
  drawDots(state().field(side_.count));
}

void GateScroll::drawDots(int count) {
  for (int d = 0; d < 3; ++d) shown(*dots_[d], side_.patterns[count][d]);
}

void GateScroll::onScroll() {
  State& s = state();
  game().playsound(scrollSound_);
  const int count = nextScrollCount(s.field(side_.count));
  drawDots(count);
  if (count > 0) {
    const int d = side_.grows[count - 1];
    Image& dot = *dots_[d];
    const std::string tween = "scrolldot" + std::to_string(d + 1);
    game().transitionStash().cancel(tween);  // a dot growing again starts from small
    dot.setWidth(1);
    dot.setHeight(1);
    TweenOptions grow;
    grow.time = kGrowTime;
    game().transitionStash().put(
        tween, game().engine().time().tween(dots_[d], TweenTo{.width = kDotSize, .height = kDotSize}, grow));
  }
  s.write(side_.count, count);
  if (s.field(side_.lit) == 0) s.write(side_.colour, nextDragonColour(s.field(side_.colour)));
}

}  // namespace sk::game::temple
