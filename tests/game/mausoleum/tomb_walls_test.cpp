// The tomb's side walls and back wall: tokens waking their figures (and the wrong token
// refused), lit segments moving and frozen once solved, the check that runs only as the
// back wall is created, its unlock sequence step by step, leaving during it, and the
// Earth Relic taken while still transparent.
#include <gtest/gtest.h>

#include "tests/game/mausoleum/tomb_fixture.h"

namespace sk::game::testing {
namespace {

constexpr const char* kBeep = "sounds/beepset.mp3";
constexpr const char* kDragon = "sounds/dragonon.mp3";
constexpr const char* kArcher = "images/leftwallarchactivated.jpg";
constexpr const char* kRelic = "images/earthrelicpickup.jpg";
constexpr const char* kMarkings = "Ancient burial markings. They seem to be glowing.";

// Touch points of the left wall's segments: left, mid, right, top1, top2, bot1, bot2.
struct Point {
  float x, y;
};
// Both tables use the same segment order, so index 3 is top1 and index 4 is top2 on either wall.
// The coordinates differ between the walls, so a point from one table should not be used on the
// other.
constexpr Point kLeftSegments[] = {{69, 110}, {239, 109}, {417, 109}, {156, 35}, {326, 40}, {154, 193}, {327, 207}};
constexpr Point kRightSegments[] = {{64, 124}, {240, 115}, {412, 115}, {154, 49}, {324, 35}, {153, 216}, {327, 196}};

// Both walls on their pattern with all four figures awake; the tomb still locked.
Stored solvedWalls(Stored s = {}) {
  // The map comes in by value, so a caller can pass further stored keys and keep its own copy
  // unchanged. Keys not named here, such as the top segments and tombunlocked, are left as the
  // caller had them.
  for (const char* k : {"archeractivated", "scorpactivated", "ramactivated", "fishactivated", "leftwalllinemid",
                        "leftwalllineright", "leftwalllinebot1", "leftwalllinebot2", "rightwalllineleft",
                        "rightwalllinemid", "rightwalllinebot1", "rightwalllinebot2"})
    s[k] = 1;
  return s;
}

// A dark segment has no light to pass on, so a tap must neither beep nor write a flag. With no
// figure awake, that holds for the whole wall.
TEST(SideWall, BeforeAnyTokenEverySegmentIsDarkAndIgnoresTouches) {
  TombGame g;
  g.enter("maustombinsideleft");
  // The mark is a position in the record of sounds. Counting from it leaves out whatever played
  // while the scene was being entered.
  const std::size_t mark = g.mark();
  for (const Point& p : kLeftSegments) g.tap(p.x, p.y);
  EXPECT_EQ(g.count(mark, kBeep), 0u);
  for (const char* k : {"leftwalllineleft", "leftwalllinemid", "leftwalllineright", "leftwalllinetop1",
                        "leftwalllinetop2", "leftwalllinebot1", "leftwalllinebot2"})
    EXPECT_EQ(g.stored(k), 0) << k;
  EXPECT_FLOAT_EQ(g.alpha(kArcher), 0);
}

// Two tokens are carried so that the wrong one can be tried first on the archer. The refusal must
// change nothing but the popup, and the later success must take just the matching token.
TEST(SideWall, OnlyTheFiguresOwnTokenWakesItAndLeavesTheBar) {
  TombGame g(holding({}, {Item::tokensolace, Item::tokendevotion}));
  g.enter("maustombinsideleft");
  g.select(Item::tokensolace);
  std::size_t mark = g.mark();
  g.tap(160, 108);
  EXPECT_TRUE(g.popupShows(kMarkings));
  EXPECT_EQ(g.state().archeractivated, 0);
  EXPECT_EQ(g.state().tokensolaceselected, 1);  // another item stays selected
  EXPECT_EQ(g.count(mark, kDragon), 0u);

  g.select(Item::tokendevotion);
  mark = g.mark();
  g.tap(160, 108);
  EXPECT_EQ(g.count(mark, kDragon), 1u);
  EXPECT_EQ(g.stored("archeractivated"), 1);
  EXPECT_EQ(g.stored("tokendevotionpickup"), 0);
  // The used token's slot turns to "none" while the other token keeps its own slot: the bar does
  // not close up.
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().items[1], "tokensolace");
  EXPECT_FALSE(g.state().hud.icon(Item::tokendevotion)->visible);
  // Waking the archer lights left and top1 of this wall, the first lights it has to move around.
  EXPECT_EQ(g.stored("leftwalllineleft"), 1);
  EXPECT_EQ(g.stored("leftwalllinetop1"), 1);
  EXPECT_FLOAT_EQ(g.alpha(kArcher), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/leftwallarchleft.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/leftwallarchtop.jpg"), 1);

  // An awake figure without its token does nothing, not even the popup.
  g.wait(3500);
  g.tap(160, 108);
  // The wait before the tap gives the popup from the wrong token time to go, so a popup seen here
  // could come only from this tap.
  EXPECT_EQ(g.state().popupactive, 0);
}

// Plays the right wall through real touches. The two figures light left, mid, top1 and top2
// between them, and the two segment taps then carry the top lights down.
TEST(SideWall, TheRightWallsTapsAfterBothFiguresReachItsPatternAndTheyLastAcrossVisits) {
  TombGame g(holding({}, {Item::tokenwisdom, Item::tokenlife}));
  g.enter("maustombinsideright");
  // A token has to be selected before its figure is tapped, and each figure takes a different one,
  // so the selection is made twice.
  g.select(Item::tokenwisdom);
  g.tap(155, 132);
  g.select(Item::tokenlife);
  g.tap(325, 112);
  const std::size_t mark = g.mark();
  g.tap(kRightSegments[3].x, kRightSegments[3].y);  // top1 -> bot2
  g.tap(kRightSegments[4].x, kRightSegments[4].y);  // top2 -> bot1
  EXPECT_EQ(g.count(mark, kBeep), 2u);
  const std::map<std::string, int> want = {{"rightwalllineleft", 1}, {"rightwalllinemid", 1}, {"rightwalllineright", 0},
                                           {"rightwalllinetop1", 0}, {"rightwalllinetop2", 0}, {"rightwalllinebot1", 1},
                                           {"rightwalllinebot2", 1}};
  for (const auto& [k, v] : want) EXPECT_EQ(g.stored(k), v) << k;
  // Going to the back wall and returning builds the side wall again, so the pictures checked below
  // come from the stored flags and not from the earlier taps.
  g.enter("maustombinside");
  g.enter("maustombinsideright");
  EXPECT_FLOAT_EQ(g.alpha("images/rightwallrambottom.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/rightwallramtop.jpg"), 0);
  EXPECT_FLOAT_EQ(g.alpha("images/rightwallfish.jpg"), 1);
}

TEST(SideWall, OnceTheTombIsSolvedLitSegmentsStayPutInSilence) {
  Stored s = solvedWalls();
  // It is this flag that freezes the segments, not the pattern. Without it, a tap on the lit mid
  // would beep and send its light to left and right.
  s["tombunlocked"] = 1;
  TombGame g(s);
  g.enter("maustombinsideleft");
  const std::size_t mark = g.mark();
  for (const Point& p : kLeftSegments) g.tap(p.x, p.y);
  EXPECT_EQ(g.count(mark, kBeep), 0u);
  EXPECT_EQ(g.stored("leftwalllinemid"), 1);
  EXPECT_EQ(g.stored("leftwalllineleft"), 0);
}

// Entering the side walls with everything solved must not unlock the tomb, because the check
// belongs to the creation of the back wall. The order of the visits is therefore the point of the
// test.
TEST(BackWall, SolvingTheWallsUnlocksNothingUntilTheBackWallIsCreated) {
  TombGame g(solvedWalls());
  g.enter("maustombinsideleft");
  g.enter("maustombinsideright");
  EXPECT_EQ(g.state().tombunlocked, 0);
  g.enter("maustombinside");
  EXPECT_EQ(g.stored("tombunlocked"), 1);
  // The far views follow the flags; the left wall's own left segment has none.
  EXPECT_FLOAT_EQ(g.alpha("images/afarleftbot2.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/afarrightbot1.jpg"), 1);
  EXPECT_FLOAT_EQ(g.alpha("images/afarleftop1.jpg"), 0);
  EXPECT_FLOAT_EQ(g.alpha("images/archeractivatedafar.jpg"), 1);
}

TEST(BackWall, AWrongPatternLeavesTheTombLockedAndTheRelicSpotSpeaks) {
  Stored s = solvedWalls();
  // Puts the light of bot2 back on top1, the state before that last tap. The number of lights is
  // unchanged, so a check that merely counted them would miss it.
  s["rightwalllinebot2"] = 0;
  s["rightwalllinetop1"] = 1;
  TombGame g(s);
  g.enter("maustombinside");
  EXPECT_EQ(g.state().tombunlocked, 0);
  // The emitters are there on a locked visit too, but they do not run.
  EXPECT_FALSE(g.emitter("E5")->running());
  g.tap(242, 137);
  EXPECT_TRUE(g.popupShows("The ancient markings on the wall illuminate the tomb."));
  EXPECT_EQ(g.state().relicearthpickup, 0);
}

TEST(BackWall, TheUnlockGathersFourFlaresIntoOneAndRevealsTheRelic) {
  TombGame g(solvedWalls());
  // Taken before the arrival, because the sparkle plays as the scene comes in and would otherwise
  // be missed.
  const std::size_t mark = g.mark();
  // Every later moment is given in milliseconds from this arrival: the gliss falls between 1400
  // and 1550, the four flares end between 2950 and 3050, and the ninth emitter has stopped by
  // 4550.
  const Micros t0 = g.arrive("maustombinside");
  EXPECT_EQ(g.state().tombunlocked, 1);
  for (const char* e : {"E5", "E6", "E7", "E8"}) EXPECT_TRUE(g.emitter(e)->running()) << e;
  EXPECT_FALSE(g.emitter("E9")->running());
  EXPECT_EQ(g.count(mark, "sounds/sparkle.mp3"), 1u);
  EXPECT_FLOAT_EQ(g.alpha(kRelic), 0);

  g.until(t0, 1400);
  EXPECT_EQ(g.count(mark, "sounds/gliss.mp3"), 0u);
  g.until(t0, 1550);
  EXPECT_EQ(g.count(mark, "sounds/gliss.mp3"), 1u);
  g.until(t0, 2950);
  // Just before the end of its path the flare may still be a few points off, hence the tolerance.
  // At 3050 the position must be exact.
  EXPECT_NEAR(g.emitter("E5")->x, 241, 5);
  EXPECT_TRUE(g.emitter("E5")->running());
  g.until(t0, 3050);
  EXPECT_FLOAT_EQ(g.emitter("E5")->x, 241);
  EXPECT_FLOAT_EQ(g.emitter("E8")->y, 136);
  // The handover: the four gathering flares are off by the time the single one at their meeting
  // point is running.
  for (const char* e : {"E5", "E6", "E7", "E8"}) EXPECT_FALSE(g.emitter(e)->running()) << e;
  EXPECT_TRUE(g.emitter("E9")->running());
  g.until(t0, 4550);
  EXPECT_FALSE(g.emitter("E9")->running());
  g.until(t0, 5000);
  EXPECT_FLOAT_EQ(g.alpha(kRelic), 1);

  g.tap(242, 137);
  EXPECT_EQ(g.stored("relicearthpickup"), 1);
  EXPECT_FALSE(g.picture(kRelic)->visible);
}

TEST(BackWall, LeavingDuringTheSequenceStopsItAndTheNextVisitShowsTheRelicAtOnce) {
  TombGame g(solvedWalls());
  g.enter("maustombinside");
  g.back();
  // Long enough for the change of scene to finish, so that the old scene and its emitters are
  // gone.
  g.wait(450);
  EXPECT_EQ(g.scene(), "maustomb");
  EXPECT_FALSE(g.emitter("E5"));  // the exit cleared the emitters
  const std::size_t mark = g.mark();
  // The unlock was stored on the first visit, so this one finds tombunlocked already 1, skips the
  // sequence and shows the relic at full alpha.
  g.enter("maustombinside");
  EXPECT_FLOAT_EQ(g.alpha(kRelic), 1);
  EXPECT_EQ(g.count(mark, "sounds/sparkle.mp3"), 0u);
  for (const char* e : {"E5", "E6", "E7", "E8", "E9"}) EXPECT_FALSE(g.emitter(e)->running()) << e;
  // Waits well past the point where the gliss would sound, so a timer left over from the first
  // visit would be noticed.
  g.wait(5000);
  EXPECT_EQ(g.count(mark, "sounds/gliss.mp3"), 0u);
}

TEST(BackWall, TheRelicCanBeTakenWhileStillTransparentAndNeverShowsAfterwards) {
  TombGame g(solvedWalls());
  const Micros t0 = g.arrive("maustombinside");
  // At 500 ms the fade has yet to reveal the relic, but its spot already answers a tap. Taking it
  // does not depend on what the player can see.
  g.until(t0, 500);
  g.tap(242, 137);
  EXPECT_EQ(g.state().relicearthpickup, 1);
  EXPECT_EQ(g.state().relicearthremove, 1);
  EXPECT_FALSE(g.picture(kRelic)->visible);
  // Runs past the end of the reveal: the steps still to come must not bring the taken relic back
  // on the screen.
  g.until(t0, 5000);
  EXPECT_FALSE(g.drawn(kRelic));
  g.enter("maustomb");
  g.enter("maustombinside");
  EXPECT_FALSE(g.picture(kRelic)->visible);
  g.tap(242, 137);
  EXPECT_EQ(g.state().popupactive, 0);  // the taken relic's spot does nothing
}

}  // namespace
}  // namespace sk::game::testing
