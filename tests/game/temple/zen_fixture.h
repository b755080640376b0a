// A game for the shrine close-up's, the lantern room's and the zen garden's tests: the
// tunnel's test game, with a persisted key read back by name. Leans on the bridge's and
// the tunnel's fixtures.
#pragma once

#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {

class ZenGame : public TunnelGame {
 public:
  using TunnelGame::TunnelGame;

  int key(const std::string& name) { return std::stoi(progressValue(state(), name).value()); }
};

}  // namespace sk::game::testing
