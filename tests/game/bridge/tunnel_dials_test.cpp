// The stone-dial door: every turn from every position (frames, key, sound, its own
// check 200 ms later), the solution with and without the Tome Page, checks that miss or
// repeat the opening, the door's answers, and the Golden Egg on the floor.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {
namespace {

// Four dials guard a door, and the tests drive them by taps and an exact clock. A touch stores the
// dial's next position at once, steps its clip through two frames and schedules a check 200 ms
// later. It is this check that opens the door, and it looks at the dials as they stand when it
// runs, not as they stood at the touch. So quick touches can hide a solution or open the door
// twice, and arriving with solved dials opens nothing. Door and egg are tested from the same
// scene, the egg without regard to the dials.
constexpr const char* kScene = "tunnelbottom";
constexpr const char* kDrag = "sounds/stonedrag.mp3";
constexpr const char* kReveal = "sounds/reveal.mp3";
constexpr const char* kLargeDoor = "sounds/largedoor.mp3";
constexpr const char* kDoorOpen = "images/tunneldooropen.jpg";
constexpr const char* kEgg = "images/eggpickup.jpg";
constexpr const char* kLocked = "The door is locked and it does not use a conventional key.";
constexpr float kDoorX = 238, kDoorY = 121;
// These five run for the opening alone and stop 2000 ms after the check that started them; the
// edge emitters below keep running.
constexpr std::array<const char*, 5> kOpeningEmitters = {"eyeE1", "E5", "E6", "E7", "E8"};
constexpr std::array<const char*, 4> kEdgeEmitters = {"blueE1", "blueE2", "blueE3", "blueE4"};

// The first picture's name serves to look up the whole clip, and the key names the stored
// position.
struct Dial {
  const char* name;
  float x, y;  // the hit area
  const char* first;
  const char* key;
};
// Bottom-left, top-left, top-right, bottom-right; the solution is 2, 1, 3, 4.
constexpr std::array<Dial, 4> kDials = {{
    {"BottomLeft", 179, 190, "images/bl1.jpg", "tunnelbotleftpos"},
    {"TopLeft", 165, 66, "images/tl1.jpg", "tunneltopleftpos"},
    {"TopRight", 311, 66, "images/tr1.jpg", "tunneltoprightpos"},
    {"BottomRight", 297, 190, "images/br1.jpg", "tunnelbotrightpos"},
}};

// Takes extra entries by value and writes the four positions over them, so a position given in
// more would be replaced. The order of the arguments matches kDials.
Stored dials(int bl, int tl, int tr, int br, Stored more = {}) {
  more["tunnelbotleftpos"] = bl;
  more["tunneltopleftpos"] = tl;
  more["tunneltoprightpos"] = tr;
  more["tunnelbotrightpos"] = br;
  return more;
}
Stored withPage(Stored more = {}) {
  more["tomepageplaced"] = 1;
  return more;
}

// Reads the live value by its key's name. A key without a value gives 0, which is outside the
// range 1 to 4 and so fails a comparison with a position.
int key(TunnelGame& g, const Dial& d) { return std::stoi(progressValue(g.state(), d.key).value_or("0")); }
int frame(TunnelGame& g, const Dial& d) { return g.clip(d.first).currentFrame(); }
void turn(TunnelGame& g, const Dial& d) { g.tap(d.x, d.y); }
// True when all five run, so a false result may still mean that some do; tests of the stop
// therefore check them one by one as well.
bool opening(TunnelGame& g) {
  for (const char* e : kOpeningEmitters)
    if (!g.running(e)) return false;
  return true;
}

// --- every turn ----------------------------------------------------------------------

struct TurnCase {
  std::size_t dial;
  int from;
};

class DialTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(DialTurn, ShowsFrames2pThen2pPlus1AndAdvancesTheKey) {
  const auto [k, from] = GetParam();
  const Dial& d = kDials[k];
  // Whichever dial is replaced below, the other three cannot all match 2, 1, 3, 4, so no case
  // opens the door in passing.
  Stored start = dials(1, 2, 1, 1);
  start[d.key] = from;
  TunnelGame g(start);
  g.enter(kScene);
  // Position p rests on frame 2p - 1: position 1 on frame 1, position 4 on frame 7.
  EXPECT_EQ(frame(g, d), 2 * from - 1);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  turn(g, d);
  // Positions run 1, 2, 3, 4 and back to 1: 3 % 4 + 1 is 4, and 4 % 4 + 1 is 1.
  EXPECT_EQ(key(g, d), from % 4 + 1);
  EXPECT_EQ(g.stored(d.key), from % 4 + 1);
  EXPECT_EQ(g.count(mark, kDrag), 1u);
  // From position 3 the dial goes at once from frame 5 to 6 and within 166 ms to 7, the resting
  // frame of position 4.
  EXPECT_EQ(frame(g, d), 2 * from);
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkunlock1"));
  g.until(t0, 133);
  EXPECT_EQ(frame(g, d), 2 * from);
  g.until(t0, 166);
  EXPECT_EQ(frame(g, d), 2 * from + 1) << "five display frames later";
  g.until(t0, 600);
  EXPECT_EQ(frame(g, d), 2 * from + 1);
  // The clip must have stopped at 2p + 1; otherwise it would run on into the next turn's frames.
  EXPECT_FALSE(g.clip(d.first).stepping());
}

// Four dials from four positions give 16 cases.
std::vector<TurnCase> everyTurn() {
  std::vector<TurnCase> out;
  for (std::size_t k = 0; k < kDials.size(); ++k)
    for (int from = 1; from <= 4; ++from) out.push_back({k, from});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EachDialFromEachPosition, DialTurn, ::testing::ValuesIn(everyTurn()), [](const auto& info) {
  return std::string(kDials[info.param.dial].name) + "From" + std::to_string(info.param.from);
});

TEST(Dials, FromPosition4TheDialComesToRestOnThePictureOfPosition1) {
  TunnelGame g(dials(4, 1, 1, 1));
  g.enter(kScene);
  turn(g, kDials[0]);
  g.wait(400);
  flickreel::Clip& c = g.clip("images/bl1.jpg");
  // From 4 the turn passes frame 8 and ends on 9, not on 1. A new visit places the clip from the
  // stored position 1, hence frame 1 below.
  EXPECT_EQ(c.currentFrame(), 9);
  EXPECT_TRUE(g.all("images/bl1.jpg").at(1)->visible) << "frame 9 is the picture of frame 1";
  g.enter("tunnel");
  g.enter(kScene);
  EXPECT_EQ(g.clip("images/bl1.jpg").currentFrame(), 1);
}

// --- the solution ----------------------------------------------------------------------

TEST(Dials, AFreshGameOpensWithOneTwoAndThreeTurnsAndThePageInTheTome) {
  TunnelGame g(withPage());
  g.enter(kScene);
  for (const Dial& d : kDials) EXPECT_EQ(frame(g, d), 1) << d.name;
  const std::size_t mark = g.mark();
  // Indices into kDials: bottom-left once from 1 to 2, top-right twice to 3, bottom-right three
  // times to 4. Top-left already stands at its solution, 1.
  const std::array<std::size_t, 6> turns = {0, 2, 2, 3, 3, 3};
  for (std::size_t n = 0; n < turns.size(); ++n) {
    turn(g, kDials[turns[n]]);
    // 300 ms is longer than the delay of the check, so the result of one turn is known before the
    // next touch.
    g.wait(300);
    EXPECT_EQ(g.state().tunnelbottomunlocked, n + 1 == turns.size() ? 1 : 0) << "after turn " << n + 1;
  }
  EXPECT_EQ(g.state().tunnelbottomunlocked, 1);
  EXPECT_EQ(g.stored("tunnelbottomunlocked"), 1);
  EXPECT_EQ(g.alpha(kDoorOpen), 1.0f);
  EXPECT_EQ(g.count(mark, kReveal), 1u);
  EXPECT_TRUE(opening(g));
  for (const char* e : kEdgeEmitters) EXPECT_TRUE(g.running(e)) << e;
}

TEST(Dials, TheOpeningEffectsStop2000msAfterTheCheckAndTheEdgeGlowRunsOn) {
  // One turn short of the solution: the bottom-right dial goes from 3 to 4.
  TunnelGame g(dials(2, 1, 3, 3, withPage()));
  g.enter(kScene);
  const Micros t0 = g.now();
  turn(g, kDials[3]);
  g.until(t0, 166);
  EXPECT_EQ(g.state().tunnelbottomunlocked, 0) << "only the check opens";
  g.until(t0, 200);
  EXPECT_TRUE(opening(g));
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkifunlocka1"));
  // The effects start with the check at 200 ms and last 2000 ms, so they still run at 2166 and are
  // over at 2200.
  g.until(t0, 2166);
  EXPECT_TRUE(opening(g));
  g.until(t0, 2200);
  for (const char* e : kOpeningEmitters) EXPECT_FALSE(g.running(e)) << e;
  for (const char* e : kEdgeEmitters) EXPECT_TRUE(g.running(e)) << e;
}

TEST(Dials, OnTheSolutionWithoutThePageNothingOpensAndArrivingWithThePageLaterOpensNothingEither) {
  TunnelGame g(dials(2, 1, 3, 3));
  g.enter(kScene);
  const std::size_t mark = g.mark();
  turn(g, kDials[3]);
  // The check has run by now and found the right positions, but the page is missing, and the
  // player gets no hint of it.
  g.wait(400);
  EXPECT_EQ(g.state().tunnelbottomunlocked, 0);
  EXPECT_FALSE(g.popupShowing());
  EXPECT_EQ(g.count(mark, kReveal), 0u);

  g.state().write(Key::tomepageplaced, 1);  // as the tome would
  g.enter("tunnel");
  g.enter(kScene);
  EXPECT_EQ(g.state().tunnelbottomunlocked, 0) << "the dials are not tested on arrival";
  EXPECT_EQ(g.alpha(kDoorOpen), 0.0f);
  // The top-left dial goes 1, 2, 3, 4, 1. The last check finds the solution again, this time with
  // the page placed.
  for (int n = 0; n < 4; ++n) {
    turn(g, kDials[1]);
    g.wait(300);
  }
  EXPECT_EQ(g.state().tunnelbottomunlocked, 1) << "four turns of one dial bring the solution back";
  // The mark is from before the first turn, so this also shows that the earlier check and the new
  // arrival played no reveal.
  EXPECT_EQ(g.count(mark, kReveal), 1u);
}

TEST(Dials, TheSolutionReachedAndLeftWithin200msIsSeenByNoCheck) {
  TunnelGame g(dials(2, 4, 3, 4, withPage()));
  g.enter(kScene);
  const Micros t0 = g.now();
  turn(g, kDials[1]);  // top-left 4 -> 1: the solution
  g.until(t0, 100);
  turn(g, kDials[1]);  // 1 -> 2
  // Both checks, at 200 and 300 ms, find the top-left dial on 2, so the solution held between 0
  // and 100 ms goes unseen.
  g.until(t0, 600);
  EXPECT_EQ(g.state().tunnelbottomunlocked, 0);
  EXPECT_EQ(g.alpha(kDoorOpen), 0.0f);
  EXPECT_FALSE(opening(g));
}

TEST(Dials, TwoTouchesLessThan200msApartOpenAtTheFirstCheckAndRepeatTheRevealAtTheSecond) {
  TunnelGame g(dials(2, 1, 3, 2, withPage()));
  g.enter(kScene);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  turn(g, kDials[3]);  // 2 -> 3
  g.until(t0, 100);
  turn(g, kDials[3]);  // 3 -> 4: the solution
  g.until(t0, 200);
  // The dial already stands on 4 when the first touch's check runs, 100 ms after the second touch.
  EXPECT_EQ(g.state().tunnelbottomunlocked, 1) << "the first touch's check finds it";
  EXPECT_EQ(g.count(mark, kReveal), 1u);
  g.until(t0, 300);
  EXPECT_EQ(g.count(mark, kReveal), 2u) << "the second check repeats the opening";
  // The first opening's stop is due 2000 ms after 200 ms. It ends the emitters for both openings,
  // although the second began at 300.
  g.until(t0, 2200);
  EXPECT_FALSE(opening(g)) << "the first stop ends all five";
  for (const char* e : kOpeningEmitters) EXPECT_FALSE(g.running(e)) << e;
}

TEST(Dials, AfterTheOpeningTheDialsIgnoreTouchesAndLaterVisitsShowTheDoorOpenSilently) {
  TunnelGame g(dials(2, 1, 3, 4, withPage({{"tunnelbottomunlocked", 1}})));
  // Marked before entering, so a reveal played on arrival would be counted.
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.alpha(kDoorOpen), 1.0f);
  // Resting frames 2p - 1 for positions 2, 1, 3 and 4.
  EXPECT_EQ(frame(g, kDials[0]), 3);
  EXPECT_EQ(frame(g, kDials[1]), 1);
  EXPECT_EQ(frame(g, kDials[2]), 5);
  EXPECT_EQ(frame(g, kDials[3]), 7);
  EXPECT_EQ(g.count(mark, kReveal), 0u);
  EXPECT_FALSE(g.running("E5"));
  for (const char* e : kEdgeEmitters) EXPECT_TRUE(g.running(e)) << e;
  for (const Dial& d : kDials) turn(g, d);
  EXPECT_EQ(g.count(mark, kDrag), 0u);
  // The touches changed no position, so the solved dials stay as stored.
  EXPECT_EQ(g.state().tunnelbotleftpos, 2);
  EXPECT_EQ(g.state().tunnelbotrightpos, 4);
}

// --- the door ------------------------------------------------------------------------

TEST(StoneDoor, LockedItAnswersWithTheSameMessageWithOrWithoutAnItem) {
  TunnelGame g(holding({}, {Item::horn}));
  g.enter(kScene);
  g.tap(kDoorX, kDoorY);
  EXPECT_TRUE(g.popupShows(kLocked));
  // Lets the first message go, so that the second touch has to bring up its own.
  g.wait(3500);
  g.select(Item::horn);
  g.tap(kDoorX, kDoorY);
  EXPECT_TRUE(g.popupShows(kLocked));
  // The horn is not used up by the door and stays selected.
  EXPECT_EQ(g.state().hornselected, 1);
  EXPECT_EQ(g.scene(), kScene);
}

TEST(StoneDoor, OpenItLeadsToTheSpiritGateWithTheLargeDoorOnChannel4) {
  TunnelGame g(dials(2, 1, 3, 4, withPage({{"tunnelbottomunlocked", 1}})));
  g.enter(kScene);
  const std::size_t mark = g.mark();
  g.tap(kDoorX, kDoorY);
  const auto door = g.plays(mark, kLargeDoor);
  ASSERT_EQ(door.size(), 1u);
  EXPECT_EQ(door[0].channel, 4);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "spiritgate");
}

// --- the Golden Egg ------------------------------------------------------------------

TEST(GoldenEgg, CanBeTakenOnTheFirstVisitAndStaysGone) {
  TunnelGame g;
  g.enter(kScene);
  EXPECT_TRUE(g.picture(kEgg)->visible);
  g.tap(372, 230);
  EXPECT_EQ(g.state().eggpickup, 1);
  EXPECT_EQ(g.state().eggremove, 1);
  EXPECT_EQ(g.state().items[1], "egg");
  EXPECT_FALSE(g.picture(kEgg)->visible);
  EXPECT_EQ(g.state().tunnelbottomunlocked, 0) << "the egg is independent of the door";
  // Leaves the scene first, so that the stored flag can be checked apart from the live one and the
  // egg looked for on a new visit.
  g.enter("tunnel");
  EXPECT_EQ(g.h().saved("eggremove"), storedNumber(1));
  g.enter(kScene);
  EXPECT_FALSE(g.picture(kEgg)->visible);
  const std::size_t mark = g.mark();
  g.tap(372, 230);
  // An unchanged mark means that the tap added nothing to the record.
  EXPECT_EQ(g.mark(), mark) << "a hidden egg takes no touches";
}

TEST(GoldenEgg, AFullBarRefusesItAndTheEggStaysOnTheFloor) {
  TunnelGame g(fullBar());
  g.enter(kScene);
  g.tap(372, 230);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  EXPECT_EQ(g.state().eggpickup, 0);
  // The refusal sets neither flag, so the egg can be taken later.
  EXPECT_EQ(g.state().eggremove, 0);
  EXPECT_TRUE(g.picture(kEgg)->visible);
}

}  // namespace
}  // namespace sk::game::testing
