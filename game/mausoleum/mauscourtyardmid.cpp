// The middle vase of the courtyard close up; the turning is the vase family's
// (courtyardvase.h), with this vase's key, pictures and clip centre.
#include "game/mausoleum/courtyardvase.h"

namespace sk::game::mausoleum {

void addMausCourtyardMid(ScreenRegistry& registry) {
  addVaseScene(registry, {"mauscourtyardmid", Key::midvasepos, "images/mauscourtyardmid.jpg", "images/midvaseanim", 239, 148});
}

}  // namespace sk::game::mausoleum
