// The map screen: the map picture and marker placed by the area of `state.scene`, the
// drag clamped at each edge with the marker riding on its spot, the drag ignored while
// locked or without a press on the map, the journal button and the way back.
#include <gtest/gtest.h>

#include <array>

#include "game/aids/mapareas.h"
#include "game/shell/flickreel.h"
#include "tests/game/aids/aids_fixture.h"

namespace sk::game::testing {
namespace {

using Phase = TouchEvent::Phase;
constexpr float kJournalX = 457, kJournalY = 24;

class MapGame : public AidsGame {
 public:
  explicit MapGame(int scene, Flags flags = {}, Launch launch = {}) : AidsGame(with(flags, {{"scene", scene}}), launch) {}

  std::shared_ptr<Image> map() { return image("images/map.jpg"); }
  std::shared_ptr<flickreel::Clip> marker() {
    for (const ObjectRef& o : view().children())
      if (auto c = std::dynamic_pointer_cast<flickreel::Clip>(o)) return c;
    return nullptr;
  }
  // A finger pressed at (x, y), moved by (dx, dy) and lifted.
  void drag(float x, float y, float dx, float dy) {
    h.touch(Phase::Began, x, y);
    h.touch(Phase::Moved, x + dx / 2, y + dy / 2);
    h.touch(Phase::Moved, x + dx, y + dy);
    h.touch(Phase::Ended, x + dx, y + dy);
  }
  // Drags of (dx, dy) made `times` over, each from where a finger on the screen can make
  // it: the finger stays on the 480 x 320 screen, as a player's does.
  void swipe(float dx, float dy, int times = 1) {
    auto from = [](float d, float size) { return d < 0 ? size - 10 : d > 0 ? 10 : size / 2; };
    for (int k = 0; k < times; ++k) drag(from(dx, 480), from(dy, 320), dx, dy);
  }
  void expectAt(float mapX, float mapY, const std::string& what) {
    EXPECT_FLOAT_EQ(map()->x, mapX) << what;
    EXPECT_FLOAT_EQ(map()->y, mapY) << what;
  }
  // The marker stands on its spot of the picture wherever the picture is.
  void expectMarkerOn(aids::MapPoint spot, const std::string& what) {
    EXPECT_FLOAT_EQ(marker()->x, map()->x - 512 + spot.x) << what;
    EXPECT_FLOAT_EQ(marker()->y, map()->y - 512 + spot.y) << what;
  }
};

struct PlaceCase {
  int scene;
  aids::MapPoint map, marker;
};

TEST(MapScreen, PlacesMapAndMarkerByTheAreaOfTheSceneLeft) {
  const PlaceCase cases[] = {
      {35, {399, 484}, {240, 156}},  {30, {399, 350}, {240, 156}},  {12, {512, 67}, {168, 143}},
      {53, {145, -131}, {240, 156}}, {54, {145, 0}, {240, 156}},    {52, {328, -131}, {240, 156}},
      {79, {83, 350}, {240, 156}},   {78, {83, 484}, {240, 156}},   {80, {83, 484}, {240, 156}},
      {82, {83, 484}, {240, 156}},   {1, {512, -192}, {168, 143}},  {94, {-32, 214}, {305, 156}},
      {0, {277, -158}, {243, 190}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    MapGame g(c.scene);
    g.open("map");
    g.expectAt(c.map.x, c.map.y, "map");
    ASSERT_TRUE(g.marker());
    EXPECT_FLOAT_EQ(g.marker()->x, c.marker.x);
    EXPECT_FLOAT_EQ(g.marker()->y, c.marker.y);
    EXPECT_EQ(g.h.state().scene, c.scene) << "the map stores no number";
  }
}

struct DragCase {
  const char* what;
  int scene;
  float dx, dy;
  int times;
  aids::MapPoint map;   // where the picture stops
  aids::MapPoint spot;  // the marker's spot on the picture, of the scene's area
};

TEST(MapScreen, DragMovesMapAndMarkerTogetherWithinTheLimits) {
  const DragCase cases[] = {
      {"area 1: right, at the right limit", 1, 60, 0, 1, {512, -192}, {168, 847}},
      {"area 1: up, at the top limit", 1, 0, -60, 1, {512, -192}, {168, 847}},
      {"area 1: left", 1, -100, 0, 1, {412, -192}, {168, 847}},
      {"area 1: down", 1, 0, 100, 1, {512, -92}, {168, 847}},
      {"area 1: far left and down, held at x -32, y 512", 1, -460, 300, 3, {-32, 512}, {168, 847}},
      {"area 19: far right, held at x 512", 94, 460, 0, 2, {512, 214}, {849, 454}},
      {"area 7: far up, held at y -192", 35, 0, -300, 3, {399, -192}, {353, 184}},
      {"area 7: diagonal inside the limits", 35, -40, 20, 1, {359, 504}, {353, 184}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    MapGame g(c.scene);
    g.open("map");
    g.swipe(c.dx, c.dy, c.times);
    g.expectAt(c.map.x, c.map.y, "map");
    g.expectMarkerOn(c.spot, "marker");
  }
}

// However far the finger goes, the 1024 x 1024 picture stops with one of its edges on
// the screen's edge: it never uncovers the 480 x 320 content.
TEST(MapScreen, AFarDragStopsWithThePictureEdgeOnTheScreenEdge) {
  MapGame g(1);
  g.open("map");
  auto edges = [&] {
    const auto m = g.map();
    return std::array<float, 4>{m->x - m->width() / 2, m->x + m->width() / 2, m->y - m->height() / 2,
                                m->y + m->height() / 2};
  };
  g.swipe(-460, 0, 3);
  EXPECT_FLOAT_EQ(edges()[1], 480) << "right edge after a far drag left";
  g.swipe(0, 300, 3);
  EXPECT_FLOAT_EQ(edges()[2], 0) << "top edge after a far drag down";
  g.swipe(460, 0, 3);
  EXPECT_FLOAT_EQ(edges()[0], 0) << "left edge after a far drag right";
  g.swipe(0, -300, 3);
  EXPECT_FLOAT_EQ(edges()[3], 320) << "bottom edge after a far drag up";
}

TEST(MapScreen, ADragFromTheMarkerMovesTheMapAndTheNextDragGoesOnFromTheStop) {
  MapGame g(1);
  g.open("map");
  const aids::MapPoint spot{168, 847};  // area 1's
  g.drag(168, 143, -160, 0);  // starts on the marker, which has no handler of its own
  g.expectAt(352, -192, "dragged from the marker");
  g.swipe(-460, 0, 2);
  g.expectAt(-32, -192, "held at the left limit");
  g.drag(240, 200, 100, 30);
  g.expectAt(68, -162, "from where it stopped");
  g.expectMarkerOn(spot, "marker");
}

TEST(MapScreen, AMoveWhileLockedIsIgnoredAndTheNextOneCatchesUp) {
  MapGame g(1);
  ASSERT_TRUE(g.h.game().gotoScreen("map"));
  while (g.current() != "map") g.h.engine().step();
  ASSERT_EQ(g.h.state().transitioninprogress, 1);
  g.h.touch(Phase::Began, 240, 200);  // recorded despite the lock
  g.h.touch(Phase::Moved, 200, 220);
  g.expectAt(512, -192, "locked");
  g.h.wait(400);
  ASSERT_EQ(g.h.state().transitioninprogress, 0);
  g.h.touch(Phase::Moved, 180, 240);
  g.expectAt(452, -152, "the whole displacement since the press");
}

TEST(MapScreen, MovesWithoutAPressOnTheMapThisVisitAreIgnored) {
  MapGame g(35);
  ASSERT_TRUE(g.h.game().gotoScreen("map"));
  while (g.current() != "map") g.h.engine().step();
  g.h.touch(Phase::Began, kBackX, kBackY);  // on the back arrow, during the lock: nothing
  ASSERT_TRUE(g.h.settle());
  g.h.touch(Phase::Moved, 150, 200);  // slides onto the map picture
  g.h.touch(Phase::Ended, 150, 200);
  EXPECT_EQ(g.current(), "map");
  g.expectAt(399, 484, "no drag record");
}

TEST(MapScreen, ADragAcrossTheButtonsGoesOnMovingTheMap) {
  MapGame g(35, {{"journalclock", 1}});
  g.open("map");
  g.h.touch(Phase::Began, 300, 60);
  g.h.touch(Phase::Moved, kJournalX, kJournalY);  // over the journal button
  g.h.touch(Phase::Moved, kBackX, kBackY);        // over the back arrow
  g.h.touch(Phase::Ended, kBackX, kBackY);
  g.expectAt(171, 512, "moved by (-228, +200), held at y 512");
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "map");
}

TEST(MapScreen, APressOnAButtonLeavesAndItsMovesAreIgnored) {
  MapGame g(35, {{"journalclock", 1}});
  g.open("map");
  const std::size_t from = g.mark();
  g.h.touch(Phase::Began, kJournalX, kJournalY);
  EXPECT_EQ(g.soundsSince(from), (std::vector<std::string>{"stop 3", "play sounds/menu.mp3 3"}));
  g.h.touch(Phase::Moved, 200, 200);
  g.expectAt(399, 484, "the lock is held from the press");
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "journal");
}

TEST(MapScreen, JournalButtonShowsOnceAnyPageIsFound) {
  {
    MapGame g(35);
    g.open("map");
    EXPECT_FALSE(g.image("images/uijournal.png")->visible);
    g.drag(kJournalX, kJournalY, -50, 0);  // its place is the map's
    g.expectAt(349, 484, "a press at the hidden button drags the map");
  }
  for (const char* flag : {"journalclock", "journaltunnelsymbols", "journaltunnelcentersymbols", "journalmushroomsafe",
                           "journalcourtyardsymbol1", "journalcourtyardsymbol2", "journalcourtyardsymbol3",
                           "journalmushroombook"}) {
    MapGame g(35, {{flag, 1}});
    g.open("map");
    auto button = g.image("images/uijournal.png");
    EXPECT_TRUE(button->visible) << flag;
    EXPECT_FLOAT_EQ(button->y, 24) << flag;
  }
}

TEST(MapScreen, TallScreenMovesOnlyTheJournalButton) {
  MapGame g(35, {{"journalclock", 1}}, Launch{.deviceModel = "iPhone5,2", .screenHeight = 1136});
  ASSERT_TRUE(g.h.state().iphonefive);
  g.open("map");
  EXPECT_FLOAT_EQ(g.image("images/uijournal.png")->y, 47);
  EXPECT_FLOAT_EQ(g.image("images/uijournal.png")->x, 457);
  EXPECT_FLOAT_EQ(g.image("images/backarrow.png")->y, 260);
}

TEST(MapScreen, MarkerCyclesItsElevenImagesEveryFourFrames) {
  MapGame g(35);
  g.open("map");
  auto clip = g.marker();
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->totalFrames(), 11);
  for (const ObjectRef& frame : clip->children()) {
    EXPECT_FLOAT_EQ(frame->width(), 30);
    EXPECT_FLOAT_EQ(frame->height(), 30);
  }
  const int start = clip->currentFrame();
  for (int k = 0; k < 44; ++k) g.h.engine().step();
  EXPECT_EQ(clip->currentFrame(), start) << "a whole cycle";
  for (int k = 0; k < 4; ++k) g.h.engine().step();
  EXPECT_EQ(clip->currentFrame(), start % 11 + 1);
  EXPECT_TRUE(clip->stepping());
}

TEST(MapScreen, BackArrowReturnsToTheSceneLeftAlsoThroughTheJournal) {
  MapGame g(41, {{"journalmushroombook", 1}});
  g.open("map");
  g.drag(240, 200, -80, 0);
  g.h.tap(kJournalX, kJournalY);
  ASSERT_TRUE(g.h.settle());
  ASSERT_EQ(g.current(), "journal");
  g.h.tap(kBackX, kBackY);
  ASSERT_TRUE(g.h.settle());
  ASSERT_EQ(g.current(), "map");
  g.expectAt(399, 484, "a drag is not remembered across visits");
  const std::size_t from = g.mark();
  g.h.tap(kBackX, kBackY);
  EXPECT_EQ(g.soundsSince(from), (std::vector<std::string>{"stop 2", "play sounds/back.mp3 2"}));
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "mushroomhousebook");
}

}  // namespace
}  // namespace sk::game::testing
