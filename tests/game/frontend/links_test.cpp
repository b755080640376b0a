// The outside links of more help and more games: each control opens its own configured
// address, every time; the shipped configuration lists all nine empty, so each tap is
// named on the console and opens nothing; taps beside the controls open nothing.
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

// The kControls table drives these tests: configured() turns it into a configuration text, and the
// loops visit each control's screen and tap its centre. Results are read from the system's list of
// opened addresses and from the console. Both lists grow for as long as a game runs, so tests that
// loop over the controls note the size before tapping and look only at what was added.
struct LinkControl {
  const char* screen;
  float x, y;
  const char* key;
};
const LinkControl kControls[] = {
    {"morehelp", 240, 160, "walkthrough"},
    {"moregames", 116, 105, "store1"},
    {"moregames", 116, 194, "store2"},
    {"moregames", 357, 194, "store3"},
    {"moregames", 357, 104, "store4"},
    {"moregames", 240, 154, "store5"},
    {"moregames", 296, 258, "twitter"},
    {"moregames", 356, 258, "facebook"},
    {"moregames", 416, 258, "youtube"},
};

// The address ends in the control's key, so two controls with swapped links cannot pass.
std::string addressOf(const std::string& key) { return "https://example.org/" + key; }

std::string configured() {
  std::string ini = "[links]\n";
  for (const LinkControl& c : kControls) ini += std::string(c.key) + " = " + addressOf(c.key) + "\n";
  return ini;
}

TEST(Links, EachControlOpensItsOwnAddressEveryTime) {
  ConfiguredGame g(configured());
  for (const LinkControl& c : kControls) {
    SCOPED_TRACE(c.key);
    g.goTo(c.screen);
    const std::size_t before = g.engine().system().openedUrls().size();
    g.tap(c.x, c.y);
    g.tap(c.x, c.y);
    const auto& opened = g.engine().system().openedUrls();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], addressOf(c.key));
    EXPECT_EQ(opened[before + 1], addressOf(c.key));
    // Two more seconds show that opening a link leads to no delayed change of screen.
    g.engine().advance(ms(2000));
    EXPECT_EQ(g.engine().scenes().currentName(), c.screen);
  }
}

TEST(Links, TheShippedConfigurationListsAllNineEmpty) {
  ConfiguredGame g;
  for (const LinkControl& c : kControls) {
    SCOPED_TRACE(c.key);
    g.goTo(c.screen);
    const std::size_t lines = g.engine().console().lines().size();
    g.tap(c.x, c.y);
    const auto& all = g.engine().console().lines();
    ASSERT_EQ(all.size(), lines + 1);
    EXPECT_EQ(all.back(), "links: [links] " + std::string(c.key) + " in " + SK_SOURCE_DIR +
                              "/config/shardkeep.ini is empty; nothing opened");
  }
  EXPECT_TRUE(g.engine().system().openedUrls().empty());
}

// Only store1 is listed, so walkthrough is absent rather than empty, and the message must say
// "missing" instead.
TEST(Links, AMissingEntryIsNamedToo) {
  ConfiguredGame g("[links]\nstore1 = https://example.org/store1\n");
  g.goTo("morehelp");
  g.tap(240, 160);
  EXPECT_NE(g.engine().console().lines().back().find("[links] walkthrough in"), std::string::npos);
  EXPECT_NE(g.engine().console().lines().back().find("is missing; nothing opened"), std::string::npos);
  EXPECT_TRUE(g.engine().system().openedUrls().empty());
}

TEST(Links, TapsBesideTheControlsOpenNothing) {
  // All the addresses are filled in, so a tap that did hit a control would show up in the list.
  ConfiguredGame g(configured());
  g.goTo("moregames");
  // The board between its five icons, the background, and just outside a store link.
  for (auto [x, y] : {std::pair{180.0f, 142.0f}, {300.0f, 142.0f}, {240.0f, 60.0f}, {20.0f, 20.0f}, {116.0f + 30, 105.0f},
                      {240.0f, 154.0f + 27}})
    g.tap(x, y);
  g.goTo("morehelp");
  for (auto [x, y] : {std::pair{240.0f, 80.0f}, {240.0f + 76, 160.0f}, {400.0f, 40.0f}}) g.tap(x, y);
  EXPECT_TRUE(g.engine().system().openedUrls().empty());
}

TEST(Links, ActFrom400MsOnLikeTheBackArrow) {
  ConfiguredGame g(configured());
  // gotoScreen is called directly because goTo runs on until the game is no longer busy, which
  // would skip the time under test.
  ASSERT_TRUE(g.game().gotoScreen("moregames"));
  g.engine().advance(ms(400 + 366));  // the change, then not quite 400 ms
  ASSERT_EQ(g.engine().scenes().currentName(), "moregames");
  g.tap(116, 105);
  EXPECT_TRUE(g.engine().system().openedUrls().empty());
  // 766 ms have passed, 366 of them on the new screen; 34 more make exactly 400, and the same tap
  // now opens its link.
  g.engine().advance(ms(34));
  g.tap(116, 105);
  EXPECT_EQ(g.engine().system().openedUrls().size(), 1u);
}

}  // namespace
}  // namespace sk::game::testing
