// The intro's own pictures and effects: introone's gate sliding down under the castle
// from 400 ms with its sound while the two flags wave, and the torches and the glow of
// the next two scenes running from their creation until they are left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/particles/particles.h"
#include "tests/game/frontend/frontend_fixture.h"
#include "tests/game/story/story_test.h"

namespace sk::game::testing {
namespace {

std::vector<std::shared_ptr<flickreel::Clip>> clips(Engine& e) {
  std::vector<std::shared_ptr<flickreel::Clip>> out;
  for (const ObjectRef& o : viewObjects(e))
    if (auto c = std::dynamic_pointer_cast<flickreel::Clip>(o)) out.push_back(c);
  return out;
}

TEST(IntroOne, TheGateSlidesDownUnderTheCastleFrom400MsWithItsSound) {
  StoryScreen s;
  const std::size_t from = s.mark();
  s.enter("introone");
  Engine& e = s.h.engine();
  auto gate = picture(e, "images/castlgate.png");
  ASSERT_TRUE(gate);
  // Drawn beneath the castle picture.
  const auto& kids = e.scenes().current()->view().children();
  EXPECT_EQ(kids.at(0), gate);
  EXPECT_EQ(std::dynamic_pointer_cast<Image>(kids.at(1))->file, "images/introkeep.png");

  struct Moment {
    int at;
    float y;
    long sounds;
  };
  // Quadratic ease-out: three quarters of the way at half time.
  for (const Moment& m : {Moment{0, 80, 0}, Moment{366, 80, 0}, Moment{400, 80, 1}, Moment{1400, 147.5f, 1},
                          Moment{2400, 170, 1}, Moment{5000, 170, 1}}) {
    s.at(m.at);
    EXPECT_FLOAT_EQ(gate->x, 240.5f) << m.at;
    EXPECT_NEAR(gate->y, m.y, 0.001) << m.at;
    EXPECT_EQ(s.plays(from, "sounds/keepgate.mp3"), m.sounds) << m.at;
  }
  for (const AudioEvent& ev : s.h.eventsSince(from, AudioEvent::Kind::Play))
    if (ev.file == "sounds/keepgate.mp3") {
      EXPECT_GE(ev.channel, 6);
    }
}

// Both flags step one picture every 3 display frames, through all ten and round again.
TEST(IntroOne, TheFlagsWaveAtRate10Forever) {
  StoryScreen s;
  s.enter("introone");
  auto flags = clips(s.h.engine());
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ((std::array{flags[0]->x, flags[0]->y, flags[1]->x, flags[1]->y}), (std::array{155.0f, 40.5f, 345.0f, 39.0f}));
  for (const auto& f : flags) EXPECT_EQ((std::array{f->width(), f->height()}), (std::array{35.0f, 25.0f}));
  std::vector<int> held;  // how many frames each picture showed
  int shown = flags[0]->currentFrame();
  int steps = 0;
  for (int frame = 0; frame < 150; ++frame) {
    s.h.engine().step();
    ASSERT_EQ(flags[1]->currentFrame(), flags[0]->currentFrame());
    const int now = flags[0]->currentFrame();
    if (now == shown) {
      if (!held.empty()) ++held.back();
      continue;
    }
    EXPECT_EQ(now, shown == 10 ? 1 : shown + 1);
    held.push_back(1);
    shown = now;
    ++steps;
  }
  EXPECT_GE(steps, 48);  // 150 frames: about 50 steps, five rounds
  held.pop_back();       // the last may be cut short
  for (int n : held) EXPECT_EQ(n, 3);
  EXPECT_TRUE(flags[0]->stepping() && flags[1]->stepping());
}

struct Glow {
  const char* scene;
  const char* emitter;
  float x, y, scale;
};
const Glow kEffects[] = {
    {"introtwo", "fireE1", 125, 86, 0.4f},
    {"introtwo", "fireE2", 354, 86, 0.4f},
    {"introthree", "flashE1", 419, 174, 0.3f},
};

TEST(IntroEffects, RunFromCreationBeneathTheBackgroundUntilTheSceneIsLeft) {
  for (const Glow& fx : kEffects) {
    SCOPED_TRACE(std::string(fx.scene) + " " + fx.emitter);
    StoryScreen s;
    s.enter(fx.scene);
    Engine& e = s.h.engine();
    auto emitter = e.particles().get(fx.emitter);
    ASSERT_TRUE(emitter);
    EXPECT_TRUE(emitter->running());
    EXPECT_EQ((std::array{emitter->x, emitter->y, emitter->scale()}), (std::array{fx.x, fx.y, fx.scale}));
    // Put into the view before the background, as the scenes do with their emitters.
    const auto& kids = e.scenes().current()->view().children();
    const auto bg = std::find_if(kids.begin(), kids.end(), [](const ObjectRef& o) {
      auto img = std::dynamic_pointer_cast<Image>(o);
      return img && img->w == 480 && img->h == 320;
    });
    ASSERT_NE(bg, kids.end());
    EXPECT_LT(std::find(kids.begin(), kids.end(), emitter), bg);
    s.at(2000);
    EXPECT_GT(e.particles().particleCount(), 0u);
    ASSERT_TRUE(s.h.goTo("liongateafar"));
    EXPECT_EQ(e.particles().get(fx.emitter), nullptr);
  }
}

}  // namespace
}  // namespace sk::game::testing
