// The lion plates: every press from every position (the quarter turn, the snap at home,
// the new position written at once, the tween's registry name), the shared readiness
// lock, the solve and its timeline, the key cap, and the edge cases of leaving early.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/firstarea/firstarea_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

// Plays the four-plate lion puzzle by tapping its buttons and stepping frames. A press writes the
// plate's new position at once, turns the picture for 800 ms and holds a lock shared by all
// buttons. When that time ends a check runs, and if the four plates stand at 1 it stores the solve
// and starts the effects that end with the key cap. Leaving the scene cancels what is still
// pending but keeps what was written, so later visits are judged from the store alone. Tests
// therefore pass a full 800 ms between presses that should count.
constexpr const char* kScene = "woodbridgelionpuzzle";
constexpr const char* kPush = "sounds/lionpuzzlepush.mp3";
constexpr const char* kElectric = "sounds/electric.mp3";
constexpr const char* kChime = "sounds/chime.mp3";
constexpr const char* kKeyCap = "images/lionpuzzletopkeyreveal.png";
constexpr const char* kEmptiedCap = "images/lionpuzzletopreveal.png";

struct ButtonRow {
  const char* stem;
  float x, y;
  const char* positionKey;
  const char* plate;
  const char* push;
};

// The rows run clockwise from the top left, and row k belongs to plate k + 1. The stem is also the
// start of the registry names of the button's tweens and timer.
constexpr std::array<ButtonRow, 4> kButtons = {{
    {"ontopleftbtn", 90, 80, "lionplate1pos", "images/lionpuzzleplate1.png", "images/topleftlionbtnpush.jpg"},
    {"ontoprightbtn", 388, 79, "lionplate2pos", "images/lionpuzzleplate2.png", "images/toprightlionbtnpush.jpg"},
    {"onbotrightbtn", 388, 201, "lionplate3pos", "images/lionpuzzleplate3.png", "images/botrightlionbtnpush.jpg"},
    {"onbotleftbtn", 90, 201, "lionplate4pos", "images/lionpuzzleplate4.png", "images/botleftlionbtnpush.jpg"},
}};
constexpr std::array<const char*, 6> kSolveEmitters = {"E1", "E1botarc", "E2", "E2botflare", "E3", "E3botflare"};
// The six solve emitters plus E4, which starts later and outlasts them; the tests for quiet scenes
// use this longer list.
constexpr std::array<const char*, 7> kAllEmitters = {"E1", "E1botarc", "E2", "E3", "E2botflare", "E3botflare", "E4"};

// Reads the position through its key name, so one helper serves all four plates. A key without a
// value gives 0, which is never a position, as those run from 1 to 4.
int position(AreaGame& g, const ButtonRow& b) { return std::stoi(progressValue(g.state(), b.positionKey).value_or("0")); }

// The four positions overwrite entries of the same name in `more`, which is meant for the other
// keys of the seeded store.
Stored plates(int p1, int p2, int p3, int p4, Stored more = {}) {
  more["lionplate1pos"] = p1;
  more["lionplate2pos"] = p2;
  more["lionplate3pos"] = p3;
  more["lionplate4pos"] = p4;
  return more;
}

void press(AreaGame& g, const ButtonRow& b) { g.tap(b.x, b.y); }

// --- every press from every position ------------------------------------------------

struct PressCase {
  // An index into kButtons, 0 to 3.
  int button;
  // The position before the press, 1 to 4, where 1 is home and each further step is 90 degrees
  // clockwise.
  int from;
};

class LionPlatePress : public ::testing::TestWithParam<PressCase> {};

TEST_P(LionPlatePress, TurnsAQuarterClockwiseAndWritesTheNewPositionAtOnce) {
  const auto [k, from] = GetParam();
  const ButtonRow& b = kButtons[static_cast<std::size_t>(k)];
  // The other plates stand at 2, so no press here solves the puzzle.
  std::array<int, 4> start{2, 2, 2, 2};
  start[static_cast<std::size_t>(k)] = from;
  AreaGame g(plates(start[0], start[1], start[2], start[3]));
  g.enter(kScene);
  auto plate = g.picture(b.plate);
  EXPECT_FLOAT_EQ(plate->rotation, (from - 1) * 90.0f);

  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  press(g, b);
  // Wraps 4 back to 1 and otherwise adds one: 3 % 4 + 1 = 4, and 4 % 4 + 1 = 1.
  const int to = from % 4 + 1;
  EXPECT_EQ(position(g, b), to);
  // The box already holds the new position at the touch, before the plate has turned; the saved
  // copy is compared only after the next scene change.
  EXPECT_EQ(g.game().box().get(b.positionKey), storedNumber(to));
  EXPECT_EQ(g.plays(mark, kPush).size(), 1u);
  EXPECT_EQ(g.picture(b.push)->alpha, 1.0f);
  // From home the plate snaps from 360 back to 0 before it turns.
  EXPECT_FLOAT_EQ(plate->rotation, from == 1 ? 0.0f : (from - 1) * 90.0f);
  // The tween's name depends on the start: "a" from 1, "b" from 2, and "c" from both 3 and 4. The
  // timer below also ends in "a" but lives in another registry, so the two do not clash.
  const std::string tween = std::string(b.stem) + (from == 1 ? "a" : from == 2 ? "b" : "c");
  EXPECT_TRUE(g.pending(Registry::transitionStash, tween)) << tween;
  EXPECT_TRUE(g.pending(Registry::timerStash, std::string(b.stem) + "a"));

  // The turn is even, so half of the 800 ms gives 45 of the 90 degrees: from position 3 the plate
  // passes 225 on its way from 180 to 270.
  g.until(t0, 400);
  EXPECT_NEAR(plate->rotation, (from - 1) * 90.0f + 45.0f, 0.5f);
  g.until(t0, 800);
  // From position 4 this is 360 and not 0; the picture keeps that angle until the next press or a
  // new visit.
  EXPECT_FLOAT_EQ(plate->rotation, from * 90.0f);
  EXPECT_EQ(g.picture(b.push)->alpha, 0.0f);
  EXPECT_EQ(g.state().lionpuzzleunlocked, 0);

  // Saved to disk by the next screen's creation, wherever the player goes.
  g.enter("woodbridgelion");
  EXPECT_EQ(g.h().saved(b.positionKey), storedNumber(to));
}

// Four buttons times four positions give 16 cases, so each wrap and each tween name is met on each
// button.
std::vector<PressCase> everyPress() {
  std::vector<PressCase> out;
  for (int k = 0; k < 4; ++k)
    for (int from = 1; from <= 4; ++from) out.push_back({k, from});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EachButtonFromEachPosition, LionPlatePress, ::testing::ValuesIn(everyPress()),
                         [](const auto& info) {
                           // Stem and position together make the name unique, as gtest requires,
                           // and they hold only letters and digits.
                           return std::string(kButtons[static_cast<std::size_t>(info.param.button)].stem) + "From" +
                                  std::to_string(info.param.from);
                         });

// --- a full circle ---------------------------------------------------------------------

TEST(LionPlates, FourPressesTurnOneFullCircleThatNeverTurnsBack) {
  // The other plates stay at 2, so plate 1 coming home does not solve the puzzle; a solve would
  // make the buttons ignore the fifth press below.
  AreaGame g(plates(1, 2, 2, 2));
  g.enter(kScene);
  const ButtonRow& b = kButtons[0];
  auto plate = g.picture(b.plate);
  std::vector<int> seen;
  for (int n = 0; n < 4; ++n) {
    const Micros t0 = g.now();
    press(g, b);
    seen.push_back(position(g, b));
    // Read after the press, so the snap from 360 to 0 that opens a turn from home is not taken for
    // a turn backwards.
    float last = plate->rotation;
    // Running the full 800 ms also frees the lock, without which the next press would be ignored.
    while (g.now() < t0 + ms(800)) {
      g.engine().step();
      EXPECT_GE(plate->rotation, last) << "press " << n + 1;
      last = plate->rotation;
    }
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1}));
  // The turn from 4 ends at 360; the next press starts from 0 again.
  EXPECT_FLOAT_EQ(plate->rotation, 360.0f);
  press(g, b);
  EXPECT_FLOAT_EQ(plate->rotation, 0.0f);
  EXPECT_EQ(position(g, b), 2);
}

// --- the readiness lock ----------------------------------------------------------------

TEST(LionPlates, APressWithin800msOfTheLastIsIgnoredOnEveryButton) {
  AreaGame g(plates(2, 2, 2, 2));
  g.enter(kScene);
  const Micros t0 = g.now();
  press(g, kButtons[0]);
  // Marked after the first press, so its own push sound is left out and any sound counted below
  // comes from a press that should have been ignored.
  const std::size_t mark = g.mark();
  // The last try, at 766 ms, is about one frame before the lock ends at 800. All four buttons are
  // tried each time, since the lock is shared and not kept per button.
  for (int at : {0, 400, 766}) {
    g.until(t0, at);
    for (const ButtonRow& b : kButtons) press(g, b);
  }
  EXPECT_EQ(g.state().lionplate1pos, 3);
  EXPECT_EQ(g.state().lionplate2pos, 2);
  EXPECT_EQ(g.state().lionplate3pos, 2);
  EXPECT_EQ(g.state().lionplate4pos, 2);
  EXPECT_TRUE(g.plays(mark, kPush).empty());
  EXPECT_EQ(g.picture(kButtons[1].push)->alpha, 0.0f);

  // At 800 ms the after-press step frees the buttons again.
  g.until(t0, 800);
  press(g, kButtons[3]);
  EXPECT_EQ(g.state().lionplate4pos, 3);
  EXPECT_EQ(g.plays(mark, kPush).size(), 1u);
}

TEST(LionPlates, APressDuringTheSceneChangeIsIgnored) {
  AreaGame g(plates(2, 2, 2, 2));
  g.enter("woodbridgelion");
  ASSERT_TRUE(g.game().gotoScreen(kScene));
  g.h().wait(450);  // created, but the lock is only released 400 ms after creation
  ASSERT_EQ(g.engine().scenes().currentName(), kScene);
  ASSERT_EQ(g.state().transitioninprogress, 1);
  press(g, kButtons[0]);
  EXPECT_EQ(g.state().lionplate1pos, 2);
}

// --- the solve -------------------------------------------------------------------------

// In the scene with plates 1 to 3 home and plate 4 one press away; solvingPress() makes
// that press at `pressed`.
class LionPlatesOnePressFromSolved : public ::testing::Test {
 protected:
  LionPlatesOnePressFromSolved() : g(plates(1, 1, 1, 4)) {}
  // Entering here means that each test starts in a settled scene, and a fatal failure on the way
  // in makes gtest skip the test body.
  void SetUp() override { g.enter(kScene); }
  void solvingPress() {
    // Read before the tap, so the check falls at pressed + 800 and the effects can be written as
    // 800 plus their own delay.
    pressed = g.now();
    press(g, kButtons[3]);
  }
  AreaGame g;
  Micros pressed = 0;
};

TEST(LionPlates, TheDefaultsSolveWithTwoThreeOneThreePressesInAnyOrder) {
  AreaGame g;
  g.enter(kScene);
  // Plates 4, 2, 1, 3: 3, 3, 2 and 1 presses, interleaved.
  const std::array<int, 9> order{3, 1, 3, 0, 1, 3, 0, 2, 1};
  for (std::size_t n = 0; n < order.size(); ++n) {
    const Micros t = g.now();
    press(g, kButtons[static_cast<std::size_t>(order[n])]);
    g.until(t, 800);
    // Each press has its own check, and the first eight must find a plate away from home; only the
    // ninth, on plate 2, completes the four.
    EXPECT_EQ(g.state().lionpuzzleunlocked, n + 1 == order.size() ? 1 : 0) << "press " << n + 1;
  }
  EXPECT_EQ(g.state().lionpuzzleunlocked, 1);
  EXPECT_EQ(g.game().box().get("lionpuzzleunlocked"), storedNumber(1));
}

TEST_F(LionPlatesOnePressFromSolved, TheSuccessTimelineRunsFromTheCheck800msAfterTheSolvingPress) {
  for (const char* e : kAllEmitters)
    ASSERT_FALSE(g.running(e)) << e << " runs before the solve";
  const std::size_t mark = g.mark();
  solvingPress();
  // About one frame before the check: plate 4 already counts as home in the state, but the solve
  // waits for the end of the turn.
  g.until(pressed, 766);
  EXPECT_EQ(g.state().lionpuzzleunlocked, 0);
  EXPECT_TRUE(g.plays(mark, kElectric).empty());

  g.until(pressed, 800);  // the check
  EXPECT_EQ(g.state().lionpuzzleunlocked, 1);
  EXPECT_EQ(g.plays(mark, kElectric).size(), 1u);
  for (const char* e : kSolveEmitters) EXPECT_TRUE(g.running(e)) << e;
  EXPECT_FALSE(g.running("E4"));
  // The check arms both timers at once, while "checkifcorrectaan" shows up only after the first
  // stage has started E4 and the chime.
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkifcorrecta"));
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkifcorrectn"));
  EXPECT_EQ(g.picture(kKeyCap)->alpha, 0.0f);

  g.until(pressed, 800 + 1200);
  EXPECT_TRUE(g.running("E4"));
  EXPECT_EQ(g.plays(mark, kChime).size(), 1u);
  EXPECT_TRUE(g.pending(Registry::timerStash, "checkifcorrectaan"));
  for (const char* e : kSolveEmitters) EXPECT_TRUE(g.running(e)) << e;

  // The six emitters stop 1500 ms after the check while E4 runs on alone; the cap has to wait
  // until 2400 ms, when E4 ends.
  g.until(pressed, 800 + 1500);
  for (const char* e : kSolveEmitters) EXPECT_FALSE(g.running(e)) << e;
  EXPECT_TRUE(g.running("E4"));
  EXPECT_EQ(g.picture(kKeyCap)->alpha, 0.0f);

  g.until(pressed, 800 + 2400);
  EXPECT_FALSE(g.running("E4"));
  EXPECT_EQ(g.picture(kKeyCap)->alpha, 1.0f);
}

TEST_F(LionPlatesOnePressFromSolved, PressesAfterTheSolveDoNothingAndPlayNothingOnEveryVisit) {
  solvingPress();
  // At 900 ms the 800 ms lock has run out, so it is the solve and not the lock that makes the
  // buttons dead.
  g.until(pressed, 800 + 100);
  std::size_t mark = g.mark();
  for (const ButtonRow& b : kButtons) press(g, b);
  EXPECT_TRUE(g.plays(mark, kPush).empty());
  EXPECT_EQ(g.state().lionplate1pos, 1);

  g.enter("woodbridgelion");
  g.enter(kScene);
  mark = g.mark();
  for (const ButtonRow& b : kButtons) press(g, b);
  EXPECT_TRUE(g.plays(mark, kPush).empty());
  for (const ButtonRow& b : kButtons) EXPECT_EQ(position(g, b), 1);
}

// --- later visits ----------------------------------------------------------------------

struct VisitCase {
  const char* name;
  // Values for the two stored keys. Both at 0 shows neither cap, the solve alone shows the cap
  // with the key, and both at 1 show the emptied cap.
  int unlocked, removed;
  bool keyCap, emptiedCap;
};

class LionPlatesLaterVisit : public ::testing::TestWithParam<VisitCase> {};

TEST_P(LionPlatesLaterVisit, ShowsTheCapAtOnceWithNoEffect) {
  const VisitCase& c = GetParam();
  // The unsolved case seeds no positions and so starts from the defaults; the solved ones put all
  // plates home, as a real solve would leave them.
  Stored s = c.unlocked ? plates(1, 1, 1, 1) : Stored{};
  s["lionpuzzleunlocked"] = c.unlocked;
  s["ornatekeyremove"] = c.removed;
  AreaGame g(s);
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_EQ(g.drawn(kKeyCap), c.keyCap);
  EXPECT_EQ(g.drawn(kEmptiedCap), c.emptiedCap);
  EXPECT_TRUE(g.drawn("images/lionpuzzletop.png"));
  EXPECT_TRUE(g.drawn("images/lionpuzzleconnector.png"));
  if (c.unlocked) {
    for (const ButtonRow& b : kButtons) EXPECT_FLOAT_EQ(g.picture(b.plate)->rotation, 0.0f);
  }
  EXPECT_TRUE(g.plays(mark, kElectric).empty());
  EXPECT_TRUE(g.plays(mark, kChime).empty());
  // The rain still plays, which shows that the scene does make sound and that the missing solve
  // sounds mean something.
  EXPECT_EQ(g.plays(mark, "sounds/rain.wav").size(), 1u);
  for (const char* e : kAllEmitters) EXPECT_FALSE(g.running(e));
}

INSTANTIATE_TEST_SUITE_P(ByState, LionPlatesLaterVisit,
                         ::testing::Values(VisitCase{"unsolved", 0, 0, false, false},
                                           VisitCase{"keyInTheCap", 1, 0, true, false},
                                           VisitCase{"keyTaken", 1, 1, false, true}),
                         CaseName());

// --- the key cap -----------------------------------------------------------------------

TEST_F(LionPlatesOnePressFromSolved, TheKeyCapTakesNoTouchBeforeItShowsAndGivesTheKeyOnce) {
  solvingPress();
  // 1300 ms after the check E4 is running but the cap is still at alpha 0, and a tap on its place
  // must not hand out the key.
  g.until(pressed, 800 + 1300);
  g.tap(241, 142);
  EXPECT_EQ(g.state().ornatekeypickup, 0);

  g.until(pressed, 800 + 2400);
  std::size_t mark = g.mark();
  g.tap(241, 142);
  EXPECT_EQ(g.state().ornatekeypickup, 1);
  EXPECT_EQ(g.state().ornatekeyremove, 1);
  EXPECT_EQ(g.state().items[1], "ornatekey");
  EXPECT_EQ(g.plays(mark, "sounds/pickup.mp3").size(), 1u);
  EXPECT_FALSE(g.drawn(kKeyCap));
  EXPECT_TRUE(g.drawn(kEmptiedCap));

  mark = g.mark();
  // The same place is tapped again with the emptied cap showing: no second key may land in slot 2.
  g.tap(241, 142);
  EXPECT_TRUE(g.plays(mark, "sounds/pickup.mp3").empty());
  EXPECT_EQ(g.state().items[2], "none");
}

TEST(LionPlates, AFullBarLeavesTheKeyInTheCap) {
  // All ten slots are taken by other items, so the pickup finds no room; neither key flag may
  // change, or the key would be lost.
  AreaGame g(withFullBar(plates(1, 1, 1, 1, {{"lionpuzzleunlocked", 1}})));
  g.enter(kScene);
  g.tap(241, 142);
  EXPECT_EQ(g.state().ornatekeypickup, 0);
  EXPECT_EQ(g.state().ornatekeyremove, 0);
  EXPECT_TRUE(g.drawn(kKeyCap));
  EXPECT_FALSE(g.drawn(kEmptiedCap));
  EXPECT_EQ(g.state().hud.popuptext->text, "Your bag is full.");
}

// --- leaving early ---------------------------------------------------------------------

TEST_F(LionPlatesOnePressFromSolved, LeavingBeforeTheCheckLeavesItUnsolvedUntilALaterCheckFindsAllHome) {
  solvingPress();
  g.until(pressed, 300);
  g.back();  // its change comes at 700 ms and cancels the check due at 800
  g.h().settle();
  ASSERT_EQ(g.engine().scenes().currentName(), "woodbridgelion");
  // Well past the 800 ms at which the cancelled check would have run, so a check that outlived its
  // scene would show here.
  g.until(pressed, 2000);
  EXPECT_EQ(g.state().lionpuzzleunlocked, 0);
  EXPECT_EQ(g.state().lionplate4pos, 1);

  g.enter(kScene);
  // The stored positions are all 1 while the puzzle is still unsolved: entering the scene draws
  // the plates home but runs no check.
  for (const ButtonRow& b : kButtons) EXPECT_FLOAT_EQ(g.picture(b.plate)->rotation, 0.0f);
  EXPECT_FALSE(g.drawn(kKeyCap));
  // A full circle of plate 1 brings the four back home, and that check unlocks.
  for (int n = 0; n < 4; ++n) {
    const Micros t = g.now();
    press(g, kButtons[0]);
    g.until(t, 800);
    EXPECT_EQ(g.state().lionpuzzleunlocked, n == 3 ? 1 : 0) << "press " << n + 1;
  }
}

TEST_F(LionPlatesOnePressFromSolved, LeavingDuringTheSuccessKeepsTheSolveAndShowsTheKeyOnReturn) {
  solvingPress();
  // 1000 ms after the check the solve is stored, but E4 and the chime, due at 1200, have not
  // started.
  g.until(pressed, 800 + 1000);
  g.enter("woodbridgelion");
  EXPECT_EQ(g.h().saved("lionpuzzleunlocked"), storedNumber(1));
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_TRUE(g.drawn(kKeyCap));
  EXPECT_TRUE(g.plays(mark, kElectric).empty());
  EXPECT_TRUE(g.plays(mark, kChime).empty());
  // Longer than the whole 2400 ms success timeline, so a timer left from the first visit would
  // have fired by now.
  g.h().wait(3000);
  for (const char* e : {"E1", "E4"}) EXPECT_FALSE(g.running(e));
}

TEST(LionPlates, TheRainSoundRunsWhileTheSceneIsShownAndStopsWhenItIsLeft) {
  AreaGame g;
  std::size_t mark = g.mark();
  g.enter(kScene);
  auto rain = g.plays(mark, "sounds/rain.wav");
  ASSERT_EQ(rain.size(), 1u);
  // The channel is taken from the play event, so the test follows whichever one the rain was given
  // and checks that same one after leaving.
  const int channel = rain[0].channel;
  EXPECT_GE(channel, 6);
  EXPECT_TRUE(g.h().audio().isActive(channel));
  g.enter("hints");
  EXPECT_FALSE(g.h().audio().isActive(channel));
}

}  // namespace
}  // namespace sk::game::testing
