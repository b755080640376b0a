// introone: the castle with its two waving flags and the gate sliding down, and the first
// two pages of the intro; leads to introtwo. Leans on flickreel and the story pager.
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

struct Flag {
  float x, y;
};
constexpr Flag kFlags[] = {{155, 40.5f}, {345, 39}};
constexpr float kFlagW = 35, kFlagH = 25;
constexpr float kGateX = 240.5f, kGateUp = 80, kGateDown = 170;

class IntroOne : public PagedScreen {
 public:
  explicit IntroOne(Game& game) : PagedScreen(game, "introone") {}

 protected:
  void build() override {
    Engine& engine = game().engine();
    gatesound_ = loadSound("sounds/keepgate.mp3");
    // Beneath the castle: it shows only through the picture's open gateway.
    auto gate = picture({"images/castlgate.png", 71, 83, kGateX, kGateUp});
    background("images/introkeep.png");
    for (const Flag& f : kFlags) {
      auto flag = flickreel::placeAnim(engine, view(), flickreel::numberedFrames("images/flag", 10, ".png"), {f.x, f.y, kFlagW, kFlagH});
      flag->play(10, flickreel::ClipOptions{.startFrame = 1, .endFrame = 10, .loop = 0, .remove = false});
    }
    timer("introgate", ms(400), [this, weak = std::weak_ptr<Image>(gate)] {
      if (auto g = weak.lock()) tween("introgatedown", g, {.y = kGateDown}, ms(2000), Easing::OutQuad);
      game().playsound(gatesound_);
    });
    buildPager(pagerUse("introone", "introtwo"));
  }

 private:
  SoundRef gatesound_;
};

}  // namespace

void addIntroOne(ScreenRegistry& registry) { registry.add<IntroOne>("introone"); }

}  // namespace sk::game::story
