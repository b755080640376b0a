// A game for the tunnel's and the mushroom house's tests: the bridge's test game (held
// items, clip frames, popups, the store) with what these cases look at besides: the
// clips that share a picture, frames stepped until something happens, and a game that
// is restarted in place. Leans on the bridge's and the first area's fixtures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {

class TunnelGame : public BridgeGame {
 public:
  using BridgeGame::BridgeGame;

  // The clips of the view holding a frame made from `file`, in drawing order, each once.
  std::vector<flickreel::Clip*> clips(const std::string& file) {
    std::vector<flickreel::Clip*> out;
    for (const auto& o : all(file)) {
      auto* c = dynamic_cast<flickreel::Clip*>(o->parent());
      if (c && (out.empty() || out.back() != c)) out.push_back(c);
    }
    EXPECT_FALSE(out.empty()) << "no clip with a frame " << file;
    return out;
  }
  flickreel::Clip& clip(const std::string& file, std::size_t which = 0) {
    auto found = clips(file);
    EXPECT_GT(found.size(), which) << file;
    return *found.at(which);
  }
  float alpha(const std::string& file) { return picture(file)->alpha; }

  // Steps frames until `done` holds (false after `limitMs`); returns the time then.
  Micros stepUntil(const std::function<bool()>& done, int limitMs = 5000) {
    const Micros limit = now() + ms(limitMs);
    while (!done()) {
      if (now() >= limit) {
        ADD_FAILURE() << "still waiting after " << limitMs << " ms";
        break;
      }
      engine().step();
    }
    return now();
  }
  bool popupShowing() { return state().popupactive == 1; }
  std::string popupText() { return state().hud.popuptext->text; }
};

// The ten slots filled with the mausoleum's and the temple's items, none of which a
// scene here takes or hands out.
inline Stored fullBar(Stored s = {}) {
  for (int k = 1; k <= kSlotCount; ++k) {
    const std::string id(kItems[static_cast<std::size_t>(29 + k)].id);
    s["items[" + std::to_string(k) + "]"] = id;
    s[id + "pickup"] = 1;
    s[id + "remove"] = 1;
  }
  return s;
}

}  // namespace sk::game::testing
