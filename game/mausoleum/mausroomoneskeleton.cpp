// Scene 46, the skeleton of room one: the Fossil put in its place opens it under a short
// orange flare and shows the Token of Wisdom inside. Leans on mausrooms.h, the bar and
// the flareburst recipe.
#include "game/mausoleum/mausrooms.h"

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Spot kSkeleton{329, 196, 238, 132};
constexpr Picture kFossilPlaced{"images/fossilplaced.jpg", 70, 70, 322, 210};
constexpr Picture kOpenWithToken{"images/skeletonopentoken.jpg", 94, 118, 136, 122};
constexpr Picture kOpenEmpty{"images/skeletonopen.jpg", 94, 118, 136, 122};
constexpr int kFlareRun = 1000;

// Two stored flags drive the scene: fossilplaced opens the skeleton and tokenwisdomremove tells
// whether the token is still inside. setSkeleton turns them into pictures, both when the scene is
// built and after each change.
class MausRoomOneSkeleton : public MausScene {
 public:
  explicit MausRoomOneSkeleton(Game& game) : MausScene(game, "mausroomoneskeleton") {}

 protected:
  void build() override {
    fossilSound_ = loadSound("sounds/fossil.mp3");
    revealSound_ = loadSound("sounds/reveal.mp3");
    flare_ = effects::flareburst(game().engine(), view(),
                                 {.type = "redflash",
                                  .image = effects::kFlareOrange,
                                  .tint = Color{1, 1, 1},
                                  .emitters = {{.name = "E5", .x = 183, .y = 64, .scale = 0.5f}}});
    background("images/mausroomoneskeleton.jpg");
    hotspot(kSkeleton, [this](const TouchEvent&) { touchSkeleton(); });
    fossil_ = picture(kFossilPlaced, false);
    withToken_ = picture(kOpenWithToken, false);
    empty_ = picture(kOpenEmpty, false);
    // Comes last because it dereferences the three pictures made above, which start hidden.
    setSkeleton();
  }

 private:
  void setSkeleton() {
    const State& s = state();
    // Until the Fossil is placed, all three pictures stay hidden and the background shows the
    // closed skeleton.
    if (s.fossilplaced != 1) return;
    fossil_->alpha = 1;
    shown(*withToken_, s.tokenwisdomremove == 0);
    shown(*empty_, s.tokenwisdomremove == 1);
  }

  void touchSkeleton() {
    State& s = state();
    // The selected Fossil is tested first, so the tap that places it never takes the token as
    // well; that needs a second tap.
    if (s.fossilselected == 1) {
      // Must precede setSkeleton, which reads this flag and would otherwise return without showing
      // anything.
      s.write(Key::fossilplaced, 1);
      game().playsound(fossilSound_);
      // Clears the selection too, so the next tap falls through to the token branch.
      consumeitem(game(), Item::fossil);
      flare_.start();
      setSkeleton();
      game().playsound(revealSound_);
      // The callback uses this scene's flare, so it is kept in the timer stash, which is cancelled
      // when the screen is left.
      game().timerStash().put("flarestopa", game().engine().time().after(ms(kFlareRun), [this] { flare_.stop(); }));
    } else if (s.fossilplaced == 1 && s.tokenwisdomremove == 0) {
      // With a full bar take fails and the token stays in view, ready for another try.
      if (take(Item::tokenwisdom)) setSkeleton();
    } else if (s.fossilplaced == 0) {
      // Once the token is gone no branch matches, and a tap does nothing.
      popupmessage(game(), "A piece is missing from the skeleton.");
    }
  }

  SoundRef fossilSound_, revealSound_;
  effects::Effect flare_;
  std::shared_ptr<Image> fossil_, withToken_, empty_;
};

}  // namespace

void addMausRoomOneSkeleton(ScreenRegistry& registry) { registry.add<MausRoomOneSkeleton>("mausroomoneskeleton"); }

}  // namespace sk::game::mausoleum
