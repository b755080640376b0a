// Delayed calls, tweens, cancelling and the order of work inside one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/time/scheduler.h"

namespace sk {
namespace {

// Drives a Scheduler by hand with exact frame times, so that each test can say in which frame
// something must happen. Clocked counts the frames and passes each one's time to runFrame; nothing
// depends on the real clock. Tests start work with after, tween or addFrameListener, step the
// frames and then look at counters, logs or the target's properties. Reused builds on Clocked and
// first leaves finished items behind, so the same rules are checked again on a scheduler with a
// past.
struct Clocked {
  Scheduler s;
  std::int64_t frame = 0;
  void frames(int n) {
    // Counts up first, so the first frame runs at 33333 microseconds, not at 0, and later calls go
    // on from there.
    for (int i = 0; i < n; ++i) s.runFrame(frameTime(++frame));
  }
};

// Each time comes from the frame number, rounded down, not from adding up steps: 12 steps of 33333
// would give 399996, and a 400 ms call would slip to frame 13.
TEST(FrameTime, IsWholeMicrosecondsAndFourHundredMsIsTwelveFrames) {
  EXPECT_EQ(frameTime(0), 0);
  EXPECT_EQ(frameTime(1), 33333);
  EXPECT_EQ(frameTime(2), 66666);
  EXPECT_EQ(frameTime(12), 400000);
  EXPECT_EQ(frameTime(30), 1000000);
}

TEST(Easing, CurvesAtKnownPoints) {
  // The exponential curves must meet their ends exactly: 2^(10(t-1)) gives 0.03125 at 0.5, but
  // about 0.001 at 0, where 0 is wanted. The last case shows that a time past 1 counts as 1.
  struct Case {
    Easing e;
    double t, want;
  } cases[] = {
      {Easing::Linear, 0.25, 0.25},   {Easing::InQuad, 0.5, 0.25},
      {Easing::OutQuad, 0.5, 0.75},   {Easing::InOutQuad, 0.25, 0.125},
      {Easing::InOutQuad, 0.75, 0.875}, {Easing::InExpo, 0.0, 0.0},
      {Easing::InExpo, 0.5, 0.03125}, {Easing::InExpo, 1.0, 1.0},
      {Easing::OutExpo, 0.5, 0.96875}, {Easing::OutExpo, 1.0, 1.0},
      {Easing::OutExpo, 0.0, 0.0},    {Easing::InQuad, 1.5, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-9) << int(c.e) << " at " << c.t;
}

TEST(DelayedCall, RunsInTheFrameAtOrAfterItsDueTimeOnce) {
  Clocked c;
  int runs = 0;
  Micros at = -1;
  c.s.after(ms(400), [&] { ++runs, at = c.s.now(); });
  // Frame 11 is at 366666 microseconds, still short of 400000; frame 12 hits it exactly.
  c.frames(11);
  EXPECT_EQ(runs, 0);
  c.frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(at, ms(400));
  c.frames(30);
  EXPECT_EQ(runs, 1);
}

TEST(DelayedCall, CancelPreventsItAndCancelAfterRunIsHarmless) {
  Clocked c;
  int runs = 0;
  auto h = c.s.after(ms(100), [&] { ++runs; });
  EXPECT_TRUE(h->pending());
  h->cancel();
  c.frames(10);
  EXPECT_EQ(runs, 0);
  // Made at frame 10 (333333), so due at 343333 and run by frame 11 (366666).
  auto h2 = c.s.after(ms(10), [&] { ++runs; });
  c.frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(h2->pending());
  h2->cancel();
  EXPECT_EQ(runs, 1);
}

TEST(Tween, MovesWithEasingAndEndsExactlyWithCallback) {
  Clocked c;
  auto r = std::make_shared<Rect>(10, 10);
  r->x = 0;
  int done = 0;
  c.s.tween(r, {.x = 100.f}, {.time = ms(400), .easing = Easing::Linear, .onComplete = [&] { ++done; }});
  c.frames(6);  // 200 ms
  // 200 of 400 ms on a linear curve is half of the way from 0 to 100.
  EXPECT_NEAR(r->x, 50, 1e-3);
  c.frames(6);
  EXPECT_FLOAT_EQ(r->x, 100);
  EXPECT_EQ(done, 1);
}

TEST(Tween, CancelStopsWhereItStandsWithoutCallback) {
  Clocked c;
  auto r = std::make_shared<Rect>(10, 10);
  r->alpha = 1;
  int done = 0;
  auto h = c.s.tween(r, {.alpha = 0.f}, {.time = ms(300), .onComplete = [&] { ++done; }});
  c.frames(3);
  float at = r->alpha;
  h->cancel();
  c.frames(20);
  EXPECT_FLOAT_EQ(r->alpha, at);
  // Only 100 of the 300 ms have passed, so alpha must still be above its goal; otherwise the check
  // would not show a tween stopped midway.
  EXPECT_GT(at, 0.f);
  EXPECT_EQ(done, 0);
}

TEST(Tween, OnADestroyedTargetIsHarmless) {
  Clocked c;
  int done = 0;
  {
    auto r = std::make_shared<Rect>(10, 10);
    // The only reference the test holds ends with this block, before any frame runs. The tween
    // must still last its time and report completion once.
    c.s.tween(r, {.x = 5.f, .width = 40.f}, {.time = ms(100), .onComplete = [&] { ++done; }});
  }
  c.frames(10);
  EXPECT_EQ(done, 1);
}

TEST(Tween, DelayCapturesStartValueWhenItBegins) {
  Clocked c;
  auto r = std::make_shared<Rect>(10, 10);
  c.s.tween(r, {.x = 100.f}, {.time = ms(100), .delay = ms(100)});
  r->x = 50;  // changed before the tween begins
  c.frames(3);  // 100 ms: begins
  // Begins at frame 3 from 50, the value set after the tween was made, and needs three more frames
  // to reach 100.
  EXPECT_FLOAT_EQ(r->x, 50);
  c.frames(3);
  EXPECT_FLOAT_EQ(r->x, 100);
}

TEST(Tween, SizeTweensResize) {
  Clocked c;
  auto img = std::make_shared<Image>("images/a.png", 20, 10);
  c.s.tween(img, {.width = 40.f, .height = 30.f}, {.time = ms(100)});
  c.frames(3);
  EXPECT_FLOAT_EQ(img->width(), 40);
  EXPECT_FLOAT_EQ(img->height(), 30);
}

TEST(Tween, SeveralOnOnePropertyApplyInStartOrder) {
  Clocked c;
  auto r = std::make_shared<Rect>(10, 10);
  c.s.tween(r, {.x = 100.f}, {.time = ms(1000)});
  c.s.tween(r, {.x = -100.f}, {.time = ms(1000)});
  // Frame 15 is at 500 ms, halfway for both: the first tween would leave x at 50, the second at
  // -50, and the last to write wins.
  c.frames(15);  // the later one applies last each frame
  EXPECT_NEAR(r->x, -50, 1e-3);
}

TEST(FrameOrder, DueTimeThenTweenCompletionBeforeCallThenCreation) {
  Clocked c;
  std::vector<std::string> log;
  auto r = std::make_shared<Rect>(1, 1);
  c.s.after(ms(200), [&] { log.push_back("call200"); });
  c.s.tween(r, {.x = 1.f}, {.time = ms(200), .onComplete = [&] { log.push_back("tween200"); }});
  // Made third but due first: due time goes before order of creation. Among those due at 200 ms
  // the tween's completion precedes call200, although call200 was made earlier.
  c.s.after(ms(150), [&] { log.push_back("call150"); });
  c.s.after(ms(200), [&] { log.push_back("call200b"); });
  c.frames(6);  // all due in frame 6 (200 ms)
  std::vector<std::string> want{"call150", "tween200", "call200", "call200b"};
  EXPECT_EQ(log, want);
}

TEST(FrameOrder, CallCancelledEarlierInTheSameFrameDoesNotRun) {
  Clocked c;
  bool ran = false;
  TaskHandle victim;
  // Captured by reference because victim is assigned only on the next line. Both calls are due in
  // frame 3, and this one, made first, runs first.
  c.s.after(ms(100), [&] { victim->cancel(); });
  victim = c.s.after(ms(100), [&] { ran = true; });
  c.frames(3);
  EXPECT_FALSE(ran);
}

TEST(FrameOrder, WorkStartedDuringAFrameTakesThatFramesTime) {
  Clocked c;
  Micros inner = -1;
  c.s.after(ms(100), [&] {
    // The new delay counts from the running frame's time: made at 100 ms in frame 3, it is due at
    // 200 ms in frame 6.
    c.s.after(ms(100), [&] { inner = c.s.now(); });
  });
  c.frames(6);
  EXPECT_EQ(inner, ms(200));
  // A zero delay made inside a frame waits for the next frame.
  int zero = 0;
  // The outer call runs in the next frame; the inner one is made during that frame and must wait
  // one more, so a call that keeps renewing itself with no delay cannot hold up a frame forever.
  c.s.after(0, [&] { c.s.after(0, [&] { ++zero; }); });
  c.frames(1);
  EXPECT_EQ(zero, 0);
  c.frames(1);
  EXPECT_EQ(zero, 1);
}

// Finished work is reused for new work; none of it may leak into what takes its place.
struct Reused : Clocked {
  std::shared_ptr<Rect> r = std::make_shared<Rect>(1, 1);
  // Leaves finished, cancelled and finished-tween items behind, none of them still held.
  Reused() {
    for (int i = 0; i < 4; ++i) {
      s.after(0, [] {});
      s.after(ms(500), [] {})->cancel();
      s.tween(r, {.x = 7.f}, {.time = 0});
    }
    // Lets the scheduler finish or drop the items. Tests built on this therefore start at frame 1,
    // with x left at 7 by the tweens.
    frames(1);
  }
};

TEST(ReusedWork, KeepsDueOrderAndRunsThoughTheItemWasCancelled) {
  Reused c;
  std::vector<std::string> log;
  c.s.after(ms(200), [&] { log.push_back("call200"); });
  c.s.tween(c.r, {.y = 1.f}, {.time = ms(200), .onComplete = [&] { log.push_back("tween200"); }});
  c.s.after(ms(150), [&] { log.push_back("call150"); });
  c.s.after(ms(200), [&] { log.push_back("call200b"); });
  // The clock starts at 33333, so 200 ms falls due at 233333, which is exactly frame 7, the sixth
  // one run here.
  c.frames(6);
  std::vector<std::string> want{"call150", "tween200", "call200", "call200b"};
  EXPECT_EQ(log, want);
}

TEST(ReusedWork, ATweenDrivesOnlyItsOwnProperties) {
  Reused c;
  // Moved away from 7, so that a leftover x goal from the earlier tweens would show.
  c.r->x = 3;
  c.s.tween(c.r, {.y = 10.f}, {.time = ms(100)});
  c.frames(3);
  EXPECT_FLOAT_EQ(c.r->y, 10);
  EXPECT_FLOAT_EQ(c.r->x, 3);  // not the earlier tweens' 7
}

TEST(ReusedWork, AHandleKeptAfterItsWorkRanNeverReachesNewWork) {
  Clocked c;
  auto kept = c.s.after(0, [] {});
  c.frames(1);
  int runs = 0;
  std::vector<TaskHandle> fresh;
  for (int i = 0; i < 8; ++i) fresh.push_back(c.s.after(ms(100), [&] { ++runs; }));
  // While a handle is held, its item may not be given to new work; otherwise the cancel below
  // would stop one of the eight calls.
  for (const auto& h : fresh) EXPECT_NE(h, kept);
  kept->cancel();
  EXPECT_FALSE(kept->pending());
  c.frames(3);
  EXPECT_EQ(runs, 8);
}

// Whether its handle is let go or kept (as a registry keeps the last one under a name).
class CancelledCapture : public ::testing::TestWithParam<bool> {};

TEST_P(CancelledCapture, ACancelledCallLetsGoOfWhatItCapturedAtTheNextFrame) {
  Clocked c;
  auto held = std::make_shared<int>(1);
  std::weak_ptr<int> watch = held;
  // The lambda copies held, so once the test resets its own pointer the call is the last owner,
  // and watch expires only when the capture is destroyed.
  TaskHandle handle = c.s.after(ms(500), [held] {});
  handle->cancel();
  if (!GetParam()) handle.reset();
  held.reset();
  // One frame is about 33 ms, far before the 500 ms due time, so the capture must go because of
  // the cancel. With the handle kept, the item lives on but must not keep its capture.
  c.frames(1);
  EXPECT_TRUE(watch.expired());
  if (handle) {
    EXPECT_FALSE(handle->pending());
  }
}

INSTANTIATE_TEST_SUITE_P(ReusedWork, CancelledCapture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HandleKept" : "HandleDropped"; });

TEST(FrameListeners, MayBeAddedAndRemovedInsideAFrame) {
  Clocked c;
  int a = 0, b = 0;
  int idB = 0;
  int idA = 0;
  idA = c.s.addFrameListener([&] {
    ++a;
    if (a == 2) {
      // Removes the listener that is running, which still uses its captures on the next line, so
      // the scheduler must keep it alive until it returns.
      c.s.removeFrameListener(idA);
      idB = c.s.addFrameListener([&] { ++b; });
    }
  });
  c.frames(5);
  EXPECT_EQ(a, 2);
  // Frames 3, 4 and 5 make three runs.
  EXPECT_EQ(b, 3);  // added during frame 2, runs from frame 3
  c.s.removeFrameListener(idB);
  c.frames(2);
  EXPECT_EQ(b, 3);
}

}  // namespace
}  // namespace sk
