// The hub pattern of hubview.h: every visit rebuilds the view from the flags, so a far
// view is decided once at create and stays as built.
#include "game/bridge/hubview.h"

#include <memory>

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

HubView::HubView(Game& game, std::string_view name, HubLayout layout)
    : AreaScene(game, name), layout_(std::move(layout)) {}

void HubView::build() {
  for (const HubExit& exit : layout_.exits)
    if (exit.footsteps && !footsteps_) footsteps_ = &exitSound(Dispose::disposehardstep);
  background(layout_.background);
  if (layout_.fog) effects::fogdrift(game().engine(), view(), *layout_.fog);
  if (layout_.cover) picture(*layout_.cover);
  std::vector<std::shared_ptr<Image>> far;
  for (const FarView& f : layout_.farviews) far.push_back(picture(f.picture, false));
  for (const HubExit& exit : layout_.exits)
    hotspot(exit.spot, [this, &exit](const TouchEvent&) { onTouchexit(exit); });
  decorate();
  for (std::size_t i = 0; i < far.size(); ++i)
    if (layout_.farviews[i].shown(state())) far[i]->alpha = 1;
}

void HubView::onTouchexit(const HubExit& exit) {
  if (!exitsopen()) return;
  leadto(exit.target, layout_.exitKey, exit.footsteps ? footsteps_ : nullptr);
}

void addHub(ScreenRegistry& registry, const std::string& name, const HubLayout& layout) {
  registry.add(name, [name, layout](Game& game) -> std::unique_ptr<Scene> {
    return std::make_unique<HubView>(game, name, layout);
  });
}

}  // namespace sk::game::bridge
