// The title: Start or Continue by the saved scene number with the music each way, the
// buttons acting from 400 ms on while still sliding, one tap per visit, the slide, the
// pulse and the fog that the title alone clears on leaving.
#include "engine/particles/particles.h"
#include "game/shell/navigation.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

// These tests launch a game, with a stored scene number where it matters, and follow the title's
// buttons, music and animations by time. atTitle only launches; the caller still has to get past
// the splash with leaveSplash. Other tests jump there with goTo, which returns about 400 ms into
// the title, so a wait of 600 afterwards means 1000 ms of its animation. The expected positions
// and sizes rest on that offset.
GameHarness atTitle(int scene) {
  return GameHarness(Launch{.stored = {{"scene", StoreValue(std::int64_t(scene))}}});
}

struct Resume {
  int scene;
  const char* screen;
  const char* music;
};
// Scene 0 is a new game: it leads to the intro and keeps the title music. The other rows are saved
// games, which go to their own screen with the background music.
const Resume kResumes[] = {
    {0, "introone", "sounds/title.mp3"},
    {1, "liongateafar", "sounds/background.mp3"},
    {2, "liongate", "sounds/background.mp3"},
    {24, "bridgealtar", "sounds/background.mp3"},
    {94, "templezenstone", "sounds/background.mp3"},
};

TEST(Title, StartOrContinueLeadsToTheSavedSceneWithItsMusic) {
  for (const Resume& r : kResumes) {
    SCOPED_TRACE("scene " + std::to_string(r.scene));
    GameHarness h = atTitle(r.scene);
    leaveSplash(h);
    h.wait(600);
    Engine& e = h.engine();
    EXPECT_EQ(shown(picture(e, "images/titlestart.png")), r.scene == 0);
    EXPECT_EQ(shown(picture(e, "images/titlecontinue.png")), r.scene > 0);

    const std::size_t plays = h.audio().events().size();
    h.tap(380, 135);
    EXPECT_EQ(playsOf(h, plays, "sounds/confirm.mp3").size(), 1u);
    // The music switches at the tap, before the screen changes.
    EXPECT_EQ(onChannel(e, 1), r.music);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(e.scenes().currentName(), r.screen);
    EXPECT_EQ(onChannel(e, 1), r.music);
  }
}

TEST(Title, WhileContinueShowsTheStartPictureTakesTheTouch) {
  GameHarness h = atTitle(5);
  leaveSplash(h);
  h.wait(1600);  // Start back at 116 x 38, Continue at 104 x 36
  Engine& e = h.engine();
  // The pulse takes Start between 104 and 116 wide, so its width is checked first. At 116 it
  // reaches to x 438 and Continue, 104 wide, only to 432; the tap at 436 falls between the two.
  ASSERT_NEAR(picture(e, "images/titlestart.png")->w, 116, 0.01);
  h.tap(380 + 56, 135);  // beside Continue, inside the invisible Start
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(e.scenes().currentName(), std::string(*scenenumber(5)));
}

// y is the height to tap at; x is read from the picture itself, because the button is still
// moving.
struct Button {
  const char* name;
  const char* file;
  float y;
  const char* target;
};
const Button kButtons[] = {
    {"Options", "images/titleoptions.png", 200, "options"},
    {"How to Play", "images/titlehowtoplay.png", 265, "howtoplay"},
    {"More Games", "images/titlemoregames.png", 270, "moregames"},
};

TEST(Title, ButtonsActFrom400MsOnWhileStillSliding) {
  for (const Button& b : kButtons) {
    SCOPED_TRACE(b.name);
    GameHarness h;
    ASSERT_TRUE(h.goTo("title"));
    h.wait(200);  // 600 ms into the slide
    auto pic = picture(h.engine(), b.file);
    ASSERT_TRUE(pic);
    // The slide eases out quadratically: at 0.6 of its time it has covered 1 - 0.4 * 0.4 = 0.84 of
    // the way. More Games comes from the left and is at 68, the others from the right and are at
    // 428.
    EXPECT_NEAR(pic->x, std::string(b.target) == "moregames" ? -100 + 200 * 0.84 : 680 - 300 * 0.84, 0.01);
    h.tap(pic->x, b.y);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.engine().scenes().currentName(), b.target);
  }
}

TEST(Title, ATapInTheFirst400MsDoesNothing) {
  GameHarness h;
  // goTo would wait for the lock to be released, and the lock is what this test needs.
  ASSERT_TRUE(h.game().gotoScreen("title"));
  h.wait(400 + 300);  // the change, then 300 ms of the title
  ASSERT_EQ(h.engine().scenes().currentName(), "title");
  ASSERT_EQ(h.state().transitioninprogress, 1);
  const std::size_t plays = h.audio().events().size();
  auto options = picture(h.engine(), "images/titleoptions.png");
  // Tapping at the picture's present position makes sure that the lock stops the tap, not a miss.
  h.tap(options->x, options->y);
  EXPECT_TRUE(playsOf(h, plays, "sounds/confirm.mp3").empty());
  // The extra second would bring out a change that had only been delayed.
  h.wait(1000);
  EXPECT_EQ(h.engine().scenes().currentName(), "title");
}

TEST(Title, OneButtonActsPerVisitAndTheNextVisitStartsAfresh) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("title"));
  h.wait(600);
  const std::size_t lines = h.console().lines().size();
  const std::size_t plays = h.audio().events().size();
  // No frame runs between these three taps, so the first must block the others at once and not
  // from the next frame on.
  h.tap(380, 200);  // Options
  h.tap(380, 135);  // Start, in the same frame
  h.tap(380, 265);  // How to Play
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "options");
  EXPECT_EQ(changesTo(h, lines, "introone") + changesTo(h, lines, "howtoplay"), 0);
  EXPECT_EQ(playsOf(h, plays, "sounds/confirm.mp3").size(), 1u);

  h.tap(72, 260);  // back to the title
  ASSERT_TRUE(h.settle());
  h.wait(600);
  // How to Play was refused on the last visit; that it works now shows that the block is lifted
  // when the title is entered again.
  h.tap(380, 265);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.engine().scenes().currentName(), "howtoplay");
}

TEST(Title, SlidesInPulsesAndSlidesOutWhenAButtonActs) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("title"));
  h.wait(600);  // 1000 ms: in place, the first pulse half done
  Engine& e = h.engine();
  auto start = picture(e, "images/titlestart.png");
  auto options = picture(e, "images/titleoptions.png");
  auto logo = picture(e, "images/gametitle.png");
  auto more = picture(e, "images/titlemoregames.png");
  auto glow = picture(e, "images/titlescreenwindow.jpg");
  EXPECT_EQ((std::array{start->x, options->x, logo->y, more->x}), (std::array{380.0f, 380.0f, 70.0f, 100.0f}));
  EXPECT_EQ((std::array{start->w, start->h, options->w, more->w}), (std::array{104.0f, 34.0f, 95.0f, 139.0f}));
  EXPECT_FLOAT_EQ(glow->alpha, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(picture(e, "images/titleselectionbg.png", i)->w, 172, 0.01);
  // Another second completes the pulse: the buttons are back at full size and the glow has faded
  // from 1 to 0.
  h.wait(1000);
  EXPECT_EQ((std::array{start->w, start->h, options->w, more->w}), (std::array{116.0f, 38.0f, 106.0f, 154.0f}));
  EXPECT_FLOAT_EQ(glow->alpha, 0);

  h.tap(380, 200);
  h.wait(200);  // quadratic ease-in: 0.16 of the way back out
  // 0.16 is 0.4 squared, so Options has moved 48 to the right, to 428, More Games 32 to the left,
  // to 68, and the logo 27.2 up, to 42.8.
  EXPECT_NEAR(options->x, 380 + 300 * 0.16, 0.01);
  EXPECT_NEAR(more->x, 100 - 200 * 0.16, 0.01);
  EXPECT_NEAR(logo->y, 70 - 170 * 0.16, 0.01);
}

TEST(Title, FogDriftsInGroupsAboveThePaintingAndGoesWithTheTitle) {
  GameHarness h;
  ASSERT_TRUE(h.goTo("title"));
  Engine& e = h.engine();
  const auto& kids = e.scenes().current()->view().children();
  ASSERT_GE(kids.size(), 3u);
  // The kind is checked before the cast, which does no check of its own. Each group holds one
  // object, compared below with the emitter registered under its name.
  for (std::size_t i : {1u, 2u}) {
    ASSERT_EQ(kids[i]->kind, DisplayObject::Kind::Group) << i;
    ASSERT_EQ(static_cast<Group&>(*kids[i]).size(), 1u);
  }
  EXPECT_EQ(static_cast<Group&>(*kids[1]).children()[0], e.particles().get("fogE1"));
  EXPECT_EQ(static_cast<Group&>(*kids[2]).children()[0], e.particles().get("fogE2"));
  EXPECT_EQ(std::dynamic_pointer_cast<Image>(kids[3])->file, "images/titlescreenwindow.jpg");
  h.wait(3000);
  // There must be particles now, or finding none after leaving would prove nothing.
  EXPECT_GT(e.particles().particleCount(), 0u);

  h.tap(380, 200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(e.particles().emitterCount(), 0u);
  EXPECT_EQ(e.particles().particleCount(), 0u);
}

}  // namespace
}  // namespace sk::game::testing
