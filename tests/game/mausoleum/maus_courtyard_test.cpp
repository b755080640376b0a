// The courtyard, its three vases and the chest: a vase's cycle, its turn lock and the
// still frame it shows at the next visit; the buttons' colours, the code check after
// every tap, the opening, and the Moon Relic taken during the clip.
#include <gtest/gtest.h>

#include <array>

#include "game/mausoleum/courtyardvase.h"
#include "tests/game/mausoleum/maus_fixture.h"

namespace sk::game::testing {
namespace {

// Drives the courtyard scenes with taps and compares state, saved keys, picture alphas, clip
// frames and sound counts. The table lets one routine run against three vase scenes that share a
// tap point and differ in scene name, key and clip. Chest cases either tap the code in with
// enterCode or start from stored keys, so that arriving in a state is checked apart from reaching
// it. Sounds are counted from a mark set just before the taps in question. Waits matter: a vase
// refuses taps during part of its turn, while the relic can be taken with the chest clip still
// running.
struct Vase {
  const char* scene;
  const char* key;
  const char* firstFrame;  // the clip's frame 1: the vase's image 2
};
constexpr std::array<Vase, 3> kVases = {{{"mauscourtyardleft", "leftvasepos", "images/leftvaseanim2.jpg"},
                                         {"mauscourtyardmid", "midvasepos", "images/midvaseanim2.jpg"},
                                         {"mauscourtyardright", "rightvasepos", "images/rightvaseanim2.jpg"}}};
constexpr float kVaseX = 238, kVaseY = 131;
// Index k belongs to the key numbered k + 1, so kButtonX[3] taps the button stored as
// courtyardchest4.
constexpr std::array<float, 6> kButtonX = {146, 181, 224, 255, 299, 331};
constexpr float kButtonY = 92, kChestX = 241, kChestY = 212;
// The still and kChestClip are separate: the clip plays when the code is completed, the still
// stands for the open chest on later visits. One is checked by alpha, the other by visibility.
constexpr const char* kOpenChest = "images/courtyardchestanim11.jpg";
constexpr const char* kEmptyChest = "images/relicmoontaken.jpg";
constexpr const char* kChestClip = "images/courtyardchestanim1.jpg";

// Frame numbers count from 1 and the vector from 0. A turn from position 1 ends on frame 4, which
// is frames[3], image 5; the turn from 3 ends on frame 12, which is frames[11], image 1.
TEST(CourtyardVaseFrames, FramesAreImagesTwoToTwelveThenOneAndEachTurnEndsOnItsPosition) {
  const auto frames = mausoleum::vaseframes("images/leftvaseanim");
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_EQ(frames[0], "images/leftvaseanim2.jpg");
  EXPECT_EQ(frames[3], "images/leftvaseanim5.jpg");
  EXPECT_EQ(frames[10], "images/leftvaseanim12.jpg");
  EXPECT_EQ(frames[11], "images/leftvaseanim1.jpg");
  struct Case {
    int from, to, end;
  };
  for (Case c : {Case{1, 2, 4}, Case{2, 3, 8}, Case{3, 1, 12}}) {
    EXPECT_EQ(mausoleum::vaseNext(c.from), c.to);
    EXPECT_EQ(mausoleum::vaseTurnEnd(c.from), c.end);
  }
}

TEST(MausCourtyard, ANewGameShowsNoChestPictureAndEachHotspotLeadsOn) {
  struct Case {
    float x, y;
    const char* to;
  };
  // A tap leaves the courtyard, so each case needs a game of its own.
  for (Case c : {Case{102, 102, "mauscourtyardleft"}, Case{241, 91, "mauscourtyardmid"},
                 Case{380, 102, "mauscourtyardright"}, Case{241, 209, "mauscourtyardchest"}}) {
    MausGame g;
    g.enter("mauscourtyard");
    EXPECT_EQ(g.alpha("images/courtyardrelicopenafar.jpg"), 0.0f);
    EXPECT_EQ(g.alpha("images/courtyardchesttakenafar.jpg"), 0.0f);
    g.tap(c.x, c.y);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), c.to);
  }
}

TEST(MausCourtyard, TheChestShowsFromAfarOpenWithTheRelicOrEmpty) {
  struct Case {
    int unlocked, taken;
    float open, empty;
  };
  // With the chest unlocked, relicmoonremove picks the picture: at 0 the open chest has alpha 1
  // and the empty one 0, at 1 the reverse.
  for (Case c : {Case{1, 0, 1, 0}, Case{1, 1, 0, 1}}) {
    MausGame g({{"courtyardchestunlocked", c.unlocked}, {"relicmoonremove", c.taken}});
    g.enter("mauscourtyard");
    EXPECT_EQ(g.alpha("images/courtyardrelicopenafar.jpg"), c.open);
    EXPECT_EQ(g.alpha("images/courtyardchesttakenafar.jpg"), c.empty);
  }
}

TEST(MausCourtyardVase, ThreeTurnsComeBackToRestAndEachWaitsForTheLock) {
  for (const Vase& v : kVases) {
    MausGame g;
    g.enter(v.scene);
    EXPECT_FALSE(g.clip(v.firstFrame).visible) << v.scene;
    for (int pos : {2, 3, 1}) {
      const std::size_t mark = g.mark();
      g.tap(kVaseX, kVaseY);
      EXPECT_EQ(g.stored(v.key), pos) << v.scene;
      g.wait(300);
      g.tap(kVaseX, kVaseY);  // within the lock: not even the sound
      EXPECT_EQ(g.count(mark, "sounds/stonedrag.mp3"), 1u) << v.scene;
      // 550 ms after the tap the turn is over and the clip rests on 4, 8 or 12. The lock must be
      // free by now too, since the loop's next tap is expected to change the position.
      g.wait(250);
      EXPECT_EQ(g.frame(v.firstFrame), pos == 2 ? 4 : pos == 3 ? 8 : 12) << v.scene;
    }
    // The position is 1 as at the start, but the clip, hidden then, now stays visible on frame 12.
    // The next tap has to begin again at frame 1.
    EXPECT_TRUE(g.clip(v.firstFrame).visible);
    g.tap(kVaseX, kVaseY);
    g.wait(50);
    EXPECT_EQ(g.frame(v.firstFrame), 1) << v.scene;
  }
}

// The position is set at the tap, not at the end of the turn, so leaving at once keeps 2. If the
// second tap counted, the next visit would show position 3 on frame 8.
TEST(MausCourtyardVase, LeavingMidTurnShowsTheNewPositionAsAStillFrame) {
  MausGame g;
  g.enter("mauscourtyardmid");
  g.tap(kVaseX, kVaseY);
  g.tap(kVaseX, kVaseY);  // locked
  g.back();
  ASSERT_TRUE(g.h().settle());
  g.enter("mauscourtyardmid");
  EXPECT_EQ(g.state().midvasepos, 2);
  EXPECT_TRUE(g.clip("images/midvaseanim2.jpg").visible);
  EXPECT_EQ(g.frame("images/midvaseanim2.jpg"), 4);
  g.tap(kVaseX, kVaseY);  // the lock is free again
  EXPECT_EQ(g.state().midvasepos, 3);
}

TEST(MausCourtyardChest, ButtonsCycleYellowRedNeutralWithABeepEach) {
  MausGame g;
  g.enter("mauscourtyardchest");
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(g.alpha("images/chestyellow" + std::to_string(k) + ".jpg"), 0.0f);
    EXPECT_EQ(g.alpha("images/chestred" + std::to_string(k) + ".jpg"), 0.0f);
  }
  const std::size_t mark = g.mark();
  struct Step {
    int value;
    float yellow, red;
  };
  // Values run 1 neutral, 2 yellow, 3 red and back to 1, where both pictures are at alpha 0.
  for (Step s : {Step{2, 1, 0}, Step{3, 0, 1}, Step{1, 0, 0}}) {
    g.tap(kButtonX[3], kButtonY);
    EXPECT_EQ(g.stored("courtyardchest4"), s.value);
    EXPECT_EQ(g.alpha("images/chestyellow4.jpg"), s.yellow);
    EXPECT_EQ(g.alpha("images/chestred4.jpg"), s.red);
  }
  EXPECT_EQ(g.count(mark, "sounds/beepset.mp3"), 3u);
}

// Taps from the all-neutral start to the code, in an order that passes other states.
void enterCode(MausGame& g) {
  // Indexes count from 0. Button 2 gets three taps and returns to 1, button 1 gets one and holds
  // 2, buttons 4 and 5 get two and hold 3, button 6 gets one and holds 2. With button 3 untouched
  // the code reads 2 1 1 3 3 2, complete only at the ninth tap.
  for (int k : {1, 1, 1, 0, 3, 3, 4, 4, 5}) g.tap(kButtonX[k], kButtonY);
}

TEST(MausCourtyardChest, TheTapThatCompletesTheCodeOpensTheChestWhateverTheVases) {
  MausGame g({{"leftvasepos", 3}, {"midvasepos", 2}});
  g.enter("mauscourtyardchest");
  const std::size_t mark = g.mark();
  enterCode(g);
  EXPECT_EQ(g.stored("courtyardchestunlocked"), 1);
  EXPECT_EQ(g.count(mark, "sounds/beepset.mp3"), 9u);
  EXPECT_EQ(g.count(mark, "sounds/reveal.mp3"), 1u);
  EXPECT_EQ(g.count(mark, "sounds/stonedrag.mp3"), 1u);
  EXPECT_TRUE(g.clip(kChestClip).visible);
  // Once the chest is open its buttons are dead: a working first button would beep and go from 2
  // to 3.
  const std::size_t later = g.mark();
  g.tap(kButtonX[0], kButtonY);
  EXPECT_EQ(g.count(later, "sounds/beepset.mp3"), 0u);
  EXPECT_EQ(g.stored("courtyardchest1"), 2);
  g.wait(1600);
  EXPECT_EQ(g.frame(kChestClip), 11);
}

TEST(MausCourtyardChest, AClosedChestIgnoresTouchesAndTheCodeIsNotCheckedOnEntry) {
  // These are the values enterCode ends on, with the unlocked key left out. The check follows a
  // button tap, so entering shows the stored colours and opens nothing.
  Stored code{{"courtyardchest1", 2}, {"courtyardchest2", 1}, {"courtyardchest3", 1},
              {"courtyardchest4", 3}, {"courtyardchest5", 3}, {"courtyardchest6", 2}};
  MausGame g(code);
  g.enter("mauscourtyardchest");
  EXPECT_EQ(g.state().courtyardchestunlocked, 0);
  EXPECT_EQ(g.alpha("images/chestyellow1.jpg"), 1.0f);
  EXPECT_EQ(g.alpha("images/chestred4.jpg"), 1.0f);
  g.tap(kChestX, kChestY);
  EXPECT_EQ(g.state().relicmoonpickup, 0);
}

TEST(MausCourtyardChest, TheRelicIsTakenDuringTheClipAndTheEmptyChestShowsAtOnce) {
  MausGame g;
  g.enter("mauscourtyardchest");
  enterCode(g);
  g.wait(300);
  const std::size_t mark = g.mark();
  g.tap(kChestX, kChestY);
  EXPECT_EQ(g.state().items[1], "relicmoon");
  EXPECT_EQ(g.stored("relicmoonremove"), 1);
  EXPECT_EQ(g.count(mark, "sounds/pickup.mp3"), 1u);
  // The running clip is hidden along with the open still, which leaves the empty chest as the
  // picture showing.
  EXPECT_FALSE(g.clip(kChestClip).visible);
  EXPECT_EQ(g.alpha(kEmptyChest), 1.0f);
  EXPECT_EQ(g.alpha(kOpenChest), 0.0f);
  const std::size_t later = g.mark();
  g.tap(kChestX, kChestY);
  EXPECT_EQ(g.count(later, "sounds/pickup.mp3"), 0u);
}

TEST(MausCourtyardChest, ALaterVisitShowsTheOpenChestWithoutTheClipAndAFullBarLeavesTheRelic) {
  // With no free slot the pickup fails, and the removal key must stay 0. Set regardless, it would
  // make the relic vanish from the chest without reaching the bar.
  MausGame g(barFull({{"courtyardchestunlocked", 1}}));
  g.enter("mauscourtyardchest");
  EXPECT_EQ(g.alpha(kOpenChest), 1.0f);
  EXPECT_FALSE(g.clip(kChestClip).visible);
  g.tap(kChestX, kChestY);
  EXPECT_EQ(g.state().relicmoonremove, 0);
  EXPECT_EQ(g.alpha(kOpenChest), 1.0f);
}

}  // namespace
}  // namespace sk::game::testing
