// A game for the bridge's tests: the cathedral's test game (pictures, texts, popups, the
// store, the shell's buttons) with held items seeded into the bar, the frame a clip
// rests on, and how many plays a sound had. Leans on the first area's fixtures.
#pragma once

#include <initializer_list>
#include <string>

#include "game/shell/flickreel.h"
#include "game/shell/items.h"
#include "tests/game/firstarea/cathedral_fixture.h"

namespace sk::game::testing {

// The items held in slots 1, 2, ... in this order, each taken from its scene.
inline Stored holding(Stored s, std::initializer_list<Item> items) {
  int k = 1;
  for (Item i : items) {
    const std::string id(info(i).id);
    s["items[" + std::to_string(k++) + "]"] = id;
    s[id + "pickup"] = 1;
    s[id + "remove"] = 1;
  }
  return s;
}

// Ten items of the first area and the temple in the bar, none of them the bridge's.
inline Stored barFull(Stored s) {
  return holding(std::move(s), {Item::onyxkey, Item::mallet, Item::mask, Item::goldfigurine, Item::umbrella,
                                Item::lanternone, Item::ornatekey, Item::chainhook, Item::citrine, Item::fortresskey});
}

class BridgeGame : public CathedralGame {
 public:
  using CathedralGame::CathedralGame;

  // The frame shown by the clip whose first picture is `file`; 0 when there is none.
  int frame(const std::string& file) {
    auto frames = all(file);
    EXPECT_FALSE(frames.empty()) << "no clip frame " << file;
    return frames.empty() ? 0 : static_cast<flickreel::Clip*>(frames.front()->parent())->currentFrame();
  }
  std::size_t count(std::size_t from, const std::string& file) { return plays(from, file).size(); }
  // Selects a held item by its icon in the bar.
  void select(Item i) {
    tapIcon(i);
    EXPECT_EQ(state().flag(i, ItemFlag::selected), 1) << info(i).id;
  }
  bool shows(const std::string& file) { return picture(file)->alpha == 1; }
};

}  // namespace sk::game::testing
