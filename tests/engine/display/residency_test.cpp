// What a renderer keeps resident, through Residency itself and the window's drawFrame on a
// software renderer: a held frame leaves the screen as it was, released textures and
// lines are evicted least recently released first within the budget, and a steady frame
// releasing and evicting lines allocates nothing. The pictures are written by the test.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "engine/display/asset_images.h"
#include "engine/display/display.h"
#include "engine/display/font.h"
#include "engine/display/sdl/residency.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/system/console.h"
#include "tests/engine/display/counted_new.h"
#include "tests/engine/display/picture_fixture.h"

namespace sk {
namespace {

class ResidencyTest : public PictureFixture {
 protected:
  void TearDown() override {
    renderer_.reset();
    residency_.reset();
    PictureFixture::TearDown();
  }

  // Residency on its own, as the renderer drives it: begin, ask for what shows, end.
  void openResidency(std::size_t budget) {
    openImages(budget);
    residency_ = std::make_unique<Residency>(soft_, *images_, fonts_, false);
  }
  void frame(std::initializer_list<std::string> files, std::initializer_list<const char*> lines) {
    residency_->beginFrame(*stage_);
    for (const std::string& f : files) residency_->image(f);
    for (const char* l : lines) residency_->line(l, 12);
    residency_->endFrame(*stage_);
  }
  // A window's holding renderer, as drawFrame drives it.
  void openRenderer() {
    openImages(AssetImages::kDefaultTextureBudget);
    renderer_ = std::make_unique<SdlRenderer>(soft_, *images_, fonts_);
    renderer_->setHolding(true);
  }
  // A blue rectangle over the screen.
  void blueBack() { stage_->newRect(stage_->topLayer().get(), 240, 160, 480, 320)->fill = {0, 0, 1, 1}; }
  // Waits (at most 5 s) until file's decode ahead has finished on its worker.
  void awaitDecoded(const std::string& file) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!images_->decodedAhead(file) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A scene showing files, counted as a change, and its first frame.
  void scene(std::initializer_list<std::string> files) {
    stage_->topLayer()->clear();
    for (const std::string& f : files) stage_->newImage(stage_->topLayer().get(), f, 10, 10);
    images_->sceneChanged(stage_->root());
    frame(files, {});
  }

  std::unique_ptr<Residency> residency_;
  std::unique_ptr<SdlRenderer> renderer_;
};

// A frame held while a picture it shows is being made is neither drawn nor presented: the
// screen keeps the last frame until the picture is whole, then shows it.
TEST_F(ResidencyTest, AHeldFrameLeavesTheScreenAsItWas) {
  openRenderer();
  blueBack();
  FrameStats stats;
  drawFrame(soft_, *renderer_, *stage_, stats);
  ASSERT_EQ(stats.held, 0);
  ASSERT_EQ(at(240, 160).b, 255);

  std::string big = write("big.png", 1024, 512, {0, 255, 0, 255});
  auto img = stage_->newImage(stage_->topLayer().get(), big, 480, 320);
  img->x = 240, img->y = 160;
  awaitDecoded(big);
  drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_EQ(stats.held, 1);
  EXPECT_FALSE(stats.lastShown);
  EXPECT_EQ(at(240, 160).b, 255) << "a held frame was drawn over the last one";
  EXPECT_EQ(at(240, 160).g, 0);
  for (int i = 0; i < 50 && !stats.lastShown; ++i) drawFrame(soft_, *renderer_, *stage_, stats);
  ASSERT_TRUE(stats.lastShown);
  EXPECT_EQ(at(300, 160).g, 255) << "the picture, once whole";
}

// The window's first frame shows the screen as soon as its pictures are decoded: nothing
// is on the screen before it to keep showing, so what it shows is made in that one frame,
// over the budget if need be, and its hidden pictures are left for later frames.
TEST_F(ResidencyTest, TheFirstFrameShowsAsSoonAsItsDecodesAreDone) {
  openRenderer();
  std::string big = write("big.png", 2048, 1024, {0, 255, 0, 255}),
              hidden = write("hidden.png", 1024, 1024);
  auto img = stage_->newImage(stage_->topLayer().get(), big, 480, 320);
  img->x = 240, img->y = 160;
  stage_->newImage(stage_->topLayer().get(), hidden, 100, 100)->visible = false;
  images_->sceneChanged(stage_->root());  // as the first screen's creation counts it
  awaitDecoded(big);
  awaitDecoded(hidden);
  FrameStats stats;
  drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_EQ(stats.held, 0);
  EXPECT_EQ(at(240, 160).g, 255);
  EXPECT_EQ(renderer_->textureStats().made, 1u) << "a hidden picture made in the first frame";

  // Once shown, a frame makes no more than its budget again.
  std::string next = write("next.png", 2048, 1024);
  stage_->newImage(stage_->topLayer().get(), next, 100, 100);
  awaitDecoded(next);
  drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_EQ(stats.held, 1);
}

// At launch the pictures waiting wholly off the canvas (the splash's title card above it,
// another in a group moved off) are not made in the first frame, which shows without them;
// the next frames make them from their decodes ahead, so the card comes in unheld.
TEST_F(ResidencyTest, TheFirstFrameLeavesThePicturesOffTheCanvasForLaterFrames) {
  openRenderer();
  const std::string back = write("back.png", 480, 320, {0, 0, 255, 255}),
                    card = write("card.png", 372, 208, {0, 255, 0, 255}),
                    away = write("away.png", 100, 100), turned = write("turned.png", 76, 76);
  Group* top = stage_->topLayer().get();
  auto backImg = stage_->newImage(top, back, 480, 320);
  backImg->x = 240, backImg->y = 160;
  auto cardImg = stage_->newImage(top, card, 372, 208);
  cardImg->x = 240, cardImg->y = -150;  // where the splash's title card waits
  auto moved = stage_->newGroup(top);
  moved->y = -400;
  stage_->newImage(moved.get(), away, 100, 100)->y = 240;  // at -160 on the canvas
  // Its corner reaches in only because it is turned.
  auto turnedImg = stage_->newImage(top, turned, 76, 76);
  turnedImg->x = -45, turnedImg->y = 160, turnedImg->rotation = 45;
  images_->sceneChanged(stage_->root());
  for (const std::string& f : {back, card, away, turned}) awaitDecoded(f);
  FrameStats stats;
  drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_EQ(stats.held, 0);
  EXPECT_EQ(at(240, 160).b, 255);
  EXPECT_EQ(renderer_->textureStats().made, 2u) << "made: the background and the turned picture";
  EXPECT_FALSE(renderer_->holds(card));
  EXPECT_FALSE(renderer_->holds(away));

  for (int i = 0; i < 3; ++i) drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_TRUE(renderer_->holds(card));
  EXPECT_TRUE(renderer_->holds(away));
  cardImg->y = 130;  // dropped in
  drawFrame(soft_, *renderer_, *stage_, stats);
  EXPECT_EQ(stats.held, 0);
  EXPECT_EQ(at(240, 130).g, 255);
}

// Warming draws one kind a frame, only in frames that made nothing, before the frame is
// cleared: first in a frame that is held anyway, then in frames that are shown only while
// each draw is measured quick; none of it shows, and a frame making a picture is left alone.
TEST_F(ResidencyTest, WarmingTakesOnlyIdleFramesAndNeverShows) {
  struct Case {
    const char* name;
    double quickMs;  // a warm-up draw under this is quick
    bool inShown;    // shown frames warm after the first
  } cases[] = {{"every draw quick", 1e9, true}, {"none quick", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openRenderer();
    renderer_->setQuickWarmMs(c.quickMs);
    blueBack();
    // Something over the blue, so that no frame ends under a cover over the whole canvas.
    stage_->newRect(stage_->topLayer().get(), 470, 310, 10, 10)->fill = {1, 1, 0, 1};
    FrameStats stats;
    drawFrame(soft_, *renderer_, *stage_, stats);  // the first: it waits, so it warms nothing
    renderer_->warmInSpareFrames();
    const int all = renderer_->warmsLeft();
    ASSERT_GT(all, 2);
    drawFrame(soft_, *renderer_, *stage_, stats);
    EXPECT_EQ(renderer_->warmsLeft(), all) << "warmed in a shown frame before one was measured";

    // A picture still decoding: the frame is held and only waits.
    std::string slow = write("slow.png", 4096, 2048);
    auto waiting = stage_->newImage(stage_->topLayer().get(), slow, 10, 10);
    waiting->x = 460;
    drawFrame(soft_, *renderer_, *stage_, stats);
    ASSERT_FALSE(stats.lastShown);
    ASSERT_TRUE(renderer_->waitingForDecodes());
    EXPECT_EQ(renderer_->warmsLeft(), all - 1);
    awaitDecoded(slow);
    for (int i = 0; i < 20 && !stats.lastShown; ++i) drawFrame(soft_, *renderer_, *stage_, stats);
    ASSERT_TRUE(stats.lastShown);
    const int left = renderer_->warmsLeft();
    drawFrame(soft_, *renderer_, *stage_, stats);
    ASSERT_TRUE(stats.lastShown);
    EXPECT_EQ(renderer_->warmsLeft(), c.inShown ? left - 1 : left);
    for (int x : {0, 4, 7}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(at(x, x).r, 0) << "a warm-up draw showed";
      EXPECT_EQ(at(x, x).b, 255);
    }
    if (!c.inShown) {
      renderer_.reset();
      continue;
    }
    std::string pic = write("pic.png", 640, 480);
    stage_->newImage(stage_->topLayer().get(), pic, 100, 100)->x = 400;
    awaitDecoded(pic);
    drawFrame(soft_, *renderer_, *stage_, stats);  // makes the picture's texture
    EXPECT_FALSE(stats.lastShown);
    EXPECT_EQ(renderer_->warmsLeft(), left - 1) << "warmed in a frame with work of its own";
    for (int i = 0; i < 4 * all && renderer_->warmsLeft() > 0; ++i)
      drawFrame(soft_, *renderer_, *stage_, stats);
    EXPECT_EQ(renderer_->warmsLeft(), 0);
    renderer_.reset();
  }
}

// A frame that ends under an opaque rectangle over the whole canvas (a fade at black) shows
// nothing of what is drawn beneath, so slow warm-up draws may go there, many in one frame,
// with the cover drawn again over them; anything less than that cover warms nothing in a
// shown frame, and neither does a new scene's first frame.
TEST_F(ResidencyTest, WarmingGoesUnderACoverOverTheWholeCanvas) {
  struct Case {
    const char* name;
    float x, w, alpha;     // the cover's centre, width and alpha
    bool pictureAbove;     // a picture drawn over the cover
    bool sceneChange;      // the frame is a new scene's first
    bool warms;
  } cases[] = {
      {"an opaque cover over the canvas", 240, 480, 1, false, false, true},
      {"a cover a point short of the right edge", 239.5f, 479, 1, false, false, false},
      {"a cover not quite opaque", 240, 480, 0.99f, false, false, false},
      {"a picture over the cover", 240, 480, 1, true, false, false},
      {"a new scene's first frame", 240, 480, 1, false, true, false},
  };
  const std::string pic = write("pic.png", 16, 16, {0, 255, 0, 255});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openRenderer();
    renderer_->setQuickWarmMs(0);  // no warm-up draw counts as quick
    blueBack();
    auto cover = stage_->newRect(stage_->topLayer().get(), c.x, 160, c.w, 320);
    cover->fill = {0.5f, 0, 0, 1};
    cover->alpha = c.alpha;
    if (c.pictureAbove) stage_->newImage(stage_->topLayer().get(), pic, 10, 10)->x = 400;
    FrameStats stats;
    for (int i = 0; i < 20 && (i == 0 || !stats.lastShown); ++i)
      drawFrame(soft_, *renderer_, *stage_, stats);
    drawFrame(soft_, *renderer_, *stage_, stats);
    ASSERT_TRUE(stats.lastShown);
    renderer_->warmInSpareFrames();
    const int all = renderer_->warmsLeft();
    if (c.sceneChange) images_->sceneChanged(stage_->root());
    drawFrame(soft_, *renderer_, *stage_, stats);
    ASSERT_TRUE(stats.lastShown);
    EXPECT_EQ(renderer_->warmsLeft(), c.warms ? 0 : all);
    for (int x : {0, 4, 7}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(at(x, x).g, 0) << "a warm-up draw showed";
      if (c.w == 480 && c.alpha == 1) {
        EXPECT_EQ(at(x, x).r, 128) << "the cover was not drawn again";
      }
    }
    renderer_.reset();
  }
}

// Released pictures and text lines wait in the cache; past the budget the least recently
// released go first, and one taken back from the cache is reused, not made again.
TEST_F(ResidencyTest, ReleasedTexturesAreReusedThenEvictedLeastRecentFirst) {
  // 10 x 10 pixels is 400 bytes: room for two released pictures.
  openResidency(800);
  std::string a = write("a.png", 10, 10), b = write("b.png", 10, 10), c = write("c.png", 10, 10),
              d = write("d.png", 10, 10);
  struct Step {
    std::string shows;
    std::string held, gone;  // held afterwards; evicted ("" none)
    std::uint64_t made;      // pictures made so far
  } steps[] = {
      {a, a, "", 1}, {b, a, "", 2}, {c, a, "", 3},
      {d, b, a, 4},   // a released first, so evicted first
      {b, c, "", 4},  // back to b: from the cache
      {a, b, c, 5},   // evicted earlier: made again; c is now the oldest released
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shows);
    scene({s.shows});
    EXPECT_TRUE(residency_->holds(s.held));
    if (!s.gone.empty()) {
      EXPECT_FALSE(residency_->holds(s.gone));
    }
    EXPECT_EQ(residency_->textureStats().made, s.made);
    EXPECT_LE(residency_->textureStats().cachedBytes, 800u);
  }
  EXPECT_TRUE(residency_->holds(d)) << "released after c";
}

// Pictures decoded ahead for a screen that went before they were made are not made into
// textures at the next screen; its own are.
TEST_F(ResidencyTest, ASceneChangeDropsThePendingPicturesOfTheScreenThatWent) {
  openImages(AssetImages::kDefaultTextureBudget);
  residency_ = std::make_unique<Residency>(soft_, *images_, fonts_, true);
  std::string shown = write("shown.png", 16, 16), hidden = write("hidden.png", 16, 16),
              next = write("next.png", 16, 16);
  stage_->newImage(stage_->topLayer().get(), shown, 10, 10);
  stage_->newImage(stage_->topLayer().get(), hidden, 10, 10)->visible = false;
  images_->sceneChanged(stage_->root());
  awaitDecoded(hidden);
  ASSERT_TRUE(images_->decodedAhead(hidden));

  stage_->topLayer()->clear();  // gone before any frame showed it
  stage_->newImage(stage_->topLayer().get(), next, 10, 10)->visible = false;
  images_->sceneChanged(stage_->root());
  for (int i = 0; i < 20 && !residency_->holds(next); ++i) {
    frame({}, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(residency_->holds(next)) << "the new screen's hidden picture, made ahead";
  EXPECT_FALSE(residency_->holds(hidden));
  EXPECT_FALSE(residency_->holds(shown));
  EXPECT_EQ(residency_->pendingCount(), 0u);
}

// Lines not drawn for a while go to the cache and out of it oldest first, within one scene;
// a steady frame doing that allocates nothing.
TEST_F(ResidencyTest, ASteadyFrameReleasingLinesAllocatesNothing) {
  struct Case {
    std::size_t budget;  // of released textures
    bool holding;        // a window's: evicted textures are freed a few a frame
  } cases[] = {{0, false}, {1u << 20, false}, {0, true}, {1u << 20, true}};
  for (const Case& c : cases) {
    const std::size_t budget = c.budget;
    SCOPED_TRACE(std::string(budget ? "kept" : "evicted") + (c.holding ? ", holding" : ""));
    openResidency(budget);
    residency_->setHolding(c.holding);
    frame({}, {"seven", "the score"});
    frame({}, {"eight", "the score"});  // a counter moved on
    const std::size_t before = residency_->textureStats().cachedBytes;
    EXPECT_EQ(test::newsDuring([&] {
                for (int i = 0; i < 200; ++i) frame({}, {"eight", "the score"});
              }),
              0);
    const Residency::TextureStats st = residency_->textureStats();
    EXPECT_EQ(st.live, 2);
    EXPECT_EQ(st.cached, budget ? 1 : 0) << "the old line was not released";
    EXPECT_GE(st.cachedBytes, before);
    residency_.reset();
  }
}

}  // namespace
}  // namespace sk
