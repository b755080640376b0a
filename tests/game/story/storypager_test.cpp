// The story pager: every paged scene's pages in order and its way on, the continue
// arrow's timing, locks and breathing, the pages measured with the real font, and the
// tall-screen layout.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/story/story_test.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

using G = PagerGeometry;

struct Use {
  const char* scene;
  const char* next;
};
constexpr Use kUses[] = {
    {"introone", "introtwo"}, {"introtwo", "introthree"}, {"introthree", "liongateafar"},
    {"endone", "endtwo"},     {"endtwo", "endthree"},     {"endthree", "endcredits"},
};

class PagerWalk : public ::testing::TestWithParam<Use> {
 protected:
  StoryScreen s;
};

// Each page fades in fully before its arrow is in; one accepted tap a page; the tap on
// the last page leads to the scene's next screen, 800 ms after it.
TEST_P(PagerWalk, TellsEveryPageInOrderAndLeadsOn) {
  const Use use = GetParam();
  const StoryPages* pages = storyPagesOf(use.scene);
  ASSERT_NE(pages, nullptr);
  s.enter(use.scene);
  int pageStart = 0;
  for (std::size_t k = 0; k < pages->pages.size(); ++k) {
    s.at(pageStart + 2800);
    StoryPager& p = s.pager();
    EXPECT_EQ(p.pagenumber(), static_cast<int>(k + 1));
    EXPECT_EQ(p.text()->text, pages->pages[k]);
    EXPECT_FLOAT_EQ(p.text()->alpha, 1);
    EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowIn);
    EXPECT_EQ(p.pagelock(), 0);
    const std::size_t before = s.mark();
    s.h.tap(G::kArrowIn, G::kBoxY);
    EXPECT_EQ(s.plays(before, kMenuSound), 1);
    EXPECT_EQ(p.pagelock(), 1);
    pageStart = s.now() + 400;
  }
  const int last = pageStart - 400;
  s.at(last + 760);
  EXPECT_EQ(s.h.engine().scenes().currentName(), use.scene);
  s.at(last + 800);
  EXPECT_EQ(s.h.engine().scenes().currentName(), use.next);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PagerWalk, ::testing::ValuesIn(kUses),
                         [](const auto& info) { return std::string(info.param.scene); });

class Pager : public ::testing::Test {
 protected:
  StoryScreen s;
};

TEST_F(Pager, FirstPageTimeline) {
  s.enter("endone");
  StoryPager& p = s.pager();
  EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowWaiting);
  EXPECT_FLOAT_EQ(p.text()->alpha, 0);
  EXPECT_EQ(p.pagelock(), 0);
  s.at(900);
  EXPECT_GT(p.text()->alpha, 0.4f);
  EXPECT_LT(p.text()->alpha, 0.6f);
  // The arrow waits beyond the right edge: a tap where it will stand finds nothing.
  std::size_t before = s.mark();
  s.h.tap(G::kArrowIn, G::kBoxY);
  EXPECT_EQ(s.plays(before, kMenuSound), 0);
  s.at(1400);
  EXPECT_FLOAT_EQ(p.text()->alpha, 1);
  s.at(2400);
  EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowWaiting);
  s.at(2800);
  EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowIn);
  EXPECT_EQ(p.pagenumber(), 1);
}

// Taken during its slide-in, the arrow goes out from where it was and ends at x 900.
TEST_F(Pager, ArrowTakenWhileSlidingInGoesOut) {
  s.enter("endone");
  s.at(2500);
  StoryPager& p = s.pager();
  EXPECT_GT(p.arrow()->x, G::kArrowIn);
  EXPECT_LT(p.arrow()->x, G::kArrowWaiting);
  s.tapArrow();
  EXPECT_EQ(p.pagelock(), 1);
  s.at(2900);
  EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowOut);
  EXPECT_EQ(p.pagenumber(), 2);
  s.at(3300);
  EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowOut);
}

// While the page lock is closed a tap plays only the menu sound: a second quick tap, and
// a tap on the arrow as it comes back before the lock opens.
TEST_F(Pager, ClosedPageLockTakesOnlyTheMenuSound) {
  s.enter("endone");
  s.at(2800);
  StoryPager& p = s.pager();
  s.tapArrow();
  const int t = s.now();
  std::size_t before = s.mark();
  s.tapArrow();
  EXPECT_EQ(s.plays(before, kMenuSound), 1);
  s.at(t + 400);
  EXPECT_EQ(p.pagenumber(), 2);
  // The frame before the lock opens: the easing still holds the arrow beyond the edge.
  s.at(t + 2850);
  EXPECT_EQ(p.pagelock(), 1);
  EXPECT_GT(p.arrow()->x, 500);
  before = s.mark();
  s.tapArrow();
  EXPECT_EQ(s.plays(before, kMenuSound), 1);
  EXPECT_EQ(p.pagelock(), 1);
  s.at(t + 2900);
  EXPECT_EQ(p.pagelock(), 0);
  s.at(t + 3200);
  s.tapArrow();
  s.at(t + 3600);
  EXPECT_EQ(p.pagenumber(), 3);
}

// After the last page's tap the outgoing arrow still sounds until the fade takes the
// transition lock; from then on it is silent, and the scene changes once.
TEST_F(Pager, LastPageTapsSoundUntilTheFade) {
  s.enter("introtwo");
  s.at(2800);
  StoryPager& p = s.pager();
  const int changes = s.h.engine().scenes().changes();
  s.tapArrow();
  const int t = s.now();
  s.at(t + 200);
  std::size_t before = s.mark();
  s.tapArrow();
  EXPECT_EQ(s.plays(before, kMenuSound), 1);
  s.at(t + 400);
  EXPECT_TRUE(p.leaving());
  EXPECT_EQ(s.h.state().transitioninprogress, 1);
  before = s.mark();
  s.tapArrow();
  EXPECT_EQ(s.plays(before, kMenuSound), 0);
  s.at(t + 800);
  EXPECT_EQ(s.h.engine().scenes().currentName(), "introthree");
  EXPECT_EQ(s.h.engine().scenes().changes(), changes + 1);
}

// The arrow breathes between 48 x 53 and 53 x 59 and never regains its first 54 x 68.
TEST_F(Pager, ArrowBreathesBetweenTwoSizes) {
  s.enter("endthree");
  const auto& arrow = s.pager().arrow();
  struct Beat {
    int at;
    float w, h;
  };
  for (const Beat& b : {Beat{1000, 48, 53}, Beat{2000, 53, 59}, Beat{3000, 48, 53}, Beat{4000, 53, 59}}) {
    s.at(b.at);
    EXPECT_NEAR(arrow->width(), b.w, 0.5f) << "at " << b.at;
    EXPECT_NEAR(arrow->height(), b.h, 0.5f) << "at " << b.at;
  }
  for (int t = 4100; t < 8000; t += 100) {
    s.at(t);
    EXPECT_LE(arrow->height(), 59.01f) << "at " << t;
    EXPECT_GE(arrow->height(), 52.99f) << "at " << t;
  }
}

// Every page, measured with the font the game draws with, ends inside the text box: its
// lines stay within the block's width and below the box's bottom edge.
TEST(StoryPages, FitTheirBoxWithTheRealFont) {
  GameHarness h;
  FontLibrary& fonts = h.engine().fonts();
  ASSERT_TRUE(fonts.available()) << FontLibrary::defaultPath() << " is needed to measure the pages";
  const float lineHeight = fonts.lineHeight(G::kTextSize);
  std::set<std::string> seen;
  std::size_t count = 0;
  for (const StoryPages& scene : storyPages()) {
    const float boxLeft = G::kBoxX - G::kBoxW / 2, boxRight = G::kBoxX + G::kBoxW / 2;
    EXPECT_GE(scene.block.x - scene.block.width / 2, boxLeft) << scene.scene;
    EXPECT_LE(scene.block.x + scene.block.width / 2, boxRight) << scene.scene;
    const float room = (G::kBoxY + G::kBoxH / 2) - (G::kTextY - G::kTextH / 2);
    for (const std::string& page : scene.pages) {
      ++count;
      EXPECT_TRUE(seen.insert(page).second) << "told twice: " << page;
      EXPECT_TRUE(h.game().translations().has(page)) << "no row for: " << page;
      EXPECT_GE(page.size(), 24u) << page;
      EXPECT_LE(page.size(), 113u) << page;
      const auto lines = fonts.wrap(page, G::kTextSize, scene.block.width);
      EXPECT_LE(static_cast<float>(lines.size()) * lineHeight, room) << page;
      for (const std::string& line : lines)
        EXPECT_LE(fonts.lineWidth(line, G::kTextSize), scene.block.width) << line;
    }
  }
  EXPECT_EQ(count, 15u);
}

// On a tall screen the box and arrow sit 30 points higher and the text 31; x positions,
// sizes and the text block are those of the regular layout.
struct Layout {
  const char* name;
  Launch launch;
  float boxY, textY;
};

class PagerLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(PagerLayout, PlacesBoxArrowAndText) {
  const Layout& l = GetParam();
  StoryScreen s(l.launch);
  for (const char* scene : {"introtwo", "endone"}) {
    s.enter(scene);
    StoryPager& p = s.pager();
    const TextBlock block = storyPagesOf(scene)->block;
    EXPECT_FLOAT_EQ(p.box()->x, G::kBoxX) << scene;
    EXPECT_FLOAT_EQ(p.box()->y, l.boxY) << scene;
    EXPECT_FLOAT_EQ(p.box()->width(), G::kBoxW) << scene;
    EXPECT_FLOAT_EQ(p.arrow()->x, G::kArrowWaiting) << scene;
    EXPECT_FLOAT_EQ(p.arrow()->y, l.boxY) << scene;
    EXPECT_FLOAT_EQ(p.text()->x, block.x) << scene;
    EXPECT_FLOAT_EQ(p.text()->y, l.textY) << scene;
    EXPECT_FLOAT_EQ(p.text()->boxW, block.width) << scene;
    EXPECT_FLOAT_EQ(p.text()->size, G::kTextSize) << scene;
    // The arrow comes in at the same height and is taken there.
    s.at(2800);
    EXPECT_FLOAT_EQ(p.arrow()->y, l.boxY) << scene;
    s.h.tap(G::kArrowIn, l.boxY);
    EXPECT_EQ(p.pagelock(), 1) << scene;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PagerLayout,
                         ::testing::Values(Layout{"regular", {}, 280, 303},
                                           Layout{"tall", {.deviceModel = "iPhone5,2", .screenHeight = 1136}, 250, 272}),
                         CaseName());

}  // namespace
}  // namespace sk::game::testing
