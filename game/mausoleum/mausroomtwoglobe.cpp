// Scene 49, the ornate globe: the Talisman set on top activates the symbol selector,
// which then cycles star, moon, earth with a ripple under the symbol shown; the Token of
// Solace lies beside it. Leans on mausrooms.h, the bar and the effects recipes.
#include "game/mausoleum/mausrooms.h"

#include <array>

#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/mausoleum/mausripples.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Picture kTokenSolace{"images/tokensolacepickup.jpg", 50, 50, 83, 107};
constexpr Picture kTalisman{"images/globetalisman.jpg", 58, 58, 254, 106};
// Index 0 to 2 stands for globesymbolpos 1 to 3. All three share one size and place, so a change
// of symbol is a cross-fade on the spot.
constexpr std::array<Picture, 3> kSymbols = {{{"images/globestar.jpg", 58, 52, 256, 193},
                                              {"images/globemoon.jpg", 58, 52, 256, 193},
                                              {"images/globeearth.jpg", 58, 52, 256, 193}}};
constexpr Spot kGlobeTop{94, 89, 253, 105};
constexpr Spot kSelector{91, 80, 254, 192};
constexpr int kFade = 400, kFlareRun = 1000;

// globesymbolpos carries the selector between visits: 0 is idle, 1 to 3 the symbol shown.
// touchGlobeTop sets it to 1, step moves it on, and the relic wall reads it to choose which cover
// may open.
class MausRoomTwoGlobe : public MausScene {
 public:
  explicit MausRoomTwoGlobe(Game& game) : MausScene(game, "mausroomtwoglobe") {}

 protected:
  void build() override {
    const State& s = state();
    mechSound_ = loadSound("sounds/mechattach.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    beepSound_ = loadSound("sounds/beepset.mp3");
    // One effect for each symbol, in the order of kSymbols and all at the same point, so
    // showSymbol and step can use one index for picture and ripple.
    ripples_ = symbolripples(game().engine(), view(),
                             {36, 36, 2, std::nullopt, {{{"starE1", 256, 190}, {"moonE1", 256, 190}, {"earthE1", 256, 190}}}});
    flare_ = effects::flareburst(game().engine(), view(),
                                 {.type = "redflash",
                                  .image = effects::kFlareOrange,
                                  .tint = Color{1, 0.6f, 0.6f},
                                  .emitters = {{.name = "E5", .x = 254, .y = 108, .scale = 0.5f}}});
    background("images/mausroomtwoglobe.jpg");
    auto token = picture(kTokenSolace);
    token->visible = s.tokensolaceremove != 1;
    touchable(token, [this, t = token.get()](const TouchEvent&) {
      take(Item::tokensolace, t);
    });
    talisman_ = picture(kTalisman, s.talismanplaced == 1);
    for (std::size_t i = 0; i < kSymbols.size(); ++i) symbols_[i] = picture(kSymbols[i], false);
    hotspot(kGlobeTop, [this](const TouchEvent&) { touchGlobeTop(); });
    hotspot(kSelector, [this](const TouchEvent&) { step(); });
    // Brings back the symbol of the last visit at once, without a fade; with 0 none appears.
    showSymbol(s.globesymbolpos);
  }

 private:
  void showSymbol(int pos) {
    // At 0 the index below would be -1, outside both arrays.
    if (pos < 1 || pos > 3) return;
    symbols_[pos - 1]->alpha = 1;
    ripples_[pos - 1].start();
  }

  void touchGlobeTop() {
    State& s = state();
    if (s.talismanselected == 1) {
      s.write(Key::talismanplaced, 1);
      flare_.start();
      consumeitem(game(), Item::talisman);
      // From here on step gets past its range check, so the selector answers touches.
      s.write(Key::globesymbolpos, 1);
      talisman_->alpha = 1;
      showSymbol(1);
      game().playsound(mechSound_);
      game().playsound(revealSound_);
      game().timerStash().put("globeflarea", game().engine().time().after(ms(kFlareRun), [this] { flare_.stop(); }));
    } else if (s.talismanplaced == 0) {
      popupmessage(game(), "An ornate globe. It appears to be more than just a decorative piece.");
    }
  }

  // No lock of its own: every touch steps at once, the last fade started decides.
  void step() {
    State& s = state();
    const int from = s.globesymbolpos;
    // Until the Talisman is set the position is 0 and the selector stays silent, without even a
    // message.
    if (from < 1 || from > 3) return;
    // Positions count from 1, so the remainder is taken before adding: 1 gives 2, 2 gives 3, and 3
    // gives 0 + 1 = 1.
    const int to = from % 3 + 1;
    // Written at the touch and not at the end of the fade, so leaving during the 400 ms still
    // keeps the new symbol.
    s.write(Key::globesymbolpos, to);
    game().playsound(beepSound_);
    auto& time = game().engine().time();
    game().transitionStash().put("globesymbola", time.tween(symbols_[from - 1], TweenTo{.alpha = 0.0f}, {.time = ms(kFade)}));
    game().transitionStash().put("globesymbolb", time.tween(symbols_[to - 1], TweenTo{.alpha = 1.0f}, {.time = ms(kFade)}));
    ripples_[to - 1].start();
    ripples_[from - 1].stop();
  }

  SoundRef mechSound_, revealSound_, beepSound_;
  std::array<effects::Effect, 3> ripples_;
  effects::Effect flare_;
  std::shared_ptr<Image> talisman_;
  std::array<std::shared_ptr<Image>, 3> symbols_;
};

}  // namespace

void addMausRoomTwoGlobe(ScreenRegistry& registry) { registry.add<MausRoomTwoGlobe>("mausroomtwoglobe"); }

}  // namespace sk::game::mausoleum
