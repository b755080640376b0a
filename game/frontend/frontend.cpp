// Registers the six front-end screens under their names.
#include "game/frontend/frontend.h"

namespace sk::game {

void registerFrontEnd(ScreenRegistry& registry) {
#define SK_FRONTEND_ADD(name) frontend::add##name(registry);
  SK_FRONTEND_SCENES(SK_FRONTEND_ADD)
#undef SK_FRONTEND_ADD
}

}  // namespace sk::game
