// Scene 91, the zen garden's compartment: closed, with its popup, until the centre
// stone's reveal opens it; then it holds the Mallet.
#include <memory>

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/temple/zen.h"

namespace sk::game::zen {

namespace {

constexpr Picture kOpen{"images/zenchestopen.jpg", 332, 244, 288, 122};
constexpr Picture kMallet{"images/malletpickup.jpg", 154, 182, 235, 131};

// Both pictures follow two saved keys, zenstonerevealed and malletremove, through refresh(), so
// the compartment keeps no state of its own between visits.
class TempleZenCompartment : public AreaScene {
 public:
  explicit TempleZenCompartment(Game& game) : AreaScene(game, "templezencompartment") {}

 protected:
  void build() override {
    background("images/templezencompartment.jpg");
    open_ = picture(kOpen, false);
    mallet_ = picture(kMallet, false);
    // The hidden mallet doubles as the touch area of the closed compartment; without this the
    // locked message could not be reached.
    mallet_->hitTestable = true;
    touchable(mallet_, [this](const TouchEvent&) { touched(); });
    refresh();
  }

 private:
  // Once the compartment is open and the mallet gone, neither branch applies and the touch is
  // ignored.
  void touched() {
    const State& s = state();
    if (s.zenstonerevealed == 1 && s.malletremove == 0) {
      // Redraws only after a successful pickup, when malletremove should hide the mallet while the
      // open compartment stays.
      if (pickupitem(game(), Item::mallet)) refresh();
    } else if (s.zenstonerevealed == 0) {
      popupmessage(game(), "A design of colors and lines mark this locked compartment.");
    }
  }

  void refresh() {
    const State& s = state();
    shown(*open_, s.zenstonerevealed == 1);
    shown(*mallet_, s.zenstonerevealed == 1 && s.malletremove == 0);
  }

  std::shared_ptr<Image> open_, mallet_;
};

}  // namespace

void addTempleZenCompartment(ScreenRegistry& registry) { registry.add<TempleZenCompartment>("templezencompartment"); }

}  // namespace sk::game::zen
