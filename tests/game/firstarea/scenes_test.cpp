// Scenes 1 to 5 and 7: what each shows on entry from the stored keys, the rain of every
// rainy scene drawn on top with its sound, the ways out with their footsteps, and the
// touch cases of the gate, the rock, the lever and the bottle that the script does not
// walk through. Also the gate in the rain, drawn and compared with the same frame dry.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/particles/emitter.h"
#include "tests/game/firstarea/firstarea_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

// Each test builds a whole game in an AreaGame from a list of stored keys, enters a scene by name,
// taps at stage coordinates and then reads back the drawn images, the sounds, the state and the
// current scene. Sounds are counted from a mark, so the mark has to be taken just before the step
// under test, or earlier sounds would be counted too. Tables of cases cover entry and exits, while
// single tests follow longer sequences such as opening the gate or leaving while the lever's
// timers run. The state persists only within one test, since every test makes its own game.
constexpr const char* kPopup = "sounds/popup.mp3";

// --- what a scene shows on entry -------------------------------------------------------

struct EntryCase {
  const char* name;
  const char* scene;
  // Handed to the game when it is built, before the scene is entered, so the scene already finds
  // these keys on entry.
  Stored stored;
  const char* file;
  // False cases matter as much as true ones: they catch a picture that shows too early or a clip
  // left visible.
  bool drawn;
};

class FirstAreaEntry : public ::testing::TestWithParam<EntryCase> {};

// No tap and no wait happens here, so a picture that appears only after some later step does not
// count as shown on entry.
TEST_P(FirstAreaEntry, ShowsWhatTheStoredKeysSay) {
  const EntryCase& c = GetParam();
  AreaGame g(c.stored);
  g.enter(c.scene);
  EXPECT_EQ(g.drawn(c.file), c.drawn) << c.file;
}

// Most pictures come as a pair, once without the deciding key and once with it. The clip cases add
// a second check: with liongateopen stored, gateanim6 must be drawn and gateanim1 must not, so an
// opened gate shows its end picture at once instead of standing at the start of its clip. The key
// under the rock depends on two keys: gaterockoverturned alone leaves onyxkeytaken.jpg undrawn,
// and only onyxkeyremove on top of it brings the picture up.
INSTANTIATE_TEST_SUITE_P(
    Scenes, FirstAreaEntry,
    ::testing::Values(
        EntryCase{"afarShut", "liongateafar", {}, "images/liongateopenafar.jpg", false},
        EntryCase{"afarOpen", "liongateafar", {{"liongateopen", 1}}, "images/liongateopenafar.jpg", true},
        EntryCase{"gateRockUpright", "liongate", {}, "images/rockoverturnedafar.jpg", false},
        EntryCase{"gateRockOverturned", "liongate", {{"gaterockoverturned", 1}}, "images/rockoverturnedafar.jpg", true},
        EntryCase{"gateShut", "liongate", {}, "images/gateanim6.jpg", false},
        EntryCase{"gateOpen", "liongate", {{"liongateopen", 1}}, "images/gateanim6.jpg", true},
        EntryCase{"gateOpenWithoutItsClip", "liongate", {{"liongateopen", 1}}, "images/gateanim1.jpg", false},
        EntryCase{"rockUpright", "liongaterock", {}, "images/gaterockanim2.jpg", false},
        EntryCase{"rockUprightClipHidden", "liongaterock", {}, "images/gaterockanim1.jpg", false},
        EntryCase{"rockOverturned", "liongaterock", {{"gaterockoverturned", 1}}, "images/gaterockanim2.jpg", true},
        EntryCase{"keyUnderTheRock", "liongaterock", {{"gaterockoverturned", 1}}, "images/onyxkeytaken.jpg", false},
        EntryCase{"keyTaken", "liongaterock", {{"gaterockoverturned", 1}, {"onyxkeyremove", 1}}, "images/onyxkeytaken.jpg", true},
        EntryCase{"bridgeUpFromAfar", "woodbridge", {}, "images/lionbridgedownafar.jpg", false},
        EntryCase{"bridgeDownFromAfar", "woodbridge", {{"lionleverpulled", 1}}, "images/lionbridgedownafar.jpg", true},
        EntryCase{"leverUp", "woodbridgelion", {}, "images/leverpulledimg.jpg", false},
        EntryCase{"leverPulled", "woodbridgelion", {{"lionleverpulled", 1}}, "images/leverpulledimg.jpg", true},
        EntryCase{"bridgeLowered", "woodbridgelion", {{"lionleverpulled", 1}}, "images/lionbridgeanim9.jpg", true},
        EntryCase{"bridgeClipHidden", "woodbridgelion", {{"lionleverpulled", 1}}, "images/lionbridgeanim1.jpg", false},
        EntryCase{"bottleThere", "woodbridgelion", {}, "images/bottlestrengthpickup.jpg", true},
        EntryCase{"bottleTaken", "woodbridgelion", {{"redbottleremove", 1}}, "images/bottlestrengthpickup.jpg", false},
        EntryCase{"chainsHidden", "woodbridgelion", {}, "images/chainanim1.jpg", false}),
    CaseName());

// --- the rain --------------------------------------------------------------------------

class FirstAreaRain : public ::testing::TestWithParam<const char*> {};

TEST_P(FirstAreaRain, IsTheLastObjectOfTheViewAndItsSoundPlaysUntilTheSceneIsLeft) {
  AreaGame g;
  // Taken before entering, because the rain sound starts with the scene and would otherwise fall
  // before the mark.
  const std::size_t mark = g.mark();
  g.enter(GetParam());
  const auto& children = g.view().children();
  ASSERT_FALSE(children.empty());
  // The cast gives null when the last child is some other kind of object, for example a picture
  // added after the rain; the assertion then stops the test before the group is used.
  auto* group = dynamic_cast<Group*>(children.back().get());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->size(), 2u);
  // The order inside the group counts as well: the splats come first, so the falling drops are
  // drawn over them.
  EXPECT_EQ(group->children()[0], g.engine().particles().get("splatsE1"));
  EXPECT_EQ(group->children()[1], g.engine().particles().get("rainE1"));
  EXPECT_TRUE(g.running("rainE1"));
  EXPECT_TRUE(g.running("splatsE1"));

  auto rain = g.plays(mark, "sounds/rain.wav");
  ASSERT_EQ(rain.size(), 1u);
  // The rain has to stay off the lower channels; the footsteps, for one, are expected on channel 3
  // in the exit tests.
  EXPECT_GE(rain[0].channel, 6);
  EXPECT_TRUE(g.h().audio().isActive(rain[0].channel));
  // Entering another scene has to stop the sound and remove both emitters, so that nothing of the
  // rain runs on in a scene without it.
  g.enter("map");
  EXPECT_FALSE(g.h().audio().isActive(rain[0].channel));
  EXPECT_EQ(g.engine().particles().emitterCount(), 0u);
}

// The scene name itself serves as the test name, which works because GoogleTest accepts letters
// and digits there.
INSTANTIATE_TEST_SUITE_P(RainyScenes, FirstAreaRain,
                         ::testing::Values("liongateafar", "liongate", "liongaterock", "woodbridge", "woodbridgelion",
                                           "woodbridgeclock"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FirstAreaRainView, TheJournalClipOfTheClockLiesRightBelowTheRain) {
  AreaGame g;
  g.enter("woodbridgeclock");
  const auto& children = g.view().children();
  // Guards the index below: with fewer than two children, size() - 2 would wrap around to a huge
  // unsigned number.
  ASSERT_GE(children.size(), 2u);
  auto* clip = dynamic_cast<Group*>(children[children.size() - 2].get());
  ASSERT_NE(clip, nullptr);
  ASSERT_FALSE(clip->children().empty());
  auto* first = dynamic_cast<Image*>(clip->children()[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->file, "images/journalanim1.png");
}

// The gate in the rain, kept as a test artifact, compared with the same frame drawn dry
// (the rain's two emitters hidden): the rain shows over the scene and the scene beneath it.
TEST(FirstAreaRainView, TheGateInTheRainShowsDropsOverTheSceneBeneath) {
  AreaGame g;
  g.enter("liongate");
  // Gives the emitters time to fill the view; a frame taken right on entry could hold too few
  // drops to pass the count of changed pixels.
  g.h().wait(1500);
  EXPECT_GT(g.engine().particles().particleCount(), 0u);
  std::filesystem::create_directories("build-artifacts");
  const std::string wet = "build-artifacts/liongate_rain.png", dry = "build-artifacts/liongate_dry.png";
  ASSERT_TRUE(g.engine().screenshot(wet));
  // Only the two emitters are hidden and no game time is waited between the screenshots, so a
  // difference between the frames comes from the rain and not from a scene that moved on.
  for (const char* name : {"rainE1", "splatsE1"}) {
    auto e = g.engine().particles().get(name);
    ASSERT_TRUE(e) << name;
    e->visible = false;
  }
  ASSERT_TRUE(g.engine().screenshot(dry));

  using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  // Reports a failed load with EXPECT and returns null, since the ASSERT macros cannot be used in
  // a function that returns a value. The caller asserts on both surfaces before touching them.
  // Converting to RGB888 gives four bytes per pixel, which the pixel reader below relies on.
  auto load = [](const std::string& file) {
    SurfacePtr png(IMG_Load(file.c_str()), SDL_FreeSurface);
    EXPECT_TRUE(png) << file;
    return SurfacePtr(png ? SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr, SDL_FreeSurface);
  };
  SurfacePtr a = load(wet), b = load(dry);
  ASSERT_TRUE(a && b);
  // The loops and the sample points below use these sizes as fixed numbers, so another size would
  // read wrong pixels or run past the end of the surface.
  ASSERT_EQ(a->w, 480);
  ASSERT_EQ(a->h, 320);
  auto rgb = [](SDL_Surface* s, int x, int y) {
    Uint8 r, gr, bl;
    // The pitch is in bytes, so dividing by 4 turns a row offset into pixels. With a pitch of
    // 1920, point (240, 300) is at index 300 * 1920 / 4 + 240 = 144240.
    SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &gr, &bl);
    return std::array<int, 3>{r, gr, bl};
  };
  int changed = 0, unchangedScene = 0, black = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) {
      const auto p = rgb(a.get(), x, y), q = rgb(b.get(), x, y);
      // The differences of the three channels are added up: two units in each channel give 6 and
      // still count as the same, while 3, 2 and 2 give 7 and count as changed.
      const bool same = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 6;
      changed += !same;
      // Rows from 270 down are left out because the bar is the same wet or dry. Its 50 rows hold
      // 24000 pixels, more than the 7680 asked for below, so counting them would let the check
      // pass even with the scene fully covered.
      unchangedScene += same && y < 270;  // above the bar
      // Counted in the dry frame, where no rain can hide a black cover still lying over the scene.
      if (q[0] + q[1] + q[2] == 0) ++black;
    }
  // 153600 pixels in all, so at least 7681 must be unchanged above the bar and at most 1535 may be
  // pure black.
  constexpr int kPixels = 480 * 320;
  EXPECT_GT(changed, 500) << "the rain is drawn";
  EXPECT_GT(unchangedScene, kPixels / 20) << "the scene shows between the drops";
  EXPECT_LT(black, kPixels / 100) << "the black cover is clear";
  // The HUD lies above the rain: the bar's middle and the map button are the same wet or dry.
  EXPECT_EQ(rgb(a.get(), 240, 300), rgb(b.get(), 240, 300)) << "the bar";
  // Compared exactly, without the tolerance used above: a single drop drawn over the button at
  // this point would fail.
  EXPECT_EQ(rgb(a.get(), 23, 24), rgb(b.get(), 23, 24)) << "the map button";
}

// --- the ways out ----------------------------------------------------------------------

struct ExitCase {
  const char* name;
  const char* scene;
  Stored stored;
  // The point tapped, which is the centre of the matching box in touchareas_test.cpp.
  float x, y;
  const char* target;
  const char* steps;  // null: no footsteps
};

class FirstAreaExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(FirstAreaExit, LeadsToItsSceneWithItsFootsteps) {
  const ExitCase& c = GetParam();
  AreaGame g(c.stored);
  g.enter(c.scene);
  const std::size_t mark = g.mark();
  g.tap(c.x, c.y);
  // Both footstep sounds are checked for each exit, so playing the wrong one fails just as playing
  // none does.
  for (const char* file : {"sounds/dirtsteps.mp3", "sounds/hardsteps.mp3"}) {
    auto plays = g.plays(mark, file);
    // The null test comes first, because comparing a string with a null pointer is undefined.
    if (c.steps && std::string(file) == c.steps) {
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].channel, 3);
    } else {
      EXPECT_TRUE(plays.empty()) << file;
    }
  }
  // The footsteps are checked right after the tap, but the scene name only once the game has
  // settled, so that a change still under way is not taken for the result.
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.engine().scenes().currentName(), c.target);
}

// The open gate and the way to the plates need their stored key, since without it a tap there does
// not lead on. The lion seen from the bridge is listed with the lever up and pulled because that
// exit must work in both states.
INSTANTIATE_TEST_SUITE_P(
    Scenes, FirstAreaExit,
    ::testing::Values(
        ExitCase{"afarGate", "liongateafar", {}, 222, 178, "liongate", "sounds/dirtsteps.mp3"},
        ExitCase{"gateRock", "liongate", {}, 136, 232, "liongaterock", nullptr},
        ExitCase{"gateOpen", "liongate", {{"liongateopen", 1}}, 258, 162, "woodbridge", "sounds/dirtsteps.mp3"},
        ExitCase{"bridgeClock", "woodbridge", {}, 405, 133, "woodbridgeclock", nullptr},
        ExitCase{"bridgeCathedral", "woodbridge", {}, 290, 141, "cathedral", "sounds/hardsteps.mp3"},
        ExitCase{"bridgeLion", "woodbridge", {}, 106, 163, "woodbridgelion", nullptr},
        ExitCase{"bridgeLionLowered", "woodbridge", {{"lionleverpulled", 1}}, 106, 163, "woodbridgelion", nullptr},
        ExitCase{"lionToPlates", "woodbridgelion", {{"lionleverpulled", 1}}, 207, 152, "woodbridgelionpuzzle", nullptr}),
    CaseName());

TEST(FirstAreaLeaving, TheBackArrowOfTheFirstSceneOnlyPlaysItsSound) {
  AreaGame g;
  g.enter("liongateafar");
  const std::size_t mark = g.mark();
  g.back();
  // A second of waiting gives a wrongly started scene change the time to show itself before the
  // name and the transition flag are read.
  g.h().wait(1000);
  EXPECT_EQ(g.plays(mark, "sounds/back.mp3").size(), 1u);
  EXPECT_EQ(g.engine().scenes().currentName(), "liongateafar");
  EXPECT_EQ(g.state().transitioninprogress, 0);
}

TEST(FirstAreaLeaving, FootstepsNeverStartedAreFreedWithTheirScene) {
  AreaGame g;
  g.enter("woodbridge");
  // Set after entry, so only what is freed on leaving the bridge counts. The back arrow is not the
  // cathedral exit, which is the one that plays hardsteps.mp3, so the sound must be freed without
  // having been played.
  const std::size_t mark = g.mark();
  g.back();
  g.h().settle();
  ASSERT_EQ(g.engine().scenes().currentName(), "liongate");
  bool freed = false;
  for (const AudioEvent& e : g.h().eventsSince(mark, AudioEvent::Kind::Free)) freed = freed || e.file == "sounds/hardsteps.mp3";
  EXPECT_TRUE(freed);
}

// --- the gate --------------------------------------------------------------------------

class LionGateShut : public ::testing::TestWithParam<const char*> {};

TEST_P(LionGateShut, SaysItIsLockedWithoutTheOnyxKeyEveryTime) {
  const std::string selected = GetParam();
  Stored s{{"items[1]", std::string("chainhook")}, {"chainhookpickup", 1}, {"chainhookremove", 1}};
  AreaGame g(s);
  g.enter("liongate");
  if (!selected.empty()) g.tapIcon(Item::chainhook);
  // Makes sure the selection really took effect; otherwise the case with an item would silently
  // repeat the one without.
  ASSERT_EQ(g.state().chainhookselected, selected.empty() ? 0 : 1);
  const std::size_t mark = g.mark();
  g.tap(258, 162);
  g.h().wait(1000);
  // The second tap proves that the refusal is not a one-time message: two taps must give two popup
  // sounds.
  g.tap(258, 162);
  EXPECT_EQ(g.plays(mark, kPopup).size(), 2u);
  EXPECT_EQ(g.state().hud.popuptext->text, "The gate is locked.");
  EXPECT_EQ(g.state().liongateopen, 0);
  // The wrong item must not be used up by trying it on the gate.
  EXPECT_EQ(g.state().chainhookpickup, 1);
  EXPECT_EQ(g.engine().scenes().currentName(), "liongate");
}

INSTANTIATE_TEST_SUITE_P(Selection, LionGateShut, ::testing::Values("", "chainhook"),
                         [](const auto& info) { return std::string(*info.param ? "AnotherItem" : "NoItem"); });

TEST(LionGate, TheOpeningTapStaysAndTheNextWalksOnEvenWhileTheClipRuns) {
  AreaGame g({{"items[3]", std::string("onyxkey")}, {"onyxkeypickup", 1}, {"onyxkeyremove", 1}});
  g.enter("liongate");
  g.tapIcon(Item::onyxkey);
  const std::size_t mark = g.mark();
  g.tap(258, 162);
  EXPECT_EQ(g.plays(mark, "sounds/gate.mp3").size(), 1u);
  // The state changes with the tap itself, not at the end of the clip, which is what lets the
  // second tap walk on early.
  EXPECT_EQ(g.state().liongateopen, 1);
  EXPECT_EQ(g.state().onyxkeypickup, 0);
  // The key leaves the bar, but onyxkeyremove stays 1. That flag keeps the key from lying under
  // the rock again on a later visit.
  EXPECT_EQ(g.state().onyxkeyremove, 1);
  EXPECT_EQ(g.state().items[3], "none");
  EXPECT_FALSE(g.state().hud.icon(Item::onyxkey)->visible);
  EXPECT_TRUE(g.plays(mark, "sounds/dirtsteps.mp3").empty());
  EXPECT_FALSE(g.game().locked());
  g.h().wait(300);
  // After 300 ms the last picture is not up yet, which proves that the next tap really lands while
  // the clip is running.
  EXPECT_FALSE(g.drawn("images/gateanim6.jpg"));
  g.tap(258, 162);
  EXPECT_EQ(g.plays(mark, "sounds/dirtsteps.mp3").size(), 1u);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.engine().scenes().currentName(), "woodbridge");
}

// --- the rock --------------------------------------------------------------------------

TEST(LionGateRock, TurnsOverWithAnyItemSelectedAndTheNextTapTakesTheKeyOnce) {
  // The chain hook fills slot 1, so the key is expected in slot 2 further down.
  AreaGame g({{"items[1]", std::string("chainhook")}, {"chainhookpickup", 1}, {"chainhookremove", 1}});
  g.enter("liongaterock");
  g.tapIcon(Item::chainhook);
  std::size_t mark = g.mark();
  g.tap(207, 129);
  EXPECT_EQ(g.state().gaterockoverturned, 1);
  EXPECT_EQ(g.plays(mark, "sounds/stone.mp3").size(), 1u);
  EXPECT_EQ(g.state().onyxkeypickup, 0);
  // Long enough for the clip to reach its last picture, so the next tap finds the rock fully
  // turned.
  g.h().wait(200);
  EXPECT_TRUE(g.drawn("images/gaterockanim2.jpg"));

  g.tap(207, 129);
  EXPECT_EQ(g.state().items[2], "onyxkey");
  EXPECT_TRUE(g.drawn("images/onyxkeytaken.jpg"));
  // A fresh mark leaves out the stone and pickup sounds of the first two taps; the third must add
  // neither.
  mark = g.mark();
  g.tap(207, 129);
  EXPECT_TRUE(g.plays(mark, "sounds/pickup.mp3").empty());
  EXPECT_TRUE(g.plays(mark, "sounds/stone.mp3").empty());
  EXPECT_EQ(g.state().items[3], "none");
}

// A later visit: the rock already overturned shows its last frame and gives the key at
// the first tap; once the key is taken (held or used on the gate) taps do nothing.
struct RockVisitCase {
  const char* name;
  Stored stored;
  // In the table this is true only where onyxkeyremove is not stored.
  bool takesKey;
};

class LionGateRockLaterVisit : public ::testing::TestWithParam<RockVisitCase> {};

TEST_P(LionGateRockLaterVisit, TheFirstTapTakesTheKeyOnlyWhileItLiesThere) {
  const RockVisitCase& c = GetParam();
  AreaGame g(c.stored);
  g.enter("liongaterock");
  EXPECT_TRUE(g.drawn("images/gaterockanim2.jpg"));
  // Read before the tap, so the cases without a key to take can show that the slot was left as it
  // was.
  const std::string slot1 = g.state().items[1];
  const std::size_t mark = g.mark();
  g.tap(207, 129);
  EXPECT_TRUE(g.plays(mark, "sounds/stone.mp3").empty());
  EXPECT_EQ(g.plays(mark, "sounds/pickup.mp3").size(), c.takesKey ? 1u : 0u);
  // Holds in all three cases: the tap sets it where the key still lies there, and the others start
  // with it stored.
  EXPECT_EQ(g.state().onyxkeyremove, 1);
  EXPECT_EQ(g.state().items[1], c.takesKey ? std::string("onyxkey") : slot1);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_TRUE(g.drawn("images/onyxkeytaken.jpg"));
}

// The last two cases differ in whether the key is still held, and both refuse it. A scene that
// looked at onyxkeypickup would wrongly offer the key again after it was used on the gate.
INSTANTIATE_TEST_SUITE_P(
    ByKey, LionGateRockLaterVisit,
    ::testing::Values(
        RockVisitCase{"keyUnderTheRock", {{"gaterockoverturned", 1}}, true},
        RockVisitCase{"keyHeld",
                      {{"gaterockoverturned", 1}, {"onyxkeyremove", 1}, {"onyxkeypickup", 1}, {"items[1]", std::string("onyxkey")}},
                      false},
        RockVisitCase{"keyUsedOnTheGate", {{"gaterockoverturned", 1}, {"onyxkeyremove", 1}, {"liongateopen", 1}}, false}),
    CaseName());

TEST(LionGateRock, AFullBarLeavesTheKeyUnderTheRock) {
  AreaGame g(withFullBar({{"gaterockoverturned", 1}}));
  g.enter("liongaterock");
  g.tap(207, 129);
  EXPECT_EQ(g.state().onyxkeypickup, 0);
  // Had this been set, the key would be gone for good without ever reaching the bar.
  EXPECT_EQ(g.state().onyxkeyremove, 0);
  EXPECT_FALSE(g.drawn("images/onyxkeytaken.jpg"));
  EXPECT_EQ(g.state().hud.popuptext->text, "Your bag is full.");
}

// --- the lion and its lever ------------------------------------------------------------

// Without the chain hook selected (none, or another item) the lever stays out of reach
// and nothing is used up.
class LionLeverOutOfReach : public ::testing::TestWithParam<bool> {};

TEST_P(LionLeverOutOfReach, SaysSoAndUsesNothing) {
  const bool another = GetParam();
  // Both items are held in both cases, so merely carrying the chain hook must not be enough; it
  // has to be selected.
  AreaGame g({{"items[1]", std::string("chainhook")}, {"chainhookpickup", 1}, {"chainhookremove", 1},
              {"items[2]", std::string("onyxkey")}, {"onyxkeypickup", 1}, {"onyxkeyremove", 1}});
  g.enter("woodbridgelion");
  if (another) g.tapIcon(Item::onyxkey);
  ASSERT_EQ(g.state().onyxkeyselected, another ? 1 : 0);
  const std::size_t mark = g.mark();
  g.tap(83, 171);
  EXPECT_EQ(g.plays(mark, kPopup).size(), 1u);
  EXPECT_EQ(g.state().hud.popuptext->text, "The lever is out of reach.");
  EXPECT_TRUE(g.plays(mark, "sounds/bridgelever.mp3").empty());
  EXPECT_EQ(g.state().lionleverpulled, 0);
  EXPECT_EQ(g.state().chainhookpickup, 1);
  EXPECT_EQ(g.state().onyxkeypickup, 1);
  EXPECT_FALSE(g.drawn("images/chainanim1.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Selection, LionLeverOutOfReach, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AnotherItem" : "NoItem"); });

TEST(LionLever, LeavingDuringTheTimelineCancelsItsStepsAndTheEndStateShowsOnReturn) {
  AreaGame g({{"items[1]", std::string("chainhook")}, {"chainhookpickup", 1}, {"chainhookremove", 1}});
  g.enter("woodbridgelion");
  g.tapIcon(Item::chainhook);
  g.tap(83, 171);
  // Already set while both timers below are still pending, so leaving early loses nothing: the
  // pull is recorded before its steps play out.
  ASSERT_EQ(g.state().lionleverpulled, 1);
  EXPECT_TRUE(g.pending(Registry::timerStash, "onTouchlevera"));
  EXPECT_TRUE(g.pending(Registry::timerStash, "onTouchleverb"));
  // The lever counts as pulled at once, so the lion already leads on.
  g.h().wait(100);
  g.tap(207, 152);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.engine().scenes().currentName(), "woodbridgelionpuzzle");
  EXPECT_FALSE(g.pending(Registry::timerStash, "onTouchleverb"));
  // Coming back builds the scene from the stored key alone, so it must show the lowered bridge and
  // the pulled lever although the timeline was cut short, with no chain left hanging.
  g.enter("woodbridgelion");
  EXPECT_TRUE(g.drawn("images/leverpulledimg.jpg"));
  EXPECT_TRUE(g.drawn("images/lionbridgeanim9.jpg"));
  EXPECT_FALSE(g.drawn("images/chainanim1.jpg"));
  EXPECT_FALSE(g.drawn("images/chainanim2.jpg"));
}

TEST(LionLever, APulledLeverTakesNoMoreTouches) {
  // The hook is held and selected, the very condition that would work a lever still up, so only
  // the stored lionleverpulled can be what turns the touch away.
  AreaGame g({{"lionleverpulled", 1}, {"items[1]", std::string("chainhook")}, {"chainhookpickup", 1}});
  g.enter("woodbridgelion");
  g.tapIcon(Item::chainhook);
  const std::size_t mark = g.mark();
  g.tap(83, 171);
  EXPECT_TRUE(g.plays(mark, "sounds/bridgelever.mp3").empty());
  EXPECT_TRUE(g.plays(mark, kPopup).empty());
  EXPECT_EQ(g.state().chainhookpickup, 1);
}

// The parameter says whether the lever is already pulled; the bottle must not depend on it.
class RedBottle : public ::testing::TestWithParam<bool> {};

TEST_P(RedBottle, IsTakenBeforeOrAfterTheLeverAndIsGoneForGood) {
  AreaGame g({{"lionleverpulled", GetParam() ? 1 : 0}});
  g.enter("woodbridgelion");
  g.tap(396, 193);
  EXPECT_EQ(g.state().redbottlepickup, 1);
  EXPECT_EQ(g.state().items[1], "redbottle");
  const std::size_t mark = g.mark();
  g.tap(396, 193);
  EXPECT_TRUE(g.plays(mark, "sounds/pickup.mp3").empty());
  // The scene is left before the saved value is read, so the bottle must be on record by then.
  g.enter("woodbridge");
  EXPECT_EQ(g.h().saved("redbottleremove"), storedNumber(1));
  // Poured at the red pond: no longer held, still gone from the lion.
  g.state().write(Key::redbottlepickup, 0);
  // The slot is cleared together with the pickup flag so that the bar and the flag agree. What
  // remains is redbottleremove, and that alone has to keep the bottle hidden.
  g.state().writeSlot(1, "none");
  g.enter("woodbridgelion");
  EXPECT_FALSE(g.drawn("images/bottlestrengthpickup.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Lever, RedBottle, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Pulled" : "NotPulled"); });

TEST(RedBottleFullBar, LeavesItLying) {
  AreaGame g(withFullBar({}));
  g.enter("woodbridgelion");
  g.tap(396, 193);
  // With no free slot the bottle must not be marked as gone, or the player could never take it
  // later.
  EXPECT_EQ(g.state().redbottleremove, 0);
  EXPECT_TRUE(g.drawn("images/bottlestrengthpickup.jpg"));
}

// --- the clock -------------------------------------------------------------------------

TEST(BridgeClock, EveryTouchShowsTheTimeAgain) {
  AreaGame g({{"journalclock", 1}});
  g.enter("woodbridgeclock");
  const std::size_t mark = g.mark();
  // Three taps must give three popup sounds, so neither an earlier showing nor the stored
  // journalclock key may silence a later one.
  for (int n = 0; n < 3; ++n) {
    g.tap(311, 146);
    g.h().wait(500);
  }
  EXPECT_EQ(g.plays(mark, kPopup).size(), 3u);
  EXPECT_EQ(g.state().hud.popuptext->text, "The clock reads ten past four.");
}

}  // namespace
}  // namespace sk::game::testing
