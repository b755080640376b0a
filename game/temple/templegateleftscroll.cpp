// Scene 73, the scroll on the gate's left column: its dots count the taps (top, then
// middle, then bottom) and turn the left dragon's colour while it is unlit.
#include "game/temple/gatescroll.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr ScrollSide kLeftScroll{
    .scene = "templegateleftscroll",
    .backgroundFile = "images/leftscroll.jpg",
    .dots = {{{233, 53}, {233, 114}, {233, 176}}},
    .hotspot = {85, 187, 232, 121},
    .count = Key::leftscrollpos,
    .colour = Key::leftdragonpos,
    .lit = Key::leftdragonlit,
    .patterns = {{{false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}}},
    .grows = {0, 1, 2},
};

}  // namespace

void addTempleGateLeftScroll(ScreenRegistry& registry) {
  registry.add("templegateleftscroll", [](Game& game) { return std::make_unique<GateScroll>(game, kLeftScroll); });
}

}  // namespace sk::game::temple
