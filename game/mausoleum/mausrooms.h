// The mausoleum's entry, its two rooms, the globe, the relic wall and the courtyard
// (game scenes 42-58): one registration per scene file, gathered by registerMausoleum,
// on the scene kit's base (table rows, clips run once, pickups that a full bar refuses).
#pragma once

#include "game/scenery/scenery.h"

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

// Each scene file registers its own screen.
void addMausoleum(ScreenRegistry& registry);
void addMausoleumDoor(ScreenRegistry& registry);
void addMausRoomOne(ScreenRegistry& registry);
void addMausRoomOneTable(ScreenRegistry& registry);
void addMausRoomOneSkeleton(ScreenRegistry& registry);
void addMausRoomTwo(ScreenRegistry& registry);
void addMausDoorRoom(ScreenRegistry& registry);
void addMausRoomTwoRightWall(ScreenRegistry& registry);
void addMausRoomTwoGlobe(ScreenRegistry& registry);
void addMausRoomTwoLeftWall(ScreenRegistry& registry);
void addMausCourtyard(ScreenRegistry& registry);
void addMausCourtyardLeft(ScreenRegistry& registry);
void addMausCourtyardMid(ScreenRegistry& registry);
void addMausCourtyardRight(ScreenRegistry& registry);
void addMausCourtyardChest(ScreenRegistry& registry);

}  // namespace mausoleum

void registerMausoleum(ScreenRegistry& registry);

}  // namespace sk::game
