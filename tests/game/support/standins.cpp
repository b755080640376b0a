// The neutral game-scene stand-ins of standins.h.
#include "tests/game/support/standins.h"

#include <memory>
#include <string>

#include "game/shell/navigation.h"
#include "game/shell/scene.h"

namespace sk::game::testing {

namespace {

class StandInGameScene : public GameScene {
 public:
  StandInGameScene(Game& game, std::string_view name) : GameScene(game, name) {}

 protected:
  // A scene whose info name is templegate draws images/templegatebg.jpg.
  void build() override { background("images/" + std::string(info().name) + "bg.jpg"); }
};

}  // namespace

void registerStandInScenes(ScreenRegistry& registry) {
  for (std::string_view name : allScreens()) {
    if (screenInfo(name)->kind != ScreenKind::game) continue;
    // The factory runs later, whenever the registry makes the scene, so it captures its own copy
    // of the name rather than anything belonging to the loop.
    const std::string key(name);
    registry.add(key, [key](Game& g) -> std::unique_ptr<Scene> { return std::make_unique<StandInGameScene>(g, key); });
  }
}

}  // namespace sk::game::testing
