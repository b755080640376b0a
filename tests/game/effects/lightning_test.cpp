// The lightning's per-frame step: a scripted source of fractions shows each rule (the
// strike, the flicker, both in one frame, the lowering and its floor); a long seeded run
// shows the strikes' places and start scales; the step called the way the scene calls it.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"

namespace sk::game::effects {
namespace {

class LightningStep : public ::testing::Test {
 protected:
  // Hands out the given fractions in order; running dry fails the test.
  Lightning::Fraction script(std::deque<double> values) {
    auto q = std::make_shared<std::deque<double>>(std::move(values));
    drawsLeft = q;
    return [q] {
      if (q->empty()) {
        ADD_FAILURE() << "the step drew more numbers than scripted";
        return 0.5;
      }
      double v = q->front();
      q->pop_front();
      return v;
    };
  }
  float flashScale() { return engine.particles().type("flash")->props().scale; }
  // A fraction that makes a whole number 1..n come out as k.
  static double gives(int k, int n) { return (k - 0.5) / n; }

  Engine engine{Options{.headless = true, .seed = 11, .echoConsole = false}};
  int thunders = 0;
  Lightning lightning = lightningflash(engine, [this] { ++thunders; });
  Emitter& flashE1 = *lightning.emitter();
  std::shared_ptr<std::deque<double>> drawsLeft;
};

constexpr double kMiss = 0.5;  // neither a strike (1 in 100) nor a flicker (1 in 60)

TEST_F(LightningStep, AStrikeMovesScalesBurstsThundersAndLightsUp) {
  engine.advance(ms(4000));  // the bolt of create has died
  ASSERT_EQ(flashE1.particleCount(), 0u);
  flashE1.alpha = 0;

  auto s = lightning.step(script({gives(1, 100), gives(317, 420), gives(42, 50), 0.5, kMiss}));
  EXPECT_TRUE(s.strike);
  EXPECT_FALSE(s.flicker);
  EXPECT_TRUE(drawsLeft->empty());
  EXPECT_FLOAT_EQ(flashE1.x, 317);
  EXPECT_FLOAT_EQ(flashE1.y, 42);
  EXPECT_FLOAT_EQ(flashScale(), 1.25f);
  EXPECT_EQ(thunders, 1);
  EXPECT_NEAR(flashE1.alpha, 0.97f, 1e-6) << "a strike's 1 falls to 0.97 in its frame";

  ASSERT_EQ(flashE1.particleCount(), 1u) << "one bolt, at once: the update on request";
  const Particle& bolt = *flashE1.particles().front();
  EXPECT_FLOAT_EQ(bolt.bornX, 317);
  EXPECT_FLOAT_EQ(bolt.bornY, 42);
  EXPECT_FLOAT_EQ(bolt.size, 0.5f) << "shown at half size by the emitter's scale";
}

TEST_F(LightningStep, AStrikeAndAFlickerInOneFrameTheFlickerWinsThenTheLowering) {
  auto s =
      lightning.step(script({gives(1, 100), gives(1, 420), gives(1, 50), 0, gives(1, 60), 0.4}));
  EXPECT_TRUE(s.strike);
  EXPECT_TRUE(s.flicker);
  EXPECT_TRUE(drawsLeft->empty());
  EXPECT_NEAR(flashE1.alpha, 0.75f * 0.4f - 0.03f, 1e-6);
  EXPECT_FLOAT_EQ(flashScale(), 1);
  EXPECT_EQ(thunders, 1);
}

TEST_F(LightningStep, AFlickerAloneSetsAFreshAlpha) {
  flashE1.alpha = 0.5f;
  auto s = lightning.step(script({kMiss, gives(1, 60), 0.9}));
  EXPECT_FALSE(s.strike);
  EXPECT_TRUE(s.flicker);
  EXPECT_NEAR(flashE1.alpha, 0.75f * 0.9f - 0.03f, 1e-6);
  EXPECT_EQ(thunders, 0);
}

struct Lowering {
  float before, after;
};

class LightningLowering : public LightningStep, public ::testing::WithParamInterface<Lowering> {};

TEST_P(LightningLowering, LowersOnlyAboveTheStep) {
  flashE1.alpha = GetParam().before;
  auto s = lightning.step(script({kMiss, kMiss}));
  EXPECT_FALSE(s.strike || s.flicker);
  EXPECT_NEAR(flashE1.alpha, GetParam().after, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Alphas, LightningLowering,
                         ::testing::Values(Lowering{1, 0.97f}, Lowering{0.5f, 0.47f},
                                           Lowering{0.031f, 0.001f}, Lowering{0.03f, 0.03f},
                                           Lowering{0.01f, 0.01f}, Lowering{0, 0}));

TEST_F(LightningStep, TheChancesAreTheirWholeNumbersComingOutOne) {
  // 2 of 100 and 2 of 60 are misses: only the lowest whole number acts.
  auto s = lightning.step(script({gives(2, 100), gives(2, 60)}));
  EXPECT_FALSE(s.strike || s.flicker);
  s = lightning.step(script({0.0099, gives(420, 420), gives(50, 50), 0.9999, 0.0166, 0.5}));
  EXPECT_TRUE(s.strike && s.flicker);
  EXPECT_FLOAT_EQ(flashE1.x, 420);
  EXPECT_FLOAT_EQ(flashE1.y, 50);
  EXPECT_LT(flashScale(), 1.5f);
}

TEST_F(LightningStep, FadesAStrikeOverAboutThirtyThreeFrames) {
  lightning.step(script({gives(1, 100), 0.5, 0.5, 0.5, kMiss}));
  int frames = 1;
  while (flashE1.alpha > 0.03f && frames < 100) {
    lightning.step(script({kMiss, kMiss}));
    ++frames;
  }
  EXPECT_EQ(frames, 33);
}

TEST_F(LightningStep, SeededStrikesLandOnTheSkyAtStartScalesFromOneToOneAndAHalf) {
  std::set<float> scales;
  int strikes = 0, flickers = 0;
  // As the scene runs it: a frame listener from enter to exit.
  int id = engine.time().addFrameListener([&] {
    auto s = lightning.step();
    if (s.strike) {
      ++strikes;
      EXPECT_GE(flashE1.x, 1);
      EXPECT_LE(flashE1.x, 420);
      EXPECT_GE(flashE1.y, 1);
      EXPECT_LE(flashE1.y, 50);
      EXPECT_EQ(flashE1.x, std::floor(flashE1.x));
      const float scale = flashScale();
      EXPECT_GE(scale, 1);
      EXPECT_LT(scale, 1.5f);
      scales.insert(scale);
    }
    flickers += s.flicker;
    EXPECT_EQ(engine.particles().lastUpdate(), engine.time().now()) << "an update on request";
  });
  engine.advance(ms(300000));  // 9000 frames
  engine.time().removeFrameListener(id);

  EXPECT_EQ(thunders, strikes);
  EXPECT_GT(strikes, 45);  // about 90 expected
  EXPECT_LT(strikes, 135);
  EXPECT_GT(flickers, 100);  // about 150 expected
  EXPECT_LT(flickers, 200);
  EXPECT_GT(scales.size(), std::size_t(strikes) / 2) << "each strike draws its own scale";
  for (const Particle* p : flashE1.particles()) {
    EXPECT_GE(p->scale0, 1);
    EXPECT_LT(p->scale0, 1.5f + 1e-6f);
  }
}

TEST_F(LightningStep, TheSameSeedStrikesAtTheSameFrames) {
  auto strikeFrames = [](Engine& e, Lightning& l) {
    std::vector<std::int64_t> frames;
    for (int i = 0; i < 3000; ++i) {
      e.step();
      if (l.step().strike) frames.push_back(e.frameIndex());
    }
    return frames;
  };
  Engine other{Options{.headless = true, .seed = 11, .echoConsole = false}};
  Lightning second = lightningflash(other);
  auto a = strikeFrames(engine, lightning);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, strikeFrames(other, second));
}

TEST_F(LightningStep, AReleasedLightningStepsHarmlessly) {
  engine.particles().releaseAll();  // the scene's exit came first
  auto s = lightning.step(script({gives(1, 100), 0.5, 0.5, 0.5, kMiss}));
  EXPECT_TRUE(s.strike);
  EXPECT_EQ(flashE1.particleCount(), 0u);
}

}  // namespace
}  // namespace sk::game::effects
