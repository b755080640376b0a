// The fortress bridge: Telvonus's six lines fit the box in the real font, the counter
// moves on only by accepted taps (and from 5 to 6 once the spirit shard is out), is
// stored at every step and resumes with the voice; while a line shows no exit and no
// back arrow leads anywhere; the far views follow their keys alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/font.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace sk::game::testing {
namespace {

constexpr float kArrowX = 416, kArrowY = 215;
constexpr int kLineReady = 1500;  // from a line's showing to the arrow taking a tap
constexpr float kWellX = 418, kWellY = 100;

class Bridge : public ::testing::Test {
 protected:
  explicit Bridge(Stored seed = {}) : g(std::move(seed)) {}

  // Into the bridge, stopping at the frame of its create; returns that time.
  Micros arrive() {
    EXPECT_TRUE(g.game().gotoScreen("kingdombridge"));
    while (g.scene() != "kingdombridge") g.engine().step();
    return g.now();
  }
  bool lineShows() { return g.picture("images/dialoguebg.jpg")->alpha == 1; }
  std::string line() { return g.texts().front()->text; }
  void next() {
    g.wait(kLineReady);
    g.tap(kArrowX, kArrowY);
  }

  BridgeGame g;
};

TEST_F(Bridge, EverySixLinesFitTheBoxInTheRealFontAndDiffer) {
  FontLibrary& fonts = g.engine().fonts();
  ASSERT_TRUE(fonts.available()) << "the text font could not be opened";
  std::vector<std::string> seen;
  auto check = [&] {
    const Text& t = *g.texts().front();
    EXPECT_TRUE(g.game().translations().has(t.text)) << t.text;
    const auto lines = fonts.wrap(t.text, t.size, t.boxW);
    EXPECT_LE(lines.size() * fonts.lineHeight(t.size), 49) << t.text;
    for (const auto& l : lines) EXPECT_LE(fonts.lineWidth(l, t.size), 272) << l;
    EXPECT_EQ(std::find(seen.begin(), seen.end(), t.text), seen.end()) << t.text;
    seen.push_back(t.text);
  };
  g.enter("kingdombridge");
  for (int n = 1; n <= 4; ++n) {
    check();
    next();
  }
  g.state().write(Key::spiritshardremove, 1);
  g.enter("kingdombridge");
  for (int n = 6; n <= 7; ++n) {
    check();
    next();
  }
  EXPECT_EQ(g.state().diagbridgetelvonus, 8);
}

TEST_F(Bridge, FirstArrivalTalksAtOnceAndHoldsEveryExitUntilTheFourthTap) {
  const std::size_t m = g.mark();
  const Micros t0 = arrive();
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);
  EXPECT_TRUE(lineShows());
  g.until(t0, 990);
  EXPECT_EQ(g.picture("images/introarrow.jpg")->alpha, 0);
  g.until(t0, 1250);
  EXPECT_GT(g.picture("images/introarrow.jpg")->alpha, 0);
  g.tap(kArrowX, kArrowY);  // not ready before 1500 ms
  EXPECT_EQ(g.state().diagbridgetelvonus, 1);
  g.until(t0, kLineReady + 40);
  g.tap(kArrowX, kArrowY);
  EXPECT_EQ(g.state().diagbridgetelvonus, 2);

  for (int n = 2; n <= 4; ++n) {
    EXPECT_EQ(g.stored("diagbridgetelvonus"), n);
    g.tap(kWellX, kWellY);  // an exit while a line shows
    g.back();
    g.wait(600);
    EXPECT_EQ(g.scene(), "kingdombridge") << "line " << n;
    EXPECT_EQ(g.state().transitioninprogress, 0);
    next();
  }
  EXPECT_EQ(g.stored("diagbridgetelvonus"), 5);
  EXPECT_FALSE(lineShows());
  EXPECT_EQ(g.picture("images/introarrow.jpg")->alpha, 0);
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);  // one voice for the whole visit
  EXPECT_EQ(g.count(m, "sounds/menu.mp3"), 4u);
  g.tap(kWellX, kWellY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "bridgewell");
}

TEST_F(Bridge, ATalkLeftMidwayResumesAtItsLineWithTheVoiceAlsoAfterARestart) {
  g.enter("kingdombridge");
  next();
  next();
  const std::string shown = line();
  g.tapHint();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "hints");
  std::size_t m = g.mark();
  g.enter("kingdombridge");
  EXPECT_EQ(g.state().diagbridgetelvonus, 3);
  EXPECT_EQ(line(), shown);
  EXPECT_TRUE(lineShows());
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);

  g.game().restart();
  ASSERT_TRUE(g.h().settle());
  m = g.mark();
  g.enter("kingdombridge");
  EXPECT_EQ(g.state().diagbridgetelvonus, 3);
  EXPECT_EQ(line(), shown);
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);
}

class BridgeAt : public Bridge {
 protected:
  explicit BridgeAt(int counter, int spiritshard = 0)
      : Bridge({{"diagbridgetelvonus", counter}, {"spiritshardremove", spiritshard}}) {}
};

class BridgeQuiet : public BridgeAt {
 protected:
  BridgeQuiet() : BridgeAt(5) {}
};

TEST_F(BridgeQuiet, AfterTheFirstTalkNoLineNoVoiceAndTheExitsAct) {
  const std::size_t m = g.mark();
  g.enter("kingdombridge");
  g.wait(kLineReady);
  EXPECT_FALSE(lineShows());
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 0u);
  EXPECT_EQ(g.state().diagbridgetelvonus, 5);
  g.tap(kArrowX, kArrowY);  // where the arrow would be: the well's hotspot
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "bridgewell");
  EXPECT_EQ(g.state().diagbridgetelvonus, 5);
}

class BridgeSpiritBack : public BridgeAt {
 protected:
  BridgeSpiritBack() : BridgeAt(5, 1) {}
};

TEST_F(BridgeSpiritBack, TheSpiritShardTakenOpensTheSecondTalkStoredBeforeItShows) {
  const std::size_t m = g.mark();
  g.enter("kingdombridge");
  EXPECT_EQ(g.stored("diagbridgetelvonus"), 6);
  EXPECT_TRUE(lineShows());
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);
  const std::string first = line();
  next();
  EXPECT_EQ(g.stored("diagbridgetelvonus"), 7);
  EXPECT_NE(line(), first);
  next();
  EXPECT_EQ(g.stored("diagbridgetelvonus"), 8);
  EXPECT_FALSE(lineShows());
  EXPECT_EQ(g.count(m, "sounds/npc.mp3"), 1u);

  // Both talks over: never a line again, whatever the spirit shard says.
  g.enter("kingdombridge");
  g.wait(kLineReady);
  EXPECT_FALSE(lineShows());
  EXPECT_EQ(g.state().diagbridgetelvonus, 8);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "kingdomgate");
}

// The back arrow by the counter: it always sounds, and leads back only at 5 and 8.
struct BackCase {
  int counter;
  const char* lands;
};
class BridgeBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(BridgeBack, TheBackArrowFollowsTheCounter) {
  BridgeGame g({{"diagbridgetelvonus", GetParam().counter}});
  g.enter("kingdombridge");
  const std::size_t m = g.mark();
  g.back();
  EXPECT_EQ(g.count(m, "sounds/back.mp3"), 1u);
  ASSERT_TRUE(g.h().settle());
  g.wait(500);
  EXPECT_EQ(g.scene(), GetParam().lands);
  EXPECT_EQ(g.state().diagbridgetelvonus, GetParam().counter);
}

INSTANTIATE_TEST_SUITE_P(ByCounter, BridgeBack,
                         ::testing::Values(BackCase{1, "kingdombridge"}, BackCase{2, "kingdombridge"},
                                           BackCase{3, "kingdombridge"}, BackCase{4, "kingdombridge"},
                                           BackCase{5, "kingdomgate"}, BackCase{6, "kingdombridge"},
                                           BackCase{7, "kingdombridge"}, BackCase{8, "kingdomgate"}));

// The three exits, with footsteps only towards the gazebo.
struct ExitCase {
  float x, y;
  const char* to;
  bool footsteps;
};
class BridgeExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(BridgeExit, EachHotspotLeadsToItsScene) {
  BridgeGame g({{"diagbridgetelvonus", 8}});
  g.enter("kingdombridge");
  const std::size_t m = g.mark();
  g.tap(GetParam().x, GetParam().y);
  const auto steps = g.plays(m, "sounds/hardsteps.mp3");
  ASSERT_EQ(steps.size(), GetParam().footsteps ? 1u : 0u);
  if (GetParam().footsteps) {
    EXPECT_EQ(steps[0].channel, 3);
  }
  EXPECT_TRUE(g.pending(Registry::transitionStash, "onTouchbridgea"));
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Hotspots, BridgeExit,
                         ::testing::Values(ExitCase{125, 152, "bridgemushroom", false},
                                           ExitCase{418, 137, "bridgewell", false},
                                           ExitCase{282, 137, "bridgegazebo", true}));

// The far views follow their own keys, with or without a line showing.
struct FarCase {
  int mushroomcut, bucketplaced, counter;
};
class BridgeFar : public ::testing::TestWithParam<FarCase> {};

TEST_P(BridgeFar, TheFarViewsFollowOnlyTheirKeys) {
  const FarCase c = GetParam();
  BridgeGame g({{"mushroomcut", c.mushroomcut}, {"bucketplaced", c.bucketplaced}, {"diagbridgetelvonus", c.counter}});
  g.enter("kingdombridge");
  EXPECT_EQ(g.picture("images/mushroomcutafar.jpg")->alpha, c.mushroomcut);
  EXPECT_EQ(g.picture("images/bucketplacedafar.jpg")->alpha, c.bucketplaced);
}

INSTANTIATE_TEST_SUITE_P(Keys, BridgeFar,
                         ::testing::Values(FarCase{0, 0, 1}, FarCase{1, 0, 2}, FarCase{0, 1, 5}, FarCase{1, 1, 7},
                                           FarCase{1, 1, 8}));

}  // namespace
}  // namespace sk::game::testing
