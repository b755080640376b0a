// The menu screen frame as the framed screens use it: the back arrows (breathing or
// not, where, which sound rule, which registry holds the change), the HUD's buttons
// inert, the popup and selection cleared and the store saved on entry, the saved scene
// number left alone, and which screens stop the free channels' sounds when left.
#include <tuple>

#include "game/hud/hud.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace sk::game::testing {
namespace {

struct Arrow {
  const char* screen;
  float x, y;
  bool breathes;
  bool stopsFirst;
  const char* target;
  bool inTimers;  // the delayed change in timerStash, else in transitionStash
  const char* key;
};
const Arrow kArrows[] = {
    {"options", 72, 260, true, false, "title", false, "onTouchhalledoor"},
    {"howtoplay", 90, 260, false, false, "title", false, "onTouchhalledoor"},
    {"morehelp", 72, 260, true, true, "hints", false, "onTouchbacka"},
    {"moregames", 90, 250, true, false, "title", true, "onTouchOptionsb"},
};

std::shared_ptr<Image> backArrow(Engine& e, const Arrow& a) {
  // How to play has its next arrow first, from the same picture.
  return picture(e, "images/backarrow.png", std::string(a.screen) == "howtoplay" ? 1 : 0);
}

TEST(MenuFrame, BackArrowsBreatheBetween72And83) {
  for (const Arrow& a : kArrows) {
    SCOPED_TRACE(a.screen);
    GameHarness h;
    ASSERT_TRUE(h.game().gotoScreen(a.screen));
    h.wait(400);  // created now
    auto arrow = backArrow(h.engine(), a);
    ASSERT_TRUE(arrow);
    EXPECT_EQ((std::array{arrow->x, arrow->y, arrow->w, arrow->h}), (std::array{a.x, a.y, 72.0f, 55.0f}));
    using Size = std::array<float, 3>;
    const Size small = a.breathes ? Size{83, 65, 50} : Size{a.x, 72, 55};
    const Size large = a.breathes ? Size{72, 72, 55} : Size{a.x, 72, 55};
    for (const Size& want : {small, large, small, large}) {
      h.wait(1000);
      EXPECT_EQ((Size{arrow->x, arrow->w, arrow->h}), want);
    }
  }
}

TEST(MenuFrame, BackArrowsPlayTheBackSoundAndLeaveThroughTheirRegistry) {
  for (const Arrow& a : kArrows) {
    SCOPED_TRACE(a.screen);
    GameHarness h;
    ASSERT_TRUE(h.goTo(a.screen));
    const std::size_t from = h.audio().events().size();
    h.tap(a.x, a.y);
    // Only more help stops channel 2 first, which shows as a stop while it was idle.
    EXPECT_EQ(h.eventsSince(from, AudioEvent::Kind::Stop).size(), a.stopsFirst ? 1u : 0u);
    EXPECT_EQ(playsOf(h, from, "sounds/back.mp3"), std::vector<int>{2});
    Stash& holder = a.inTimers ? h.game().timerStash() : h.game().transitionStash();
    ASSERT_NE(holder.get(a.key), nullptr);
    EXPECT_TRUE(holder.get(a.key)->pending());
    h.wait(400);
    EXPECT_EQ(h.engine().scenes().currentName(), a.target);
    EXPECT_EQ(onChannel(h.engine(), 2), "sounds/back.mp3");  // plays on into the target
  }
}

TEST(MenuFrame, MoreHelpLeadsBackThroughTheHintScreenToTheGame) {
  GameHarness h;
  ASSERT_TRUE(h.goToScene(7));
  // The hint button, the hint screen's more-help button, then the two back arrows.
  for (auto [x, y, screen] : {std::tuple{457.0f, 24.0f, "hints"}, {380.0f, 270.0f, "morehelp"}, {72.0f, 260.0f, "hints"},
                              {72.0f, 260.0f, "woodbridgeclock"}}) {
    h.tap(x, y);
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(h.engine().scenes().currentName(), screen);
  }
  EXPECT_EQ(h.state().scene, 7);
}

// The HUD's back arrow, menu button, hint and map buttons and an item icon's slot.
const std::pair<float, float> kHudSpots[] = {{35, 296}, {452, 297}, {457, 24}, {23, 24}, {97, 300}};
const char* const kScreens[] = {"titlestart", "title", "options", "howtoplay", "morehelp", "moregames"};

TEST(MenuFrame, TheHudsButtonsDoNothingOnAnyFrontEndScreen) {
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    GameHarness h(Launch{.stored = {{"scene", StoreValue(std::int64_t(3))},
                                    {"citrinepickup", StoreValue(std::int64_t(1))},
                                    {"items[1]", StoreValue(std::string("citrine"))}}});
    // The splash comes only at launch: it starts the title music once per run.
    if (std::string(screen) == "titlestart")
      h.wait(400);
    else
      ASSERT_TRUE(h.goTo(screen));
    const std::size_t lines = h.console().lines().size();
    const std::size_t from = h.audio().events().size();
    for (auto [x, y] : kHudSpots) h.tap(x, y);
    EXPECT_TRUE(h.eventsSince(from, AudioEvent::Kind::Play).empty());
    EXPECT_EQ(h.state().citrineselected, 0);
    h.wait(1000);
    EXPECT_EQ(h.engine().scenes().currentName(), screen);
    EXPECT_EQ(changesTo(h, lines, screen), 0);
    // The game scene's number stays saved while the front end is shown.
    EXPECT_EQ(h.state().scene, 3);
    EXPECT_EQ(h.saved("scene"), StoreValue(std::int64_t(3)));
  }
}

// Runs frames until `name` has been created (no settling: its lock is still held).
void changeTo(GameHarness& h, const std::string& name) {
  ASSERT_TRUE(h.game().gotoScreen(name));
  for (int frame = 0; h.engine().scenes().currentName() != name && frame < 100; ++frame) h.engine().step();
  ASSERT_EQ(h.engine().scenes().currentName(), name);
}

// Every framed screen but the splash, which only the launch shows.
const char* const kFramed[] = {"title",      "options",    "howtoplay", "morehelp", "moregames",
                               "introone",   "introtwo",   "introthree", "endrestore", "endone",
                               "endtwo",     "endthree",   "endcredits"};

TEST(MenuFrame, EnteringHidesThePopupDeselectsTheItemAndSaves) {
  for (const char* screen : kFramed) {
    SCOPED_TRACE(screen);
    GameHarness h(Launch{.stored = {{"citrinepickup", StoreValue(std::int64_t(1))},
                                    {"items[1]", StoreValue(std::string("citrine"))}}});
    ASSERT_TRUE(h.goToScene(3));
    h.tap(97, 300);  // the citrine in slot 1
    ASSERT_EQ(h.state().citrineselected, 1);
    popupmessage(h.game(), "Your bag is full.");
    ASSERT_EQ(h.state().popupactive, 1);
    h.state().write(Key::liongateopen, 1);  // in the store, not yet on disk
    ASSERT_EQ(h.saved("liongateopen"), StoreValue(std::int64_t(0)));

    changeTo(h, screen);
    const Hud& hud = h.state().hud;
    EXPECT_EQ(h.state().popupactive, 0);
    EXPECT_FLOAT_EQ(hud.popupbg->alpha, 0);
    EXPECT_FLOAT_EQ(hud.popuptext->alpha, 0);
    EXPECT_EQ(h.state().citrineselected, 0);
    EXPECT_FALSE(hud.uiselect->visible);
    EXPECT_FALSE(hud.icon(Item::citrine)->visible);
    EXPECT_EQ(h.saved("liongateopen"), StoreValue(std::int64_t(1)));
    EXPECT_EQ(h.saved("scene"), StoreValue(std::int64_t(3)));

    ASSERT_TRUE(h.goToScene(3));
    EXPECT_EQ(h.state().citrineselected, 0);
    EXPECT_TRUE(hud.icon(Item::citrine)->visible);
  }
}

// A sound still playing on a free channel when the screen is left: stopped by the
// screens that call stopsound, playing on from the others; the music always plays on.
struct Leaving {
  const char* screen;
  bool stops;
};
const Leaving kLeaving[] = {
    {"titlestart", false}, {"title", false},      {"options", true},     {"howtoplay", true},  {"morehelp", true},
    {"moregames", true},   {"introone", false},   {"introtwo", false},   {"introthree", false}, {"endrestore", true},
    {"endone", true},      {"endtwo", false},     {"endthree", false},   {"endcredits", false},
};

TEST(MenuFrame, LeavingStopsTheFreeChannelsOnlyWhereTheScreenSaysSo) {
  for (const Leaving& l : kLeaving) {
    SCOPED_TRACE(l.screen);
    GameHarness h;
    h.audio().setLength("sounds/menu.mp3", ms(10000));
    if (std::string(l.screen) != "titlestart") changeTo(h, l.screen);
    const int channel = h.game().playsound(h.state().menusound);
    ASSERT_GE(channel, 6);
    changeTo(h, std::string(l.screen) == "title" ? "options" : "title");
    EXPECT_EQ(h.engine().audio().isActive(channel), !l.stops);
    EXPECT_EQ(onChannel(h.engine(), 1), "sounds/title.mp3");
  }
}

}  // namespace
}  // namespace sk::game::testing
