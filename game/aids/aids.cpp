// What the three aid screens share: their registration, the pictures of their tables,
// the breathing back arrow and the way back to the game scene the player left.
#include "game/aids/aids.h"

#include "game/scenery/menuframe.h"
#include "game/shell/game.h"

namespace sk::game {

void registerAids(ScreenRegistry& registry) {
  using namespace aids;
  SK_AIDS_SCENES(SK_ADD_SCREEN)
}

namespace aids {

std::shared_ptr<Image> place(Game& game, Group& view, const Picture& p) {
  auto img = game.engine().stage().newImage(&view, p.file, p.w, p.h);
  img->x = p.x;
  img->y = p.y;
  return img;
}

void startBreathing(Game& game, const std::shared_ptr<Image>& arrow, const PulsePartner* partner) {
  auto [shrink, grow] = menu::breathingHalves(arrow);
  if (partner) {  // in step with the arrow, before its size tween
    shrink.insert(shrink.end() - 1, {partner->picture, {.width = partner->smallW, .height = partner->smallH},
                                     "pulsepartnershrink"});
    grow.insert(grow.end() - 1, {partner->picture, {.width = partner->w, .height = partner->h}, "pulsepartnergrow"});
  }
  menu::pulse(game, std::move(shrink), std::move(grow));
}

void backtogame(Game& game) {
  game.playon(2, game.state().backsound, true);
  game.gotoscenebynumber();
}

}  // namespace aids
}  // namespace sk::game
