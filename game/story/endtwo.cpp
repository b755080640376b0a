// endtwo: two pages before the glowing portal home, which opens with the second page; the
// portal and the last page both leave by the pager's one way out, so the portal sound
// starts once however close together the two taps come. Leans on portalswirl and the pager.
#include "game/effects/recipes.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

class EndTwo : public PagedScreen {
 public:
  explicit EndTwo(Game& game) : PagedScreen(game, "endtwo") {}

 protected:
  void reset() override { portalopen_ = 0; }

  void build() override {
    effects::portalswirl(game().engine(), view(), effects::PortalUse::endtwo);
    ExitSound& portalsound = exitSound(Dispose::disposeendportal);
    background("images/endbg2.jpg");
    // Spans x 151 to 255 and y -39 to 133: the top of the portal, not its glow below.
    hotspot(203, 47, 104, 172, [this](const TouchEvent&) {
      if (portalopen_ == 1) pager()->leave();
    });
    PagerUse use = pagerUse("endtwo", "endthree");
    use.extra = [&portalsound] { portalsound.start(4); };
    use.onPageStart = [this](int page) {
      if (page == 2) portalopen_ = 1;
    };
    buildPager(std::move(use));
  }

 private:
  int portalopen_ = 0;
};

}  // namespace

void addEndTwo(ScreenRegistry& registry) { registry.add<EndTwo>("endtwo"); }

}  // namespace sk::game::story
