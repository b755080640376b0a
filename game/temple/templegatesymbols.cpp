// Scene 75, the tower of three golden symbols: a symbol activates only while the gate's
// settings (crystal, scroll dots, dragon colours) equal its row; a twinkle marks the
// matching one; all three reveal the Temple Key with star dust. Leans on temple.h.
#include "game/temple/templegatesymbols.h"

#include "game/hud/hud.h"
#include "game/temple/temple.h"

#include <array>

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

// Index 0 is symbol 1, so code that counts symbols from 1 subtracts 1. The pictures are created
// transparent and get alpha 1 once their symbol is active.
constexpr std::array<Picture, 3> kSymbols{{{"images/gatesymbol1active.jpg", 94, 62, 247, 52},
                                           {"images/gatesymbol2active.jpg", 94, 62, 247, 118},
                                           {"images/gatesymbol3active.jpg", 100, 62, 248, 181}}};
constexpr Picture kKey{"images/totemkey.jpg", 82, 36, 247, 232};
constexpr Picture kNiche{"images/totemkeytaken.jpg", 82, 36, 247, 232};
constexpr Key kActivated[3] = {Key::gatesymbol1activated, Key::gatesymbol2activated, Key::gatesymbol3activated};
constexpr Micros kRevealDelay = ms(1500);
constexpr Micros kKeyFadeTime = ms(400);
constexpr const char* kMarker = "flareoneE1";
constexpr const char* kDust = "flashE3";
constexpr const char* kPopup = "A tower of golden symbols.";

// Taps arrive in onSymbol() and onKey(), which change the progress and then call check(); that one
// method derives the pictures, the marker and the reveal from the stored values. build() ends with
// the same call, so a later creation draws the tower as it was left.
class TempleGateSymbols : public AreaScene {
 public:
  explicit TempleGateSymbols(Game& game) : AreaScene(game, "templegatesymbols") {}

 protected:
  void build() override {
    revealSound_ = loadSound("sounds/reveal.mp3");
    beepSound_ = loadSound("sounds/beepset.mp3");
    background("images/templegatesymbols.jpg");
    for (int n = 1; n <= 3; ++n) {
      symbols_[n - 1] = picture(kSymbols[n - 1], false);
      // A symbol must take its tap while it is still transparent, hence this flag.
      symbols_[n - 1]->hitTestable = true;
      touchable(symbols_[n - 1], [this, n](const TouchEvent&) { onSymbol(n); });
    }
    key_ = picture(kKey, false);
    touchable(key_, [this](const TouchEvent&) { onKey(); });
    niche_ = picture(kNiche, false);

    Engine& engine = game().engine();
    dust_ = effects::stardust(engine, view(), {.emitters = {{kDust, 245, 251}}});
    // Row 0 is just a starting place: check() moves the marker to the matching row whenever it
    // starts it.
    const auto& row = kSymbolRows[0];
    marker_ = effects::flaretwinkle(engine, view(), {.size = 30, .emitters = {{kMarker, row.markerX, row.markerY, 1.0f}}});
    check();
  }

 private:
  bool active(int n) { return state().field(kActivated[n - 1]) == 1; }

  void onSymbol(int n) {
    State& s = state();
    if (symbolmatches(s, n) && !active(n)) {
      symbols_[n - 1]->alpha = 1;
      game().playsound(beepSound_);
      s.write(kActivated[n - 1], 1);
      // Stopped before check() runs. The settings still match row n, but n is now active and no
      // other row can match, so check() leaves the marker off.
      marker_[kMarker]->stop();
      check();
    } else if (!active(n)) {
      popupmessage(game(), kPopup);
    }
  }

  void onKey() {
    if (!pickupitem(game(), Item::templekey)) return;
    game().transitionStash().cancel("templekeyfade");  // a key taken as it fades in stays gone
    check();
  }

  // The tower check: marker, active symbols, the key, and the reveal once all are active.
  void check() {
    State& s = state();
    Emitter& marker = *marker_[kMarker];
    // The order has no effect on the result, since at most one row can match.
    for (int n : {1, 3, 2}) {
      if (symbolmatches(s, n) && !active(n)) {
        marker.start();
        marker.x = kSymbolRows[n - 1].markerX;
        marker.y = kSymbolRows[n - 1].markerY;
        break;
      }
    }
    for (int n = 1; n <= 3; ++n)
      if (active(n)) symbols_[n - 1]->alpha = 1;
    // This shows the key even when it has been taken, and the last branch below hides it again. In
    // the pass that starts the reveal the flag is still 0 here, so the key stays transparent for
    // its fade.
    if (s.templegateunlocked == 1) key_->alpha = 1;
    const bool all = active(1) && active(2) && active(3);
    if (all && s.templekeyremove == 0 && s.templegateunlocked == 0) {
      reveal();
    } else if (all && s.templekeyremove == 1 && s.templegateunlocked == 1) {
      key_->alpha = 0;
      niche_->alpha = 1;
    }
  }

  void reveal() {
    // Written before the delay, so reveal() cannot run a second time and a creation from now on
    // shows the key at once.
    state().write(Key::templegateunlocked, 1);
    dust_[kDust]->start();
    game().timerStash().put("templekeyreveal", game().engine().time().after(kRevealDelay, [this] {
      TweenOptions fade;
      fade.time = kKeyFadeTime;
      // Stored under the name that onKey() cancels.
      game().transitionStash().put("templekeyfade", game().engine().time().tween(key_, TweenTo{.alpha = 1.0f}, fade));
      dust_[kDust]->stop();
    }));
    game().playsound(revealSound_);
  }

  SoundRef revealSound_, beepSound_;
  std::array<std::shared_ptr<Image>, 3> symbols_;
  std::shared_ptr<Image> key_, niche_;
  effects::Effect dust_, marker_;
};

}  // namespace

// All five settings must agree. Symbol 2, for example, needs crystal 3, left dots 3, right dots 0,
// left dragon 1 and right dragon 2.
bool symbolmatches(const Progress& p, int n) {
  const SymbolRow& r = kSymbolRows[n - 1];
  return p.templecrystalpos == r.crystal && p.leftscrollpos == r.leftDots && p.rightscrollpos == r.rightDots &&
         p.leftdragonpos == r.leftDragon && p.rightdragonpos == r.rightDragon;
}

void addTempleGateSymbols(ScreenRegistry& registry) { registry.add<TempleGateSymbols>("templegatesymbols"); }

}  // namespace sk::game::temple
