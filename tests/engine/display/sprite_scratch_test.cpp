// The renderer's scratch lists (sprites, their vertices and indices) have room for an
// emitter's particles at their most from its first frame on: particles rising to their
// most, as at an altar that starts to sparkle, allocate nothing after the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "tests/engine/display/counted_new.h"
#include "tests/engine/display/picture_fixture.h"

namespace sk {
namespace {

class SpriteScratch : public PictureFixture {
 protected:
  void TearDown() override {
    renderer_.reset();
    particles_.reset();
    PictureFixture::TearDown();
  }

  std::mt19937_64 random_{7};
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SpriteScratch, ParticlesRisingToTheirMostAllocateNothingAfterTheFirstFrame) {
  struct Type {
    bool picture;  // drawn from a picture, not a plain square
    Blend blend;
    float rate;  // a second
  };
  struct Case {
    const char* name;
    std::vector<std::vector<Type>> emitters;  // side by side in one group
    EmitterFlags flags;
  } cases[] = {
      {"one plain type", {{{false, Blend::Add, 30}}}, {}},
      {"a picture", {{{true, Blend::Add, 45}}}, {}},
      {"two types in two runs, and the marker",
       {{{false, Blend::Normal, 20}, {true, Blend::Screen, 40}}},
       {.marker = true}},
      // The second's room must not depend on how many of the first's live now.
      {"two emitters", {{{false, Blend::Add, 30}}, {{true, Blend::Add, 25}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openImages(AssetImages::kDefaultTextureBudget);
    const std::string file = write("spark.png", 8, 8);
    particles_ = std::make_unique<Particles>(*stage_, random_, &console_);
    renderer_ = std::make_unique<SdlRenderer>(soft_, *images_, fonts_);
    for (std::size_t e = 0; e < c.emitters.size(); ++e) {
      const std::string emitter = "altar" + std::to_string(e);
      particles_->newEmitter(emitter, 200 + 80 * float(e), 200, 0, c.flags);
      for (std::size_t i = 0; i < c.emitters[e].size(); ++i) {
        const Type& t = c.emitters[e][i];
        const std::string name = emitter + "sparkle" + std::to_string(i);
        ParticleProps props{.width = 6, .height = 6, .speed = 30, .directionVariation = 40,
                            .weight = -0.05f, .blend = t.blend, .lifetime = ms(2000)};
        if (t.picture) props.images = {file};
        particles_->newType(name, props);
        ASSERT_TRUE(particles_->attach(emitter, name, t.rate, ms(60000)));
      }
      particles_->start(emitter);
    }
    int frame = 0;
    auto step = [&] {
      particles_->update(frameTime(++frame));
      renderer_->ready(*stage_);
      renderer_->draw(*stage_);
    };
    step();
    const std::size_t first = particles_->particleCount();
    // Three seconds: past the two-second life, so the count rises to its most and holds.
    EXPECT_EQ(test::newsDuring([&] {
                for (int i = 0; i < 90; ++i) step();
              }),
              0);
    EXPECT_GT(particles_->particleCount(), 20 * first) << "the particles did not rise";
    renderer_.reset();
    particles_.reset();
  }
}

}  // namespace
}  // namespace sk
