// How to play: exactly two page turns with what each page shows, the back arrow from
// every page, and leaving stops a next arrow's menu sound but not the back sound.
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

// Each test opens the screen on a fresh harness, taps at fixed points and reads back the texts,
// the pictures and the audio events since a mark taken before the tap. expectPage compares the
// whole display with one row of kPages, so the tests only name the row and say whether the pickup
// picture has appeared. Objects are found by drawing order, so a new text or arrow in front of the
// others shifts these lookups.
constexpr float kNextX = 390, kArrowY = 260, kBackX = 90;

struct PageView {
  const char* first;
  const char* second;  // null: hidden
  float size;
  bool nextShown;
};
const PageView kPages[] = {
    {"Explore your environment to find items.", nullptr, 18, true},
    {"Pick up an item by tapping on it.", nullptr, 18, true},
    {"Use an item by tapping it in your inventory and", "then tapping the object you want to use it with.", 16, false},
};

void expectPage(Engine& e, const PageView& p, bool pickupShown) {
  auto first = textObject(e, 0), second = textObject(e, 1);
  EXPECT_EQ(first->text, p.first);
  EXPECT_TRUE(shown(first));
  EXPECT_EQ(shown(second), p.second != nullptr);
  // The second line already holds the last page's words while hidden, so a row without a second
  // line is compared with kPages[2].
  EXPECT_EQ(second->text, p.second ? p.second : kPages[2].second);
  EXPECT_EQ((std::array{first->size, first->x, first->y, second->x, second->y}),
            (std::array{p.size, 240.0f, 190.0f, 240.0f, 210.0f}));
  EXPECT_EQ(second->size, p.size);
  EXPECT_EQ(shown(picture(e, "images/howtopickup.jpg")), pickupShown);
  EXPECT_TRUE(shown(picture(e, "images/howtoexplore.jpg")));
  // Both arrows use the same picture file: index 0 is the next arrow, turned round by 180 degrees,
  // and index 1 is the back arrow.
  auto next = picture(e, "images/backarrow.png", 0);
  EXPECT_EQ(shown(next), p.nextShown);
  EXPECT_FLOAT_EQ(next->rotation, 180);
}

TEST(HowToPlay, TheNextArrowTurnsExactlyTwoPages) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("howtoplay"));
  Engine& e = h.engine();
  expectPage(e, kPages[0], false);
  for (int page = 1; page < 3; ++page) {
    SCOPED_TRACE("turning to page " + std::to_string(page + 1));
    const std::size_t plays = h.audio().events().size();
    h.tap(kNextX, kArrowY);
    EXPECT_EQ(playsOf(h, plays, "sounds/menu.mp3").size(), 1u);
    expectPage(e, kPages[page], true);
  }
  // A third tap lands where the next arrow is now hidden: no sound may play and the last page must
  // stay.
  const std::size_t plays = h.audio().events().size();
  h.tap(kNextX, kArrowY);
  EXPECT_TRUE(h.eventsSince(plays, AudioEvent::Kind::Play).empty());
  expectPage(e, kPages[2], true);
}

TEST(HowToPlay, TheStaticBackArrowLeadsToTheTitleFromEveryPage) {
  for (int turns = 0; turns < 3; ++turns) {
    SCOPED_TRACE(std::to_string(turns) + " pages turned");
    GameHarness h;
    ASSERT_TRUE(h.goTo("howtoplay"));
    for (int i = 0; i < turns; ++i) h.tap(kNextX, kArrowY);
    auto back = picture(h.engine(), "images/backarrow.png", 1);
    // A breathing arrow would have changed size after a second; this one must still measure 72 by
    // 55.
    h.wait(1000);
    EXPECT_EQ((std::array{back->x, back->w, back->h}), (std::array{kBackX, 72.0f, 55.0f}));
    const std::size_t plays = h.audio().events().size();
    h.tap(kBackX, kArrowY);
    EXPECT_EQ(playsOf(h, plays, "sounds/back.mp3"), std::vector<int>{2});
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.engine().scenes().currentName(), "title");
  }
}

TEST(HowToPlay, LeavingStopsTheMenuSoundAndLetsTheBackSoundPlayOn) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("howtoplay"));
  const std::size_t plays = h.audio().events().size();
  h.tap(kNextX, kArrowY);
  // at(0) throws if the tap played nothing, so the test fails here instead of reading past the
  // end.
  const int menu = playsOf(h, plays, "sounds/menu.mp3").at(0);
  h.tap(kBackX, kArrowY);
  h.wait(400);
  ASSERT_EQ(h.engine().scenes().currentName(), "title");
  EXPECT_FALSE(h.engine().audio().isActive(menu));
  EXPECT_EQ(onChannel(h.engine(), 2), "sounds/back.mp3");
}

TEST(HowToPlay, EveryVisitStartsOnTheFirstPage) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("howtoplay"));
  h.tap(kNextX, kArrowY);
  h.tap(kNextX, kArrowY);
  h.tap(kBackX, kArrowY);
  ASSERT_TRUE(h.settle());
  ASSERT_TRUE(h.goTo("howtoplay"));
  expectPage(h.engine(), kPages[0], false);
}

}  // namespace
}  // namespace sk::game::testing
