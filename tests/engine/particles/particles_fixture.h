// A fresh stage, seeded generator and particle service per test, driven frame by frame
// at 30 per second the way the engine drives it. No window, no files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/particles/particles.h"
#include "engine/system/console.h"

namespace sk {

// Everything one run needs, seeded.
struct World {
  explicit World(std::uint64_t seed) : random(seed) { console.setEcho(false); }
  Console console;
  Stage stage{nullptr, nullptr};
  std::mt19937_64 random;
  Particles particles{stage, random, &console};
};

class ParticlesFixture : public ::testing::Test {
 protected:
  // Frames until at least d has passed; returns the time reached.
  Micros run(Micros d) {
    const Micros end = frameTime(frame) + d;
    while (frameTime(frame) < end) particles.update(frameTime(++frame));
    return now();
  }
  Micros now() const { return frameTime(frame); }

  static std::vector<Sprite> sprites(const Emitter& e) {
    std::vector<Sprite> out;
    e.overlaySprites(out);
    return out;
  }

  // Emitter "e" carrying type "t" of `props`, made as the scenes make theirs.
  std::shared_ptr<Emitter> carrying(ParticleProps props, float rate, Micros duration, float x = 10,
                                    float y = 10, float angle = 0, EmitterFlags flags = {},
                                    Micros delay = 0) {
    particles.newType("t", std::move(props));
    auto e = particles.newEmitter("e", x, y, angle, flags);
    particles.attach("e", "t", rate, duration, delay);
    return e;
  }

  // A small plain square that neither moves nor fades.
  static ParticleProps dot(Micros lifetime = ms(1000)) {
    return {.width = 10, .height = 10, .lifetime = lifetime};
  }

  World world{1234};
  Console& console = world.console;
  Stage& stage = world.stage;
  Particles& particles = world.particles;
  std::int64_t frame = 0;
};

}  // namespace sk
