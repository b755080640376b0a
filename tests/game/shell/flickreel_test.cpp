// flickreel clips on a headless engine: the pace per rate, the pass counting and ends,
// the option normalisation, the options flag, reverse, labels, drag, and the safe
// handling of the paths the clip leaves open (bad rates and frames, no "began").
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/engine.h"
#include "game/shell/flickreel.h"

namespace sk::game::flickreel {
namespace {

// Gives each test an engine of its own and counts time in engine steps, not in seconds, so the
// pace can be checked event by event.
class Flickreel : public ::testing::Test {
 protected:
  std::shared_ptr<Clip> clip(int frames) {
    std::vector<std::string> paths;
    for (int i = 1; i <= frames; ++i) paths.push_back("images/frame" + std::to_string(i) + ".png");
    auto c = newAnim(engine, paths);
    // The clip needs a parent, since the removal tests tell whether it is still on the stage by
    // looking at parent().
    engine.stage().topLayer()->insert(c);
    return c;
  }
  // The frame shown after each of `events` per-frame events.
  std::vector<int> run(Clip& c, int events) {
    std::vector<int> out;
    for (int i = 0; i < events; ++i) {
      // One step is one per-frame event, so index i of the result holds the frame shown after
      // event i + 1.
      engine.step();
      out.push_back(c.currentFrame());
      EXPECT_EQ(shownFrames(c), 1) << "exactly one frame is visible";
    }
    return out;
  }
  static int shownFrames(const Clip& c) {
    int n = 0;
    for (const auto& f : c.children()) n += f->visible ? 1 : 0;
    return n;
  }
  // The frames a run shows, each once, from the call to its end (or `events`).
  std::vector<int> shown(Clip& c, int events) {
    // The frame shown before the first event counts too, because play() puts up its start frame at
    // once. Repeats of the last frame are dropped, which takes the pace out of the comparison.
    std::vector<int> out{c.currentFrame()};
    for (int f : run(c, events))
      if (f != out.back()) out.push_back(f);
    return out;
  }
  static ClipOptions once(int start, int end, int loop = 1, bool remove = false) {
    return ClipOptions{.startFrame = start, .endFrame = end, .loop = loop, .remove = remove};
  }

  Engine engine{sk::Options{.headless = true, .echoConsole = false}};
};

// An empty rate stands for play() without one, which steps every 2 events.
struct Pace {
  std::optional<double> rate;
  int eventsPerStep;
};

class FlickreelPace : public Flickreel, public ::testing::WithParamInterface<Pace> {};

// The interval is rounded up to whole events: rate 8 gives 3.75 and so 4, and rate 14 gives about
// 2.14 and so 3.
TEST_P(FlickreelPace, StepsEveryCeilOf30OverRateEvents) {
  auto c = clip(3);
  c->play(GetParam().rate);
  const int k = GetParam().eventsPerStep;
  auto frames = run(*c, 3 * k);
  // With 4 events per step and 3 frames, event 3 still shows frame 1, event 4 shows frame 2, and
  // event 12 comes round to frame 1 again.
  for (int i = 0; i < 3 * k; ++i) EXPECT_EQ(frames[static_cast<std::size_t>(i)], (i + 1) / k % 3 + 1) << "event " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Rates, FlickreelPace,
                         ::testing::Values(Pace{4, 8}, Pace{5, 6}, Pace{6, 5}, Pace{7, 5}, Pace{8, 4}, Pace{10, 3},
                                           Pace{14, 3}, Pace{std::nullopt, 2}));

// At 4 events per step, frame n appears after 4 times (n - 1) events, so frame 6 comes at event
// 20. It then gets its own 4 events before the run ends at 24.
TEST_F(Flickreel, SixFramesAtRate8OnceStopOnTheLastAtEvent24) {
  auto c = clip(6);
  c->play(8, once(1, 6));
  EXPECT_EQ(c->currentFrame(), 1);
  auto frames = run(*c, 30);
  EXPECT_EQ(frames[3], 2);
  EXPECT_EQ(frames[19], 6);  // the last frame shows after 20 events
  EXPECT_EQ(frames[23], 6);
  EXPECT_FALSE(c->stepping());
  EXPECT_EQ(frames[29], 6);
}

TEST_F(Flickreel, OneFrameRangeShowsItAtOnceAndHoldsIt) {
  auto c = clip(9);
  c->play(8, once(5, 5));
  EXPECT_EQ(c->currentFrame(), 5);
  auto frames = run(*c, 4);
  EXPECT_EQ(frames, (std::vector<int>{5, 5, 5, 5}));
  // Even a single frame takes one full step of 4 events before the clip counts as finished.
  EXPECT_FALSE(c->stepping());
}

struct Range {
  ClipOptions options;
  std::vector<int> shown;
};

class FlickreelRange : public Flickreel, public ::testing::WithParamInterface<Range> {};

TEST_P(FlickreelRange, ShowsTheNormalisedRange) {
  const int frames = 8;
  auto c = clip(frames);
  // Rate 10 steps every 3 events, so 100 events allow 33 steps, more than the longest range here
  // needs.
  c->play(10, GetParam().options);
  EXPECT_EQ(shown(*c, 100), GetParam().shown);
}

// A start outside the clip becomes 1 and an end outside it becomes the last frame, each on its
// own. A start above the end is not an error: 7 to 2 runs over the last frame and on from 1.
INSTANTIATE_TEST_SUITE_P(
    Normalisation, FlickreelRange,
    ::testing::Values(Range{{.startFrame = 6, .endFrame = 9, .loop = 1}, {6, 7, 8}},     // end 9 -> 8
                      Range{{.startFrame = 0, .endFrame = 2, .loop = 1}, {1, 2}},        // start 0 -> 1
                      Range{{.startFrame = 9, .endFrame = 2, .loop = 1}, {1, 2}},        // start 9 -> 1
                      Range{{.startFrame = 7, .endFrame = 0, .loop = 1}, {7, 8}},        // end 0 -> 8
                      Range{{.startFrame = 1, .endFrame = 3, .loop = 2}, {1, 2, 3, 1, 2, 3}},
                      Range{{.startFrame = 7, .endFrame = 2, .loop = 1}, {7, 8, 1, 2}},  // wraps
                      Range{{.loop = 1}, {1, 2, 3, 4, 5, 6, 7, 8}}));                    // defaults

TEST_F(Flickreel, NegativeLoopRunsForEverLikeZero) {
  for (int loop : {0, -1}) {
    auto c = clip(3);
    c->play(10, once(1, 3, loop));
    run(*c, 300);
    EXPECT_TRUE(c->stepping()) << loop;
  }
}

TEST_F(Flickreel, RemovalTakesTheClipOffWhenItsLastPassEnds) {
  auto hammer = clip(8);
  // Eight frames of 3 events each make 24, so after 23 events the clip must still be on the stage.
  hammer->play(14, once(1, 8, 1, true));
  run(*hammer, 23);
  EXPECT_NE(hammer->parent(), nullptr);
  run(*hammer, 1);
  EXPECT_EQ(hammer->parent(), nullptr);  // after 24 events, 800 ms
  // The test's own pointer keeps the clip alive after its removal, and it still stands on its last
  // frame.
  EXPECT_EQ(hammer->currentFrame(), 8);
}

TEST_F(Flickreel, ASecondPlayReplacesTheRunAndItsRemoval) {
  auto c = clip(6);
  c->play(8, once(1, 6, 1, true));
  run(*c, 10);
  // Replaces the first run in the middle. The 60 events that follow go well past the end of both
  // runs, so a removal left over from the first would show.
  c->play(8, once(1, 6, 1, false));
  run(*c, 60);
  EXPECT_NE(c->parent(), nullptr);
  auto endless = clip(3);
  // Removal is tied to the end of the last pass, and an endless loop has none, so this clip stays.
  endless->play(8, once(1, 3, 0, true));
  run(*endless, 100);
  EXPECT_NE(endless->parent(), nullptr);
}

TEST_F(Flickreel, PlayWithoutOptionsReusesTheOptionsInForce) {
  auto c = clip(6);
  c->play(10, once(2, 4, 2));
  EXPECT_EQ(shown(*c, 60), (std::vector<int>{2, 3, 4, 2, 3, 4}));
  // The loop count is taken up afresh along with the range: two full passes again, and then a
  // stop.
  c->play(10);
  EXPECT_EQ(shown(*c, 60), (std::vector<int>{2, 3, 4, 2, 3, 4}));
  EXPECT_FALSE(c->stepping());
}

TEST_F(Flickreel, NextAndPreviousWrapAndClearTheOptions) {
  auto c = clip(4);
  c->play(10, once(4, 4));
  run(*c, 3);
  c->nextFrame();
  EXPECT_EQ(c->currentFrame(), 1);
  c->previousFrame();
  EXPECT_EQ(c->currentFrame(), 4);
  // Had the range 4 to 4 still been in force, this would show frame 4. Stepping by hand dropped
  // it, so the clip starts at 1 and loops over all its frames.
  c->play(10);
  EXPECT_EQ(c->currentFrame(), 1);
  run(*c, 100);
  EXPECT_TRUE(c->stepping());  // the whole clip, for ever
  EXPECT_EQ(c->startFrame(), 1);
  EXPECT_EQ(c->endFrame(), 4);
}

TEST_F(Flickreel, ReverseRunsBackwardsAtThePaceOfTheLastPlay) {
  auto c = clip(4);
  c->play(8);
  run(*c, 2);
  c->reverse();
  EXPECT_EQ(c->currentFrame(), 4);
  // Despite its name, fps() gives the events per step before rounding: 30 / 8 = 3.75.
  EXPECT_DOUBLE_EQ(c->fps(), 3.75);
  auto frames = run(*c, 18);
  // The counter ran on from the play: 2 events already counted.
  EXPECT_EQ(frames[1], 3);
  EXPECT_EQ(frames[5], 2);
  EXPECT_EQ(frames[9], 1);
  EXPECT_EQ(frames[13], 4);
  EXPECT_TRUE(c->stepping());
}

TEST_F(Flickreel, ReverseWithOptionsEndsOnItsEndFrame) {
  auto c = clip(5);
  c->play(10, once(1, 1));
  // The options replace the one-frame range of the play before, while its pace is kept. Going
  // backwards, the start is the higher frame and the end the lower.
  c->reverse(ClipOptions{.startFrame = 4, .endFrame = 2, .loop = 1});
  EXPECT_EQ(shown(*c, 50), (std::vector<int>{4, 3, 2}));
  EXPECT_FALSE(c->stepping());
}

TEST_F(Flickreel, BadRatesAreRefusedAndTheDefaultPaceUsed) {
  // None of these gives a usable interval: 30 divided by 0 has no finite value, a negative rate
  // gives a negative one, and NaN spoils every comparison.
  for (double rate : {0.0, -3.0, std::nan("")}) {
    auto c = clip(3);
    c->play(rate);
    EXPECT_DOUBLE_EQ(c->fps(), 2) << rate;
    auto frames = run(*c, 2);
    EXPECT_EQ(frames[1], 2);
  }
  EXPECT_TRUE(engine.console().contains("flickreel: play at rate 0 refused; stepping every 2 frames"));
}

TEST_F(Flickreel, ReverseAndPlayAtFrameBeforeAnyPlayUseTheDefaultPace) {
  auto c = clip(3);
  c->reverse();
  // The default pace is 2, so the first event still shows frame 3 and the second moves back to 2.
  EXPECT_EQ(run(*c, 2), (std::vector<int>{3, 2}));
  auto d = clip(3);
  d->playAtFrame(2);
  EXPECT_EQ(run(*d, 2), (std::vector<int>{2, 3}));
}

TEST_F(Flickreel, FramesOutsideTheClipAreIgnoredWithALine) {
  auto c = clip(4);
  c->stopAtFrame(2);
  c->stopAtFrame(0);
  c->stopAtFrame(5);
  // A refused playAtFrame does not start the clip either, as the check on stepping() below shows.
  c->playAtFrame(-1);
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_FALSE(c->stepping());
  EXPECT_TRUE(engine.console().contains("flickreel: stopAtFrame frame 5 is outside 1..4; ignored"));
  // A label may name a frame the clip does not have. It is accepted here and has no effect when it
  // is used.
  c->setLabels({{"open", 3}, {"nowhere", 9}});
  c->stopAtFrame("open");
  EXPECT_EQ(c->currentFrame(), 3);
  c->stopAtFrame("nowhere");
  c->stopAtFrame("3");  // a frame's number is not a label
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(Flickreel, LabelsSharedByFramesLeaveTheHighestShown) {
  auto c = clip(5);
  c->setLabels({{"a", 2}});
  c->setLabels({{"a", 4}});
  c->stopAtFrame("a");
  EXPECT_EQ(c->currentFrame(), 4);
  // Unlike a bad frame number, an unknown label does not hold the clip still: it plays on from the
  // current frame.
  c->playAtFrame("missing");  // steps on from the frame shown
  EXPECT_TRUE(c->stepping());
  EXPECT_EQ(c->totalFrames(), 5);
}

TEST_F(Flickreel, AClipWhoseViewIsDiscardedStopsStepping) {
  auto view = engine.stage().newGroup(engine.stage().sceneLayer().get());
  auto c = newAnim(engine, {"images/a.png", "images/b.png"});
  view->insert(c);
  c->play(10);
  run(*c, 3);
  // The parent view is removed, not the clip itself. The clip finds out at its next event and
  // stops, though the test still holds a pointer to it.
  view->removeSelf();
  run(*c, 1);
  EXPECT_FALSE(c->stepping());
}

TEST_F(Flickreel, DragFollowsTheFingerWithinBoundsAndIgnoresAMoveWithoutBegan) {
  auto c = clip(1);
  c->x = 100;
  c->y = 100;
  int drags = 0;
  // The bounds are x, y, width and height, so x may run from 50 to 150 and y from 50 to 70.
  c->setDrag(DragRecord{.drag = true, .bounds = std::array<float, 4>{50, 50, 100, 20}, .onDrag = [&](const TouchEvent&) { ++drags; }});
  ASSERT_TRUE(c->listener);
  TouchEvent moved{.phase = TouchEvent::Phase::Moved, .x = 300, .y = 300};
  c->listener(*c, moved);
  EXPECT_FLOAT_EQ(c->x, 100);
  EXPECT_EQ(drags, 0);
  c->listener(*c, TouchEvent{.phase = TouchEvent::Phase::Began, .x = 110, .y = 105, .xStart = 110, .yStart = 105});
  c->listener(*c, TouchEvent{.phase = TouchEvent::Phase::Moved, .x = 130, .y = 200, .xStart = 110, .yStart = 105});
  // The finger went from 110 to 130, so the clip moves by the same 20, from 100 to 120, and does
  // not jump to the finger. In y the move would lead to 195, far beyond the limit.
  EXPECT_FLOAT_EQ(c->x, 120);
  EXPECT_FLOAT_EQ(c->y, 70);  // clamped to 50..70
  EXPECT_EQ(drags, 1);
  c->setDrag(DragRecord{.drag = false});
  EXPECT_FALSE(c->listener);
}

}  // namespace
}  // namespace sk::game::flickreel
