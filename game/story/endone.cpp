// endone: the king thanks the player over six pages, talking in short passes every
// 3000 ms; leads to endtwo. Leans on flickreel and the story pager.
#include "game/shell/game.h"
#include "game/shell/screens.h"
#include "game/story/story.h"

namespace sk::game::story {

namespace {

const std::vector<std::string> kKingFrames = {"images/telvanim1.jpg", "images/telvanim2.jpg", "images/telvanim4.jpg",
                                              "images/telvanim1.jpg", "images/telvanim4.jpg"};
constexpr Micros kTalkEvery = ms(3000);

class EndOne : public PagedScreen {
 public:
  explicit EndOne(Game& game) : PagedScreen(game, "endone") {}

 protected:
  void build() override {
    background("images/ending1bg.jpg");
    king_ = flickreel::placeAnim(game().engine(), view(), kKingFrames, {241, 84, 120, 136});
    king_->visible = false;
    talk();
    buildPager(pagerUse("endone", "endtwo"));
  }

 private:
  // One pass over the five images, resting on the last, and the next pass 3000 ms on.
  void talk() {
    king_->visible = true;
    king_->play(6, flickreel::ClipOptions{.startFrame = 1, .endFrame = 5, .loop = 1, .remove = false});
    timer("kingtalk", kTalkEvery, [this] { talk(); });
  }

  std::shared_ptr<flickreel::Clip> king_;
};

}  // namespace

void addEndOne(ScreenRegistry& registry) { registry.add<EndOne>("endone"); }

}  // namespace sk::game::story
