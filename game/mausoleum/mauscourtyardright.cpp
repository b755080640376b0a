// The right vase of the courtyard close up; the turning is the vase family's
// (courtyardvase.h), with this vase's key, pictures and clip centre.
#include "game/mausoleum/courtyardvase.h"

namespace sk::game::mausoleum {

void addMausCourtyardRight(ScreenRegistry& registry) {
  addVaseScene(registry, {"mauscourtyardright", Key::rightvasepos, "images/mauscourtyardright.jpg", "images/rightvaseanim", 240, 148});
}

}  // namespace sk::game::mausoleum
