// The HUD as start-up leaves it: its 59 objects in drawing order with their kinds,
// pictures, sizes, places, alphas and touch wiring, in the regular and the tall-screen
// layout; the held items' icons placed without a sound and shown only in game scenes.
#include <gtest/gtest.h>

#include "game/hud/hud.h"
#include "tests/game/hud/hud_fixture.h"

namespace sk::game::testing {
namespace {

using Kind = DisplayObject::Kind;

// One row holds both layouts: `y` is for the regular screen and `tallY` for the tall one, while
// the other values must be the same in both. The rows stand in drawing order and are matched with
// the snapshot by position, so a new HUD object needs its row at the right place.
struct Expected {
  const char* name;
  Kind kind;
  const char* source;  // picture file or text
  float w, h, x, y, tallY;
  float alpha;
  bool visible, listens;
};

// Start-up's objects around the icons; w of a text is its font size.
const Expected kBefore[] = {
    {"uibar", Kind::Image, "images/uibar.png", 474, 45, 238, 298, 273, 1, true, false},
    {"uimap", Kind::Image, "images/uimap.png", 36, 36, 23, 24, 47, 1, true, true},
    {"uihint", Kind::Image, "images/uihint.png", 36, 36, 457, 24, 47, 1, true, true},
};
// Positions are centres. The covers therefore lie just outside the 480 by 320 screen: bordercover1
// spans x -300 to 0, bordercover2 480 to 780, blackbartop y -46 to 0 and blackbarbot 320 to 366.
// The fade is last so that it is drawn over everything else in the HUD.
const Expected kAfter[] = {
    {"uiselect", Kind::Image, "images/ui_select.png", 34, 36, 90, 300, 300, 1, false, false},
    {"selecttextbg", Kind::Rect, "", 480, 19, 240, 267, 242, 0.7f, false, false},
    {"itemtext", Kind::Text, "Onyx Key", 16, 0, 240, 267, 242, 0, true, false},
    {"popupbg", Kind::Rect, "", 480, 52, 240, 60, 60, 0, true, false},
    {"popuptext", Kind::Text, "The door is locked.", 14, 0, 240, 60, 60, 0, true, false},
    {"bordercover1", Kind::Rect, "", 300, 320, -150, 160, 160, 1, true, false},
    {"bordercover2", Kind::Rect, "", 300, 320, 630, 160, 160, 1, true, false},
    {"blackbartop", Kind::Rect, "", 480, 46, 240, -23, -23, 1, true, false},
    {"blackbarbot", Kind::Rect, "", 480, 46, 240, 343, 343, 1, true, false},
    {"menutouch", Kind::Rect, "", 53, 50, 452, 297, 272, 1, false, true},
    {"backtouch", Kind::Rect, "", 60, 40, 35, 296, 271, 1, false, true},
    {"transitionfade", Kind::Rect, "", 480, 320, 240, 160, 160, 0, true, false},
};

// Which fields count depends on the kind: a picture is checked by file and size, a text by its
// words and font size, a rectangle by size and colour. The kind itself is compared first, so a
// mismatch there explains the failures after it.
void expectRow(const Seen& s, const Expected& e, bool tall) {
  SCOPED_TRACE(e.name);
  EXPECT_EQ(s.name, e.name);
  EXPECT_EQ(s.kind, e.kind);
  if (e.kind == Kind::Image) {
    EXPECT_EQ(s.file, e.source);
  }
  if (e.kind == Kind::Text) {
    EXPECT_EQ(s.text, e.source);
    EXPECT_EQ(s.size, e.w);
  } else {
    EXPECT_EQ(s.w, e.w);
    EXPECT_EQ(s.h, e.h);
  }
  EXPECT_EQ(s.x, e.x);
  EXPECT_EQ(s.y, tall ? e.tallY : e.y);
  EXPECT_FLOAT_EQ(s.alpha, e.alpha);
  EXPECT_EQ(s.visible, e.visible);
  // No object may take touches while hidden, and that includes menutouch and backtouch, which
  // start out invisible with their listeners attached.
  EXPECT_FALSE(s.hitTestable);
  EXPECT_EQ(s.listens, e.listens);
  if (e.kind == Kind::Rect) {
    EXPECT_EQ(s.fill.r + s.fill.g + s.fill.b, 0) << "black";
  }
}

class HudLayout : public ::testing::TestWithParam<bool> {};

TEST_P(HudLayout, FiftyNineObjectsInDrawingOrderAtTheirPlaces) {
  const bool tall = GetParam();
  HudGame g(tall ? tallScreen() : Launch{});
  ASSERT_EQ(g.state().iphonefive, tall);
  // The snapshot dates from before the first screen was built. Reading the live HUD here would mix
  // in what the splash changes.
  const std::vector<Seen>& seen = g.atStartUp;
  // Three rows before the icons, 44 items and twelve rows after them. The check is fatal because
  // the loops below index the vector without testing its size.
  ASSERT_EQ(seen.size(), 59u);

  std::size_t at = 0;
  for (const Expected& e : kBefore) expectRow(seen[at++], e, tall);
  for (const ItemInfo& item : kItems) {
    const Seen& s = seen[at++];
    SCOPED_TRACE(item.id);
    EXPECT_EQ(s.name, std::string(item.id) + "ui");
    EXPECT_EQ(s.file, "images/" + std::string(item.id) + "ui.png");
    EXPECT_EQ(s.w, 34);
    EXPECT_EQ(s.h, 37);
    // Nothing is held: no icon has been placed.
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    EXPECT_FALSE(s.visible);
    EXPECT_TRUE(s.listens);
  }
  for (const Expected& e : kAfter) {
    if (std::string(e.name) == "popuptext") {
      // expectRow compares colours for rectangles only, so the white of this text, 1 in each of
      // three channels, is checked here, before `at` moves on.
      EXPECT_EQ(seen[at].fill.r + seen[at].fill.g + seen[at].fill.b, 3) << "the popup text is white";
    }
    expectRow(seen[at++], e, tall);
  }

  // The HUD lies above every screen's view: it is the stage's top layer.
  const auto& layers = g.h().engine().stage().root().children();
  // Later children are drawn on top, so being last in the root puts the HUD above the views.
  EXPECT_EQ(layers.back(), g.h().engine().stage().topLayer());
}

TEST_P(HudLayout, HeldIconsArePlacedSilentlyAndShowOnlyInGameScenes) {
  const bool tall = GetParam();
  Launch l{.stored = {{"items[1]", std::string("citrine")},
                      {"citrinepickup", std::int64_t{1}},
                      {"citrineremove", std::int64_t{1}},
                      {"items[3]", std::string("mallet")},
                      {"malletpickup", std::int64_t{1}},
                      {"malletremove", std::int64_t{1}}}};
  HudGame g(tall ? tallScreen(l) : l);
  const float y = tall ? 275 : 300;

  for (const Seen& s : g.atStartUp) {
    if (s.name == "citrineui") {
      EXPECT_EQ(std::pair(s.x, s.y), std::pair(97.0f, y));
    }
    if (s.name == "malletui") {
      EXPECT_EQ(std::pair(s.x, s.y), std::pair(163.0f, y));
    }
    // The suffix picks out the item icons: uibar, uimap and uihint begin with "ui" but don't end
    // with it. Held icons are placed at start-up yet still hidden.
    EXPECT_FALSE(s.name.ends_with("ui") && s.visible) << s.name;
  }
  // Counted from the first audio event, so a sound played while the stored items were placed would
  // be caught.
  EXPECT_TRUE(g.plays(0, "sounds/pickup.mp3").empty());
  EXPECT_EQ(g.state().updateuiran, 1);

  // The splash hid them again; the first game scene shows exactly the held two.
  EXPECT_FALSE(g.icon(Item::citrine).visible);
  g.enterProbe();
  // Going through the whole catalogue also proves that no icon of an item not held is shown.
  for (int i = 0; i < kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    EXPECT_EQ(g.icon(item).visible, item == Item::citrine || item == Item::mallet) << info(item).id;
  }
  EXPECT_EQ(std::pair(g.icon(Item::mallet).x, g.icon(Item::mallet).y), std::pair(163.0f, y));

  // Every other screen hides them and the bar.
  ASSERT_TRUE(g.h().goTo(kProbeScreen));
  EXPECT_FALSE(g.icon(Item::citrine).visible);
  // The bar is hidden through its alpha, while the icons are hidden through their visible flag.
  EXPECT_EQ(g.hud().uibar->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HudLayout, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TallScreen" : "Regular"; });

TEST(HudText, EveryCaptionAndTheBagMessageHaveRowsFromTheFirstLookUp) {
  HudGame g;
  for (const ItemInfo& item : kItems) EXPECT_TRUE(g.game().translations().has(std::string(item.caption))) << item.caption;
  EXPECT_TRUE(g.game().translations().has(kBagFull));
  // Start-up has already looked texts up by now, so a complaint from the very first look-up would
  // be among these lines.
  for (const std::string& line : g.h().console().lines()) EXPECT_FALSE(line.starts_with("translations:")) << line;
}

}  // namespace
}  // namespace sk::game::testing
