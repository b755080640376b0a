// Scene 94, the zen garden's centre stone: three symbol slots, one per post, locked
// once their post is activated; a selector; and the reveal of the Shard of Honor with
// arcs and flares at the first creation after all three posts are activated.
#include <array>
#include <memory>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

// One symbol slot of the stone. Its stored position is 1 for empty, 2 for purple and 3 for red,
// and it can turn only while the linked post is not activated.
struct Slot {
  Key pos;
  Key activated;  // the linked post's
  const char* purple;
  const char* red;
  float y;
};
// Upper (blue post), middle (red post), lower (green post).
constexpr std::array<Slot, 3> kSlots = {{
    {Key::zensymbol1pos, Key::zenbluepostactivated, "images/zentoppurple.jpg", "images/zentopred.jpg", 123},
    {Key::zensymbol2pos, Key::zenredpostactivated, "images/zenmidpurple.jpg", "images/zenmidred.jpg", 167},
    {Key::zensymbol3pos, Key::zengreenpostactivated, "images/zenbotpurple.jpg", "images/zenbotred.jpg", 207},
}};
constexpr float kSlotX = 235, kSlotSize = 34;
constexpr Picture kRowTwo{"images/zenstonesym2.jpg", 50, 50, 234, 63};
constexpr Picture kRowThree{"images/zenstonesym3.jpg", 50, 50, 234, 63};
constexpr Picture kMarker{"images/zenselect.png", 64, 24, 234, 123};
constexpr Picture kShard{"images/shardofhonorpickup.jpg", 90, 200, 237, 142};
constexpr Picture kTaken{"images/shardofhonortaken.jpg", 90, 200, 237, 142};
// These names must match the emitters gathered into reveal_ in build(), which are looked up by
// name.
constexpr std::array<const char*, 4> kReveal = {"E5", "E6", "E2botarc", "E1botarc"};
constexpr Micros kRevealRun = ms(1500);
constexpr Micros kFadeIn = ms(400);

// Slot touches only store positions, which the posts compare with their wantSlot: purple above,
// red in the middle, empty below. Whether all posts are activated is examined by zenstonecheck()
// when the scene is built, so the reveal starts on entering and not on a touch.
class TempleZenStone : public AreaScene {
 public:
  explicit TempleZenStone(Game& game) : AreaScene(game, "templezenstone") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    reveal_ = effects::electricarcs(engine, view(), {{"E1botarc", 90, 190, 0.8f}, {"E2botarc", 380, 190, 0.8f}});
    // The loop reads a data member of the returned effect, which keeps that temporary alive until
    // the loop ends. Copying the flares in lets one effect start and stop all four emitters.
    for (const auto& flare : effects::flareburst(engine, view(),
                                                 {"redflash", effects::kFlareWhite, Color{0.8f, 0.8f, 1},
                                                  {{"E5", 190, 147, -45}, {"E6", 277, 147, -45}}})
                                 .emitters)
      reveal_.emitters.push_back(flare);
    twinkle_ = loadSound("sounds/twinkle.mp3");
    beep_ = loadSound("sounds/beepset.mp3");
    electric_ = loadSound("sounds/electric.mp3");

    background("images/templezenstone.jpg");
    for (std::size_t n = 0; n < kSlots.size(); ++n) {
      purple_[n] = picture({kSlots[n].purple, kSlotSize, kSlotSize, kSlotX, kSlots[n].y}, false);
      red_[n] = picture({kSlots[n].red, kSlotSize, kSlotSize, kSlotX, kSlots[n].y}, false);
      // The purple picture takes the touches for its slot in every position, even when it is
      // hidden because the slot is empty or red.
      purple_[n]->hitTestable = true;
      touchable(purple_[n], [this, n](const TouchEvent&) { slot(n); });
    }
    rowTwo_ = picture(kRowTwo, false);
    rowThree_ = picture(kRowThree, false);
    rowTwo_->hitTestable = true;
    touchable(rowTwo_, [this](const TouchEvent&) { selector(); });
    marker_ = picture(kMarker);
    shard_ = picture(kShard, false);
    // Unlike the slots and the selector, the shard is not made touchable while hidden, and
    // takeshard() does not check for the reveal itself.
    touchable(shard_, [this](const TouchEvent&) { takeshard(); });
    taken_ = picture(kTaken, false);
    zenstonecheck();
  }

 private:
  void slot(std::size_t n) {
    State& s = state();
    if (s.zenstonerevealed != 0) return;
    if (s.field(kSlots[n].activated) == 1) {
      popupmessage(game(), "The symbol is locked in place.");
      return;
    }
    game().playsound(beep_);
    // Steps 1 to 2 to 3 and back to 1, since 3 % 3 + 1 = 1.
    s.write(kSlots[n].pos, s.field(kSlots[n].pos) % 3 + 1);
    drawslot(n);
  }

  void selector() {
    State& s = state();
    if (s.zenstonerevealed != 0) return;
    game().playsound(twinkle_);
    s.write(Key::zentoppos, s.zentoppos % 3 + 1);
    drawselector();
  }

  void takeshard() {
    if (!pickupitem(game(), Item::honorshard)) return;
    // A pickup during the 400 ms fade would otherwise leave the tween raising the shard's alpha
    // after it was hidden.
    game().transitionStash().cancel("fadeinsharda");
    zenstonecheck();
  }

  // Serves both the build and the pickup. The saved-state checks come before the reveal on
  // purpose: on the revealing visit zenstonerevealed is still 0 there, so the shard stays hidden
  // until its fade-in, while later visits show it at once.
  void zenstonecheck() {
    State& s = state();
    if (s.zenstonerevealed == 1 && s.honorshardremove == 0) shard_->alpha = 1;
    if (s.zenstonerevealed == 1 && s.honorshardremove == 1) {
      shard_->alpha = 0;
      taken_->alpha = 1;
    }
    if (postsactivated(s) && s.zenstonerevealed == 0) {
      // Written before the effects run, so the reveal plays once and an interrupted one still
      // leaves the shard in place for the next visit.
      s.write(Key::zenstonerevealed, 1);
      for (const char* e : kReveal) reveal_[e]->start();
      game().playsound(electric_);
      game().timerStash().put("checkzena", game().engine().time().after(kRevealRun, [this] {
        // The fade starts from zero after 1500 ms, at the moment the arcs and flares stop.
        shard_->alpha = 0;
        game().transitionStash().put("fadeinsharda",
                                     game().engine().time().tween(shard_, TweenTo{.alpha = 1.0f}, {.time = kFadeIn}));
        for (const char* e : kReveal) reveal_[e]->stop();
      }));
    }
    // Each slot is drawn from its own key alone, so the order has no effect on the result.
    for (std::size_t n : {2u, 0u, 1u}) drawslot(n);
    drawselector();
  }

  void drawslot(std::size_t n) {
    const int pos = state().field(kSlots[n].pos);
    shown(*purple_[n], pos == 2);
    shown(*red_[n], pos == 3);
  }

  void drawselector() {
    const int pos = state().zentoppos;
    // Position 1 puts the marker at y 123, 2 at 167 and 3 at 207. The modulo keeps the index
    // inside the table for other values too.
    marker_->y = kSlots[static_cast<std::size_t>(pos - 1) % kSlots.size()].y;
    shown(*rowTwo_, pos == 2);
    shown(*rowThree_, pos == 3);
  }

  effects::Effect reveal_;  // the arcs, then the flares
  SoundRef twinkle_, beep_, electric_;
  std::array<std::shared_ptr<Image>, 3> purple_, red_;
  std::shared_ptr<Image> rowTwo_, rowThree_, marker_, shard_, taken_;
};

}  // namespace

void addTempleZenStone(ScreenRegistry& registry) { registry.add<TempleZenStone>("templezenstone"); }

}  // namespace sk::game::zen
