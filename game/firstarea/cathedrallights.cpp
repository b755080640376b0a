// The flicker and the glow loops of cathedrallights.h. The callbacks hold the pictures
// weakly: a picture gone with its scene turns a late step into nothing.
#include "game/firstarea/cathedrallights.h"

#include <array>
#include <utility>

#include "game/shell/game.h"

namespace sk::game::cathedral {

namespace {

using Weak = std::weak_ptr<DisplayObject>;

struct FlickerStep {
  int at;  // ms from the start of the cycle
  float alpha;
};
// Times count from the cycle's start, not from the step before: the light is dark from 500 to 600
// ms and from 800 to 850, then lit until 2000. The last step must leave alpha at 1, since a new
// cycle doesn't set it.
constexpr std::array<FlickerStep, 4> kFlicker = {{{500, 0}, {600, 1}, {800, 0}, {850, 1}}};
constexpr int kFlickerCycle = 2000;

void flickercycle(Game& game, const Weak& light) {
  Scheduler& time = game.engine().time();
  for (std::size_t i = 0; i < kFlicker.size(); ++i) {
    const FlickerStep step = kFlicker[i];
    game.timerStash().put("shacklightflicker" + std::string(1, char('a' + i)), time.after(ms(step.at), [light, step] {
      if (auto l = light.lock()) l->alpha = step.alpha;
    }));
  }
  // The restart doesn't look at the picture, so cancelling this timer is what ends the cycle.
  Game* g = &game;
  game.timerStash().put("shacklightflickere", time.after(ms(kFlickerCycle), [g, light] { flickercycle(*g, light); }));
}

void glowhalf(Game& game, const std::vector<Weak>& glows, Micros half, const std::string& name, float to) {
  Scheduler& time = game.engine().time();
  for (std::size_t i = 0; i < glows.size(); ++i) {
    auto glow = glows[i].lock();
    if (!glow) continue;
    TweenOptions fade;
    fade.time = half;
    // One glow carries the callback, so each half starts once however many glows there are. If the
    // first glow is gone, the others finish their current fade and the loop ends.
    if (i == 0) {
      Game* g = &game;
      // The target alternates: 1 - 1 gives 0, then 1 - 0 gives 1.
      fade.onComplete = [g, glows, half, name, to] { glowhalf(*g, glows, half, name, 1 - to); };
    }
    game.transitionStash().put(name + std::string(1, char('a' + i)), time.tween(glow, TweenTo{.alpha = to}, fade));
  }
}

}  // namespace

void shacklightflicker(Game& game, const std::shared_ptr<DisplayObject>& light) {
  // The first step comes only at 500 ms, so the light must start lit here.
  light->alpha = 1;
  flickercycle(game, light);
}

void glowloop(Game& game, const std::vector<std::shared_ptr<DisplayObject>>& glows, Micros half,
              const std::string& name) {
  std::vector<Weak> weak(glows.begin(), glows.end());
  for (const auto& glow : glows) glow->alpha = 0;
  glowhalf(game, weak, half, name, 1);
}

}  // namespace sk::game::cathedral
