// hubview: a wide view of a place, with invisible exits to its close-ups and far views
// that show from afar what was done behind them. The gazebo, the tunnel and the mushroom
// house (outside and in) are hubs as they stand; the fortress bridge adds its talk.
// Leans on the scene kit and the fog recipe.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/bridge/bridgearea.h"
#include "game/effects/recipes.h"
#include "game/shell/progress.h"

namespace sk::game::bridge {

// A far view: opaque at create while its condition holds, else transparent.
struct FarView {
  Picture picture;
  bool (*shown)(const Progress&);
};

// An exit: the hotspot, its scene, and whether the footsteps go with it.
struct HubExit {
  Spot spot;
  const char* target;
  bool footsteps = false;
};

struct HubLayout {
  const char* background;
  std::vector<FarView> farviews;
  std::vector<HubExit> exits;
  const char* exitKey;  // the delayed change's name in transitionStash
  // Fog drifting over the background, behind a cover drawn above it.
  std::optional<effects::FogUse> fog;
  std::optional<Picture> cover;
};

class HubView : public AreaScene {
 public:
  HubView(Game& game, std::string_view name, HubLayout layout);

 protected:
  // Background, fog and cover, far views, exits, then decorate() and the far views'
  // refresh; a hub with more to it overrides decorate and exitsopen.
  void build() final;
  virtual void decorate() {}
  virtual bool exitsopen() const { return true; }

 private:
  void onTouchexit(const HubExit& exit);

  HubLayout layout_;
  ExitSound* footsteps_ = nullptr;
};

// Registers `name` as a plain hub of `layout`.
void addHub(ScreenRegistry& registry, const std::string& name, const HubLayout& layout);

}  // namespace sk::game::bridge
