// The rules of the tomb and the small mausoleum as tables: where a tapped light moves,
// which patterns open the tomb, the tap sequences that reach them, the posts' turns,
// flowers, indicators and solution, and what the coffin does in each state.
#include <gtest/gtest.h>

#include <vector>

#include "game/mausoleum/tomb.h"
#include "game/shell/progress.h"

namespace sk::game::tomb {
namespace {

using S = Segment;

// One row of the move table: the seven lights before a tap, the segment tapped, and the seven
// lights expected afterwards. Rows are filled by position, so the order left, mid, right, top1,
// top2, bot1, bot2 has to be kept.
struct MoveCase {
  Lights before;
  Segment touched;
  Lights after;
};

// The row passes light to its neighbours, so mid feeds both left and right, while the outer lights
// cross over in pairs: top1 with bot2 and top2 with bot1. A receiving segment is set, not toggled:
// with left and mid lit, tapping left still leaves mid at 1. Every row taps a segment that is lit.
TEST(SegmentMove, EachLitSegmentPassesItsLightAsTheTableSays) {
  // left, mid, right, top1, top2, bot1, bot2
  const std::vector<MoveCase> cases = {
      {{1, 0, 0, 0, 0, 0, 0}, S::left, {0, 1, 0, 0, 0, 0, 0}},
      {{0, 1, 0, 0, 0, 0, 0}, S::mid, {1, 0, 1, 0, 0, 0, 0}},
      {{0, 0, 1, 0, 0, 0, 0}, S::right, {0, 1, 0, 0, 0, 0, 0}},
      {{0, 0, 0, 1, 0, 0, 0}, S::top1, {0, 0, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 0, 1, 0, 0}, S::top2, {0, 0, 0, 0, 0, 1, 0}},
      {{0, 0, 0, 0, 0, 1, 0}, S::bot1, {0, 0, 0, 0, 1, 0, 0}},
      {{0, 0, 0, 0, 0, 0, 1}, S::bot2, {0, 0, 0, 1, 0, 0, 0}},
      // Two lights merge into one; the row never goes dark.
      {{1, 1, 0, 0, 0, 0, 0}, S::left, {0, 1, 0, 0, 0, 0, 0}},
      {{1, 1, 1, 0, 0, 0, 0}, S::mid, {1, 0, 1, 0, 0, 0, 0}},
      {{0, 0, 0, 1, 0, 0, 1}, S::top1, {0, 0, 0, 0, 0, 0, 1}},
      // Other segments are left as they are.
      {{0, 1, 0, 1, 1, 0, 0}, S::top2, {0, 1, 0, 1, 0, 1, 0}},
  };
  for (const MoveCase& c : cases) EXPECT_EQ(segmentmove(c.before, c.touched), c.after) << static_cast<int>(c.touched);
}

// Each wall leaves one end of its row out of the comparison: the left wall ignores left, the right
// wall ignores right. The same dark segment can therefore pass on one wall and fail on the other.
TEST(WallPattern, TheUntestedOuterSegmentMayStandEitherWay) {
  const Lights full = {1, 1, 1, 0, 0, 1, 1};
  Lights leftDark = full;
  leftDark[at(S::left)] = 0;
  Lights rightDark = full;
  rightDark[at(S::right)] = 0;
  EXPECT_TRUE(wallpattern(full, kLeftWall));
  EXPECT_TRUE(wallpattern(leftDark, kLeftWall));
  EXPECT_FALSE(wallpattern(rightDark, kLeftWall));
  EXPECT_TRUE(wallpattern(full, kRightWall));
  EXPECT_TRUE(wallpattern(rightDark, kRightWall));
  EXPECT_FALSE(wallpattern(leftDark, kRightWall));
  // These three must be lit. Each copy starts again from the full pattern, so a failure is down to
  // the one segment switched off.
  for (std::size_t k : {at(S::mid), at(S::bot1), at(S::bot2)}) {
    Lights l = full;
    l[k] = 0;
    EXPECT_FALSE(wallpattern(l, kLeftWall)) << k;
  }
  // The top segments must be dark, so here a light too many breaks the pattern, not one too few.
  for (std::size_t k : {at(S::top1), at(S::top2)}) {
    Lights l = full;
    l[k] = 1;
    EXPECT_FALSE(wallpattern(l, kRightWall)) << k;
  }
}

TEST(WallPattern, TheTapsFromBothFiguresAwakeReachEachWallsPattern) {
  const Lights awake = {1, 1, 0, 1, 1, 0, 0};  // left, mid, top1, top2
  Lights left = awake;
  // The lights go 1101100, then 1100101 after top1, 1100011 after top2, 1010011 after mid and
  // 0110011 after left. Mid has to come before left: the other way round the row ends as 1 0 1,
  // with mid dark.
  for (S s : {S::top1, S::top2, S::mid, S::left}) left = segmentmove(left, s);
  EXPECT_TRUE(wallpattern(left, kLeftWall));
  Lights right = awake;
  // Two taps are enough here, because left and mid are already lit by the figures and the right
  // wall does not test its right segment.
  for (S s : {S::top1, S::top2}) right = segmentmove(right, s);
  EXPECT_TRUE(wallpattern(right, kRightWall));
  EXPECT_FALSE(wallpattern(right, kLeftWall));  // the left wall's right segment is still dark
}

// Sets just the flags that must be 1. The top segments, the untested outer ones and tombunlocked
// stay at the defaults of a new Progress, and the tests below change one flag at a time from this
// state.
Progress solvedTomb() {
  Progress p;
  p.archeractivated = p.scorpactivated = p.ramactivated = p.fishactivated = 1;
  p.leftwalllinemid = p.leftwalllineright = p.leftwalllinebot1 = p.leftwalllinebot2 = 1;
  p.rightwalllineleft = p.rightwalllinemid = p.rightwalllinebot1 = p.rightwalllinebot2 = 1;
  return p;
}

TEST(TombOpens, OnlyWithAllFourFiguresAwakeBothPatternsAndTheTombStillLocked) {
  EXPECT_TRUE(tombopens(solvedTomb()));
  EXPECT_FALSE(tombopens(Progress{}));
  // Walks over pointers to members, so each figure is put back to sleep alone while the other
  // three stay awake.
  for (int Progress::*figure : {&Progress::archeractivated, &Progress::scorpactivated, &Progress::ramactivated,
                                &Progress::fishactivated}) {
    Progress p = solvedTomb();
    p.*figure = 0;
    EXPECT_FALSE(tombopens(p));
  }
  // An unlocked tomb answers false even with everything solved, which keeps the unlock from
  // starting again on a later visit.
  Progress unlocked = solvedTomb();
  unlocked.tombunlocked = 1;
  EXPECT_FALSE(tombopens(unlocked));
  Progress wrong = solvedTomb();
  wrong.rightwalllinetop2 = 1;
  EXPECT_FALSE(tombopens(wrong));
}

TEST(Posts, TurnsFlowersAndIndicatorsGoRoundInFours) {
  // Positions run from 1 to 4, not from 0, so the step after 4 is 1. Discs and flowers share this
  // cycle.
  const std::vector<std::array<int, 2>> turns = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  for (auto [from, to] : turns) {
    EXPECT_EQ(nextturn(from), to);
    EXPECT_EQ(nextflower(from), to);
  }
  EXPECT_FLOAT_EQ(turnangle(1), 0);
  EXPECT_FLOAT_EQ(turnangle(2), 90);
  EXPECT_FLOAT_EQ(turnangle(3), 180);
  EXPECT_FLOAT_EQ(turnangle(4), 270);
  // Pictures top, bottom, left, right: key 1 top, 2 right, 3 bottom, 4 left.
  EXPECT_EQ(indicatorof(1), 0u);
  EXPECT_EQ(indicatorof(2), 3u);
  EXPECT_EQ(indicatorof(3), 1u);
  EXPECT_EQ(indicatorof(4), 2u);
}

// The one arrangement that opens the door: each disc at position 1, and the flowers at 1, 2, 3, 4
// in post order.
Progress solvedPosts() {
  Progress p;
  p.postonerotatepos = p.posttworotatepos = p.postthreerotatepos = p.postfourrotatepos = 1;
  p.postoneflowerpos = 1;
  p.posttwoflowerpos = 2;
  p.postthreeflowerpos = 3;
  p.postfourflowerpos = 4;
  return p;
}

TEST(Posts, TheDoorWantsEveryDiscAtOneAndTheFlowersYellowRedGreenBlue) {
  EXPECT_TRUE(postssolved(solvedPosts()));
  EXPECT_FALSE(postssolved(Progress{}));  // a new game: discs 2, 3, 1, 2, flowers yellow
  for (int Progress::*key : {&Progress::postonerotatepos, &Progress::posttworotatepos, &Progress::postthreerotatepos,
                             &Progress::postfourrotatepos, &Progress::postoneflowerpos, &Progress::posttwoflowerpos,
                             &Progress::postthreeflowerpos, &Progress::postfourflowerpos}) {
    Progress p = solvedPosts();
    // Moves the key to the next value in 1 to 4, which always differs from the old one: 1 becomes
    // 2 and 4 becomes 1. A single wrong key must keep the door shut.
    p.*key = p.*key % 4 + 1;
    EXPECT_FALSE(postssolved(p));
  }
}

struct CoffinCase {
  int hammerremove, honorkeyremove, star, moon, earth;
  CoffinTouch touch;
};

// The rows fix an order of precedence. An untaken hammer wins over everything, then one missing
// relic is enough for the popup, then the honor key is offered, and entering comes last, once the
// key is gone too.
TEST(Coffin, EachStateOfTheGameGivesItsOwnAnswer) {
  const std::vector<CoffinCase> cases = {
      {0, 0, 0, 0, 0, CoffinTouch::hammer},
      {0, 0, 1, 1, 1, CoffinTouch::hammer},  // the Hammer first, whatever else holds
      {1, 0, 0, 0, 0, CoffinTouch::popup},
      {1, 0, 0, 1, 1, CoffinTouch::popup},
      {1, 0, 1, 0, 1, CoffinTouch::popup},
      {1, 0, 1, 1, 0, CoffinTouch::popup},
      {1, 0, 1, 1, 1, CoffinTouch::honorkey},
      {1, 1, 1, 1, 1, CoffinTouch::enter},
  };
  for (const CoffinCase& c : cases) {
    Progress p;
    p.hammerremove = c.hammerremove;
    p.honorkeyremove = c.honorkeyremove;
    p.relicstarplaced = c.star;
    p.relicmoonplaced = c.moon;
    p.relicearthplaced = c.earth;
    // On failure the five flags are printed as digits in table order, so 10110 means the hammer is
    // taken and just the earth relic is missing.
    EXPECT_EQ(coffintouch(p), c.touch) << c.hammerremove << c.honorkeyremove << c.star << c.moon << c.earth;
  }
}

}  // namespace
}  // namespace sk::game::tomb
