// Scene 72, the scroll on the gate's right column: its dots count the taps (middle, then
// bottom, then top with the bottom one gone) and turn the right dragon's colour while
// it is unlit.
#include "game/temple/gatescroll.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr ScrollSide kRightScroll{
    .scene = "templegaterightscroll",
    .backgroundFile = "images/rightscroll.jpg",
    .dots = {{{255, 53}, {218, 114}, {255, 176}}},
    .hotspot = {85, 187, 243, 121},
    .count = Key::rightscrollpos,
    .colour = Key::rightdragonpos,
    .lit = Key::rightdragonlit,
    .patterns = {{{false, false, false}, {false, true, false}, {false, true, true}, {true, true, false}}},
    .grows = {1, 2, 0},
};

}  // namespace

void addTempleGateRightScroll(ScreenRegistry& registry) {
  registry.add("templegaterightscroll", [](Game& game) { return std::make_unique<GateScroll>(game, kRightScroll); });
}

}  // namespace sk::game::temple
