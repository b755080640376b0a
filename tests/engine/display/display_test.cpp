// Touch delivery through hidden, alpha-0, hit-testable, rotated and overlapping
// objects, focus, and changes to the list made from inside a listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display/display.h"

namespace sk {
namespace {

using Phase = TouchEvent::Phase;

// Both stage pointers, which the other tests fill with a font library and an image store, are null
// here, since these tests use only rectangles and groups. The listeners made by rect() capture
// this, so a Fixture must stay at one address while its stage can still deliver touches.
struct Fixture {
  Stage stage{nullptr, nullptr};
  std::vector<std::string> log;

  // x and y give the centre: a 50 x 50 rectangle at 100,100 covers 75 to 125 on both axes. With no
  // parent it goes into the scene layer, not the top layer.
  std::shared_ptr<Rect> rect(const std::string& name, float x, float y, float w, float h,
                             bool stops = true, Group* parent = nullptr) {
    auto r = stage.newRect(parent ? parent : stage.sceneLayer().get(), x, y, w, h);
    r->name = name;
    // name and stops are captured by value because the listener runs long after rect() has
    // returned.
    r->listener = [this, stops, name](DisplayObject&, const TouchEvent& e) {
      log.push_back(name + ":" + e.phaseName());
      return stops;
    };
    return r;
  }
  void tap(float x, float y) {
    stage.touch(Phase::Began, x, y);
    stage.touch(Phase::Ended, x, y);
  }
};

TEST(Touch, TopmostListenerFirstAndTrueStops) {
  Fixture f;
  f.rect("low", 100, 100, 50, 50);
  f.rect("high", 100, 100, 50, 50);
  f.stage.touch(Phase::Began, 100, 100);
  // Comparing the whole log also proves that low, which covers the same point, was never called.
  EXPECT_EQ(f.log, (std::vector<std::string>{"high:began"}));
}

TEST(Touch, ListenerReturningFalseAndObjectsWithoutListenerPassItOn) {
  Fixture f;
  f.rect("low", 100, 100, 50, 50);
  f.rect("mid", 100, 100, 50, 50, false);
  f.stage.newRect(f.stage.sceneLayer().get(), 100, 100, 50, 50);  // no listener
  f.stage.touch(Phase::Began, 100, 100);
  EXPECT_EQ(f.log, (std::vector<std::string>{"mid:began", "low:began"}));
}

TEST(Touch, HiddenAndTransparentTakeTouchesOnlyWhenHitTestable) {
  struct Case {
    bool visible;
    float alpha;
    bool hitTestable;
    bool takes;
  } cases[] = {
      {true, 1, false, true},  {false, 1, false, false}, {true, 0, false, false},
      {false, 1, true, true},  {true, 0, true, true},    {false, 0, true, true},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case keeps the log and the rectangles of earlier cases out of this
    // one.
    Fixture f;
    f.rect("under", 10, 10, 20, 20);
    auto top = f.rect("top", 10, 10, 20, 20);
    top->visible = c.visible, top->alpha = c.alpha, top->hitTestable = c.hitTestable;
    f.stage.touch(Phase::Began, 10, 10);
    ASSERT_EQ(f.log.size(), 1u);
    EXPECT_EQ(f.log[0], c.takes ? "top:began" : "under:began")
        << c.visible << " " << c.alpha << " " << c.hitTestable;
  }
}

TEST(Touch, ChildOfHiddenGroupGetsNothing) {
  Fixture f;
  auto g = f.stage.newGroup(f.stage.sceneLayer().get());
  f.rect("child", 10, 10, 20, 20, true, g.get());
  // The child itself stays visible and keeps its listener, so only the state of its group can stop
  // the touch.
  g->visible = false;
  f.tap(10, 10);
  EXPECT_TRUE(f.log.empty());
}

TEST(Touch, RotatedRectangleHitsByItsRotatedShape) {
  Fixture f;
  auto r = f.rect("bar", 100, 100, 100, 10);
  r->rotation = 90;  // now 10 wide, 100 tall
  // This point lies inside the unturned bar, which spans 50 to 150 across, but 35 outside the
  // turned one, which spans 95 to 105.
  f.stage.touch(Phase::Began, 140, 100);
  EXPECT_TRUE(f.log.empty());
  f.stage.touch(Phase::Began, 100, 140);
  EXPECT_EQ(f.log.size(), 1u);
  f.log.clear();
  r->rotation = 35;
  float d = 40;
  float rad = 35 * 3.14159265f / 180;
  // The point is 40 along the turned bar from its centre, about 132.8,122.9. The unturned bar, 95
  // to 105 in height, would miss it, and so would one turned 35 degrees the other way.
  f.stage.touch(Phase::Began, 100 + d * std::cos(rad), 100 + d * std::sin(rad));
  EXPECT_EQ(f.log.size(), 1u);
}

TEST(Touch, GroupListenerTakesTouchInsideItsChildrenAfterThem) {
  Fixture f;
  auto g = f.stage.newGroup(f.stage.sceneLayer().get());
  g->x = 50;
  g->listener = [&](DisplayObject&, const TouchEvent&) {
    f.log.push_back("group");
    return true;
  };
  f.stage.newRect(g.get(), 0, 0, 20, 20);       // at stage 50,0
  f.rect("child", 40, 0, 20, 20, false, g.get());  // at stage 90,0
  f.stage.touch(Phase::Began, 50, 0);
  f.stage.touch(Phase::Began, 90, 0);
  f.stage.touch(Phase::Began, 70, 0);  // between the children
  // The first touch gives one entry, the second gives two because the child returns false, and the
  // third gives none: 70 falls in the gap between 40..60 and 80..100.
  EXPECT_EQ(f.log, (std::vector<std::string>{"group", "child:began", "group"}));
}

TEST(Touch, CarriesStartPointAndPhases) {
  Fixture f;
  std::vector<TouchEvent> seen;
  // It covers -100 to 300 on both axes, so all three points hit it and no focus is needed to
  // receive every phase.
  auto r = f.stage.newRect(nullptr, 100, 100, 400, 400);
  r->listener = [&](DisplayObject&, const TouchEvent& e) {
    seen.push_back(e);
    return true;
  };
  f.stage.touch(Phase::Began, 10, 20);
  f.stage.touch(Phase::Moved, 30, 40);
  f.stage.touch(Phase::Ended, 50, 60);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].phase, Phase::Moved);
  EXPECT_FLOAT_EQ(seen[2].x, 50);
  EXPECT_FLOAT_EQ(seen[2].xStart, 10);
  EXPECT_FLOAT_EQ(seen[2].yStart, 20);
}

TEST(Touch, FocusSendsLaterPhasesToOneObjectUntilEnded) {
  Fixture f;
  auto a = f.rect("a", 50, 50, 20, 20);
  f.rect("b", 200, 200, 20, 20);
  a->listener = [&](DisplayObject& o, const TouchEvent& e) {
    f.log.push_back(std::string("a:") + e.phaseName());
    // The listener gets a plain reference, while setFocus takes shared ownership.
    if (e.phase == Phase::Began) f.stage.setFocus(o.shared_from_this());
    return true;
  };
  f.stage.touch(Phase::Began, 50, 50);
  f.stage.touch(Phase::Moved, 200, 200);  // over b, but a has the focus
  f.stage.touch(Phase::Ended, 200, 200);
  // No call releases the focus; the Ended phase above did that, so this touch goes to b by
  // position again.
  f.stage.touch(Phase::Began, 200, 200);
  EXPECT_EQ(f.log, (std::vector<std::string>{"a:began", "a:moved", "a:ended", "b:began"}));
}

TEST(Touch, ListenerMayDestroyObjectsAndListenersDuringDispatch) {
  Fixture f;
  // The test holds low throughout, so it is still alive when skipped: having left the stage is
  // what counts, not being destroyed.
  auto low = f.rect("low", 10, 10, 20, 20, false);
  auto mid = f.rect("mid", 10, 10, 20, 20, false);
  std::weak_ptr<Rect> weakMid = mid;
  auto top = f.stage.newRect(f.stage.sceneLayer().get(), 10, 10, 20, 20);
  top->listener = [&](DisplayObject& self, const TouchEvent&) {
    f.log.push_back("top");
    f.stage.sceneLayer()->clear();  // everything, including itself, leaves the stage
    mid.reset();
    // This clears the listener that is now running, so nothing after it may use a capture.
    self.listener = nullptr;
    return false;
  };
  // Without this handle the stage is the owner left, and clear() inside the listener removes that
  // one too.
  top.reset();
  EXPECT_NO_FATAL_FAILURE(f.stage.touch(Phase::Began, 10, 10));
  EXPECT_EQ(f.log, (std::vector<std::string>{"top"}));  // removed objects are skipped
  EXPECT_TRUE(weakMid.expired());
}

TEST(Display, RemovedObjectsAreSafeToUse) {
  Fixture f;
  auto r = f.stage.newRect(nullptr, 1, 1, 2, 2);
  r->removeSelf();
  // The second call finds no parent and must do nothing.
  r->removeSelf();
  r->x = 5;
  EXPECT_FALSE(r->onStage());
  EXPECT_FALSE(r->drawn());
}

TEST(Display, InsertMovesAChildAndKeepsOrder) {
  Fixture f;
  auto g1 = f.stage.newGroup(nullptr);
  auto g2 = f.stage.newGroup(nullptr);
  auto a = f.stage.newRect(g1.get(), 0, 0, 1, 1);
  auto b = f.stage.newRect(g1.get(), 0, 0, 1, 1);
  // Inserting takes the child out of its old group first, so g1 is left with b alone.
  g2->insert(a);
  EXPECT_EQ(g1->size(), 1u);
  EXPECT_EQ(a->parent(), g2.get());
  g1->insert(0, a);
  EXPECT_EQ(g1->children()[0], a);
  EXPECT_EQ(g1->children()[1], b);
}

TEST(Display, GroupSizeFollowsChildrenAndResizes) {
  Fixture f;
  auto g = f.stage.newGroup(nullptr);
  f.stage.newRect(g.get(), 0, 0, 20, 10);
  f.stage.newRect(g.get(), 40, 0, 20, 10);
  // The children span -10 to 10 and 30 to 50, so the group is 60 wide. Setting 120 changes the
  // scale to 120 / 60 = 2 and leaves the children as they are.
  EXPECT_FLOAT_EQ(g->width(), 60);
  g->setWidth(120);
  EXPECT_FLOAT_EQ(g->xScale, 2);
  EXPECT_FLOAT_EQ(g->width(), 120);
}

TEST(Display, DrawnNeedsEveryGroupAboveVisible) {
  Fixture f;
  auto g = f.stage.newGroup(f.stage.sceneLayer().get());
  auto r = f.stage.newRect(g.get(), 0, 0, 1, 1);
  EXPECT_TRUE(r->drawn());
  g->alpha = 0;
  EXPECT_FALSE(r->drawn());
  // Restoring the alpha leaves the scene layer, two levels above r, as the sole reason for the
  // next result.
  g->alpha = 1;
  f.stage.sceneLayer()->visible = false;
  EXPECT_FALSE(r->drawn());
}

TEST(Display, TopLayerDrawsAboveTheScenes) {
  Fixture f;
  // Made first, hud would lie below if creation order decided; its layer puts it on top.
  auto hud = f.stage.newRect(nullptr, 10, 10, 20, 20);  // made outside scenes
  auto scene = f.stage.newRect(f.stage.sceneLayer().get(), 10, 10, 20, 20);
  std::vector<const DisplayObject*> order;
  f.stage.forEachDrawn([&](const DisplayObject& o) { order.push_back(&o); });
  auto pos = [&](const DisplayObject* p) { return std::find(order.begin(), order.end(), p) - order.begin(); };
  EXPECT_LT(pos(scene.get()), pos(hud.get()));
  // objectsAt lists the topmost object first, the reverse of drawing order, and includes objects
  // without a listener.
  EXPECT_EQ(f.stage.objectsAt(10, 10).front(), hud);
}

}  // namespace
}  // namespace sk
