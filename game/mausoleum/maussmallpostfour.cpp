// Scene 66, the close-up of post four, the right one; its indicator shows post one.
// Its flower opens the door when blue. The post's table; the scene itself is the
// post close-up of smallpost.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Post kPostFour{
    .scene = "maussmallpostfour",
    .rotate = Key::postfourrotatepos,
    .flower = Key::postfourflowerpos,
    .partner = Key::postonerotatepos,
    .flowerWanted = 4,
    .background = "images/maussmallpostfour.jpg",
    .disc = "images/frontrightrotate.png",
    // top, bottom, left, right
    .indicator = {{{"images/frontrightmoontop.jpg", 40, 40, 240, 55},
                  {"images/frontrightmoonbottom.jpg", 40, 40, 239, 211},
                  {"images/frontrightmoonleft.jpg", 40, 40, 160, 136},
                  {"images/frontrightmoonright.jpg", 40, 40, 320, 136}}},
};

void addMausSmallPostFour(ScreenRegistry& registry) { addPost(registry, kPostFour); }

}  // namespace sk::game::tomb
