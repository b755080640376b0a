// The journal page unlock: once and only once, its flag persisted; the book sound, the
// clip and the flight to the map button in both layouts; leaving before the flight; a
// second unlock in one visit leaving one flight pending; the uses that do nothing.
#include <gtest/gtest.h>

#include "game/scenery/journalupdate.h"
#include "tests/game/firstarea/firstarea_fixture.h"

namespace sk::game::testing {
namespace {

// Checks how a journal page is unlocked, both by a scene's creation and by calling journalupdate()
// directly. An unlock sets the page's flag, plays the book sound, starts the clip and arms one
// named timer; 2000 ms later that timer starts the three tweens that fade, grow and move the clip.
// The flag is kept even if the scene is left early, while the timer goes with the scene. Tests
// that call journalupdate() themselves seed journalclock first, so the visit makes no unlock of
// its own.
constexpr const char* kClock = "woodbridgeclock";
constexpr const char* kBook = "sounds/book.mp3";
constexpr const char* kFirstPage = "images/journalanim1.png";
constexpr const char* kLastPage = "images/journalanim15.png";

// The journal clip of the current scene: the group holding the first page.
std::shared_ptr<DisplayObject> journalClip(AreaGame& g) {
  // The search also returns pages that are not drawn, so the clip is found when it is hidden. A
  // miss records a failure and returns an empty group instead of null.
  auto pages = g.all(kFirstPage);
  if (pages.empty() || !pages[0]->parent()) {
    ADD_FAILURE() << "no journal clip";
    return std::make_shared<Group>();
  }
  return pages[0]->parent()->shared_from_this();
}

class JournalFlight : public ::testing::TestWithParam<bool> {};

TEST_P(JournalFlight, TheFirstVisitUnlocksPageOneAndFliesItToTheMapButton) {
  const bool tall = GetParam();
  AreaGame g({}, tall);
  const std::size_t mark = g.mark();
  g.enter(kClock);
  EXPECT_EQ(g.state().journalclock, 1);
  auto book = g.plays(mark, kBook);
  ASSERT_EQ(book.size(), 1u);
  EXPECT_GE(book[0].channel, 6);
  auto clip = journalClip(g);
  EXPECT_TRUE(clip->drawn());
  EXPECT_FLOAT_EQ(clip->x, 122);
  EXPECT_FLOAT_EQ(clip->y, 88);
  EXPECT_NEAR(clip->width(), 80, 0.01);
  EXPECT_NEAR(clip->height(), 52, 0.01);
  EXPECT_FALSE(clip->hitTestable);
  EXPECT_TRUE(g.pending(Registry::timerStash, kJournalFlightTimer));

  // The flight starts 2000 ms after the unlock in the scene's creation.
  const Micros created = book[0].time;
  g.until(created, 1900);
  EXPECT_TRUE(g.drawn(kLastPage));
  EXPECT_FLOAT_EQ(clip->alpha, 1);
  EXPECT_FLOAT_EQ(clip->x, 122);
  // Half way through the 2000 ms fade and move: alpha is 0.5 and x is 72.5, between 122 and 23.
  g.until(created, 3000);
  EXPECT_NEAR(clip->alpha, 0.5, 0.02);
  EXPECT_NEAR(clip->x, (122 + 23) / 2.0, 1);
  for (const char* tween : {kJournalFadeTween, kJournalSizeTween, kJournalMoveTween})
    EXPECT_TRUE(g.pending(Registry::transitionStash, tween)) << tween;
  g.until(created, 4000);
  EXPECT_FLOAT_EQ(clip->alpha, 0);
  EXPECT_FLOAT_EQ(clip->x, 23);
  EXPECT_FLOAT_EQ(clip->y, tall ? 47 : 24);
  // The growth runs on, unseen, for its ten seconds.
  EXPECT_NEAR(clip->width(), 84, 0.1);
  EXPECT_TRUE(g.pending(Registry::transitionStash, kJournalSizeTween));
  g.until(created, 12000);
  EXPECT_NEAR(clip->width(), 100, 0.01);
  EXPECT_NEAR(clip->height(), 65, 0.01);

  // The store is saved when another screen is created, so the test leaves before it reads the
  // saved value.
  g.enter("woodbridge");
  EXPECT_EQ(g.h().saved("journalclock"), storedNumber(1));
}

INSTANTIATE_TEST_SUITE_P(Layouts, JournalFlight, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TallScreen" : "Regular"; });

TEST(JournalUpdate, TheSecondVisitPlaysNothingAndShowsNothing) {
  AreaGame g;
  g.enter(kClock);
  g.enter("woodbridge");
  const std::size_t mark = g.mark();
  g.enter(kClock);
  EXPECT_TRUE(g.plays(mark, kBook).empty());
  EXPECT_FALSE(journalClip(g)->drawn());
  EXPECT_FALSE(g.pending(Registry::timerStash, kJournalFlightTimer));
  EXPECT_EQ(g.state().journalclock, 1);
}

TEST(JournalUpdate, AFlagAlreadySetInTheStoreNeverUnlocksAgain) {
  AreaGame g({{"journalclock", 1}});
  const std::size_t mark = g.mark();
  g.enter(kClock);
  EXPECT_TRUE(g.plays(mark, kBook).empty());
  EXPECT_FALSE(journalClip(g)->drawn());
}

TEST(JournalUpdate, LeavingBeforeTheFlightKeepsThePageButCancelsTheFlight) {
  AreaGame g;
  g.enter(kClock);
  g.back();
  g.h().settle();
  ASSERT_EQ(g.engine().scenes().currentName(), "woodbridge");
  EXPECT_EQ(g.h().saved("journalclock"), storedNumber(1));
  EXPECT_FALSE(g.pending(Registry::timerStash, kJournalFlightTimer));
  // Zero means that no pending timer was overwritten under its name: the flight was cancelled by
  // leaving.
  EXPECT_EQ(g.game().timerStash().replacedPending(), 0u);
  g.h().wait(3000);
  EXPECT_EQ(g.engine().scenes().currentName(), "woodbridge");
}

TEST(JournalUpdate, ASecondUnlockInOneVisitRestartsTheClipAndLeavesOneFlightPending) {
  AreaGame g({{"journalclock", 1}});
  g.enter(kClock);
  auto clip = std::static_pointer_cast<flickreel::Clip>(journalClip(g));
  const std::size_t mark = g.mark();
  journalupdate(g.game(), Key::journaltunnelsymbols, true, clip);
  // Keeps the first flight's handle, because the second unlock puts a new task under the same name
  // and the first could not be looked up any more.
  TaskHandle first = g.game().timerStash().get(kJournalFlightTimer);
  g.h().wait(100);
  journalupdate(g.game(), Key::journaltunnelcentersymbols, true, clip);
  EXPECT_EQ(g.state().journaltunnelsymbols, 1);
  EXPECT_EQ(g.state().journaltunnelcentersymbols, 1);
  EXPECT_EQ(g.plays(mark, kBook).size(), 2u);
  EXPECT_EQ(clip->currentFrame(), 1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->pending());
  EXPECT_TRUE(g.pending(Registry::timerStash, kJournalFlightTimer));
  EXPECT_EQ(g.game().timerStash().replacedPending(), 0u);

  // One flight, 2000 ms after the second unlock.
  const Micros second = g.now();
  // A surviving first flight would have begun about 1900 ms after the second unlock and would
  // already have lowered alpha here. By 2100 ms the one remaining flight is fading.
  g.until(second, 1966);
  EXPECT_FLOAT_EQ(clip->alpha, 1);
  g.until(second, 2100);
  EXPECT_LT(clip->alpha, 1);
  EXPECT_EQ(g.game().transitionStash().replacedPending(), 0u);
}

// Each call meets a single obstacle: the first has a false condition with its flag unset, the
// second a true condition with its flag already set.
TEST(JournalUpdate, AFalseConditionOrAnUnlockedFlagDoesNothing) {
  AreaGame g({{"journalclock", 1}, {"journalmushroombook", 1}});
  g.enter(kClock);
  auto clip = std::static_pointer_cast<flickreel::Clip>(journalClip(g));
  const std::size_t mark = g.mark();
  journalupdate(g.game(), Key::journalmushroomsafe, false, clip);
  journalupdate(g.game(), Key::journalmushroombook, true, clip);
  EXPECT_EQ(g.state().journalmushroomsafe, 0);
  EXPECT_TRUE(g.plays(mark, kBook).empty());
  EXPECT_FALSE(clip->drawn());
  EXPECT_FALSE(g.pending(Registry::timerStash, kJournalFlightTimer));
}

TEST(JournalUpdate, AKeyThatIsNoJournalPageIsRefusedWithALineNamingIt) {
  AreaGame g({{"journalclock", 1}});
  g.enter(kClock);
  auto clip = std::static_pointer_cast<flickreel::Clip>(journalClip(g));
  const std::size_t lines = g.h().console().lines().size();
  // The condition is true and the flag is 0, so only the kind of key can stop this unlock. The
  // console line must hold the name in quotes.
  journalupdate(g.game(), Key::liongateopen, true, clip);
  EXPECT_EQ(g.state().liongateopen, 0);
  bool named = false;
  for (const std::string& l : g.h().linesSince(lines)) named = named || l.find("\"liongateopen\"") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace sk::game::testing
