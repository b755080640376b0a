// Scene 88, the lantern room's right wall: its colour (turned from the left wall) and
// four symbols that each toggle low or high under a shared 400 ms lock. Nothing is
// judged here: the lantern room's door reads the wall at its next creation.
#include <array>
#include <memory>

#include "engine/runtime/engine.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

// Colours 2 to 4 (colour 1 is the background's own picture).
constexpr std::array<Picture, 3> kColours = {{{"images/rwallrotate1.jpg", 458, 204, 240, 127},
                                             {"images/rwallrotate2.jpg", 458, 204, 240, 127},
                                             {"images/rwallrotate3.jpg", 458, 204, 240, 127}}};
// One symbol: its picture, its fixed column and the progress key that holds 1 for low or 2 for
// high. The height is not stored but derived by heightof().
struct Symbol {
  const char* file;
  float x;
  Key pos;
};
// The file numbers run backwards against the keys: symbol 1 on the left uses rwallsymbol4.png.
constexpr std::array<Symbol, 4> kSymbols = {{{"images/rwallsymbol4.png", 65, Key::lanternrsymbol1pos},
                                            {"images/rwallsymbol3.png", 187, Key::lanternrsymbol2pos},
                                            {"images/rwallsymbol2.png", 292, Key::lanternrsymbol3pos},
                                            {"images/rwallsymbol1.png", 412, Key::lanternrsymbol4pos}}};
// A larger y is lower on the screen.
constexpr float kLow = 172, kHigh = 76;
// Exactly the fade out plus the fade in, 200 ms each.
constexpr Micros kLock = ms(400);
constexpr Micros kFade = ms(200);

// Any value other than 2 counts as low.
constexpr float heightof(int pos) { return pos == 2 ? kHigh : kLow; }

// The stored positions lead and the pictures follow: build() places the symbols from progress, and
// toggle() writes the new value at once, then redraws.
class TempleLanternsColorWall : public AreaScene {
 public:
  explicit TempleLanternsColorWall(Game& game) : AreaScene(game, "templelanternscolorwall") {}

 protected:
  void reset() override { lock_ = 1; }

  void build() override {
    twinkle_ = loadSound("sounds/twinkle.mp3");
    background("images/templelanternscolorwall.jpg");
    const State& s = state();
    for (std::size_t i = 0; i < kColours.size(); ++i)
      picture(kColours[i], s.lanternrightwallcolorpos == static_cast<int>(i) + 2);
    for (std::size_t n = 0; n < kSymbols.size(); ++n) {
      symbols_[n] = picture({kSymbols[n].file, 46, 42, kSymbols[n].x, heightof(s.field(kSymbols[n].pos))});
      touchable(symbols_[n], [this, n](const TouchEvent&) { toggle(n); });
    }
  }

 private:
  // The symbol fades out, jumps while it is transparent and fades in again. From 1, progress
  // becomes 2 at once, and 200 ms later y changes from 172 to 76.
  void toggle(std::size_t n) {
    if (lock_ != 1) return;
    game().playsound(twinkle_);
    lock_ = 0;
    Scheduler& time = game().engine().time();
    game().timerStash().put("rwallsymbollock", time.after(kLock, [this] { lock_ = 1; }));
    const Key key = kSymbols[n].pos;
    state().write(key, state().field(key) == 1 ? 2 : 1);
    TweenOptions out{.time = kFade};
    out.onComplete = [this, n, key] {
      // The stored value is still the one written by this toggle, as the lock outlasts the fade
      // out.
      symbols_[n]->y = heightof(state().field(key));
      game().transitionStash().put("rwallsymbolin",
                                   game().engine().time().tween(symbols_[n], TweenTo{.alpha = 1.0f}, {.time = kFade}));
    };
    // All four symbols share these stash names, which works because the lock lets one symbol
    // change at a time.
    game().transitionStash().put("rwallsymbolout", time.tween(symbols_[n], TweenTo{.alpha = 0.0f}, out));
  }

  int lock_ = 1;
  SoundRef twinkle_;
  std::array<std::shared_ptr<Image>, 4> symbols_;
};

}  // namespace

void addTempleLanternsColorWall(ScreenRegistry& registry) {
  registry.add<TempleLanternsColorWall>("templelanternscolorwall");
}

}  // namespace sk::game::zen
