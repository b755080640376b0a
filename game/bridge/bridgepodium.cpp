// Scene 23, the podium beside the gazebo: a dial of nine positions from 1, which the
// floor symbols want at 6. Leans on podiumdial.
#include "game/bridge/podiumdial.h"

namespace sk::game::bridge {

namespace {

constexpr PodiumDialValues kBridgePodium{Key::bridgepodiumpos, "images/bridgepodium.jpg", "images/gp", 242, 140, 90,
                                         "images/gazebopodiumrotate.png", 242, 140, 210};

}  // namespace

void addBridgePodium(ScreenRegistry& registry) { addPodiumDial(registry, "bridgepodium", kBridgePodium); }

}  // namespace sk::game::bridge
