// The screen registry and the stand-ins every screen starts as. A stand-in shows its
// background and leads on with one tap, as its screen's way on does; game scenes lead
// back through the HUD's back arrow like any game scene.
#include "game/shell/screens.h"

#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game {

void ScreenRegistry::add(const std::string& name, ScreenFactory factory) {
  factories_[name] = std::move(factory);
  standIns_.erase(name);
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

namespace {

std::string standInBackground(std::string_view name) { return "images/" + std::string(name) + "bg.jpg"; }

class StandInGameScene : public GameScene {
 public:
  StandInGameScene(Game& game, std::string_view name) : GameScene(game, name) {}

 protected:
  void build() override { background(standInBackground(info().name)); }
};

// A tap anywhere leads on: to the table's next screen, or by the screen's own rule.
class StandInScreen : public ScreenScene {
 public:
  StandInScreen(Game& game, std::string_view name) : ScreenScene(game, name) {}

 protected:
  void early() override {
    if (info().name == "titlestart") game().starttitle();
  }

  void build() override {
    background(standInBackground(info().name));
    hotspot(240, 160, 480, 320, [this](const TouchEvent&) { leadOn(); });
  }

 private:
  void leadOn() {
    Game& g = game();
    const std::string_view name = info().name;
    if (name == "title") {
      g.playsound(state().menugosound);
      g.gotoscenebynumber();
      if (state().scene > 0) g.titletogame();
    } else if (name == "hints" || name == "map") {
      g.playon(2, state().backsound, true);
      g.gotoscenebynumber();
    } else if (name == "introthree") {
      g.fadetoscene("liongateafar", Registry::transitionStash, "introthreenext");
      g.titletogame();
    } else if (name == "endcredits") {
      g.resetprogress();
      g.gametotitle();
    } else if (!info().next.empty()) {
      g.playsound(state().menusound);
      g.fadetoscene(std::string(info().next), Registry::transitionStash, std::string(name) + "next");
    }
  }
};

}  // namespace

void registerStandIns(ScreenRegistry& registry) {
  for (std::string_view name : allScreens()) {
    const std::string key(name);
    const ScreenInfo info = *screenInfo(name);
    if (info.kind == ScreenKind::game)
      registry.add(key, [key](Game& g) -> std::unique_ptr<Scene> { return std::make_unique<StandInGameScene>(g, key); });
    else if (info.kind == ScreenKind::other)
      registry.add(key, [key](Game& g) -> std::unique_ptr<Scene> { return std::make_unique<StandInScreen>(g, key); });
    else
      registry.add<TemplateScene>(key);
    if (info.kind != ScreenKind::blank) registry.standIns_.insert(key);
  }
}

void registerAllScreens(ScreenRegistry& registry) {
  registerStandIns(registry);
  registerAreas(registry);
}

}  // namespace sk::game
