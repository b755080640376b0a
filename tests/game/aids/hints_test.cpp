// The hint screen: the goal display for the chosen stage (texts, dimming, checkmarks,
// the smaller size of stage 34, nothing once all is done), its two buttons with their
// sounds and the lock, and the breathing back arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/aids/aids_fixture.h"

namespace sk::game::testing {
namespace {

using aids::hintstage;

constexpr const char* kCheck = "images/hintscheckmark.png";
constexpr float kMoreHelpX = 380, kMoreHelpY = 270;

struct DisplayCase {
  const char* what;
  Flags flags;
  int stage;  // 0: no stage
  float alphaA, alphaB, checkA, checkB;
  float size;
};

TEST(HintScreen, ShowsTheChosenStageWithItsDoneGoalsDimmedAndChecked) {
  const DisplayCase cases[] = {
      {"a new game", {}, 1, 1, 1, 0, 0, 16},
      {"stage 1, goal A done", {{"liongateopen", 1}}, 1, 0.5f, 1, 1, 0, 16},
      {"stage 1 done: stage 2 fresh", stagesDone(1, 1), 2, 1, 1, 0, 0, 16},
      {"stage 26 with goal B done", with(stagesDone(25, 25), {{"templekeyremove", 1}}), 26, 1, 0.5f, 0, 1, 16},
      {"stage 34, goal B done", stagesDone(1, 33, {{"malletremove", 1}}), 34, 1, 0.5f, 0, 1, 12},
      {"every goal done", stagesDone(1, 35), 0, 0, 0, 0, 0, 16},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    AidsGame g(c.flags);
    g.open("hints");
    auto texts = g.texts();
    auto checks = g.images(kCheck);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(checks.size(), 2u);
    Text& a = *texts[0];
    Text& b = *texts[1];
    if (c.stage > 0) {
      EXPECT_EQ(a.text, hintstage(c.stage).a.text);
      EXPECT_EQ(b.text, hintstage(c.stage).b.text);
    }
    EXPECT_FLOAT_EQ(a.alpha, c.alphaA);
    EXPECT_FLOAT_EQ(b.alpha, c.alphaB);
    EXPECT_FLOAT_EQ(checks[0]->alpha, c.checkA);
    EXPECT_FLOAT_EQ(checks[1]->alpha, c.checkB);
    EXPECT_FLOAT_EQ(a.size, c.size);
    EXPECT_FLOAT_EQ(b.size, c.size);
    // Goal A's box starts at y 92, goal B's at y 154; the checkmarks stand beside them.
    EXPECT_FLOAT_EQ(a.y - a.boxH / 2, 92);
    EXPECT_FLOAT_EQ(b.y - b.boxH / 2, 154);
    EXPECT_FLOAT_EQ(checks[0]->y, 102);
    EXPECT_FLOAT_EQ(checks[1]->y, 165);
  }
}

TEST(HintScreen, BackArrowCutsChannelTwoAndReturnsToTheSceneLeft) {
  AidsGame g;
  ASSERT_TRUE(g.h.goToScene(41));  // a close-up: the way back is to it, not its area's view
  g.open("hints");
  const std::size_t from = g.mark();
  g.h.tap(kBackX, kBackY);
  EXPECT_EQ(g.soundsSince(from), (std::vector<std::string>{"stop 2", "play sounds/back.mp3 2"}));
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "mushroomhousebook");
  EXPECT_EQ(g.h.state().scene, 41);
}

TEST(HintScreen, MoreHelpAndBackLeadToTheSceneTheHintWasAskedIn) {
  AidsGame g;
  ASSERT_TRUE(g.h.goToScene(7));
  g.open("hints");
  const std::size_t from = g.mark();
  g.h.tap(kMoreHelpX, kMoreHelpY);
  EXPECT_EQ(g.soundsSince(from), (std::vector<std::string>{"stop 3", "play sounds/menu.mp3 3"}));
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "morehelp");
  ASSERT_TRUE(g.h.goTo("hints"));  // as the more-help screen's back arrow does
  g.h.tap(kBackX, kBackY);
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "woodbridgeclock");
}

TEST(HintScreen, ButtonsDoNothingWhileTheLockIsHeld) {
  AidsGame g;
  ASSERT_TRUE(g.h.goToScene(7));
  ASSERT_TRUE(g.h.game().gotoScreen("hints"));
  while (g.current() != "hints") g.h.engine().step();
  ASSERT_EQ(g.h.state().transitioninprogress, 1);  // the first 400 ms
  const std::size_t from = g.mark();
  g.h.tap(kBackX, kBackY);
  g.h.tap(kMoreHelpX, kMoreHelpY);
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "hints");
  EXPECT_TRUE(g.soundsSince(from).empty());
  // After one button has fired, the other does nothing.
  g.h.tap(kBackX, kBackY);
  g.h.tap(kMoreHelpX, kMoreHelpY);
  ASSERT_TRUE(g.h.settle());
  EXPECT_EQ(g.current(), "woodbridgeclock");
}

// The back arrow swings between 72 x 55 at x 72 and 65 x 50 at x 83, once a second
// each way, its y fixed, for as long as the screen shows.
TEST(HintScreen, BackArrowBreathes) {
  AidsGame g;
  g.open("hints");
  auto arrow = g.image("images/backarrow.png");
  ASSERT_TRUE(arrow);
  float minW = 1e9f, maxW = 0, minX = 1e9f, maxX = 0;
  int turns = 0;
  bool shrinking = true;
  float lastW = arrow->w;
  for (int frame = 0; frame < 30 * 5; ++frame) {
    g.h.engine().step();
    minW = std::min(minW, arrow->w), maxW = std::max(maxW, arrow->w);
    minX = std::min(minX, arrow->x), maxX = std::max(maxX, arrow->x);
    EXPECT_FLOAT_EQ(arrow->y, 260);
    EXPECT_NEAR(arrow->h - 50, (arrow->w - 65) * 5 / 7, 0.01) << "size keeps its proportion";
    if ((arrow->w > lastW) == shrinking && arrow->w != lastW) shrinking = !shrinking, ++turns;
    lastW = arrow->w;
  }
  EXPECT_NEAR(minW, 65, 0.01);
  EXPECT_NEAR(maxW, 72, 0.01);
  EXPECT_NEAR(minX, 72, 0.01);
  EXPECT_NEAR(maxX, 83, 0.01);
  EXPECT_GE(turns, 4);
}

}  // namespace
}  // namespace sk::game::testing
