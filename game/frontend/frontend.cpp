// Registers the six front-end screens under their names.
#include "game/frontend/frontend.h"

namespace sk::game {

void registerFrontEnd(ScreenRegistry& registry) {
  using namespace frontend;
  SK_FRONTEND_SCENES(SK_ADD_SCREEN)
}

}  // namespace sk::game
