// Scene 47, room two: the ways to the relic wall, the globe and the doorway hub, and the
// upper cabinet that the Ladder reaches; the relic wall's state seen from afar. Leans on
// mausrooms.h and the bar's use.
#include "game/mausoleum/mausrooms.h"

#include "game/hud/hud.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Picture kLadder{"images/ladderplaced.jpg", 78, 152, 389, 176};
constexpr Picture kStarAfar{"images/relicstarplacedafar.jpg", 70, 40, 153, 116};
constexpr Picture kMoonAfar{"images/relicmoonplacedafar.jpg", 50, 70, 88, 159};
constexpr Picture kEarthAfar{"images/relicearthplacedafar.jpg", 60, 62, 30, 102};
constexpr Picture kCoverShard{"images/topcoverevealafar.jpg", 44, 74, 90, 89};
constexpr Picture kCoverTaken{"images/topcovetakenafar.jpg", 44, 74, 90, 89};
constexpr Way kRelicWall{{160, 117, 82, 116}, "mausroomtwoleftwall", "onTouchleftwalla"};
constexpr Way kGlobe{{122, 74, 119, 217}, "mausroomtwoglobe", "onTouchglobea"};
constexpr Spot kDoorway{62, 132, 210, 188};
constexpr Spot kCabinet{111, 188, 396, 136};

class MausRoomTwo : public MausScene {
 public:
  explicit MausRoomTwo(Game& game) : MausScene(game, "mausroomtwo") {}

 protected:
  void build() override {
    const State& s = state();
    ladderSound_ = loadSound("sounds/ladder.mp3");
    ExitSound& steps = exitSound(Dispose::disposstepehardstep);
    background("images/mausroomtwo.jpg");
    ladder_ = picture(kLadder, s.ladderplaced == 1);
    picture(kStarAfar, s.relicstarplaced == 1);
    picture(kMoonAfar, s.relicmoonplaced == 1);
    picture(kEarthAfar, s.relicearthplaced == 1);
    picture(kCoverShard, s.relicwallunlocked == 1 && s.spiritshardremove == 0);
    picture(kCoverTaken, s.relicwallunlocked == 1 && s.spiritshardremove == 1);
    way(kRelicWall);
    way(kGlobe);
    hotspot(kDoorway, [this, &steps](const TouchEvent&) {
      if (game().fadetoscene("mausdoorroom", Registry::timerStash, "onTouchdoorrooma")) steps.start(5);
    });
    hotspot(kCabinet, [this](const TouchEvent&) { touchCabinet(); });
  }

 private:
  // Placing the Ladder is a tap of its own: the next one climbs.
  void touchCabinet() {
    State& s = state();
    if (s.ladderselected == 1 && s.ladderplaced == 0) {
      consumeitem(game(), Item::ladder);
      game().playsound(ladderSound_);
      s.write(Key::ladderplaced, 1);
      ladder_->alpha = 1;
    } else if (s.ladderplaced == 1) {
      game().fadetoscene("mausroomtworightwall", Registry::transitionStash, "onTouchrightwalla");
    } else {
      popupmessage(game(), "There does not appear to be a way up without assistance.");
    }
  }

  SoundRef ladderSound_;
  std::shared_ptr<Image> ladder_;
};

}  // namespace

void addMausRoomTwo(ScreenRegistry& registry) { registry.add<MausRoomTwo>("mausroomtwo"); }

}  // namespace sk::game::mausoleum
