// The screen registry: the blank screens of the tables and every area's screens, so that
// what runs in the game is only the screens themselves.
#include "game/shell/screens.h"

#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game {

void ScreenRegistry::add(const std::string& name, ScreenFactory factory) {
  factories_[name] = std::move(factory);
}

const ScreenFactory* ScreenRegistry::find(std::string_view name) const {
  auto it = factories_.find(std::string(name));
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, f] : factories_) out.push_back(name);
  return out;
}

void registerAllScreens(ScreenRegistry& registry) {
  for (std::string_view name : allScreens())
    if (screenInfo(name)->kind == ScreenKind::blank) registry.add<TemplateScene>(std::string(name));
  registerAreas(registry);
}

}  // namespace sk::game
