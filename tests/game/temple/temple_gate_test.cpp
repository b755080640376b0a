// The torii, the gate, its two scrolls and the crystal: what the gate shows from the
// stored settings, the dragons' twinkles, the scroll counts with their dots and dragon
// colours, the crystal's turns and its 500 ms lock, and which ways out play footsteps.
#include <gtest/gtest.h>

#include "game/shell/flickreel.h"
#include "game/temple/gatescroll.h"
#include "tests/game/support/case_name.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

// --- the gate --------------------------------------------------------------------------

struct GateCase {
  const char* name;
  // Settings the game is seeded with before the scene is entered. The twinkle checks look only at
  // whether a lit key is present, so a case listing one with 0 would wrongly expect a twinkle.
  Stored stored;
  std::vector<const char*> shown;  // of the ten pictures, exactly these at alpha 1
};

// The test walks this list, not the case's own, so a picture named by a case but absent here is
// never checked. Two colours have no picture: a left dragon at 3 and a right dragon at 1 show none
// of these ten.
constexpr const char* kGatePictures[] = {
    "images/columnleft1dot.jpg",  "images/columnleft2dot.jpg",  "images/columnleft3dot.jpg",
    "images/columnright1dot.jpg", "images/columnright2dot.jpg", "images/columnright3dot.jpg",
    "images/dragonleftgreen.jpg", "images/dragonleftyellow.jpg", "images/dragonrightyellow.jpg",
    "images/dragonrightblue.jpg"};

class GateEntry : public ::testing::TestWithParam<GateCase> {};

// Checks every picture both ways, so one left showing beside the right one fails as surely as one
// missing. Each case gets a fresh game, and the pictures are read right after entry, before any
// tap.
TEST_P(GateEntry, ShowsTheMarksAndColoursOfTheStoredSettings) {
  const GateCase& c = GetParam();
  TempleGame g(c.stored);
  g.enter("templegate");
  for (const char* file : kGatePictures) {
    // Wrapping one side in std::string compares the text; two bare pointers would compare
    // addresses, which equal literals need not share.
    const bool want = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* f) { return std::string(f) == file; }) !=
                      c.shown.end();
    EXPECT_EQ(g.alpha(file), want ? 1.0f : 0.0f) << file;
  }
  EXPECT_EQ(g.running("flareoneE1"), c.stored.count("leftdragonlit") > 0);
  EXPECT_EQ(g.running("flareoneE2"), c.stored.count("rightdragonlit") > 0);
}

// The "counts" case shows that a column has one picture per count rather than one per dot: with
// the left count at 2 only columnleft2dot shows, and columnleft1dot stays at 0. Lighting both
// dragons changes no picture, so "litDragons" expects the same one as "defaults".
INSTANTIATE_TEST_SUITE_P(
    Temple, GateEntry,
    ::testing::Values(GateCase{"defaults", {}, {"images/dragonleftgreen.jpg"}},
                      GateCase{"counts",
                               {{"leftscrollpos", 2}, {"rightscrollpos", 3}},
                               {"images/columnleft2dot.jpg", "images/columnright3dot.jpg", "images/dragonleftgreen.jpg"}},
                      GateCase{"yellowBoth",
                               {{"leftdragonpos", 2}, {"rightdragonpos", 2}},
                               {"images/dragonleftyellow.jpg", "images/dragonrightyellow.jpg"}},
                      GateCase{"leftPlainRightBlue", {{"leftdragonpos", 3}, {"rightdragonpos", 3}}, {"images/dragonrightblue.jpg"}},
                      GateCase{"litDragons",
                               {{"leftdragonlit", 1}, {"rightdragonlit", 1}},
                               {"images/dragonleftgreen.jpg"}}),
    CaseName());

// Follows the left dragon through on and off, then taps the right one to show that the two are
// independent. Lighting is also checked in the store's working copy, since that is what a later
// visit reads.
TEST(TempleGate, ADragonTapLightsItAndTheNextPutsItOutLeavingItsColour) {
  TempleGame g;
  g.enter("templegate");
  std::size_t m = g.mark();
  g.tap(79, 214);
  EXPECT_TRUE(g.running("flareoneE1"));
  EXPECT_EQ(g.state().leftdragonlit, 1);
  EXPECT_EQ(g.boxed("leftdragonlit"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/dragonon.mp3"), 1u);
  // Marked afresh so that the off sound is counted from the second tap alone.
  m = g.mark();
  g.tap(79, 214);
  EXPECT_FALSE(g.running("flareoneE1"));
  EXPECT_EQ(g.state().leftdragonlit, 0);
  EXPECT_EQ(g.playsOf(m, "sounds/dragonoff.mp3"), 1u);
  // Still the default colour: tapping a dragon at the gate changes whether it is lit, while its
  // colour is turned by the scroll scenes.
  EXPECT_EQ(g.state().leftdragonpos, 1);
  g.tap(385, 214);
  EXPECT_TRUE(g.running("flareoneE2"));
  // The left twinkle was put out above, so this shows that lighting the right dragon does not
  // bring it back.
  EXPECT_FALSE(g.running("flareoneE1"));
}

// The mark comes before the entry here, because a sound played while the scene is being created
// would otherwise fall outside the count.
TEST(TempleGate, ALitDragonTwinklesAgainAtCreationWithoutItsSound) {
  TempleGame g({{"rightdragonlit", 1}});
  const std::size_t m = g.mark();
  g.enter("templegate");
  EXPECT_TRUE(g.running("flareoneE2"));
  EXPECT_EQ(g.playsOf(m, "sounds/dragonon.mp3"), 0u);
}

struct WayCase {
  const char* name;
  float x, y;
  const char* target;
  // Whether hardsteps.mp3 is expected exactly once; when false, it must not play at all.
  bool steps;
};

class GateWays : public ::testing::TestWithParam<WayCase> {};

// The mark is taken once the gate is showing, so only sounds of the way out count. The scene's
// name is read after settling, since the change need not be complete when the tap returns.
TEST_P(GateWays, LeadOnAndOnlyThePassagePlaysFootsteps) {
  const WayCase& c = GetParam();
  TempleGame g;
  g.enter("templegate");
  const std::size_t m = g.mark();
  g.tap(c.x, c.y);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), c.target);
  auto steps = g.plays(m, "sounds/hardsteps.mp3");
  // An ASSERT rather than an EXPECT, because steps[0] is read below and an empty list has no such
  // element.
  ASSERT_EQ(steps.size(), c.steps ? 1u : 0u);
  if (c.steps) {
    EXPECT_EQ(steps[0].channel, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Temple, GateWays,
                         ::testing::Values(WayCase{"rightColumn", 342, 177, "templegaterightscroll", false},
                                           WayCase{"leftColumn", 122, 176, "templegateleftscroll", false},
                                           WayCase{"crystal", 293, 204, "templegatecrystal", false},
                                           WayCase{"tower", 175, 230, "templegatesymbols", false},
                                           WayCase{"passage", 236, 204, "templeentrance", true}),
                         CaseName());

// Tries the back arrow in both scenes: from the torii it leaves the scene as it was, while from
// the gate it returns to the torii.
TEST(TempleTorii, TheArchLeadsToTheGateWithSoftStepsAndTheBackArrowNowhere) {
  TempleGame g;
  g.enter("templetorii");
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templetorii");
  // Taken after the back arrow has been tried, so the single footstep sound counted below belongs
  // to the tap on the arch.
  const std::size_t m = g.mark();
  g.tap(242, 162);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templegate");
  auto steps = g.plays(m, "sounds/dirtsteps.mp3");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].channel, 3);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templetorii");
}

// --- the scrolls -----------------------------------------------------------------------

TEST(GateScrollSteps, CountModuloFourAndColoursCycleThroughThree) {
  using temple::nextDragonColour;
  using temple::nextScrollCount;
  // The count runs from 0 to 3 and the colour from 1 to 3, so neither wraps to the other's start.
  // Four taps restore the count but only three restore the colour; with an unlit dragon the pair
  // therefore repeats after twelve taps.
  EXPECT_EQ(nextScrollCount(0), 1);
  EXPECT_EQ(nextScrollCount(2), 3);
  EXPECT_EQ(nextScrollCount(3), 0);
  EXPECT_EQ(nextDragonColour(1), 2);
  EXPECT_EQ(nextDragonColour(2), 3);
  EXPECT_EQ(nextDragonColour(3), 1);
}

struct ScrollCase {
  const char* name;
  const char* scene;
  float x, y;
  Stored stored;
  int taps;
  const char* countKey;
  // Usually the dragon on the scroll's own side. "rightLitLeftUntouched" names the other side's
  // key instead, to show that taps on the right scroll leave the left colour at its default of 1.
  const char* colourKey;
  // Values expected in the store after the last tap, not steps to add to the seeded ones.
  int count, colour;
  std::array<bool, 3> dots;  // top, middle, bottom
};

class GateScrollTaps : public ::testing::TestWithParam<ScrollCase> {};

// Reads the store directly after the taps and the dots only after a wait, because the settings
// change at once while the newest dot takes time to grow. For example, three taps on an unlit left
// dragon give count 3 and colours 2, 3, then 1 again.
TEST_P(GateScrollTaps, EachTapCountsAndTurnsAnUnlitDragon) {
  const ScrollCase& c = GetParam();
  TempleGame g(c.stored);
  g.enter(c.scene);
  const std::size_t m = g.mark();
  for (int i = 0; i < c.taps; ++i) g.tap(c.x, c.y);  // no time passes: quick taps each count
  EXPECT_EQ(g.playsOf(m, "sounds/scroll.mp3"), static_cast<std::size_t>(c.taps));
  EXPECT_EQ(g.boxed(c.countKey), storedNumber(c.count));
  EXPECT_EQ(g.boxed(c.colourKey), storedNumber(c.colour));
  // Long enough for the dot just reached to finish growing; without it the width check below would
  // meet a dot still smaller than 40.
  g.h().wait(300);
  auto dots = g.all("images/inksplat.png");
  // Stops the test unless there are exactly three, as the loop indexes both lists by the same
  // number, from top to bottom.
  ASSERT_EQ(dots.size(), 3u);
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(dots[d]->alpha, c.dots[d] ? 1.0f : 0.0f) << "dot " << d;
    if (c.dots[d]) {
      EXPECT_FLOAT_EQ(dots[d]->width(), 40);
    }
  }
}

// The two sides draw the same count differently. The left fills from the top, while the right
// shows the middle at 1, middle and bottom at 2, and top and middle at 3. In "leftLitKeepsColour"
// five taps wrap the count to 1, and the lit dragon holds its colour at 3.
INSTANTIATE_TEST_SUITE_P(
    Temple, GateScrollTaps,
    ::testing::Values(
        ScrollCase{"leftOnce", "templegateleftscroll", 232, 121, {}, 1, "leftscrollpos", "leftdragonpos", 1, 2, {true, false, false}},
        ScrollCase{"leftThrice", "templegateleftscroll", 232, 121, {}, 3, "leftscrollpos", "leftdragonpos", 3, 1, {true, true, true}},
        ScrollCase{"leftFourBackToNone", "templegateleftscroll", 232, 121, {}, 4, "leftscrollpos", "leftdragonpos", 0, 2, {false, false, false}},
        ScrollCase{"leftLitKeepsColour", "templegateleftscroll", 232, 121, {{"leftdragonlit", 1}, {"leftdragonpos", 3}}, 5,
                   "leftscrollpos", "leftdragonpos", 1, 3, {true, false, false}},
        ScrollCase{"rightOnce", "templegaterightscroll", 243, 121, {}, 1, "rightscrollpos", "rightdragonpos", 1, 2, {false, true, false}},
        ScrollCase{"rightTwice", "templegaterightscroll", 243, 121, {}, 2, "rightscrollpos", "rightdragonpos", 2, 3, {false, true, true}},
        ScrollCase{"rightThriceHidesBottom", "templegaterightscroll", 243, 121, {}, 3, "rightscrollpos", "rightdragonpos", 3, 1,
                   {true, true, false}},
        ScrollCase{"rightLitLeftUntouched", "templegaterightscroll", 243, 121, {{"rightdragonlit", 1}}, 2, "rightscrollpos",
                   "leftdragonpos", 2, 1, {false, true, true}}),
    CaseName());

// Starts at count 1 so that one dot is already showing; the tap takes the count to 2 and so brings
// in the middle dot, index 1.
TEST(GateScroll, TheDotReachedGrowsInWhileTheOthersShowAtFullSize) {
  TempleGame g({{"leftscrollpos", 1}});
  g.enter("templegateleftscroll");
  auto dots = g.all("images/inksplat.png");
  EXPECT_FLOAT_EQ(dots[0]->width(), 40);  // at creation: full size, no growing
  g.tap(232, 121);
  // No time has passed since the tap, so the new dot is still at its starting width while the
  // older one keeps its full 40.
  EXPECT_FLOAT_EQ(dots[1]->width(), 1);
  EXPECT_FLOAT_EQ(dots[0]->width(), 40);
  // A point inside the growth, which is why the width is only bounded on both sides and not
  // compared with an exact value.
  g.h().wait(100);
  EXPECT_GT(dots[1]->width(), 1);
  EXPECT_LT(dots[1]->width(), 40);
}

// --- the crystal -----------------------------------------------------------------------

flickreel::Clip* crystalClip(TempleGame& g) {
  // Finds the clip by its type and returns the first one. The view's child list keeps the object;
  // the caller gets a plain pointer and must not use it once that child is gone.
  for (const auto& o : g.view().children())
    if (auto* c = dynamic_cast<flickreel::Clip*>(o.get())) return c;
  // Null when the view has no clip, so a caller should check before reading a frame.
  return nullptr;
}

// The resting frames lie four apart, at 4 * (position - 1) + 1: position 3 gives 9. The next turn
// from there ends on frame 13 rather than jumping back to 1.
TEST(TempleGateCrystal, RestsOnTheFrameOfEachPosition) {
  for (auto [pos, frame] : {std::pair{1, 1}, {2, 5}, {3, 9}}) {
    TempleGame g({{"templecrystalpos", pos}});
    g.enter("templegatecrystal");
    ASSERT_NE(crystalClip(g), nullptr);
    EXPECT_EQ(crystalClip(g)->currentFrame(), frame) << pos;
  }
}

// Times are measured from just before the first tap: 400 ms falls inside the lock and 600 ms after
// it. The new position is in the state at once, so the lock guards against a second step during
// the turn, not against a late write.
TEST(TempleGateCrystal, ATurnLocksTapsFor500MsAndTheTurnFromThreeEndsOnCrystalOne) {
  TempleGame g({{"templecrystalpos", 3}});
  g.enter("templegatecrystal");
  const Micros t0 = g.now();
  std::size_t m = g.mark();
  g.tap(252, 133);
  EXPECT_EQ(g.state().templecrystalpos, 1);
  EXPECT_EQ(g.playsOf(m, "sounds/stonedrag.mp3"), 1u);
  g.until(t0, 400);
  g.tap(252, 133);  // still turning: ignored, without a sound
  EXPECT_EQ(g.state().templecrystalpos, 1);
  EXPECT_EQ(g.playsOf(m, "sounds/stonedrag.mp3"), 1u);
  g.until(t0, 600);
  flickreel::Clip* clip = crystalClip(g);
  EXPECT_EQ(clip->currentFrame(), 13);
  // Frames count from 1 but children from 0, so frame 13 is child 12. It carries the picture of
  // crystal 1, which lets the turn run forward through the reel and still end on the right
  // crystal.
  auto* frame = dynamic_cast<Image*>(clip->children()[12].get());
  EXPECT_EQ(frame->file, "images/crystal1.jpg");
  g.tap(252, 133);
  // The last tap was accepted, so the lock has ended, and the position goes on from 1 even though
  // the clip was standing on frame 13.
  EXPECT_EQ(g.boxed("templecrystalpos"), storedNumber(2));
}

}  // namespace
}  // namespace sk::game::testing
