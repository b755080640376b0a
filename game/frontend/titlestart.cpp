// `titlestart`, the splash of every run: starts the title music, shows the maker's logo
// and name on black, then drops the title card in and raises the pulsing touch card.
// A tap on either card leads to the title. Leans on the menu frame's tweens and timers.
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

constexpr Picture kBackground{"images/titlescreen.jpg", 480, 320, 240, 160};
constexpr Picture kTitleCard{"images/titlecard.png", 372, 208, 240, -150};
constexpr Picture kTouchCard{"images/titlecardtouch.png", 252, 52, 240, 350};
constexpr Picture kTouchWords{"images/titletouchtostart.png", 140, 32, 240, 350};
constexpr Picture kMakerLogo{"images/makerlogo.png", 76, 76, -72, 160};
constexpr Picture kMakerName{"images/makername.png", 270, 70, 277, 160, 0};

class TitleStart : public MenuScreen {
 public:
  explicit TitleStart(Game& game) : MenuScreen(game, "titlestart") {}

 protected:
  void early() override { game().starttitle(); }

  void build() override {
    picture(kBackground);
    titleCard_ = picture(kTitleCard);
    touchCard_ = picture(kTouchCard);
    words_ = picture(kTouchWords);
    // Hit-testable without a handler: it hides the cards but lets touches through.
    cover_ = game().engine().stage().newRect(&view(), 240, 160, 480, 320);
    cover_->fill = {0, 0, 0, 1};
    cover_->hitTestable = true;
    logo_ = picture(kMakerLogo);
    name_ = picture(kMakerName);

    tween("startlogoanimationa", logo_, {.x = 100}, ms(800));
    tween("startlogoanimationb", logo_, {.rotation = -180}, ms(1000));
    timer("startlogoanimation", ms(1000), [this] { showMakerName(); });
    pulse({{words_, {.width = 126, .height = 29}, "titlesngrowa"}},
          {{words_, {.width = 140, .height = 32}, "titlesengrowi"}});

    for (const auto& card : {titleCard_, touchCard_}) touchable(card, [this](const TouchEvent&) { leave(); });
  }

 private:
  // The timeline, one step a delayed call (1000, 3000, 4000 and 4500 ms).
  void showMakerName() {
    tween("makertxt", name_, {.alpha = 1}, ms(1000));
    timer("makertxt", ms(2000), [this] { fadeIntro(); });
  }

  void fadeIntro() {
    tween("fadetitleintroa", name_, {.alpha = 0}, ms(1000));
    tween("fadetitleintrob", logo_, {.alpha = 0}, ms(1000));
    tween("fadetitleintroc", cover_, {.alpha = 0}, ms(1000));
    timer("fadetitlesintroa", ms(1000), [this] { dropTitleCard(); });
  }

  void dropTitleCard() {
    // The logo's key again: its fade has just ended.
    tween("fadetitleintrob", titleCard_, {.y = 130}, ms(1500), Easing::OutQuad);
    timer("fadetitsssntroa", ms(500), [this] { raiseTouchCard(); });
  }

  void raiseTouchCard() {
    tween("fadetidntrob", words_, {.y = 270}, ms(1000), Easing::OutQuad);
    tween("fadetiffob", touchCard_, {.y = 267}, ms(1000), Easing::OutQuad);
  }

  void leave() {
    Game& g = game();
    g.fadetoscene("title", Registry::transitionStash, "onengineerdoortouch");
    g.playsound(state().menugosound);
  }

  std::shared_ptr<Image> titleCard_, touchCard_, words_, logo_, name_;
  std::shared_ptr<Rect> cover_;
};

}  // namespace

void addTitleStart(ScreenRegistry& registry) { registry.add<TitleStart>("titlestart"); }

}  // namespace sk::game::frontend
