// The zen garden's centre stone, compartment and hub: the slots (stepping, locked by
// their post, inert after the reveal), the selector, the reveal's timeline and what a
// visit cut short keeps, the shard's pickup, the Mallet, and the stone seen from afar.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/temple/zen_fixture.h"

namespace sk::game::testing {
namespace {

// The stone, its compartment and the garden hub are tested through the keys they share. Once the
// three posts are activated, the next creation of the stone stores the reveal and plays it. That
// stored reveal then opens the compartment and shows the stone's picture in the hub. Tests start
// either from activated posts, where the reveal still has to run, or from a finished reveal, where
// the shard and the Mallet are there at once.
constexpr const char* kStone = "templezenstone";
constexpr const char* kCompartment = "templezencompartment";
// Index 0 to 2 go with zensymbol1pos to zensymbol3pos, and so with the blue, red and green posts.
constexpr float kSlotX = 235, kSlotY[3] = {123, 167, 207};
constexpr float kSelectorX = 234, kSelectorY = 63;
constexpr const char* kLocked = "The symbol is locked in place.";
constexpr const char* kClosed = "A design of colors and lines mark this locked compartment.";
constexpr const char* kShard = "images/shardofhonorpickup.jpg";
constexpr const char* kTaken = "images/shardofhonortaken.jpg";
constexpr const char* kEmitters[4] = {"E5", "E6", "E1botarc", "E2botarc"};

Stored activatedposts(Stored s = {}) {
  s["zenbluepostactivated"] = s["zenredpostactivated"] = s["zengreenpostactivated"] = 1;
  return s;
}
Stored revealed(Stored s = {}) {
  // Adds the reveal to the three activations, the state a finished timeline leaves behind, so
  // creating the stone plays nothing.
  s = activatedposts(std::move(s));
  s["zenstonerevealed"] = 1;
  return s;
}

TEST(ZenStoneSlots, ASlotStepsEmptyPurpleRedEmptyWhileItsPostIsNotActivated) {
  Stored s;
  s["zenredpostready"] = 1;  // only ready: still steps
  ZenGame g(s);
  g.enter(kStone);
  const auto m = g.mark();
  // Only positions 2 and 3 have a picture. At position 1 the slot is empty and both must be
  // hidden.
  const char* shows[] = {"images/zenmidpurple.jpg", "images/zenmidred.jpg"};
  // The slot starts at 1, so three taps go through 2 and 3 and wrap back to 1.
  const int want[] = {2, 3, 1};
  for (int v : want) {
    g.tap(kSlotX, kSlotY[1]);
    EXPECT_EQ(g.stored("zensymbol2pos"), v);
    EXPECT_EQ(g.alpha(shows[0]), v == 2 ? 1 : 0) << v;
    EXPECT_EQ(g.alpha(shows[1]), v == 3 ? 1 : 0) << v;
  }
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 3u);
  // The red post wants 3 in this slot and it now holds 1, yet ready is not taken back.
  EXPECT_EQ(g.stored("zenredpostready"), 1);
}

TEST(ZenStoneSlots, AnActivatedPostsSlotIsLockedWithAPopup) {
  Stored s;
  s["zenbluepostactivated"] = 1;
  s["zensymbol1pos"] = 2;
  ZenGame g(s);
  g.enter(kStone);
  const auto m = g.mark();
  // The tap must give only the popup: no step from 2 to 3 and no beep.
  g.tap(kSlotX, kSlotY[0]);
  EXPECT_TRUE(g.popupShows(kLocked));
  EXPECT_EQ(g.stored("zensymbol1pos"), 2);
  EXPECT_EQ(g.count(m, "sounds/beepset.mp3"), 0u);
  EXPECT_EQ(g.alpha("images/zentoppurple.jpg"), 1);
}

TEST(ZenStoneSelector, ItStepsItsMarkerAndSymbolAndKeepsItsPlace) {
  ZenGame g;
  g.enter(kStone);
  // The pointer is kept because the same marker moves with each step. After the scene is created
  // again the picture has to be looked up anew.
  auto marker = g.picture("images/zenselect.png");
  EXPECT_FLOAT_EQ(marker->y, 123);
  g.tap(kSelectorX, kSelectorY);
  EXPECT_EQ(g.stored("zentoppos"), 2);
  // The marker takes the heights of the three slots: 123, 167 and 207 for positions 1, 2 and 3.
  EXPECT_FLOAT_EQ(marker->y, 167);
  EXPECT_EQ(g.alpha("images/zenstonesym2.jpg"), 1);
  g.tap(kSelectorX, kSelectorY);
  EXPECT_FLOAT_EQ(marker->y, 207);
  EXPECT_EQ(g.alpha("images/zenstonesym2.jpg"), 0);
  EXPECT_EQ(g.alpha("images/zenstonesym3.jpg"), 1);
  g.enter("templezen");
  g.enter(kStone);
  EXPECT_FLOAT_EQ(g.picture("images/zenselect.png")->y, 207);
  g.tap(kSelectorX, kSelectorY);
  EXPECT_EQ(g.stored("zentoppos"), 1);
  EXPECT_FLOAT_EQ(g.picture("images/zenselect.png")->y, 123);
  EXPECT_EQ(g.alpha("images/zenstonesym3.jpg"), 0);
}

TEST(ZenStoneReveal, TheCreationAfterTheThirdActivationRevealsThenFadesInTheShard) {
  ZenGame g(activatedposts());
  const auto m = g.mark();
  ASSERT_TRUE(g.h().goTo(kStone));
  // Stored at the creation, before the effects have played, so leaving early cannot lose the
  // reveal.
  EXPECT_EQ(g.stored("zenstonerevealed"), 1);
  EXPECT_EQ(g.count(m, "sounds/electric.mp3"), 1u);
  for (const char* e : kEmitters) EXPECT_TRUE(g.running(e)) << e;
  EXPECT_EQ(g.alpha(kShard), 0);
  // While the reveal plays, the slot does not even answer with its locked popup and the selector
  // does not step.
  g.tap(kSlotX, kSlotY[2]);
  g.tap(kSelectorX, kSelectorY);
  EXPECT_FALSE(g.popupShowing());
  EXPECT_EQ(g.stored("zentoppos"), 1);
  // Stops at the first moment the shard can be seen. The four emitters must have ended by then.
  g.stepUntil([&] { return g.alpha(kShard) > 0; });
  for (const char* e : kEmitters) EXPECT_FALSE(g.running(e)) << e;
  // Just past the 400 ms fade, so the shard is fully shown.
  g.wait(450);
  EXPECT_EQ(g.alpha(kShard), 1);
  g.tap(237, 142);
  EXPECT_EQ(g.stored("honorshardremove"), 1);
  EXPECT_EQ(g.alpha(kShard), 0);
  EXPECT_EQ(g.alpha(kTaken), 1);
  // Its area no longer answers: what lies under the point now is not the shard.
  for (const ObjectRef& o : g.engine().stage().objectsAt(237, 142))
    if (o->listener) {
      // Only the first object with a listener matters, hence the break below. The cast gives null
      // for anything that is not an Image, and that passes too.
      auto* img = dynamic_cast<Image*>(o.get());
      EXPECT_FALSE(img && img->file == kShard);
      break;
    }
}

TEST(ZenStoneReveal, TheShardTakenDuringItsFadeStaysGone) {
  ZenGame g(activatedposts());
  ASSERT_TRUE(g.h().goTo(kStone));
  g.stepUntil([&] { return g.alpha(kShard) > 0; });
  // If the fade were already over, the rest would not test a pickup in the middle of it, so the
  // test stops here.
  ASSERT_LT(g.alpha(kShard), 1);
  g.tap(237, 142);  // from the first moment of its fade-in
  EXPECT_EQ(g.stored("honorshardremove"), 1);
  // A fade still running could raise the alpha again after the pickup. Waiting past its end proves
  // that it does not.
  g.wait(600);  // past the end of the 400 ms fade
  EXPECT_EQ(g.alpha(kShard), 0);
  EXPECT_EQ(g.alpha(kTaken), 1);
}

TEST(ZenStoneReveal, LeavingBeforeTheFadeKeepsTheRevealAndTheNextVisitShowsTheShard) {
  ZenGame g(activatedposts());
  g.enter(kStone);
  g.back();
  ASSERT_TRUE(g.h().settle());
  // The second creation finds the reveal stored and skips the timeline: the shard has alpha 1 at
  // once and E5 does not run.
  g.enter(kStone);
  EXPECT_EQ(g.alpha(kShard), 1);
  EXPECT_FALSE(g.running("E5"));
  g.enter(kCompartment);
  EXPECT_EQ(g.alpha("images/zenchestopen.jpg"), 1);
  EXPECT_EQ(g.alpha("images/malletpickup.jpg"), 1);
}

TEST(ZenStoneReveal, AFullBarLeavesTheShardInPlace) {
  ZenGame g(barFull(revealed()));  // the Mallet among them, not the shard
  g.enter(kStone);
  g.tap(237, 142);
  // With no free slot, neither the key nor the picture may change, so the shard can still be taken
  // later.
  EXPECT_EQ(g.stored("honorshardremove"), 0);
  EXPECT_EQ(g.alpha(kShard), 1);
  EXPECT_TRUE(g.popupShows("Your bag is full."));
}

TEST(ZenCompartment, ClosedItAnswersWithThePopupAlsoWithThePostsActivated) {
  // The posts are activated but the stone has not been visited, so zenstonerevealed is still 0.
  // The compartment and the hub follow that key and not the activations.
  ZenGame g(activatedposts());
  g.enter(kCompartment);
  EXPECT_EQ(g.alpha("images/zenchestopen.jpg"), 0);
  g.tap(235, 131);
  EXPECT_TRUE(g.popupShows(kClosed));
  EXPECT_EQ(g.stored("malletremove"), 0);
  g.enter("templezen");
  EXPECT_EQ(g.alpha("images/zenstoneafar.jpg"), 0);
  EXPECT_EQ(g.alpha("images/zenstonetakenafar.jpg"), 0);
}

TEST(ZenCompartment, OpenItGivesTheMalletOnceThenDoesNothing) {
  ZenGame g(revealed());
  g.enter(kCompartment);
  g.tap(235, 131);
  EXPECT_EQ(g.stored("malletremove"), 1);
  EXPECT_EQ(g.storedText("items[1]"), "mallet");
  EXPECT_EQ(g.alpha("images/malletpickup.jpg"), 0);
  EXPECT_EQ(g.alpha("images/zenchestopen.jpg"), 1);
  // Gives the pickup's own message, if one shows, time to go, so that the check below sees only
  // what the second tap does.
  g.wait(3500);
  g.tap(235, 131);
  EXPECT_FALSE(g.popupShowing());
}

TEST(ZenHub, TheStoneFromAfarFollowsTheShard) {
  ZenGame g(revealed());
  g.enter("templezen");
  EXPECT_EQ(g.alpha("images/zenstoneafar.jpg"), 1);
  EXPECT_EQ(g.alpha("images/zenstonetakenafar.jpg"), 0);
  g.tap(239, 124);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), kStone);
  // Taking the shard here changes what the hub shows the next time it is created.
  g.tap(237, 142);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templezen");
  EXPECT_EQ(g.alpha("images/zenstoneafar.jpg"), 0);
  EXPECT_EQ(g.alpha("images/zenstonetakenafar.jpg"), 1);
}

TEST(ZenHub, ItsHotspotsLeadToTheFiveCloseUps) {
  const struct {
    float x, y;
    const char* scene;
  } leads[] = {{99, 126, "templezenbluepost"},
               {307, 103, "templezenredpost"},
               {365, 126, "templezengreenpost"},
               {239, 124, "templezenstone"},
               {160, 103, "templezencompartment"}};
  // One game serves all five leads, so each round also starts from what the earlier visits left
  // behind.
  ZenGame g;
  for (const auto& l : leads) {
    g.enter("templezen");
    g.tap(l.x, l.y);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), l.scene);
    // The way back is tested too: each close-up must return to the hub and not to some other
    // scene.
    g.back();
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), "templezen") << l.scene;
  }
}

}  // namespace
}  // namespace sk::game::testing
