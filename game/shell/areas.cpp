// The one list of areas that register the game's screens. An area adds its files under
// game/<area>/ with a function `void registerX(ScreenRegistry&)` and one line here.
#include "game/shell/screens.h"

// X(registerFirstArea) and so on, one line per area, in the order the areas are built.
#define SK_AREAS(X) \
  X(registerFirstArea) \
  X(registerCathedral) \
  X(registerFrontEnd) \
  X(registerAids) \
  X(registerStory) \
  X(registerBridge) \
  X(registerTunnel) \
  X(registerMausoleum) \
  X(registerTemple) \
  X(registerZen) \
  X(registerTomb)

namespace sk::game {

#define SK_AREA_DECLARE(fn) void fn(ScreenRegistry&);
SK_AREAS(SK_AREA_DECLARE)
#undef SK_AREA_DECLARE

void registerAreas([[maybe_unused]] ScreenRegistry& registry) {
#define SK_AREA_CALL(fn) fn(registry);
  SK_AREAS(SK_AREA_CALL)
#undef SK_AREA_CALL
}

}  // namespace sk::game
