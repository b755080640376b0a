// Scene 6, the lion plates: four concentric plates, each turned a quarter turn clockwise
// by its corner button, one press at a time. All four at home unlocks the puzzle for
// good: arcs and flares play and the centre cap opens on the ornate key.
#include <array>
#include <string>

#include "game/firstarea/firstarea.h"
#include "game/scenery/scenery.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::firstarea {

namespace {

// A button turns its plate; its picture is its touch area, shown while the plate turns.
// `stem` names its press timer and its plate's tweens in the registries.
struct Button {
  const char* stem;
  Picture push;
  Key position;
  Picture plate;
};

constexpr std::array<Button, 4> kButtons = {{
    {"ontopleftbtn", {"images/topleftlionbtnpush.jpg", 80, 80, 90, 80}, Key::lionplate1pos,
     {"images/lionpuzzleplate1.png", 194, 194, 241, 143}},
    {"ontoprightbtn", {"images/toprightlionbtnpush.jpg", 80, 80, 388, 79}, Key::lionplate2pos,
     {"images/lionpuzzleplate2.png", 144, 144, 241, 143}},
    {"onbotrightbtn", {"images/botrightlionbtnpush.jpg", 80, 80, 388, 201}, Key::lionplate3pos,
     {"images/lionpuzzleplate3.png", 102, 102, 241, 143}},
    {"onbotleftbtn", {"images/botleftlionbtnpush.jpg", 80, 80, 90, 201}, Key::lionplate4pos,
     {"images/lionpuzzleplate4.png", 70, 70, 241, 143}},
}};

constexpr Picture kConnector{"images/lionpuzzleconnector.png", 26, 28, 296, 56};
constexpr Picture kTopCap{"images/lionpuzzletop.png", 50, 50, 241, 142};
constexpr Picture kEmptiedCap{"images/lionpuzzletopreveal.png", 50, 50, 241, 142};
constexpr Picture kKeyCap{"images/lionpuzzletopkeyreveal.png", 50, 50, 241, 142};

// The emitters the solve starts at once; "E4", at the cap, follows.
constexpr std::array<const char*, 6> kSolveEmitters = {"E1", "E1botarc", "E2", "E2botflare", "E3", "E3botflare"};

constexpr Micros kTurn = ms(800);
constexpr Micros kCapFlare = ms(1200);
constexpr Micros kSolveEffects = ms(1500);
constexpr Micros kKeyShown = ms(1200);  // after the cap's flare starts

constexpr float rotationOf(int position) { return static_cast<float>(position - 1) * 90.0f; }

class WoodBridgeLionPuzzle : public AreaScene {
 public:
  explicit WoodBridgeLionPuzzle(Game& game) : AreaScene(game, "woodbridgelionpuzzle") {}

 protected:
  void reset() override { lionpuzzleready_ = 1; }

  void build() override {
    State& s = state();
    game().startrain();
    pushSound_ = loadSound("sounds/lionpuzzlepush.mp3");
    electricSound_ = loadSound("sounds/electric.mp3");
    chimeSound_ = loadSound("sounds/chime.mp3");

    // Before the pictures; the particles still draw above them.
    Engine& engine = game().engine();
    arcs_ = effects::electricarcs(engine, view(), effects::ArcUse::woodbridgelionpuzzle);
    flares_ = effects::flareburst(engine, view(), effects::FlareUse::woodbridgelionpuzzle);

    background("images/lionpuzzle.jpg");
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
      plates_[k] = picture(kButtons[k].plate);
      plates_[k]->rotation = rotationOf(s.field(kButtons[k].position));
    }
    picture(kConnector);
    picture(kTopCap);
    emptiedCap_ = picture(kEmptiedCap, s.ornatekeyremove == 1);
    // Not hit-testable: it takes touches only while shown.
    keyCap_ = picture(kKeyCap, s.lionpuzzleunlocked == 1 && s.ornatekeyremove == 0);
    touchable(keyCap_, [this](const TouchEvent&) { takeKey(); });
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
      buttons_[k] = picture(kButtons[k].push, false);
      buttons_[k]->hitTestable = true;
      touchable(buttons_[k], [this, k](const TouchEvent&) { press(k); });
    }
  }

 private:
  // The transition lock is tested first, by the handler rule.
  void press(std::size_t k) {
    State& s = state();
    if (lionpuzzleready_ != 1 || s.lionpuzzleunlocked != 0) return;
    const Button& b = kButtons[k];
    game().playsound(pushSound_);
    buttons_[k]->alpha = 1;
    lionpuzzleready_ = 0;
    Scheduler& time = game().engine().time();
    game().timerStash().put(std::string(b.stem) + "a", time.after(kTurn, [this] { afterPress(); }));

    // Always clockwise: the snap to 0 at home undoes the 360 the turn from 4 left.
    const int p = s.field(b.position);
    if (p == 1) plates_[k]->rotation = 0;
    TweenOptions turn;
    turn.time = kTurn;
    turn.easing = Easing::Linear;
    const char* letter = p == 1 ? "a" : p == 2 ? "b" : "c";
    game().transitionStash().put(std::string(b.stem) + letter,
                                 time.tween(plates_[k], TweenTo{.rotation = rotationOf(p) + 90.0f}, turn));
    // Persisted at once, so leaving mid-turn keeps the press.
    s.write(b.position, p % 4 + 1);
  }

  void afterPress() {
    for (auto& b : buttons_) b->alpha = 0;
    check();
    lionpuzzleready_ = 1;
  }

  void check() {
    const State& s = state();
    for (const Button& b : kButtons)
      if (s.field(b.position) != 1) return;
    solve();
  }

  void solve() {
    state().write(Key::lionpuzzleunlocked, 1);
    game().playsound(electricSound_);
    for (const char* name : kSolveEmitters) emitter(name)->start();
    Scheduler& time = game().engine().time();
    game().timerStash().put("checkifcorrecta", time.after(kSolveEffects, [this] {
      for (const char* name : kSolveEmitters) emitter(name)->stop();
    }));
    game().timerStash().put("checkifcorrectn", time.after(kCapFlare, [this] {
      emitter("E4")->start();
      game().playsound(chimeSound_);
      game().timerStash().put("checkifcorrectaan", game().engine().time().after(kKeyShown, [this] {
        emitter("E4")->stop();
        keyCap_->alpha = 1;
      }));
    }));
  }

  void takeKey() {
    if (!pickupitem(game(), Item::ornatekey)) return;
    keyCap_->alpha = 0;
    emptiedCap_->alpha = 1;
  }

  std::shared_ptr<Emitter> emitter(const char* name) const {
    if (auto e = arcs_[name]) return e;
    return flares_[name];
  }

  int lionpuzzleready_ = 1;
  SoundRef pushSound_, electricSound_, chimeSound_;
  effects::Effect arcs_, flares_;
  std::array<std::shared_ptr<Image>, 4> plates_, buttons_;
  std::shared_ptr<Image> emptiedCap_, keyCap_;
};

}  // namespace

void addWoodBridgeLionPuzzle(ScreenRegistry& registry) { registry.add<WoodBridgeLionPuzzle>("woodbridgelionpuzzle"); }

}  // namespace sk::game::firstarea
