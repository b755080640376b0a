// Scene 70, the torii where the honor gate's portal comes out: one path through the arch
// to the gate, with soft steps that play on into it. Leans on temple.h.
#include "game/temple/temple.h"

#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr Spot kArch{138, 142, 242, 162};

class TempleTorii : public AreaScene {
 public:
  explicit TempleTorii(Game& game) : AreaScene(game, "templetorii") {}

 protected:
  void build() override {
    ExitSound& steps = exitSound(Dispose::disposegatesoftstep);
    background("images/templetorii.jpg");
    hotspot(kArch, [this, &steps](const TouchEvent&) { walkto("templegate", "onTouchtemplegatea", &steps); });
  }
};

}  // namespace

void addTempleTorii(ScreenRegistry& registry) { registry.add<TempleTorii>("templetorii"); }

}  // namespace sk::game::temple
