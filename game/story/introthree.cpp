// introthree: the dark kingdom with a swirling glow, the intro's last page, and the
// switch to the game music as the screen goes black before scene 1. Leans on the
// portalswirl recipe and the pager.
#include "game/effects/recipes.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

class IntroThree : public PagedScreen {
 public:
  explicit IntroThree(Game& game) : PagedScreen(game, "introthree") {}

 protected:
  void build() override {
    effects::portalswirl(game().engine(), view(), effects::PortalUse::introthree);
    background("images/introkingdom.jpg");
    PagerUse use = pagerUse("introthree", "liongateafar");
    use.extra = [this] { game().titletogame(); };
    buildPager(std::move(use));
  }
};

}  // namespace

void addIntroThree(ScreenRegistry& registry) { registry.add<IntroThree>("introthree"); }

}  // namespace sk::game::story
