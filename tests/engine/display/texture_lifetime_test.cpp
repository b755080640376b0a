// Pictures through their lifetime on a software renderer: sizes from PNG and JPEG headers
// without a decode, one decode per use, a new scene's pictures decoded at its creation,
// textures released at a scene change into a budgeted cache evicted least recent first,
// one console line for a picture drawn out of shape, and a holding renderer's frames held
// until what they show is made within the budget (and a new scene's big hidden pictures
// started), an emitter's pictures made before its particles show. The files are written by the test.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/asset_images.h"
#include "engine/display/display.h"
#include "engine/display/font.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "engine/runtime/engine.h"
#include "engine/system/console.h"
#include "tests/engine/display/picture_fixture.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

// The pictures' folder and the software renderer, with a renderer drawing on it.
class TextureLifetimeTest : public PictureFixture {
 protected:
  void TearDown() override {
    renderer_.reset();
    PictureFixture::TearDown();
  }

  // Plain AssetImages, a stage on them and a preloading renderer.
  void open(std::size_t budget = AssetImages::kDefaultTextureBudget) {
    openImages(budget);
    renderer_ = std::make_unique<SdlRenderer>(soft_, *images_, fonts_);
  }

  // Empties the top layer, shows files at 10 x 10 points and counts a scene change.
  void showScene(std::initializer_list<std::string> files) {
    stage_->topLayer()->clear();
    for (const std::string& f : files) stage_->newImage(stage_->topLayer().get(), f, 10, 10);
    images_->sceneChanged(stage_->root());
    renderer_->draw(*stage_);
  }

  int countStarting(const std::string& prefix) {
    int n = 0;
    for (const auto& l : console_.lines()) n += l.rfind(prefix, 0) == 0;
    return n;
  }

  std::unique_ptr<SdlRenderer> renderer_;
};

// Natural sizes come from the header; the picture is decoded only when it becomes a texture.
TEST_F(TextureLifetimeTest, HeaderGivesSizeWithoutDecode) {
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {{"wide.png", 37, 21}, {"tall.jpg", 30, 52}, {"big.jpg", 960, 640}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = write(c.name, c.w, c.h);
    int w = 0, h = 0;
    ASSERT_TRUE(images_->size(file, w, h));
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(images_->decodes(file), 0);
    auto img = stage_->newImage(stage_->topLayer().get(), file);
    EXPECT_EQ(img->w, c.w);
    renderer_->draw(*stage_);
    renderer_->draw(*stage_);
    EXPECT_EQ(images_->decodes(file), 1);
  }
}

// A BMP is sized by its header and decoded once, for its texture; a damaged PNG is decoded
// for its size, that decode failing once, named once and drawn as a placeholder.
TEST_F(TextureLifetimeTest, OtherFormatsAndDamagedFilesDecodeOnce) {
  open();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SaveBMP(s, (dir_ / "images/old.bmp").c_str()), 0);
  SDL_FreeSurface(s);
  int w = 0, h = 0;
  ASSERT_TRUE(images_->size("images/old.bmp", w, h));
  EXPECT_EQ(w, 12);
  EXPECT_EQ(h, 8);
  stage_->newImage(stage_->topLayer().get(), "images/old.bmp");
  renderer_->draw(*stage_);
  EXPECT_EQ(images_->decodes("images/old.bmp"), 1);
  EXPECT_TRUE(renderer_->holds("images/old.bmp"));

  {
    std::FILE* f = std::fopen((dir_ / "images/cut.png").c_str(), "wb");
    std::fputs("\x89PNG", f);  // the signature only
    std::fclose(f);
  }
  EXPECT_FALSE(images_->size("images/cut.png", w, h));
  stage_->newImage(stage_->topLayer().get(), "images/cut.png", 20, 20);
  renderer_->draw(*stage_);
  renderer_->draw(*stage_);
  EXPECT_EQ(countStarting("unreadable image: images/cut.png"), 1);
  EXPECT_EQ(images_->decodes("images/cut.png"), 1);
}

// Released textures wait in the cache; beyond the budget the least recently used go first,
// and a picture taken back from the cache is not decoded again.
TEST_F(TextureLifetimeTest, ReleasedTexturesEvictLeastRecentFirst) {
  // 10 x 10 pixels is 400 bytes: room for two released textures.
  open(800);
  std::string a = write("a.png", 10, 10), b = write("b.png", 10, 10), c = write("c.png", 10, 10),
              d = write("d.png", 10, 10);
  showScene({a});
  showScene({b});
  showScene({c});
  EXPECT_TRUE(renderer_->holds(a));
  EXPECT_EQ(renderer_->textureStats().cachedBytes, 800u);
  showScene({d});
  EXPECT_FALSE(renderer_->holds(a)) << "the least recently used goes first";
  EXPECT_TRUE(renderer_->holds(b));
  EXPECT_TRUE(renderer_->holds(c));
  SdlRenderer::TextureStats st = renderer_->textureStats();
  EXPECT_EQ(st.live, 1);
  EXPECT_EQ(st.cached, 2);

  showScene({b});  // back to a neighbour: from the cache
  EXPECT_EQ(images_->decodes(b), 1);
  EXPECT_EQ(renderer_->textureStats().live, 1);
  showScene({a});  // evicted: decoded again
  EXPECT_EQ(images_->decodes(a), 2);
  EXPECT_FALSE(renderer_->holds(c)) << "c was released before d and b";
  EXPECT_TRUE(renderer_->holds(d));
  EXPECT_TRUE(renderer_->holds(b));
}

// A hidden picture still on stage keeps its texture; text lines are released the same way.
TEST_F(TextureLifetimeTest, OnlyWhatLeftTheStageIsReleased) {
  open(0);  // nothing released is kept
  std::string kept = write("kept.png", 10, 10), gone = write("gone.png", 10, 10);
  auto hidden = stage_->newImage(stage_->topLayer().get(), kept, 10, 10);
  auto leaving = stage_->newImage(stage_->topLayer().get(), gone, 10, 10);
  auto text = stage_->newText(stage_->topLayer().get(), "a line", 100, 100, 12);
  images_->sceneChanged(stage_->root());
  renderer_->draw(*stage_);
  EXPECT_EQ(renderer_->textureStats().live, 3);

  hidden->visible = false;
  leaving->removeSelf();
  text->removeSelf();
  images_->sceneChanged(stage_->root());
  renderer_->draw(*stage_);
  EXPECT_TRUE(renderer_->holds(kept));
  EXPECT_FALSE(renderer_->holds(gone));
  EXPECT_EQ(renderer_->textureStats().live, 1) << "the text line went too";
}

// With a renderer, a scene's pictures (a hidden one too) start decoding when the scene is
// created and are textures before its first frame; headless, creation decodes nothing.
TEST_F(TextureLifetimeTest, SceneCreationDecodesItsPicturesAhead) {
  std::string bg = write("bg.jpg", 96, 64), later = write("later.png", 16, 16);
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "window" : "headless");
    Options opts;
    opts.headless = true;
    opts.assets = dir_.string();
    opts.echoConsole = false;
    Engine engine(opts);
    std::unique_ptr<SdlRenderer> renderer;
    if (window) renderer = std::make_unique<SdlRenderer>(soft_, engine.images(), engine.fonts());
    struct Room : Scene {
      Stage* stage;
      std::string bg, later;
      void create() override {
        stage->newImage(&view(), bg, 480, 320);
        stage->newImage(&view(), later)->visible = false;
      }
    };
    engine.scenes().add("room", [&] {
      auto r = std::make_unique<Room>();
      r->stage = &engine.stage();
      r->bg = bg, r->later = later;
      return r;
    });
    engine.scenes().gotoScene("room");
    if (!window) {
      EXPECT_EQ(engine.images().decodes(bg), 0);
      EXPECT_EQ(engine.images().decodes(later), 0);
      continue;
    }
    // Decoded on the workers, before any frame is drawn.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine.images().decodes(later) == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(engine.images().decodes(later), 1);
    EXPECT_FALSE(renderer->holds(later));
    renderer->draw(engine.stage());
    EXPECT_TRUE(renderer->holds(later)) << "made at the first frame though not yet shown";
    EXPECT_EQ(engine.images().decodes(bg), 1);
    EXPECT_EQ(engine.images().decodes(later), 1);

    // The same scene again: its textures are still held, so nothing decodes.
    engine.scenes().gotoScene("room");
    renderer->draw(engine.stage());
    EXPECT_EQ(engine.images().decodes(bg), 1);
    EXPECT_EQ(engine.images().decodes(later), 1);
    renderer.reset();
  }
}

// A holding renderer: helpers for frames that wait for decodes as the window loop does.
class HoldingTest : public TextureLifetimeTest {
 protected:
  // The renderer's first frame, on the empty stage, is the window's at launch: it holds
  // nothing, so the frames after are the ones a scene change brings.
  void open(std::size_t budget = AssetImages::kDefaultTextureBudget) {
    TextureLifetimeTest::open(budget);
    renderer_->setHolding(true);
    EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  }
  // Waits (at most 5 s) until file's decode has finished on its worker.
  // A new scene of a small background shown and `hidden` not, both decoded ahead.
  void sceneWithHidden(const std::string& hidden) {
    std::string bg = write("bg.png", 32, 32);
    stage_->newImage(stage_->topLayer().get(), bg, 480, 320);
    stage_->newImage(stage_->topLayer().get(), hidden, 320, 240)->visible = false;
    images_->sceneChanged(stage_->root());
    awaitDecoded(bg);
    awaitDecoded(hidden);
  }
  void awaitDecoded(const std::string& file) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!images_->decodedAhead(file) && !renderer_->holds(file) &&
           std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Frames until one is drawn (at most 200); each held one counted.
  int framesHeld() {
    int held = 0;
    while (held < 200 && !(renderer_->ready(*stage_) && renderer_->draw(*stage_))) {
      ++held;
      renderer_->awaitDecode(5);
    }
    return held;
  }
};

// A new scene's picture is made over several frames when it is bigger than a frame's budget,
// and no frame is drawn until it is whole; a small one is ready in the first frame after
// its decode.
TEST_F(HoldingTest, FramesAreHeldUntilWhatTheyShowIsMadeWithinTheBudget) {
  open();
  struct Case {
    const char* name;
    int w, h;
    int minHeld;  // frames held at least once decoded: making the texture, then its rows
  } cases[] = {{"small.png", 64, 64, 0}, {"wide.jpg", 1024, 512, 2}, {"tall.png", 512, 1024, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = write(c.name, c.w, c.h);
    stage_->topLayer()->clear();
    stage_->newImage(stage_->topLayer().get(), file, 100, 50);
    images_->sceneChanged(stage_->root());
    awaitDecoded(file);
    const int held = framesHeld();
    EXPECT_GE(held, c.minHeld) << "made in fewer frames than the budget allows";
    EXPECT_LT(held, 200);
    EXPECT_TRUE(renderer_->holds(file));
    EXPECT_TRUE(renderer_->ready(*stage_)) << "a steady frame is ready at once";
    EXPECT_TRUE(renderer_->draw(*stage_));
    EXPECT_EQ(images_->decodes(file), 1);
  }
}

// A picture that appears in a running scene holds the frame too; one made hidden does not.
TEST_F(HoldingTest, APictureMadeLaterHoldsTheFrameAHiddenOneDoesNot) {
  open();
  std::string bg = write("bg.png", 32, 32), hidden = write("hidden.png", 32, 32),
              later = write("later.jpg", 1024, 512);
  stage_->newImage(stage_->topLayer().get(), bg, 480, 320);
  images_->sceneChanged(stage_->root());
  framesHeld();
  ASSERT_TRUE(renderer_->holds(bg));

  stage_->newImage(stage_->topLayer().get(), hidden, 10, 10)->visible = false;
  EXPECT_TRUE(renderer_->ready(*stage_)) << "a hidden picture held the frame";
  EXPECT_TRUE(renderer_->draw(*stage_));

  stage_->newImage(stage_->topLayer().get(), later, 100, 50);
  EXPECT_FALSE(renderer_->ready(*stage_)) << "drawn before the new picture was made";
  EXPECT_GE(framesHeld(), 1);
  EXPECT_TRUE(renderer_->holds(later));
  awaitDecoded(hidden);
  EXPECT_EQ(framesHeld(), 0);
  EXPECT_TRUE(renderer_->holds(hidden)) << "the hidden one is made in a steady frame";
}

// While a new scene's frames are held for what they show, what the budget leaves makes its
// hidden pictures, so the frames shown after have none left to make.
TEST_F(HoldingTest, HiddenPicturesAreMadeWhileTheFramesAreHeldAnyway) {
  open();
  std::string bg = write("bg.jpg", 1024, 512), later = write("later.png", 32, 32);
  stage_->newImage(stage_->topLayer().get(), bg, 480, 320);
  stage_->newImage(stage_->topLayer().get(), later, 10, 10)->visible = false;
  images_->sceneChanged(stage_->root());
  awaitDecoded(bg);
  awaitDecoded(later);
  EXPECT_GE(framesHeld(), 2) << "the background is made over several frames";
  EXPECT_TRUE(renderer_->holds(later)) << "left for the frames that are shown";
  EXPECT_EQ(images_->decodes(later), 1);
}

// A hidden picture too big to make within one frame's budget (640 x 480 is over 256 K
// pixels) is made before a new scene's first frame is shown, not in shown frames; in a
// scene already shown, it holds no frame.
TEST_F(HoldingTest, ABigHiddenPictureIsMadeBeforeTheSceneShows) {
  open();
  std::string later = write("later.png", 640, 480);
  sceneWithHidden(write("big.png", 640, 480));
  int held = 0;
  while (held < 200 && !renderer_->ready(*stage_)) ++held, renderer_->awaitDecode(5);
  EXPECT_EQ(renderer_->textureStats().made, 2u) << "left for frames that are shown";
  EXPECT_TRUE(renderer_->draw(*stage_));

  stage_->newImage(stage_->topLayer().get(), later, 320, 240)->visible = false;
  awaitDecoded(later);
  EXPECT_TRUE(renderer_->ready(*stage_)) << "a running scene held for a hidden picture";
  EXPECT_TRUE(renderer_->draw(*stage_));
}

// A new scene's first frame waits only for hidden pictures whose one step of making (a
// texture whole, or its largest piece with borders) is over the frame's budget, and never
// past the hold's bound; a picture in pieces within it is made in frames that are shown.
TEST_F(HoldingTest, TheFirstFrameWaitsOnlyForHiddenPicturesNoFrameCanMake) {
  constexpr int kBound = Residency::kMaxHeldFrames;
  struct Case {
    std::size_t budget;  // pixels a frame
    int w, h;
    int minHeld, maxHeld;  // before the first frame shown (one makes the background)
    std::uint64_t made;    // pictures made by then
  } cases[] = {{256 * 1024, 640, 480, 2, kBound, 2},          // whole: over the budget
               {1024 * 1024, 960, 640, 0, 1, 1},              // whole: within
               {1024 * 1024, 2048, 1024, 0, 1, 1},            // pieces of 514 x 514: within
               {256 * 1024, 2048, 1024, kBound, kBound, 1}};  // pieces over: up to the bound
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.budget));
    open();
    renderer_->setBuildBudget(c.budget);
    sceneWithHidden(write("big" + std::to_string(c.w) + ".png", c.w, c.h));
    int held = 0;
    while (held < 50 && !renderer_->ready(*stage_)) ++held;
    EXPECT_GE(held, c.minHeld);
    EXPECT_LE(held, c.maxHeld);
    EXPECT_EQ(renderer_->textureStats().made, c.made);
    EXPECT_TRUE(renderer_->draw(*stage_));
    renderer_.reset();
  }
}

// The game's first scene is made before the window's renderer exists: its pictures, the
// hidden ones too, are decoded ahead from the renderer's first frame, so one that fades in
// a few frames later holds no frame then.
TEST_F(HoldingTest, TheSceneBeforeTheRendererHasItsHiddenPicturesDecodedAhead) {
  open();
  renderer_.reset();
  std::string bg = write("bg.png", 32, 32), name = write("name.png", 64, 32);
  stage_->newImage(stage_->topLayer().get(), bg, 480, 320);
  auto later = stage_->newImage(stage_->topLayer().get(), name, 100, 50);
  later->alpha = 0;
  images_->sceneChanged(stage_->root());  // as a scene's creation counts it, with no renderer
  renderer_ = std::make_unique<SdlRenderer>(soft_, *images_, fonts_);
  renderer_->setHolding(true);
  framesHeld();
  awaitDecoded(name);
  // Frames while it is still hidden, as the game draws one every 33 ms: they make what was
  // decoded for later, whether the decode ended before the first frame or after.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  later->alpha = 1;
  EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_))
      << "held for a picture of the first scene";
  EXPECT_EQ(images_->decodes(name), 1);
}

// Textures a scene change let go are freed in frames that only wait for a decode, not in
// frames that are shown; a small one (a text line's size) is freed at once.
TEST_F(HoldingTest, TexturesLetGoAreFreedInFramesThatWait) {
  open(0);  // nothing released is kept
  std::string a = write("a.png", 256, 128), c = write("c.png", 128, 256),
              small = write("small.png", 64, 32), big = write("big.png", 2048, 1024);
  auto scene = [&](const std::string& file) {
    stage_->topLayer()->clear();
    stage_->newImage(stage_->topLayer().get(), file, 64, 32);
    images_->sceneChanged(stage_->root());
  };
  scene(a);
  framesHeld();
  scene(c);  // another size: a's texture is not reused
  framesHeld();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  EXPECT_EQ(renderer_->textureStats().doomedBytes, 256u * 128 * 4) << "freed in a frame shown";

  scene(small);
  framesHeld();
  scene(a);  // another size again
  framesHeld();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  // Only the big ones may wait, whichever of them the held frames have freed by now.
  EXPECT_EQ(renderer_->textureStats().doomedBytes % (256u * 128 * 4), 0u)
      << "a small texture was queued";

  scene(c);
  framesHeld();
  scene(big);  // its decode takes a while: the first frames only wait
  EXPECT_FALSE(renderer_->ready(*stage_));
  EXPECT_EQ(renderer_->textureStats().doomedBytes, 0u) << "kept while frames waited";
  framesHeld();
  EXPECT_TRUE(renderer_->holds(big));
}

// Frames are held no longer than the bound, counted in frames of the game's clock however
// long each took and however many a late frame stands for: then the frame waits for what
// it shows. 2048 x 1024 pixels take more than the bound's frames at the budget.
TEST_F(HoldingTest, AHoldEndsAfterItsBoundInFramesOfTheClock) {
  struct Case {
    int clockFrames;  // a frame stands for
    int held;         // frames held before the one that waits
  } cases[] = {{1, 7}, {3, 3}, {8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockFrames);
    open();
    std::string big = write("big.png", 2048, 1024);
    stage_->newImage(stage_->topLayer().get(), big, 480, 320);
    images_->sceneChanged(stage_->root());
    awaitDecoded(big);
    int held = 0;
    while (held < 50 && !renderer_->ready(*stage_, c.clockFrames)) ++held;
    EXPECT_EQ(held, c.held);
    EXPECT_TRUE(renderer_->draw(*stage_)) << "a forced frame is whole";
    EXPECT_TRUE(renderer_->holds(big));
    EXPECT_TRUE(renderer_->ready(*stage_)) << "the hold's count went on past the shown frame";
    renderer_.reset();
  }
}

// An emitter's pictures are made before its first particle is born, so that frame is not
// held; and a scene change keeps them while an emitter on the new stage can still show them.
TEST_F(HoldingTest, AnEmittersPicturesAreReadyBeforeItsFirstParticle) {
  open(0);  // nothing released is kept: a texture survives a change only if still in use
  std::mt19937_64 random(7);
  Particles particles(*stage_, random, &console_);
  std::string bg = write("bg.png", 32, 32), spark = write("spark.png", 64, 64);
  stage_->newImage(stage_->topLayer().get(), bg, 480, 320);
  particles.newType("sparks", {.images = {spark}, .width = 20, .height = 20, .lifetime = ms(500)});
  particles.newEmitter("E1", 240, 160);
  ASSERT_TRUE(particles.attach("E1", "sparks", 10, ms(1000), 0));
  images_->sceneChanged(stage_->root());
  awaitDecoded(spark);
  framesHeld();
  for (int i = 0; i < 3; ++i) renderer_->ready(*stage_) && renderer_->draw(*stage_);
  EXPECT_TRUE(renderer_->holds(spark)) << "not made while no particle showed it";

  images_->sceneChanged(stage_->root());
  renderer_->ready(*stage_) && renderer_->draw(*stage_);
  EXPECT_TRUE(renderer_->holds(spark)) << "released at a change though its emitter stays";

  particles.start("E1");
  particles.update(ms(200));
  ASSERT_GT(particles.particleCount(), 0u);
  EXPECT_TRUE(renderer_->ready(*stage_)) << "the first particle's frame was held";
  EXPECT_TRUE(renderer_->draw(*stage_));
  EXPECT_EQ(images_->decodes(spark), 1);

  // An emitter a running scene makes later: its pictures too are made before they show.
  std::string ember = write("ember.png", 64, 64);
  particles.newType("embers", {.images = {ember}, .width = 20, .height = 20, .lifetime = ms(500)});
  particles.newEmitter("E2", 100, 100);
  ASSERT_TRUE(particles.attach("E2", "embers", 10, ms(1000), 0));
  awaitDecoded(ember);
  for (int i = 0; i < 3; ++i) renderer_->ready(*stage_) && renderer_->draw(*stage_);
  particles.start("E2");
  particles.update(ms(400));
  EXPECT_TRUE(renderer_->ready(*stage_)) << "a later emitter's first particle held the frame";
  EXPECT_TRUE(renderer_->draw(*stage_));
  EXPECT_EQ(images_->decodes(ember), 1);

  particles.releaseAll();
  images_->sceneChanged(stage_->root());
  renderer_->ready(*stage_) && renderer_->draw(*stage_);
  EXPECT_FALSE(renderer_->holds(spark)) << "kept after its emitter left";
}

// A text not shown yet (a page waiting to fade in) has its lines made in the frames before
// it shows, so the frame it appears in makes nothing.
TEST_F(HoldingTest, ATextNotShownYetIsMadeAhead) {
  open();
  auto page = stage_->newText(stage_->topLayer().get(), "a page waiting to fade in", 240, 160, 16);
  page->alpha = 0;
  images_->sceneChanged(stage_->root());
  EXPECT_EQ(framesHeld(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  EXPECT_EQ(renderer_->textureStats().live, 1) << "its line was not made ahead";
  page->alpha = 1;
  EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
  EXPECT_EQ(renderer_->textureStats().live, 1);
}

// Holding, a text size first met in a hidden text (a dialogue's box, still empty) has the
// font's printable glyphs loaded ahead over a few frames, once a size; a text shown at once
// loads none ahead.
TEST_F(HoldingTest, AHiddenTextsSizeHasItsGlyphsLoadedAhead) {
  open();
  auto box = stage_->newText(stage_->topLayer().get(), "", 240, 160, 14);
  box->alpha = 0;
  auto twin = stage_->newText(stage_->topLayer().get(), "", 240, 200, 14);
  twin->alpha = 0;
  auto shown = stage_->newText(stage_->topLayer().get(), "seen at once", 240, 100, 20);
  images_->sceneChanged(stage_->root());
  for (int i = 0; i < 40; ++i) renderer_->ready(*stage_) && renderer_->draw(*stage_);
  EXPECT_EQ(renderer_->glyphsWarmed(), 95u) << "printable ASCII, once for the one hidden size";
}

// Holding, a picture too big for one frame's work comes in pieces, each made in its own
// frame; drawn, each quarter lands where it lies with no gap along the seams, upright and
// turned.
TEST_F(HoldingTest, BigPictureComesInPiecesThatLandWhereTheyLie) {
  open();
  // 1100 x 660: over the side that is cut, and not a multiple of a piece.
  const int w = 1100, h = 660;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Color quarter[4] = {{220, 30, 30, 255}, {30, 220, 30, 255}, {30, 30, 220, 255}, {220, 220, 30, 255}};
  for (int q = 0; q < 4; ++q) {
    SDL_Rect r{(q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, quarter[q].r, quarter[q].g, quarter[q].b, 255));
  }
  ASSERT_EQ(IMG_SavePNG(s, (dir_ / "images/big.png").c_str()), 0);
  SDL_FreeSurface(s);
  auto is = [](SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
  };
  auto lit = [](SDL_Color c) { return c.r + c.g + c.b > 30; };
  auto img = stage_->newImage(stage_->topLayer().get(), "images/big.png", 400, 240);
  img->x = 240, img->y = 160;
  images_->sceneChanged(stage_->root());
  awaitDecoded("images/big.png");
  EXPECT_GE(framesHeld(), 6) << "six pieces, each a frame's work at most";
  struct Case {
    const char* name;
    float rotation;
    int order[4];  // which quarter of the picture shows in each quarter of the screen
  } cases[] = {{"upright", 0, {0, 1, 2, 3}}, {"half a turn", 180, {3, 2, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    img->rotation = c.rotation;
    SDL_FillRect(target_, nullptr, 0);
    ASSERT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_));
    SDL_RenderFlush(soft_);
    for (int q = 0; q < 4; ++q) {
      const int x = (q % 2) ? 340 : 140, y = (q / 2) ? 220 : 100;
      EXPECT_TRUE(is(at(x, y), quarter[c.order[q]])) << "quarter " << q;
    }
    for (int x = 42; x < 438; ++x) ASSERT_TRUE(lit(at(x, 100))) << "gap at x " << x;
    for (int y = 42; y < 278; ++y) ASSERT_TRUE(lit(at(140, y))) << "gap at y " << y;
    EXPECT_FALSE(lit(at(38, 160)));
    EXPECT_FALSE(lit(at(240, 38)));
  }
  EXPECT_EQ(images_->decodes("images/big.png"), 1);
}

// What the cache lets go at a scene change is reused for the next scene's picture of the
// same size and layout; another size gets a texture of its own.
TEST_F(HoldingTest, EvictedTexturesAreReusedForTheSameSize) {
  open(0);  // nothing released is kept
  std::string a = write("a.png", 64, 32), b = write("b.png", 64, 32), c = write("c.png", 32, 64),
              d = write("d.jpg", 64, 32);
  auto scene = [&](const std::string& file) {
    stage_->topLayer()->clear();
    stage_->newImage(stage_->topLayer().get(), file, 64, 32);
    images_->sceneChanged(stage_->root());
    framesHeld();
    EXPECT_TRUE(renderer_->holds(file));
  };
  scene(a);
  scene(b);
  EXPECT_EQ(renderer_->textureStats().made, 2u);
  EXPECT_EQ(renderer_->textureStats().reused, 1u) << "b's texture was a's";
  scene(c);  // turned: another size
  EXPECT_EQ(renderer_->textureStats().reused, 1u);
  scene(d);  // opaque: another layout
  EXPECT_EQ(renderer_->textureStats().reused, 1u);
  EXPECT_EQ(renderer_->textureStats().live, 1);
}

// Pictures decoded ahead for a change, the textures made of them and the released cache
// share one bound: the cache gives way, least recently released first, and nothing it keeps
// beside the screen's own textures is ever over the budget. A picture bigger than all of
// the budget that a frame waits for is still decoded, without waiting out the hold.
TEST_F(HoldingTest, DecodesAheadAndTheCacheShareOneBound) {
  constexpr int kSide = 160;  // 100 KiB a texture: freed a few a frame, not at once
  constexpr std::size_t kPicture = kSide * kSide * 4, kBudget = 4 * kPicture;
  open(kBudget);
  std::vector<std::string> a;
  for (int i = 0; i < 4; ++i) a.push_back(write("a" + std::to_string(i) + ".png", kSide, kSide));
  const std::string b = write("b.png", kSide, kSide), c0 = write("c0.png", kSide, kSide),
                    c1 = write("c1.png", kSide, kSide), c2 = write("c2.png", kSide, kSide),
                    big = write("big.png", 400, 400);
  auto scene = [&](std::initializer_list<std::string> files) {
    stage_->topLayer()->clear();
    for (const std::string& f : files) stage_->newImage(stage_->topLayer().get(), f, 10, 10);
    images_->sceneChanged(stage_->root());
    return framesHeld();
  };
  // Released one change after another, a0 first: the cache is full.
  for (const std::string& f : a) scene({f});
  scene({b});
  const Residency::TextureStats full = renderer_->textureStats();
  ASSERT_EQ(full.cached, 4);
  ASSERT_EQ(full.cachedBytes, kBudget);

  images_->setDecodedBudget(kPicture);  // one after another, each made before the next
  images_->decodeAhead({c0, c1, c2});  // the next screen's, as the fade begins
  auto madeAhead = [&] { return renderer_->holds(c0) && renderer_->holds(c1) && renderer_->holds(c2); };
  for (int i = 0; i < 200 && !madeAhead(); ++i) {
    EXPECT_TRUE(renderer_->ready(*stage_) && renderer_->draw(*stage_)) << "the fade's frames";
    const Residency::TextureStats st = renderer_->textureStats();
    EXPECT_LE(st.cachedBytes + st.aheadBytes + st.spareBytes + st.doomedBytes + images_->decodedBytes(),
              kBudget)
        << "frame " << i;
    renderer_->awaitDecode(5);
  }
  ASSERT_TRUE(madeAhead());
  EXPECT_EQ(renderer_->textureStats().aheadBytes, 3 * kPicture);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(renderer_->holds(a[i])) << a[i];
  EXPECT_TRUE(renderer_->holds(a[3])) << "released last, kept";

  const int held = scene({c0, c1, c2, big});
  EXPECT_TRUE(renderer_->holds(big));
  EXPECT_LT(held, Residency::kMaxHeldFrames) << "waited out the hold for its decode";
  EXPECT_EQ(images_->decodes(c0), 1) << "made ahead, then shown";
}

// A picture drawn far from its own shape is named once; a scaled copy of its shape is not.
TEST_F(TextureLifetimeTest, OutOfShapePictureNamedOnce) {
  open();
  std::string wide = write("wide.png", 80, 40), twice = write("twice.png", 40, 30);
  stage_->newImage(stage_->topLayer().get(), wide, 40, 40);
  stage_->newImage(stage_->topLayer().get(), wide, 40, 40);
  stage_->newImage(stage_->topLayer().get(), twice, 20, 15);
  renderer_->draw(*stage_);
  renderer_->draw(*stage_);
  EXPECT_EQ(countStarting("picture out of shape: images/wide.png is 80 x 40 but drawn at 40 x 40"),
            1);
  EXPECT_EQ(countStarting("picture out of shape: images/twice.png"), 0);
}

// What one renderer keeps from frame to frame about an image (where its texture is, what
// was set on the texture) follows the image: a new alpha shows in the next frame, and an
// image whose texture was evicted and made again is drawn from the new one.
TEST_F(TextureLifetimeTest, AnImageDrawnAgainShowsWhatChangedSinceTheLastFrame) {
  open(0);  // nothing released is kept: leaving the stage frees the texture
  const std::string file = write("kept.png", 10, 10, {200, 100, 50, 255});
  const std::string other = write("other.png", 10, 10, {0, 0, 200, 255});
  auto img = stage_->newImage(stage_->topLayer().get(), file, 40, 40);
  img->x = 100, img->y = 100;
  auto frame = [&] {
    SDL_SetRenderDrawColor(soft_, 0, 0, 0, 255);
    SDL_RenderClear(soft_);
    renderer_->draw(*stage_);
    const SDL_Color c = at(100, 100);
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  };
  EXPECT_EQ(frame(), "200,100,50");
  img->alpha = 0.5f;
  EXPECT_EQ(frame(), "100,50,25");
  img->alpha = 1;
  EXPECT_EQ(frame(), "200,100,50");

  // Off the stage at a change: its texture and its entry go. Made again, the new texture
  // (which may come at the old one's address) has SDL's defaults, not what was set before.
  img->alpha = 0.5f;
  EXPECT_EQ(frame(), "100,50,25");
  img->removeSelf();
  showScene({});
  EXPECT_FALSE(renderer_->holds(file));
  stage_->topLayer()->insert(img);
  images_->sceneChanged(stage_->root());
  EXPECT_EQ(frame(), "100,50,25");
  EXPECT_TRUE(renderer_->holds(file));
  EXPECT_EQ(renderer_->textureStats().live, 1);
  EXPECT_EQ(images_->decodes(file), 2) << "made again from its file";
  // And beside another picture made since, each from its own.
  auto beside = stage_->newImage(stage_->topLayer().get(), other, 40, 40);
  beside->x = 200, beside->y = 100;
  img->alpha = 1;
  EXPECT_EQ(frame(), "200,100,50");
  const SDL_Color c = at(200, 100);
  EXPECT_EQ(c.r + c.g * 256 + c.b * 65536, 200 * 65536);
}

}  // namespace
}  // namespace sk
