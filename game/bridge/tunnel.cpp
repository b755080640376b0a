// Scene 30, the tunnel: the tunnel podium on the left, the stone door in the middle,
// reached with footsteps, and the star wall on the right. Leans on the hub pattern.
#include "game/bridge/hubview.h"

namespace sk::game::bridge {

namespace {

const HubLayout kTunnel{
    .background = "images/tunnel.jpg",
    .exits = {{{144, 170, 128, 128}, "tunnelpodium"},
              {{112, 170, 261, 128}, "tunnelbottom", true},
              {{144, 170, 397, 128}, "tunnelstars"}},
    .exitKey = "onTouchshackc",
};

}  // namespace

void addTunnel(ScreenRegistry& registry) { addHub(registry, "tunnel", kTunnel); }

}  // namespace sk::game::bridge
