// The door clock: its cycle tables press by press, every ring state the pull-backs can
// reach, and the scene itself: the citrine, the 500 ms lock, the solving orders, the
// success run that changes the scene once, and a solve cut short by a quick exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/firstarea/cathedraldoorpuzzle.h"
#include "tests/game/firstarea/cathedral_fixture.h"

namespace sk::game::testing {
namespace {

using cathedral::ClockButton;
using cathedral::ClockPress;
using cathedral::DoorClock;
using enum ClockButton;

constexpr std::array<ClockButton, 4> kAll = {topleft, topright, botright, botleft};

std::set<int> asSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

// --- The cycle, press by press -------------------------------------------------------

struct FirstPress {
  ClockButton button;
  std::set<int> out;
};
class DoorClockFirstPress : public ::testing::TestWithParam<FirstPress> {};

TEST_P(DoorClockFirstPress, ChoosesTheModeAndPushesItsFourBarsOut) {
  DoorClock clock;
  const ClockPress p = clock.press(GetParam().button);
  EXPECT_EQ(p.kind, ClockPress::Kind::pushout);
  EXPECT_EQ(asSet(p.bars), GetParam().out);
  EXPECT_EQ(asSet(clock.outbars()), GetParam().out);
  EXPECT_EQ(clock.cathpuzzlemode(), GetParam().button);
  EXPECT_EQ(clock.cathpuzzlecount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachButton, DoorClockFirstPress,
                         ::testing::Values(FirstPress{topleft, {12, 2, 4, 6}}, FirstPress{topright, {1, 3, 9, 11}},
                                           FirstPress{botright, {12, 2, 6, 10}}, FirstPress{botleft, {12, 4, 5, 8}}));

// Each button in each mode: the bar it pulls back, then a second press of it only sounds.
struct Pull {
  ClockButton mode, button;
  int bar;
};
class DoorClockPullBack : public ::testing::TestWithParam<Pull> {};

TEST_P(DoorClockPullBack, PullsItsBarBackOnceAndThenOnlySounds) {
  const Pull c = GetParam();
  DoorClock clock;
  clock.press(c.mode);
  const ClockPress p = clock.press(c.button);
  EXPECT_EQ(p.kind, ClockPress::Kind::pullback);
  EXPECT_EQ(p.bars, std::vector<int>{c.bar});
  EXPECT_TRUE(clock.cathpuzzlepulled(c.button));
  EXPECT_EQ(clock.cathpuzzlecount(), 1);
  EXPECT_EQ(asSet(clock.outbars()).count(c.bar), 0u);

  const ClockPress again = clock.press(c.button);
  EXPECT_EQ(again.kind, ClockPress::Kind::repeat);
  EXPECT_TRUE(again.bars.empty());
  EXPECT_EQ(clock.cathpuzzlecount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachModeAndButton, DoorClockPullBack,
    ::testing::Values(Pull{topleft, topleft, 12}, Pull{topleft, topright, 2}, Pull{topleft, botright, 4},
                      Pull{topleft, botleft, 6}, Pull{topright, topleft, 3}, Pull{topright, topright, 1},
                      Pull{topright, botright, 9}, Pull{topright, botleft, 11}, Pull{botright, topleft, 6},
                      Pull{botright, topright, 2}, Pull{botright, botright, 12}, Pull{botright, botleft, 10},
                      Pull{botleft, topleft, 8}, Pull{botleft, topright, 5}, Pull{botleft, botright, 4},
                      Pull{botleft, botleft, 12}));

// Every mode and every order of its four pull-backs: the bars out are always the mode's
// less those pulled, only "exactly 2 and 4 out" counts as solved, and the fourth
// pull-back ends the cycle with every bar home, ready for a new mode.
TEST(DoorClockCycle, EveryOrderOfPullBacksKeepsTheRingAndTheCheckInStep) {
  int solvedStates = 0;
  for (ClockButton mode : kAll) {
    std::array<ClockButton, 4> order = kAll;
    do {
      DoorClock clock;
      std::set<int> out = asSet(clock.press(mode).bars);
      for (std::size_t k = 0; k < order.size(); ++k) {
        const ClockPress p = clock.press(order[k]);
        ASSERT_EQ(p.kind, ClockPress::Kind::pullback);
        out.erase(p.bars.front());
        EXPECT_EQ(p.cycleEnded, k == 3);
        EXPECT_EQ(asSet(clock.outbars()), (k == 3 ? std::set<int>{} : out));
        EXPECT_EQ(clock.solved(), (out == std::set<int>{2, 4})) << "mode " << int(mode) << " after " << k + 1;
        solvedStates += clock.solved();
      }
      EXPECT_FALSE(clock.cathpuzzlemode());
      EXPECT_EQ(clock.cathpuzzlecount(), 0);
      for (ClockButton b : kAll) EXPECT_FALSE(clock.cathpuzzlepulled(b));
      EXPECT_EQ(clock.press(botright).kind, ClockPress::Kind::pushout);
    } while (std::next_permutation(order.begin(), order.end()));
  }
  // Top-left first, then 12 and 6 back in either order, then any of the other 2 orders.
  EXPECT_EQ(solvedStates, 4);
}

TEST(DoorClockCycle, BarSevenIsInNoTable) {
  for (const auto& row : cathedral::cathpuzzleoutbars) EXPECT_EQ(std::count(row.begin(), row.end(), 7), 0);
  for (const auto& row : cathedral::cathpuzzlereturnbar) EXPECT_EQ(std::count(row.begin(), row.end(), 7), 0);
}

// --- The scene ------------------------------------------------------------------------

constexpr float kButtonX[4] = {208, 268, 269, 208};
constexpr float kButtonY[4] = {105, 105, 165, 165};
const char* const kPressed[4] = {"images/cathtopleftbtn.jpg", "images/cathtoprightbtn.jpg", "images/cathbotrightbtn.jpg",
                                 "images/cathbotleftbtn.jpg"};

std::string bar(int n) { return "images/cathpuzzlebar" + std::to_string(n) + ".png"; }

class DoorClockScene : public ::testing::Test {
 protected:
  explicit DoorClockScene(Stored seed = {{"citrineplaced", 1}}) : g(std::move(seed)) {
    g.enter("cathedraldoorpuzzle");
    for (int n = 1; n <= 12; ++n) home[n] = {g.picture(bar(n))->x, g.picture(bar(n))->y};
  }

  void press(ClockButton b) { g.tap(kButtonX[int(b)], kButtonY[int(b)]); }
  // A press, then the 500 ms lock waited out.
  void pressAndWait(ClockButton b) {
    const Micros t0 = g.now();
    press(b);
    g.until(t0, 520);
  }
  bool atHome(int n) { return g.picture(bar(n))->x == home[n].first && g.picture(bar(n))->y == home[n].second; }
  std::set<int> barsOut() {
    std::set<int> out;
    for (int n = 1; n <= 12; ++n)
      if (!atHome(n)) out.insert(n);
    return out;
  }

  CathedralGame g;
  std::map<int, std::pair<float, float>> home;
};

TEST_F(DoorClockScene, APressWithinTheLockIsIgnoredAndOneAfterItActs) {
  const Micros t0 = g.now();
  const std::size_t m = g.mark();
  press(topleft);
  EXPECT_EQ(g.picture(kPressed[0])->alpha, 1);
  EXPECT_EQ(g.plays(m, "sounds/button.mp3").size(), 1u);
  g.until(t0, 400);
  EXPECT_EQ(barsOut(), (std::set<int>{12, 2, 4, 6}));

  const std::size_t m2 = g.mark();
  press(topright);  // 400 ms after the first press: ignored without a sound
  g.until(t0, 460);
  EXPECT_TRUE(g.plays(m2, "sounds/mechanical.mp3").empty());
  EXPECT_TRUE(g.plays(m2, "sounds/button.mp3").empty());
  EXPECT_EQ(g.picture(kPressed[1])->alpha, 0);

  g.until(t0, 520);  // the after-press step has run
  EXPECT_EQ(g.picture(kPressed[0])->alpha, 0);
  press(topright);
  EXPECT_EQ(g.plays(m2, "sounds/mechanical.mp3").size(), 1u);
  g.wait(420);
  EXPECT_EQ(barsOut(), (std::set<int>{12, 4, 6}));
}

// Each button begins a cycle with the button sound and its four bars out; each of the
// four pull-backs sounds mechanical; the fourth leaves every bar home for a new mode.
TEST_F(DoorClockScene, EachButtonBeginsACycleAndItsFourthPullBackLeavesEveryBarHome) {
  for (ClockButton mode : kAll) {
    std::size_t m = g.mark();
    pressAndWait(mode);
    EXPECT_EQ(g.plays(m, "sounds/button.mp3").size(), 1u) << "mode " << int(mode);
    EXPECT_TRUE(g.plays(m, "sounds/mechanical.mp3").empty());
    const auto& out = cathedral::cathpuzzleoutbars[DoorClock::index(mode)];
    EXPECT_EQ(barsOut(), std::set<int>(out.begin(), out.end()));
    m = g.mark();
    for (ClockButton b : kAll) pressAndWait(b);
    EXPECT_EQ(g.plays(m, "sounds/mechanical.mp3").size(), 4u) << "mode " << int(mode);
    EXPECT_TRUE(g.plays(m, "sounds/button.mp3").empty());
    EXPECT_TRUE(barsOut().empty()) << "mode " << int(mode);
  }
  EXPECT_TRUE(atHome(7));
  EXPECT_EQ(g.state().cathdoorpuzzleunlock, 0);
}

struct Order {
  std::array<ClockButton, 3> presses;
  bool solves;
};
class DoorClockSolve : public DoorClockScene, public ::testing::WithParamInterface<Order> {};

TEST_P(DoorClockSolve, TheCheckAfterTheThirdPressFindsTheRing) {
  const auto& p = GetParam().presses;
  pressAndWait(p[0]);
  pressAndWait(p[1]);
  const std::size_t m = g.mark();
  const Micros t0 = g.now();
  press(p[2]);
  g.until(t0, 460);
  EXPECT_EQ(g.state().cathdoorpuzzleunlock, 0);
  g.until(t0, 520);
  EXPECT_EQ(g.state().cathdoorpuzzleunlock, GetParam().solves ? 1 : 0);
  EXPECT_EQ(g.stored("cathdoorpuzzleunlock"), GetParam().solves ? 1 : 0);
  EXPECT_EQ(g.plays(m, "sounds/gliss.mp3").size(), GetParam().solves ? 1u : 0u);
  if (GetParam().solves) {
    EXPECT_EQ(barsOut(), (std::set<int>{2, 4}));
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, DoorClockSolve,
                         ::testing::Values(Order{{topleft, topleft, botleft}, true},
                                           Order{{topleft, botleft, topleft}, true},
                                           Order{{topleft, botleft, topright}, false},
                                           Order{{botright, botright, topleft}, false}));

TEST_F(DoorClockScene, TheSuccessRunsTheFlareRoundAndReturnsToTheDoorWhichOpens) {
  pressAndWait(topleft);
  pressAndWait(topleft);
  const Micros t0 = g.now();
  press(botleft);
  g.until(t0, 520);  // the check found the ring solved: the run begins at E4
  auto e4 = g.emitter("E4");
  ASSERT_TRUE(e4);
  EXPECT_TRUE(e4->running());
  g.until(t0, 500 + 700);  // on the fourth step, from 3 o'clock down towards 5
  EXPECT_GT(e4->x, 240);
  EXPECT_GT(e4->y, 140);
  g.until(t0, 500 + 2450);
  EXPECT_FALSE(e4->running());
  EXPECT_FLOAT_EQ(e4->x, 240);
  EXPECT_FLOAT_EQ(e4->y, 67);
  EXPECT_TRUE(g.emitter("E5")->running());
  EXPECT_EQ(g.state().transitioninprogress, 0);
  g.until(t0, 500 + 3420);
  EXPECT_EQ(g.state().transitioninprogress, 1);  // the fade has begun
  const std::size_t m = g.mark();
  g.until(t0, 500 + 3850);
  EXPECT_EQ(g.scene(), "cathedraldoor");
  EXPECT_EQ(g.plays(m, "sounds/door.mp3").size(), 1u);
  EXPECT_EQ(g.state().cathdoorunlock, 1);
}

TEST_F(DoorClockScene, APressThatKeepsTheRingSolvedDuringTheRunStartsNoSecondRun) {
  pressAndWait(topleft);
  pressAndWait(topleft);
  const std::size_t m = g.mark();
  const Micros t0 = g.now();
  press(botleft);
  g.until(t0, 1100);
  press(topleft);  // already pulled back: only the button sound, the ring stays solved
  g.until(t0, 1700);
  press(topright);  // pulls bar 2 back: no longer solved, but the solve stands
  const int changes = g.engine().scenes().changes();
  g.until(t0, 500 + 3850);
  EXPECT_EQ(g.plays(m, "sounds/gliss.mp3").size(), 1u);
  EXPECT_EQ(g.scene(), "cathedraldoor");
  EXPECT_EQ(g.state().cathdoorpuzzleunlock, 1);
  g.wait(3000);
  EXPECT_EQ(g.engine().scenes().changes(), changes + 1);
  EXPECT_EQ(g.scene(), "cathedraldoor");
}

// A shell button touched soon after the solving press: its scene change comes 400 ms
// after the touch. Before the check (under 100 ms) it cancels the check and nothing is
// stored; later, the check runs first, the solve is stored and only the run is cut.
struct EarlyExit {
  int after;  // ms from the solving press to the hint button
  int stored;
};
class DoorClockLeaving : public DoorClockScene, public ::testing::WithParamInterface<EarlyExit> {};

TEST_P(DoorClockLeaving, TheSolveIsStoredOnlyWhenTheCheckCameFirst) {
  pressAndWait(topleft);
  pressAndWait(topleft);
  const Micros t0 = g.now();
  const std::size_t m = g.mark();
  press(botleft);
  g.until(t0, GetParam().after);
  g.tapHint();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "hints");
  EXPECT_EQ(g.state().cathdoorpuzzleunlock, GetParam().stored);
  EXPECT_EQ(g.stored("cathdoorpuzzleunlock"), GetParam().stored);
  EXPECT_EQ(g.plays(m, "sounds/gliss.mp3").size(), std::size_t(GetParam().stored));
  EXPECT_FALSE(g.emitter("E4"));
  g.enter("cathedraldoorpuzzle");
  EXPECT_TRUE(barsOut().empty());  // a fresh cycle
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheCheck, DoorClockLeaving,
                         ::testing::Values(EarlyExit{50, 0}, EarlyExit{150, 1}));

TEST_F(DoorClockScene, TheBackArrowDuringTheFlareRunLeadsToTheDoorWhichOpens) {
  pressAndWait(topleft);
  pressAndWait(topleft);
  pressAndWait(botleft);  // the check has found the ring solved: the run is under way
  ASSERT_EQ(g.state().cathdoorpuzzleunlock, 1);
  g.wait(600);
  const std::size_t m = g.mark();
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "cathedraldoor");
  EXPECT_EQ(g.plays(m, "sounds/door.mp3").size(), 1u);
  EXPECT_EQ(g.state().cathdoorunlock, 1);
  const int changes = g.engine().scenes().changes();
  g.wait(4000);  // what the run still had pending went with the puzzle's exit
  EXPECT_EQ(g.engine().scenes().changes(), changes);
}

TEST_F(DoorClockScene, ALaterVisitSolvesAgainAndFindsTheDoorOpen) {
  for (int visit = 0; visit < 2; ++visit) {
    if (visit == 1) g.enter("cathedraldoorpuzzle");
    EXPECT_TRUE(barsOut().empty());
    pressAndWait(topleft);
    pressAndWait(botleft);
    pressAndWait(topleft);
    const std::size_t m = g.mark();
    g.wait(3900);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), "cathedraldoor") << "visit " << visit;
    EXPECT_EQ(g.plays(m, "sounds/door.mp3").size(), visit == 0 ? 1u : 0u);
  }
}

class DoorClockSocket : public DoorClockScene {
 protected:
  DoorClockSocket() : DoorClockScene({{"citrinepickup", 1}, {"citrineremove", 1}, {"items[1]", "redbottle"},
                                      {"redbottlepickup", 1}, {"items[2]", "citrine"}, {"items[3]", "greenbottle"},
                                      {"greenbottlepickup", 1}}) {}
  void tapSocket() { g.tap(240, 136); }
};

TEST_F(DoorClockSocket, WithoutTheCitrineTheSocketAsksAndTheButtonsAreDead) {
  const std::size_t m = g.mark();
  press(topleft);
  EXPECT_TRUE(g.plays(m, "sounds/button.mp3").empty());
  EXPECT_EQ(g.picture(kPressed[0])->alpha, 0);
  tapSocket();
  tapSocket();  // asks each time
  EXPECT_EQ(g.plays(m, "sounds/popup.mp3").size(), 2u);
  g.tapIcon(Item::redbottle);
  tapSocket();
  EXPECT_TRUE(g.popupShows("The contraption requires something to operate."));
  EXPECT_EQ(g.state().redbottleselected, 1);
  EXPECT_EQ(g.state().citrineplaced, 0);
}

TEST_F(DoorClockSocket, TheSelectedCitrineGoesInAndTheButtonsWorkAtOnce) {
  g.tapIcon(Item::citrine);
  const std::size_t m = g.mark();
  tapSocket();
  EXPECT_EQ(g.plays(m, "sounds/gem.mp3").size(), 1u);
  EXPECT_EQ(g.state().citrineplaced, 1);
  EXPECT_EQ(g.stored("citrineplaced"), 1);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.storedText("items[2]"), "none");
  EXPECT_EQ(g.state().items[1], "redbottle");
  EXPECT_EQ(g.state().items[3], "greenbottle");
  EXPECT_EQ(g.state().citrinepickup, 0);
  EXPECT_EQ(g.picture("images/citrineplaced.jpg")->alpha, 1);
  press(botleft);
  EXPECT_EQ(g.plays(m, "sounds/button.mp3").size(), 1u);
  g.wait(600);
  tapSocket();  // placed: the socket does nothing any more
  EXPECT_EQ(g.state().popupactive, 0);
}

}  // namespace
}  // namespace sk::game::testing
