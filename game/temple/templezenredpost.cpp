// Scene 92, the zen garden's red post (back right): its table; the scene is the post
// close-up of zenpost.cpp. Solved at colour 2, square, upper 2, lower 3, the stone's
// middle slot red.
#include "game/temple/zen.h"

namespace sk::game::zen {

constexpr ZenPost kRedPost{
    .scene = "templezenredpost",
    .colour = Key::redcolorpos,
    .shape = Key::redmidsymbolpos,
    .top = Key::redtopsymbolpos,
    .bottom = Key::redbotsymbolpos,
    .ready = Key::zenredpostready,
    .activated = Key::zenredpostactivated,
    .slot = Key::zensymbol2pos,
    .background = "images/templezenredpost.jpg",
    .mark = {"images/BRactivated.jpg", 72, 72, 242, 70},
    .markFirst = false,
    .shapeX = 242, .shapeY = 183,
    .topX = 242, .topY = 144,
    .botX = 242, .botY = 222,
    .upper = {"red", "purple", "green"},
    .lower = {"green", "red", "blue"},
    .wantColour = 2, .wantShape = 2, .wantTop = 2, .wantBottom = 3, .wantSlot = 3,
};

void addTempleZenRedPost(ScreenRegistry& registry) { addPost(registry, kRedPost); }

}  // namespace sk::game::zen
