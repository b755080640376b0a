// Scene 65, the close-up of post three; its indicator shows post two.
// Its flower opens the door when green. The post's table; the scene itself is the
// post close-up of smallpost.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Post kPostThree{
    .scene = "maussmallpostthree",
    .rotate = Key::postthreerotatepos,
    .flower = Key::postthreeflowerpos,
    .partner = Key::posttworotatepos,
    .flowerWanted = 3,
    .background = "images/maussmallpostthree.jpg",
    .disc = "images/backrightrotate.png",
    // top, bottom, left, right
    .indicator = {{{"images/backrighteyetop.jpg", 40, 40, 238, 56},
                  {"images/backrighteyebottom.jpg", 40, 40, 238, 210},
                  {"images/backrighteyeleft.jpg", 40, 40, 159, 136},
                  {"images/backrighteyeright.jpg", 40, 40, 318, 136}}},
};

void addMausSmallPostThree(ScreenRegistry& registry) { addPost(registry, kPostThree); }

}  // namespace sk::game::tomb
