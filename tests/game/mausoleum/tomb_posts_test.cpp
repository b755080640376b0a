// The small mausoleum's posts and door: a new game's discs, flowers and indicators, a
// disc's four quarter turns under the turn lock, the flower's colours (also overlapping
// cross-fades), and the door check that runs only as the exterior is created.
#include <gtest/gtest.h>

#include "tests/game/mausoleum/tomb_fixture.h"

namespace sk::game::testing {
namespace {

// Checks a puzzle held in eight stored values, a disc key and a flower colour for each of four
// posts, each running from 1 to 4. Touches in a close-up step these values at once, while the turn
// or fade that shows them runs on afterwards. The exterior compares them with the solution when it
// is created, and from then on the door has a flag of its own. Many checks are timed from a t0
// taken before a tap or at a scene's creation, so they land at a known point of a turn or of the
// opening.
constexpr const char* kDrag = "sounds/stonedrag.mp3";
constexpr const char* kTwinkle = "sounds/twinkle.mp3";
constexpr const char* kElectric = "sounds/electric.mp3";
constexpr const char* kOpenDoor = "images/maussmalldoorafaropen.jpg";
// The order follows the stored colour less one: 1 is yellow at index 0 and 4 is blue at index 3.
// Reordering the list would break the fade checks.
constexpr const char* kFlowers[] = {"images/floweryellow.png", "images/flowerred.png", "images/flowergreen.png",
                                    "images/flowerblue.png"};
constexpr const char* kOpening[] = {"E9", "E8", "E7", "E6", "E5", "E2botarc", "E1botarc"};

// What one close-up should show in a new game: the rotation of its own disc, but the lit indicator
// of its partner's disc.
struct NewGamePost {
  const char* scene;
  const char* disc;
  float angle;
  const char* indicatorLit;  // of top, bottom, left, right
  std::array<const char*, 4> indicators;
};

TEST(SmallPost, ANewGameShowsTheDefaultDiscsYellowFlowersAndThePartnersDiscs) {
  // A disc's angle is 90 times its key less one, so post two at 180 degrees is at key 3. Its
  // partner, post three, therefore lights the bottom picture, while post three at 0 degrees is key
  // 1 and lights the top picture of post two.
  const NewGamePost cases[] = {
      {"maussmallpostone", "images/frontleftrotate.png", 90, "images/frontleftstarright.jpg",
       {"images/frontleftstartop.jpg", "images/frontleftstarbottom.jpg", "images/frontleftstarleft.jpg",
        "images/frontleftstarright.jpg"}},
      {"maussmallposttwo", "images/backleftrotate.png", 180, "images/backleftbftop.jpg",
       {"images/backleftbftop.jpg", "images/backleftbfbottom.jpg", "images/backleftbfleft.jpg",
        "images/backleftbfright.jpg"}},
      {"maussmallpostthree", "images/backrightrotate.png", 0, "images/backrighteyebottom.jpg",
       {"images/backrighteyetop.jpg", "images/backrighteyebottom.jpg", "images/backrighteyeleft.jpg",
        "images/backrighteyeright.jpg"}},
      {"maussmallpostfour", "images/frontrightrotate.png", 90, "images/frontrightmoonright.jpg",
       {"images/frontrightmoontop.jpg", "images/frontrightmoonbottom.jpg", "images/frontrightmoonleft.jpg",
        "images/frontrightmoonright.jpg"}},
  };
  // One game serves all four close-ups, since nothing is tapped and the defaults stay as they are.
  TombGame g;
  for (const NewGamePost& c : cases) {
    g.enter(c.scene);
    EXPECT_FLOAT_EQ(g.picture(c.disc)->rotation, c.angle) << c.scene;
    for (const char* ind : c.indicators)
      EXPECT_FLOAT_EQ(g.alpha(ind), std::string(ind) == c.indicatorLit ? 1.0f : 0.0f) << c.scene << " " << ind;
    EXPECT_FLOAT_EQ(g.alpha(kFlowers[0]), 1) << c.scene;
    for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(g.alpha(kFlowers[k]), 0) << c.scene;
  }
}

// With every disc at a key of its own, each close-up's indicator names its partner's disc
// (one and four, two and three) and no other: key 1 lights the top picture, 2 the right,
// 3 the bottom, 4 the left.
TEST(SmallPost, EachIndicatorShowsItsPartnersDiscAndNoOther) {
  struct Post {
    const char* scene;
    const char* key;
    const char* partnerKey;
    const char* prefix;  // of its indicator pictures
  };
  const Post posts[] = {{"maussmallpostone", "postonerotatepos", "postfourrotatepos", "images/frontleftstar"},
                        {"maussmallposttwo", "posttworotatepos", "postthreerotatepos", "images/backleftbf"},
                        {"maussmallpostthree", "postthreerotatepos", "posttworotatepos", "images/backrighteye"},
                        {"maussmallpostfour", "postfourrotatepos", "postonerotatepos", "images/frontrightmoon"}};
  // Indexed by key less one, so the order must stay top, right, bottom, left; the indicator lists
  // of the new game's cases use a different order.
  const char* kSides[] = {"top", "right", "bottom", "left"};
  // No two discs share a key, so an indicator that reads the wrong disc lights the wrong picture.
  // With 1, 2, 3, 4 post one shows its partner at 4, the left picture; reversed, the partner is at
  // 1 and the top one lights.
  for (const std::array<int, 4>& keys : {std::array{1, 2, 3, 4}, std::array{4, 3, 2, 1}}) {
    Stored stored;
    // Stored explicitly as a 64-bit integer, because the partner's key is read back below with
    // std::get for that very type, which throws on another one.
    for (int i = 0; i < 4; ++i) stored[posts[i].key] = StoreValue(std::int64_t{keys[static_cast<std::size_t>(i)]});
    TombGame g(stored);
    for (const Post& p : posts) {
      g.enter(p.scene);
      const int partner = static_cast<int>(std::get<std::int64_t>(stored.at(p.partnerKey)));
      for (int k = 1; k <= 4; ++k) {
        const std::string ind = std::string(p.prefix) + kSides[k - 1] + ".jpg";
        EXPECT_FLOAT_EQ(g.alpha(ind), k == partner ? 1.0f : 0.0f) << p.scene << " with its partner at " << partner
                                                                   << ": " << ind;
      }
    }
  }
}

TEST(SmallPost, FourTurnsComeBackToTheStartAndTheFifthShowsNoJump) {
  TombGame g;
  g.enter("maussmallpostthree");  // its disc starts at key 1
  auto disc = g.picture("images/backrightrotate.png");
  // The key expected after each tap; the fourth wraps from 4 to 1.
  const int keys[] = {2, 3, 4, 1};
  for (int turn = 0; turn < 4; ++turn) {
    const Micros t0 = g.now();
    g.tap(190, 130);
    EXPECT_EQ(g.stored("postthreerotatepos"), keys[turn]) << turn;
    g.until(t0, 500);
    // Halfway through the turn: for turn 1 that is 90 + 45 = 135 degrees, give or take 5. The key
    // above was already stored at the tap.
    EXPECT_NEAR(disc->rotation, 90.0f * static_cast<float>(turn) + 45, 5) << turn;
    g.until(t0, 1050);
    // The rotation itself does not wrap with the key: after the fourth turn it rests at 360, not
    // at 0.
    EXPECT_FLOAT_EQ(disc->rotation, 90.0f * static_cast<float>(turn + 1)) << turn;
  }
  const Micros t0 = g.now();
  g.tap(240, 88);  // from 360 the disc restarts at 0
  g.until(t0, 100);
  // Shortly after the start the angle must be small; a disc that carried on from 360 would read
  // above that.
  EXPECT_LT(disc->rotation, 20);
  g.until(t0, 1050);
  EXPECT_FLOAT_EQ(disc->rotation, 90);
}

TEST(SmallPost, TheTurnLockIgnoresDiscTouchesSilentlyButNotTheFlower) {
  TombGame g;
  g.enter("maussmallpostone");
  const Micros t0 = g.now();
  const std::size_t mark = g.mark();
  g.tap(290, 130);
  g.until(t0, 500);
  // Falls in the middle of the first turn. Post one starts at key 2, so a stored 3 and a single
  // drag sound mean this touch neither turned the disc nor made a noise.
  g.tap(240, 172);
  EXPECT_EQ(g.count(mark, kDrag), 1u);
  EXPECT_EQ(g.stored("postonerotatepos"), 3);
  g.tap(239, 131);
  EXPECT_EQ(g.count(mark, kTwinkle), 1u);
  EXPECT_EQ(g.stored("postoneflowerpos"), 2);
  // Timed from the first tap: the ignored touch must not have prolonged the lock, or the next one
  // would fail too.
  g.until(t0, 1050);
  g.tap(240, 172);
  EXPECT_EQ(g.count(mark, kDrag), 2u);
  EXPECT_EQ(g.stored("postonerotatepos"), 4);
}

TEST(SmallPost, TheFlowerGoesRoundTheFourColoursAndOverlappingFadesEndOnTheStoredOne) {
  TombGame g;
  g.enter("maussmallposttwo");
  const std::size_t mark = g.mark();
  // A new game starts at colour 1, so the round ends where it began.
  for (int want : {2, 3, 4, 1}) {
    g.tap(239, 131);
    EXPECT_EQ(g.stored("posttwoflowerpos"), want);
    g.wait(450);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g.alpha(kFlowers[k]), k + 1 == want ? 1.0f : 0.0f) << want << k;
  }
  EXPECT_EQ(g.count(mark, kTwinkle), 4u);
  g.tap(239, 131);
  // Short enough that the second tap meets the first fade still running.
  g.wait(100);
  g.tap(239, 131);  // during the first cross-fade
  g.wait(500);
  EXPECT_EQ(g.stored("posttwoflowerpos"), 3);
  // Two taps from 1 store 3, which is green at index 2. The red flower, caught halfway between the
  // two fades, must end at 0 and not stay partly visible.
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g.alpha(kFlowers[k]), k == 2 ? 1.0f : 0.0f) << k;
}

Stored solvedPosts() {
  // The solution: every disc at key 1 and the flowers yellow, red, green and blue on posts one to
  // four.
  return {{"postonerotatepos", 1}, {"posttworotatepos", 1}, {"postthreerotatepos", 1}, {"postfourrotatepos", 1},
          {"postoneflowerpos", 1}, {"posttwoflowerpos", 2}, {"postthreeflowerpos", 3}, {"postfourflowerpos", 4}};
}

TEST(MausSmall, SettingTheLastPostOpensNothingUntilTheExteriorIsCreated) {
  Stored s = solvedPosts();
  // One step short of the solution, so a single tap on post four's flower takes it from 3 to 4.
  s["postfourflowerpos"] = 3;
  TombGame g(s);
  g.enter("maussmallpostfour");
  g.tap(239, 131);
  EXPECT_EQ(g.stored("postfourflowerpos"), 4);
  g.wait(500);
  // All eight values are right by now, but the close-up does not run the check; only creating the
  // exterior does.
  EXPECT_EQ(g.state().maussmalldoorunlocked, 0);
  g.enter("maussmall");
  EXPECT_EQ(g.stored("maussmalldoorunlocked"), 1);
}

TEST(MausSmall, TheOpeningPlaysOnceForItsRunAndTheDoorStaysOpen) {
  TombGame g(solvedPosts());
  std::size_t mark = g.mark();
  // arrive stops at the step in which the scene is created and returns that time, which the
  // opening is measured from.
  const Micros t0 = g.arrive("maussmall");
  EXPECT_EQ(g.state().maussmalldoorunlocked, 1);
  for (const char* e : kOpening) EXPECT_TRUE(g.emitter(e)->running()) << e;
  EXPECT_EQ(g.count(mark, kElectric), 1u);
  // The flag is set at once, but the open door is not shown until the flares have ended.
  EXPECT_FLOAT_EQ(g.alpha(kOpenDoor), 0);
  g.until(t0, 1450);
  EXPECT_TRUE(g.emitter("E9")->running());
  // Together with the check at 1450 this pins the end of the opening to a narrow span: the flares
  // stop and the open door shows in its place.
  g.until(t0, 1550);
  for (const char* e : kOpening) EXPECT_FALSE(g.emitter(e)->running()) << e;
  EXPECT_FLOAT_EQ(g.alpha(kOpenDoor), 1);

  g.enter("maussmallpostone");
  // Turns post one's disc from key 1 to 2, so the posts no longer match the solution when the
  // exterior is created again.
  g.tap(190, 130);  // the posts stay playable; the door does not lock again
  g.wait(1100);
  mark = g.mark();
  g.enter("maussmall");
  EXPECT_FLOAT_EQ(g.alpha(kOpenDoor), 1);
  EXPECT_EQ(g.count(mark, kElectric), 0u);
  for (const char* e : kOpening) EXPECT_FALSE(g.emitter(e)->running()) << e;
  g.tap(231, 151);
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinside");
}

TEST(MausSmall, LeavingDuringTheOpeningClearsItAndTheNextVisitShowsTheOpenDoor) {
  TombGame g(solvedPosts());
  const Micros t0 = g.arrive("maussmall");
  g.until(t0, 450);
  g.back();
  g.wait(450);
  EXPECT_EQ(g.scene(), "mausdoorroom");
  // The emitter went with its scene, so the lookup itself comes back empty; after the return it
  // exists again but does not run.
  EXPECT_FALSE(g.emitter("E9"));
  const std::size_t mark = g.mark();
  g.enter("maussmall");
  // The door was unlocked when the opening began, so cutting the opening short loses nothing and
  // the next visit does not replay it.
  EXPECT_FLOAT_EQ(g.alpha(kOpenDoor), 1);
  EXPECT_EQ(g.count(mark, kElectric), 0u);
  EXPECT_FALSE(g.emitter("E9")->running());
}

TEST(MausSmall, ADoorTouchDuringTheOpeningAlreadyLeadsInside) {
  TombGame g(solvedPosts());
  const Micros t0 = g.arrive("maussmall");
  g.until(t0, 450);  // the lock is free, the flares still burn
  // Guards the test's premise: if the flares had ended, the touch would only show an ordinary open
  // door.
  ASSERT_TRUE(g.emitter("E9")->running());
  g.tap(231, 151);
  g.wait(450);
  EXPECT_EQ(g.scene(), "maussmallinside");
}

TEST(MausSmall, TheLockedDoorLeadsToItsCloseUpWhichOnlyTalks) {
  // A new game's discs stand at keys 2, 3, 1 and 2, which is not the solution, so the door is
  // locked.
  TombGame g;
  g.enter("maussmall");
  g.tap(231, 151);
  g.wait(450);
  ASSERT_EQ(g.scene(), "maussmalldoor");
  g.h().settle();
  const char* text = "Colorful shapes and patterns are arranged on the door.";
  g.tap(249, 156);
  EXPECT_TRUE(g.popupShows(text));
  // Gives the first popup time to close, so the second match needs a fresh one.
  g.wait(3500);
  g.tap(249, 156);
  EXPECT_TRUE(g.popupShows(text));
  EXPECT_EQ(g.scene(), "maussmalldoor");
}

TEST(MausSmall, EachPostHotspotLeadsToItsCloseUp) {
  TombGame g;
  const std::pair<float, const char*> posts[] = {
      {62, "maussmallpostone"}, {120, "maussmallposttwo"}, {361, "maussmallpostthree"}, {419, "maussmallpostfour"}};
  for (const auto& [x, scene] : posts) {
    // Every tap leaves the exterior, so it is entered again for each post; the hotspots are told
    // apart by x alone.
    g.enter("maussmall");
    g.tap(x, 162);
    g.wait(450);
    EXPECT_EQ(g.scene(), scene);
  }
}

}  // namespace
}  // namespace sk::game::testing
