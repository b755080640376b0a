// Scene 59, the tomb's back wall: shows both side walls from afar and, the first time it
// is created with all four figures awake and both light patterns right, unlocks the tomb
// with four flares gathering into one and reveals the Earth Relic. Leans on the tomb's
// scene base and rules, the flare recipe, the bar and the popup.
#include <array>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

namespace {

// Ties a picture of the back wall to the progress key that shows it: build() creates the picture
// transparent, and check() makes it opaque when the key's field is 1.
struct Far {
  Picture look;
  Key shownBy;
};
// The far figures, then the far segments (lefbot2img and rightbot1img among them).
constexpr std::array<Far, 16> kFar = {{
    {{"images/archeractivatedafar.jpg", 40, 72, 20, 104}, Key::archeractivated},
    {{"images/scorpactivatedafar.jpg", 22, 40, 79, 139}, Key::scorpactivated},
    {{"images/ramactivatedafar.jpg", 22, 40, 404, 142}, Key::ramactivated},
    {{"images/fishactivatedafar.jpg", 40, 72, 460, 104}, Key::fishactivated},
    {{"images/afarleftop1.jpg", 22, 44, 26, 45}, Key::leftwalllinetop1},
    {{"images/afarlefttop2.jpg", 12, 36, 79, 94}, Key::leftwalllinetop2},
    {{"images/afarleftmid.jpg", 26, 14, 57, 119}, Key::leftwalllinemid},
    {{"images/afarleftright.jpg", 18, 14, 97, 134}, Key::leftwalllineright},
    {{"images/afarleftbot1.jpg", 22, 44, 19, 165}, Key::leftwalllinebot1},
    {{"images/afarleftbot2.jpg", 12, 36, 79, 184}, Key::leftwalllinebot2},
    {{"images/afarrighttop1.jpg", 12, 36, 404, 94}, Key::rightwalllinetop1},
    {{"images/afarrighttop2.jpg", 22, 44, 461, 45}, Key::rightwalllinetop2},
    {{"images/afarrightmid.jpg", 26, 14, 431, 121}, Key::rightwalllinemid},
    {{"images/afarrightleft.jpg", 18, 14, 386, 141}, Key::rightwalllineleft},
    {{"images/afarrightbot1.jpg", 12, 36, 404, 189}, Key::rightwalllinebot1},
    {{"images/afarrightbot2.jpg", 22, 44, 465, 171}, Key::rightwalllinebot2},
}};

constexpr Picture kRelic{"images/earthrelicpickup.jpg", 38, 38, 242, 137};
constexpr Spot kLeft{140, 175, 70, 150.5f};
constexpr Spot kRight{140, 175, 410, 151};

// The four figure flares (in the order they start) and the one at the centre.
constexpr std::array<const char*, 4> kFigureFlares = {"E8", "E7", "E6", "E5"};
// The meeting point of the four figure flares and the position of E9, one unit up and left of the
// relic's 242, 137, so the merged flare burns where the relic then fades in.
constexpr float kCentreX = 241, kCentreY = 136;
// Serves both as the delay between unlock steps and as the glide time of the flares, so the glides
// are due to end just as merge() is due to run.
constexpr Micros kStep = ms(1500);

// The emitter names are the lookup keys for flares_, so they must agree with kFigureFlares and
// with the "E9" used in merge() and reveal().
effects::FlareVariant flares() {
  return orangeflares({{"E5", 20, 106, -45, 0.8f},
                       {"E6", 79, 140, -45, 0.6f},
                       {"E7", 405, 140, -45, 0.6f},
                       {"E8", 465, 109, -45, 0.8f},
                       {"E9", kCentreX, kCentreY, -45, 1}});
}

class MausTombInside : public AreaScene {
 public:
  explicit MausTombInside(Game& game) : AreaScene(game, "maustombinside") {}

 protected:
  void build() override {
    flares_ = effects::flareburst(game().engine(), view(), flares());
    sparkle_ = loadSound("sounds/sparkle.mp3");
    gliss_ = loadSound("sounds/gliss.mp3");
    background("images/maustombinside.jpg");
    for (std::size_t k = 0; k < kFar.size(); ++k) far_[k] = picture(kFar[k].look, false);
    relic_ = picture(kRelic, false);
    // The relic starts transparent but must still take touches, since touchRelic() also answers
    // with the hint while the tomb is locked.
    relic_->hitTestable = true;
    touchable(relic_, [this](const TouchEvent&) { touchRelic(); });
    hotspot(kLeft, [this](const TouchEvent&) { leadto("maustombinsideleft", "maustombinsideleftc"); });
    hotspot(kRight, [this](const TouchEvent&) { leadto("maustombinsideright", "maustombinsiderightc"); });
    if (state().relicearthremove == 1) relic_->visible = false;
    // Runs last because it needs far_ and relic_ filled and may start the unlock sequence on
    // flares_.
    check();
  }

 private:
  void check() {
    State& s = state();
    // Covers a return visit with the relic still here. It is tested before unlock() sets the key,
    // so on the unlocking visit the relic stays transparent until reveal() fades it in.
    if (s.tombunlocked == 1 && s.relicearthremove == 0) relic_->alpha = 1;
    // tombopens() requires tombunlocked to be 0 and unlock() sets it to 1, so later visits skip
    // the sequence.
    if (tombopens(s)) unlock();
    for (std::size_t k = 0; k < kFar.size(); ++k)
      if (s.field(kFar[k].shownBy) == 1) far_[k]->alpha = 1;
  }

  // Locked gives the hint, unlocked with the relic untaken gives the relic, and unlocked with it
  // taken does nothing.
  void touchRelic() {
    State& s = state();
    if (s.tombunlocked == 1 && s.relicearthremove == 0) {
      take(Item::relicearth, relic_.get());
    } else if (s.tombunlocked == 0) {
      popupmessage(game(), "The ancient markings on the wall illuminate the tomb.");
    }
  }

  // The unlock sequence: each step registers the next 1500 ms on.
  void unlock() {
    // Written before any timer starts, so the unlock does not depend on the sequence finishing.
    // From here gather() is due at 1500 ms, merge() at 3000 and reveal() at 4500.
    state().write(Key::tombunlocked, 1);
    for (const char* e : kFigureFlares) flares_[e]->start();
    game().playsound(sparkle_);
    later("tombunlockb", [this] { gather(); });
  }

  void gather() {
    Scheduler& time = game().engine().time();
    for (const char* e : kFigureFlares) {
      TweenOptions glide;
      glide.time = kStep;
      // The flare's name gives each tween its own stash entry, such as tombflareE8, so the four
      // glides are not filed under one name.
      game().transitionStash().put(std::string("tombflare") + e,
                                   time.tween(flares_[e], TweenTo{.x = kCentreX, .y = kCentreY}, glide));
    }
    game().playsound(gliss_);
    later("tombunlockc", [this] { merge(); });
  }

  void merge() {
    // The centre flare starts before the four stop, so it takes over at the point they have glided
    // to.
    flares_["E9"]->start();
    for (const char* e : kFigureFlares) flares_[e]->stop();
    later("tombunlockd", [this] { reveal(); });
  }

  void reveal() {
    flares_["E9"]->stop();
    TweenOptions fade;
    fade.time = ms(400);
    game().transitionStash().put("tombrelicfade", game().engine().time().tween(relic_, TweenTo{.alpha = 1.0f}, fade));
  }

  // Schedules fn one kStep from now and files the timer in the game's timer stash under name; each
  // step of the sequence uses a different name.
  void later(const std::string& name, std::function<void()> fn) {
    game().timerStash().put(name, game().engine().time().after(kStep, std::move(fn)));
  }

  effects::Effect flares_;
  SoundRef sparkle_, gliss_;
  // Shares its index with kFar: far_[k] is the picture of row k, which is how check() pairs it
  // with its key.
  std::array<std::shared_ptr<Image>, kFar.size()> far_;
  std::shared_ptr<Image> relic_;
};

}  // namespace

void addMausTombInside(ScreenRegistry& registry) { registry.add<MausTombInside>("maustombinside"); }

}  // namespace sk::game::tomb
