// endtwo's portal: shut on the first page, open from the start of the second, only its
// top rectangle takes taps, and a portal tap close behind the last page's tap leaves once
// with one portal sound that is freed once.
#include <gtest/gtest.h>

#include "tests/game/story/story_test.h"

namespace sk::game::testing {
namespace {

using G = PagerGeometry;

constexpr const char* kPortalSound = "sounds/portal.mp3";
constexpr float kPortalX = 203, kPortalY = 47;

class EndTwo : public ::testing::Test {
 protected:
  void SetUp() override {
    s.h.audio().setLength(kPortalSound, ms(3000));
    s.enter("endtwo");
  }
  // Turns to page 2 with the first page's arrow; returns the time of that tap.
  int turnToPageTwo() {
    s.at(2800);
    s.tapArrow();
    return s.now();
  }
  long events(std::size_t from, AudioEvent::Kind kind) {
    auto ev = s.h.eventsSince(from, kind);
    return std::count_if(ev.begin(), ev.end(), [](const AudioEvent& e) { return e.file == kPortalSound; });
  }
  std::string scene() { return s.h.engine().scenes().currentName(); }

  StoryScreen s;
};

TEST_F(EndTwo, PortalIsShutOnTheFirstPage) {
  s.at(2000);
  const std::size_t before = s.mark();
  s.h.tap(kPortalX, kPortalY);
  s.at(3000);
  EXPECT_EQ(scene(), "endtwo");
  EXPECT_EQ(s.h.state().transitioninprogress, 0);
  EXPECT_EQ(events(before, AudioEvent::Kind::Play), 0);
}

// From the page change on, before the text has faded in and while the arrow is away.
TEST_F(EndTwo, PortalOpensWithTheSecondPage) {
  const int t = turnToPageTwo();
  s.at(t + 400);
  EXPECT_EQ(s.pager().pagenumber(), 2);
  EXPECT_FLOAT_EQ(s.pager().text()->alpha, 0);
  const std::size_t before = s.mark();
  s.h.tap(kPortalX, kPortalY);
  EXPECT_EQ(s.h.state().transitioninprogress, 1);
  auto plays = s.h.eventsSince(before, AudioEvent::Kind::Play);
  ASSERT_EQ(events(before, AudioEvent::Kind::Play), 1);
  EXPECT_EQ(plays.back().file, kPortalSound);
  EXPECT_EQ(plays.back().channel, 4);
  EXPECT_EQ(s.plays(before, kMenuSound), 0);
  s.at(t + 800);
  EXPECT_EQ(scene(), "endthree");
}

// Just beyond the hotspot's right and bottom edges, over the glow, nothing happens.
TEST_F(EndTwo, TapsBesideThePortalDoNothing) {
  const int t = turnToPageTwo();
  s.at(t + 500);
  for (auto [x, y] : {std::pair{258.f, 100.f}, std::pair{200.f, 136.f}, std::pair{256.f, 197.f}}) {
    s.h.tap(x, y);
    EXPECT_EQ(s.h.state().transitioninprogress, 0) << x << "," << y;
  }
  s.at(t + 1500);
  EXPECT_EQ(scene(), "endtwo");
}

// The mend: the last page's tap and then, within its 400 ms, the portal. The scene
// changes once, 400 ms after the portal tap; the portal sound plays once on channel 4,
// runs to its end in endthree and is freed once.
TEST_F(EndTwo, PortalCloseBehindTheLastPageLeavesOnceWithOneSound) {
  const int t = turnToPageTwo();
  s.at(t + 3200);
  EXPECT_EQ(s.pager().pagelock(), 0);
  const std::size_t before = s.mark();
  const int changes = s.h.engine().scenes().changes();
  s.h.tap(G::kArrowIn, G::kBoxY);
  const int last = s.now();
  s.at(last + 100);
  s.h.tap(kPortalX, kPortalY);
  const TaskHandle portalChange = s.h.game().timerStash().get("pageleave");
  ASSERT_NE(portalChange, nullptr);
  s.at(last + 400);  // the pager's own way out comes due here and must not leave again
  EXPECT_EQ(scene(), "endtwo");
  EXPECT_EQ(s.h.game().timerStash().get("pageleave"), portalChange);
  s.at(last + 520);
  EXPECT_EQ(scene(), "endthree");
  s.at(last + 5000);
  EXPECT_EQ(s.h.engine().scenes().changes(), changes + 1);
  auto plays = s.h.eventsSince(before, AudioEvent::Kind::Play);
  EXPECT_EQ(events(before, AudioEvent::Kind::Play), 1);
  for (const AudioEvent& e : plays)
    if (e.file == kPortalSound) {
      EXPECT_EQ(e.channel, 4);
    }
  auto done = s.h.eventsSince(before, AudioEvent::Kind::Complete);
  ASSERT_EQ(events(before, AudioEvent::Kind::Complete), 1);
  for (const AudioEvent& e : done)
    if (e.file == kPortalSound) {
      EXPECT_TRUE(e.completed) << "cut off instead of played to its end";
    }
  EXPECT_EQ(events(before, AudioEvent::Kind::Free), 1);
  EXPECT_EQ(events(before, AudioEvent::Kind::Drop), 0);
}

}  // namespace
}  // namespace sk::game::testing
