// The shrine room, its scroll and its safe: the Umbrella against the light, the dots and
// the shine marks of the glow corner, and the Mask in the unlocked safe.
#include <gtest/gtest.h>

#include "game/temple/templeshrinescroll.h"
#include "tests/game/support/case_name.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

// One spot serves both steps: it takes the Umbrella while the light is on and leads to the shrine
// once the light is blocked.
constexpr float kShrineX = 233, kShrineY = 188;

// The touch that uses the Umbrella must not also lead on, so the scene is checked again after half
// a second before the second touch is made.
TEST(TempleShrine, TheUmbrellaBlocksTheLightAndTheNextTouchGoesToTheShrine) {
  TempleGame g(holding({}, "umbrella"));
  g.enter("templeshrine");
  EXPECT_EQ(g.alpha("images/lightonshrine.jpg"), 1.0f);
  EXPECT_EQ(g.alpha("images/shrineumbrella.jpg"), 0.0f);
  g.select(Item::umbrella);
  const std::size_t m = g.mark();
  g.tap(kShrineX, kShrineY);
  EXPECT_FALSE(g.held(Item::umbrella));
  EXPECT_EQ(g.boxed("shrinelightblocked"), storedNumber(1));
  EXPECT_EQ(g.playsOf(m, "sounds/umbrella.mp3"), 1u);
  EXPECT_EQ(g.alpha("images/lightonshrine.jpg"), 0.0f);
  EXPECT_EQ(g.alpha("images/shrineumbrella.jpg"), 1.0f);
  g.h().wait(500);
  EXPECT_EQ(g.scene(), "templeshrine");
  g.tap(kShrineX, kShrineY);
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrineclose");
}

// A wrong item must change nothing: the Mask is still selected and the light still unblocked after
// the message.
TEST(TempleShrine, AnotherItemSelectedGetsTheBrightLightMessageAndStaysSelected) {
  TempleGame g(holding({}, "mask"));
  g.enter("templeshrine");
  g.select(Item::mask);
  g.tap(kShrineX, kShrineY);
  EXPECT_EQ(g.popup(), "The light from above is too bright to see the shrine.");
  EXPECT_EQ(g.state().maskselected, 1);
  EXPECT_EQ(g.state().shrinelightblocked, 0);
}

struct AfarCase {
  const char* name;
  Stored stored;
  // Expected alpha of the two distant pictures of the open safe, with the Mask and without it.
  // Both are 0 while the safe is shut.
  float withMask, empty;
};

class ShrineSafeAfar : public ::testing::TestWithParam<AfarCase> {};

// The unlock key decides whether either picture shows, and maskremove then picks which. The "shut"
// case sets maskremove alone to prove that it shows nothing by itself.
TEST_P(ShrineSafeAfar, ShowsTheSafeAsTheKeysSay) {
  const AfarCase& c = GetParam();
  TempleGame g(c.stored);
  g.enter("templeshrine");
  EXPECT_EQ(g.alpha("images/shrineafarmask.jpg"), c.withMask);
  EXPECT_EQ(g.alpha("images/shrineafarmasktaken.jpg"), c.empty);
}

INSTANTIATE_TEST_SUITE_P(Temple, ShrineSafeAfar,
                         ::testing::Values(AfarCase{"shut", {{"maskremove", 1}}, 0, 0},
                                           AfarCase{"withMask", {{"shrinesafeunlocked", 1}}, 1, 0},
                                           AfarCase{"empty", {{"shrinesafeunlocked", 1}, {"maskremove", 1}}, 0, 1}),
                         CaseName());

TEST(ShrineDots, WhatADotShowsByItsKeyAndTheGlow) {
  using temple::DotLook;
  using temple::dotlook;
  // Dot 3 (index 2) lies under corner 2; dot 1 (index 0) under corner 4.
  EXPECT_EQ(dotlook(2, 0, 0), (DotLook{false, false, false}));
  // Arguments are the dot's index from 0, its stored value and the glowing corner, with 0 for no
  // glow. The result holds the plain dot, the shine mark and the shone dot in that order. A dot
  // that is on shows either plain or shone, never both: under its own corner (2, 1, 2) it is
  // shone, under another (2, 1, 3) plain.
  EXPECT_EQ(dotlook(2, 1, 0), (DotLook{true, false, false}));
  EXPECT_EQ(dotlook(2, 0, 2), (DotLook{false, true, false}));
  EXPECT_EQ(dotlook(2, 1, 2), (DotLook{false, true, true}));
  EXPECT_EQ(dotlook(2, 1, 3), (DotLook{true, false, false}));
  EXPECT_EQ(dotlook(0, 1, 4), (DotLook{false, true, true}));
  // Every corner marks its own dots: 1 dot 5; 2 dots 3, 6; 3 dots 2, 4; 4 dot 1.
  const std::vector<std::vector<int>> marked{{}, {4}, {2, 5}, {1, 3}, {0}};
  // Tries every corner with every dot, so a mark under a wrong corner fails too. The table holds
  // indexes from 0: entry 2, {2, 5}, means dots 3 and 6, and entry 0 is empty because no glow
  // marks nothing. Each dot appears under exactly one corner.
  for (int glow = 0; glow <= 4; ++glow)
    for (int n = 0; n < 6; ++n) {
      const bool want = std::find(marked[glow].begin(), marked[glow].end(), n) != marked[glow].end();
      EXPECT_EQ(dotlook(n, 0, glow).shine, want) << glow << " " << n;
    }
}

// Takes the dot's number from 1, as the pictures are named, unlike dotlook, which counts from 0:
// ("shinedot", 3) gives images/shinedot3.jpg.
std::string file(const char* stem, int n) { return "images/" + std::string(stem) + std::to_string(n) + ".jpg"; }

// Glow 2 marks dots 3 and 6. Dot 6 is seeded on, so it starts with both its mark and its shone
// picture, while dot 3 starts with the mark alone. Dot 1 lies outside the glow and is toggled last
// for contrast.
TEST(TempleShrineScroll, TouchesToggleTheDotsAndTheGlowsDotsShowTheirShine) {
  TempleGame g({{"shrinefigglowpos", 2}, {"scrollsix", 1}});
  g.enter("templeshrinescroll");
  EXPECT_EQ(g.alpha(file("shine", 3)), 1.0f);
  EXPECT_EQ(g.alpha(file("shine", 6)), 1.0f);
  EXPECT_EQ(g.alpha(file("shinedot", 6)), 1.0f);
  EXPECT_EQ(g.alpha(file("dot", 6)), 0.0f);
  EXPECT_EQ(g.alpha(file("shine", 1)), 0.0f);

  std::size_t m = g.mark();
  g.tap(240, 105);  // dot 3, on: its shone picture above the mark
  EXPECT_EQ(g.boxed("scrollthree"), storedNumber(1));
  EXPECT_EQ(g.alpha(file("shinedot", 3)), 1.0f);
  EXPECT_EQ(g.alpha(file("dot", 3)), 0.0f);
  g.tap(240, 105);  // and off again: only the mark
  EXPECT_EQ(g.boxed("scrollthree"), storedNumber(0));
  EXPECT_EQ(g.alpha(file("shinedot", 3)), 0.0f);
  // The mark depends on the glow and not on the dot, so it must survive switching the dot off.
  EXPECT_EQ(g.alpha(file("shine", 3)), 1.0f);
  g.tap(217, 65);  // dot 1, no glow on it
  EXPECT_EQ(g.alpha(file("dot", 1)), 1.0f);
  g.tap(217, 65);
  EXPECT_EQ(g.alpha(file("dot", 1)), 0.0f);
  EXPECT_EQ(g.alpha(file("shine", 1)), 0.0f);
  // Turning a dot off sounds the same as turning it on, so the four touches give four plays.
  EXPECT_EQ(g.playsOf(m, "sounds/scroll.mp3"), 4u);
}

// All six dots are on and no glow is seeded, so each must show its plain picture; a shine
// appearing here would come from the dot's own key.
TEST(TempleShrineScroll, WithoutAGlowNoShineMarkShows) {
  TempleGame g({{"scrollone", 1}, {"scrolltwo", 1}, {"scrollthree", 1}, {"scrollfour", 1}, {"scrollfive", 1}, {"scrollsix", 1}});
  g.enter("templeshrinescroll");
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(g.alpha(file("dot", n)), 1.0f) << n;
    EXPECT_EQ(g.alpha(file("shine", n)), 0.0f) << n;
    EXPECT_EQ(g.alpha(file("shinedot", n)), 0.0f) << n;
  }
}

// The Mask's picture must stay hidden while the safe is locked, even though the Mask has not been
// taken yet.
TEST(TempleShrineSafe, LockedItTellsSo) {
  TempleGame g;
  g.enter("templeshrinesafe");
  EXPECT_EQ(g.alpha("images/maskpickup.jpg"), 0.0f);
  g.tap(243, 159);
  EXPECT_EQ(g.popup(), "The safe is locked.");
}

// Unlike the safe in the hall, this one stands open on entry once unlocked, so the first touch
// already takes the Mask. The test ends by stepping back to see that the shrine room shows the
// safe empty as well.
TEST(TempleShrineSafe, UnlockedItShowsTheMaskWhichOneTouchTakes) {
  TempleGame g({{"shrinesafeunlocked", 1}});
  g.enter("templeshrinesafe");
  EXPECT_EQ(g.alpha("images/maskpickup.jpg"), 1.0f);
  g.tap(243, 159);
  EXPECT_TRUE(g.held(Item::mask));
  EXPECT_EQ(g.alpha("images/masktaken.jpg"), 1.0f);
  EXPECT_EQ(g.alpha("images/maskpickup.jpg"), 0.0f);
  const std::size_t m = g.mark();
  // A touch on the emptied safe must neither play a sound nor bring back the locked message.
  g.tap(243, 159);
  EXPECT_EQ(g.h().eventsSince(m, AudioEvent::Kind::Play).size(), 0u);
  EXPECT_EQ(g.popup(), "");
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templeshrine");
  EXPECT_EQ(g.alpha("images/shrineafarmasktaken.jpg"), 1.0f);
}

}  // namespace
}  // namespace sk::game::testing
