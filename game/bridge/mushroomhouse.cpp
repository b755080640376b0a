// Scene 29, the mushroom house from outside: fog drifting behind the cap, the mushroom
// podium on the left and the door on the right. Leans on the hub pattern and the fog.
#include "game/bridge/hubview.h"

namespace sk::game::bridge {

namespace {

// The cover redraws the cap above the fog.
const HubLayout kMushroomHouse{
    .background = "images/mushroomhouse.jpg",
    .exits = {{{122, 107, 122, 185}, "mushroompodium"}, {{161, 174, 327, 167}, "mushroomhousedoor"}},
    .exitKey = "onTouchshackb",
    .fog = effects::FogUse::mushroomhouse,
    .cover = Picture{"images/mushroomtopcover.png", 252, 126, 340, 62.5f},
};

}  // namespace

void addMushroomHouse(ScreenRegistry& registry) { addHub(registry, "mushroomhouse", kMushroomHouse); }

}  // namespace sk::game::bridge
