// The story pager; see storypager.h. Every delayed step goes into timerStash and every
// tween into transitionStash (through the frame's helpers), so the scene's exit stops the
// pager wherever it stands.
#include "game/story/storypager.h"

namespace sk::game::story {

namespace {

using G = PagerGeometry;

constexpr Micros kFadeInDelay = ms(400);
constexpr Micros kFadeIn = ms(1000);
constexpr Micros kArrowDelay = ms(2000);  // after the fade-in began
constexpr Micros kSlide = ms(400);
constexpr Micros kTurn = ms(400);
constexpr Micros kUnlock = ms(2500);  // after the page change

}  // namespace

StoryPager::StoryPager(PagedScreen& screen, PagerUse use)
    : screen_(screen), game_(screen.game()), use_(std::move(use)) {
  box_ = screen_.picture({"images/introtxtbg.jpg", G::kBoxW, G::kBoxH, G::kBoxX, G::kBoxY});
  arrow_ = screen_.picture({"images/introarrow.jpg", G::kArrowW, G::kArrowH, G::kArrowWaiting, G::kBoxY});
  if (use_.pages.empty()) game_.engine().console().line("storypager: " + std::string(screen_.info().name) + " gave no pages");
  const std::string first = use_.pages.empty() ? std::string() : game_.text(use_.pages.front());
  text_ = game_.engine().stage().newText(&screen_.view(), first, use_.block.x, G::kTextY, G::kTextSize,
                                         use_.block.width, G::kTextH);
  text_->color = Color{1, 1, 1, 1};
  text_->alpha = 0;
  startPage();
  // The arrow breathes for the whole visit and never returns to its first size.
  screen_.pulse({{arrow_, {.width = 48, .height = 53}, "pagearrowshrink"}},
                {{arrow_, {.width = 53, .height = 59}, "pagearrowgrow"}});
  if (game_.state().iphonefive) {
    box_->y = G::kTallBoxY;
    arrow_->y = G::kTallBoxY;
    text_->y = G::kTallTextY;
  }
}

// 400 ms on the text fades in; 2000 ms after that the arrow comes in.
void StoryPager::startPage() {
  screen_.timer("pagefadein", kFadeInDelay, [this] {
    screen_.tween("pagetextin", text_, {.alpha = 1.0f}, kFadeIn);
    screen_.timer("pagearrowdue", kArrowDelay,
                  [this] { screen_.tween("pagearrowin", arrow_, {.x = G::kArrowIn}, kSlide, Easing::OutExpo); });
  });
}

bool StoryPager::onArrowTouch(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return false;
  if (game_.locked()) return true;
  game_.playsound(game_.state().menusound);
  if (pagelock_ == 1) return true;
  pagelock_ = 1;
  // An arrow still sliding in goes out from wherever it is.
  game_.transitionStash().cancel("pagearrowin");
  screen_.tween("pagearrowout", arrow_, {.x = G::kArrowOut}, kTurn, Easing::InExpo);
  screen_.tween("pagetextout", text_, {.alpha = 0.0f}, kTurn);
  const bool last = pagenumber_ >= static_cast<int>(use_.pages.size());
  screen_.timer("pageturn", kTurn, [this, last] {
    if (last)
      leave();
    else
      turn();
  });
  return true;
}

void StoryPager::turn() {
  const int next = pagenumber_ + 1;
  text_->text = game_.text(use_.pages[static_cast<std::size_t>(next - 1)]);
  if (use_.onPageStart) use_.onPageStart(next);
  screen_.timer("pageunlock", kUnlock, [this] { pagelock_ = 0; });
  startPage();
  pagenumber_ = next;
  text_->alpha = 0;
}

void StoryPager::leave() {
  if (leaving_) return;
  leaving_ = true;
  pagelock_ = 1;
  game_.fadetoscene(use_.target, Registry::timerStash, "pageleave");
  if (use_.extra) use_.extra();
}

StoryPager& PagedScreen::buildPager(PagerUse use) {
  pager_ = std::make_unique<StoryPager>(*this, std::move(use));
  touchableRaw(pager_->arrow(), [this](DisplayObject&, const TouchEvent& e) { return pager_->onArrowTouch(e); });
  return *pager_;
}

}  // namespace sk::game::story
