// `title`, the main menu: the title painting with drifting fog and a glowing window, the
// logo and four buttons sliding in and pulsing. Start (Continue once a game has begun)
// goes to the saved scene; one tap per visit. Leans on the menu frame and `fogdrift`.
#include "game/effects/recipes.h"
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

enum Pic { windowglow, logo, startbg, start, continuepic, optionsbg, options, howtoplaybg, howtoplay, moregames, kPicCount };

// A picture above the fog; those with keys slide in from where they are placed and
// back there when a button acts.
struct TitlePicture {
  Picture pic;
  bool vertical;
  float to;
  const char* inKey;
  const char* outKey;
};

// In drawing order, above the background and the fog.
constexpr TitlePicture kPictures[kPicCount] = {
    {{"images/titlescreenwindow.jpg", 238, 226, 139, 183, 0}, false, 139, nullptr, nullptr},
    {{"images/gametitle.png", 260, 74, 340, -100}, true, 70, "titlegodown", "titleown"},
    {{"images/titleselectionbg.png", 172, 52, 680, 135}, false, 380, "startgorighfft", "startighfft"},
    {{"images/titlestart.png", 116, 38, 680, 135}, false, 380, "startgoright", "startgight"},
    {{"images/titlecontinue.png", 104, 36, 680, 135, 0}, false, 380, "startgorightb", "startghtb"},
    {{"images/titleselectionbg.png", 172, 52, 680, 200}, false, 380, "optiongoleftff", "optioeftff"},
    {{"images/titleoptions.png", 106, 48, 680, 200}, false, 380, "optiongoleft", "optioleft"},
    {{"images/titleselectionbg.png", 172, 52, 680, 265}, false, 380, "staddightf", "staddhtf"},
    {{"images/titlehowtoplay.png", 165, 40, 680, 265}, false, 380, "startgorightf", "starightf"},
    {{"images/titlemoregames.png", 154, 34, -100, 270}, false, 100, "moregamesup", "moregesup"},
};

constexpr Micros kSlideIn = ms(1000);
constexpr Micros kSlideOut = ms(500);

// The pulse: titlescreengrow1, then titlescreengrow2; Start's tween leads each half.
struct PulseRow {
  Pic pic;
  TweenTo grow1;
  const char* key1;
  TweenTo grow2;
  const char* key2;
};
const PulseRow kPulse[] = {
    {start, {.width = 104, .height = 34}, "titlescreengrowa", {.width = 116, .height = 38}, "titlescreengrowi"},
    {continuepic, {.width = 94, .height = 32}, "titlescreengrowc", {.width = 104, .height = 36}, "titlescreengrowk"},
    {howtoplay, {.width = 149, .height = 36}, "titldddgrowj", {.width = 165, .height = 40}, "titlescssngrowj"},
    {options, {.width = 95, .height = 43}, "titlescreengrowe", {.width = 106, .height = 48}, "titlescreengrowm"},
    {moregames, {.width = 139, .height = 31}, "titlescreengrowg", {.width = 154, .height = 34}, "titlescreengrowo"},
    {windowglow, {.alpha = 1}, "titlescrebb", {.alpha = 0}, "titlescrebbc"},
};

// The buttons that leave for a menu screen, with the key of their delayed change.
struct MenuButton {
  Pic pic;
  const char* target;
  const char* key;
};
constexpr MenuButton kMenuButtons[] = {
    {options, "options", "onTouchOptionsa"},
    {howtoplay, "howtoplay", "onTouchOptionsa"},
    {moregames, "moregames", "onTouchMoregamesa"},
};

class Title : public MenuScreen {
 public:
  explicit Title(Game& game) : MenuScreen(game, "title") {}

 protected:
  void reset() override { tapped_ = 0; }

  void build() override {
    picture({"images/titlescreen.jpg", 480, 320, 240, 160});
    // Each fog emitter in a group of its own, just above the background.
    effects::fogdrift(game().engine(), view(), effects::FogUse::title);
    for (int i = 0; i < kPicCount; ++i) pics_[i] = picture(kPictures[i].pic);

    slide(true);
    PulseHalf grow1, grow2;
    for (const PulseRow& row : kPulse) {
      grow1.push_back({pics_[row.pic], row.grow1, row.key1});
      grow2.push_back({pics_[row.pic], row.grow2, row.key2});
    }
    pulse(std::move(grow1), std::move(grow2));

    // Start stays hit-testable at alpha 0: it takes the touches meant for Continue.
    pics_[start]->hitTestable = true;
    touchable(pics_[start], [this](const TouchEvent&) { onStart(); });
    for (const MenuButton& b : kMenuButtons)
      touchable(pics_[b.pic], [this, b](const TouchEvent&) { onMenuButton(b); });

    if (state().scene > 0) {
      pics_[continuepic]->alpha = 1;
      pics_[start]->alpha = 0;
    }
  }

 private:
  // In: to each picture's place on the menu; out: back to where it was placed.
  void slide(bool in) {
    for (int i = 0; i < kPicCount; ++i) {
      const TitlePicture& p = kPictures[i];
      if (!p.inKey) continue;
      const float to = in ? p.to : p.vertical ? p.pic.y : p.pic.x;
      tween(in ? p.inKey : p.outKey, pics_[i], p.vertical ? TweenTo{.y = to} : TweenTo{.x = to},
            in ? kSlideIn : kSlideOut, in ? Easing::OutQuad : Easing::InQuad);
    }
  }

  void onStart() {
    if (tapped_) return;
    Game& g = game();
    g.playsound(state().menugosound);
    tapped_ = 1;
    g.gotoscenebynumber();
    slide(false);
    // A new game keeps the title music into the intro, whose last page switches.
    if (state().scene > 0) g.titletogame();
  }

  void onMenuButton(const MenuButton& b) {
    if (tapped_) return;
    Game& g = game();
    g.playsound(state().menugosound);
    slide(false);
    tapped_ = 1;
    g.fadetoscene(b.target, Registry::transitionStash, b.key);
  }

  std::shared_ptr<Image> pics_[kPicCount];
  int tapped_ = 0;  // the one-tap lock of this visit
};

}  // namespace

void addTitle(ScreenRegistry& registry) { registry.add<Title>("title"); }

}  // namespace sk::game::frontend
