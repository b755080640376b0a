// endcredits: the credit lines fade in under the title logo, the last one pulses, and a
// touch from its fade-in on resets all progress and returns to the title with its music.
// Leans on the menu screen frame and the shell's resetprogress (which also fades to black
// and sets the change to the title).
#include <array>

#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

struct CreditLine {
  menu::Picture picture;
  bool chime;
};
constexpr std::array<CreditLine, 5> kLines = {{
    {{"images/creditprogram.png", 304, 36, 240, 120, 0}, true},
    {{"images/creditart.png", 101, 36, 139, 160, 0}, true},
    {{"images/creditdesign.png", 318, 31, 248, 200, 0}, true},
    {{"images/creditfour.png", 248, 36, 240, 240, 0}, false},
    {{"images/creditthanks.png", 234, 24, 240, 280, 0}, true},
}};
constexpr menu::Picture kLogo{"images/gametitle.png", 280, 74, 240, 60};
constexpr Micros kLineFade = ms(800);
constexpr Micros kBlinkHalf = ms(500);

class EndCredits : public menu::MenuScreen {
 public:
  explicit EndCredits(Game& game) : menu::MenuScreen(game, "endcredits") {}

 protected:
  void reset() override { finaltouch_ = 0; }

  void build() override {
    chime_ = loadSound("sounds/dragonon.mp3");
    auto bg = background("images/creditsbg.jpg");
    picture(kLogo);
    for (std::size_t k = 0; k < kLines.size(); ++k) lines_[k] = picture(kLines[k].picture);
    touchable(bg, [this](const TouchEvent&) { finish(); });
    fadeIn(0);
  }

 private:
  // Each line fades in when the one before has; the last one enables the final touch
  // and then pulses until the scene is left.
  void fadeIn(std::size_t k) {
    const bool last = k + 1 == kLines.size();
    if (kLines[k].chime) game().playsound(chime_);
    if (last) finaltouch_ = 1;
    tween("creditline" + std::to_string(k + 1), lines_[k], {.alpha = 1.0f}, kLineFade, Easing::Linear, [this, k, last] {
      if (!last) {
        fadeIn(k + 1);
        return;
      }
      blink(true);
    });
  }

  // Half a second out, half a second back (the frame's pulse beats at a second a half).
  void blink(bool out) {
    tween(out ? "creditpulseout" : "creditpulsein", lines_.back(), {.alpha = out ? 0.0f : 1.0f}, kBlinkHalf,
          Easing::Linear, [this, out] { blink(!out); });
  }

  void finish() {
    if (finaltouch_ != 1) return;
    game().resetprogress();
    game().gametotitle();
  }

  SoundRef chime_;
  std::array<std::shared_ptr<Image>, kLines.size()> lines_;
  int finaltouch_ = 0;
};

}  // namespace

void addEndCredits(ScreenRegistry& registry) { registry.add<EndCredits>("endcredits"); }

}  // namespace sk::game::story
