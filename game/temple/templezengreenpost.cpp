// Scene 93, the zen garden's green post (front right): its table; the scene is the post
// close-up of zenpost.cpp. Solved at colour 1, triangle, upper 3, lower 1, the stone's
// lower slot empty.
#include "game/temple/zen.h"

namespace sk::game::zen {

constexpr ZenPost kGreenPost{
    .scene = "templezengreenpost",
    .colour = Key::greencolorpos,
    .shape = Key::greenmidsymbolpos,
    .top = Key::greentopsymbolpos,
    .bottom = Key::greenbotsymbolpos,
    .ready = Key::zengreenpostready,
    .activated = Key::zengreenpostactivated,
    .slot = Key::zensymbol3pos,
    .background = "images/templezengreenpost.jpg",
    .mark = {"images/FRactivated.jpg", 72, 72, 241, 68},
    .markFirst = false,
    .shapeX = 242, .shapeY = 183,
    .topX = 242, .topY = 144,
    .botX = 242, .botY = 222,
    .upper = {"red", "blue", "green"},
    .lower = {"green", "purple", "red"},
    .wantColour = 1, .wantShape = 3, .wantTop = 3, .wantBottom = 1, .wantSlot = 1,
};

void addTempleZenGreenPost(ScreenRegistry& registry) { addPost(registry, kGreenPost); }

}  // namespace sk::game::zen
