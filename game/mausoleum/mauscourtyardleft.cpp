// The left vase of the courtyard close up; the turning is the vase family's
// (courtyardvase.h), with this vase's key, pictures and clip centre.
#include "game/mausoleum/courtyardvase.h"

namespace sk::game::mausoleum {

void addMausCourtyardLeft(ScreenRegistry& registry) {
  addVaseScene(registry, {"mauscourtyardleft", Key::leftvasepos, "images/mauscourtyardleft.jpg", "images/leftvaseanim", 239, 148});
}

}  // namespace sk::game::mausoleum
