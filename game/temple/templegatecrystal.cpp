// Scene 74, the gate's crystal close up: each tap turns it a third (a clip of twelve
// pictures that ends where it began) and moves templecrystalpos on; a turn takes 500 ms,
// during which taps are ignored. Leans on temple.h and flickreel.
#include "game/temple/temple.h"

#include <string>
#include <vector>

#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::temple {

namespace {

constexpr flickreel::ClipPlace kCrystalClip{250, 148, 230, 266};
constexpr Spot kCrystal{183, 208, 252, 133};
constexpr double kTurnRate = 8;
constexpr Micros kTurnTime = ms(500);

// The frame each position rests on, and the turn that leaves it: frames from..to and
// the position it ends at. Frame 13 is crystal1 again, so position 1 looks the same
// whether reached by a turn or at creation.
struct Turn {
  int rest, from, to, next;
};
constexpr Turn kTurns[3] = {{1, 2, 5, 2}, {5, 6, 9, 3}, {9, 10, 13, 1}};

std::vector<std::string> crystalFrames() {
  std::vector<std::string> files = flickreel::numberedFrames("images/crystal", 12, ".jpg");
  files.push_back("images/crystal1.jpg");
  return files;
}

class TempleGateCrystal : public AreaScene {
 public:
  explicit TempleGateCrystal(Game& game) : AreaScene(game, "templegatecrystal") {}

 protected:
  void reset() override { ready_ = true; }

  void build() override {
    dragSound_ = loadSound("sounds/stonedrag.mp3");
    background("images/templegatecrystal.jpg");
    clip_ = flickreel::placeAnim(game().engine(), view(), crystalFrames(), kCrystalClip);
    const int rest = kTurns[state().templecrystalpos - 1].rest;
    run(rest, rest);
    hotspot(kCrystal, [this](const TouchEvent&) { onCrystal(); });
  }

 private:
  void run(int from, int to) {
    clip_->play(kTurnRate, flickreel::ClipOptions{.startFrame = from, .endFrame = to, .loop = 1, .remove = false});
  }

  void onCrystal() {
    if (!ready_) return;
    game().playsound(dragSound_);
    ready_ = false;
    game().timerStash().put("crystalready", game().engine().time().after(kTurnTime, [this] { ready_ = true; }));
    const Turn& turn = kTurns[state().templecrystalpos - 1];
    run(turn.from, turn.to);
    state().write(Key::templecrystalpos, turn.next);
  }

  bool ready_ = true;
  SoundRef dragSound_;
  std::shared_ptr<flickreel::Clip> clip_;
};

}  // namespace

void addTempleGateCrystal(ScreenRegistry& registry) { registry.add<TempleGateCrystal>("templegatecrystal"); }

}  // namespace sk::game::temple
