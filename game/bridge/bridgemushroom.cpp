// Scene 20, the giant mushroom by the bridge with a charm fixed to it: the knife cuts it,
// which hands over the charm and bares a scarab that a second touch takes. What shows
// follows from mushroomcut and scarabremove alone. Leans on the scene kit and
// the bar.
#include "game/bridge/bridgearea.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

constexpr Picture kScarab{"images/mushroomcutscarab.jpg", 144, 144, 160, 126};
constexpr Picture kEmptyCut{"images/mushroomcut.jpg", 144, 144, 160, 126};

class BridgeMushroom : public AreaScene {
 public:
  explicit BridgeMushroom(Game& game) : AreaScene(game, "bridgemushroom") {}

 protected:
  void build() override {
    cut_ = loadSound("sounds/cut.mp3");
    background("images/bridgemushrooms.jpg");
    scarab_ = picture(kScarab, false);
    empty_ = picture(kEmptyCut, false);
    // The scarab's picture is the one hotspot, transparent or not.
    scarab_->hitTestable = true;
    touchable(scarab_, [this](const TouchEvent&) { onTouchmushroom(); });
    refresh();
  }

 private:
  void onTouchmushroom() {
    State& s = state();
    if (s.mushroomcut == 0 && s.knifeselected == 1) {
      // The knife's slot is freed first, so the charm always finds room.
      consumeitem(game(), Item::knife);
      if (s.charmpickup == 0 && !pickupitem(game(), Item::charm)) return;
      game().playsound(cut_);
      s.write(Key::mushroomcut, 1);
      refresh();
    } else if (s.mushroomcut == 1 && s.scarabremove == 0) {
      if (pickupitem(game(), Item::scarab)) refresh();
    } else if (s.mushroomcut == 0) {
      popupmessage(game(), "A charm is firmly attached to the mushroom.");
    }
  }

  void refresh() {
    const State& s = state();
    if (s.mushroomcut == 0) return;
    scarab_->alpha = s.scarabremove == 0 ? 1.0f : 0.0f;
    empty_->alpha = s.scarabremove == 1 ? 1.0f : 0.0f;
  }

  SoundRef cut_;
  std::shared_ptr<Image> scarab_, empty_;
};

}  // namespace

void addBridgeMushroom(ScreenRegistry& registry) { registry.add<BridgeMushroom>("bridgemushroom"); }

}  // namespace sk::game::bridge
