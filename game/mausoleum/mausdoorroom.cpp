// Scene 50, the doorway hub behind room two: three open doors to the courtyard, the tomb
// and the small mausoleum, and the Token of Devotion lying above them. Leans on
// mausrooms.h.
#include "game/mausoleum/mausrooms.h"

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Picture kTokenDevotion{"images/tokendevotionpickup.jpg", 62, 58, 239, 29};

constexpr Way kDoors[] = {
    {{86, 174, 78, 159}, "mauscourtyard", "onTouchcourtyarda"},
    {{86, 174, 240, 159}, "maustomb", "onTouchtomba"},
    {{86, 174, 404, 159}, "maussmall", "onTouchsmalla"},
};

class MausDoorRoom : public MausScene {
 public:
  explicit MausDoorRoom(Game& game) : MausScene(game, "mausdoorroom") {}

 protected:
  void build() override {
    background("images/mausdoorroom.jpg");
    auto token = picture(kTokenDevotion);
    token->visible = state().tokendevotionremove != 1;
    touchable(token, [this, t = token.get()](const TouchEvent&) {
      take(Item::tokendevotion, t);
    });
    for (const Way& d : kDoors) way(d);
  }
};

}  // namespace

void addMausDoorRoom(ScreenRegistry& registry) { registry.add<MausDoorRoom>("mausdoorroom"); }

}  // namespace sk::game::mausoleum
