// The journal screen `journal`: the clue pages found so far, one at a time, a pulsing
// next arrow that steps through them in list order and the back arrow to the map.
// Leans on journalpages and the aids' breathing arrow.
#include <array>
#include <memory>
#include <string>

#include "game/aids/aids.h"
#include "game/aids/journalpages.h"
#include "game/shell/game.h"
#include "game/shell/scene.h"

namespace sk::game::aids {

namespace {

constexpr float kPageW = 238, kPageH = 198, kPageX = 240, kPageY = 156;
constexpr Picture kHeading{"images/journaltext.png", 108, 50, 240, 56};
constexpr Picture kNextArrow{"images/datapadright.png", 42, 50, 386, 161};
constexpr float kNextSmallW = 38, kNextSmallH = 45;
constexpr Micros kCrossFade = ms(400);

class Journal : public ScreenScene {
 public:
  explicit Journal(Game& game) : ScreenScene(game, "journal") {}

 protected:
  void reset() override { index_ = 1; }

  void build() override {
    Game& g = game();
    background("images/optionsbg.jpg");
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      pages_[i] = place(g, view(), {journalpages()[i].picture, kPageW, kPageH, kPageX, kPageY});
      pages_[i]->alpha = 0;
    }
    place(g, view(), kHeading);
    auto back = place(g, view(), kBackArrow);
    auto next = place(g, view(), kNextArrow);
    next->blend = Blend::Add;

    const PulsePartner pulse{next, kNextArrow.w, kNextArrow.h, kNextSmallW, kNextSmallH};
    startBreathing(g, back, &pulse);
    if (onlyTheClock()) next->visible = false;
    showpage();

    touchable(back, [&g](const TouchEvent&) {
      g.playon(2, g.state().backsound);
      g.fadetoscene("map", Registry::transitionStash, "onTouchbacka");
    });
    touchable(next, [this](const TouchEvent&) {
      game().playsound(state().menusound);
      index_ = index_ % kJournalPageCount + 1;
      showpage();
    });
  }

 private:
  // Only the first page, the clock, is unlocked: there is nothing to step to.
  bool onlyTheClock() {
    const State& s = state();
    if (s.journalclock != 1) return false;
    for (const JournalPage& p : journalpages().subspan(1))
      if (s.*p.flag == 1) return false;
    return true;
  }

  // The first unlocked page from the index on fades in, the seven others out; fades
  // still running from an earlier press run on beside the new ones.
  void showpage() {
    const int page = firstUnlockedFrom(state(), index_);
    if (page == 0) return;
    index_ = page;
    TweenOptions fade;
    fade.time = kCrossFade;
    for (int k = 1; k <= kJournalPageCount; ++k)
      game().transitionStash().put(
          "journalpage" + std::to_string(k),
          game().engine().time().tween(pages_[static_cast<std::size_t>(k - 1)], TweenTo{.alpha = k == page ? 1.0f : 0.0f}, fade));
  }

  int index_ = 1;  // the page shown, 1..8
  std::array<std::shared_ptr<Image>, kJournalPageCount> pages_;
};

}  // namespace

void addJournal(ScreenRegistry& registry) { registry.add<Journal>("journal"); }

}  // namespace sk::game::aids
