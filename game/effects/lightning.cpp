// The lightning over the fortress gate: its bolt type and emitter, and the per-frame step
// of random strikes and flickers that fades the emitter between them. Every random number
// comes from one source of fractions, the engine's seeded one unless a test gives its own.
#include <algorithm>
#include <utility>

#include "game/effects/recipes.h"

namespace sk::game::effects {
namespace {

const ParticleProps kBolt{
    .images = {"images/lightning3.png", "images/lightning1.png", "images/lightning2.png"},
    .width = 128,
    .height = 256,
    .directionVariation = 45,
    .rotation = 0,
    .alpha = 0.5f,
    .alphaVariation = 0.25f,
    .fadeInSpeed = 6,
    .fadeOutSpeed = -1.25f,
    .fadeOutDelay = 0,
    .scale = 1.5f,
    .scaleInSpeed = 0.5f,
    .blend = Blend::Add,
    .tint = {0.8f, 0.8f, 1},
    .xReference = 0,
    .yReference = 0,
    .lifetime = ms(3000)};

}  // namespace

Lightning::Lightning(Engine& engine, std::shared_ptr<Emitter> emitter,
                     std::function<void()> onStrike)
    : engine_(&engine),
      emitter_(std::move(emitter)),
      flash_(engine.particles().type("flash")),
      onStrike_(std::move(onStrike)) {}

Lightning::Step Lightning::step() {
  return step([this] { return engine_->uniform(); });
}

Lightning::Step Lightning::step(const Fraction& fraction) {
  // A whole number from 1 to n.
  auto whole = [&](int n) { return std::min(n, 1 + static_cast<int>(fraction() * n)); };
  Step s;
  if (whole(kStrikeOdds) == 1) {
    s.strike = true;
    emitter_->x = static_cast<float>(whole(420));
    emitter_->y = static_cast<float>(whole(50));
    if (flash_) flash_->set(Prop::Scale, 1 + 0.5 * fraction());
    emitter_->burst();
    if (onStrike_) onStrike_();
    emitter_->alpha = 1;
  }
  if (whole(kFlickerOdds) == 1) {
    s.flicker = true;
    emitter_->alpha = static_cast<float>(0.75 * fraction());
  }
  if (emitter_->alpha > kLowering) emitter_->alpha -= kLowering;
  engine_->particles().updateNow(engine_->time().now());
  return s;
}

Lightning lightningflash(Engine& engine, std::function<void()> onStrike) {
  Effect fx = build(engine,
                    {.types = {{"flash", kBolt}},
                     .emitters = {{"flashE1", 240, 0, 180, false, 0.5f, {{"flash", 1, ms(1000)}}}},
                     .placement = Placement::none,
                     .start = true},
                    nullptr);
  return Lightning(engine, fx.emitters.front(), std::move(onStrike));
}

}  // namespace sk::game::effects
