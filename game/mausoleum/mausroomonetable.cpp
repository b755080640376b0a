// Scene 45, the table of room one: the Token of Life lying there, and the vase that
// rocks until the Hammer breaks it, which gives the Talisman. Leans on mausrooms.h, the
// bar's pickup and use, and the engine's tweens.
#include "game/mausoleum/mausrooms.h"

#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Picture kTokenLife{"images/tokenoflifepickup.jpg", 110, 102, 174, 137};
constexpr Picture kVaseTalisman{"images/vasecrackedtalisman.jpg", 100, 82, 298, 99};
constexpr Picture kVaseEmpty{"images/vasecracked.jpg", 100, 82, 298, 99};
constexpr Spot kVaseSpot{131, 89, 303, 103};
constexpr Picture kWholeVase{"images/vaseontable.png", 100, 82, 301, 101};
constexpr Spot kHammerClip{112, 112, 290, 75};
constexpr int kHammerFrames = 8;
constexpr int kBreakAt = 650;
constexpr const char* kRockMessage = "The vase won't leave the table and there is something inside it.";

// The rock: each turn starts when the one before completes.
struct Turn {
  float to;
  int ms;
  const char* key;
};
// The middle turn goes from 20 to -20, twice the way of the others, so it gets 400 ms instead of
// 200 and keeps the same average pace; the whole rock lasts 800 ms.
constexpr Turn kRock[] = {{20, 200, "vaserocka"}, {-20, 400, "vaserockb"}, {0, 200, "vaserockc"}};

// The stored flags decide what the scene shows and what a touch does. Only ready_ lives outside
// them, and it guards nothing but the rocking.
class MausRoomOneTable : public MausScene {
 public:
  explicit MausRoomOneTable(Game& game) : MausScene(game, "mausroomonetable") {}

 protected:
  // ready_ goes back to 1 only when a rock runs to its end, so after one cut short the vase would
  // ignore a touch without the Hammer.
  void reset() override { ready_ = 1; }

  void build() override {
    breakSound_ = loadSound("sounds/break.mp3");
    background("images/mausroomtwotable.jpg");
    auto token = picture(kTokenLife);
    token->visible = state().tokenliferemove != 1;
    touchable(token, [this, t = token.get()](const TouchEvent&) {
      take(Item::tokenlife, t);
    });
    withTalisman_ = picture(kVaseTalisman, false);
    empty_ = picture(kVaseEmpty, false);
    hotspot(kVaseSpot, [this](const TouchEvent&) { touchVase(); });
    vase_ = picture(kWholeVase);
    hammer_ = clip(flickreel::numberedFrames("images/hammeranim", kHammerFrames, ".png"), kHammerClip);
    hammer_->hitTestable = true;
    // Comes last because it sets the alpha of all three vase pictures, which must exist by then.
    setVase();
  }

 private:
  void setVase() {
    const State& s = state();
    if (s.vasebroken != 1) return;
    withTalisman_->alpha = s.talismanremove == 0 ? 1.0f : 0.0f;
    empty_->alpha = s.talismanremove == 1 ? 1.0f : 0.0f;
    vase_->alpha = 0;
  }

  void touchVase() {
    State& s = state();
    // While the vase rocks, a touch without the Hammer matches no branch and does nothing. The
    // Hammer's branch ignores ready_, so the blow can land in the middle of a rock.
    if (ready_ == 1 && s.vasebroken == 0 && s.hammerselected == 0) {
      ready_ = 0;
      rock(0);
      popupmessage(game(), kRockMessage);
    } else if (s.vasebroken == 0 && s.hammerselected == 1) {
      blow();
    } else if (s.vasebroken == 1 && s.talismanremove == 0) {
      if (take(Item::talisman)) setVase();
    }
  }

  // Goes on through onComplete with the next index: 0, 1, 2 and then 3, which equals the size of
  // kRock and ends the chain instead of reading past the table.
  void rock(std::size_t step) {
    if (step == std::size(kRock)) {
      ready_ = 1;
      return;
    }
    const Turn& t = kRock[step];
    game().transitionStash().put(
        t.key, game().engine().time().tween(vase_, TweenTo{.rotation = t.to},
                                            {.time = ms(t.ms), .onComplete = [this, step] { rock(step + 1); }}));
  }

  // The vase is broken for good at the blow itself; the picture changes with the sound.
  void blow() {
    consumeitem(game(), Item::hammer);
    // Written before the animation, so a player who leaves within the 650 ms finds the vase broken
    // on the next visit, as setVase draws it.
    state().write(Key::vasebroken, 1);
    hammer_->visible = true;
    hammer_->play(14, flickreel::ClipOptions{.startFrame = 1, .endFrame = kHammerFrames, .loop = 1, .remove = true});
    game().timerStash().put("vasebreaka", game().engine().time().after(ms(kBreakAt), [this] {
      game().playsound(breakSound_);
      withTalisman_->alpha = 1;
      vase_->alpha = 0;
    }));
  }

  int ready_ = 1;
  SoundRef breakSound_;
  std::shared_ptr<Image> withTalisman_, empty_, vase_;
  std::shared_ptr<flickreel::Clip> hammer_;
};

}  // namespace

void addMausRoomOneTable(ScreenRegistry& registry) { registry.add<MausRoomOneTable>("mausroomonetable"); }

}  // namespace sk::game::mausoleum
