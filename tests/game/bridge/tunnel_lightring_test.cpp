// The mushroom podium's light ring: each stored pattern shown on arrival, each press from
// each pattern (the new number stored at once, shown 1800 ms later), the blink's
// timeline and sounds, presses dropped during a blink, and leaving mid-blink.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/game/bridge/tunnel_fixture.h"

namespace sk::game::testing {
namespace {

// Checks the ring by reading its nine light pictures as a string of ones and zeros and comparing
// that with the table of patterns, at chosen frames after a press. Pattern numbers run from 1 to 5
// while the table starts at 0, hence the - 1 in the lookups. The stored number runs ahead of the
// lights: it changes at the press, and the lights follow when the blink ends.
constexpr const char* kScene = "mushroompodium";
constexpr const char* kBeepOn = "sounds/beepone.mp3";
constexpr const char* kBeepOff = "sounds/beeptwo.mp3";
constexpr const char* kBeepSet = "sounds/beepset.mp3";
constexpr const char* kButtonFirst = "images/mushroompodiumanim2.jpg";
constexpr float kButtonX = 239, kButtonY = 135;

// The lit lights of patterns 1 to 5, light 1 first.
constexpr std::array<const char*, 5> kPatterns = {"010111011", "011000010", "100011010", "110011000", "100100100"};
constexpr const char* kAllLit = "111111111";
constexpr const char* kAllDark = "000000000";

// Lights are read in order 1 to 9, so pattern 2, "011000010", means lights 2, 3 and 8. An alpha
// between 0 and 1 fails here, as the lights must switch without fading.
std::string ring(TunnelGame& g) {
  std::string out;
  for (int k = 1; k <= 9; ++k) {
    const float a = g.alpha("images/mp" + std::to_string(k) + ".jpg");
    EXPECT_TRUE(a == 0 || a == 1) << "light " << k << " at alpha " << a;
    out += a == 1 ? '1' : '0';
  }
  return out;
}

void press(TunnelGame& g) { g.tap(kButtonX, kButtonY); }

class LightRingPattern : public ::testing::TestWithParam<int> {};

TEST_P(LightRingPattern, ArrivalShowsTheStoredPatternAtOnceWithNoBlinkNoSoundAndTheButtonHidden) {
  const int cycle = GetParam();
  TunnelGame g({{"mushroompodiumcycle", cycle}});
  const std::size_t mark = g.mark();
  g.enter(kScene);
  EXPECT_EQ(ring(g), kPatterns[cycle - 1]);
  for (const char* beep : {kBeepOn, kBeepOff, kBeepSet}) EXPECT_EQ(g.count(mark, beep), 0u) << beep;
  EXPECT_FALSE(g.drawn(kButtonFirst));
  EXPECT_FALSE(g.drawn("images/mushroompodiumanim1.jpg"));
}

TEST_P(LightRingPattern, APressStoresTheNextNumberAtOnceAndShowsItsPattern1800msLater) {
  const int cycle = GetParam();
  // Steps through 1 to 5 and wraps: 4 gives 4 + 1 = 5, while 5 gives 0 + 1 = 1.
  const int next = cycle % 5 + 1;
  TunnelGame g({{"mushroompodiumcycle", cycle}});
  g.enter(kScene);
  const Micros t0 = g.now();
  press(g);
  EXPECT_EQ(g.state().mushroompodiumcycle, next);
  EXPECT_EQ(g.stored("mushroompodiumcycle"), next);
  g.until(t0, 1766);
  EXPECT_EQ(ring(g), kAllLit) << "no pattern can be read during the blink";
  // Marked one frame before the end, so the set sound must fall in the very frame that shows the
  // new pattern.
  const std::size_t mark = g.mark();
  g.until(t0, 1800);
  EXPECT_EQ(ring(g), kPatterns[next - 1]);
  EXPECT_EQ(g.count(mark, kBeepSet), 1u);
  g.enter("mushroomhouse");
  EXPECT_EQ(g.h().saved("mushroompodiumcycle"), storedNumber(next));
}

// Range leaves out its end, so this gives patterns 1 to 5.
INSTANTIATE_TEST_SUITE_P(EachPattern, LightRingPattern, ::testing::Range(1, 6),
                         [](const auto& info) { return "Pattern" + std::to_string(info.param); });

// Presses made one after another, each once the last pattern shows.
void pressAndWait(TunnelGame& g, int presses) {
  for (int n = 0; n < presses; ++n) {
    // Each press needs its own start time, and with a wait shorter than 1800 ms the next press
    // would fall inside the blink and be dropped.
    const Micros t0 = g.now();
    press(g);
    g.until(t0, 1800);
  }
}

TEST(LightRing, AFreshGameShowsPattern5AndThreePressesLeadToPattern3) {
  TunnelGame g;
  g.enter(kScene);
  EXPECT_EQ(g.state().mushroompodiumcycle, 5);
  EXPECT_EQ(ring(g), kPatterns[4]);
  // From 5 the presses go 1, 2, 3; the two further down go 4, 5.
  pressAndWait(g, 3);
  EXPECT_EQ(g.state().mushroompodiumcycle, 3);
  EXPECT_EQ(ring(g), kPatterns[2]);
  pressAndWait(g, 2);
  EXPECT_EQ(g.state().mushroompodiumcycle, 5);
  EXPECT_EQ(ring(g), kPatterns[4]) << "five presses bring the starting pattern back";
}

TEST(LightRing, TheBlinkLightsTheWholeRingFor200DarkFor200Lit400Dark400AndLit600) {
  TunnelGame g({{"mushroompodiumcycle", 2}});
  g.enter(kScene);
  const std::size_t mark = g.mark();
  const Micros t0 = g.now();
  press(g);
  EXPECT_EQ(ring(g), kAllLit) << "the old pattern is gone at the press";
  EXPECT_EQ(g.count(mark, kBeepOn), 1u);
  // Each sample falls on a frame: 166 ms is the last one before the step at 200.
  struct Sample {
    int at;
    const char* lights;
    std::size_t on, off;
  };
  // The steps fall at 200, 400, 800 and 1200 ms, and the last phase of 600 ms ends at 1800. By
  // then the lit sound has played at 0, 400 and 1200 and the dark one at 200 and 800, giving 3 and
  // 2.
  for (const Sample& s : {Sample{166, kAllLit, 1, 0}, Sample{200, kAllDark, 1, 1}, Sample{366, kAllDark, 1, 1},
                          Sample{400, kAllLit, 2, 1}, Sample{766, kAllLit, 2, 1}, Sample{800, kAllDark, 2, 2},
                          Sample{1166, kAllDark, 2, 2}, Sample{1200, kAllLit, 3, 2}, Sample{1766, kAllLit, 3, 2}}) {
    g.until(t0, s.at);
    EXPECT_EQ(ring(g), s.lights) << s.at << " ms";
    EXPECT_EQ(g.count(mark, kBeepOn), s.on) << s.at << " ms";
    EXPECT_EQ(g.count(mark, kBeepOff), s.off) << s.at << " ms";
  }
  EXPECT_EQ(g.count(mark, kBeepSet), 0u);
  g.until(t0, 1800);
  EXPECT_EQ(ring(g), kPatterns[2]);
  EXPECT_EQ(g.count(mark, kBeepSet), 1u);
}

TEST(LightRing, TheButtonShowsOnItsFirstPressAndRestsOnItsLastPicture) {
  TunnelGame g;
  g.enter(kScene);
  const Micros t0 = g.now();
  press(g);
  // The clip is looked up by its first picture, anim2; the frame it rests on, its sixth, must show
  // anim1.
  flickreel::Clip& button = g.clip(kButtonFirst);
  EXPECT_TRUE(button.visible);
  EXPECT_EQ(button.currentFrame(), 1);
  g.until(t0, 1000);
  EXPECT_EQ(button.currentFrame(), 6);
  EXPECT_FALSE(button.stepping());
  EXPECT_TRUE(g.drawn("images/mushroompodiumanim1.jpg"));
  g.until(t0, 3000);
  EXPECT_TRUE(button.visible) << "it stays for the rest of the visit";
}

TEST(LightRing, APressDuringTheBlinkIsDroppedAndOneAfterTheNewPatternStartsTheNext) {
  TunnelGame g({{"mushroompodiumcycle", 1}});
  g.enter(kScene);
  const Micros t0 = g.now();
  press(g);
  // 1766 ms is the last frame of the blink. The number stays 2 at each try, so presses are thrown
  // away, not kept for later.
  for (int at : {100, 1000, 1766}) {
    g.until(t0, at);
    const std::size_t mark = g.mark();
    press(g);
    EXPECT_EQ(g.state().mushroompodiumcycle, 2) << at << " ms";
    EXPECT_EQ(g.count(mark, kBeepOn), 0u) << at << " ms";
  }
  g.until(t0, 1800);
  EXPECT_EQ(ring(g), kPatterns[1]);
  const std::size_t mark = g.mark();
  press(g);
  EXPECT_EQ(g.state().mushroompodiumcycle, 3);
  EXPECT_EQ(ring(g), kAllLit);
  EXPECT_EQ(g.count(mark, kBeepOn), 1u);
}

TEST(LightRing, LeavingDuringTheBlinkCancelsItAndTheNextVisitShowsTheNewPattern) {
  // The press stores 4 at once, so the next visit shows pattern 4 although the blink never
  // finished.
  TunnelGame g({{"mushroompodiumcycle", 3}});
  g.enter(kScene);
  const Micros t0 = g.now();
  press(g);
  g.until(t0, 1000);
  g.back();
  ASSERT_TRUE(g.h().settle());
  EXPECT_EQ(g.scene(), "mushroomhouse");
  const std::size_t mark = g.mark();
  g.wait(2000);
  EXPECT_EQ(g.count(mark, kBeepSet), 0u) << "the pending pattern went with the scene";
  g.enter(kScene);
  EXPECT_EQ(ring(g), kPatterns[3]);
  EXPECT_EQ(g.count(mark, kBeepOn), 0u);
}

}  // namespace
}  // namespace sk::game::testing
