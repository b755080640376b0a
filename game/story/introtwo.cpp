// introtwo: the king's throne room with its two burning torches, and the intro's second
// scene's one page; leads to introthree. Leans on the torchfire recipe and the pager.
#include "game/effects/recipes.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

class IntroTwo : public PagedScreen {
 public:
  explicit IntroTwo(Game& game) : PagedScreen(game, "introtwo") {}

 protected:
  void build() override {
    effects::torchfire(game().engine(), view(), effects::TorchUse::introtwo);
    background("images/introthrone.jpg");
    buildPager(pagerUse("introtwo", "introthree"));
  }
};

}  // namespace

void addIntroTwo(ScreenRegistry& registry) { registry.add<IntroTwo>("introtwo"); }

}  // namespace sk::game::story
