// Scene 90, the zen garden's blue post (front left): its table; the scene is the post
// close-up of zenpost.cpp. Solved at colour 2, circle, upper 4, lower 2, the stone's
// upper slot purple.
#include "game/temple/zen.h"

namespace sk::game::zen {

constexpr ZenPost kBluePost{
    .scene = "templezenbluepost",
    .colour = Key::bluecolorpos,
    .shape = Key::bluemidsymbolpos,
    .top = Key::bluetopsymbolpos,
    .bottom = Key::bluebotsymbolpos,
    .ready = Key::zenbluepostready,
    .activated = Key::zenbluepostactivated,
    .slot = Key::zensymbol1pos,
    .background = "images/templezenbluepost.jpg",
    .mark = {"images/FLactivated.jpg", 72, 72, 246, 71},
    .markFirst = true,
    .shapeX = 246, .shapeY = 186,
    .topX = 246, .topY = 146,
    .botX = 246, .botY = 225,
    .upper = {"red", "blue", "green"},
    .lower = {"green", "purple", "red"},
    .wantColour = 2, .wantShape = 1, .wantTop = 4, .wantBottom = 2, .wantSlot = 2,
};

void addTempleZenBluePost(ScreenRegistry& registry) { addPost(registry, kBluePost); }

}  // namespace sk::game::zen
