// The screen registry: one map from screen name to factory. Every screen the game can
// show starts as a stand-in made from the screen tables; each area replaces the
// stand-ins of the screens it builds by registering its own class under the same name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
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
  // Screens still served by their stand-in.
  bool isStandIn(std::string_view name) const { return standIns_.count(std::string(name)) != 0; }
  std::size_t standInCount() const { return standIns_.size(); }

 private:
  friend void registerStandIns(ScreenRegistry&);
  std::map<std::string, ScreenFactory> factories_;
  std::set<std::string> standIns_;
};

// A stand-in for every screen of the tables: its name, number, back rule, background
// and a tap that leads on, so that every way through the game leads somewhere.
void registerStandIns(ScreenRegistry& registry);

// The areas' screens, from the one list in areas.cpp.
void registerAreas(ScreenRegistry& registry);

// Stand-ins first, then every area over them.
void registerAllScreens(ScreenRegistry& registry);

}  // namespace sk::game
