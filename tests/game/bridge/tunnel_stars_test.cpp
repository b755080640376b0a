// The star wall: sequences of dot touches as a table, each with the dots and lines it
// leaves (in state, in the store and on screen) and the sounds it plays; and what a
// visit later shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/bridge/tunnel_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

// Each table row's digit strings become saved values, a game starts on them, and the row's taps
// are then checked by helpers that give six digits from the live state, the store or the pictures'
// opacity. As these readings share one form, a single expected string serves for all three. Number
// n sits at index n - 1, both in the strings and in the table of touch points. Two further tests
// start without saved values and cover a return visit and rapid touches.
constexpr const char* kScene = "tunnelstars";
constexpr const char* kOn = "sounds/dragonon.mp3";
constexpr const char* kOff = "sounds/dragonoff.mp3";

struct DotAt {
  float x, y;
};
constexpr DotAt kDots[6] = {{175, 42}, {253, 68}, {337, 35}, {116, 149}, {288, 174}, {184, 230}};

// Dots and lines as six digits each, dot or line 1 first.
std::string keys(TunnelGame& g, const char* family) {
  // The value is taken without a fallback, so a key with no value fails the test instead of
  // passing for a dark one.
  std::string out;
  for (int n = 1; n <= 6; ++n) out += progressValue(g.state(), std::string("stars") + family + std::to_string(n) + "active").value();
  return out;
}
std::string storedKeys(TunnelGame& g, const char* family) {
  std::string out;
  for (int n = 1; n <= 6; ++n) out += std::to_string(g.stored(std::string("stars") + family + std::to_string(n) + "active"));
  return out;
}
// Only full opacity counts as lit; a picture caught part way through a fade reads as 0.
std::string shown(TunnelGame& g, const char* stem, const char* ext) {
  std::string out;
  for (int n = 1; n <= 6; ++n) out += g.alpha(std::string("images/") + stem + std::to_string(n) + ext) == 1 ? '1' : '0';
  return out;
}

// Both strings must hold at least six characters, each 0 or 1: "000100" for the dots sets
// starsdot4active to 1 and the other five dots to 0.
Stored lit(const std::string& dots, const std::string& lines) {
  Stored s;
  for (int n = 1; n <= 6; ++n) {
    s["starsdot" + std::to_string(n) + "active"] = dots[n - 1] - '0';
    s["starsline" + std::to_string(n) + "active"] = lines[n - 1] - '0';
  }
  return s;
}

struct Sequence {
  const char* name;
  const char* startDots;
  const char* startLines;
  std::vector<int> touches;
  const char* dots;
  const char* lines;
  std::size_t on, off;
};

const Sequence kSequences[] = {
    {"Dot4LightsLines146", "000000", "000000", {4}, "000100", "100101", 1, 0},
    {"Dot4ThenDot1TwiceGivesTheSafesLines", "000000", "000000", {4, 1, 1}, "000100", "000101", 2, 1},
    {"Dot1Dot4Dot1GivesTheSameLines", "000000", "000000", {1, 4, 1}, "000100", "000101", 2, 1},
    {"Dots246LightFiveLinesNotTheSafes", "000000", "000000", {2, 4, 6}, "010101", "110111", 3, 0},
    {"Dots642InAnotherOrderLightTheSame", "000000", "000000", {6, 4, 2}, "010101", "110111", 3, 0},
    {"Dot3SetsOnlyLine3", "000000", "000000", {3}, "001000", "001000", 1, 0},
    {"Dot6SetsOnlyLine6", "000000", "000000", {6}, "000001", "000001", 1, 0},
    {"Dot5DarkeningDarkensLine3ThoughDot3IsLit", "000000", "000000", {3, 5, 5}, "001000", "000000", 2, 1},
    {"ADarkDotTouchedTwiceLeavesItsLinesDarkAlsoOneItsNeighbourLit", "010000", "010110", {1, 1}, "010000",
     "000110", 1, 1},
    {"ALitDotTouchedTwiceLeavesItsLinesLit", "000100", "000000", {4, 4}, "000100", "100101", 1, 1},
    {"Dot2SetsItsLinesInAnyStateOfTheirOtherDots", "100110", "100101", {2}, "110110", "110111", 1, 0},
};

// Named in failure messages by the case, not its bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class StarWall : public ::testing::TestWithParam<Sequence> {};

TEST_P(StarWall, TouchesLeaveTheirDotsAndLinesInStateStoreAndPictures) {
  const Sequence& s = GetParam();
  TunnelGame g(lit(s.startDots, s.startLines));
  g.enter(kScene);
  EXPECT_EQ(shown(g, "trw", ".jpg"), s.startDots);
  EXPECT_EQ(shown(g, "trwl", ".png"), s.startLines);
  // Marked after the arrival, so that only sounds played by the touches are counted.
  const std::size_t mark = g.mark();
  for (int dot : s.touches) g.tap(kDots[dot - 1].x, kDots[dot - 1].y);
  EXPECT_EQ(keys(g, "dot"), s.dots);
  EXPECT_EQ(keys(g, "line"), s.lines);
  EXPECT_EQ(storedKeys(g, "dot"), s.dots);
  EXPECT_EQ(storedKeys(g, "line"), s.lines);
  EXPECT_EQ(shown(g, "trw", ".jpg"), s.dots);
  EXPECT_EQ(shown(g, "trwl", ".png"), s.lines);
  EXPECT_EQ(g.count(mark, kOn), s.on);
  EXPECT_EQ(g.count(mark, kOff), s.off);
}

INSTANTIATE_TEST_SUITE_P(Sequences, StarWall, ::testing::ValuesIn(kSequences),
                         CaseName());

TEST(StarWallVisits, LeavingAndComingBackShowsTheSameDotsAndLines) {
  TunnelGame g;
  g.enter(kScene);
  for (int dot : {2, 5, 1}) g.tap(kDots[dot - 1].x, kDots[dot - 1].y);
  // The expected strings come from the state before leaving, so the later checks test the round
  // trip and not the line rules.
  const std::string dots = keys(g, "dot"), lines = keys(g, "line");
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnel");
  EXPECT_EQ(g.h().saved("starsline5active"), storedNumber(1));
  g.enter(kScene);
  EXPECT_EQ(shown(g, "trw", ".jpg"), dots);
  EXPECT_EQ(shown(g, "trwl", ".png"), lines);
}

TEST(StarWallVisits, QuickTouchesAreEachHandledAtOnce) {
  TunnelGame g;
  g.enter(kScene);
  // Five touches of dot 4 are an odd number and end lit; if a single one were dropped, the dot
  // would end dark.
  for (int n = 0; n < 5; ++n) g.tap(kDots[3].x, kDots[3].y);
  EXPECT_EQ(keys(g, "dot"), "000100");
  EXPECT_EQ(keys(g, "line"), "100101");
}

}  // namespace
}  // namespace sk::game::testing
