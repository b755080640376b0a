// The journal: each flag's own page, the unlocked pages in list order with gaps and
// wrap-around, the next arrow hidden when only the clock page is found, a fresh start at
// every visit, and the back arrow to the map.
#include <gtest/gtest.h>

#include <vector>

#include "game/aids/journalpages.h"
#include "tests/game/aids/aids_fixture.h"

namespace sk::game::testing {
namespace {

constexpr float kNextX = 386, kNextY = 161;
constexpr const char* kPageFlags[] = {"journalclock", "journaltunnelsymbols", "journaltunnelcentersymbols",
                                      "journalmushroomsafe", "journalcourtyardsymbol1", "journalcourtyardsymbol2",
                                      "journalcourtyardsymbol3", "journalmushroombook"};

Flags pages(std::initializer_list<int> unlocked) {
  Flags f;
  for (int p : unlocked) f[kPageFlags[p - 1]] = 1;
  return f;
}

// The eight page pictures in list order, the files as shipped.
constexpr const char* kPages[8] = {"images/journalclock.jpg",          "images/journaltunnelsymbols.jpg",
                                   "images/journaltunnelcentersymbols.jpg", "images/journalsafesymbols.jpg",
                                   "images/journalcourtyardsmybol1.jpg", "images/journalcourtyardsymbol2.jpg",
                                   "images/journalcourtyardsymbol3.jpg", "images/journalbook.jpg"};

class JournalGame : public AidsGame {
 public:
  using AidsGame::AidsGame;

  // The page whose picture has faded in, the others out; 0 when none shows.
  int shown() {
    int page = 0;
    for (int k = 1; k <= 8; ++k) {
      auto pic = image(kPages[k - 1]);
      if (!pic) return -1;
      if (pic->alpha == 1) {
        if (page != 0) return -1;
        page = k;
      } else if (pic->alpha != 0) {
        return -1;  // still fading
      }
    }
    return page;
  }
  void next() {
    h.tap(kNextX, kNextY);
    h.wait(450);
  }
};

struct OrderCase {
  const char* what;
  Flags flags;
  bool arrow;
  std::vector<int> seen;  // the page on opening, then after each press
};

TEST(JournalScreen, StepsThroughTheUnlockedPagesInListOrder) {
  const OrderCase cases[] = {
      {"only the clock", pages({1}), false, {1}},
      {"clock and tome alternate", pages({1, 8}), true, {1, 8, 1, 8}},
      {"clock locked: from page 2, past the gap, round again", pages({2, 4}), true, {2, 4, 2}},
      {"one page other than the clock stays", pages({5}), true, {5, 5}},
      {"all eight, wrapping", pages({1, 2, 3, 4, 5, 6, 7, 8}), true, {1, 2, 3, 4, 5, 6, 7, 8, 1}},
      {"list order, not the order found", pages({5, 4, 1}), true, {1, 4, 5, 1}},
      {"none: no page", {}, true, {0, 0}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    JournalGame g(c.flags);
    g.open("journal");
    g.h.wait(450);
    auto arrow = g.image("images/datapadright.png");
    EXPECT_EQ(arrow->visible, c.arrow);
    std::vector<int> seen{g.shown()};
    for (std::size_t k = 1; k < c.seen.size(); ++k) {
      g.next();
      seen.push_back(g.shown());
    }
    EXPECT_EQ(seen, c.seen);
  }
}

// Each flag unlocks its own page: alone it shows that page, and beside the clock it comes
// after it, so a flag paired with the wrong picture, or two pages swapped, shows.
TEST(JournalScreen, EachFlagAloneShowsItsOwnPage) {
  for (int page = 2; page <= 8; ++page) {
    SCOPED_TRACE(kPageFlags[page - 1]);
    JournalGame alone(pages({page}));
    alone.open("journal");
    alone.h.wait(450);
    EXPECT_EQ(alone.shown(), page);
    JournalGame withTheClock(pages({page, 1}));
    withTheClock.open("journal");
    withTheClock.h.wait(450);
    EXPECT_EQ(withTheClock.shown(), 1);
    withTheClock.next();
    EXPECT_EQ(withTheClock.shown(), page);
  }
}

TEST(JournalScreen, APressDuringACrossFadeStartsTheNextAtOnceAndTheLaterEndsLast) {
  JournalGame g(pages({1, 2, 4}));
  g.open("journal");
  g.h.wait(450);
  ASSERT_EQ(g.shown(), 1);
  auto page2 = g.image(kPages[1]);
  auto page4 = g.image(kPages[3]);
  g.h.tap(kNextX, kNextY);
  g.h.wait(200);
  ASSERT_GT(page2->alpha, 0);
  ASSERT_LT(page2->alpha, 1);
  g.h.tap(kNextX, kNextY);  // page 2 still fading in
  g.h.engine().step();
  EXPECT_GT(page4->alpha, 0) << "the next cross-fade starts at once";
  g.h.wait(250);  // the first cross-fade has ended, the second runs on
  EXPECT_LT(page2->alpha, 1);
  g.h.wait(200);
  EXPECT_EQ(g.shown(), 4);
}

TEST(JournalScreen, NextArrowPlaysTheMenuSoundOnAFreeChannel) {
  JournalGame g(pages({5}));
  g.open("journal");
  const std::size_t from = g.mark();
  g.h.tap(kNextX, kNextY);
  auto sounds = g.soundsSince(from);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].rfind("play sounds/menu.mp3 ", 0), 0u) << sounds[0];
  EXPECT_GE(std::stoi(sounds[0].substr(sounds[0].rfind(' ') + 1)), 6) << sounds[0];
}

TEST(JournalScreen, EveryVisitStartsAtTheFirstUnlockedPage) {
  JournalGame g(with(pages({2, 4}), {{"scene", 27}}));
  g.open("journal");
  g.next();
  ASSERT_EQ(g.shown(), 4);
  const std::size_t from = g.mark();
  g.h.tap(kBackX, kBackY);
  // Unlike the map's and the hint screen's, this back arrow does not cut channel 2.
  EXPECT_EQ(g.soundsSince(from), (std::vector<std::string>{"play sounds/back.mp3 2"}));
  ASSERT_TRUE(g.h.settle());
  ASSERT_EQ(g.current(), "map");
  EXPECT_EQ(g.h.state().scene, 27);
  g.h.tap(457, 24);
  ASSERT_TRUE(g.h.settle());
  ASSERT_EQ(g.current(), "journal");
  g.h.wait(450);
  EXPECT_EQ(g.shown(), 2);
}

TEST(JournalScreen, NextArrowPulsesWithTheBackArrow) {
  JournalGame g(pages({1, 2}));
  g.open("journal");
  auto back = g.image("images/backarrow.png");
  auto next = g.image("images/datapadright.png");
  EXPECT_EQ(next->blend, Blend::Add);
  float minW = 1e9f, maxW = 0;
  for (int frame = 0; frame < 30 * 3; ++frame) {
    g.h.engine().step();
    // Both shrink and grow together: the next arrow at 38..42 wide as the back arrow is 65..72.
    EXPECT_NEAR(next->w - 38, (back->w - 65) * 4 / 7, 0.01);
    EXPECT_NEAR(next->h - 45, (back->w - 65) * 5 / 7, 0.01);
    EXPECT_FLOAT_EQ(next->x, 386);
    EXPECT_FLOAT_EQ(next->y, 161);
    minW = std::min(minW, next->w), maxW = std::max(maxW, next->w);
  }
  EXPECT_NEAR(minW, 38, 0.01);
  EXPECT_NEAR(maxW, 42, 0.01);
}

}  // namespace
}  // namespace sk::game::testing
