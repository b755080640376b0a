// Scene 41, the tome in the desk's drawer, a page missing: the Tome Page put back shows
// the page of symbols the stone dials want and unlocks journal page 8. Leans on the
// tunnel scene helpers, journalupdate and the bar.
#include "game/bridge/tunnelarea.h"
#include "game/scenery/journalupdate.h"
#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr Picture kPagePlaced{"images/tomepageplaced.jpg", 196, 250, 352, 128};
constexpr Spot kTome{313, 193, 251, 128};

class MushroomHouseBook : public AreaScene {
 public:
  explicit MushroomHouseBook(Game& game) : AreaScene(game, "mushroomhousebook") {}

 protected:
  void build() override {
    bookSound_ = loadSound("sounds/book.mp3");
    background("images/tome.jpg");
    page_ = picture(kPagePlaced, false);
    hotspot(kTome, [this](const TouchEvent&) { touchTome(); });
    clip_ = newjournalclip(game(), view());
    unlockPage();
    refresh();
  }

 private:
  void unlockPage() { journalupdate(game(), Key::journalmushroombook, state().tomepageplaced == 1, clip_); }
  void refresh() {
    if (state().tomepageplaced == 1) page_->alpha = 1;
  }

  void touchTome() {
    State& s = state();
    if (s.tomepageselected == 1) {
      consumeitem(game(), Item::tomepage);
      game().playsound(bookSound_);
      s.write(Key::tomepageplaced, 1);
      unlockPage();
      refresh();
    } else if (s.tomepageplaced == 0) {
      popupmessage(game(), "A page from the tome is missing.");
    } else {
      popupmessage(game(), "An array of symbols are marked in the tome.");
    }
  }

  SoundRef bookSound_;
  std::shared_ptr<Image> page_;
  std::shared_ptr<flickreel::Clip> clip_;
};

}  // namespace

void addMushroomHouseBook(ScreenRegistry& registry) { registry.add<MushroomHouseBook>("mushroomhousebook"); }

}  // namespace sk::game::tunnel
