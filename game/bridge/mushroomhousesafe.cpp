// Scene 35, the wall safe in the mushroom house: dark until the nest's lamps are lit.
// Entered lit with the star wall showing exactly lines 4 and 6, it unlocks for good and
// sparkles; the first touch opens it, the next takes the Bucket. Unlocks journal page 4.
// Leans on the tunnel scene helpers, the recipes, journalupdate and the bar.
#include <array>

#include "engine/runtime/engine.h"
#include "game/bridge/tunnelarea.h"
#include "game/effects/recipes.h"
#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

// The sparkles, in the order they are made, and the tween that flies each into the safe.
struct Sparkle {
  const char* emitter;
  float x, y;
  const char* tween;
};
constexpr std::array<Sparkle, 6> kSparkles = {{
    {"E5", 158, 186, "flashtosafea"},
    {"E6", 186, 107, "flashtosafeb"},
    {"E7", 263, 112, "flashtosafec"},
    {"E8", 246, 237, "flashtosafed"},
    {"E9", 324, 163, "flashtosafee"},
    {"E10", 324, 77, "flashtosafef"},
}};
constexpr float kIntoSafeX = 179, kIntoSafeY = 59;
constexpr Micros kFlight = ms(1000);

effects::FlareVariant sparkles() {
  effects::FlareVariant v{"redflash", effects::kFlareWhite, Color{0.6f, 0.6f, 1}, {}};
  for (const Sparkle& s : kSparkles) v.emitters.push_back({s.emitter, s.x, s.y, -45, 0.5f});
  return v;
}

// The star lines the safe opens for, lines 1 to 6; the dots are not looked at.
constexpr std::array<int, 6> kLinesWanted = {0, 0, 0, 1, 0, 1};
constexpr std::array<Key, 6> kLineKeys = {Key::starsline1active, Key::starsline2active, Key::starsline3active,
                                          Key::starsline4active, Key::starsline5active, Key::starsline6active};

constexpr Picture kLitSafe{"images/mushroomhousesafelight.jpg", 342, 292, 223, 146};
constexpr Picture kBucket{"images/mushroomsafbucket.jpg", 170, 114, 222, 65};
constexpr Picture kEmptySafe{"images/mushroomsafetaken.jpg", 170, 114, 222, 65};

class MushroomHouseSafe : public AreaScene {
 public:
  explicit MushroomHouseSafe(Game& game) : AreaScene(game, "mushroomhousesafe") {}

 protected:
  void reset() override { ready_ = 1; }

  void build() override {
    sparkles_ = effects::flareburst(game().engine(), view(), sparkles());
    sparkleSound_ = loadSound("sounds/sparkle.mp3");
    chestSound_ = loadSound("sounds/chest.mp3");
    background("images/mushroomhousesafe.jpg");
    litSafe_ = picture(kLitSafe, false);
    // The safe's one hotspot, in every state, also while transparent.
    bucket_ = picture(kBucket, false);
    bucket_->hitTestable = true;
    touchable(bucket_, [this](const TouchEvent&) { touchSafe(); });
    emptySafe_ = picture(kEmptySafe, false);
    // The page comes with the light, before the safe is tried.
    journalupdate(game(), Key::journalmushroomsafe, state().goldeneggplaced == 1, newjournalclip(game(), view()));
    refresh();
  }

 private:
  void refresh() {
    State& s = state();
    if (s.goldeneggplaced == 0) return;
    litSafe_->alpha = 1;
    if (linesRight()) s.write(Key::mushroomsafeunlocked, 1);
    if (s.mushroomsafeunlocked == 1 && s.mushroomsafeopened == 0)
      for (auto it = kSparkles.rbegin(); it != kSparkles.rend(); ++it) sparkles_[it->emitter]->start();
    if (s.mushroomsafeopened == 1) {
      bucket_->alpha = s.bucketremove == 0 ? 1.0f : 0.0f;
      emptySafe_->alpha = s.bucketremove == 1 ? 1.0f : 0.0f;
    }
  }

  bool linesRight() {
    for (std::size_t k = 0; k < kLineKeys.size(); ++k)
      if (state().field(kLineKeys[k]) != kLinesWanted[k]) return false;
    return true;
  }

  void touchSafe() {
    State& s = state();
    if (s.mushroomsafeunlocked == 1 && s.bucketremove == 0 && s.mushroomsafeopened == 0) {
      open();
    } else if (s.mushroomsafeunlocked == 1 && s.bucketremove == 0 && ready_ == 1) {
      if (take(Item::bucket)) refresh();
    } else if (s.mushroomsafeunlocked == 0 && s.bucketremove == 0) {
      popupmessage(game(), "The safe is locked.");
    }
  }

  void open() {
    game().playsound(sparkleSound_);
    state().write(Key::mushroomsafeopened, 1);
    Scheduler& time = game().engine().time();
    for (const Sparkle& sp : kSparkles) {
      TweenOptions flight;
      flight.time = kFlight;
      flight.easing = Easing::Linear;
      if (&sp == &kSparkles.front()) flight.onComplete = [this] { arrived(); };
      game().transitionStash().put(sp.tween, time.tween(sparkles_[sp.emitter], TweenTo{.x = kIntoSafeX, .y = kIntoSafeY}, flight));
    }
    ready_ = 0;
  }

  // The sparkles are in the safe: the Bucket shows.
  void arrived() {
    for (auto it = kSparkles.rbegin(); it != kSparkles.rend(); ++it) sparkles_[it->emitter]->stop();
    ready_ = 1;
    bucket_->alpha = 1;
    game().playsound(chestSound_);
  }

  int ready_ = 1;
  SoundRef sparkleSound_, chestSound_;
  effects::Effect sparkles_;
  std::shared_ptr<Image> litSafe_, bucket_, emptySafe_;
};

}  // namespace

void addMushroomHouseSafe(ScreenRegistry& registry) { registry.add<MushroomHouseSafe>("mushroomhousesafe"); }

}  // namespace sk::game::tunnel
