// The one recipe builder and the handle scenes keep: makes a recipe's types and emitters
// in the engine's particle service, attaches the feeds, scales, places and starts them.
// Leans on sk::Particles, which reports every refused name or value on the console.
#include <utility>

#include "game/effects/recipes.h"

namespace sk::game::effects {

std::shared_ptr<Emitter> Effect::operator[](std::string_view name) const {
  for (const auto& e : emitters)
    if (e->name == name) return e;
  return nullptr;
}

void Effect::start() const {
  for (const auto& e : emitters) e->start();
}

void Effect::stop() const {
  for (const auto& e : emitters) e->stop();
}

Effect build(Engine& engine, const Recipe& recipe, Group* view) {
  Particles& fx = engine.particles();
  Effect out;
  for (const TypeSpec& t : recipe.types) fx.newType(t.name, t.props);
  for (const EmitterSpec& spec : recipe.emitters) {
    auto e = fx.newEmitter(spec.name, spec.x, spec.y, spec.angle,
                           {.marker = false, .repeat = spec.repeat});
    for (const Feed& f : spec.feeds) fx.attach(spec.name, f.type, f.rate, f.duration, f.delay);
    e->setScale(spec.scale);
    if (recipe.placement != Placement::none && !view) {
      engine.console().line("effects: emitter \"" + spec.name +
                            "\" has no view to go into; it stays in the particle layer");
    } else if (recipe.placement == Placement::view) {
      view->insert(e);
    } else if (recipe.placement == Placement::ownGroups) {
      auto g = engine.stage().newGroup(view);
      g->insert(e);
      out.groups.push_back(g);
    }
    if (recipe.start) e->start();
    out.emitters.push_back(std::move(e));
  }
  fx.setAutoUpdate(true);
  return out;
}

Recipe oneTypeRecipe(TypeSpec type, const std::vector<Spot>& spots, bool repeat, float rate,
                     Micros run, float recipeScale) {
  Recipe r;
  for (const Spot& s : spots)
    r.emitters.push_back({s.name,
                          s.x,
                          s.y,
                          s.angle,
                          repeat,
                          s.scale.value_or(recipeScale),
                          {{type.name, rate, run}}});
  r.types.push_back(std::move(type));
  return r;
}

}  // namespace sk::game::effects
