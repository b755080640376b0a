// The switch wheels and the scarab hatch: every pull from every symbol (stored at once,
// shown at the 600 ms refresh), the one-pull-at-a-time lock, the solution tested at the
// refresh and on arrival, and the hatch's answers through its four states.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {
namespace {

// Saved wheel positions start a game at a chosen point of the puzzle, taps on fixed coordinates
// drive it, and the results are read from state, store, pictures and the log of sounds. A pull
// changes its key at once, while the wheel picture and the test for the solution 3, 6, 5, 2 wait
// for the refresh, so many checks come in pairs just before and at 600 ms. Sound counts start from
// a mark, and where the mark is taken decides which sounds belong to the check. Later tests skip
// the wheels and start with the hatch already open or the scarab already in.
constexpr const char* kScene = "tunnelentranceswitches";
constexpr const char* kLever = "sounds/mechturn.mp3";
constexpr const char* kHatchOpens = "sounds/hatchopen.mp3";
constexpr const char* kReveal = "sounds/reveal.mp3";
constexpr const char* kSlide = "sounds/stonedrag.mp3";
constexpr const char* kClosed = "images/scarabphatch.png";
constexpr const char* kOpen = "images/scarabphatch2.png";
constexpr const char* kScarabHatch = "images/scarabphatch3.png";
constexpr const char* kRope = "images/ropepickup.png";
constexpr float kHatchX = 285, kHatchY = 127;

struct Corner {
  const char* name;
  float x, y;          // the lever
  const char* first;   // the lever clip's first picture
  std::size_t wheel;   // which of the four wheel clips, in drawing order
  const char* key;
};
// The order matters: tests pick a corner by its index, and it matches the argument order of
// wheels(), which is bottom left, top left, top right, bottom right.
constexpr std::array<Corner, 4> kCorners = {{
    {"BottomLeft", 82, 206, "images/spblanim1.jpg", 0, "scarabsymbolbotleftpos"},
    {"TopLeft", 90, 40, "images/sptlanim1.jpg", 1, "scarabsymboltopleftpos"},
    {"TopRight", 392, 40, "images/sptranim1.jpg", 2, "scarabsymboltoprightpos"},
    {"BottomRight", 393, 208, "images/spbranim1.jpg", 3, "scarabsymbolbotrightpos"},
}};

// The four positions are written last, so they replace any values for the same keys in the extra
// entries.
Stored wheels(int bl, int tl, int tr, int br, Stored more = {}) {
  more["scarabsymbolbotleftpos"] = bl;
  more["scarabsymboltopleftpos"] = tl;
  more["scarabsymboltoprightpos"] = tr;
  more["scarabsymbolbotrightpos"] = br;
  return more;
}
// The hatch open, the scarab set in and slid aside, the rope still there.
Stored scarabSetIn(Stored more = {}) {
  // The rope's own keys are left out, so a caller can add roperemove to start with the rope
  // already gone.
  more["scarabsymbolunlocked"] = 1;
  more["scarabplaced"] = 1;
  more["scarabmoved"] = 1;
  more["scarabremove"] = 1;
  return wheels(3, 6, 5, 2, std::move(more));
}

// The four wheel clips start with the same picture, so the index k tells them apart. The frame
// number is the symbol shown, 1 to 6.
int wheel(TunnelGame& g, std::size_t k) { return g.clip("images/ss1.png", k).currentFrame(); }
// A key without a value reads as 0, which is no symbol, so it cannot match an expected position.
int key(TunnelGame& g, const Corner& c) { return std::stoi(progressValue(g.state(), c.key).value_or("0")); }
void pull(TunnelGame& g, const Corner& c) { g.tap(c.x, c.y); }

// --- every pull ----------------------------------------------------------------------

struct PullCase {
  std::size_t corner;
  int from;
};

class LeverPull : public ::testing::TestWithParam<PullCase> {};

TEST_P(LeverPull, AdvancesTheKeyAtOnceAndTheWheel600msLater) {
  const auto [k, from] = GetParam();
  const Corner& c = kCorners[k];
  // The other wheels stand at 1, which no wheel wants: no pull here solves the panel.
  std::array<int, 4> start{1, 1, 1, 1};
  // Only the wheel under test leaves 1. Even when it reaches its own solving symbol the other
  // three are wrong, so the hatch checks at the end hold for each case.
  start[k] = from;
  TunnelGame g(wheels(start[0], start[1], start[2], start[3]));
  g.enter(kScene);
  EXPECT_EQ(wheel(g, c.wheel), from);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  pull(g, c);
  // Symbols run from 1 to 6 and wrap: 3 gives 3 % 6 + 1 = 4, and 6 gives 6 % 6 + 1 = 1.
  const int to = from % 6 + 1;
  EXPECT_EQ(key(g, c), to);
  EXPECT_EQ(g.stored(c.key), to);
  EXPECT_EQ(g.count(mark, kLever), 1u);
  flickreel::Clip& lever = g.clip(c.first);
  EXPECT_EQ(lever.currentFrame(), 1);
  EXPECT_TRUE(lever.stepping());
  g.until(t0, 400);
  EXPECT_EQ(lever.currentFrame(), 5);
  // The key already holds the new symbol here while the wheel still shows the old one; 566 is just
  // short of the refresh.
  g.until(t0, 566);
  EXPECT_EQ(wheel(g, c.wheel), from) << "not at the pull";
  g.until(t0, 600);
  EXPECT_EQ(wheel(g, c.wheel), to);
  EXPECT_FALSE(lever.stepping());
  EXPECT_EQ(lever.currentFrame(), 5) << "the rest picture";
  EXPECT_EQ(g.state().scarabsymbolunlocked, 0);
  EXPECT_EQ(g.count(mark, kHatchOpens), 0u);
}

// Four corners with six symbols each give 24 cases, so the wrap from 6 to 1 is tried on each
// lever.
std::vector<PullCase> everyPull() {
  std::vector<PullCase> out;
  for (std::size_t k = 0; k < kCorners.size(); ++k)
    for (int from = 1; from <= 6; ++from) out.push_back({k, from});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EachLeverFromEachSymbol, LeverPull, ::testing::ValuesIn(everyPull()), [](const auto& info) {
  // The suffix must be unique within the suite; corner and symbol together make it so, as in
  // TopLeftFrom6.
  return std::string(kCorners[info.param.corner].name) + "From" + std::to_string(info.param.from);
});

TEST(Levers, APullWithin600msOfTheLastDoesNothingOnAnyLever) {
  TunnelGame g;
  g.enter(kScene);
  const Micros t0 = g.now();
  pull(g, kCorners[0]);
  g.until(t0, 300);
  // Marked after the accepted pull, so its sound is left out and a count of 0 means that all eight
  // later pulls were refused.
  const std::size_t mark = g.mark();
  for (int at : {300, 566}) {
    g.until(t0, at);
    for (const Corner& c : kCorners) pull(g, c);
  }
  EXPECT_EQ(g.count(mark, kLever), 0u);
  EXPECT_EQ(g.state().scarabsymbolbotleftpos, 2);
  for (std::size_t k = 1; k < kCorners.size(); ++k) {
    EXPECT_EQ(key(g, kCorners[k]), 1) << kCorners[k].name;
    // A lever that has not been pulled stands at picture 1, while one that has finished its clip
    // rests at 5, so picture 1 without stepping shows that no clip ran.
    EXPECT_EQ(g.clip(kCorners[k].first).currentFrame(), 1) << "no clip: " << kCorners[k].name;
    EXPECT_FALSE(g.clip(kCorners[k].first).stepping()) << kCorners[k].name;
  }
  // Refused pulls do not prolong the lock: the last came at 566, yet a pull at 600, counted from
  // the first one, is accepted.
  g.until(t0, 600);
  pull(g, kCorners[2]);
  EXPECT_EQ(g.state().scarabsymboltoprightpos, 2);
  EXPECT_EQ(g.count(mark, kLever), 1u);
}

// --- the solution ----------------------------------------------------------------------

TEST(Hatch, ThePullThatCompletesTheSymbolsOpensTheHatch600msLaterAndTheLeversStop) {
  // One pull short of the solution: the bottom right lever takes its wheel from 1 to 2.
  TunnelGame g(wheels(3, 6, 5, 1));
  g.enter(kScene);
  EXPECT_EQ(g.alpha(kClosed), 1.0f);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  pull(g, kCorners[3]);
  g.until(t0, 566);
  EXPECT_EQ(g.state().scarabsymbolunlocked, 0);
  EXPECT_EQ(g.alpha(kOpen), 0.0f);
  g.until(t0, 600);
  EXPECT_EQ(g.state().scarabsymbolunlocked, 1);
  EXPECT_EQ(g.stored("scarabsymbolunlocked"), 1);
  EXPECT_EQ(g.alpha(kOpen), 1.0f);
  EXPECT_EQ(g.count(mark, kHatchOpens), 1u);

  const std::size_t after = g.mark();
  // These pulls come at 600 ms, when the lock alone would let one through, so it is the open hatch
  // that stops them. The wait of 700 ms then covers a whole refresh, in which a late change or a
  // second opening sound would show.
  for (const Corner& c : kCorners) pull(g, c);
  g.wait(700);
  EXPECT_EQ(g.count(after, kLever), 0u);
  EXPECT_EQ(g.state().scarabsymbolbotleftpos, 3);
  EXPECT_EQ(g.state().scarabsymbolbotrightpos, 2);
  EXPECT_EQ(g.count(after, kHatchOpens), 0u);
}

TEST(Hatch, LeavingBeforeTheRefreshStoresTheSymbolAndTheNextArrivalOpensTheHatch) {
  // Only the top right wheel is wrong, and one pull takes it from 4 to 5. The scene is left before
  // the refresh, so the solved symbols are saved while the hatch still counts as locked.
  TunnelGame g(wheels(3, 6, 4, 2));
  g.enter(kScene);
  pull(g, kCorners[2]);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "tunnelentrance");
  EXPECT_EQ(g.h().saved("scarabsymboltoprightpos"), storedNumber(5));
  EXPECT_EQ(g.state().scarabsymbolunlocked, 0);
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.state().scarabsymbolunlocked, 1);
  EXPECT_EQ(g.alpha(kOpen), 1.0f);
  EXPECT_EQ(g.count(mark, kHatchOpens), 1u);
}

struct Arrival {
  std::array<int, 4> wheels;
  bool opens;
};

class HatchOnArrival : public ::testing::TestWithParam<Arrival> {};

TEST_P(HatchOnArrival, ArrivalTestsTheSymbols) {
  const auto& [w, opens] = GetParam();
  TunnelGame g(wheels(w[0], w[1], w[2], w[3]));
  // Marked before entering, because the opening sound, if there is one, is played by the arrival
  // itself.
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.state().scarabsymbolunlocked, opens ? 1 : 0);
  EXPECT_EQ(g.alpha(kOpen), opens ? 1.0f : 0.0f);
  EXPECT_EQ(g.count(mark, kHatchOpens), opens ? 1u : 0u);
}

// After the solution come four cases with a single wrong wheel, one for each corner, so a test
// that ignored a wheel would be caught; the last case has all four wrong.
INSTANTIATE_TEST_SUITE_P(Wheels, HatchOnArrival,
                         ::testing::Values(Arrival{{3, 6, 5, 2}, true}, Arrival{{3, 6, 5, 3}, false},
                                           Arrival{{2, 6, 5, 2}, false}, Arrival{{3, 5, 5, 2}, false},
                                           Arrival{{3, 6, 6, 2}, false}, Arrival{{2, 5, 6, 3}, false}));

// --- the hatch's answers -----------------------------------------------------------------

TEST(Hatch, ClosedItSaysItIsLockedWithNoItemOrAnotherItemAndNothingWithTheScarab) {
  TunnelGame g(holding({}, {Item::horn, Item::scarab}));
  g.enter(kScene);
  g.tap(kHatchX, kHatchY);
  EXPECT_TRUE(g.popupShows("It's locked."));
  // The wait lets the message go, so that the next check cannot be met by the one before it.
  g.wait(3500);
  g.select(Item::horn);
  g.tap(kHatchX, kHatchY);
  EXPECT_TRUE(g.popupShows("It's locked."));
  EXPECT_EQ(g.state().hornselected, 1);
  g.wait(3500);
  g.select(Item::scarab);
  const std::size_t mark = g.mark();
  g.tap(kHatchX, kHatchY);
  EXPECT_FALSE(g.popupShowing());
  // An unchanged mark means that no sound of any kind was played, which is stricter than counting
  // one file.
  EXPECT_EQ(g.mark(), mark) << "no sound at all";
  EXPECT_EQ(g.state().scarabselected, 1);
  EXPECT_EQ(g.state().scarabplaced, 0);
}

TEST(Hatch, OpenAndEmptyItTakesNothingButTheScarab) {
  TunnelGame g(holding(wheels(3, 6, 5, 2, {{"scarabsymbolunlocked", 1}}), {Item::horn, Item::scarab}));
  g.enter(kScene);
  EXPECT_EQ(g.alpha(kOpen), 1.0f);
  EXPECT_EQ(g.alpha(kScarabHatch), 0.0f);
  g.select(Item::horn);
  const std::size_t mark = g.mark();
  g.tap(kHatchX, kHatchY);
  EXPECT_FALSE(g.popupShowing());
  EXPECT_EQ(g.mark(), mark);
  EXPECT_EQ(g.state().hornselected, 1);
}

TEST(Hatch, TheScarabSetInSlidesTheHatchAsideWithTheDragAndTheRevealAndTheRopeCanBeTakenAtOnce) {
  // The horn takes slot 1 and the scarab slot 2, so placing the scarab frees slot 2 for the rope
  // further down.
  TunnelGame g(holding(wheels(3, 6, 5, 2, {{"scarabsymbolunlocked", 1}}), {Item::horn, Item::scarab}));
  g.enter(kScene);
  g.select(Item::scarab);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kHatchX, kHatchY);
  EXPECT_EQ(g.count(mark, kSlide), 1u);
  EXPECT_EQ(g.count(mark, kReveal), 1u);
  EXPECT_EQ(g.state().scarabplaced, 1);
  EXPECT_EQ(g.stored("scarabplaced"), 1);
  EXPECT_EQ(g.stored("scarabmoved"), 1) << "stored as the slide starts";
  EXPECT_EQ(g.state().scarabpickup, 0);
  EXPECT_EQ(g.state().scarabselected, 0);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().items[1], "horn") << "the other items stay where they are";
  EXPECT_EQ(g.alpha(kOpen), 0.0f);
  EXPECT_EQ(g.alpha(kClosed), 0.0f);
  EXPECT_EQ(g.alpha(kScarabHatch), 1.0f);
  EXPECT_FLOAT_EQ(g.picture(kScarabHatch)->x, 259);
  EXPECT_TRUE(g.pending(Registry::transitionStash, "movescaraba"));

  g.until(t0, 200);
  // The hatch slides from 259 to 170 in 400 ms, so at 200 ms it stands half way, at 214.5.
  EXPECT_NEAR(g.picture(kScarabHatch)->x, (259 + 170) / 2.0f, 0.5f);
  // The same spot now answers as the rope. Taking it in mid-slide must neither wait for the slide
  // nor restart it, hence the second check of the position.
  g.tap(kHatchX, kHatchY);
  EXPECT_EQ(g.state().roperemove, 1);
  EXPECT_EQ(g.state().ropepickup, 1);
  EXPECT_EQ(g.state().items[2], "rope") << "the lowest empty slot";
  EXPECT_FALSE(g.picture(kRope)->visible);
  EXPECT_NEAR(g.picture(kScarabHatch)->x, (259 + 170) / 2.0f, 0.5f) << "the slide goes on, without a jump";
  g.until(t0, 400);
  EXPECT_FLOAT_EQ(g.picture(kScarabHatch)->x, 170);

  g.enter("tunnelentrance");
  EXPECT_EQ(g.h().saved("items[2]"), storedId("rope"));
  EXPECT_EQ(g.h().saved("scarabpickup"), storedNumber(0));
}

TEST(Hatch, EveryLaterArrivalShowsTheScarabHatchAsideWithoutASlideAndTakesTheRope) {
  TunnelGame g(scarabSetIn());
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_FLOAT_EQ(g.picture(kScarabHatch)->x, 170);
  EXPECT_EQ(g.alpha(kScarabHatch), 1.0f);
  EXPECT_EQ(g.count(mark, kSlide), 0u);
  // The wheels still show the solution, but a hatch that is already unlocked does not open again
  // on arrival.
  EXPECT_EQ(g.count(mark, kHatchOpens), 0u);
  EXPECT_TRUE(g.picture(kRope)->visible);
  g.tap(kHatchX, kHatchY);
  EXPECT_EQ(g.state().items[1], "rope");
  EXPECT_FALSE(g.picture(kRope)->visible);
}

TEST(Hatch, OnceTheRopeIsTakenItStaysHiddenAndTheHatchDoesNothing) {
  // With roperemove set and ropepickup at 0, the rope has left the hatch but is not in the bag, so
  // the hatch must go by roperemove.
  TunnelGame g(scarabSetIn({{"roperemove", 1}}));
  g.enter(kScene);
  EXPECT_FALSE(g.picture(kRope)->visible);
  const std::size_t mark = g.mark();
  g.tap(kHatchX, kHatchY);
  EXPECT_FALSE(g.popupShowing());
  EXPECT_EQ(g.mark(), mark);
  EXPECT_EQ(g.state().ropepickup, 0) << "the rope used at the well is not handed out again";
}

TEST(Hatch, AFullBarRefusesTheRopeAndLeavesItBehindTheHatch) {
  TunnelGame g(fullBar(scarabSetIn()));
  g.enter(kScene);
  g.tap(kHatchX, kHatchY);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  EXPECT_EQ(g.state().roperemove, 0);
  EXPECT_EQ(g.state().ropepickup, 0);
  EXPECT_TRUE(g.picture(kRope)->visible);
  // Slots count from 1, so 0 means that no slot holds the rope.
  EXPECT_EQ(g.state().items.find("rope"), 0);
}

}  // namespace
}  // namespace sk::game::testing
