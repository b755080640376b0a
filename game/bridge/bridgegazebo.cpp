// Scene 22, the gazebo on the fortress bridge: the podium on the left, the honor gate in
// the middle, the shard altar on the right, with the altar's shards and the opened gate
// seen from afar. Leans on the hub pattern.
#include "game/bridge/hubview.h"

namespace sk::game::bridge {

namespace {

// The two shard pictures share one spot of the altar: strength alone, then both.
const HubLayout kGazebo{
    .background = "images/gazebo.jpg",
    .farviews = {{{"images/strengthshardafar.jpg", 22, 22, 389, 189},
                  [](const Progress& p) { return p.shardstrengthplaced == 1 && p.shardspiritplaced == 0; }},
                 {{"images/spiritshardafar.jpg", 22, 22, 389, 189},
                  [](const Progress& p) { return p.shardstrengthplaced == 1 && p.shardspiritplaced == 1; }},
                 {{"images/honorgaterevealafar.jpg", 80, 76, 247, 194},
                  [](const Progress& p) { return p.honorkeyplaced == 1; }}},
    .exits = {{{98, 113, 103, 167}, "bridgepodium"},
              {{139, 113, 247, 167}, "bridgehonorgate"},
              {{98, 114, 389, 186}, "bridgealtar"}},
    .exitKey = "onTouchshackb",
};

}  // namespace

void addBridgeGazebo(ScreenRegistry& registry) { addHub(registry, "bridgegazebo", kGazebo); }

}  // namespace sk::game::bridge
