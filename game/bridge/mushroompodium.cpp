// Scene 31, the mushroom house's podium: a ring of nine lights round a centre button.
// Each press blinks the ring for 1800 ms and then shows the next of five fixed patterns;
// the pattern is stored at the press and read by the floor's podium check.
#include <array>
#include <string>

#include "engine/runtime/engine.h"
#include "game/bridge/tunnelarea.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tunnel {

namespace {

constexpr int kLights = 9, kPatterns = 5;

// Clockwise from the top.
constexpr std::array<Picture, kLights> kLightPictures = {{
    {"images/mp1.jpg", 50, 50, 240, 48},
    {"images/mp2.jpg", 50, 50, 299, 69},
    {"images/mp3.jpg", 50, 50, 332, 122},
    {"images/mp4.jpg", 50, 50, 321, 185},
    {"images/mp5.jpg", 50, 50, 272, 225},
    {"images/mp6.jpg", 50, 50, 210, 225},
    {"images/mp7.jpg", 50, 50, 163, 185},
    {"images/mp8.jpg", 50, 50, 149, 124},
    {"images/mp9.jpg", 50, 50, 181, 68},
}};

// The lit lights of patterns 1 to 5, one bit per light (bit 0: light 1).
constexpr int lit(std::initializer_list<int> lights) {
  int bits = 0;
  for (int l : lights) bits |= 1 << (l - 1);
  return bits;
}
constexpr std::array<int, kPatterns> kPatternLights = {
    lit({2, 4, 5, 6, 8, 9}), lit({2, 3, 8}), lit({1, 5, 6, 8}), lit({1, 2, 5, 6}), lit({1, 4, 7}),
};
constexpr int kAllLit = (1 << kLights) - 1;

const std::vector<std::string> kButtonFrames = {
    "images/mushroompodiumanim2.jpg", "images/mushroompodiumanim3.jpg", "images/mushroompodiumanim4.jpg",
    "images/mushroompodiumanim5.jpg", "images/mushroompodiumanim6.jpg", "images/mushroompodiumanim1.jpg"};
constexpr Spot kButton{106, 106, 239, 135};

// The blink after a press: lit, dark, lit, dark, lit, then the new pattern at 1800 ms.
struct BlinkStep {
  int ms;
  bool lit;
  const char* timer;  // timerStash name; the first step runs at the press
};
constexpr std::array<BlinkStep, 5> kBlink = {{
    {0, true, nullptr},
    {200, false, "onTouchmushroompodiumb"},
    {400, true, "onTouchmushroompodiumc"},
    {800, false, "onTouchmushroompodiumd"},
    {1200, true, "onTouchmushroompodiume"},
}};
constexpr int kNewPatternMs = 1800;
constexpr const char* kNewPatternTimer = "onTouchmushroompodiumf";

class MushroomPodium : public AreaScene {
 public:
  explicit MushroomPodium(Game& game) : AreaScene(game, "mushroompodium") {}

 protected:
  void reset() override { pressready_ = 1; }

  void build() override {
    beepOn_ = loadSound("sounds/beepone.mp3");
    beepOff_ = loadSound("sounds/beeptwo.mp3");
    beepSet_ = loadSound("sounds/beepset.mp3");
    background("images/mushroompodium.jpg");
    for (int k = 0; k < kLights; ++k) lights_[k] = picture(kLightPictures[k], false);
    // The button takes touches while hidden, before its first press of the visit.
    button_ = clip(kButtonFrames, kButton);
    button_->hitTestable = true;
    touchable(button_, [this](const TouchEvent&) { press(); });
    podiumset(state().mushroompodiumcycle);
  }

 private:
  void press() {
    if (pressready_ != 1) return;
    pressready_ = 0;
    run(*button_, 8, 1, button_->totalFrames());
    Scheduler& time = game().engine().time();
    for (const BlinkStep& step : kBlink) {
      const bool on = step.lit;
      if (!step.timer)
        blink(on);
      else
        game().timerStash().put(step.timer, time.after(ms(step.ms), [this, on] { blink(on); }));
    }
    // Stored now: leaving during the blink keeps the press.
    const int next = state().mushroompodiumcycle % kPatterns + 1;
    state().write(Key::mushroompodiumcycle, next);
    game().timerStash().put(kNewPatternTimer, time.after(ms(kNewPatternMs), [this, next] {
      podiumset(next);
      game().playsound(beepSet_);
    }));
  }

  void blink(bool on) {
    showLights(on ? kAllLit : 0);
    game().playsound(on ? beepOn_ : beepOff_);
  }

  // The pattern routine of patterns 1 to 5: the ring as the pattern table says, and the
  // button ready again.
  void podiumset(int pattern) {
    showLights(kPatternLights[static_cast<std::size_t>(pattern - 1)]);
    pressready_ = 1;
  }

  void showLights(int bits) {
    for (int k = 0; k < kLights; ++k) lights_[k]->alpha = (bits >> k) & 1 ? 1.0f : 0.0f;
  }

  int pressready_ = 1;
  SoundRef beepOn_, beepOff_, beepSet_;
  std::array<std::shared_ptr<Image>, kLights> lights_;
  std::shared_ptr<flickreel::Clip> button_;
};

}  // namespace

void addMushroomPodium(ScreenRegistry& registry) { registry.add<MushroomPodium>("mushroompodium"); }

}  // namespace sk::game::tunnel
