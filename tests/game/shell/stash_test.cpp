// The timer and tween registries: cancel-all of both kinds, replaced entries that are
// still pending cancelled too, finished ones dropped, and a screen's pending work
// stopped when it is left.
#include <gtest/gtest.h>

#include "game/shell/scene.h"
#include "game/shell/stash.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

class StashTest : public ::testing::Test {
 protected:
  void runTo(int ms) {
    for (Micros t = clock.now(); t <= sk::ms(ms); t += sk::ms(10)) clock.runFrame(t);
  }
  TaskHandle call(int ms, int& ran) {
    return clock.after(sk::ms(ms), [&ran] { ++ran; });
  }

  Scheduler clock;
  Stash stash;
  std::shared_ptr<Rect> box = std::make_shared<Rect>(10, 10);
};

TEST_F(StashTest, CancelAllStopsCallsAndTweensAndStartsEmpty) {
  int ran = 0;
  stash.put("check", call(100, ran));
  stash.put("fade", clock.tween(box, TweenTo{.alpha = 0.0f}, TweenOptions{.time = sk::ms(200)}));
  runTo(50);
  stash.cancelAll();
  EXPECT_EQ(stash.size(), 0u);
  const float alpha = box->alpha;
  runTo(500);
  EXPECT_EQ(ran, 0);
  EXPECT_FLOAT_EQ(box->alpha, alpha);  // stopped where it stood
  EXPECT_GT(alpha, 0.0f);
}

TEST_F(StashTest, AReplacedEntryStillPendingIsCancelledWithTheRest) {
  int first = 0, second = 0;
  stash.put("onTouchrotatea", call(300, first));
  stash.put("onTouchrotatea", call(300, second));
  EXPECT_EQ(stash.replacedPending(), 1u);
  runTo(100);
  stash.cancelAll();
  runTo(500);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
}

TEST_F(StashTest, AReplacedEntryRunsWhenDueAndItsSuccessorIsCancelled) {
  int first = 0, second = 0;
  stash.put("x", call(100, first));
  stash.put("x", call(300, second));
  runTo(200);
  EXPECT_EQ(first, 1);
  stash.cancelAll();
  runTo(500);
  EXPECT_EQ(second, 0);
}

TEST_F(StashTest, FinishedReplacedEntriesDoNotPileUp) {
  int ran = 0;
  for (int i = 0; i < 50; ++i) {
    stash.put("pulse", call(10, ran));
    runTo(20 * (i + 1));
  }
  EXPECT_EQ(ran, 50);
  EXPECT_EQ(stash.replacedPending(), 0u);
  EXPECT_EQ(stash.size(), 1u);  // an entry stays after it ran, until the next cancel-all
}

TEST_F(StashTest, CancelByNameStopsOnlyThatEntry) {
  int hide = 0, other = 0;
  stash.put("showpopuptextc", call(3000, hide));
  stash.put("showpopuptexta", call(100, other));
  stash.cancel("showpopuptextc");
  runTo(4000);
  EXPECT_EQ(hide, 0);
  EXPECT_EQ(other, 1);
  stash.cancel("nothing here");  // harmless
}

TEST_F(StashTest, APulseChainStopsAtTheTweenInFlight) {
  int started = 0;
  std::function<void()> pulse = [&] {
    ++started;
    TweenOptions o{.time = sk::ms(100)};
    o.onComplete = [&] { pulse(); };
    stash.put("pulsea", clock.tween(box, TweenTo{.alpha = started % 2 ? 0.0f : 1.0f}, o));
  };
  pulse();
  runTo(350);
  const int before = started;
  stash.cancelAll();
  runTo(1000);
  EXPECT_EQ(started, before);
}

// A screen that leaves a delayed check and a tween pending under the same name in
// both registries.
class Pending : public GameScene {
 public:
  explicit Pending(Game& g) : GameScene(g, "mausroomone") {}
  static inline int checked = 0;
  static inline std::shared_ptr<Rect> picture;

 protected:
  void build() override {
    Game& g = game();
    g.timerStash().put("onTouchrotatea", g.engine().time().after(ms(2000), [] { ++checked; }));
    picture = g.engine().stage().newRect(&view(), 100, 100, 20, 20);
    g.transitionStash().put("onTouchrotatea", g.engine().time().tween(picture, TweenTo{.x = 300.0f},
                                                                        TweenOptions{.time = ms(2000)}));
  }
};

TEST(StashOnExit, LeavingAScreenCancelsItsPendingWorkInBothRegistries) {
  GameHarness h(shellOnly(Launch{.start = false}));
  h.game().screens().add<Pending>("mausroomone");
  h.start();
  Pending::checked = 0;
  ASSERT_TRUE(h.goTo("mausroomone"));
  ASSERT_TRUE(h.goTo("mausroomonetable"));
  const float x = Pending::picture->x;
  h.wait(3000);
  EXPECT_EQ(Pending::checked, 0);
  EXPECT_FLOAT_EQ(Pending::picture->x, x);
  EXPECT_LT(x, 300.0f);
  // The next screen's own release and fade-in survived the cancelling.
  EXPECT_EQ(h.state().transitioninprogress, 0);
  EXPECT_FLOAT_EQ(h.state().hud.transitionfade->alpha, 0);
  Pending::picture.reset();
}

}  // namespace
}  // namespace sk::game::testing
