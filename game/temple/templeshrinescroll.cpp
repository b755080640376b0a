// Scene 84, the shrine scroll: six dots that each touch turns on or off, and the shine
// marks of the dots that the figurine's glow falls on. Leans on temple.h.
#include "game/temple/templeshrinescroll.h"

#include <string>

#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/temple.h"

namespace sk::game::temple {

namespace {

constexpr float kDotSize = 26;

std::string layer(const char* stem, int n) { return "images/" + std::string(stem) + std::to_string(n + 1) + ".jpg"; }

class TempleShrineScroll : public AreaScene {
 public:
  explicit TempleShrineScroll(Game& game) : AreaScene(game, "templeshrinescroll") {}

 protected:
  void build() override {
    scrollSound_ = loadSound("sounds/scroll.mp3");
    background("images/templeshrinescroll.jpg");
    Stage& stage = game().engine().stage();
    for (auto* layerOf : {&dots_, &shines_, &shone_}) {
      const char* stem = layerOf == &dots_ ? "dot" : layerOf == &shines_ ? "shine" : "shinedot";
      for (int n = 0; n < 6; ++n) {
        auto img = stage.newImage(&view(), layer(stem, n), kDotSize, kDotSize);
        img->x = kShrineDots[n].x;
        img->y = kShrineDots[n].y;
        img->alpha = 0;
        (*layerOf)[n] = img;
      }
    }
    for (int n = 0; n < 6; ++n) {
      dots_[n]->hitTestable = true;
      touchable(dots_[n], [this, n](const TouchEvent&) { onDot(n); });
    }
    redraw();
  }

 private:
  void onDot(int n) {
    game().playsound(scrollSound_);
    State& s = state();
    s.write(kShrineDots[n].key, s.field(kShrineDots[n].key) == 1 ? 0 : 1);
    redraw();
  }

  // Shine marks are only ever shown: the glow cannot change while the scroll is open.
  void redraw() {
    const State& s = state();
    for (int n = 0; n < 6; ++n) {
      const DotLook look = dotlook(n, s.field(kShrineDots[n].key), s.shrinefigglowpos);
      shown(*dots_[n], look.dot);
      shown(*shone_[n], look.shone);
      if (look.shine) shines_[n]->alpha = 1;
    }
  }

  SoundRef scrollSound_;
  std::array<std::shared_ptr<Image>, 6> dots_, shines_, shone_;
};

}  // namespace

void addTempleShrineScroll(ScreenRegistry& registry) { registry.add<TempleShrineScroll>("templeshrinescroll"); }

}  // namespace sk::game::temple
