// The symbol tower: which settings match which row, the marker on the matching symbol,
// activation and its popup, the reveal of the Temple Key with its timeline, an early
// exit during it, and the empty niche once the key is taken.
#include <gtest/gtest.h>

#include "engine/particles/emitter.h"
#include "game/temple/templegatesymbols.h"
#include "tests/game/temple/temple_fixture.h"

namespace sk::game::testing {
namespace {

constexpr const char* kPopupText = "A tower of golden symbols.";
constexpr float kSymbolX = 247;
// Indexed from 0, while the symbols' keys and pictures count from 1: symbol 2 is touched at
// kSymbolY[1].
constexpr float kSymbolY[3] = {52, 118, 181};

// The tower's rows: crystal, left dots, right dots, left dragon, right dragon.
struct SymbolRow {
  int crystal, leftDots, rightDots, leftDragon, rightDragon;
};
// Any two rows differ in several settings, so no single set can match two of them. Row n is
// kRows[n - 1].
constexpr SymbolRow kRows[3] = {{1, 0, 3, 3, 1}, {3, 3, 0, 1, 2}, {2, 0, 2, 1, 3}};

// The stored settings that make row n match. n must be 1 to 3, since it indexes the table without
// a check.
Stored rowSettings(int n) {
  const SymbolRow& r = kRows[n - 1];
  return {{"templecrystalpos", r.crystal},
          {"leftscrollpos", r.leftDots},
          {"rightscrollpos", r.rightDots},
          {"leftdragonpos", r.leftDragon},
          {"rightdragonpos", r.rightDragon}};
}

// Adds `more` to a copy of `s`, so the caller's settings stay as they were; where both hold a key,
// the value from `more` wins.
Stored with(Stored s, const Stored& more) {
  for (const auto& [k, v] : more) s[k] = v;
  return s;
}

// Tests each row's settings against all three symbols, then spoils a single key to show that four
// out of five do not match.
TEST(SymbolRows, EachRowMatchesOnlyItsOwnSettings) {
  for (int row = 1; row <= 3; ++row) {
    Progress p;
    const SymbolRow& r = kRows[row - 1];
    p.templecrystalpos = r.crystal;
    p.leftscrollpos = r.leftDots;
    p.rightscrollpos = r.rightDots;
    p.leftdragonpos = r.leftDragon;
    p.rightdragonpos = r.rightDragon;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(temple::symbolmatches(p, n), n == row) << row << " " << n;
    // Steps the colour round 1, 2, 3, so the result is always another valid colour: 3 % 3 + 1
    // gives 1. The mismatch is thus never due to a value out of range.
    p.rightdragonpos = r.rightDragon % 3 + 1;  // one key off
    EXPECT_FALSE(temple::symbolmatches(p, row));
  }
  // These three values alone rule out every row: row 1 wants the left dragon at 3, and rows 2 and
  // 3 want the crystal at 3 and 2.
  Progress defaults;
  defaults.templecrystalpos = defaults.leftdragonpos = defaults.rightdragonpos = 1;
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(temple::symbolmatches(defaults, n));
}

TEST(TempleGateSymbols, AtTheDefaultsNoMarkerAndEveryTapShowsThePopup) {
  TempleGame g;
  g.enter("templegatesymbols");
  EXPECT_FALSE(g.running("flareoneE1"));
  for (float y : kSymbolY) {
    g.tap(kSymbolX, y);
    EXPECT_EQ(g.popup(), kPopupText);
  }
  // Adding the three flags checks them together: the sum stays 0 only while no symbol has been
  // activated.
  EXPECT_EQ(g.state().gatesymbol1activated + g.state().gatesymbol2activated + g.state().gatesymbol3activated, 0);
}

// Touches a wrong symbol first, which gives the popup, then the matching one. A single activation
// leaves the gate locked, because the other two symbols are still missing.
TEST(TempleGateSymbols, TheMatchingSymbolActivatesAndStopsTheMarker) {
  TempleGame g(rowSettings(2));
  g.enter("templegatesymbols");
  // Kept from before the touches so that the later check looks at this same emitter and sees it
  // stop.
  auto marker = g.engine().particles().get("flareoneE1");
  ASSERT_TRUE(marker && marker->running());
  EXPECT_FLOAT_EQ(marker->x, 248);
  EXPECT_FLOAT_EQ(marker->y, 115);
  g.tap(kSymbolX, kSymbolY[0]);
  EXPECT_EQ(g.popup(), kPopupText);
  const std::size_t m = g.mark();
  g.tap(kSymbolX, kSymbolY[1]);
  EXPECT_EQ(g.alpha("images/gatesymbol2active.jpg"), 1.0f);
  EXPECT_EQ(g.playsOf(m, "sounds/beepset.mp3"), 1u);
  EXPECT_EQ(g.boxed("gatesymbol2activated"), storedNumber(1));
  EXPECT_FALSE(marker->running());
  EXPECT_EQ(g.state().templegateunlocked, 0);
}

// Only the activation is seeded and the settings stay at their defaults, which match no row. The
// symbol must still show as active, and touching it gives neither popup nor sound.
TEST(TempleGateSymbols, AnActiveSymbolDoesNothingAndStaysActiveWhateverTheSettings) {
  TempleGame g({{"gatesymbol3activated", 1}});
  g.enter("templegatesymbols");
  EXPECT_EQ(g.alpha("images/gatesymbol3active.jpg"), 1.0f);
  const std::size_t m = g.mark();
  g.tap(kSymbolX, kSymbolY[2]);
  EXPECT_EQ(g.popup(), "");
  EXPECT_EQ(g.h().eventsSince(m, AudioEvent::Kind::Play).size(), 0u);
}

// Two symbols are seeded active and the settings match the third, so one touch completes the set.
// The unlocking is stored at that touch, ahead of the dust and the fade.
TEST(TempleGateSymbols, TheThirdActivationRevealsTheKeyWithDustAndItsFadeLater) {
  TempleGame g(with(rowSettings(3), {{"gatesymbol1activated", 1}, {"gatesymbol2activated", 1}}));
  g.enter("templegatesymbols");
  ASSERT_TRUE(g.running("flareoneE1"));
  EXPECT_FLOAT_EQ(g.engine().particles().get("flareoneE1")->y, 175);
  const Micros t0 = g.now();
  const std::size_t m = g.mark();
  g.tap(kSymbolX, kSymbolY[2]);
  EXPECT_EQ(g.playsOf(m, "sounds/beepset.mp3"), 1u);
  EXPECT_EQ(g.playsOf(m, "sounds/reveal.mp3"), 1u);
  EXPECT_EQ(g.boxed("templegateunlocked"), storedNumber(1));
  EXPECT_TRUE(g.running("flashE3"));
  EXPECT_EQ(g.alpha("images/totemkey.jpg"), 0.0f);
  g.tap(247, 232);  // the key takes no touch before it shows
  EXPECT_EQ(g.state().templekeypickup, 0);
  // Past the end of the dust and just into the fade, so the key's alpha is only required to be
  // above 0.
  g.until(t0, 1600);
  EXPECT_FALSE(g.running("flashE3"));
  EXPECT_GT(g.alpha("images/totemkey.jpg"), 0.0f);
  g.tap(247, 232);  // from the first moment of its fade-in
  EXPECT_TRUE(g.held(Item::templekey));
  // The key was taken while still fading in. By now that fade would have run on, so an alpha of 0
  // shows that it does not bring the taken key back.
  g.until(t0, 2200);
  EXPECT_EQ(g.alpha("images/totemkey.jpg"), 0.0f);
  EXPECT_EQ(g.alpha("images/totemkeytaken.jpg"), 1.0f);
}

// Leaves straight after the last activation. Nothing is lost, since the unlocking is already
// stored, and the next entry shows the key at full alpha with no timeline to wait for.
TEST(TempleGateSymbols, LeavingDuringTheRevealShowsTheKeyAtOnceNextTimeWithoutDustOrSound) {
  TempleGame g(with(rowSettings(1), {{"gatesymbol2activated", 1}, {"gatesymbol3activated", 1}}));
  g.enter("templegatesymbols");
  g.tap(kSymbolX, kSymbolY[0]);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "templegate");
  const std::size_t m = g.mark();
  g.enter("templegatesymbols");
  EXPECT_EQ(g.alpha("images/totemkey.jpg"), 1.0f);
  EXPECT_FALSE(g.running("flashE3"));
  EXPECT_EQ(g.playsOf(m, "sounds/reveal.mp3"), 0u);
  g.tap(247, 232);
  EXPECT_TRUE(g.held(Item::templekey));
  EXPECT_EQ(g.alpha("images/totemkeytaken.jpg"), 1.0f);
}

// Seeds the key as removed but not as picked up, so a touch that wrongly gave it again would show
// as templekeypickup turning 1.
TEST(TempleGateSymbols, AfterTheKeyIsTakenTheNicheIsEmptyAndTakesNoTouch) {
  TempleGame g({{"gatesymbol1activated", 1},
                {"gatesymbol2activated", 1},
                {"gatesymbol3activated", 1},
                {"templegateunlocked", 1},
                {"templekeyremove", 1}});
  g.enter("templegatesymbols");
  EXPECT_EQ(g.alpha("images/totemkey.jpg"), 0.0f);
  EXPECT_EQ(g.alpha("images/totemkeytaken.jpg"), 1.0f);
  g.tap(247, 232);
  EXPECT_EQ(g.state().templekeypickup, 0);
}

// The key is already showing on entry, so the touch does reach it and fails only for want of a
// slot. Its remove flag must stay 0 so that the key can still be taken later.
TEST(TempleGateSymbols, AFullBarLeavesTheKeyInItsNiche) {
  TempleGame g(withFullBar({{"gatesymbol1activated", 1},
                            {"gatesymbol2activated", 1},
                            {"gatesymbol3activated", 1},
                            {"templegateunlocked", 1}}));
  g.enter("templegatesymbols");
  g.tap(247, 232);
  EXPECT_EQ(g.state().templekeyremove, 0);
  EXPECT_EQ(g.alpha("images/totemkey.jpg"), 1.0f);
  EXPECT_EQ(g.alpha("images/totemkeytaken.jpg"), 0.0f);
}

}  // namespace
}  // namespace sk::game::testing
