// The cathedral grounds and the fortress gate: the shack chest and its key, items that
// never come back, the door that opens once by itself, the far view's open door, the
// shack light's flicker, and the gate's door that the fortress key opens for good.
#include <gtest/gtest.h>

#include "tests/game/firstarea/cathedral_fixture.h"

namespace sk::game::testing {
namespace {

Stored holding(std::initializer_list<const char*> items, Stored more = {}) {
  int k = 1;
  for (const char* item : items) {
    more["items[" + std::to_string(k++) + "]"] = item;
    more[std::string(item) + "pickup"] = 1;
    more[std::string(item) + "remove"] = 1;
  }
  return more;
}

// The two locks an item opens: the shack chest and the fortress gate's door.
struct Lock {
  const char* scene;
  const char* other;  // slot 1; the key is in slot 2
  const char* key;
  Item otherItem, keyItem;
  float x, y;
  const char* sound;
  Key opened;
  const char* message;
  const char* leadsTo;
  int number;
};
class ALock : public ::testing::TestWithParam<Lock> {
 protected:
  ALock() : g(holding({GetParam().other, GetParam().key})) { g.enter(GetParam().scene); }
  void use(Item item) {
    g.tapIcon(item);
    g.tap(GetParam().x, GetParam().y);
  }
  CathedralGame g;
};

// The lock opens for good with its sound, the key leaves its slot (the other item
// stays), the scene stays, and the next tap walks through, without footsteps.
TEST_P(ALock, ItsKeyOpensItAndTheNextTapWalksThrough) {
  const Lock& c = GetParam();
  std::size_t m = g.mark();
  use(c.keyItem);
  EXPECT_EQ(g.plays(m, c.sound).size(), 1u);
  EXPECT_EQ(g.state().field(c.opened), 1);
  EXPECT_EQ(g.stored(keySpec(c.opened).name.data()), 1);
  EXPECT_EQ(g.state().items[2], "none");
  EXPECT_EQ(g.state().items[1], c.other);
  EXPECT_EQ(g.state().flag(c.keyItem, ItemFlag::pickup), 0);
  EXPECT_EQ(g.state().flag(c.keyItem, ItemFlag::remove), 1);
  EXPECT_FALSE(g.state().hud.icon(c.keyItem)->visible);
  EXPECT_EQ(g.state().transitioninprogress, 0);
  g.wait(1000);
  m = g.mark();
  g.tap(c.x, c.y);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), c.leadsTo);
  EXPECT_EQ(g.state().scene, c.number);
  EXPECT_TRUE(g.plays(m, "sounds/dirtsteps.mp3").empty());
  EXPECT_TRUE(g.plays(m, "sounds/hardsteps.mp3").empty());
}

TEST_P(ALock, AnotherItemFindsItLockedAndStaysSelected) {
  const Lock& c = GetParam();
  use(c.otherItem);
  EXPECT_TRUE(g.popupShows(c.message));
  EXPECT_EQ(g.state().flag(c.otherItem, ItemFlag::selected), 1);
  EXPECT_EQ(g.state().field(c.opened), 0);
  EXPECT_EQ(g.state().items[2], c.key);
}

INSTANTIATE_TEST_SUITE_P(ChestAndGate, ALock,
                         ::testing::Values(Lock{"cathedralshack", "redbottle", "ornatekey", Item::redbottle,
                                                Item::ornatekey, 237, 211, "sounds/chest.mp3", Key::shackchestunlocked,
                                                "The chest is locked.", "cathedralshackchest", 18},
                                           Lock{"kingdomgate", "redshard", "fortresskey", Item::redshard,
                                                Item::fortresskey, 240, 192, "sounds/largedoor.mp3",
                                                Key::fortressdooropen, "The door is locked.", "kingdombridge", 19}));

TEST(CathedralShack, ATouchInTheFirst400msDoesNothing) {
  CathedralGame g;
  ASSERT_TRUE(g.game().gotoScreen("cathedralshack"));
  while (g.scene() != "cathedralshack") g.engine().step();
  g.tap(62, 227);  // the bottle of spirit, while the cover still fades
  EXPECT_EQ(g.state().items[1], "none");
  ASSERT_TRUE(g.h().settle());
  g.tap(62, 227);
  EXPECT_EQ(g.state().items[1], "greenbottle");
}

// The items lying about: taken into the lowest empty slot, and gone from their scene for
// good, also once they have been used elsewhere.
struct Lying {
  const char* scene;
  const char* picture;
  Item item;
  float x, y;
};
class ItemLyingAbout : public ::testing::TestWithParam<Lying> {};

TEST_P(ItemLyingAbout, IsTakenOnceAndNeverComesBack) {
  const Lying& c = GetParam();
  const std::string id(info(c.item).id);
  CathedralGame g(holding({"redbottle"}, {{"shackchestunlocked", 1}}));
  g.enter(c.scene);
  EXPECT_TRUE(g.picture(c.picture)->visible);
  g.tap(c.x, c.y);
  EXPECT_EQ(g.state().items[2], id);
  EXPECT_EQ(g.stored(id + "remove"), 1);
  EXPECT_FALSE(g.picture(c.picture)->visible);
  // Used elsewhere: out of the bar, still taken.
  g.state().write(itemKey(c.item, ItemFlag::pickup), 0);
  g.state().writeSlot(2, "none");
  g.enter(c.scene);
  EXPECT_FALSE(g.picture(c.picture)->visible);
  g.tap(c.x, c.y);
  EXPECT_EQ(g.state().items[2], "none");
}

INSTANTIATE_TEST_SUITE_P(
    EachItem, ItemLyingAbout,
    ::testing::Values(Lying{"cathedralshack", "images/hookpickup.png", Item::chainhook, 204, 100},
                      Lying{"cathedralshack", "images/bottlespiritpickup.jpg", Item::greenbottle, 62, 227},
                      Lying{"cathedralshackchest", "images/citrinepickup.jpg", Item::citrine, 233, 171},
                      Lying{"cathedraldoor", "images/bottlehonorpickup.jpg", Item::bluebottle, 409, 232}),
    [](const auto& info) { return std::string(sk::game::info(info.param.item).id); });

TEST(CathedralShack, TheOpenChestShowsAtOnceOnEveryVisit) {
  CathedralGame g({{"shackchestunlocked", 1}});
  g.enter("cathedralshack");
  EXPECT_EQ(g.picture("images/shackchestopen.jpg")->alpha, 1);
}

TEST(CathedralShack, TheShackLightFlickersInItsTwoSecondCycle) {
  CathedralGame g;
  g.enter("cathedralshack");  // settled 400 ms after its create, as the lock is released
  auto light = g.picture("images/shacklightflicker.jpg");
  const Micros t0 = g.now() - ms(400);
  const std::pair<int, float> seen[] = {{450, 1}, {550, 0}, {650, 1}, {820, 0}, {900, 1}, {2520, 0}, {2620, 1}};
  for (auto [at, alpha] : seen) {
    g.until(t0, at);
    EXPECT_EQ(light->alpha, alpha) << at << " ms";
  }
}

TEST(CathedralDoor, TheSolvedClockOpensTheDoorOnceAndLaterVisitsFindItOpen) {
  CathedralGame g({{"citrineplaced", 1}, {"cathdoorpuzzleunlock", 1}});
  g.enter("cathedral");
  EXPECT_EQ(g.picture("images/cathdooropenafar.jpg")->alpha, 0);  // solved is not open yet
  std::size_t m = g.mark();
  g.enter("cathedraldoor");
  EXPECT_EQ(g.plays(m, "sounds/door.mp3").size(), 1u);
  EXPECT_EQ(g.state().cathdoorunlock, 1);
  EXPECT_EQ(g.stored("cathdoorunlock"), 1);
  EXPECT_EQ(g.picture("images/cathdooranim7.jpg")->alpha, 0);  // the clip shows the opening
  g.wait(2000);
  m = g.mark();
  g.enter("cathedraldoor");
  EXPECT_TRUE(g.plays(m, "sounds/door.mp3").empty());
  EXPECT_EQ(g.picture("images/cathdooranim7.jpg")->alpha, 1);
  g.tap(238, 157);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "cathedralinside");
  g.enter("cathedral");
  EXPECT_EQ(g.picture("images/cathdooropenafar.jpg")->alpha, 1);
}

TEST(CathedralDoor, TheShutDoorIsLockedAndTheClockAboveIsReachableEitherWay) {
  for (int open : {0, 1}) {
    CathedralGame g({{"cathdoorunlock", open}, {"cathdoorpuzzleunlock", open}});
    g.enter("cathedraldoor");
    if (open == 0) {
      g.tap(238, 157);
      EXPECT_TRUE(g.popupShows("The door is locked."));
    }
    g.tap(240, 35);
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), "cathedraldoorpuzzle") << "door open " << open;
  }
}

TEST(Cathedral, ThePathToTheGateGoesWithDirtFootstepsOnChannelThree) {
  CathedralGame g;
  g.enter("cathedral");
  const std::size_t m = g.mark();
  g.tap(407, 167);
  const auto steps = g.plays(m, "sounds/dirtsteps.mp3");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].channel, 3);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "kingdomgate");
}

TEST(Cathedral, TheFogDriftsUnderTheCathedralTop) {
  CathedralGame g;
  g.enter("cathedral");
  // Drawing order: the fog's layers after the shack light and before the top.
  std::vector<std::string> order;
  for (const ObjectRef& o : g.engine().scenes().current()->view().children()) {
    if (auto* img = dynamic_cast<Image*>(o.get())) order.push_back(img->file);
    if (auto* grp = dynamic_cast<Group*>(o.get()); grp && grp->size() == 1 && grp->children()[0]->kind == DisplayObject::Kind::Emitter)
      order.push_back(grp->children()[0]->name);
  }
  const std::vector<std::string> tail = {"images/cathshacklitafar.jpg", "fogE1", "fogE2", "images/cathedraltopafar.png"};
  ASSERT_GE(order.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(order.end() - 4, order.end()), tail);
  EXPECT_TRUE(g.emitter("fogE1")->running());
}

// --- The fortress gate ----------------------------------------------------------------

constexpr float kGateX = 240, kGateY = 192;

// Every visit, also the one back from the bridge by its back arrow (which leads back
// at 5), starts with the door drawn shut: the first tap replays the opening.
TEST(KingdomGate, ALaterVisitShowsTheDoorShutAndReplaysTheOpeningFirst) {
  CathedralGame g({{"fortressdooropen", 1}, {"diagbridgetelvonus", 5}});
  g.enter("kingdomgate");
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_FALSE(g.drawn("images/kingdomdooranim5.jpg")) << "visit " << visit;
    for (int tap = 0; tap < 2; ++tap) {
      const std::size_t m = g.mark();
      g.tap(kGateX, kGateY);
      if (tap == 0) {
        EXPECT_EQ(g.plays(m, "sounds/largedoor.mp3").size(), 1u);
        g.wait(600);  // four steps of a frame every 4th display frame
        EXPECT_EQ(g.scene(), "kingdomgate");
        EXPECT_TRUE(g.drawn("images/kingdomdooranim5.jpg"));
      }
    }
    ASSERT_TRUE(g.h().settle());
    EXPECT_EQ(g.scene(), "kingdombridge");
    g.back();
    ASSERT_TRUE(g.h().settle());
    ASSERT_EQ(g.scene(), "kingdomgate");
  }
}

TEST(KingdomGate, ATouchInTheFirst400msDoesNothingWhileFogAndLightningRun) {
  CathedralGame g({{"fortressdooropen", 1}});
  ASSERT_TRUE(g.game().gotoScreen("kingdomgate"));
  while (g.scene() != "kingdomgate") g.engine().step();
  EXPECT_TRUE(g.emitter("fogE1")->running());
  EXPECT_TRUE(g.emitter("fogE2")->running());
  ASSERT_TRUE(g.emitter("flashE1"));
  const std::size_t m = g.mark();
  g.tap(kGateX, kGateY);
  EXPECT_TRUE(g.plays(m, "sounds/largedoor.mp3").empty());
  ASSERT_TRUE(g.h().settle());
  g.tap(kGateX, kGateY);
  EXPECT_EQ(g.plays(m, "sounds/largedoor.mp3").size(), 1u);
}

TEST(KingdomGate, TheLightningStrikesWithThunderWhileTheSceneShows) {
  CathedralGame g;
  g.enter("kingdomgate");
  auto flash = g.emitter("flashE1");
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->parent(), g.engine().stage().particleLayer().get());  // in no view
  const std::size_t m = g.mark();
  g.wait(30000);  // 900 frames at 1 in 100
  EXPECT_FALSE(g.plays(m, "sounds/thunder.mp3").empty());
  g.enter("cathedral");
  EXPECT_FALSE(g.emitter("flashE1"));
}

}  // namespace
}  // namespace sk::game::testing
