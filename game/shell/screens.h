// The screen registry: one map from screen name to factory. Each area registers the
// screens it builds under their names in the screen tables.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace sk::game {

class Game;

using ScreenFactory = std::function<std::unique_ptr<Scene>(Game&)>;

class ScreenRegistry {
 public:
  // Registers (or replaces) the screen `name`.
  void add(const std::string& name, ScreenFactory factory);
  // Registers T, built as T(game), under `name`.
  template <class T>
  void add(const std::string& name) {
    add(name, [](Game& g) -> std::unique_ptr<Scene> { return std::make_unique<T>(g); });
  }
  const ScreenFactory* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ScreenFactory> factories_;
};

// The areas' screens, from the one list in areas.cpp.
void registerAreas(ScreenRegistry& registry);

// The blank screens of the tables, then every area's screens.
void registerAllScreens(ScreenRegistry& registry);

}  // namespace sk::game
