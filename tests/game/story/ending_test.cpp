// The ending's own timelines: the restoration cutscene (orb, rays, eight flares, the
// restored kingdom, the change to endone at 6400 ms), the talking king of endone, and
// the credits with their chimes, the late final touch and the reset of every key.
#include <gtest/gtest.h>

#include <array>

#include "engine/particles/particles.h"
#include "tests/game/frontend/frontend_fixture.h"
#include "tests/game/story/story_test.h"

namespace sk::game::testing {
namespace {

// Stored numbers are 64-bit integers; seeding and comparing through this helper keeps both sides
// of a check the same type.
StoreValue n(std::int64_t v) { return StoreValue(v); }

// A game played to the altar: the ending has begun, progress away from its defaults,
// an item held, and music and sound switched off.
Launch atTheAltar() {
  // A store that is already at its defaults could not show a reset, nor prove that a scene left it
  // alone. Restore and the credits tests rely on these values for both.
  return Launch{.stored = {{"scene", n(24)},
                           {"shardscompleted", n(1)},
                           {"liongateopen", n(1)},
                           {"lionplate1pos", n(1)},
                           {"diagbridgetelvonus", n(8)},
                           {"ornatekeypickup", n(1)},
                           {"items[1]", StoreValue(std::string("ornatekey"))},
                           {"musicon", n(0)},
                           {"soundon", n(0)}}};
}

// --- endrestore ---

struct Flight {
  // The emitter's name and the point where its flight ends; the start is the orb's last place,
  // 240, 70.
  const char* emitter;
  float x, y;
};
// On a screen of 480 by 320 points each end lies 20 points outside: six beyond the left and right
// edges, two above the top.
constexpr std::array<Flight, 8> kFlights = {{{"E6", -20, 70},
                                             {"E7", 500, 70},
                                             {"E8", 500, 230},
                                             {"E9", -20, 230},
                                             {"E10", -20, 130},
                                             {"E11", 500, 130},
                                             {"E12", 420, -20},
                                             {"E13", 60, -20}}};

class Restore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough to be still playing when the scene is left.
    s.h.audio().setLength("sounds/softsparkle.mp3", ms(10000));
    // The mark comes before the scene is entered because sparkle.mp3 plays as the scene is created
    // and would otherwise be missed.
    from = s.mark();
    s.enter("endrestore");
  }
  std::shared_ptr<Emitter> emitter(const std::string& name) { return s.h.engine().particles().get(name); }
  float restoredAlpha() { return picture(s.h.engine(), "images/kingdomrestored.jpg")->alpha; }

  StoryScreen s{atTheAltar()};
  std::size_t from = 0;
};

TEST_F(Restore, OrbAndRaysRiseThenEightFlaresFlyOffWhileTheKingdomFadesIn) {
  auto swirl = emitter("flashE1"), orb = emitter("E5"), rays = emitter("beamE1");
  ASSERT_TRUE(swirl && orb && rays);
  EXPECT_EQ(s.plays(from, "sounds/sparkle.mp3"), 1);
  EXPECT_TRUE(swirl->running());

  s.at(1000);
  EXPECT_TRUE(orb->running() && rays->running());
  EXPECT_FLOAT_EQ(orb->y, 132.5f);
  EXPECT_FLOAT_EQ(rays->y, 132.5f);
  for (const Flight& f : kFlights) EXPECT_FALSE(emitter(f.emitter)->running()) << f.emitter;
  EXPECT_FLOAT_EQ(restoredAlpha(), 0);
  EXPECT_EQ(s.plays(from, "sounds/softsparkle.mp3"), 0);
  // The restored kingdom covers the top 206 points only.
  auto restored = picture(s.h.engine(), "images/kingdomrestored.jpg");
  // Positions are centres: 103 minus and plus half of 206 gives a picture from y 0 down to 206.
  EXPECT_EQ((std::array{restored->x, restored->y, restored->w, restored->h}), (std::array{240.0f, 103.0f, 480.0f, 206.0f}));

  s.at(3000);
  EXPECT_FALSE(orb->running() || rays->running());
  EXPECT_FLOAT_EQ(orb->y, 70);
  EXPECT_EQ(s.plays(from, "sounds/softsparkle.mp3"), 1);
  for (const Flight& f : kFlights) {
    auto e = emitter(f.emitter);
    EXPECT_TRUE(e->running()) << f.emitter;
    // At 3000 ms each flare is half way along a straight line from 240, 70. E12, bound for 420,
    // -20, must be at 330, 25.
    EXPECT_FLOAT_EQ(e->x, (240 + f.x) / 2) << f.emitter;
    EXPECT_FLOAT_EQ(e->y, (70 + f.y) / 2) << f.emitter;
  }
  EXPECT_FLOAT_EQ(restoredAlpha(), 0.5f);

  s.at(5000);
  for (const Flight& f : kFlights) {
    auto e = emitter(f.emitter);
    EXPECT_FALSE(e->running()) << f.emitter;
    // The arrays compare exactly, without the tolerance used above, so a flare has to rest on its
    // end point itself.
    EXPECT_EQ((std::array{e->x, e->y}), (std::array{f.x, f.y})) << f.emitter;
  }
  EXPECT_FLOAT_EQ(restoredAlpha(), 1);
  // The swirl outlasts the orb, the rays and the flares, and no change of scene has begun yet.
  EXPECT_TRUE(swirl->running());
  EXPECT_EQ(s.h.state().transitioninprogress, 0);
}

TEST_F(Restore, LeavesForEndoneAt6400MsStoppingItsSoundsAndKeepingTheStore) {
  // Touches anywhere do nothing.
  s.at(500);
  const std::size_t taps = s.mark();
  for (auto [x, y] : {std::pair{240.0f, 160.0f}, {240.0f, 195.0f}, {419.0f, 174.0f}, {35.0f, 296.0f}, {452.0f, 297.0f}})
    s.h.tap(x, y);
  EXPECT_TRUE(s.h.eventsSince(taps, AudioEvent::Kind::Play).empty());
  EXPECT_EQ(s.h.state().transitioninprogress, 0);

  s.at(5900);
  EXPECT_EQ(s.h.state().transitioninprogress, 0);
  s.at(6000);
  // The transition lock is taken at 6000 ms and the scene changes 400 ms later, so at 6300 the old
  // scene is still current.
  EXPECT_EQ(s.h.state().transitioninprogress, 1);
  s.at(6300);
  EXPECT_EQ(s.h.engine().scenes().currentName(), "endrestore");
  // This takes the latest sound played, which has to be softsparkle. It started after 1000 ms and
  // lasts 10000, so it cannot end by itself before 11000. Finding it active at 6300 and inactive
  // at 6400 therefore shows that leaving the scene stopped it.
  const int softsparkle = s.h.eventsSince(from, AudioEvent::Kind::Play).back().channel;
  ASSERT_TRUE(s.h.engine().audio().isActive(softsparkle));
  s.at(6400);
  EXPECT_EQ(s.h.engine().scenes().currentName(), "endone");
  EXPECT_FALSE(s.h.engine().audio().isActive(softsparkle));
  // Entering endone writes no progress: the store still names scene 24 and the held item.
  EXPECT_EQ(s.h.saved("scene"), n(24));
  EXPECT_EQ(s.h.saved("items[1]"), StoreValue(std::string("ornatekey")));
}

// --- endone ---

std::shared_ptr<flickreel::Clip> king(Engine& e) {
  // Returns the first clip in the view, or null if there is none, so callers assert on the result
  // before using it.
  for (const ObjectRef& o : viewObjects(e))
    if (auto c = std::dynamic_pointer_cast<flickreel::Clip>(o)) return c;
  return nullptr;
}

// One pass over the five pictures, resting on the last, every 3000 ms from start to
// start, whatever the pages do.
TEST(EndOne, TheKingTalksEvery3000MsWhilePagesTurn) {
  StoryScreen s;
  s.enter("endone");
  auto clip = king(s.h.engine());
  ASSERT_TRUE(clip);
  EXPECT_EQ((std::array{clip->x, clip->y, clip->width(), clip->height()}), (std::array{241.0f, 84.0f, 120.0f, 136.0f}));
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass + 1));
    // The passes start at 0, 3000 and 6000 ms. Each steps from picture 1 to picture 5 within its
    // first second, then holds 5 until the next begins. The arrow is tapped at 2900, so the page
    // turns during the second pass, which must keep its time all the same.
    const int start = pass * 3000;
    s.at(start);
    EXPECT_TRUE(clip->visible);
    EXPECT_TRUE(clip->stepping());
    EXPECT_EQ(clip->currentFrame(), 1);
    s.at(start + 1000);
    EXPECT_FALSE(clip->stepping());
    EXPECT_EQ(clip->currentFrame(), 5);
    s.at(start + 2900);
    EXPECT_EQ(clip->currentFrame(), 5);
    // The first page turned just before the next pass.
    if (pass == 0) s.tapArrow();
  }
  // Only the first pass taps the arrow, so exactly one page has been turned.
  EXPECT_EQ(s.pager().pagenumber(), 2);
}

// On a tall screen only the pager moves: the king, the glow and the portal stay.
TEST(EndingTall, OnlyThePagerMoves) {
  StoryScreen s(Launch{.deviceModel = "iPhone5,2", .screenHeight = 1136});
  s.enter("endone");
  auto clip = king(s.h.engine());
  ASSERT_TRUE(clip);
  EXPECT_EQ((std::array{clip->x, clip->y}), (std::array{241.0f, 84.0f}));
  EXPECT_FLOAT_EQ(s.pager().box()->y, PagerGeometry::kTallBoxY);

  s.enter("endtwo");
  auto glow = s.h.engine().particles().get("flashE1");
  ASSERT_TRUE(glow);
  EXPECT_EQ((std::array{glow->x, glow->y}), (std::array{256.0f, 197.0f}));
  EXPECT_FLOAT_EQ(s.pager().box()->y, PagerGeometry::kTallBoxY);
  // The portal opens with page 2 and is taken at its usual place.
  s.at(2800);
  // The arrow has to be in before it can be tapped, hence 2800 ms. Page 2 arrives 400 ms after the
  // tap, and the portal tap follows at that moment.
  s.tapArrow();
  s.at(2800 + 400);
  s.h.tap(203, 47);
  EXPECT_EQ(s.h.state().transitioninprogress, 1);
}

// --- endcredits ---

const char* const kLines[] = {"images/creditprogram.png", "images/creditart.png", "images/creditdesign.png",
                              "images/creditfour.png", "images/creditthanks.png"};
constexpr const char* kChime = "sounds/dragonon.mp3";

struct CreditMoment {
  int at;
  std::array<float, 5> alpha;
};
// Line k, counted from 0, is half faded in at 400 + 800 * k ms, so the fifth is at 0.5 at 3600 and
// full at 4000. After that it alone pulses, 500 ms each way: at 4300 it has lost 300 of 500 ms and
// stands at 1 - 0.6 = 0.4, at 4500 it is gone and at 5000 it is back.
const CreditMoment kCredits[] = {
    {0, {0, 0, 0, 0, 0}},        {400, {0.5f, 0, 0, 0, 0}},       {1200, {1, 0.5f, 0, 0, 0}},
    {2000, {1, 1, 0.5f, 0, 0}},  {2800, {1, 1, 1, 0.5f, 0}},      {3600, {1, 1, 1, 1, 0.5f}},
    {4000, {1, 1, 1, 1, 1}},     {4300, {1, 1, 1, 1, 0.4f}},      {4500, {1, 1, 1, 1, 0}},
    {5000, {1, 1, 1, 1, 1}},     {5500, {1, 1, 1, 1, 0}},
};

TEST(Credits, LinesFadeInOneAfterAnotherWithAChimeForAllButTheFourth) {
  StoryScreen s;
  const std::size_t from = s.mark();
  s.enter("endcredits");
  for (const CreditMoment& m : kCredits) {
    s.at(m.at);
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(picture(s.h.engine(), kLines[k])->alpha, m.alpha[k], 0.001) << kLines[k] << " at " << m.at;
  }
  std::vector<int> at;
  for (const AudioEvent& e : s.h.eventsSince(from, AudioEvent::Kind::Play))
    if (e.file == kChime) {
      // Event times are in microseconds. Subtracting the scene's creation and dividing by 1000
      // gives the milliseconds used in the expected list.
      at.push_back(static_cast<int>((e.time - s.created) / 1000));
      EXPECT_GE(e.channel, 6);
    }
  // A line starts every 800 ms; the missing 2400 is the start of the fourth, which comes in
  // silently.
  EXPECT_EQ(at, (std::vector<int>{0, 800, 1600, 3200}));
}

TEST(Credits, ATouchBeforeTheFifthLineDoesNothing) {
  StoryScreen s{atTheAltar()};
  s.enter("endcredits");
  // The times must rise, since at() only runs frames forward and returns at once for a moment
  // already past.
  for (int t : {500, 2000, 3100}) {
    s.at(t);
    s.h.tap(240, 160);
    EXPECT_EQ(s.h.state().transitioninprogress, 0) << t;
  }
  s.at(3190);
  EXPECT_EQ(s.h.engine().scenes().currentName(), "endcredits");
  // Quitting now keeps the game as it stood at the altar.
  EXPECT_EQ(s.h.saved("scene"), n(24));
  EXPECT_EQ(s.h.saved("shardscompleted"), n(1));
}

TEST(Credits, TheFinalTouchResetsEveryKeyAndReturnsToTheTitleWithItsMusic) {
  StoryScreen s{atTheAltar()};
  s.h.game().titletogame();
  s.enter("endcredits");
  // Taken after the credits are entered, so that changesTo below counts only the changes that
  // follow the touch.
  const std::size_t lines = s.h.console().lines().size();
  // The fifth line starts at 3200 ms, and from then on a touch is accepted; the test above has one
  // refused at 3100.
  s.at(3200);
  s.h.tap(40, 300);  // anywhere, here beside the lines
  EXPECT_EQ(s.h.state().transitioninprogress, 1);
  // The title music is already playing when the touch returns, before the fade has brought the
  // title. It sits on channel 1 at half volume, and the loop checks the other channels at full
  // volume, although the stored game had music and sound at 0.
  EXPECT_EQ(onChannel(s.h.engine(), 1), "sounds/title.mp3");
  EXPECT_FLOAT_EQ(s.h.engine().audio().volume(1), 0.5f);
  for (int c = 2; c <= kChannels; ++c) EXPECT_FLOAT_EQ(s.h.engine().audio().volume(c), 1) << c;
  // The store is read right after the touch, so the reset is saved before the fade ends and not on
  // arrival at the title. Slot keys go back to the string "none", the others to their default
  // number.
  auto disk = s.h.saved();
  for (const KeySpec& k : progressdefaults())
    EXPECT_EQ(disk[std::string(k.name)], k.isSlot() ? StoreValue(std::string("none")) : n(k.def)) << k.name;

  s.at(3300);
  s.h.tap(240, 160);  // during the fade: the lock is taken
  ASSERT_TRUE(s.h.settle());
  EXPECT_EQ(s.h.engine().scenes().currentName(), "title");
  // The second touch at 3300 must not start another change, so the title is entered once.
  EXPECT_EQ(changesTo(s.h, lines, "title"), 1);
  EXPECT_EQ(s.h.state().scene, 0);
  s.h.wait(600);
  // With progress reset the title offers a start but no way to continue.
  EXPECT_TRUE(shown(picture(s.h.engine(), "images/titlestart.png")));
  EXPECT_FALSE(shown(picture(s.h.engine(), "images/titlecontinue.png")));
}

}  // namespace
}  // namespace sk::game::testing
