// Scene 64, the close-up of post two; its indicator shows post three.
// Its flower opens the door when red. The post's table; the scene itself is the
// post close-up of smallpost.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Post kPostTwo{
    .scene = "maussmallposttwo",
    .rotate = Key::posttworotatepos,
    .flower = Key::posttwoflowerpos,
    .partner = Key::postthreerotatepos,
    .flowerWanted = 2,
    .background = "images/maussmallposttwo.jpg",
    .disc = "images/backleftrotate.png",
    // top, bottom, left, right
    .indicator = {{{"images/backleftbftop.jpg", 40, 40, 239, 54},
                  {"images/backleftbfbottom.jpg", 40, 40, 239, 208},
                  {"images/backleftbfleft.jpg", 40, 40, 160, 136},
                  {"images/backleftbfright.jpg", 40, 40, 318, 134}}},
};

void addMausSmallPostTwo(ScreenRegistry& registry) { addPost(registry, kPostTwo); }

}  // namespace sk::game::tomb
