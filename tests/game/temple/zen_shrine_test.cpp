// The shrine close-up: the check's rows as a table over glow corners and scroll dots;
// the figurine's placement; light shows that light, fail, or are changed mid-show; the
// fourth light's unlock with its flares and the return to the shrine.
#include <gtest/gtest.h>

#include <string>

#include "game/temple/zen.h"
#include "tests/game/support/case_name.h"
#include "tests/game/temple/zen_fixture.h"

namespace sk::game::testing {
namespace {

// These tests drive one rule from several sides: a glow corner together with the right scroll dots
// lights the corner diagonally opposite, once a show started at the centre has run its 1500 ms.
// Keys are preset through small helpers, then taps and timed steps move the show along. The glow,
// the dots and the four light keys are shared by the corner preview, the show and the final check,
// so a picture may be bright while its key is still 0. Lighting the last of the four also unlocks
// the safe and starts a delayed return to the shrine.
constexpr const char* kScene = "templeshrineclose";
// The corners run clockwise from the top left, so index i is glow i + 1. Index 2 is also where the
// figurine is placed.
constexpr float kCornerXY[4][2] = {{162, 67}, {330, 67}, {330, 175}, {162, 175}};  // glow 1..4
constexpr float kCentreX = 247, kCentreY = 125;
// Same clockwise order as the corners and as kLightKeys, so one index serves picture and key
// alike. Reordering one array alone would break the pairing.
constexpr const char* kLights[4] = {"images/SLlefttop.jpg", "images/SLtoprightright.jpg", "images/SLbotrightright.jpg",
                                    "images/SLleftbot.jpg"};
constexpr const char* kLightKeys[4] = {"shrinelighttopleft", "shrinelighttopright", "shrinelightbotright",
                                       "shrinelightbotleft"};
constexpr const char* kDotKeys[6] = {"scrollone", "scrolltwo", "scrollthree", "scrollfour", "scrollfive", "scrollsix"};

// The string needs six digits, one per scroll key in order: "010100" sets scrolltwo and scrollfour
// to 1 and the others to 0.
Stored dots(Stored s, const std::string& on) {
  for (int d = 0; d < 6; ++d) s[kDotKeys[d]] = on[static_cast<std::size_t>(d)] - '0';
  return s;
}
Stored placed(Stored s = {}) {
  s["shrinefigureplaced"] = 1;
  return s;
}

struct Row {
  const char* name;
  int glow;
  const char* dots;
  const char* litAlready;  // light keys already 1, as four digits in kLightKeys order
  int lights;              // the light lit (index into kLightKeys), -1 none
};
// In the rows that succeed the light's index is (glow + 1) % 4: glow 1 gives 2 and glow 4 gives 1.
// The failing rows each spoil one condition: the dots, the glow, or a light that is lit already.
const Row kRows[] = {
    {"TopLeftGlowDots24LightsBottomRight", 1, "010100", "0000", 2},
    {"TopRightGlowDot1LightsBottomLeft", 2, "100000", "0000", 3},
    {"BottomRightGlowDot5LightsTopLeft", 3, "000010", "0000", 0},
    {"BottomLeftGlowDots36LightsTopRight", 4, "001001", "0000", 1},
    {"AnExtraDotFailsTheRow", 1, "110100", "0000", -1},
    {"AMissingDotFailsTheRow", 4, "001000", "0000", -1},
    {"AnotherCornersDotsFail", 2, "000010", "0000", -1},
    {"NoGlowMatchesNothing", 0, "000000", "0000", -1},
    {"ALitLightMakesItsRowFail", 1, "010100", "0010", -1},
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class ShrineCheck : public ::testing::TestWithParam<Row> {};

TEST_P(ShrineCheck, TheRuleAndAShowAgree) {
  const Row& r = GetParam();
  Stored s = dots(placed(), r.dots);
  s["shrinefigglowpos"] = r.glow;
  for (int i = 0; i < 4; ++i) s[kLightKeys[i]] = r.litAlready[i] - '0';
  ZenGame g(s);
  g.enter(kScene);
  // The rule is asked directly before the show runs, since a successful show sets the light and
  // the same question would then have no answer.
  const auto rule = zen::shrinelightlit(g.state());
  // Only whether there is a light is compared here. Which one it is comes out in the loop below.
  ASSERT_EQ(rule.has_value(), r.lights >= 0);
  g.tap(kCentreX, kCentreY);
  g.wait(1600);
  for (int i = 0; i < 4; ++i) {
    // A light that was lit already must stay lit. In the last row index 2 starts at 1 and lights
    // is -1, so 1 is still expected there.
    const int want = i == r.lights ? 1 : r.litAlready[i] - '0';
    // The key is read from the running state and then from the store, so a change that reaches
    // only one of them fails.
    EXPECT_EQ(g.key(kLightKeys[i]), want) << kLightKeys[i];
    EXPECT_EQ(g.stored(kLightKeys[i]), want) << kLightKeys[i];
    EXPECT_EQ(g.alpha(kLights[i]), static_cast<float>(want)) << kLights[i];
  }
}
INSTANTIATE_TEST_SUITE_P(Rows, ShrineCheck, ::testing::ValuesIn(kRows),
                         CaseName());

TEST(ShrinePlacement, BeforeItTheCentrePopsUpAndTheCornersDoNothing) {
  ZenGame g(holding({}, {Item::goldfigurine}));
  g.enter(kScene);
  const auto m = g.mark();
  // The figurine is held but not selected, so even the bottom-right corner, which would take it,
  // does nothing.
  for (const auto& c : kCornerXY) g.tap(c[0], c[1]);
  EXPECT_EQ(g.key("shrinefigglowpos"), 0);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 0u);
  g.tap(kCentreX, kCentreY);
  EXPECT_TRUE(g.popupShows("Figurines are arranged on top of the shrine."));
  EXPECT_EQ(g.count(m, "sounds/mechstart.mp3"), 0u);
}

TEST(ShrinePlacement, TheBottomRightCornerTakesTheSelectedFigurine) {
  ZenGame g(holding({}, {Item::goldfigurine}));
  g.enter(kScene);
  g.select(Item::goldfigurine);
  const auto m = g.mark();
  // Once the figurine stands, this same corner sets glow 3. The tap that places it must not do
  // both.
  g.tap(kCornerXY[2][0], kCornerXY[2][1]);
  EXPECT_EQ(g.count(m, "sounds/figureplaced.mp3"), 1u);
  EXPECT_EQ(g.stored("shrinefigureplaced"), 1);
  EXPECT_EQ(g.state().goldfigurinepickup, 0);
  EXPECT_EQ(g.storedText("items[1]"), "none");
  EXPECT_EQ(g.alpha("images/figureplaced.jpg"), 1);
  EXPECT_EQ(g.key("shrinefigglowpos"), 0);  // placed, no glow yet
  EXPECT_EQ(g.alpha("images/BRfigureglow.jpg"), 0);
}

TEST(ShrineGlow, ACornerShowsItsGlowAndPreviewsTheOppositeLight) {
  ZenGame g(placed());
  g.enter(kScene);
  const auto m = g.mark();
  g.tap(kCornerXY[0][0], kCornerXY[0][1]);
  EXPECT_EQ(g.stored("shrinefigglowpos"), 1);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/TLfigureglow.jpg"), 1);
  EXPECT_EQ(g.alpha(kLights[2]), 1);  // bottom-right, the preview
  g.tap(kCornerXY[1][0], kCornerXY[1][1]);
  EXPECT_EQ(g.alpha("images/TLfigureglow.jpg"), 0);
  EXPECT_EQ(g.alpha("images/TRfigureglow.jpg"), 1);
  // The bottom-right light was only a preview with its key at 0, so moving the glow darkens it
  // again.
  EXPECT_EQ(g.alpha(kLights[2]), 0);
  EXPECT_EQ(g.alpha(kLights[3]), 1);
}

// Every step of the show at its time: on, off at 500, on again at 1000, the end at 1500.
TEST(ShrineShow, TheLightsGoOnOffOnAndBackToTheirKeys) {
  Stored s = placed();
  s["shrinelighttopright"] = 1;  // one light lit for good: it stays through the end step
  ZenGame g(s);
  g.enter(kScene);
  const auto m = g.mark();
  g.tap(kCentreX, kCentreY);
  const Micros t0 = g.now();
  // The digits are the expected alphas in kLights order, and the label tells which step failed.
  auto lights = [&](const char* want, const char* when) {
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(g.alpha(kLights[i]), static_cast<float>(want[i] - '0')) << when << " " << kLights[i];
  };
  EXPECT_EQ(g.count(m, "sounds/mechstart.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/shrinemidglow.jpg"), 1);
  lights("1111", "at the start");
  // Each switch is checked 60 ms before and 30 ms after its time, so a step that drifts either way
  // is caught.
  g.until(t0, 440);
  lights("1111", "before 500 ms");
  g.until(t0, 530);
  lights("0000", "after 500 ms");
  g.until(t0, 940);
  lights("0000", "before 1000 ms");
  g.until(t0, 1030);
  lights("1111", "after 1000 ms");
  g.until(t0, 1440);
  lights("1111", "before 1500 ms");
  EXPECT_EQ(g.count(m, "sounds/mechend.mp3"), 0u);
  g.until(t0, 1530);
  // No glow is set, so there is no preview and no match. Only the top-right light, whose key was
  // preset, stays on.
  lights("0100", "after 1500 ms");
  EXPECT_EQ(g.count(m, "sounds/mechend.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/shrinemidglow.jpg"), 0);
}

TEST(ShrineShow, AFailedShowDarkensThePreviewUntilTheNextCornerTouch) {
  Stored s = placed();
  // Glow 1 needs dots 2 and 4, and none are set, so this show is bound to fail.
  s["shrinefigglowpos"] = 1;
  ZenGame g(s);
  g.enter(kScene);
  EXPECT_EQ(g.alpha(kLights[2]), 1);  // the preview at creation
  const auto m = g.mark();
  g.tap(kCentreX, kCentreY);
  EXPECT_EQ(g.count(m, "sounds/mechstart.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/shrinemidglow.jpg"), 1);
  // 600 ms falls in the dark phase between 500 and 1000.
  g.wait(600);
  for (const char* l : kLights) EXPECT_EQ(g.alpha(l), 0) << l;
  g.tap(kCentreX, kCentreY);  // a show runs: ignored
  // This makes 1600 ms since the first tap, past the end of the show. Had the second tap started
  // another, mechstart would count 2.
  g.wait(1000);
  EXPECT_EQ(g.count(m, "sounds/mechstart.mp3"), 1u);
  EXPECT_EQ(g.count(m, "sounds/mechend.mp3"), 1u);
  EXPECT_EQ(g.alpha(kLights[2]), 0);
  EXPECT_EQ(g.alpha("images/shrinemidglow.jpg"), 0);
  EXPECT_EQ(g.stored("shrinelightbotright"), 0);
  // The glow was on this corner already, so the touch must redraw the preview even though the
  // position does not change.
  g.tap(kCornerXY[0][0], kCornerXY[0][1]);
  EXPECT_EQ(g.alpha(kLights[2]), 1);
}

TEST(ShrineShow, ACornerTouchDuringTheShowDecidesTheCheck) {
  Stored s = dots(placed(), "100000");  // dot 1: the top-right glow's row
  // At the start the glow is wrong for dot 1 and the check would fail. The corner touched at 700
  // ms makes it glow 2, which fits, so the check must read the glow at the end of the show.
  s["shrinefigglowpos"] = 1;
  ZenGame g(s);
  g.enter(kScene);
  g.tap(kCentreX, kCentreY);
  g.wait(700);
  g.tap(kCornerXY[1][0], kCornerXY[1][1]);
  EXPECT_EQ(g.stored("shrinefigglowpos"), 2);
  g.wait(900);
  EXPECT_EQ(g.stored("shrinelightbotleft"), 1);
  EXPECT_EQ(g.alpha(kLights[3]), 1);
}

TEST(ShrineShow, LeavingDuringAShowStoresNothingOfIt) {
  Stored s = dots(placed(), "010100");
  // Glow and dots match, so this show would light the bottom right if it reached its end.
  s["shrinefigglowpos"] = 1;
  ZenGame g(s);
  g.enter(kScene);
  g.tap(kCentreX, kCentreY);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrine");
  EXPECT_EQ(g.stored("shrinelightbotright"), 0);
}

TEST(ShrineUnlock, TheFourthLightUnlocksTheSafeFlaresAndReturns) {
  Stored s = dots(placed(), "000010");  // the top-left light by the bottom-right glow
  // Dot 5 with glow 3 lights index 0, the one light the next lines leave dark.
  s["shrinefigglowpos"] = 3;
  s["shrinelighttopright"] = s["shrinelightbotright"] = s["shrinelightbotleft"] = 1;
  ZenGame g(s);
  g.enter(kScene);
  for (const char* e : {"E5", "E6", "E7", "E8"}) EXPECT_FALSE(g.running(e)) << e;
  const auto m = g.mark();
  g.tap(kCentreX, kCentreY);
  const Micros t0 = g.now();
  g.until(t0, 1550);
  EXPECT_EQ(g.count(m, "sounds/reveal.mp3"), 1u);
  EXPECT_EQ(g.stored("shrinelighttopleft"), 1);
  EXPECT_EQ(g.stored("shrinesafeunlocked"), 1);
  for (const char* e : {"E5", "E6", "E7", "E8"}) EXPECT_TRUE(g.running(e)) << e;
  // The return is due 1500 ms after the unlock, at 3000, so at 2950 the close-up must still be on
  // screen.
  g.until(t0, 1500 + 1450);
  EXPECT_EQ(g.scene(), kScene);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrine");
}

// The 1500 ms between the unlock and the return take no lock.
Stored fourthLightReady() {
  Stored s = dots(placed(), "000010");
  s["shrinefigglowpos"] = 3;
  s["shrinelighttopright"] = s["shrinelightbotright"] = s["shrinelightbotleft"] = 1;
  return s;
}

// The show that lights the fourth light, run to 200 ms after the unlock; its start time.
Micros unlockTheSafe(ZenGame& g) {
  // The returned time is that of the centre tap, so callers count from there: the unlock at 1500,
  // the return at 3000.
  g.enter(kScene);
  g.tap(kCentreX, kCentreY);
  const Micros t0 = g.now();
  g.until(t0, 1700);
  // This has to be EXPECT, because the ASSERT macros return without a value and do not compile in
  // a function that returns one.
  EXPECT_EQ(g.stored("shrinesafeunlocked"), 1);
  return t0;
}

TEST(ShrineUnlock, TheCentreButtonRunsAShowBeforeTheReturnAndChangesNothing) {
  ZenGame g(fourthLightReady());
  const Micros t0 = unlockTheSafe(g);
  const auto m = g.mark();
  // Started at 1700 ms, this show would end at 3200, after the return that is due at 3000.
  g.tap(kCentreX, kCentreY);
  EXPECT_EQ(g.count(m, "sounds/mechstart.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/shrinemidglow.jpg"), 1);
  g.until(t0, 2900);
  EXPECT_EQ(g.scene(), kScene);
  g.until(t0, 3500);
  EXPECT_EQ(g.scene(), "templeshrine");
  // The mark was taken after the unlock, so a second reveal would be counted here.
  EXPECT_EQ(g.count(m, "sounds/reveal.mp3"), 0u);
  for (const char* k : kLightKeys) EXPECT_EQ(g.stored(k), 1) << k;
}

TEST(ShrineUnlock, TheBackArrowLeavesFirstAndCancelsTheReturn) {
  ZenGame g(fourthLightReady());
  const Micros t0 = unlockTheSafe(g);
  ASSERT_TRUE(g.running("E5"));
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrine");
  for (const char* e : {"E5", "E6", "E7", "E8"}) EXPECT_FALSE(g.running(e)) << e;
  // The scene's name could not show a second change to the same scene, so the address of the view
  // is kept and compared.
  const Group* shrine = &g.view();
  g.until(t0, 4000);  // past the cancelled return: no second change
  EXPECT_EQ(&g.view(), shrine);
  EXPECT_EQ(g.state().transitioninprogress, 0);
  EXPECT_EQ(g.stored("shrinesafeunlocked"), 1);
}

TEST(ShrineUnlock, ALaterShowWithEveryLightLitChangesNothing) {
  Stored s = placed();
  for (const char* k : kLightKeys) s[k] = 1;
  s["shrinesafeunlocked"] = 1;
  s["shrinefigglowpos"] = 2;
  ZenGame g(s);
  g.enter(kScene);
  for (const char* l : kLights) EXPECT_EQ(g.alpha(l), 1) << l;
  const auto m = g.mark();
  g.tap(kCentreX, kCentreY);
  // Long enough for the 1500 ms show to end and for its check to find no light left to set.
  g.wait(1700);
  EXPECT_EQ(g.count(m, "sounds/mechend.mp3"), 1u);
  EXPECT_EQ(g.count(m, "sounds/reveal.mp3"), 0u);
  EXPECT_EQ(g.scene(), kScene);
  for (const char* l : kLights) EXPECT_EQ(g.alpha(l), 1) << l;
}

}  // namespace
}  // namespace sk::game::testing
