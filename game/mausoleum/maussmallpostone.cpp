// Scene 63, the close-up of post one, the left one before the door; its indicator shows post four.
// Its flower opens the door when yellow. The post's table; the scene itself is the
// post close-up of smallpost.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Post kPostOne{
    .scene = "maussmallpostone",
    .rotate = Key::postonerotatepos,
    .flower = Key::postoneflowerpos,
    .partner = Key::postfourrotatepos,
    .flowerWanted = 1,
    .background = "images/maussmallpostone.jpg",
    .disc = "images/frontleftrotate.png",
    // top, bottom, left, right
    .indicator = {{{"images/frontleftstartop.jpg", 40, 40, 238, 55},
                  {"images/frontleftstarbottom.jpg", 40, 40, 238, 209},
                  {"images/frontleftstarleft.jpg", 40, 40, 159, 136},
                  {"images/frontleftstarright.jpg", 40, 40, 318, 136}}},
};

void addMausSmallPostOne(ScreenRegistry& registry) { addPost(registry, kPostOne); }

}  // namespace sk::game::tomb
