// The first area's test game with what the cathedral's cases look at besides: the
// scene's texts, the popup, the store as the game holds it, and the shell's buttons.
// Leans on firstarea_fixture.h.
#pragma once

#include <string>
#include <vector>

#include "game/hud/hud.h"
#include "tests/game/firstarea/firstarea_fixture.h"

namespace sk::game::testing {

class CathedralGame : public AreaGame {
 public:
  using AreaGame::AreaGame;

  std::string scene() { return engine().scenes().currentName(); }
  void wait(int ms) { h().wait(ms); }
  void tapHint() { tap(state().hud.uihint->x, state().hud.uihint->y); }
  std::shared_ptr<Emitter> emitter(const std::string& name) { return engine().particles().get(name); }

  std::vector<Text*> texts() {
    std::vector<Text*> out;
    for (const ObjectRef& o : view().children())
      if (auto* t = dynamic_cast<Text*>(o.get())) out.push_back(t);
    return out;
  }
  bool popupShows(const std::string& text) {
    return state().popupactive == 1 && state().hud.popuptext->text == text;
  }
  // The store as the game holds it now (written through, saved or not).
  std::int64_t stored(const std::string& key) {
    auto v = game().box().get(key);
    return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -999;
  }
  std::string storedText(const std::string& key) {
    auto v = game().box().get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "(not a text)";
  }
};

}  // namespace sk::game::testing
