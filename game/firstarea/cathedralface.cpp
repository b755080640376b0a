// Scene 17, the stone face in the cathedral: dead stone until the hall's activation,
// then white fire in its eyes and ten lines that end in the Shard of Strength and the
// fortress key. Leans on the scene kit, stonefacedialogue and the torch
// fire recipe.
#include "game/effects/recipes.h"
#include "game/firstarea/cathedralarea.h"
#include "game/scenery/scenery.h"
#include "game/scenery/stonefacedialogue.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::cathedral {

namespace {

constexpr Picture kEyes{"images/catheyeslit.jpg", 166, 190, 237, 95};
constexpr Spot kFace{127, 163, 245, 98};

// The condition captures game by reference and reads the state when it is called, not when the
// scene is made; game therefore has to outlive the dialogue. Line numbers run from 1 to 10, and
// the closing number 11 follows on.
StoneFaceParams faceParams(Game& game) {
  return {
      .counter = Key::diagstonetelvonus,
      .lines = {{1, "So the crystals burn again, and I wake."},
                {2, "I am Telvonus. I have kept watch over this kingdom since its first stone."},
                {3, "Darkness shattered the great crystal, and the kingdom fell silent."},
                {4, "Its light lives on in three shards: the shards of strength, spirit and honor."},
                {5, "Bring the three together once more, and the kingdom will be restored."},
                {6, "Beyond the fortress gate stands the altar where the shards must rest."},
                {7, "The gate is sealed, and only its own key will open it."},
                {8, "The shard of strength has slept here beside me through the long dark."},
                {9, "You have woken me. You are worthy of what I guard."},
                {10, "Take the Shard of Strength and the Fortress Key. Go, and restore the kingdom."}},
      .closing = {11},
      .condition = [&game] { return game.state().telvonusactivated == 1; },
      .voice = StoneFaceParams::Voice::onOpen,
      .rewardFrom = 9,
      .reward = {Item::redshard, Item::fortresskey},
  };
}

class CathedralFace : public AreaScene {
 public:
  explicit CathedralFace(Game& game) : AreaScene(game, "cathedralface"), dialogue_(game, faceParams(game)) {}

 protected:
  void build() override {
    const effects::Effect fire = effects::torchfire(game().engine(), view(), effects::TorchUse::cathedralface);
    auto voice = loadSound("sounds/npc.mp3");
    background("images/cathedralface.jpg");
    auto eyes = picture(kEyes, false);
    dialogue_.build(view(), voice);
    touchable(dialogue_.arrow(), [this](const TouchEvent&) { dialogue_.onToucharrow(); });
    hotspot(kFace, [this](const TouchEvent&) { onTouchface(); });
    dialogue_.start();
    // Read once, while the scene is built: eyes and fire follow the value found now, and a later
    // change shows on the next build.
    if (state().telvonusactivated == 1) {
      eyes->alpha = 1;
      fire.start();
    }
  }

 private:
  void onTouchface() {
    const State& s = state();
    if (s.diagstonetelvonus != 0) return;
    if (s.telvonusactivated == 1)
      dialogue_.open(1);
    else
      popupmessage(game(), "A stone face gazes through you.");
  }

  // Made once with the scene object; build then hands it the view and the voice, and only after
  // that asks for its arrow and calls start.
  StoneFaceDialogue dialogue_;
};

}  // namespace

void addCathedralFace(ScreenRegistry& registry) { registry.add<CathedralFace>("cathedralface"); }

}  // namespace sk::game::cathedral
