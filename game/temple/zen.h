// The temple's shrine close-up, lantern room, its two walls and the zen garden (game
// scenes 83, 85 and 87-94): one registration per scene file, gathered by registerZen, on
// the scene kit's base, and the puzzles' rules as plain functions over progress.
#pragma once

#include <array>
#include <optional>

#include "game/scenery/scenery.h"
#include "game/shell/items.h"
#include "game/shell/progress.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class ScreenRegistry;

namespace zen {

using scenery::Picture;
using scenery::Spot;
using scenery::AreaScene;
using scenery::shown;

// The value a key holds in `p`.
inline int valueof(const Progress& p, Key k) { return p.*keySpec(k).field; }

// ---------------------------------------------------------------------------------------
// The shrine's light puzzle: the light key that the end of a light show lights, if the
// glow corner and the six scroll dots match a row and that light is still dark.
std::optional<Key> shrinelightlit(const Progress& p);
bool shrinelightsall(const Progress& p);

// ---------------------------------------------------------------------------------------
// The lantern room's door opens at a creation with both Lanterns hung, the right wall at
// colour 1 and its symbols high, low, low, high, the door still shut.
bool lanterndooropens(const Progress& p);
// The left wall opens its hatch on colour set 3 with the tiles left, right, right, left.
bool leftwallsolved(const Progress& p);

// ---------------------------------------------------------------------------------------
// The zen garden's three posts: one design over each post's table.
struct ZenPost {
  const char* scene;
  Key colour, shape, top, bottom, ready, activated;
  Key slot;  // the post's slot on the centre stone
  const char* background;
  Picture mark;          // the activated mark
  bool markFirst;        // the mark right after the background (else after the symbols)
  float shapeX, shapeY;  // 40 x 40
  float topX, topY;      // 50 x 50
  float botX, botY;
  // Colour words of the upper and the lower symbol for colour settings 1 to 3.
  std::array<const char*, 3> upper, lower;
  int wantColour, wantShape, wantTop, wantBottom, wantSlot;
};
extern const ZenPost kBluePost, kRedPost, kGreenPost;  // each in its scene's file
// The dials and the post's stone slot all stand at the post's solution.
bool postsolved(const Progress& p, const ZenPost& post);
void addPost(ScreenRegistry& registry, const ZenPost& post);  // zenpost.cpp

// The centre stone reveals the shard once all three posts are activated.
bool postsactivated(const Progress& p);

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerZen calls them in this order.
#define SK_ZEN_SCENES(X)     \
  X(TempleShrineClose)       \
  X(TempleLanterns)          \
  X(TempleLanternsSafe)      \
  X(TempleLanternsColorWall) \
  X(TempleZen)               \
  X(TempleZenBluePost)       \
  X(TempleZenRedPost)        \
  X(TempleZenGreenPost)      \
  X(TempleZenCompartment)    \
  X(TempleZenStone)
SK_ZEN_SCENES(SK_DECLARE_SCREEN)

}  // namespace zen

void registerZen(ScreenRegistry& registry);

}  // namespace sk::game
