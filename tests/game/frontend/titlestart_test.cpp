// The splash: its timeline read off the pictures at chosen moments, the title music
// started once, and which taps lead to the title (the cards, from 400 ms on, once).
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

// Each row stands for one separate launch: the test builds a fresh harness, waits `at` ms and
// compares the pictures with the other fields. No row depends on the one before it, so rows can be
// added or reordered freely.
struct Moment {
  int at;  // ms from launch
  // The cards have different clocks. The title card travels 280 points from 4000 ms over 1500 ms:
  // at 5000 ms a third of the time is left, so it has covered 1 - 1/9 of the way and stands at
  // 98.889. The touch card starts at 4500 ms and takes 1000 ms, so at 5000 ms it has covered 0.75
  // of 83 points.
  float logoX, logoRotation, logoAlpha, nameAlpha, coverAlpha, titleCardY, touchCardY, wordsY, wordsW;
};

// Quadratic ease-out at half time has covered three quarters of the way.
const Moment kTimeline[] = {
    {0, -72, 0, 1, 0, 1, -150, 350, 350, 140},
    {400, 14, -72, 1, 0, 1, -150, 350, 350, 134.4f},
    {1000, 100, -180, 1, 0, 1, -150, 350, 350, 126},
    {1500, 100, -180, 1, 0.5f, 1, -150, 350, 350, 133},
    {2000, 100, -180, 1, 1, 1, -150, 350, 350, 140},
    {3500, 100, -180, 0.5f, 0.5f, 0.5f, -150, 350, 350, 133},
    {4000, 100, -180, 0, 0, 0, -150, 350, 350, 140},
    {4800, 100, -180, 0, 0, 0, 69.022f, 307.67f, 309.2f, 128.8f},
    {5000, 100, -180, 0, 0, 0, 98.889f, 287.75f, 290, 126},
    {5500, 100, -180, 0, 0, 0, 130, 267, 270, 133},
};

TEST(Splash, FollowsItsTimeline) {
  for (const Moment& m : kTimeline) {
    SCOPED_TRACE("at " + std::to_string(m.at) + " ms");
    GameHarness h;
    h.wait(m.at);
    Engine& e = h.engine();
    auto logo = picture(e, "images/makerlogo.png");
    auto name = picture(e, "images/makername.png");
    auto words = picture(e, "images/titletouchtostart.png");
    ASSERT_TRUE(logo && name && words);
    // The cover is a rectangle without a picture file, so it is found by its index in the view. An
    // object added before it in the splash shifts this index.
    auto cover = std::dynamic_pointer_cast<Rect>(viewObjects(e).at(4));
    ASSERT_TRUE(cover);
    EXPECT_NEAR(logo->x, m.logoX, 0.01);
    EXPECT_NEAR(logo->rotation, m.logoRotation, 0.01);
    EXPECT_NEAR(logo->alpha, m.logoAlpha, 0.01);
    EXPECT_NEAR(name->alpha, m.nameAlpha, 0.01);
    EXPECT_NEAR(cover->alpha, m.coverAlpha, 0.01);
    EXPECT_NEAR(picture(e, "images/titlecard.png")->y, m.titleCardY, 0.01);
    EXPECT_NEAR(picture(e, "images/titlecardtouch.png")->y, m.touchCardY, 0.01);
    EXPECT_NEAR(words->y, m.wordsY, 0.01);
    // The words pulse linearly between 140 and 126 points, a second each way: 1500 ms is halfway
    // back up, hence 133.
    EXPECT_NEAR(words->w, m.wordsW, 0.01);
    EXPECT_NEAR(words->h / words->w, 32.0 / 140.0, 0.002);
  }
}

TEST(Splash, StartsTheTitleMusicOnceAndKeepsItIntoTheTitle) {
  GameHarness h;
  EXPECT_EQ(onChannel(h.engine(), 1), "sounds/title.mp3");
  leaveSplash(h);
  EXPECT_EQ(onChannel(h.engine(), 1), "sounds/title.mp3");
  // Counting from event 0 takes in the launch itself. The one-element vector checks both that
  // there was a single start and that it was on channel 1.
  EXPECT_EQ(playsOf(h, 0, "sounds/title.mp3"), std::vector<int>{1});
}

// Where a tap lands and when: the cards act from 400 ms on wherever they are.
struct SplashTap {
  const char* what;
  int at;
  float x, y;
  bool leaves;
};
// The rows at 400 ms tap outside the 320-point screen height, where the cards still wait. At 4750
// ms the title card is at half time, so its centre is at 60 and a tap at y 100 falls on it.
const SplashTap kTaps[] = {
    {"the touch card at launch", 0, 240, 350, false},
    {"the touch card just before the lock is released", 366, 240, 350, false},
    {"the touch card below the screen at 400 ms", 400, 240, 350, true},
    {"the title card above the screen at 400 ms", 400, 240, -150, true},
    {"the title card during its drop", 4750, 240, 100, true},
    {"the words on the touch card", kSplashDone, 240, 270, true},
    {"the edge of the title card", kSplashDone, 240 + 185, 130 + 103, true},
    {"the painting beside the cards", kSplashDone, 40, 300, false},
    {"the maker logo", 1000, 100, 160, false},
};

TEST(Splash, OnlyTheCardsLeadToTheTitleAndOnlyOnceTheLockIsFree) {
  for (const SplashTap& t : kTaps) {
    SCOPED_TRACE(t.what);
    GameHarness h;
    h.wait(t.at);
    const std::size_t plays = h.audio().events().size();
    h.tap(t.x, t.y);
    if (t.leaves) {
      EXPECT_EQ(h.state().transitioninprogress, 1);
      ASSERT_EQ(playsOf(h, plays, "sounds/confirm.mp3").size(), 1u);
      EXPECT_GE(playsOf(h, plays, "sounds/confirm.mp3")[0], 6);
    } else {
      EXPECT_TRUE(playsOf(h, plays, "sounds/confirm.mp3").empty());
    }
    // The same wait serves both outcomes: a tap that leads on must have reached the title by now,
    // and a refused one must still show the splash.
    h.wait(400);
    EXPECT_EQ(h.engine().scenes().currentName(), t.leaves ? "title" : "titlestart");
  }
}

TEST(Splash, ASecondTapDuringTheFadeDoesNothing) {
  GameHarness h;
  h.wait(kSplashDone);
  const std::size_t lines = h.console().lines().size();
  const std::size_t plays = h.audio().events().size();
  h.tap(240, 267);
  h.wait(100);
  // This tap goes to the other card, so the lock has to hold across both and not just for the card
  // tapped first.
  h.tap(240, 130);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(changesTo(h, lines, "title"), 1);
  EXPECT_EQ(playsOf(h, plays, "sounds/confirm.mp3").size(), 1u);
  // The rest of the splash was cancelled with it: nothing leads on by itself.
  h.wait(3000);
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
}

}  // namespace
}  // namespace sk::game::testing
