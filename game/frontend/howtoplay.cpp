// `howtoplay`: three pages of one or two lines over a picture, turned forward by the
// next arrow; the static back arrow returns to the title from any page. Leans on the
// menu frame; the lines come from the translation table.
#include "game/frontend/frontend.h"
#include "game/scenery/menuframe.h"
#include "game/shell/screens.h"

namespace sk::game::frontend {

namespace {

constexpr Picture kBackground{"images/optionsbg.jpg", 480, 320, 240, 160};
constexpr Picture kExplore{"images/howtoexplore.jpg", 173, 124, 243, 105};
constexpr Picture kPickup{"images/howtopickup.jpg", 173, 124, 243, 105, 0};
constexpr Picture kNext{"images/backarrow.png", 72, 55, 390, 260};
constexpr BackArrow kBack{90, 260, false, false, "title", Registry::transitionStash, "onTouchhalledoor"};

// Page 3 needs two smaller lines.
struct Page {
  const char* first;
  const char* second;  // null: the second line stays hidden
  float size;
};
constexpr Page kPages[] = {
    {"Explore your environment to find items.", nullptr, 18},
    {"Pick up an item by tapping on it.", nullptr, 18},
    {"Use an item by tapping it in your inventory and", "then tapping the object you want to use it with.", 16},
};
constexpr int kPageCount = 3;
constexpr float kLineX = Stage::kWidth / 2;

class HowToPlay : public MenuScreen {
 public:
  explicit HowToPlay(Game& game) : MenuScreen(game, "howtoplay") {}

 protected:
  void reset() override { page_ = 1; }

  void build() override {
    picture(kBackground);
    picture(kExplore);
    pickup_ = picture(kPickup);
    next_ = picture(kNext);
    next_->rotation = 180;
    backArrow(kBack);
    first_ = label(kPages[0].first, kLineX, 190, kPages[0].size);
    second_ = label(kPages[2].second, kLineX, 210, kPages[0].size);
    second_->alpha = 0;
    touchable(next_, [this](const TouchEvent&) { turn(); });
  }

 private:
  void turn() {
    if (page_ >= kPageCount) return;
    game().playsound(state().menusound);
    ++page_;
    const Page& p = kPages[page_ - 1];
    pickup_->alpha = 1;
    first_->size = second_->size = p.size;
    first_->text = game().text(p.first);
    if (p.second) {
      second_->text = game().text(p.second);
      second_->alpha = 1;
      next_->alpha = 0;
    }
  }

  std::shared_ptr<Image> pickup_, next_;
  std::shared_ptr<Text> first_, second_;
  int page_ = 1;
};

}  // namespace

void addHowToPlay(ScreenRegistry& registry) { registry.add<HowToPlay>("howtoplay"); }

}  // namespace sk::game::frontend
