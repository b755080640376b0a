// The crystal ponds and the hall: each pond's pour timeline and its one-time outcome,
// the popups, a pour cut short, and the hall's activation that plays once per game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/firstarea/cathedral_fixture.h"

namespace sk::game::testing {
namespace {

// Plays the three crystal ponds and the hall behind them through taps and frame steps, then reads
// pictures, emitters, sounds and the store. A table row describes each pond, so the same pond
// tests run once per row. A pour stores its outcome at the touch, and the splash, sparkle and glow
// only follow over about two seconds. The hall reads those stored keys and, once all three are
// set, plays its activation a single time. Timed checks count from one start time and must stay in
// rising order, since the clock only runs forward.
struct Pond {
  const char* scene;
  const char* bottle;
  Item item;
  const char* filled;
  const char* popup;
  const char* lit;
  const char* pour;
  float x, y;  // the pond
  int slot;    // the bottle's slot in withBottles
};
// The last column must agree with withBottles(): onyxkey takes slot 1, so the bottles sit in 2, 3
// and 4. With a wrong number the pour test would look for "none" in another item's slot.
const Pond kPonds[] = {
    {"cathedralbluecrystal", "bluebottle", Item::bluebottle, "bluepondfilled", "Blue crystals grow from the earth.",
     "images/bluecrystallit.jpg", "images/bluebottlepour.jpg", 227, 193, 2},
    {"cathedralredcrystal", "redbottle", Item::redbottle, "redpondfilled", "Red crystals grow from the earth.",
     "images/redcrystallit.jpg", "images/redbottlepour.jpg", 233, 172, 3},
    {"cathedralgreencrystal", "greenbottle", Item::greenbottle, "greenpondfilled", "Green crystals grow from the earth.",
     "images/greencrystallit.jpg", "images/greenbottlepour.jpg", 231, 172, 4},
};

// gtest finds this by argument-dependent lookup and names the scene when a case fails; without it
// the struct would print as raw bytes.
void PrintTo(const Pond& p, std::ostream* os) { *os << p.scene; }

// Seeds four held items. The onyxkey is no pond's bottle, so it serves both as the wrong item to
// offer and as the neighbour that must still be in slot 1 after a pour.
Stored withBottles() {
  Stored s;
  const char* bottles[] = {"onyxkey", "bluebottle", "redbottle", "greenbottle"};
  for (int k = 0; k < 4; ++k) {
    s["items[" + std::to_string(k + 1) + "]"] = bottles[k];
    // A held item has its slot, pickup and remove set together: it is in the bar and gone from
    // where it lay. Once used it keeps remove at 1 while pickup falls to 0.
    s[std::string(bottles[k]) + "pickup"] = 1;
    s[std::string(bottles[k]) + "remove"] = 1;
  }
  return s;
}

class CrystalPond : public ::testing::TestWithParam<Pond> {
 protected:
  CrystalPond() : g(withBottles()) { g.enter(GetParam().scene); }
  void tapPond() { g.tap(GetParam().x, GetParam().y); }
  CathedralGame g;
};

// The view draws in insertion order, so the splats fly above the foam above the drops.
TEST_P(CrystalPond, TheSplashIsMadeDropsThenFoamThenSplat) {
  std::vector<std::string> order;
  // Looks only at the view's direct children, so an emitter that is missing or sits inside a group
  // shortens the list and fails the comparison just as a wrong order does.
  for (const ObjectRef& o : g.view().children())
    for (const char* name : {"dropsE1", "foamE1", "splatE1"})
      if (o == g.emitter(name)) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"dropsE1", "foamE1", "splatE1"}));
}

TEST_P(CrystalPond, WithoutItsBottleThePondAnswersWithItsPopup) {
  tapPond();
  EXPECT_TRUE(g.popupShows(GetParam().popup));
  // The second tap offers a wrong item: it must neither be used up nor deselected, and the pond's
  // key stays 0.
  g.tapIcon(Item::onyxkey);
  tapPond();
  EXPECT_EQ(g.state().onyxkeyselected, 1);
  EXPECT_EQ(g.stored(GetParam().filled), 0);
}

TEST_P(CrystalPond, ThePourRunsItsTimelineAndStoresTheOutcomeAtOnce) {
  const Pond& p = GetParam();
  g.tapIcon(p.item);
  const std::size_t m = g.mark();
  // Taken before the tap, so each time below is measured from the touch itself and not from the
  // end of the previous wait.
  const Micros t0 = g.now();
  tapPond();
  // At the touch: the bottle is used up, the key set, the splash begins.
  EXPECT_EQ(g.stored(p.filled), 1);
  EXPECT_EQ(g.state().items[p.slot], "none");
  EXPECT_EQ(g.storedText("items[" + std::to_string(p.slot) + "]"), "none");
  EXPECT_EQ(g.state().items[1], "onyxkey");
  EXPECT_FALSE(g.state().hud.icon(p.item)->visible);
  EXPECT_EQ(g.picture(p.pour)->alpha, 1);
  EXPECT_EQ(g.plays(m, "sounds/water.mp3").size(), 1u);
  EXPECT_TRUE(g.emitter("splatE1")->running());
  EXPECT_FALSE(g.emitter("dropsE1")->running());
  // The splat starts with the touch, while drops and foam join it later; by 620 ms all three run,
  // still without sparkle or glow.
  g.until(t0, 620);
  EXPECT_TRUE(g.emitter("dropsE1")->running());
  EXPECT_TRUE(g.emitter("foamE1")->running());
  EXPECT_TRUE(g.plays(m, "sounds/sparkle.mp3").empty());
  EXPECT_EQ(g.picture(p.lit)->alpha, 0);
  g.until(t0, 1040);
  EXPECT_EQ(g.plays(m, "sounds/sparkle.mp3").size(), 1u);
  EXPECT_TRUE(g.emitter("flashE1")->running());
  // Half way through the glow's fade-in the splash has already ended, but the bottle is still
  // drawn. The 0.05 margin leaves room for the time falling between two frames.
  g.until(t0, 1520);
  EXPECT_NEAR(g.picture(p.lit)->alpha, 0.5, 0.05);
  EXPECT_FALSE(g.emitter("splatE1")->running());
  EXPECT_FALSE(g.emitter("dropsE1")->running());
  EXPECT_FALSE(g.emitter("foamE1")->running());
  EXPECT_EQ(g.picture(p.pour)->alpha, 1);
  g.until(t0, 2040);
  EXPECT_EQ(g.picture(p.pour)->alpha, 0);
  EXPECT_EQ(g.picture(p.lit)->alpha, 1);
  // Filled: a touch without the bottle does nothing.
  tapPond();
  EXPECT_EQ(g.state().popupactive, 0);
}

TEST_P(CrystalPond, LeavingMidPourStillFindsTheCrystalLitWithoutTheSparkle) {
  const Pond& p = GetParam();
  g.tapIcon(p.item);
  tapPond();
  g.wait(500);
  // Marked after 500 ms, before the sparkle is due, so a sparkle that outlived the scene or was
  // replayed on return would be counted.
  const std::size_t m = g.mark();
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "cathedralinside");
  g.enter(p.scene);
  EXPECT_TRUE(g.plays(m, "sounds/sparkle.mp3").empty());
  EXPECT_EQ(g.picture(p.lit)->alpha, 1);
  EXPECT_TRUE(g.emitter("flashE1")->running());
}

TEST_P(CrystalPond, ABottleSelectedElsewhereIsNotSelectedHere) {
  // The selection is made in the hall and must not survive the scene change. The bottle is still
  // in the bar, yet the pond answers as if nothing were offered.
  g.enter("cathedralinside");
  g.tapIcon(GetParam().item);
  g.enter(GetParam().scene);
  tapPond();
  EXPECT_TRUE(g.popupShows(GetParam().popup));
  EXPECT_EQ(g.stored(GetParam().filled), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPond, CrystalPond, ::testing::ValuesIn(kPonds),
                         [](const auto& info) { return std::string(info.param.bottle); });

// --- The hall -------------------------------------------------------------------------

const char* const kFlares[] = {"flareE1", "flareE2", "flareE3", "flareE4", "flareE5", "flareE6"};

// Two of three ponds are filled, which is the nearest state to the activation that must not start
// it. The flashes follow the ponds in the order blue, red, green, so only flashE2 is still.
TEST(CathedralInside, OnlyTheFilledPondsGlowAndTheEyesStayDark) {
  CathedralGame g({{"bluepondfilled", 1}, {"greenpondfilled", 1}});
  const std::size_t m = g.mark();
  g.enter("cathedralinside");
  EXPECT_EQ(g.picture("images/bluecrystallitafar.jpg")->alpha, 1);
  EXPECT_EQ(g.picture("images/redcrystallitafar.jpg")->alpha, 0);
  EXPECT_EQ(g.picture("images/greencrystallitafar.jpg")->alpha, 1);
  EXPECT_TRUE(g.emitter("flashE1")->running());
  EXPECT_FALSE(g.emitter("flashE2")->running());
  EXPECT_TRUE(g.emitter("flashE3")->running());
  for (const char* f : kFlares) EXPECT_FALSE(g.emitter(f)->running()) << f;
  EXPECT_EQ(g.picture("images/catheyeslitafar.jpg")->alpha, 0);
  EXPECT_TRUE(g.plays(m, "sounds/chime.mp3").empty());
  EXPECT_EQ(g.state().telvonusactivated, 0);
}

Stored allFilled() { return {{"bluepondfilled", 1}, {"redpondfilled", 1}, {"greenpondfilled", 1}}; }

TEST(CathedralInside, TheFirstHallWithThreeLitCrystalsPlaysTheActivationOnce) {
  CathedralGame g(allFilled());
  const std::size_t m = g.mark();
  // Steps by hand instead of calling enter(), which would return only after the lock's release and
  // so lose the first part of the timeline; t0 is the frame where the scene appears.
  ASSERT_TRUE(g.game().gotoScreen("cathedralinside"));
  while (g.scene() != "cathedralinside") g.engine().step();
  const Micros t0 = g.now();
  EXPECT_EQ(g.stored("telvonusactivated"), 1);
  EXPECT_EQ(g.plays(m, "sounds/chime.mp3").size(), 1u);
  for (const char* f : kFlares) EXPECT_TRUE(g.emitter(f)->running()) << f;
  // The flares do not fly together: flareE4 is near 312, the middle of 396 and 228, while flareE1
  // has not yet left 396.
  g.until(t0, 2000);  // half way through the flight
  EXPECT_NEAR(g.emitter("flareE4")->x, (396 + 228) / 2.0, 10);
  EXPECT_FLOAT_EQ(g.emitter("flareE1")->x, 396);
  EXPECT_TRUE(g.plays(m, "sounds/lightreveal.mp3").empty());
  g.until(t0, 3020);
  EXPECT_EQ(g.plays(m, "sounds/lightreveal.mp3").size(), 1u);
  EXPECT_FLOAT_EQ(g.emitter("flareE6")->x, 228);
  EXPECT_FLOAT_EQ(g.emitter("flareE6")->y, 56);
  for (const char* f : kFlares) EXPECT_FALSE(g.emitter(f)->running()) << f;
  g.until(t0, 3420);
  EXPECT_EQ(g.picture("images/catheyeslitafar.jpg")->alpha, 1);

  // The stored telvonusactivated key now decides: the eyes are lit from the start, with no chime
  // and no flares.
  const std::size_t again = g.mark();
  g.enter("cathedralbluecrystal");
  g.enter("cathedralinside");
  EXPECT_EQ(g.picture("images/catheyeslitafar.jpg")->alpha, 1);
  EXPECT_TRUE(g.plays(again, "sounds/chime.mp3").empty());
  for (const char* f : kFlares) EXPECT_FALSE(g.emitter(f)->running()) << f;
}

TEST(CathedralInside, AnActivationCutShortStillWakesTheFace) {
  CathedralGame g(allFilled());
  g.enter("cathedralinside");
  // The activation is about 2000 ms old here, counting the settling in enter(), so the light
  // reveal due near 3000 ms has not sounded when the face is tapped.
  g.wait(1600);
  g.tap(203, 150);  // the face
  const std::size_t m = g.mark();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "cathedralface");
  EXPECT_TRUE(g.plays(m, "sounds/lightreveal.mp3").empty());
  EXPECT_EQ(g.picture("images/catheyeslit.jpg")->alpha, 1);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.picture("images/catheyeslitafar.jpg")->alpha, 1);
  EXPECT_FALSE(g.emitter("flareE1")->running());
}

TEST(CathedralInside, EveryWayLeadsOnWhateverTheFlags) {
  // Entry k of one array belongs to entry k of the other. Nothing is seeded, so the ways are open
  // with all ponds empty, and none of them plays a sound.
  const std::pair<float, float> at[] = {{382, 199}, {281, 186}, {112, 211}, {203, 150}};
  const char* to[] = {"cathedralbluecrystal", "cathedralredcrystal", "cathedralgreencrystal", "cathedralface"};
  CathedralGame g;
  for (int k = 0; k < 4; ++k) {
    g.enter("cathedralinside");
    const std::size_t m = g.mark();
    g.tap(at[k].first, at[k].second);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), to[k]);
    EXPECT_TRUE(g.h().eventsSince(m, AudioEvent::Kind::Play).empty()) << to[k];
  }
}

}  // namespace
}  // namespace sk::game::testing
