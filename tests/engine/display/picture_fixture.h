// A folder of pictures the test writes and a software renderer drawing into a 480 x 320
// surface, for the tests of what the renderer makes resident and draws.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/asset_images.h"
#include "engine/display/display.h"
#include "engine/display/font.h"
#include "engine/system/console.h"

namespace sk {

class PictureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/sk-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::create_directories(dir_ / "images");
    console_.setEcho(false);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(target_, nullptr);
    soft_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(soft_, nullptr);
  }
  // A derived fixture lets go of its renderer first: its textures are soft_'s.
  void TearDown() override {
    stage_.reset();
    images_.reset();
    SDL_DestroyRenderer(soft_);
    SDL_FreeSurface(target_);
    std::filesystem::remove_all(dir_);
  }

  // A solid w x h picture under images/; .jpg files as JPEG, anything else as PNG with alpha.
  std::string write(const std::string& name, int w, int h, SDL_Color c = {200, 100, 50, 255}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    std::string file = "images/" + name;
    std::string path = (dir_ / file).string();
    int rc = name.ends_with(".jpg") ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    EXPECT_EQ(rc, 0) << IMG_GetError();
    return file;
  }

  // AssetImages keeping released textures within budget bytes, and a stage on them.
  void openImages(std::size_t budget) {
    images_ = std::make_unique<AssetImages>(dir_.string(), console_);
    images_->setTextureBudget(budget);
    stage_ = std::make_unique<Stage>(&fonts_, images_.get());
  }

  // The target's colour at pixel (x, y).
  SDL_Color at(int x, int y) const {
    Uint32 v = static_cast<Uint32*>(target_->pixels)[y * (target_->pitch / 4) + x];
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(v, target_->format, &c.r, &c.g, &c.b);
    return c;
  }

  std::filesystem::path dir_;
  Console console_;
  FontLibrary fonts_{FontLibrary::defaultPath()};
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* soft_ = nullptr;
  std::unique_ptr<AssetImages> images_;
  std::unique_ptr<Stage> stage_;
};

}  // namespace sk
