// What the three aid screens share: their registration, the pictures of their tables,
// the breathing back arrow and the way back to the game scene the player left.
#include "game/aids/aids.h"

#include <optional>

#include "game/shell/game.h"

namespace sk::game {

void registerAids(ScreenRegistry& registry) {
  aids::registerHints(registry);
  aids::registerMap(registry);
  aids::registerJournal(registry);
}

namespace aids {

namespace {

constexpr Micros kBreath = ms(1000);
constexpr float kSmallW = 65, kSmallH = 50, kSmallX = 83;

struct Breath {
  std::weak_ptr<Image> arrow;
  std::optional<PulsePartner> partner;
};

// One half of the cycle. The arrow's size tween is made last so that, when it ends and
// starts the next half, the tweens ending with it have already reached their values.
void breathe(Game& game, const Breath& b, bool shrinking) {
  auto arrow = b.arrow.lock();
  if (!arrow) return;
  Scheduler& time = game.engine().time();
  Stash& stash = game.transitionStash();
  TweenOptions even;
  even.time = kBreath;
  stash.put(shrinking ? "titlessngrowa" : "titblesngrowa",
            time.tween(arrow, TweenTo{.x = shrinking ? kSmallX : kBackArrow.x}, even));
  if (b.partner) {
    if (auto p = b.partner->picture.lock()) {
      const PulsePartner& pp = *b.partner;
      const TweenTo to = shrinking ? TweenTo{.width = pp.smallW, .height = pp.smallH} : TweenTo{.width = pp.w, .height = pp.h};
      stash.put(shrinking ? "pulsepartnershrink" : "pulsepartnergrow", time.tween(p, to, even));
    }
  }
  TweenOptions sized = even;
  sized.onComplete = [&game, b, shrinking] { breathe(game, b, !shrinking); };
  const TweenTo size = shrinking ? TweenTo{.width = kSmallW, .height = kSmallH}
                                 : TweenTo{.width = kBackArrow.w, .height = kBackArrow.h};
  stash.put(shrinking ? "titlesngrowa" : "titlesengrowi", time.tween(arrow, size, sized));
}

}  // namespace

std::shared_ptr<Image> place(Game& game, Group& view, const Picture& p) {
  auto img = game.engine().stage().newImage(&view, p.file, p.w, p.h);
  img->x = p.x;
  img->y = p.y;
  return img;
}

void startBreathing(Game& game, const std::shared_ptr<Image>& arrow, const PulsePartner* partner) {
  Breath b{arrow, std::nullopt};
  if (partner) b.partner = *partner;
  breathe(game, b, true);
}

void backtogame(Game& game) {
  game.playon(2, game.state().backsound, true);
  game.gotoscenebynumber();
}

}  // namespace aids
}  // namespace sk::game
