// Scene 51, the upper cabinet reached by the Ladder: the first tap opens it for good and
// unlocks journal page 7; the Fossil lies on its shelf. Leans on mausrooms.h, the bar
// and journalupdate.
#include "game/mausoleum/mausrooms.h"

#include "game/scenery/journalupdate.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Spot kCabinet{193, 183, 253, 145};
constexpr Picture kOpen{"images/maustopcabinet2.jpg", 236, 320, 246, 160};
constexpr Spot kCabinetClip{236, 320, 246, 160};
constexpr Picture kFossilTaken{"images/fossiltaken.jpg", 54, 38, 245, 201};

class MausRoomTwoRightWall : public MausScene {
 public:
  explicit MausRoomTwoRightWall(Game& game) : MausScene(game, "mausroomtworightwall") {}

 protected:
  void build() override {
    doorSound_ = loadSound("sounds/door.mp3");
    background("images/mausroomtworightwall.jpg");
    hotspot(kCabinet, [this](const TouchEvent&) { touchCabinet(); });
    open_ = picture(kOpen, false);
    clip_ = clip({"images/maustopcabinet1.jpg", "images/maustopcabinet2.jpg"}, kCabinetClip);
    clip_->hitTestable = true;
    taken_ = picture(kFossilTaken, false);
    journal_ = newjournalclip(game(), view());
    unlockpage();
    setCabinet();
  }

 private:
  void unlockpage() { journalupdate(game(), Key::journalcourtyardsymbol3, state().mauscabinetopen == 1, journal_); }

  void setCabinet() {
    const State& s = state();
    if (s.mauscabinetopen != 1) return;
    open_->alpha = 1;
    shown(*taken_, s.fossilremove == 1);
  }

  // No lock: a tap while the door swings already takes the Fossil.
  void touchCabinet() {
    State& s = state();
    if (s.mauscabinetopen == 0) {
      run(*clip_, 5, 1, 2);
      game().playsound(doorSound_);
      s.write(Key::mauscabinetopen, 1);
      unlockpage();
    } else if (s.fossilremove == 0) {
      if (take(Item::fossil)) setCabinet();
    }
  }

  SoundRef doorSound_;
  std::shared_ptr<Image> open_, taken_;
  std::shared_ptr<flickreel::Clip> clip_, journal_;
};

}  // namespace

void addMausRoomTwoRightWall(ScreenRegistry& registry) { registry.add<MausRoomTwoRightWall>("mausroomtworightwall"); }

}  // namespace sk::game::mausoleum
