// Scene 61, the tomb's left wall: the archer (Token of Devotion) and the scorpion (Token
// of Solace) with their seven light segments. The wall's table; the scene itself is the
// side wall of tombwall.cpp.
#include "game/mausoleum/tomb.h"

namespace sk::game::tomb {

constexpr Wall kLeftWall{
    .scene = "maustombinsideleft",
    .background = "images/maustombinsideleft.jpg",
    .segments = {Key::leftwalllineleft, Key::leftwalllinemid, Key::leftwalllineright, Key::leftwalllinetop1,
                 Key::leftwalllinetop2, Key::leftwalllinebot1, Key::leftwalllinebot2},
    .first = Key::archeractivated,
    .second = Key::scorpactivated,
    .firstToken = Item::tokendevotion,
    .secondToken = Item::tokensolace,
    .untested = Segment::left,
    .firstFigure = {"images/leftwallarchactivated.jpg", 74, 74, 160, 108},
    .secondFigure = {"images/leftwallscopractivated.jpg", 74, 74, 327, 125},
    // left, mid, right, top1, top2 (lighttop2img), bot1, bot2
    .segmentPictures = {{{"images/leftwallarchleft.jpg", 80, 70, 69, 110},
                         {"images/leftwallscorpleft.jpg", 80, 70, 239, 109},
                         {"images/leftwallscorpright.jpg", 80, 70, 417, 109},
                         {"images/leftwallarchtop.jpg", 70, 70, 156, 35},
                         {"images/leftwallscorptop.jpg", 70, 80, 326, 40},
                         {"images/leftwallarchbottom.jpg", 70, 80, 154, 193},
                         {"images/leftwallscorpbottom.jpg", 70, 80, 327, 207}}},
};

void addMausTombInsideLeft(ScreenRegistry& registry) { addSideWall(registry, kLeftWall); }

}  // namespace sk::game::tomb
