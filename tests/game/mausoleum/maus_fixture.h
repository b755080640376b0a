// A game for the mausoleum's tests: the tunnel's test game (held items, clips and their
// frames, popups, emitters, the store) with the counts of popups shown. Leans on the
// bridge's and the first area's fixtures.
#pragma once

#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {

class MausGame : public TunnelGame {
 public:
  using TunnelGame::TunnelGame;

  // Popup sounds since `from`: one per popupmessage.
  std::size_t popups(std::size_t from) { return count(from, "sounds/popup.mp3"); }
  // The plays of `file` since `from` on `channel`.
  std::size_t playsOn(std::size_t from, const std::string& file, int channel) {
    std::size_t n = 0;
    for (const AudioEvent& e : plays(from, file)) n += e.channel == channel ? 1 : 0;
    return n;
  }
};

}  // namespace sk::game::testing
