// The vase close-up family; see courtyardvase.h.
#include "game/mausoleum/courtyardvase.h"

#include "engine/runtime/engine.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::mausoleum {

namespace {

constexpr Spot kVase{150, 176, 238, 131};
constexpr float kClipW = 200, kClipH = 226;
constexpr int kTurnLock = 500;
constexpr double kRate = 8;

class CourtyardVase : public MausScene {
 public:
  CourtyardVase(Game& game, const VaseRow& row) : MausScene(game, row.scene), row_(row) {}

 protected:
  // The unlock timer is cancelled when the screen is left, so a visit cut short during a turn
  // would otherwise leave the lock on.
  void reset() override { ready_ = 1; }

  void build() override {
    stoneSound_ = loadSound("sounds/stonedrag.mp3");
    background(row_.background);
    hotspot(kVase, [this](const TouchEvent&) { turn(); });
    clip_ = clip(vaseframes(row_.stem), {kClipW, kClipH, row_.clipX, row_.clipY});
    clip_->hitTestable = true;
    // Position 1 needs no still frame. Position 2 shows the frame the turn from 1 ends on, 4, and
    // position 3 the one the turn from 2 ends on, 8; equal first and last frames hold the clip
    // there.
    const int pos = state().field(row_.key);
    if (pos == 2 || pos == 3) {
      const int still = vaseTurnEnd(pos - 1);
      run(*clip_, kRate, still, still);
    }
  }

 private:
  void turn() {
    if (ready_ != 1) return;
    State& s = state();
    game().playsound(stoneSound_);
    const int pos = s.field(row_.key);
    // Each turn owns four frames: from position 1 it plays 1 to 4, from 2 it plays 5 to 8, from 3
    // it plays 9 to 12. The end frame must come from the position before the write.
    const int last = vaseTurnEnd(pos);
    s.write(row_.key, vaseNext(pos));
    run(*clip_, kRate, last - 3, last);
    ready_ = 0;
    game().timerStash().put("vaseturna", game().engine().time().after(ms(kTurnLock), [this] { ready_ = 1; }));
  }

  VaseRow row_;
  int ready_ = 1;
  SoundRef stoneSound_;
  std::shared_ptr<flickreel::Clip> clip_;
};

}  // namespace

// Frame n is image n + 1, and frame 12 is image 1, so the third turn ends on the vase at rest.
std::vector<std::string> vaseframes(const std::string& stem) {
  std::vector<std::string> frames;
  for (int k = 2; k <= 12; ++k) frames.push_back(stem + std::to_string(k) + ".jpg");
  frames.push_back(stem + "1.jpg");
  return frames;
}

void addVaseScene(ScreenRegistry& registry, const VaseRow& row) {
  // The row is captured by copy because callers pass a temporary; its strings are bare pointers
  // and must stay valid as long as the registry, as literals do.
  registry.add(row.scene, [row](Game& game) { return std::make_unique<CourtyardVase>(game, row); });
}

}  // namespace sk::game::mausoleum
