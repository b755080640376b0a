// The mausoleum's tomb and small mausoleum (game scenes 53, 54 and 59-69): the rules of the tomb's light segments, the four posts and the coffin as
// plain functions over the progress keys, and one registration per scene file.
// Leans on the scene kit (table rows, pictures, pickups a full bar refuses).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/effects/recipes.h"
#include "game/scenery/scenery.h"
#include "game/shell/items.h"
#include "game/shell/progress.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class Game;
class ScreenRegistry;

namespace tomb {

using scenery::Picture;
using scenery::Spot;

using scenery::AreaScene;

// The orange flares, tinted (0.8, 0.8, 1), of the tomb's unlock and the small mausoleum's
// opening, on the given emitters.
effects::FlareVariant orangeflares(std::vector<effects::FlareEmitter> emitters);

// ---------------------------------------------------------------------------------------
// The side walls of the tomb: seven light segments each, indexed by Segment.

enum class Segment { left, mid, right, top1, top2, bot1, bot2 };
inline constexpr int kSegmentCount = 7;
using Lights = std::array<int, kSegmentCount>;

constexpr std::size_t at(Segment s) { return static_cast<std::size_t>(s); }

// The lights after a tap on the lit segment `touched`: it goes dark and its light moves
// on (a light moved onto a lit segment merges with it).
Lights segmentmove(Lights lights, Segment touched);

// One side wall: its scene, keys, tokens and pictures. The first figure lights left
// and top1, the second mid and top2.
struct Wall {
  const char* scene;
  const char* background;
  std::array<Key, kSegmentCount> segments;
  Key first, second;
  Item firstToken, secondToken;
  Segment untested;  // the outer segment the back wall neither shows nor checks
  Picture firstFigure, secondFigure;
  std::array<Picture, kSegmentCount> segmentPictures;
};
extern const Wall kLeftWall;   // defined in maustombinsideleft.cpp
extern const Wall kRightWall;  // defined in maustombinsideright.cpp

// Registers the side-wall scene of `wall` (tombwall.cpp).
void addSideWall(ScreenRegistry& registry, const Wall& wall);

Lights lightsOf(const Progress& p, const Wall& wall);
// The wall's lights match the pattern that opens the tomb (its untested segment aside).
bool wallpattern(const Lights& lights, const Wall& wall);
// All four figures active and both walls on their pattern, the tomb still locked.
bool tombopens(const Progress& p);

// ---------------------------------------------------------------------------------------
// The four posts before the small mausoleum.

struct Post {
  const char* scene;
  Key rotate, flower;
  Key partner;  // the rotation key the post's indicator shows
  int flowerWanted;
  const char* background;
  const char* disc;
  // The indicator pictures: top, bottom, left, right.
  std::array<Picture, 4> indicator;
};
// Each defined in the post's own scene file.
extern const Post kPostOne, kPostTwo, kPostThree, kPostFour;
// Registers the close-up of `post` (smallpost.cpp).
void addPost(ScreenRegistry& registry, const Post& post);

// The rotation key after one accepted turn (1 -> 2 -> 3 -> 4 -> 1), and the disc angle
// a key stands for (0, 90, 180, 270 degrees).
constexpr int nextturn(int key) { return key % 4 + 1; }
constexpr float turnangle(int key) { return 90.0f * static_cast<float>(key - 1); }
// The flower after a touch: yellow, red, green, blue, yellow.
constexpr int nextflower(int key) { return key % 4 + 1; }
// The indicator picture (0 top, 1 bottom, 2 left, 3 right) a partner's key 1..4 lights.
constexpr std::size_t indicatorof(int partnerKey) {
  constexpr std::array<std::size_t, 4> kPick = {0, 3, 1, 2};
  return kPick[static_cast<std::size_t>(partnerKey - 1) % 4];
}
// Every disc at 1 and the flowers yellow, red, green, blue.
bool postssolved(const Progress& p);

// ---------------------------------------------------------------------------------------
// The coffin inside the small mausoleum: what a touch does, in the order tested.

enum class CoffinTouch { hammer, honorkey, enter, popup };
bool relicsplaced(const Progress& p);
CoffinTouch coffintouch(const Progress& p);

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerTomb calls them in this order.
#define SK_TOMB_SCENES(X)  \
  X(MausTomb)              \
  X(MausTombElephant)      \
  X(MausTombInside)        \
  X(MausTombInsideLeft)    \
  X(MausTombInsideRight)   \
  X(MausSmall)             \
  X(MausSmallPostOne)      \
  X(MausSmallPostTwo)      \
  X(MausSmallPostThree)    \
  X(MausSmallPostFour)     \
  X(MausSmallDoor)         \
  X(MausSmallInside)       \
  X(MausSmallInsideCoffin)
SK_TOMB_SCENES(SK_DECLARE_SCREEN)

}  // namespace tomb

void registerTomb(ScreenRegistry& registry);

}  // namespace sk::game
