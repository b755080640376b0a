// Scene 37, the podium in the tunnel: a dial of nine positions from 3, which the floor
// symbols want at 1; it stands one point right of its glow. Leans on podiumdial.
#include "game/bridge/podiumdial.h"

namespace sk::game::bridge {

namespace {

constexpr PodiumDialValues kTunnelPodium{Key::tunnelpodiumpos, "images/tunnelpodium.jpg", "images/tp", 250, 125, 100,
                                         "images/tunnelpodium.png", 251, 125, 230};

}  // namespace

void addTunnelPodium(ScreenRegistry& registry) { addPodiumDial(registry, "tunnelpodium", kTunnelPodium); }

}  // namespace sk::game::bridge
