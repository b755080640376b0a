// endthree: the three pages beyond the portal; leads to the credits. Nothing but the
// background and the story pager.
#include "game/story/story.h"
#include "game/shell/screens.h"

namespace sk::game::story {

namespace {

class EndThree : public PagedScreen {
 public:
  explicit EndThree(Game& game) : PagedScreen(game, "endthree") {}

 protected:
  void build() override {
    background("images/endbg3.jpg");
    buildPager(pagerUse("endthree", "endcredits"));
  }
};

}  // namespace

void addEndThree(ScreenRegistry& registry) { registry.add<EndThree>("endthree"); }

}  // namespace sk::game::story
