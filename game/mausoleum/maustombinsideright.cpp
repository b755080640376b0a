// Scene 62, the tomb's right wall: the ram (Token of Wisdom) and the fish (Token of
// Life) with their seven light segments. The wall's table; the scene itself is the side
// wall of tombwall.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Wall kRightWall{
    .scene = "maustombinsideright",
    .background = "images/maustombinsideright.jpg",
    .segments = {Key::rightwalllineleft, Key::rightwalllinemid, Key::rightwalllineright, Key::rightwalllinetop1,
                 Key::rightwalllinetop2, Key::rightwalllinebot1, Key::rightwalllinebot2},
    .first = Key::ramactivated,
    .second = Key::fishactivated,
    .firstToken = Item::tokenwisdom,
    .secondToken = Item::tokenlife,
    .untested = Segment::right,
    .firstFigure = {"images/rightwallram.jpg", 70, 70, 155, 132},
    .secondFigure = {"images/rightwallfish.jpg", 70, 70, 325, 112},
    // left, mid, right, top1, top2 (lighttop2img), bot1, bot2
    .segmentPictures = {{{"images/rightwallramleft.jpg", 80, 70, 64, 124},
                         {"images/rightwallramright.jpg", 80, 70, 240, 115},
                         {"images/rightwallfishright.jpg", 80, 70, 412, 115},
                         {"images/rightwallramtop.jpg", 70, 80, 154, 49},
                         {"images/rightwallfishtop.jpg", 70, 70, 324, 35},
                         {"images/rightwallrambottom.jpg", 70, 80, 153, 216},
                         {"images/rightwallfishbottom.jpg", 70, 80, 327, 196}}},
};

void addMausTombInsideRight(ScreenRegistry& registry) { addSideWall(registry, kRightWall); }

}  // namespace sk::game::tomb
