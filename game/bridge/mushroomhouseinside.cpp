// Scene 33, the room inside the mushroom house: the lamps in their nest, the wall safe
// and the desk, with the lit lamps seen from afar once the golden egg sits in the nest.
// Leans on the hub pattern.
#include "game/bridge/hubview.h"

namespace sk::game::bridge {

namespace {

const HubLayout kInside{
    .background = "images/mushroomhouseinside.jpg",
    .farviews = {{{"images/mushroomlightsafar.jpg", 180, 186, 131, 171},
                  [](const Progress& p) { return p.goldeneggplaced == 1; }}},
    .exits = {{{96, 94, 141, 104}, "mushroomhouselights"},
              {{96, 72, 163, 214}, "mushroomhousesafe"},
              {{97, 94, 402, 197}, "mushroomhousedesk"}},
    .exitKey = "onTouchshackb",
};

}  // namespace

void addMushroomHouseInside(ScreenRegistry& registry) { addHub(registry, "mushroomhouseinside", kInside); }

}  // namespace sk::game::bridge
