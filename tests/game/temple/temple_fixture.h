// What the temple's tests share: a game seeded with keys and held items, the text of the
// popup showing, and the scene's current name. Leans on the first area's fixture.
#pragma once

#include <string>

#include "tests/game/firstarea/firstarea_fixture.h"

namespace sk::game::testing {

// `stored` with `item` held in slot `slot`.
inline Stored holding(Stored s, const char* item, int slot = 1) {
  s["items[" + std::to_string(slot) + "]"] = std::string(item);
  s[std::string(item) + "pickup"] = 1;
  s[std::string(item) + "remove"] = 1;
  return s;
}

class TempleGame : public AreaGame {
 public:
  using AreaGame::AreaGame;

  std::string scene() { return engine().scenes().current()->name(); }
  // The popup's text while one shows, else "".
  std::string popup() { return state().popupactive == 1 ? state().hud.popuptext->text : ""; }
  void select(Item i) {
    tapIcon(i);
    ASSERT_EQ(state().flag(i, ItemFlag::selected), 1);
  }
  bool held(Item i) { return state().flag(i, ItemFlag::pickup) == 1 && state().items.find(info(i).id) > 0; }
  float alpha(const std::string& file) { return picture(file)->alpha; }
  // The store's working copy of `key` (written through at every change, saved later).
  std::optional<StoreValue> boxed(const std::string& key) { return game().box().get(key); }
  std::size_t playsOf(std::size_t from, const std::string& file) { return plays(from, file).size(); }
};

}  // namespace sk::game::testing
