// A change of screen in virtual time (lock and cover at 0, 350, 400 and 800 ms), the
// skeleton's console lines and steps, and the touch-handler rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/asset_images.h"
#include "game/shell/scene.h"
#include "game/shell/screen_pictures.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {
namespace {

// gtest makes a new fixture for each test, so each starts with its own harness. at() counts from
// mark: a test calls markNow() just before the tap whose timeline it follows, or the times would
// count from zero on a clock that has already moved on.
class SceneChange : public ::testing::Test {
 protected:
  // Runs frames until `ms` milliseconds after the mark.
  void at(int ms) {
    while (h.engine().time().now() < mark + sk::ms(ms)) h.engine().step();
  }
  void markNow() { mark = h.engine().time().now(); }

  GameHarness h{shellOnly()};
  Micros mark = 0;
};

TEST_F(SceneChange, BackArrowTimeline) {
  ASSERT_TRUE(h.goToScene(3));
  const float backX = 35, backY = 296;
  markNow();
  h.tap(backX, backY);
  const auto& fade = h.state().hud.transitionfade;
  EXPECT_EQ(h.state().transitioninprogress, 1);
  EXPECT_FLOAT_EQ(fade->alpha, 0);

  // 333 ms is just short of the full cover at 350, so alpha must be near 1 but not there. The
  // sample at 366 falls between full cover and the swap at 400: the fade is opaque while the old
  // screen is still current.
  at(333);
  EXPECT_GT(fade->alpha, 0.9f);
  EXPECT_LT(fade->alpha, 1.0f);
  at(366);
  EXPECT_FLOAT_EQ(fade->alpha, 1);
  EXPECT_EQ(h.engine().scenes().currentName(), "liongaterock");

  // Counting the lines already printed keeps the earlier goToScene(3), which changes screens too,
  // out of the search below.
  const std::size_t before = h.console().lines().size();
  at(400);
  EXPECT_EQ(h.engine().scenes().currentName(), "liongate");
  EXPECT_EQ(h.state().scene, 2);
  auto lines = h.linesSince(before);
  auto exitLine = std::find(lines.begin(), lines.end(), "1: exitScene event");
  auto createLine = std::find(lines.begin(), lines.end(), "1: createScene event");
  // These two must stop the test: the checks below step from createLine to its neighbours, which
  // means nothing if the line was not found.
  ASSERT_NE(exitLine, lines.end());
  ASSERT_NE(createLine, lines.end());
  EXPECT_LT(exitLine, createLine);
  EXPECT_EQ(*(createLine - 1), "");
  EXPECT_EQ(*(createLine + 1), "1: enterScene event");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "((destroying title view))"), 1);
  EXPECT_EQ(h.state().transitioninprogress, 1);

  // The new screen has been current since 400, but the lock is held until the cover is gone. Both
  // are let go together at 800, so 766 must still find the lock taken and some cover left.
  at(766);
  EXPECT_EQ(h.state().transitioninprogress, 1);
  EXPECT_GT(fade->alpha, 0);
  at(800);
  EXPECT_EQ(h.state().transitioninprogress, 0);
  EXPECT_FLOAT_EQ(fade->alpha, 0);
}

TEST_F(SceneChange, TwoTapsOnTheMapButtonGiveOneSoundAndOneChange) {
  ASSERT_TRUE(h.goToScene(5));
  // This mark is an index into the audio events and hides the fixture's mark, which is a time.
  const std::size_t mark = h.audio().events().size();
  const int changes = h.engine().scenes().changes();
  h.tap(23, 24);
  h.wait(100);
  // The second tap comes 100 ms after the first, well inside the 800 ms of the lock, so it must
  // add neither a sound nor a change.
  h.tap(23, 24);
  ASSERT_TRUE(h.settle());
  auto plays = h.eventsSince(mark, AudioEvent::Kind::Play);
  EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const AudioEvent& e) { return e.file == "sounds/menu.mp3"; }), 1);
  EXPECT_EQ(h.engine().scenes().changes(), changes + 1);
  EXPECT_EQ(h.engine().scenes().currentName(), "map");
  // The map has no scene number of its own, so the state keeps 5, the scene the player came from.
  EXPECT_EQ(h.state().scene, 5);
}

TEST_F(SceneChange, MenuButtonSwitchesTheMusicAtTheTapAndTakesNoSecondTouch) {
  ASSERT_TRUE(h.goToScene(12));
  h.game().titletogame();
  h.tap(452, 297);
  // These checks follow the tap with no wait, so the music must have changed with the touch itself
  // and not with the swap of screens 400 ms later.
  EXPECT_TRUE(h.console().contains("title music is playing"));
  EXPECT_EQ(h.engine().audio().playing(1)->file, "sounds/title.mp3");
  EXPECT_FALSE(h.state().hud.menutouch->hitTestable);
  // The second touch, during the fade: no second menu sound and one change only.
  const std::size_t mark = h.audio().events().size();
  // Taken after the first tap but before its swap at 400 ms. The one change expected below is
  // therefore the first tap's, and a change from the second would make it two.
  const int changes = h.engine().scenes().changes();
  h.wait(100);
  h.tap(452, 297);
  // Both marks were set after the first tap, so its own menu sound is not counted and 0 is the
  // right number here.
  auto plays = h.eventsSince(mark, AudioEvent::Kind::Play);
  EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const AudioEvent& e) { return e.file == "sounds/menu.mp3"; }), 0);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
  EXPECT_EQ(h.engine().scenes().changes(), changes + 1);
}

TEST_F(SceneChange, GameScenesShowTheBarAndOtherScreensHideIt) {
  ASSERT_TRUE(h.goToScene(9));
  const Hud& hud = h.state().hud;
  EXPECT_FLOAT_EQ(hud.uibar->alpha, 1);
  EXPECT_TRUE(hud.backtouch->hitTestable);
  ASSERT_TRUE(h.goTo("hints"));
  EXPECT_FLOAT_EQ(hud.uibar->alpha, 0);
  EXPECT_FALSE(hud.backtouch->hitTestable);
  // The number outlives the visit to the hints. The back arrow at the end relies on it: 9 leads
  // back to cathedralshack.
  EXPECT_EQ(h.state().scene, 9);
  // A tap where the hint button would be is not the HUD's: no menu sound, no change.
  const std::size_t mark = h.audio().events().size();
  h.tap(457, 24);
  // Only the menu sound is ruled out, so another sound played by the hint screen would not fail
  // the test.
  for (const AudioEvent& e : h.eventsSince(mark, AudioEvent::Kind::Play)) EXPECT_NE(e.file, "sounds/menu.mp3");
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "hints");
  h.tap(72, 260);  // the hint screen's back arrow
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "cathedralshack");
}

TEST_F(SceneChange, HeldItemIconsShowOnlyInGameScenes) {
  // The slot and the pickup flag are written as a pair, since a held item has both. The mallet
  // gets neither and serves as the counter-example.
  h.state().writeSlot(1, "citrine");
  h.state().write(Key::citrinepickup, 1);
  ASSERT_TRUE(h.goToScene(18));
  EXPECT_TRUE(h.state().hud.icon(Item::citrine)->visible);
  EXPECT_FALSE(h.state().hud.icon(Item::mallet)->visible);
  ASSERT_TRUE(h.goTo("map"));
  EXPECT_FALSE(h.state().hud.icon(Item::citrine)->visible);
  // 18 stays in the state while the map is up, which is how the back arrow finds
  // cathedralshackchest and the icon comes out again.
  EXPECT_EQ(h.state().scene, 18);
  h.tap(72, 260);  // the map's back arrow
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "cathedralshackchest");
  EXPECT_TRUE(h.state().hud.icon(Item::citrine)->visible);
}

// A screen whose one hotspot counts its touches, to watch the handler rule.
class Counter : public GameScene {
 public:
  // The name is that of a real screen, so the test can reach this one by the usual route once it
  // is registered in its place.
  explicit Counter(Game& g) : GameScene(g, "liongate") {}
  // Static because the test registers the type and never holds the object that gets built. The
  // counts outlive the screen, so the test must zero them before it begins.
  static inline int acted = 0;
  static inline int beganBeneath = 0, otherBeneath = 0;

 protected:
  // The raw rectangle is made first and with the same bounds, so it lies under the hotspot and
  // sees exactly the touches the hotspot lets through.
  void build() override {
    auto under = game().engine().stage().newRect(&view(), 240, 160, 100, 100);
    touchableRaw(under, [](DisplayObject&, const TouchEvent& e) {
      // The conditional picks one of the two counters and the increment applies to that one: Began
      // goes to beganBeneath, any other phase to otherBeneath.
      ++(e.phase == TouchEvent::Phase::Began ? beganBeneath : otherBeneath);
      return true;
    });
    hotspot(240, 160, 100, 100, [](const TouchEvent&) { ++acted; });
  }
};

TEST(SceneSkeleton, HotspotActsOnBeganOnlyOnceTheLockIsFreeAndSwallowsIt) {
  // Start-up is held back so that the test's screen is registered under the name before anything
  // runs.
  GameHarness h(shellOnly(Launch{.start = false}));
  h.game().screens().add<Counter>("liongate");
  h.start();
  Counter::acted = Counter::beganBeneath = Counter::otherBeneath = 0;
  ASSERT_TRUE(h.settle());
  ASSERT_TRUE(h.game().gotoScreen("liongate"));
  h.wait(400);  // the screen is built; its lock release is still pending
  ASSERT_EQ(h.engine().scenes().currentName(), "liongate");
  h.tap(240, 160);
  EXPECT_EQ(Counter::acted, 0);
  EXPECT_EQ(Counter::beganBeneath, 0);  // "began" is swallowed even while locked
  EXPECT_EQ(Counter::otherBeneath, 1);  // "ended" passes on to what lies beneath
  // 400 and 400 more make 800 ms since the change was asked for, the moment the lock is released,
  // so the same tap now acts.
  h.wait(400);
  h.tap(240, 160);
  EXPECT_EQ(Counter::acted, 1);
  EXPECT_EQ(Counter::beganBeneath, 0);
  h.touch(TouchEvent::Phase::Moved, 240, 160);
  EXPECT_EQ(Counter::acted, 1);
  // Three events have passed through: the "ended" of each of the two taps and this "moved". No
  // "began" is among them.
  EXPECT_EQ(Counter::otherBeneath, 3);
}

// A screen that follows the per-frame event, as the lightning of the kingdom gate does.
class Ticker : public GameScene {
 public:
  explicit Ticker(Game& g) : GameScene(g, "kingdomgate") {}
  static inline int ticks = 0;

 protected:
  // The listener is only registered here; the skeleton starts it on enter and drops it on exit, so
  // build() needs no matching removal.
  void build() override {
    onEachFrame([] { ++ticks; });
  }
};

TEST(SceneSkeleton, APerFrameListenerRunsFromEnterToExitOnly) {
  GameHarness h(shellOnly(Launch{.start = false}));
  h.game().screens().add<Ticker>("kingdomgate");
  h.start();
  Ticker::ticks = 0;
  ASSERT_TRUE(h.goTo("kingdomgate"));
  // Only more than zero, because the count depends on how many frames the change of screen takes.
  EXPECT_GT(Ticker::ticks, 0);
  ASSERT_TRUE(h.goTo("cathedral"));
  // Read once the next screen is up. Had the listener outlived its screen, the 500 ms of frames
  // below would raise the count.
  const int atExit = Ticker::ticks;
  h.wait(500);
  EXPECT_EQ(Ticker::ticks, atExit);
}

TEST(SceneSkeleton, UnknownScreensAreRefusedBeforeTheFade) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.settle());
  // The name is checked before the lock and the cover are touched. A refusal after that point
  // would leave the player locked under a cover with no screen to lift it.
  EXPECT_FALSE(h.game().fadetoscene("nowhere", Registry::transitionStash, "x"));
  EXPECT_EQ(h.state().transitioninprogress, 0);
  EXPECT_FLOAT_EQ(h.state().hud.transitionfade->alpha, 0);
  EXPECT_TRUE(h.console().contains("fadetoscene: no screen named \"nowhere\"; staying"));
}

TEST(SceneSkeleton, TemplateIsABlankGameSceneWithoutANumber) {
  GameHarness h{shellOnly()};
  ASSERT_TRUE(h.goToScene(7));
  ASSERT_TRUE(h.goTo("template"));
  // Like the map, the template leaves the number alone, yet unlike the map it shows the bar: being
  // a game scene does not depend on having a number.
  EXPECT_EQ(h.state().scene, 7);
  EXPECT_FLOAT_EQ(h.state().hud.uibar->alpha, 1);
  bool background = false;
  h.engine().stage().forEachDrawn([&](const DisplayObject& o) {
    // The kind is tested before the cast, and && stops there for anything else, so only images are
    // read as Image.
    if (o.kind == DisplayObject::Kind::Image && static_cast<const Image&>(o).file == "images/scene1bg.jpg")
      background = true;
  });
  EXPECT_TRUE(background);
}

TEST(Screens, EveryScreenOfTheTablesIsRegisteredAndReachable) {
  // The full harness rather than shellOnly(), since the test visits every screen in the tables.
  GameHarness h;
  ASSERT_TRUE(h.settle());
  for (std::string_view name : allScreens()) {
    EXPECT_TRUE(h.engine().scenes().has(std::string(name))) << name;
    ASSERT_TRUE(h.goTo(std::string(name))) << name;
    EXPECT_EQ(h.engine().scenes().currentName(), name);
    // 0 means the screen has no number; the state then keeps the last scene's, so there is nothing
    // to compare.
    if (int n = sceneNumberOf(name)) {
      EXPECT_EQ(h.state().scene, n);
    }
  }
}

// The target's pictures start decoding as the change is asked for, while the old screen
// fades out: before the target's create, and kept through it.
TEST_F(SceneChange, TheTargetsPicturesDecodeFromTheTapBeforeItsCreate) {
  ASSERT_TRUE(h.goToScene(3));
  AssetImages& images = h.engine().images();
  images.setPreloader([](const std::string&) { return false; });  // as a window's renderer
  // Empties the list of requests left by the way to scene 3, so the next takeWanted() returns only
  // what the tap asked for.
  images.takeWanted();
  const std::uint64_t changes = images.changes();
  markNow();
  h.tap(35, 296);  // the back arrow: to liongate
  std::vector<std::string> wanted = images.takeWanted();
  EXPECT_EQ(h.engine().scenes().currentName(), "liongaterock");
  // Asking for pictures ahead must not count as a change to the images.
  EXPECT_EQ(images.changes(), changes) << "decoded only once the screen was made";
  // The gate's background and the frames of its opening.
  for (const char* file : {"images/castlegateclose.jpg", "images/gateanim1.jpg", "images/gateanim6.jpg"})
    EXPECT_NE(std::find(wanted.begin(), wanted.end(), file), wanted.end()) << file;
  // Equality of the whole list checks the order as well, and that nothing else was asked for.
  EXPECT_EQ(wanted, screenPictures("liongate"));
  ASSERT_FALSE(wanted.empty());
  EXPECT_EQ(wanted.front(), "images/castlegateclose.jpg") << "what the first frame draws goes first";

  at(400);
  ASSERT_EQ(h.engine().scenes().currentName(), "liongate");
  for (const std::string& file : wanted) {
    SCOPED_TRACE(file);
    // Decoding does not follow the virtual clock, so at(400) says nothing about whether it is
    // done. The loop waits for it, and gives up after 100 rounds so that a dropped picture fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 100 && !images.decodedAhead(file); ++i) images.awaitFinished(images.finished(), 10);
    EXPECT_TRUE(images.decodedAhead(file)) << "dropped at the screen's create";
  }
  images.setPreloader({});
}

}  // namespace
}  // namespace sk::game::testing
