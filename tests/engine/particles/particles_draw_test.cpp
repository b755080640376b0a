// The draw-depth rule seen in pixels through the software renderer: particles show above
// everything their emitter's group holds, at that group's depth among its siblings, and
// an emitter in no view draws above the scene and below the HUD.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/display/asset_images.h"
#include "engine/display/font.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "engine/system/console.h"

namespace sk {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class ParticleDepth : public ::testing::Test {
 protected:
  ParticleDepth() {
    console.setEcho(false);
    particles.newType("glow", {.width = 40, .height = 40, .tint = {0, 1, 0}});
  }

  std::shared_ptr<Emitter> glowAt(const std::string& name, float x, float y) {
    auto e = particles.newEmitter(name, x, y);
    particles.attach(name, "glow", 1, ms(1000));
    particles.burst(name);
    return e;
  }
  void rect(Group* parent, float x, float y, float w, float h, Color c) {
    stage.newRect(parent, x, y, w, h)->fill = c;
  }
  void background() { rect(view.get(), 240, 160, 480, 320, kRed); }

  // The colour at a point of the stage, after one update.
  char at(int x, int y) {
    particles.updateNow(0);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        renderStageToSurface(stage, images, fonts), SDL_FreeSurface);
    EXPECT_NE(s, nullptr) << SDL_GetError();
    if (!s) return '?';
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    if (r > 200 && g < 50 && b < 50) return 'r';
    if (g > 200 && r < 50 && b < 50) return 'g';
    if (b > 200 && r < 50 && g < 50) return 'b';
    return '?';
  }

  Console console;
  FontLibrary fonts{FontLibrary::defaultPath()};
  AssetImages images{"", console};
  Stage stage{&fonts, &images};
  std::mt19937_64 random{1};
  Particles particles{stage, random, &console};
  std::shared_ptr<Group> view = stage.newGroup(stage.sceneLayer().get());  // the scene's view
};

TEST_F(ParticleDepth, AnEmitterInsertedBeforeTheBackgroundStillShowsAboveIt) {
  view->insert(glowAt("E1", 240, 160));
  background();  // added after the emitter
  EXPECT_EQ(at(240, 160), 'g');
  EXPECT_EQ(at(300, 160), 'r');
}

TEST_F(ParticleDepth, AnEmitterInAGroupOfItsOwnShowsAtThatGroupsDepth) {
  background();
  auto fogLayer = stage.newGroup(view.get());
  fogLayer->insert(glowAt("fogE1", 240, 160));
  rect(view.get(), 240, 160, 10, 10, kBlue);  // the logo, above the fog's group
  EXPECT_EQ(at(240, 160), 'b');
  EXPECT_EQ(at(255, 160), 'g');
}

TEST_F(ParticleDepth, AnEmitterInNoViewDrawsAboveTheSceneAndBelowTheHud) {
  background();
  glowAt("flashE1", 100, 100);
  rect(stage.topLayer().get(), 100, 100, 10, 10, kBlue);
  EXPECT_EQ(at(100, 100), 'b');
  EXPECT_EQ(at(115, 100), 'g');
  EXPECT_EQ(at(300, 100), 'r');
}

}  // namespace
}  // namespace sk
