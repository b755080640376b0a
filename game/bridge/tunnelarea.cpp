// Registers the tunnel's and the mushroom house's scenes; the
// podium check; see tunnelarea.h.
#include "game/bridge/tunnelarea.h"

#include "engine/runtime/engine.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game {

namespace tunnel {

namespace {
constexpr int kTunnelDialWanted = 1, kRingPatternWanted = 3, kBridgeDialWanted = 6;
}  // namespace

bool podiumreveal(Game& game) {
  State& s = game.state();
  if (s.tunnelpodiumpos != kTunnelDialWanted || s.mushroompodiumcycle != kRingPatternWanted ||
      s.bridgepodiumpos != kBridgeDialWanted || s.tunnelsymbolsrevealed != 0)
    return false;
  s.write(Key::tunnelsymbolsrevealed, 1);
  return true;
}

}  // namespace tunnel

void registerTunnel(ScreenRegistry& registry) {
  using namespace tunnel;
  SK_TUNNEL_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
