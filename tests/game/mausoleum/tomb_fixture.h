// A game for the tomb's and the small mausoleum's tests: the bridge's test game (held
// items, selection, popups, the store, emitters) with the moment a scene is created and
// the sound on a channel. Leans on the bridge's fixtures.
#pragma once

#include <string>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {

class TombGame : public BridgeGame {
 public:
  using BridgeGame::BridgeGame;

  float alpha(const std::string& file) { return picture(file)->alpha; }
  // Starts the change to `name` and steps until its scene is created: the time then.
  Micros arrive(const std::string& name) {
    EXPECT_TRUE(game().gotoScreen(name)) << name;
    const Micros limit = now() + ms(3000);
    while (engine().scenes().currentName() != name && now() < limit) engine().step();
    EXPECT_EQ(engine().scenes().currentName(), name);
    return now();
  }
  // The file playing on `channel` now, "" when it is idle.
  std::string onChannel(int channel) {
    SoundRef s = engine().audio().playing(channel);
    return s ? s->file : "";
  }
};

}  // namespace sk::game::testing
