// The golden nest and the safe: the egg lighting the lamps; what the safe shows and
// unlocks on entry, as a table of states and star lines; the opening's flight, the
// Bucket, leaving mid-flight, a full bar, and journal page 4.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/bridge/tunnel_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

// Follows the egg, the lamps, the star lines and the safe through stored flags, which lines() and
// lamps() build and which can be nested. Entry to the safe decides in a chain: lit lamps give the
// journal page, lit lamps with the right lines unlock, an unlocked but unopened safe sparkles, and
// an opened one shows the bucket or the empty safe. The first touch on the unlocked safe then
// starts a flight of 1000 ms, and the opened flag is stored at that touch, before the bucket
// appears.
constexpr const char* kNest = "mushroomhouselights";
constexpr const char* kSafe = "mushroomhousesafe";
constexpr const char* kEggPlaced = "images/eggplaced.jpg";
constexpr const char* kRightLamp = "images/lamprighton.jpg";
constexpr const char* kLeftLamp = "images/lamplefton.jpg";
constexpr const char* kLitSafe = "images/mushroomhousesafelight.jpg";
constexpr const char* kBucket = "images/mushroomsafbucket.jpg";
constexpr const char* kEmpty = "images/mushroomsafetaken.jpg";
constexpr const char* kSparkle = "sounds/sparkle.mp3";
constexpr const char* kChest = "sounds/chest.mp3";
constexpr const char* kNestMessage = "A golden nest sits at the base of the lamp.";
constexpr float kNestX = 243, kNestY = 163, kSafeX = 222, kSafeY = 65;
constexpr std::array<const char*, 6> kSparkles = {"E5", "E6", "E7", "E8", "E9", "E10"};
constexpr const char* kRightLines = "000101";

// Turns each character into 0 or 1 for its line: "000100" sets starsline4active to 1 and the other
// five to 0. The pattern needs six characters, as the loop reads that many.
Stored lines(const std::string& pattern, Stored s = {}) {
  for (int n = 1; n <= 6; ++n) s["starsline" + std::to_string(n) + "active"] = pattern[n - 1] - '0';
  return s;
}
Stored lamps(Stored s = {}) {
  s["goldeneggplaced"] = 1;
  s["eggremove"] = 1;
  return s;
}
// True only with all six running; false can still mean that some run, so the entry test checks
// each emitter again when none should.
bool sparkling(TunnelGame& g) {
  for (const char* e : kSparkles)
    if (!g.running(e)) return false;
  return true;
}

// --- the nest ------------------------------------------------------------------------

TEST(GoldenNest, TheEggLightsBothLampsAndLeavesTheBar) {
  TunnelGame g(holding({}, {Item::horn, Item::egg}));
  g.enter(kNest);
  for (const char* p : {kEggPlaced, kRightLamp, kLeftLamp}) EXPECT_EQ(g.alpha(p), 0.0f) << p;
  g.select(Item::egg);
  const std::size_t mark = g.mark();
  g.tap(kNestX, kNestY);
  EXPECT_EQ(g.count(mark, "sounds/twigs.mp3"), 1u);
  EXPECT_EQ(g.state().goldeneggplaced, 1);
  EXPECT_EQ(g.stored("goldeneggplaced"), 1);
  EXPECT_EQ(g.state().eggpickup, 0);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_FALSE(g.state().hud.icon(Item::egg)->visible);
  for (const char* p : {kEggPlaced, kRightLamp, kLeftLamp}) EXPECT_EQ(g.alpha(p), 1.0f) << p;

  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mushroomhouseinside");
  g.enter(kNest);
  for (const char* p : {kEggPlaced, kRightLamp, kLeftLamp}) EXPECT_EQ(g.alpha(p), 1.0f) << "at once: " << p;
  // An equal mark excludes a sound, the popup's included, and the last check excludes a message
  // still on screen.
  const std::size_t later = g.mark();
  g.tap(kNestX, kNestY);
  EXPECT_EQ(g.mark(), later) << "the placed egg takes touches silently";
  EXPECT_FALSE(g.popupShowing());
}

TEST(GoldenNest, WithoutTheEggItSaysSoAndAnotherItemStaysSelected) {
  TunnelGame g(holding({}, {Item::horn, Item::egg}));
  g.enter(kNest);
  g.tap(kNestX, kNestY);
  EXPECT_TRUE(g.popupShows(kNestMessage));
  g.wait(3500);
  g.select(Item::horn);
  g.tap(kNestX, kNestY);
  EXPECT_TRUE(g.popupShows(kNestMessage));
  EXPECT_EQ(g.state().hornselected, 1);
  EXPECT_EQ(g.state().goldeneggplaced, 0);
  EXPECT_EQ(g.state().eggpickup, 1);
}

// --- the safe on entry -----------------------------------------------------------------

struct Entry {
  // The values up to bucketTaken are stored before the entry; those from unlockedAfter on are what
  // it must produce. lit, bucket and empty are the alphas of the three safe pictures.
  const char* name;
  int egg;
  const char* lines;
  int unlocked, opened, bucketTaken;
  // What the entry leaves and shows.
  int unlockedAfter, page;
  float lit, bucket, empty;
  bool sparkles;
};

const Entry kEntries[] = {
    {"DarkWithTheRightLines", 0, kRightLines, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"LitWrongLines", 1, "000100", 0, 0, 0, 0, 1, 1, 0, 0, false},
    {"LitWithLines4And6AndLine1", 1, "100101", 0, 0, 0, 0, 1, 1, 0, 0, false},
    {"LitAllLines", 1, "111111", 0, 0, 0, 0, 1, 1, 0, 0, false},
    {"LitRightLinesUnlocks", 1, kRightLines, 0, 0, 0, 1, 1, 1, 0, 0, true},
    {"UnlockedBeforeStaysUnlockedWhateverTheLines", 1, "110011", 1, 0, 0, 1, 1, 1, 0, 0, true},
    {"OpenedWithTheBucket", 1, kRightLines, 1, 1, 0, 1, 1, 1, 1, 0, false},
    {"OpenedAndEmpty", 1, "000000", 1, 1, 1, 1, 1, 1, 0, 1, false},
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class SafeEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(SafeEntry, ShowsAndUnlocksByTheLampsTheLinesAndWhatWasDoneBefore) {
  const Entry& e = GetParam();
  Stored s = lines(e.lines);
  s["goldeneggplaced"] = e.egg;
  s["mushroomsafeunlocked"] = e.unlocked;
  s["mushroomsafeopened"] = e.opened;
  s["bucketremove"] = e.bucketTaken;
  TunnelGame g(s);
  g.enter(kSafe);
  EXPECT_EQ(g.state().mushroomsafeunlocked, e.unlockedAfter);
  EXPECT_EQ(g.stored("mushroomsafeunlocked"), e.unlockedAfter);
  EXPECT_EQ(g.state().journalmushroomsafe, e.page);
  EXPECT_EQ(g.alpha(kLitSafe), e.lit);
  EXPECT_EQ(g.alpha(kBucket), e.bucket);
  EXPECT_EQ(g.alpha(kEmpty), e.empty);
  EXPECT_EQ(sparkling(g), e.sparkles);
  if (!e.sparkles) {
    for (const char* name : kSparkles) EXPECT_FALSE(g.running(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(States, SafeEntry, ::testing::ValuesIn(kEntries),
                         CaseName());

TEST(Safe, TheDotsAreNotLookedAt) {
  Stored s = lamps(lines(kRightLines));
  for (int n = 1; n <= 6; ++n) s["starsdot" + std::to_string(n) + "active"] = 1;
  TunnelGame g(s);
  g.enter(kSafe);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 1);
}

TEST(Safe, WrongLinesFirstThenSetAtTheStarWallUnlockOnTheNextEntry) {
  TunnelGame g(lamps(lines("000100")));
  // One mark spans both entries to the safe, so a total of one book sound means the second entry
  // did not unlock the page again.
  const std::size_t mark = g.mark();
  g.enter(kSafe);
  EXPECT_EQ(g.state().journalmushroomsafe, 1);
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 1u);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 0);
  g.tap(kSafeX, kSafeY);
  EXPECT_TRUE(g.popupShows("The safe is locked."));

  g.enter("tunnelstars");
  g.tap(184, 230);  // dot 6 lights line 6
  EXPECT_EQ(g.state().starsline6active, 1);
  g.enter(kSafe);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 1);
  EXPECT_TRUE(sparkling(g));
  EXPECT_EQ(g.count(mark, "sounds/book.mp3"), 1u) << "the page unlocks once";
}

TEST(Safe, TheLampsLitAndTheRightLinesGiveThePageAndTheUnlockOnTheSameEntry) {
  // The lines are right from the start but the egg is still in the bar, so the first entry must
  // hold back both page and unlock. Placing the egg then gives both in one entry.
  TunnelGame g(holding(lines(kRightLines), {Item::egg}));
  g.enter(kSafe);
  EXPECT_EQ(g.state().journalmushroomsafe, 0);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 0);
  EXPECT_EQ(g.alpha(kLitSafe), 0.0f);
  g.tap(kSafeX, kSafeY);
  EXPECT_TRUE(g.popupShows("The safe is locked.")) << "in the dark as well";
  g.enter(kNest);
  g.select(Item::egg);
  g.tap(kNestX, kNestY);
  g.enter(kSafe);
  EXPECT_EQ(g.state().journalmushroomsafe, 1);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 1);
  EXPECT_TRUE(g.clip("images/journalanim1.png").visible);
}

TEST(Safe, ChangingTheLinesAfterTheUnlockChangesNothingAndReEntrySparklesFromTheStart) {
  TunnelGame g(lamps(lines(kRightLines)));
  g.enter(kSafe);
  EXPECT_TRUE(sparkling(g));
  g.enter("tunnelstars");
  g.tap(175, 42);  // dot 1 lights lines 1 and 2
  g.enter(kSafe);
  EXPECT_EQ(g.state().mushroomsafeunlocked, 1);
  EXPECT_TRUE(sparkling(g));
  EXPECT_FLOAT_EQ(g.emitter("E5")->x, 158);
  EXPECT_FLOAT_EQ(g.emitter("E10")->y, 77);
}

// --- the opening -----------------------------------------------------------------------

TEST(Safe, TheFirstTouchFliesTheSparklesInAndTheBucketShowsAfter1000ms) {
  TunnelGame g(lamps(lines(kRightLines)));
  g.enter(kSafe);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.count(mark, kSparkle), 1u);
  EXPECT_EQ(g.state().mushroomsafeopened, 1);
  EXPECT_EQ(g.stored("mushroomsafeopened"), 1);
  for (const char* t : {"flashtosafea", "flashtosafeb", "flashtosafec", "flashtosafed", "flashtosafee", "flashtosafef"})
    EXPECT_TRUE(g.pending(Registry::transitionStash, t)) << t;
  g.until(t0, 500);
  // E9 flies from x 324 to 179 in 1000 ms, so halfway it is at 251.5.
  EXPECT_NEAR(g.emitter("E9")->x, (324 + 179) / 2.0f, 0.5f);
  // The safe counts as opened already, but the bucket is not there yet, so a touch now must not
  // take it.
  g.tap(kSafeX, kSafeY);  // during the flight
  EXPECT_EQ(g.state().bucketremove, 0);
  EXPECT_EQ(g.alpha(kBucket), 0.0f);
  // 966 ms is the last frame before 1000, so the chest sound is pinned to the frame at 1000.
  g.until(t0, 966);
  EXPECT_EQ(g.count(mark, kChest), 0u);
  g.until(t0, 1000);
  EXPECT_EQ(g.count(mark, kChest), 1u);
  EXPECT_EQ(g.alpha(kBucket), 1.0f);
  for (const char* e : kSparkles) {
    EXPECT_FALSE(g.running(e)) << e;
    EXPECT_FLOAT_EQ(g.emitter(e)->x, 179) << e;
  }

  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.state().bucketremove, 1);
  EXPECT_EQ(g.state().bucketpickup, 1);
  EXPECT_EQ(g.state().items[1], "bucket");
  EXPECT_EQ(g.alpha(kBucket), 0.0f);
  EXPECT_EQ(g.alpha(kEmpty), 1.0f);
  const std::size_t after = g.mark();
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.mark(), after) << "the empty safe takes touches silently";
  EXPECT_FALSE(sparkling(g));
}

TEST(Safe, LeavingDuringTheFlightDropsTheChestAndTheNextVisitIsReadyWithTheBucket) {
  TunnelGame g(lamps(lines(kRightLines)));
  g.enter(kSafe);
  g.tap(kSafeX, kSafeY);
  // 300 ms into the flight the opened flag is set but the bucket has not appeared; the next entry
  // must go by the flag and show it at once, without a second flight.
  g.wait(300);
  const std::size_t mark = g.mark();
  g.back();
  ASSERT_TRUE(g.h().settle());
  g.wait(1000);
  EXPECT_EQ(g.count(mark, kChest), 0u);
  EXPECT_EQ(g.h().saved("mushroomsafeopened"), storedNumber(1));
  g.enter(kSafe);
  EXPECT_EQ(g.alpha(kBucket), 1.0f);
  EXPECT_FALSE(g.running("E5"));
  g.tap(kSafeX, kSafeY);
  EXPECT_EQ(g.state().bucketremove, 1);
}

TEST(Safe, AFullBarRefusesTheBucketAndTheSafeKeepsIt) {
  Stored s = fullBar(lamps(lines(kRightLines)));
  s["mushroomsafeunlocked"] = 1;
  s["mushroomsafeopened"] = 1;
  TunnelGame g(s);
  g.enter(kSafe);
  g.tap(kSafeX, kSafeY);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  // Neither flag may change: bucketremove at 1 would empty the safe, and bucketpickup at 1 would
  // claim a bucket the bar has no slot for.
  EXPECT_EQ(g.state().bucketremove, 0);
  EXPECT_EQ(g.state().bucketpickup, 0);
  EXPECT_FALSE(g.state().hud.icon(Item::bucket)->visible);
  EXPECT_EQ(g.alpha(kBucket), 1.0f);
}

TEST(Safe, ALockedSafeKeepsTheSelectedItemSelected) {
  // No lines are lit, so the lamps alone leave the safe locked; the refusal must neither use up
  // the horn nor deselect it.
  TunnelGame g(holding(lamps(lines("000000")), {Item::horn}));
  g.enter(kSafe);
  g.select(Item::horn);
  g.tap(kSafeX, kSafeY);
  EXPECT_TRUE(g.popupShows("The safe is locked."));
  EXPECT_EQ(g.state().hornselected, 1);
}

}  // namespace
}  // namespace sk::game::testing
