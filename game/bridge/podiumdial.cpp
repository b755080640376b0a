// The dial of podiumdial.h. A turn locks the dial for 750 ms, as long as the turn's tween
// runs, so the next turn starts where the last one ended; from 9 the tween ends at 360
// degrees and the next touch first puts the rotation back to 0, which looks the same.
#include "game/bridge/podiumdial.h"

#include <memory>
#include <vector>

#include "game/shell/flickreel.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::bridge {

namespace {

constexpr Micros kTurn = ms(750);
constexpr double kGlowRate = 8;
constexpr int kGlowFrames = 6;

class PodiumDial : public AreaScene {
 public:
  PodiumDial(Game& game, std::string_view name, const PodiumDialValues& v) : AreaScene(game, name), v_(v) {}

 protected:
  void reset() override { dialLock_ = 1; }

  void build() override {
    turn_ = loadSound("sounds/podium.mp3");
    background(v_.background);
    std::vector<std::string> frames;
    for (int k = 1; k < kGlowFrames; ++k) frames.push_back(v_.glowStem + std::to_string(k) + ".png");
    frames.push_back(v_.glowStem + std::string("1.png"));
    glow_ = flickreel::newAnim(game().engine(), frames);
    view().insert(glow_);
    glow_->x = v_.glowX;
    glow_->y = v_.glowY;
    glow_->setWidth(v_.glowSize);
    glow_->setHeight(v_.glowSize);
    dial_ = picture({v_.dial, v_.dialSize, v_.dialSize, v_.dialX, v_.dialY});
    dial_->rotation = dialangle(state().field(v_.position));
    touchable(dial_, [this](const TouchEvent&) { onTouchpodium(); });
  }

 private:
  void onTouchpodium() {
    if (dialLock_ != 1) return;
    const int p = state().field(v_.position);
    dialLock_ = 0;
    game().playsound(turn_);
    glow_->visible = true;
    glow_->play(kGlowRate, flickreel::ClipOptions{.startFrame = 1, .endFrame = kGlowFrames, .loop = 1, .remove = false});
    Scheduler& time = game().engine().time();
    game().timerStash().put("onTouchpodiuma", time.after(kTurn, [this] { dialLock_ = 1; }));
    if (p == 1) dial_->rotation = 0;
    state().write(v_.position, nextposition(p));
    TweenOptions turn;
    turn.time = kTurn;
    const std::string name = std::string("onTouchpodium") + static_cast<char>('a' + p - 1);
    game().transitionStash().put(name, time.tween(dial_, TweenTo{.rotation = kDialStep * static_cast<float>(p)}, turn));
  }

  PodiumDialValues v_;
  int dialLock_ = 1;
  SoundRef turn_;
  std::shared_ptr<flickreel::Clip> glow_;
  std::shared_ptr<Image> dial_;
};

}  // namespace

void addPodiumDial(ScreenRegistry& registry, const std::string& name, const PodiumDialValues& values) {
  registry.add(name, [name, values](Game& game) -> std::unique_ptr<Scene> {
    return std::make_unique<PodiumDial>(game, name, values);
  });
}

}  // namespace sk::game::bridge
