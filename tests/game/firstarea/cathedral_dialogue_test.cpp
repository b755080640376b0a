// The cathedral's stone face: its ten lines fit the box in the real font, the counter is
// written at every line and the talk resumes there, the reward comes once and only with
// room for both items, and the back arrow leads back only while no line shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/font.h"
#include "game/scenery/stonefacedialogue.h"
#include "game/shell/scene.h"
#include "tests/game/firstarea/cathedral_fixture.h"

namespace sk::game::testing {
namespace {

// Positions in the scene's own coordinates. They must lie inside the touch areas of the arrow and
// the face, since g.tap goes to a point and not to a named object.
constexpr float kArrowX = 416, kArrowY = 215;
constexpr float kFaceX = 245, kFaceY = 98;
constexpr int kLineReady = 1500;  // from a line's showing to the arrow taking a tap

// The four flags wake the face. The counter is the number of the line showing: 0 before the talk,
// 1 to 10 during it, 11 once it is over. A seed of 9, for instance, opens the scene on line nine.
Stored awake(int counter = 0) {
  return {{"greenpondfilled", 1}, {"redpondfilled", 1}, {"bluepondfilled", 1},
          {"telvonusactivated", 1}, {"diagstonetelvonus", counter}};
}

class StoneFace : public ::testing::Test {
 protected:
  // The scene is entered here, after the seed is in the game, so a derived fixture picks its
  // starting state through this argument. Values written later come too late for what the scene
  // decides while it is being built.
  explicit StoneFace(Stored seed = awake()) : g(std::move(seed)) { g.enter("cathedralface"); }

  // Finds the text afresh on each call, because lines come and go between taps. Each use also
  // checks that exactly one Text is among the view's direct children; its alpha plays no part.
  Text& line() {
    auto texts = g.texts();
    EXPECT_EQ(texts.size(), 1u);
    return *texts.front();
  }
  // Only full alpha counts as showing; a box halfway through a fade would give false.
  bool boxShows() { return g.picture("images/dialoguebg.jpg")->alpha == 1; }
  void tapArrow() { g.tap(kArrowX, kArrowY); }
  void tapFace() { g.tap(kFaceX, kFaceY); }
  // Waits until the arrow takes taps, then taps it.
  void next() {
    // The wait counts from this call and not from the line's showing, so it is long enough even
    // when the caller has already let time pass.
    g.wait(kLineReady);
    tapArrow();
  }

  CathedralGame g;
};

TEST_F(StoneFace, EveryLineFitsTheBoxInTheRealFont) {
  FontLibrary& fonts = g.engine().fonts();
  // Stops the test here, since the measurements below mean nothing without the real font.
  ASSERT_TRUE(fonts.available()) << "the text font could not be opened";
  tapFace();
  for (int n = 1; n <= 10; ++n) {
    const Text& t = line();
    // The text doubles as its own translation key, so a reworded line that is missing from the
    // table fails here.
    EXPECT_TRUE(g.game().translations().has(t.text)) << t.text;
    const auto lines = fonts.wrap(t.text, t.size, t.boxW);
    // Height is the wrapped line count times the line height. If the line height were 12, four
    // lines would take 48 and fit in 49, while five would take 60 and fail.
    EXPECT_LE(lines.size() * fonts.lineHeight(t.size), 49) << t.text;
    // Width is measured again after wrapping, which catches a piece that wrap leaves wider than
    // the box.
    for (const auto& l : lines) EXPECT_LE(fonts.lineWidth(l, t.size), 272) << l;
    // The limits 49 and 272 above are written out, so these three checks tie them to the size and
    // box the line really uses.
    EXPECT_EQ(t.size, 10);
    EXPECT_EQ(t.boxW, 272);
    EXPECT_EQ(t.boxH, 49);
    next();
  }
  // The tenth pass taps the arrow on line ten, which moves the counter one past the last line.
  EXPECT_EQ(g.state().diagstonetelvonus, 11);
}

TEST_F(StoneFace, TheCounterIsWrittenAtEveryLineAndTheRewardComesWithTheTenth) {
  const std::size_t m = g.mark();
  tapFace();
  EXPECT_EQ(g.plays(m, "sounds/npc.mp3").size(), 1u);
  std::string previous;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(g.state().diagstonetelvonus, n);
    g.game().onSystemEvent("applicationSuspend");  // the store on disk holds the line reached
    // Reads the saved copy, unlike g.stored, which reads the store the running game holds.
    EXPECT_EQ(std::get<std::int64_t>(*g.h().saved("diagstonetelvonus")), n);
    EXPECT_TRUE(boxShows());
    // Compares neighbouring lines only, enough to show that each tap changed the text.
    EXPECT_NE(line().text, previous);
    previous = line().text;
    // The reward belongs to the tap that leaves line nine, so its flag is already set while line
    // ten shows.
    EXPECT_EQ(g.state().redshardpickup, n == 10 ? 1 : 0) << "line " << n;
    // Marked inside the loop so that the sounds counted below come from this one tap.
    const std::size_t before = g.mark();
    next();
    const auto pickups = g.plays(before, "sounds/pickup.mp3");
    if (n == 9) {
      // Both in the two lowest empty slots, in order; the second play cuts the first.
      ASSERT_EQ(pickups.size(), 2u);
      EXPECT_EQ(pickups[0].time, pickups[1].time);
      EXPECT_EQ(pickups[1].channel, 4);
      EXPECT_EQ(g.state().items[1], "redshard");
      EXPECT_EQ(g.state().items[2], "fortresskey");
      EXPECT_EQ(g.state().fortresskeypickup, 1);
      // g.stored gives -999 for a missing or non-integer key, so this also proves that the key was
      // written.
      EXPECT_EQ(g.stored("redshardremove"), 1);
    } else {
      EXPECT_TRUE(pickups.empty()) << "line " << n;
    }
    EXPECT_EQ(g.plays(before, "sounds/menu.mp3").size(), 1u);
  }
  EXPECT_EQ(g.stored("diagstonetelvonus"), 11);
  EXPECT_FALSE(boxShows());
  EXPECT_EQ(g.picture("images/introarrow.jpg")->alpha, 0);
  EXPECT_EQ(g.picture("images/catheyeslit.jpg")->alpha, 1);
  EXPECT_TRUE(g.emitter("fireE1")->running());
  const std::size_t m2 = g.mark();
  tapFace();
  g.wait(kLineReady);
  EXPECT_FALSE(boxShows());
  EXPECT_TRUE(g.plays(m2, "sounds/npc.mp3").empty());
}

TEST_F(StoneFace, TapsBeforeTheArrowHasFadedInAndOnTheFaceDoNothing) {
  tapFace();
  const Micros t0 = g.now();
  g.until(t0, 1200);
  EXPECT_GT(g.picture("images/introarrow.jpg")->alpha, 0);  // fading in from 1000 ms
  tapArrow();
  tapFace();
  // Still 1 after both taps: the arrow ignored one during its fade, and the face does not advance
  // an open talk.
  EXPECT_EQ(g.state().diagstonetelvonus, 1);
  g.until(t0, kLineReady);
  tapArrow();
  EXPECT_EQ(g.state().diagstonetelvonus, 2);
  EXPECT_EQ(g.picture("images/introarrow.jpg")->alpha, 0);  // hidden again at once
}

TEST_F(StoneFace, TheTalkResumesAtItsLineWithoutTheVoiceAfterLeavingMidway) {
  tapFace();
  // Three taps take the counter from 1 to 4.
  for (int n = 1; n < 4; ++n) next();
  const std::string shown = line().text;
  g.tapHint();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "hints");
  // Marked after leaving, so the voice from the first opening is not counted against the return.
  const std::size_t m = g.mark();
  g.enter("cathedralface");
  EXPECT_TRUE(boxShows());
  EXPECT_EQ(line().text, shown);
  EXPECT_TRUE(g.plays(m, "sounds/npc.mp3").empty());
  tapArrow();  // not yet ready
  EXPECT_EQ(g.state().diagstonetelvonus, 4);
  next();
  EXPECT_EQ(g.state().diagstonetelvonus, 5);
}

TEST_F(StoneFace, ARestartInTheMiddleResumesAtTheStoredLine) {
  tapFace();
  for (int n = 1; n < 6; ++n) next();
  const std::string shown = line().text;
  g.game().restart();
  ASSERT_TRUE(g.h().settle());
  g.enter("cathedralface");
  EXPECT_EQ(g.state().diagstonetelvonus, 6);
  EXPECT_TRUE(boxShows());
  EXPECT_EQ(line().text, shown);
}

class StoneFaceAtNine : public StoneFace {
 protected:
  StoneFaceAtNine() : StoneFace(full()) {}
  static Stored full() {
    Stored s = awake(9);
    const char* items[] = {"onyxkey", "mallet", "mask", "goldfigurine", "umbrella", "lanternone", "horn", "knife", "scarab"};
    // Slots count from 1 and the array from 0. Nine items fill slots 1 to 9 and leave only slot
    // 10, one short of what the two rewards need. Each pickup flag is set along with its slot.
    for (int k = 1; k <= 9; ++k) {
      s["items[" + std::to_string(k) + "]"] = items[k - 1];
      s[std::string(items[k - 1]) + "pickup"] = 1;
    }
    return s;
  }
};

TEST_F(StoneFaceAtNine, WithRoomForOnlyOneTheCounterStaysAndTheBagIsFull) {
  // No tap on the face is needed: entering with the counter at 9 already shows the line.
  const std::string shown = line().text;
  const std::size_t m = g.mark();
  next();
  EXPECT_TRUE(g.popupShows("Your bag is full."));
  EXPECT_EQ(g.state().diagstonetelvonus, 9);
  EXPECT_EQ(g.stored("diagstonetelvonus"), 9);
  EXPECT_EQ(g.state().redshardpickup, 0);
  EXPECT_EQ(g.state().fortresskeypickup, 0);
  // The free slot stays empty, so the reward is all or nothing: the shard is not handed over
  // alone.
  EXPECT_EQ(g.state().items[10], "none");
  EXPECT_EQ(line().text, shown);
  EXPECT_TRUE(g.plays(m, "sounds/pickup.mp3").empty());
  EXPECT_TRUE(g.plays(m, "sounds/menu.mp3").empty());

  // With a slot freed (the mallet used elsewhere), the same line hands both over.
  g.state().writeSlot(2, "none");
  g.state().write(Key::malletpickup, 0);
  // No new wait: the refused tap left the line and its arrow as they were. Slots 2 and 10 are now
  // the empty ones, and they are filled in that order.
  tapArrow();
  EXPECT_EQ(g.state().diagstonetelvonus, 10);
  EXPECT_EQ(g.state().items[2], "redshard");
  EXPECT_EQ(g.state().items[10], "fortresskey");
}

class StoneFaceAtTen : public StoneFace {
 protected:
  // Counter 10 without the reward flags or items, so anything handed out wrongly on this visit
  // would show up.
  StoneFaceAtTen() : StoneFace(awake(10)) {}
};

TEST_F(StoneFaceAtTen, ComingBackAtTheTenthLineGivesNothingMore) {
  EXPECT_TRUE(boxShows());
  const std::size_t m = g.mark();
  next();
  EXPECT_EQ(g.state().diagstonetelvonus, 11);
  EXPECT_TRUE(g.plays(m, "sounds/pickup.mp3").empty());
  EXPECT_EQ(g.state().redshardpickup, 0);
  EXPECT_EQ(g.state().items[1], "none");
}

class StoneFaceAsleep : public StoneFace {
 protected:
  // An empty seed leaves the activation flags unset and the counter at 0.
  StoneFaceAsleep() : StoneFace({}) {}
};

TEST_F(StoneFaceAsleep, BeforeTheActivationTheFaceGazesAndTheWayBackIsOpen) {
  tapFace();
  EXPECT_TRUE(g.popupShows("A stone face gazes through you."));
  EXPECT_EQ(g.state().diagstonetelvonus, 0);
  EXPECT_FALSE(boxShows());
  EXPECT_EQ(g.picture("images/catheyeslit.jpg")->alpha, 0);
  EXPECT_FALSE(g.emitter("fireE1")->running());
  g.wait(500);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "cathedralinside");
}

// The back arrow by the counter: it sounds always, and leads back only at 0 and 11.
struct BackCase {
  int counter;
  const char* lands;
};
class StoneFaceBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(StoneFaceBack, TheBackArrowFollowsTheCounter) {
  // Builds its own game instead of using StoneFace, because the counter comes from the test
  // parameter.
  CathedralGame g(awake(GetParam().counter));
  g.enter("cathedralface");
  const std::size_t m = g.mark();
  g.back();
  EXPECT_EQ(g.plays(m, "sounds/back.mp3").size(), 1u);
  ASSERT_TRUE(g.h().settle());
  // Gives a late scene change time to appear, which matters for counter 5, where the scene is
  // expected to stay.
  g.wait(500);
  EXPECT_EQ(g.scene(), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(AtZeroFiveEleven, StoneFaceBack,
                         ::testing::Values(BackCase{0, "cathedralinside"}, BackCase{5, "cathedralface"},
                                           BackCase{11, "cathedralinside"}));

// The same component with the fortress bridge's parameters: the line opens by itself in
// create, the voice sounds once per visit, the hook follows the lines, 5 and 8 close.
class BridgeFace : public GameScene {
 public:
  // The hook keeps a reference to the caller's vector, so calls from successive visits gather in
  // one list. Numbers 5 and 8 have no text: reaching one closes the box, which splits the talk
  // into 1 to 4 and 6 to 7.
  BridgeFace(Game& game, std::vector<bool>& hooks)
      : GameScene(game, "kingdombridge"),
        dialogue_(game, {.counter = Key::diagbridgetelvonus,
                         .lines = {{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}, {6, "six"}, {7, "seven"}},
                         .closing = {5, 8},
                         .voice = StoneFaceParams::Voice::firstLineOfVisit,
                         .arrowFirst = true,
                         .onShowing = [&hooks](bool showing) { hooks.push_back(showing); }}) {}

 protected:
  void build() override {
    background("images/kingdombridge.jpg");
    dialogue_.build(view(), loadSound("sounds/npc.mp3"));
    // The scene connects the arrow's touch itself, so this must follow dialogue_.build, which
    // makes the arrow.
    touchable(dialogue_.arrow(), [this](const TouchEvent&) { dialogue_.onToucharrow(); });
    // Comes last because it may show a line at once, and that needs the box and arrow in place.
    dialogue_.start();
  }

 private:
  StoneFaceDialogue dialogue_;
};

TEST(StoneFaceDialogue, TheBridgeParametersMakeTheSecondDialogue) {
  // Starts on the last line before a closing number, so a single tap is enough to close the box.
  CathedralGame g({{"diagbridgetelvonus", 4}});
  std::vector<bool> hooks;
  g.game().screens().add("kingdombridge", [&hooks](Game& game) -> std::unique_ptr<Scene> {
    return std::make_unique<BridgeFace>(game, hooks);
  });
  std::size_t m = g.mark();
  g.enter("kingdombridge");
  EXPECT_EQ(g.plays(m, "sounds/npc.mp3").size(), 1u);
  EXPECT_EQ(hooks, std::vector<bool>{true});
  EXPECT_EQ(g.picture("images/dialoguebg.jpg")->alpha, 1);
  EXPECT_EQ(g.texts().front()->text, "four");
  const auto& kids = g.view().children();
  // Returns an iterator into the view's child list, so comparing two of them compares creation
  // order. With arrowFirst the arrow must come before the box.
  auto at = [&](const char* file) {
    return std::find_if(kids.begin(), kids.end(), [file](const ObjectRef& o) {
      auto* img = dynamic_cast<Image*>(o.get());
      return img && img->file == file;
    });
  };
  EXPECT_LT(at("images/introarrow.jpg"), at("images/dialoguebg.jpg"));

  g.back();  // a line shows: the back arrow only sounds
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "kingdombridge");
  g.wait(1500);
  g.tap(416, 215);
  EXPECT_EQ(g.state().diagbridgetelvonus, 5);
  // One call per change: true when "four" opened, false when the counter reached 5. The back tap
  // in between added none.
  EXPECT_EQ(hooks, (std::vector<bool>{true, false}));
  EXPECT_EQ(g.picture("images/dialoguebg.jpg")->alpha, 0);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "kingdomgate");

  g.state().write(Key::diagbridgetelvonus, 6);  // what the bridge's create does once the spirit shard is taken
  // A new mark, so the second visit's voice is counted apart from the first's.
  m = g.mark();
  g.enter("kingdombridge");
  EXPECT_EQ(g.plays(m, "sounds/npc.mp3").size(), 1u);
  EXPECT_EQ(g.texts().front()->text, "six");
  g.wait(1500);
  g.tap(416, 215);
  EXPECT_EQ(g.texts().front()->text, "seven");
  EXPECT_EQ(g.plays(m, "sounds/npc.mp3").size(), 1u);  // once per visit
}

}  // namespace
}  // namespace sk::game::testing
