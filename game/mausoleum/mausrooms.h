// The mausoleum's entry, its two rooms, the globe, the relic wall and the courtyard
// (game scenes 42-58): one registration per scene file, gathered by registerMausoleum,
// on the scene kit's base (table rows, clips run once, pickups that a full bar refuses).
#pragma once

#include "game/scenery/scenery.h"
#include "game/shell/screenlist.h"

namespace sk::game {

class ScreenRegistry;

namespace mausoleum {

using scenery::Picture;
using scenery::Spot;
using scenery::shown;

// A hotspot that leads to another scene, its delayed change kept under `key`.
struct Way {
  Spot spot;
  const char* target;
  const char* key;
};

class MausScene : public scenery::AreaScene {
 public:
  using AreaScene::AreaScene;

 protected:
  // The way's hotspot: the scene change, its delayed call in transitionStash.
  void way(const Way& w);
};

// The scenes, one line each: the file of scene N defines `void addN(ScreenRegistry&)`, which
// registers its screen; registerMausoleum calls them in this order.
#define SK_MAUSOLEUM_SCENES(X) \
  X(Mausoleum)                 \
  X(MausoleumDoor)             \
  X(MausRoomOne)               \
  X(MausRoomOneTable)          \
  X(MausRoomOneSkeleton)       \
  X(MausRoomTwo)               \
  X(MausDoorRoom)              \
  X(MausRoomTwoRightWall)      \
  X(MausRoomTwoGlobe)          \
  X(MausRoomTwoLeftWall)       \
  X(MausCourtyard)             \
  X(MausCourtyardLeft)         \
  X(MausCourtyardMid)          \
  X(MausCourtyardRight)        \
  X(MausCourtyardChest)
SK_MAUSOLEUM_SCENES(SK_DECLARE_SCREEN)

}  // namespace mausoleum

void registerMausoleum(ScreenRegistry& registry);

}  // namespace sk::game
