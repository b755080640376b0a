// The zen garden's three posts: a table over the posts of the dial step that completes
// each solution (ready at once, with the beam), the stone slot that must match, the
// activation by the top, and the frozen dials of a ready or activated post.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/case_name.h"
#include "tests/game/temple/zen_fixture.h"

namespace sk::game::testing {
namespace {

struct PostCase {
  const char* name;
  const char* scene;
  const char* colour;  // the post's key prefix: "blue", "red", "green"
  int wantColour, wantShape, wantTop, wantBottom;
  const char* slot;
  int wantSlot;
  float topX, topY;   // the upper symbol's centre
  float markX, markY;
  const char* mark;
  float shapeX, shapeY, botX, botY;  // the shape's and the lower symbol's centres
  float slotY;                       // the post's slot on the centre stone, at x 235
};
const PostCase kPosts[] = {
    {"Blue", "templezenbluepost", "blue", 2, 1, 4, 2, "zensymbol1pos", 2, 246, 146, 246, 71, "images/FLactivated.jpg", 246, 186, 246, 225, 123},
    {"Red", "templezenredpost", "red", 2, 2, 2, 3, "zensymbol2pos", 3, 242, 144, 242, 70, "images/BRactivated.jpg", 242, 183, 242, 222, 167},
    {"Green", "templezengreenpost", "green", 1, 3, 3, 1, "zensymbol3pos", 1, 242, 144, 241, 68, "images/FRactivated.jpg", 242, 183, 242, 222, 207},
};
void PrintTo(const PostCase& p, std::ostream* os) { *os << p.name; }

constexpr float kPostTopX = 242, kPostTopY = 63;

std::string k(const PostCase& p, const char* suffix) { return std::string(p.colour) + suffix; }
std::string ready(const PostCase& p) { return std::string("zen") + p.colour + "postready"; }
std::string activated(const PostCase& p) { return std::string("zen") + p.colour + "postactivated"; }

// The post one upper-dial step short of its solution, its slot set.
Stored oneshort(const PostCase& p) {
  Stored s;
  s[k(p, "colorpos")] = p.wantColour;
  s[k(p, "midsymbolpos")] = p.wantShape;
  s[k(p, "topsymbolpos")] = (p.wantTop + 2) % 4 + 1;  // one step before
  s[k(p, "botsymbolpos")] = p.wantBottom;
  s[p.slot] = p.wantSlot;
  return s;
}

// Green and red serve both rows of the blue post: the last picture is the lower one.
float lower(ZenGame& g, const std::string& file) { return g.all(file).back()->alpha; }

class ZenPosts : public ::testing::TestWithParam<PostCase> {};

TEST_P(ZenPosts, TheCompletingStepMakesThePostReadyWithTheBeam) {
  const PostCase& p = GetParam();
  ZenGame g(oneshort(p));
  g.enter(p.scene);
  EXPECT_FALSE(g.running("beamE1"));
  const auto m = g.mark();
  g.tap(p.topX, p.topY);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 1u);
  EXPECT_EQ(g.stored(k(p, "topsymbolpos")), p.wantTop);
  EXPECT_EQ(g.stored(ready(p)), 1);
  EXPECT_TRUE(g.running("beamE1"));
  g.tap(p.topX, p.topY);  // frozen now
  EXPECT_EQ(g.stored(k(p, "topsymbolpos")), p.wantTop);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 1u);
}

TEST_P(ZenPosts, AnyOfTheFourDialsCanCompleteTheSolution) {
  const PostCase& p = GetParam();
  const struct {
    const char* key;
    int want, steps;
    float x, y;
  } dials[] = {{"colorpos", p.wantColour, 3, kPostTopX, kPostTopY},
               {"midsymbolpos", p.wantShape, 3, p.shapeX, p.shapeY},
               {"topsymbolpos", p.wantTop, 4, p.topX, p.topY},
               {"botsymbolpos", p.wantBottom, 4, p.botX, p.botY}};
  for (const auto& d : dials) {
    Stored s = oneshort(p);
    s[k(p, "topsymbolpos")] = p.wantTop;
    s[k(p, d.key)] = (d.want + d.steps - 2) % d.steps + 1;  // one step before
    ZenGame g(s);
    g.enter(p.scene);
    EXPECT_EQ(g.stored(ready(p)), 0) << d.key;
    g.tap(d.x, d.y);
    EXPECT_EQ(g.stored(k(p, d.key)), d.want) << d.key;
    EXPECT_EQ(g.stored(ready(p)), 1) << d.key;
    EXPECT_TRUE(g.running("beamE1")) << d.key;
  }
}

TEST_P(ZenPosts, AWrongSlotLeavesTheSolvedDialsInSettingUntilItIsRight) {
  const PostCase& p = GetParam();
  Stored s = oneshort(p);
  s[k(p, "topsymbolpos")] = p.wantTop;
  s[p.slot] = p.wantSlot % 3 + 1;
  ZenGame g(s);
  g.enter(p.scene);
  EXPECT_EQ(g.stored(ready(p)), 0);
  EXPECT_FALSE(g.running("beamE1"));
  EXPECT_FALSE(g.popupShowing());
  // The slot set right at the stone (two steps on from the wrong one): the post's next
  // creation finds it.
  g.enter("templezenstone");
  g.tap(235, p.slotY);
  g.tap(235, p.slotY);
  EXPECT_EQ(g.stored(p.slot), p.wantSlot);
  g.enter("templezen");
  g.enter(p.scene);
  EXPECT_EQ(g.stored(ready(p)), 1);
  EXPECT_TRUE(g.running("beamE1"));
}

TEST_P(ZenPosts, TheTopActivatesAReadyPostOnceAndThenNothingActs) {
  const PostCase& p = GetParam();
  Stored s = oneshort(p);
  s[ready(p)] = 1;
  s[p.slot] = p.wantSlot % 3 + 1;  // changed after ready: ready stays
  ZenGame g(s);
  g.enter(p.scene);
  EXPECT_TRUE(g.running("beamE1"));
  auto mark = g.picture(p.mark);
  EXPECT_FLOAT_EQ(mark->x, p.markX);
  EXPECT_FLOAT_EQ(mark->y, p.markY);
  EXPECT_EQ(mark->alpha, 0);
  const auto m = g.mark();
  g.tap(kPostTopX, kPostTopY);
  EXPECT_EQ(g.count(m, "sounds/dragonon.mp3"), 1u);
  EXPECT_EQ(g.count(m, "sounds/twinkle.mp3"), 0u);
  EXPECT_EQ(g.stored(activated(p)), 1);
  EXPECT_EQ(mark->alpha, 1);
  EXPECT_FALSE(g.running("beamE1"));
  g.tap(kPostTopX, kPostTopY);
  g.tap(p.topX, p.topY);
  EXPECT_EQ(g.count(m, "sounds/dragonon.mp3"), 1u);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 0u);
  EXPECT_EQ(g.stored(k(p, "colorpos")), p.wantColour);
  // A later visit: the mark, no beam.
  g.enter("templezen");
  g.enter(p.scene);
  EXPECT_EQ(g.picture(p.mark)->alpha, 1);
  EXPECT_FALSE(g.running("beamE1"));
}

INSTANTIATE_TEST_SUITE_P(Posts, ZenPosts, ::testing::ValuesIn(kPosts),
                         CaseName());

TEST(ZenPostDials, TheColourRedrawsBothSymbolsAndEveryDialWraps) {
  ZenGame g;
  g.enter("templezenbluepost");
  EXPECT_EQ(g.alpha("images/symbol1red.png"), 1);
  EXPECT_EQ(lower(g, "images/symbol1green.png"), 1);
  EXPECT_EQ(g.alpha("images/symbol1green.png"), 0);  // the upper green: colour 3
  EXPECT_EQ(g.alpha("images/zencircle.png"), 1);
  const auto m = g.mark();
  g.tap(kPostTopX, kPostTopY);
  EXPECT_EQ(g.count(m, "sounds/twinkle.mp3"), 1u);
  EXPECT_EQ(g.stored("bluecolorpos"), 2);
  EXPECT_EQ(g.alpha("images/symbol1red.png"), 0);
  EXPECT_EQ(g.alpha("images/symbol1blue.png"), 1);
  EXPECT_EQ(g.alpha("images/symbol1purple.png"), 1);
  g.tap(kPostTopX, kPostTopY);
  g.tap(kPostTopX, kPostTopY);
  EXPECT_EQ(g.stored("bluecolorpos"), 1);
  for (int i = 0; i < 3; ++i) g.tap(246, 186);
  EXPECT_EQ(g.stored("bluemidsymbolpos"), 1);
  g.tap(246, 186);
  EXPECT_EQ(g.alpha("images/zensquare.png"), 1);
  EXPECT_EQ(g.alpha("images/zencircle.png"), 0);
  for (int i = 0; i < 4; ++i) g.tap(246, 225);
  EXPECT_EQ(g.stored("bluebotsymbolpos"), 1);
  g.tap(246, 225);
  EXPECT_EQ(lower(g, "images/symbol2green.png"), 1);
  EXPECT_EQ(lower(g, "images/symbol1green.png"), 0);
}

TEST(ZenPostDials, DefaultsMakeNoPostReadyAndTheFadeLockHoldsTouches) {
  ZenGame g;
  for (const PostCase& p : kPosts) {
    g.enter(p.scene);
    EXPECT_EQ(g.stored(ready(p)), 0) << p.name;
    EXPECT_FALSE(g.running("beamE1")) << p.name;
  }
  g.enter("templezengreenpost");
  EXPECT_EQ(g.stored("zengreenpostready"), 0);
  g.back();
  g.tap(kPostTopX, kPostTopY);  // the lock is taken
  EXPECT_EQ(g.stored("greencolorpos"), 1);
}

}  // namespace
}  // namespace sk::game::testing
