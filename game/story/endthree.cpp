// endthree: the three pages beyond the portal; leads to the credits. Nothing but the
// background and the story pager.
#include "game/story/story.h"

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

std::unique_ptr<Scene> makeEndThree(Game& game) { return std::make_unique<EndThree>(game); }

}  // namespace sk::game::story
