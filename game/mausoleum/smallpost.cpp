// The close-up of one of the four posts before the small mausoleum (scenes 63-66), one
// scene class over each post's table: the disc turns a quarter turn clockwise under a
// 1000 ms turn lock, the flower changes colour, the indicator shows the partner's disc.
// Also the door's solution. Leans on the tomb's scene base and the shell's registries.
#include <memory>

#include "engine/runtime/engine.h"
#include "game/mausoleum/tomb.h"
#include "game/shell/game.h"
#include "game/shell/screens.h"

namespace sk::game::tomb {

bool postssolved(const Progress& p) {
  for (const Post* post : {&kPostOne, &kPostTwo, &kPostThree, &kPostFour})
    if (p.*keySpec(post->rotate).field != 1 || p.*keySpec(post->flower).field != post->flowerWanted) return false;
  return true;
}

namespace {

// Yellow, red, green, blue: flower keys 1 to 4.
constexpr std::array<const char*, 4> kFlowers = {"images/floweryellow.png", "images/flowerred.png",
                                                 "images/flowergreen.png", "images/flowerblue.png"};
constexpr float kCentreX = 239, kCentreY = 131;
constexpr Spot kDiscParts[] = {{49, 118, 190, 130}, {52, 34, 240, 88}, {49, 118, 290, 130}, {52, 34, 240, 172}};
constexpr Micros kTurn = ms(1000);
constexpr Micros kCrossFade = ms(400);

class SmallPost : public AreaScene {
 public:
  SmallPost(Game& game, const Post& post) : AreaScene(game, post.scene), post_(post) {}

 protected:
  void reset() override { turnlock_ = 1; }

  void build() override {
    stonedrag_ = loadSound("sounds/stonedrag.mp3");
    twinkle_ = loadSound("sounds/twinkle.mp3");
    background(post_.background);
    const State& s = state();
    for (std::size_t k = 0; k < post_.indicator.size(); ++k) {
      auto img = picture(post_.indicator[k], false);
      if (k == indicatorof(s.field(post_.partner))) img->alpha = 1;
    }
    disc_ = picture({post_.disc, 132, 132, kCentreX, kCentreY});
    disc_->rotation = turnangle(s.field(post_.rotate));
    for (std::size_t k = 0; k < kFlowers.size(); ++k)
      flowers_[k] = picture({kFlowers[k], 42, 42, kCentreX, kCentreY}, static_cast<int>(k) + 1 == s.field(post_.flower));
    // The yellow flower is the flower's touch area, also while transparent.
    flowers_[0]->hitTestable = true;
    touchable(flowers_[0], [this](const TouchEvent&) { changeflower(); });
    for (const Spot& part : kDiscParts) hotspot(part, [this](const TouchEvent&) { turn(); });
  }

 private:
  void turn() {
    if (turnlock_ != 1) return;
    State& s = state();
    game().playsound(stonedrag_);
    const int key = s.field(post_.rotate);
    if (key == 1) disc_->rotation = 0;
    s.write(post_.rotate, nextturn(key));
    TweenOptions quarter;
    quarter.time = kTurn;
    const TweenTo to{.rotation = 90.0f * static_cast<float>(key)};
    game().transitionStash().put("postturn", game().engine().time().tween(disc_, to, quarter));
    turnlock_ = 0;
    game().timerStash().put("postturnlock", game().engine().time().after(kTurn, [this] { turnlock_ = 1; }));
  }

  void changeflower() {
    State& s = state();
    game().playsound(twinkle_);
    const int from = s.field(post_.flower);
    const int to = nextflower(from);
    s.write(post_.flower, to);
    TweenOptions fade;
    fade.time = kCrossFade;
    Scheduler& time = game().engine().time();
    auto flower = [this](int key) { return flowers_[static_cast<std::size_t>(key - 1)]; };
    game().transitionStash().put("flowerout", time.tween(flower(from), TweenTo{.alpha = 0.0f}, fade));
    game().transitionStash().put("flowerin", time.tween(flower(to), TweenTo{.alpha = 1.0f}, fade));
  }

  const Post& post_;
  int turnlock_ = 1;
  SoundRef stonedrag_, twinkle_;
  std::shared_ptr<Image> disc_;
  std::array<std::shared_ptr<Image>, 4> flowers_;
};

}  // namespace

void addPost(ScreenRegistry& registry, const Post& post) {
  registry.add(post.scene, [&post](Game& game) -> std::unique_ptr<Scene> { return std::make_unique<SmallPost>(game, post); });
}

}  // namespace sk::game::tomb
