// `morehelp`, reached from the hint screen's more-help button: a picture that opens the
// walkthrough video page (configured under [links] walkthrough) and a pulsing back
// arrow that returns to the hint screen. Leans on the menu frame.
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

constexpr Picture kBackground{"images/optionsbg.jpg", 480, 320, 240, 160};
constexpr Picture kWalkthrough{"images/walkthrough.jpg", 149, 99, 240, 160};
constexpr Picture kHeading{"images/walkthroughtext.png", 268, 45, 240, 80};
// The one back arrow that restarts a back sound still playing.
constexpr BackArrow kBack{72, 260, true, true, "hints", Registry::transitionStash, "onTouchbacka"};

class MoreHelp : public MenuScreen {
 public:
  explicit MoreHelp(Game& game) : MenuScreen(game, "morehelp") {}

 protected:
  void build() override {
    picture(kBackground);
    auto walkthrough = picture(kWalkthrough);
    picture(kHeading);
    backArrow(kBack);
    touchable(walkthrough, [this](const TouchEvent&) { openLink("walkthrough"); });
  }
};

}  // namespace

void addMoreHelp(ScreenRegistry& registry) { registry.add<MoreHelp>("morehelp"); }

}  // namespace sk::game::frontend
