// Drawing through the software renderer: screenshots of small fixture stages compared
// pixel for pixel with surfaces the test fills itself, placeholders for missing images,
// blends, particle sprites and text layout. Needs no video device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/asset_images.h"
#include "engine/display/display.h"
#include "engine/display/font.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/system/console.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
  Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

bool near(Rgb a, Rgb b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

bool lit(Rgb c) { return c.r + c.g + c.b > 30; }

std::string show(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Empty when every pixel of got is within tol steps of want's; else how many are not, and
// the first of them.
std::string differences(SDL_Surface* got, SDL_Surface* want, int tol) {
  int bad = 0;
  std::string first;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) {
      const Rgb g = pixel(got, x, y), w = pixel(want, x, y);
      if (!near(g, w, tol) && bad++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": got " + show(g) +
                ", expected " + show(w);
    }
  return bad == 0 ? "" : std::to_string(bad) + " pixels differ; first " + first;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/sk-render-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ / "images");
    console_.setEcho(false);
    images_ = std::make_unique<AssetImages>(dir_.string(), console_);
    stage_ = std::make_unique<Stage>(&fonts_, images_.get());
  }
  void TearDown() override {
    stage_.reset();
    fs::remove_all(dir_);
  }

  // A solid w x h PNG under images/.
  void writeImage(const std::string& file, int w, int h, Rgb c) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), (dir_ / file).c_str()), 0) << IMG_GetError();
  }

  SurfacePtr render() {
    return SurfacePtr(renderStageToSurface(*stage_, *images_, fonts_), SDL_FreeSurface);
  }

  // Through a renderer of its own on the software renderer, batched or not, with the
  // draw calls it made.
  SurfacePtr renderWith(bool batching, int* calls = nullptr) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface.get());
    EXPECT_NE(soft, nullptr) << SDL_GetError();
    {
      SdlRenderer renderer(soft, *images_, fonts_);
      renderer.setBatching(batching);
      renderer.draw(*stage_);
      if (calls) *calls = renderer.drawCalls();
      SDL_RenderFlush(soft);
    }
    SDL_DestroyRenderer(soft);
    return surface;
  }

  Group* top() { return stage_->topLayer().get(); }

  int countConsole(const std::string& line) {
    int n = 0;
    for (const auto& l : console_.lines()) n += l == line;
    return n;
  }

  fs::path dir_;
  Console console_;
  FontLibrary fonts_{FontLibrary::defaultPath()};
  std::unique_ptr<AssetImages> images_;
  std::unique_ptr<Stage> stage_;
};

// Rectangles, group alpha and transforms, quarter turns, hidden objects and draw order,
// through the PNG file, against a surface filled rectangle by rectangle.
TEST_F(RenderTest, ScreenshotMatchesRectanglesFilledByHand) {
  stage_->newRect(top(), 100, 60, 80, 40)->fill = {1, 0, 0, 1};
  stage_->newRect(top(), 130, 70, 40, 40)->fill = {1, 1, 0, 1};  // overlaps, drawn later
  auto faded = stage_->newGroup(top());
  faded->alpha = 0.5f;
  stage_->newRect(faded.get(), 300, 100, 60, 60)->fill = {0, 0, 1, 1};
  auto turned = stage_->newRect(top(), 240, 250, 60, 20);
  turned->rotation = 90;
  auto scaled = stage_->newGroup(top());
  scaled->x = 400, scaled->y = 200, scaled->xScale = 2, scaled->yScale = 3;
  stage_->newRect(scaled.get(), 5, 0, 10, 10)->fill = {0, 1, 0, 1};
  stage_->newRect(top(), 50, 250, 30, 30)->visible = false;
  stage_->newRect(top(), 50, 250, 30, 30)->alpha = 0;
  auto half = stage_->newRect(top(), 420, 280, 20, 20);
  half->fill = {1, 1, 1, 0.5f};
  half->alpha = 0.5f;  // alphas multiply: a quarter

  fs::path png = dir_ / "shot.png";
  ASSERT_TRUE(renderStageToPng(*stage_, *images_, fonts_, png.string())) << SDL_GetError();
  SurfacePtr loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(loaded);
  SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0),
                  SDL_FreeSurface);
  ASSERT_EQ(shot->w, 480);
  ASSERT_EQ(shot->h, 320);

  SurfacePtr want(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface);
  auto fill = [&](int x, int y, int w, int h, Rgb c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(want.get(), &r, SDL_MapRGB(want->format, Uint8(c.r), Uint8(c.g), Uint8(c.b)));
  };
  fill(0, 0, 480, 320, {0, 0, 0});
  fill(60, 40, 80, 40, {255, 0, 0});
  fill(110, 50, 40, 40, {255, 255, 0});
  fill(270, 70, 60, 60, {0, 0, 128});
  fill(230, 220, 20, 60, {255, 255, 255});
  fill(400, 185, 20, 30, {0, 255, 0});
  fill(410, 270, 20, 20, {64, 64, 64});

  // Blending rounds by at most one step either way.
  EXPECT_EQ(differences(shot.get(), want.get(), 1), "");
}

// Rectangles drawn as copies of a white texture under their colour (as a window draws
// them) show what fills show: opaque, translucent, each blend, a group's alpha, a quarter
// turn, a mirror, a placeholder's colour and a turn that stays a fill.
TEST_F(RenderTest, FillsDrawnAsCopiesShowWhatFillsShow) {
  stage_->newRect(top(), 240, 160, 480, 320)->fill = {0.2f, 0.3f, 0.4f, 1};
  stage_->newRect(top(), 100, 60, 80, 40)->fill = {1, 0, 0, 1};
  stage_->newRect(top(), 120, 70, 60, 40)->fill = {0, 0, 1, 0.5f};
  auto added = stage_->newRect(top(), 200, 70, 60, 40);
  added->fill = {0, 0.6f, 0, 0.8f};
  added->blend = Blend::Add;
  auto screened = stage_->newRect(top(), 300, 70, 60, 40);
  screened->fill = {0.7f, 0.1f, 0.1f, 0.6f};
  screened->blend = Blend::Screen;
  auto faded = stage_->newGroup(top());
  faded->alpha = 0.5f;
  stage_->newRect(faded.get(), 380, 80, 50, 50)->fill = {1, 1, 0, 1};
  auto turned = stage_->newRect(top(), 100, 200, 70, 20);
  turned->rotation = 90;
  turned->fill = {0, 1, 1, 1};
  auto mirrored = stage_->newRect(top(), 200, 200, 50, 30);
  mirrored->yScale = -1.5f;
  mirrored->fill = {1, 0, 1, 0.7f};
  auto slanted = stage_->newRect(top(), 300, 220, 40, 40);
  slanted->rotation = 30;
  slanted->fill = {1, 1, 1, 1};
  stage_->newImage(top(), "images/nowhere.png", 60, 40)->x = 400;

  auto draw = [&](bool copies) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface.get());
    EXPECT_NE(soft, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(soft, 0, 0, 0, 255);
    SDL_RenderClear(soft);
    {
      SdlRenderer renderer(soft, *images_, fonts_);
      renderer.setFillsAsCopies(copies);
      renderer.draw(*stage_);
      SDL_RenderFlush(soft);
    }
    SDL_DestroyRenderer(soft);
    return surface;
  };
  SurfacePtr copied = draw(true), filled = draw(false);
  EXPECT_EQ(differences(copied.get(), filled.get(), 1), "") << "copied against filled";
}

// The window's black before its first frame is black to its corner, where the driver's
// throwaway copy went.
TEST_F(RenderTest, TheBlankBeforeTheFirstFrameIsBlackAllOver) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                     SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 200, 0, 0));
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface.get());
  ASSERT_NE(soft, nullptr) << SDL_GetError();
  {
    SdlRenderer renderer(soft, *images_, fonts_);
    renderer.presentBlank();
  }
  SDL_DestroyRenderer(soft);
  int lit = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) lit += pixel(surface.get(), x, y).r + pixel(surface.get(), x, y).g > 0;
  EXPECT_EQ(lit, 0);
}

// A turn that is not a quarter turn draws the turned shape, not its bounding box.
TEST_F(RenderTest, RotatedRectangleCoversItsTurnedShape) {
  auto diamond = stage_->newRect(top(), 240, 160, 100, 100);
  diamond->rotation = 45;
  SurfacePtr shot = render();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(lit(pixel(shot.get(), 240, 160)));
  EXPECT_TRUE(lit(pixel(shot.get(), 240, 160 - 65)));  // near the top tip (70.7 away)
  EXPECT_TRUE(lit(pixel(shot.get(), 240 + 65, 160)));
  EXPECT_FALSE(lit(pixel(shot.get(), 240 - 45, 160 - 45)));  // corner of the unturned square
  EXPECT_FALSE(lit(pixel(shot.get(), 240 + 45, 160 + 45)));
}

// An image's turn and scale, in groups that move, scale or turn, all come to the same
// shape on the screen: a 60 x 20 bar across, shown standing (40 x 120 points once the
// group's scale of 2 is counted), centred on (240, 160). The last digit of each angle
// differs so that a turn dropped or doubled shows.
TEST_F(RenderTest, ATurnedImageStandsWhereItsGroupsPutIt) {
  writeImage("images/bar.png", 6, 2, {255, 255, 255});
  struct Case {
    const char* what;
    float groupScaleX, groupScaleY, groupTurn, turn, scaleX, scaleY;
  } cases[] = {{"turned in a scaled group", 2, 2, 0, 90, 1, 1},
               {"a turn past a whole one", 2, 2, 0, 450, 1, 1},
               {"a turn the other way", 2, 2, 0, -270, 1, 1},
               {"scaled itself", 1, 1, 0, 90, 2, 2},
               {"the group turned", 2, 2, 90, 0, 1, 1},
               {"both turned", 2, 2, 60, 30, 1, 1},
               {"the group scaled unevenly", 1, 2, 0, 90, 1, 2},
               {"mirrored", 2, 2, 0, 90, -1, 1}};
  for (const Case& c : cases) {
    stage_->topLayer()->clear();
    auto group = stage_->newGroup(top());
    group->x = 240, group->y = 160;
    group->xScale = c.groupScaleX, group->yScale = c.groupScaleY, group->rotation = c.groupTurn;
    auto img = stage_->newImage(group.get(), "images/bar.png", 60, 20);
    img->rotation = c.turn, img->xScale = c.scaleX, img->yScale = c.scaleY;
    SurfacePtr shot = render();
    EXPECT_TRUE(lit(pixel(shot.get(), 240, 160 - 55))) << c.what;  // near the ends
    EXPECT_TRUE(lit(pixel(shot.get(), 240, 160 + 55))) << c.what;
    EXPECT_TRUE(lit(pixel(shot.get(), 240 + 17, 160))) << c.what;  // within the width
    EXPECT_FALSE(lit(pixel(shot.get(), 240 + 23, 160))) << c.what;
    EXPECT_FALSE(lit(pixel(shot.get(), 240 - 55, 160))) << c.what;  // where it lay unturned
    EXPECT_FALSE(lit(pixel(shot.get(), 240, 160 - 65))) << c.what;
  }
}

// What lies wholly off the 480 x 320 canvas is not drawn at all; what reaches it by a
// pixel, or by a corner once turned, still is, and shows there.
TEST_F(RenderTest, OnlyWhatReachesTheCanvasIsDrawn) {
  writeImage("images/card.png", 8, 8, {0, 255, 0});
  struct Case {
    const char* name;
    float x, y, w, h, rotation;
    bool image;
    int calls;
    int seenX, seenY;  // a pixel it lights, when drawn
  } cases[] = {
      {"wholly left", -21, 100, 40, 20, 0, false, 0, 0, 0},
      {"a pixel in from the left", -19, 100, 40, 20, 0, false, 1, 0, 100},
      {"wholly below", 200, 331, 40, 20, 0, false, 0, 0, 0},
      {"wholly right, a picture", 505, 100, 40, 40, 0, true, 0, 0, 0},
      {"right of the edge, a corner turned in", 505, 160, 40, 40, 45, false, 1, 478, 160},
      {"above, a picture turned in", 240, -25, 40, 40, 45, true, 1, 240, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    top()->clear();
    DisplayObject* o = nullptr;
    if (c.image) {
      o = stage_->newImage(top(), "images/card.png", c.w, c.h).get();
    } else {
      auto r = stage_->newRect(top(), c.x, c.y, c.w, c.h);
      r->fill = {0, 1, 0, 1};
      o = r.get();
    }
    o->x = c.x, o->y = c.y, o->rotation = c.rotation;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(soft, nullptr) << SDL_GetError();
    int calls = -1;
    {
      SdlRenderer renderer(soft, *images_, fonts_);
      renderer.draw(*stage_);
      calls = renderer.drawCalls();
      SDL_RenderFlush(soft);
    }
    SDL_DestroyRenderer(soft);
    EXPECT_EQ(calls, c.calls);
    if (c.calls > 0) {
      EXPECT_GT(pixel(surface.get(), c.seenX, c.seenY).g, 200) << "drawn, but not where it reaches";
    }
  }
}

TEST_F(RenderTest, ImageFileIsDrawnAtItsGivenSizeAndNaturalSizeIsRead) {
  writeImage("images/green.png", 8, 4, {10, 200, 30});
  int w = 0, h = 0;
  ASSERT_TRUE(images_->size("images/green.png", w, h));
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  auto img = stage_->newImage(top(), "images/green.png", 40, 20);
  img->x = 100, img->y = 100;
  SurfacePtr shot = render();
  EXPECT_TRUE(near(pixel(shot.get(), 82, 92), {10, 200, 30}, 1));
  EXPECT_TRUE(near(pixel(shot.get(), 117, 108), {10, 200, 30}, 1));
  EXPECT_FALSE(lit(pixel(shot.get(), 78, 100)));
  EXPECT_FALSE(lit(pixel(shot.get(), 100, 112)));
  EXPECT_TRUE(console_.lines().empty());
}

// A grey image over red: normal covers, additive sums; the software renderer has no
// screen blend and draws it additively.
TEST_F(RenderTest, BlendModesOverAColour) {
  writeImage("images/grey.png", 4, 4, {100, 100, 100});
  struct Case {
    Blend blend;
    Rgb expect;
  } cases[] = {{Blend::Normal, {100, 100, 100}},
               {Blend::Add, {255, 100, 100}},
               {Blend::Screen, {255, 100, 100}}};
  for (const Case& c : cases) {
    stage_->topLayer()->clear();
    stage_->newRect(top(), 240, 160, 100, 100)->fill = {1, 0, 0, 1};
    auto img = stage_->newImage(top(), "images/grey.png", 50, 50);
    img->x = 240, img->y = 160;
    img->blend = c.blend;
    SurfacePtr shot = render();
    Rgb got = pixel(shot.get(), 240, 160);
    EXPECT_TRUE(near(got, c.expect, 1)) << int(c.blend) << ": " << show(got);
  }
}

TEST_F(RenderTest, MissingImageIsALabelledPlaceholderNamedOnce) {
  auto img = stage_->newImage(top(), "images/nothere.png", 120, 60);
  img->x = 200, img->y = 150;
  auto again = stage_->newImage(top(), "images/nothere.png");  // natural size: 64 x 64
  EXPECT_EQ(again->w, 64);
  again->x = 400, again->y = 250;
  render();
  SurfacePtr shot = render();
  ASSERT_TRUE(shot);

  Rgb corner = pixel(shot.get(), 142, 122);
  EXPECT_TRUE(lit(corner)) << "placeholder not drawn: " << show(corner);
  bool label = false;
  for (int y = 140; y < 160 && !label; ++y)
    for (int x = 145; x < 255 && !label; ++x) label = !near(pixel(shot.get(), x, y), corner, 8);
  EXPECT_TRUE(label) << "no name written on the placeholder";
  EXPECT_TRUE(near(pixel(shot.get(), 372, 222), corner, 0)) << "colour not derived from the name";
  EXPECT_FALSE(lit(pixel(shot.get(), 138, 150)));
  EXPECT_EQ(countConsole("missing image: images/nothere.png"), 1);
}

TEST_F(RenderTest, UnreadableImageIsAPlaceholderToo) {
  std::FILE* f = std::fopen((dir_ / "images/broken.png").c_str(), "w");
  std::fputs("not a picture", f);
  std::fclose(f);
  int w = 0, h = 0;
  EXPECT_FALSE(images_->size("images/broken.png", w, h));
  stage_->newImage(top(), "images/broken.png", 40, 40)->x = 100;
  SurfacePtr shot = render();
  EXPECT_TRUE(lit(pixel(shot.get(), 100, 0)));
  ASSERT_EQ(console_.lines().size(), 1u);
  EXPECT_EQ(console_.lines()[0].rfind("unreadable image: images/broken.png", 0), 0u);
}

// Particles come from overlaySprites in the group's space, above all the group holds.
class SpriteSource : public DisplayObject {
 public:
  SpriteSource() : DisplayObject(Kind::Emitter) {}
  std::vector<Sprite> sprites;
  bool together = false;  // sprites of one look in a row handed over as one run, as emitters do
  void overlaySprites(SpriteSink& sink) const override {
    std::vector<SpriteAt> at;
    auto same = [](const Sprite& p, const Sprite& q) {
      return p.image == q.image && p.blend == q.blend && p.tint.r == q.tint.r &&
             p.tint.g == q.tint.g && p.tint.b == q.tint.b;
    };
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const Sprite& s = sprites[i];
      at.push_back({s.x, s.y, s.w, s.h, s.rotation, s.alpha});
      if (together && i + 1 < sprites.size() && same(s, sprites[i + 1])) continue;
      sink.sprites({s.image, s.tint, s.blend}, at);
      at.clear();
    }
  }
};

TEST_F(RenderTest, SpritesDrawAboveTheirGroupInItsSpace) {
  writeImage("images/dot.png", 4, 4, {255, 255, 255});
  auto group = stage_->newGroup(top());
  group->x = 100, group->y = 100;
  auto source = std::make_shared<SpriteSource>();
  source->x = 300;  // the emitter's own position does not move what it emitted
  Sprite square;
  square.x = 20, square.w = 20, square.h = 20, square.tint = {0, 1, 0, 1};
  const std::string dotFile = "images/dot.png";
  Sprite dot;
  dot.image = &dotFile;
  dot.x = 80, dot.w = 10, dot.h = 10, dot.tint = {1, 0, 1, 1}, dot.alpha = 0.5f;
  source->sprites = {square, dot};
  group->insert(source);
  stage_->newRect(group.get(), 50, 0, 200, 40)->fill = {0, 0, 1, 1};  // later, yet below

  SurfacePtr shot = render();
  EXPECT_TRUE(near(pixel(shot.get(), 120, 100), {0, 255, 0}, 1));
  EXPECT_TRUE(near(pixel(shot.get(), 180, 100), {128, 0, 255}, 1));
  EXPECT_TRUE(near(pixel(shot.get(), 150, 100), {0, 0, 255}, 1));

  source->visible = false;
  shot = render();
  EXPECT_TRUE(near(pixel(shot.get(), 120, 100), {0, 0, 255}, 1));
}

// Sprites of one texture and blend go to SDL in one call a run, yet the picture is the one
// drawn a sprite at a time: overlapping sprites keep their order within a run and across
// runs of another texture or blend, and a missing image keeps its own colour in a run.
TEST_F(RenderTest, BatchedSpritesDrawExactlyAsOneCallASprite) {
  writeImage("images/a.png", 8, 8, {255, 255, 255});
  writeImage("images/b.png", 8, 8, {255, 255, 255});
  const std::string a = "images/a.png", b = "images/b.png", gone = "images/gone.png";
  auto group = stage_->newGroup(top());
  group->x = 20, group->y = 20, group->rotation = 5, group->xScale = 1.5f;
  auto source = std::make_shared<SpriteSource>();
  group->insert(source);
  struct Piece {
    const std::string* image;
    Color tint;
    Blend blend;
  };
  // Runs: a a a | b | a a | squares and a placeholder | a (additive) | a.
  const Piece pieces[] = {{&a, {1, 0, 0, 1}, Blend::Normal},  {&a, {0, 1, 0, 1}, Blend::Normal},
                          {&a, {0, 0, 1, 1}, Blend::Normal},  {&b, {1, 1, 0, 1}, Blend::Normal},
                          {&a, {1, 0, 1, 1}, Blend::Normal},  {&a, {0, 1, 1, 1}, Blend::Normal},
                          {nullptr, {1, 1, 1, 1}, Blend::Normal}, {&gone, {1, 1, 1, 1}, Blend::Normal},
                          {nullptr, {0.5f, 0, 0, 1}, Blend::Normal}, {&a, {0, 0.5f, 0, 1}, Blend::Add},
                          {&a, {0.2f, 0.2f, 0.9f, 1}, Blend::Normal}};
  float x = 30;
  for (const Piece& p : pieces) {
    Sprite s;
    s.image = p.image;
    s.tint = p.tint;
    s.blend = p.blend;
    s.x = x, s.y = 40 + std::fmod(x, 17.f), s.w = 40, s.h = 30, s.rotation = x, s.alpha = 0.8f;
    source->sprites.push_back(s);
    x += 14;  // each overlaps the next two
  }

  int batchedCalls = 0, singleCalls = 0;
  SurfacePtr batched = renderWith(true, &batchedCalls), single = renderWith(false, &singleCalls);
  EXPECT_EQ(batchedCalls, 6);
  EXPECT_EQ(singleCalls, 11);
  EXPECT_EQ(differences(batched.get(), single.get(), 0), "");
  int lit = 0;
  for (int py = 0; py < 320; ++py)
    for (int px = 0; px < 480; ++px) {
      const Rgb p = pixel(batched.get(), px, py);
      lit += p.r + p.g + p.b > 0;
    }
  EXPECT_GT(lit, 2000);

  // And the order itself: a, b, a overlapping, each above the one before.
  group->x = group->y = group->rotation = 0, group->xScale = 1;
  source->sprites.clear();
  const Piece row[] = {{&a, {1, 0, 0, 1}, Blend::Normal},
                       {&b, {0, 1, 0, 1}, Blend::Normal},
                       {&a, {0, 0, 1, 1}, Blend::Normal}};
  x = 100;
  for (const Piece& p : row) {
    Sprite s;
    s.image = p.image, s.tint = p.tint, s.x = x, s.y = 200, s.w = s.h = 20;
    source->sprites.push_back(s);
    x += 10;
  }
  SurfacePtr shot = render();
  EXPECT_TRUE(near(pixel(shot.get(), 95, 200), {255, 0, 0}, 1));
  EXPECT_TRUE(near(pixel(shot.get(), 105, 200), {0, 255, 0}, 1));
  EXPECT_TRUE(near(pixel(shot.get(), 115, 200), {0, 0, 255}, 1));
}

// Sprites handed over as runs of one look draw as the same sprites handed over one by one,
// batched or not: turned, scaled and tinted, one unseen among them, a run of another blend
// and one of plain squares after them.
TEST_F(RenderTest, SpritesHandedOverInRunsDrawAsHandedOverOneByOne) {
  writeImage("images/a.png", 8, 8, {255, 255, 255});
  const std::string a = "images/a.png";
  auto group = stage_->newGroup(top());
  group->x = 30, group->y = 10, group->rotation = 10, group->xScale = group->yScale = 1.25f;
  auto source = std::make_shared<SpriteSource>();
  group->insert(source);
  struct Look {
    const std::string* image;
    Color tint;
    Blend blend;
    int count;
  };
  const Look looks[] = {{&a, {1, 0.5f, 0.25f, 1}, Blend::Normal, 6},
                        {&a, {0.25f, 1, 0.5f, 1}, Blend::Screen, 4},
                        {nullptr, {0.5f, 0.25f, 1, 1}, Blend::Normal, 3}};
  float x = 40;
  for (const Look& l : looks)
    for (int k = 0; k < l.count; ++k, x += 25) {
      Sprite s;
      s.image = l.image, s.tint = l.tint, s.blend = l.blend;
      s.x = x, s.y = 60 + 7 * float(k), s.w = 30 + 4 * float(k), s.h = 20, s.rotation = 20 * float(k);
      s.alpha = k == 2 ? 0 : 0.4f + 0.1f * float(k);
      source->sprites.push_back(s);
    }

  auto draw = [&](bool together, bool batching) {
    source->together = together;
    return renderWith(batching);
  };
  const SurfacePtr one = draw(false, false);
  int lit = 0;
  for (int py = 0; py < 320; ++py)
    for (int px = 0; px < 480; ++px) lit += pixel(one.get(), px, py).g > 0;
  EXPECT_GT(lit, 4000);
  for (bool batching : {false, true}) {
    const SurfacePtr runs = draw(true, batching);
    EXPECT_EQ(differences(runs.get(), one.get(), 0), "") << "batching " << batching;
  }
}

// A run of one texture and blend carries on from one emitter of a group to the next, and
// a hidden emitter in between neither draws nor ends it: the emitters below give the runs
// a a a | b b, two calls, and the hidden one's sprite does not show.
TEST_F(RenderTest, SpriteRunsCarryOnAcrossTheEmittersOfAGroup) {
  writeImage("images/a.png", 8, 8, {255, 255, 255});
  writeImage("images/b.png", 8, 8, {255, 255, 255});
  const std::string a = "images/a.png", b = "images/b.png";
  auto group = stage_->newGroup(top());
  auto sprite = [](const std::string* image, float x, Color tint) {
    Sprite s;
    s.image = image, s.x = x, s.y = 100, s.w = s.h = 16, s.tint = tint;
    return s;
  };
  std::shared_ptr<SpriteSource> sources[4];
  for (auto& src : sources) {
    src = std::make_shared<SpriteSource>();
    group->insert(src);
  }
  sources[0]->sprites = {sprite(&a, 40, {1, 0, 0, 1}), sprite(&a, 80, {0, 1, 0, 1})};
  sources[1]->sprites = {sprite(&a, 120, {0, 0, 1, 1}), sprite(&b, 160, {1, 1, 0, 1})};
  sources[2]->sprites = {sprite(&a, 200, {1, 1, 1, 1})};
  sources[2]->visible = false;
  sources[3]->sprites = {sprite(&b, 240, {0, 1, 1, 1})};

  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888),
                     SDL_FreeSurface);
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface.get());
  ASSERT_NE(soft, nullptr) << SDL_GetError();
  int calls = 0;
  {
    SdlRenderer renderer(soft, *images_, fonts_);
    renderer.draw(*stage_);
    calls = renderer.drawCalls();
    SDL_RenderFlush(soft);
  }
  SDL_DestroyRenderer(soft);
  EXPECT_EQ(calls, 2);
  const struct {
    int x;
    Rgb expect;
  } checks[] = {{40, {255, 0, 0}},   {80, {0, 255, 0}}, {120, {0, 0, 255}},
                {160, {255, 255, 0}}, {200, {0, 0, 0}}, {240, {0, 255, 255}}};
  for (const auto& c : checks) {
    Rgb got = pixel(surface.get(), c.x, 100);
    EXPECT_TRUE(near(got, c.expect, 1)) << "at " << c.x << ": " << show(got);
  }
}

// One picture drawn again and again in one frame, as sprites of a scene are: each draw has
// its own alpha and blend, whatever the draw before it left on the shared texture (a
// sprite batch of the same picture sets it to white and opaque).
TEST_F(RenderTest, EachDrawOfOneTextureHasItsOwnAlphaAndBlend) {
  writeImage("images/white.png", 4, 4, {255, 255, 255});
  const std::string white = "images/white.png";
  // A band to blend over, half blue: a half-alpha white comes out 191 blue drawn normally
  // and 255 added.
  stage_->newRect(top(), 240, 160, 480, 40)->fill = {0, 0, 0.5f, 1};
  struct Case {
    float alpha;
    Blend blend;
    bool sprite;  // a green sprite of the picture drawn just before, in a group of its own
    Rgb expect;   // at the image's centre, over the band
  } cases[] = {{1, Blend::Normal, false, {255, 255, 255}},
               {0.5f, Blend::Normal, false, {128, 128, 191}},
               {0.5f, Blend::Normal, true, {128, 128, 191}},
               {0.5f, Blend::Add, false, {128, 128, 255}},
               {1, Blend::Add, true, {255, 255, 255}},
               {0.25f, Blend::Normal, false, {64, 64, 160}}};
  float x = 30;
  for (const Case& c : cases) {
    if (c.sprite) {
      auto group = stage_->newGroup(top());
      auto source = std::make_shared<SpriteSource>();
      Sprite s;
      s.image = &white, s.tint = {0, 1, 0, 1}, s.x = x, s.y = 100, s.w = s.h = 20;
      source->sprites = {s};
      group->insert(source);
    }
    auto img = stage_->newImage(top(), white, 20, 20);
    img->x = x, img->y = 160, img->alpha = c.alpha, img->blend = c.blend;
    x += 60;
  }
  SurfacePtr shot = render();
  x = 30;
  for (const Case& c : cases) {
    Rgb got = pixel(shot.get(), int(x), 160);
    EXPECT_TRUE(near(got, c.expect, 1)) << "at " << x << ": " << show(got);
    if (c.sprite) {
      EXPECT_TRUE(near(pixel(shot.get(), int(x), 100), {0, 255, 0}, 1)) << "sprite at " << x;
    }
    x += 60;
  }
}

// Wrapped text stays inside its box, starting at the box's top left.
TEST_F(RenderTest, WrappedTextIsDrawnInsideItsBox) {
  ASSERT_TRUE(fonts_.available());
  auto t = stage_->newText(top(), "The quick brown fox jumps over the lazy dog again and again",
                           240, 160, 14, 120, 100);
  ASSERT_GT(t->lines().size(), 2u);
  SurfacePtr shot = render();
  int minX = 480, maxX = -1, minY = 320, maxY = -1;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x)
      if (lit(pixel(shot.get(), x, y))) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << "no text drawn";
  EXPECT_GE(minX, 180);
  EXPECT_LE(minX, 184);  // left aligned at the box's left edge
  EXPECT_LE(maxX, 300);
  EXPECT_GE(minY, 110);
  EXPECT_LE(minY, 118);  // the first line at the box's top
  EXPECT_LE(maxY, 110 + fonts_.lineHeight(14) * float(t->lines().size()));
}

TEST_F(RenderTest, SingleLineTextIsCentredOnItsPosition) {
  auto t = stage_->newText(top(), "Centre", 240, 160, 20);
  t->color = {1, 1, 1, 1};
  SurfacePtr shot = render();
  int minX = 480, maxX = -1;
  for (int y = 140; y < 180; ++y)
    for (int x = 0; x < 480; ++x)
      if (lit(pixel(shot.get(), x, y))) minX = std::min(minX, x), maxX = std::max(maxX, x);
  ASSERT_GE(maxX, 0);
  EXPECT_NEAR((minX + maxX) / 2.0, 240, 3);
  EXPECT_NEAR(maxX - minX, t->width(), 4);
}

}  // namespace
}  // namespace sk
