// The floor symbols: the podium check as a table (in both scenes that run it), the
// entrance's reveal with its two stages and what leaving cuts short, the entrance's four
// ways on, and the floor's journal pages, centre symbols and message.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {
namespace {

// Each test builds a TunnelGame from stored values, enters a scene, and reads back flags, picture
// alphas, emitters and sounds. podiums() and setRight() prepare the three podium values, and the
// parameterised suite runs one table of settings through both scenes that check them. The entrance
// tests then follow the reveal in time, with the start of its second stage as their zero. Sound
// counts run from a mark, so the place where a test takes its mark decides which sounds it sees.
constexpr const char* kEntrance = "tunnelentrance";
constexpr const char* kFloor = "tunnelentrancefloor";
constexpr const char* kFarView = "images/tunnelsymbolsafar.jpg";
constexpr const char* kCentre = "images/tunnelsymbolreveal.jpg";
constexpr const char* kSparkle = "sounds/softsparkle.mp3";
constexpr const char* kReveal = "sounds/reveal.mp3";
constexpr const char* kBook = "sounds/book.mp3";
constexpr const char* kSteps = "sounds/hardsteps.mp3";
constexpr const char* kFloorMessage = "An arrangement of symbols are marked on the floor.";

// Writes the three podium values over whatever `more` holds under those keys and keeps its other
// entries, so a case can add flags of its own.
Stored podiums(int bridge, int tunnelDial, int ringPattern, Stored more = {}) {
  more["bridgepodiumpos"] = bridge;
  more["tunnelpodiumpos"] = tunnelDial;
  more["mushroompodiumcycle"] = ringPattern;
  return more;
}
Stored setRight(Stored more = {}) { return podiums(6, 1, 3, std::move(more)); }

// --- the podium check ----------------------------------------------------------------

struct CheckCase {
  const char* name;
  int bridge, tunnelDial, ring;
  bool reveals;
};

// Apart from the first two rows, each row moves a single podium off 6, 1, 3, so a check that
// ignored that podium would fail there. The bridge dial is tried on both sides of 6, at 5 and 7,
// and the ring on both sides of 3, at 2 and 4.
constexpr CheckCase kChecks[] = {
    {"AllThreeRight", 6, 1, 3, true},
    {"FreshGame", 1, 3, 5, false},
    {"RingOnPattern4", 6, 1, 4, false},
    {"RingOnPattern2", 6, 1, 2, false},
    {"BridgeDialAt5", 5, 1, 3, false},
    {"BridgeDialAt7", 7, 1, 3, false},
    {"TunnelDialAt2", 6, 2, 3, false},
    {"TunnelDialAt9", 6, 9, 3, false},
};

struct CheckInScene {
  CheckCase check;
  const char* scene;
};

void PrintTo(const CheckInScene& c, std::ostream* os) { *os << c.check.name << " in " << c.scene; }

class PodiumReveal : public ::testing::TestWithParam<CheckInScene> {};

TEST_P(PodiumReveal, RevealsOnlyWithAllThreePodiumsRight) {
  const auto& [c, scene] = GetParam();
  TunnelGame g(podiums(c.bridge, c.tunnelDial, c.ring));
  g.enter(scene);
  EXPECT_EQ(g.state().tunnelsymbolsrevealed, c.reveals ? 1 : 0);
  EXPECT_EQ(g.stored("tunnelsymbolsrevealed"), c.reveals ? 1 : 0);
  if (std::string(scene) == kEntrance) {
    EXPECT_EQ(g.running("E5"), c.reveals);
    EXPECT_EQ(g.running("eyeE1"), c.reveals);
    EXPECT_EQ(g.alpha(kFarView), 0.0f) << "the far view fades in at the second stage";
  } else {
    EXPECT_EQ(g.alpha(kCentre), c.reveals ? 1.0f : 0.0f);
    EXPECT_EQ(g.engine().particles().emitterCount(), 0u) << "the floor reveals silently";
  }
  g.enter("tunnelentranceswitches");
  EXPECT_EQ(g.h().saved("tunnelsymbolsrevealed"), storedNumber(c.reveals ? 1 : 0));
}

std::vector<CheckInScene> everyCheck() {
  std::vector<CheckInScene> out;
  for (const CheckCase& c : kChecks)
    for (const char* scene : {kEntrance, kFloor}) out.push_back({c, scene});
  return out;
}

// GoogleTest needs unique names made of letters, digits and underscores. Each row occurs twice, so
// the scene suffix tells the pair apart, as in AllThreeRightAtTheEntrance and
// AllThreeRightOnTheFloor.
INSTANTIATE_TEST_SUITE_P(BothScenes, PodiumReveal, ::testing::ValuesIn(everyCheck()), [](const auto& info) {
  return std::string(info.param.check.name) + (std::string(info.param.scene) == kEntrance ? "AtTheEntrance" : "OnTheFloor");
});

TEST(PodiumReveal, OnceRevealedTurningAPodiumAwayChangesNothing) {
  // 1, 3, 5 is the FreshGame row, which does not reveal by itself; here the stored flag alone must
  // bring up the far view.
  TunnelGame g(podiums(1, 3, 5, {{"tunnelsymbolsrevealed", 1}}));
  const std::size_t mark = g.mark();
  g.enter(kEntrance);
  EXPECT_EQ(g.alpha(kFarView), 1.0f);
  EXPECT_FALSE(g.running("E5"));
  EXPECT_EQ(g.count(mark, kReveal), 0u);
  g.enter(kFloor);
  EXPECT_EQ(g.alpha(kCentre), 1.0f);
  EXPECT_EQ(g.state().tunnelsymbolsrevealed, 1);
}

// --- the reveal at the entrance ------------------------------------------------------

TEST(EntranceReveal, FlaresAndRippleThenThreeStreamsFlyOffAndTheFarViewFadesIn) {
  TunnelGame g(setRight());
  const std::size_t mark = g.mark();
  g.enter(kEntrance);
  EXPECT_EQ(g.count(mark, kReveal), 1u) << "the reveal's own sound, at its first moment";
  EXPECT_EQ(g.count(mark, kSparkle), 0u);
  for (const char* e : {"dustE1", "dustE2", "dustE3", "dustE4", "E5", "eyeE1"}) EXPECT_TRUE(g.running(e)) << e;
  for (const char* e : {"E6", "E7", "E8"}) EXPECT_FALSE(g.running(e)) << e;
  EXPECT_TRUE(g.pending(Registry::timerStash, "podiumrevealb"));

  // The second stage's start is found by stepping until E6 runs, and the samples below count from
  // that moment, not from the entry.
  const Micros second = g.stepUntil([&] { return g.running("E6"); });
  EXPECT_EQ(g.count(mark, kSparkle), 1u);
  EXPECT_FALSE(g.running("E5"));
  EXPECT_FALSE(g.running("eyeE1"));
  for (const char* e : {"E7", "E8"}) EXPECT_TRUE(g.running(e)) << e;
  for (const char* t : {"podiumrevealflighta", "podiumrevealflightb", "podiumrevealflightc", "podiumrevealfade"})
    EXPECT_TRUE(g.pending(Registry::transitionStash, t)) << t;

  g.until(second, 200);
  // Halfway after 200 ms fits a fade of 400 ms, and the check at 400 ms then asks for exactly 1.
  EXPECT_NEAR(g.alpha(kFarView), 0.5f, 0.01f);
  // From 232 to -50 is 282; after 200 of 2000 ms a tenth is done, so x is 232 - 28.2 = 203.8.
  EXPECT_NEAR(g.emitter("E7")->x, 232 - 282 * 0.1f, 0.5f) << "linear, from the symbols to (-50,-50)";
  g.until(second, 400);
  EXPECT_EQ(g.alpha(kFarView), 1.0f);
  // 1966 ms is the last frame before 2000 at about 33.3 ms a frame, so the streams must still run
  // here and be stopped one frame later.
  g.until(second, 1966);
  for (const char* e : {"E6", "E7", "E8"}) EXPECT_TRUE(g.running(e)) << e;
  g.until(second, 2000);
  struct End {
    const char* emitter;
    float x, y;
  };
  for (const End& end : {End{"E6", 232, -50}, End{"E7", -50, -50}, End{"E8", 520, -50}}) {
    EXPECT_FALSE(g.running(end.emitter)) << end.emitter;
    EXPECT_FLOAT_EQ(g.emitter(end.emitter)->x, end.x) << end.emitter;
    EXPECT_FLOAT_EQ(g.emitter(end.emitter)->y, end.y) << end.emitter;
  }
  for (const char* e : {"dustE1", "dustE4"}) EXPECT_TRUE(g.running(e)) << "the dust runs on: " << e;
}

TEST(EntranceReveal, LeavingBeforeTheSecondStageKeepsTheFlagAndTheNextVisitShowsTheFarViewAtOnce) {
  TunnelGame g(setRight());
  g.enter(kEntrance);
  g.wait(600);  // about 1000 ms after the reveal began
  // Taken after the first visit's reveal sound, so the zero counts at the end speak only of
  // leaving and the second visit.
  const std::size_t mark = g.mark();
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "bridgehonorgate");
  EXPECT_FALSE(g.pending(Registry::timerStash, "podiumrevealb"));
  EXPECT_EQ(g.h().saved("tunnelsymbolsrevealed"), storedNumber(1));
  g.enter(kEntrance);
  EXPECT_EQ(g.alpha(kFarView), 1.0f);
  EXPECT_FALSE(g.running("E5"));
  g.wait(3000);
  EXPECT_FALSE(g.running("E6"));
  EXPECT_EQ(g.count(mark, kSparkle), 0u);
  EXPECT_EQ(g.count(mark, kReveal), 0u);
}

TEST(EntranceReveal, LeavingDuringTheFlightsCancelsThemAndClearsTheEmitters) {
  TunnelGame g(setRight());
  g.enter(kEntrance);
  g.stepUntil([&] { return g.running("E6"); });
  // At 500 ms the flights of 2000 ms are still under way, while the 400 ms fade is already over
  // and so is left out of the list below.
  g.wait(500);
  g.tap(237, 188);  // the floor
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), kFloor);
  for (const char* t : {"podiumrevealflighta", "podiumrevealflightb", "podiumrevealflightc"})
    EXPECT_FALSE(g.pending(Registry::transitionStash, t)) << t;
  // Leaving removes the emitters altogether: the lookup gives null, not a stopped emitter as after
  // a finished flight.
  for (const char* e : {"E6", "E7", "E8", "dustE1"}) EXPECT_EQ(g.emitter(e), nullptr) << e;
}

// --- the four ways on ------------------------------------------------------------------

struct Way {
  float x, y;
  const char* target;
  bool footsteps;
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.target << " from (" << w.x << "," << w.y << ")"; }

class EntranceWay : public ::testing::TestWithParam<Way> {};

TEST_P(EntranceWay, LeadsToItsTargetWithFootstepsOnChannel3ForTheTwoWalks) {
  const Way& w = GetParam();
  TunnelGame g;
  g.enter(kEntrance);
  const std::size_t mark = g.mark();
  g.tap(w.x, w.y);
  EXPECT_TRUE(g.game().locked());
  const auto steps = g.plays(mark, kSteps);
  // ASSERT and not EXPECT: with an empty list the read of steps[0] below would be out of range.
  ASSERT_EQ(steps.size(), w.footsteps ? 1u : 0u);
  if (w.footsteps) {
    EXPECT_EQ(steps[0].channel, 3);
  }
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), w.target);
}

// Centres, and points on the strips where the floor meets the others (the later on top).
INSTANTIATE_TEST_SUITE_P(
    Hotspots, EntranceWay,
    ::testing::Values(Way{364, 78, "mushroomhouse", true}, Way{89, 78, "tunnel", true},
                      Way{237, 188, "tunnelentrancefloor", false}, Way{218, 71, "tunnelentranceswitches", false},
                      Way{364, 127, "tunnelentrancefloor", false}, Way{218, 127, "tunnelentranceswitches", false}),
    [](const auto& info) { return std::string(info.param.target) + std::to_string(info.index); });

TEST(EntranceWays, ASecondTouchDuringTheFadeIsIgnored) {
  TunnelGame g;
  g.enter(kEntrance);
  g.tap(218, 71);
  // Marked after the first touch. The second one lands on the tunnel's hotspot, which otherwise
  // plays footsteps, so silence and the switches scene together show it was dropped.
  const std::size_t mark = g.mark();
  g.tap(89, 78);
  EXPECT_EQ(g.count(mark, kSteps), 0u);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelentranceswitches");
}

// --- the floor -----------------------------------------------------------------------

TEST(Floor, TheFirstVisitUnlocksPage2AndPage3WaitsForTheReveal) {
  TunnelGame g;
  const std::size_t mark = g.mark();
  g.enter(kFloor);
  EXPECT_EQ(g.state().journaltunnelsymbols, 1);
  EXPECT_EQ(g.state().journaltunnelcentersymbols, 0);
  EXPECT_EQ(g.count(mark, kBook), 1u);
  EXPECT_TRUE(g.clip("images/journalanim1.png").visible);
  EXPECT_EQ(g.alpha(kCentre), 0.0f);

  const std::size_t again = g.mark();
  g.enter(kEntrance);
  g.enter(kFloor);
  EXPECT_EQ(g.count(again, kBook), 0u) << "page 2 unlocks once";
  EXPECT_FALSE(g.clip("images/journalanim1.png").visible);
}

TEST(Floor, WithTheSymbolsRevealedBothPagesUnlockInOneVisitAndOneFlightIsSeen) {
  // Only the flag is preset and the podiums stay at their defaults, so page 3 depends on the flag
  // found at entry, not on the dials.
  TunnelGame g({{"tunnelsymbolsrevealed", 1}});
  const std::size_t mark = g.mark();
  g.enter(kFloor);
  EXPECT_EQ(g.state().journaltunnelsymbols, 1);
  EXPECT_EQ(g.state().journaltunnelcentersymbols, 1);
  EXPECT_EQ(g.count(mark, kBook), 2u) << "the book sound starts twice together";
  EXPECT_EQ(g.clips("images/journalanim1.png").size(), 1u);
  EXPECT_EQ(g.alpha(kCentre), 1.0f);
}

TEST(Floor, ARevealMadeOnTheFloorShowsTheCentreSymbolsButUnlocksPage3OnlyOnTheNextVisit) {
  // Page 2 is already unlocked here, so a book sound can only come from page 3.
  TunnelGame g(setRight({{"journaltunnelsymbols", 1}}));
  const std::size_t mark = g.mark();
  g.enter(kFloor);
  EXPECT_EQ(g.state().tunnelsymbolsrevealed, 1);
  EXPECT_EQ(g.alpha(kCentre), 1.0f);
  EXPECT_EQ(g.state().journaltunnelcentersymbols, 0);
  EXPECT_EQ(g.count(mark, kBook), 0u);
  EXPECT_EQ(g.count(mark, kReveal), 0u);
  // A second entry is needed: the first one raised the flag but left the page locked.
  g.enter("tunnelentranceswitches");
  g.enter(kFloor);
  EXPECT_EQ(g.state().journaltunnelcentersymbols, 1);
  EXPECT_EQ(g.count(mark, kBook), 1u);
}

TEST(Floor, TheMessageShowsOnEveryTouchAlsoWhileTheJournalClipFlies) {
  TunnelGame g(setRight());
  g.enter(kFloor);
  for (int n = 0; n < 3; ++n) {
    const std::size_t mark = g.mark();
    g.tap(246, 144);
    EXPECT_TRUE(g.popupShows(kFloorMessage)) << "touch " << n + 1;
    EXPECT_EQ(g.count(mark, "sounds/popup.mp3"), 1u);
    // Touches come about 800 ms apart, well inside the 3500 ms other tests leave after a popup, so
    // each must bring the message and its sound anew.
    g.wait(800);
  }
  EXPECT_EQ(g.state().tunnelsymbolsrevealed, 1) << "the message is the same before and after the reveal";
}

}  // namespace
}  // namespace sk::game::testing
