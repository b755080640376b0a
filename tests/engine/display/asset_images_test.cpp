// Decoding that art cannot take down: sizes checked from the header before any decode, the
// pictures decoded ahead held within their budget in bytes, a worker per usable CPU, a gone
// screen's decodes dropped, and a change's pictures decoded from the moment it is asked for.
// The files are written by the test; no window or renderer is needed.
#include "engine/display/asset_images.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/system/console.h"
#include "tests/support/temp_folder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

std::string be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string le32(std::uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG of a few dozen bytes whose header claims w x h pixels: a valid IHDR (8-bit RGBA),
// one row's worth of image data, an end. A decoder trusting it allocates w x h x 4 bytes.
std::string claimingPng(std::uint32_t w, std::uint32_t h) {
  const std::string ihdr = be32(w) + be32(h) + std::string{8, 6, 0, 0, 0};
  // zlib: one stored block holding a single filter byte, then its checksum.
  const std::string idat{"\x78\x01\x01\x01\x00\xfe\xff\x00\x00\x01\x00\x01", 12};
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", "");
}

// A JPEG start and frame header claiming w x h, with nothing after.
std::string claimingJpeg(std::uint16_t w, std::uint16_t h) {
  std::string s{"\xFF\xD8\xFF\xC0\x00\x11\x08", 7};
  s += {char(h >> 8), char(h), char(w >> 8), char(w), 3};
  s += std::string("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
  return s;
}

// A BMP file and info header claiming w x h at 32 bits, with no pixels.
std::string claimingBmp(std::uint32_t w, std::uint32_t h) {
  return "BM" + le32(54) + le32(0) + le32(54) + le32(40) + le32(w) + le32(h) +
         std::string{1, 0, 32, 0} + std::string(24, '\0');
}

// Resident memory of this process in bytes.
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class AssetImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "images");
    console_.setEcho(false);
    images_ = std::make_unique<AssetImages>(dir_.string(), console_);
  }
  void TearDown() override { images_.reset(); }

  std::string writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "images" / name, std::ios::binary) << bytes;
    return "images/" + name;
  }
  // A side x side PNG: side * side * 4 bytes decoded.
  std::string writePng(const std::string& name, int side = 64) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    const std::string file = "images/" + name;
    EXPECT_EQ(IMG_SavePNG(s, (dir_ / file).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return file;
  }
  static constexpr std::size_t kPngBytes = 64 * 64 * 4;

  // Decodes ahead as a window's renderer does, with nothing resident.
  void preload() { images_->setPreloader([](const std::string&) { return false; }); }
  // Waits until file's decode ahead is done (or a second has passed).
  bool awaitDecoded(const std::string& file) {
    for (int i = 0; i < 100 && !images_->decodedAhead(file); ++i)
      images_->awaitFinished(images_->finished(), 10);
    return images_->decodedAhead(file);
  }
  // A scene's root showing files.
  static std::shared_ptr<Group> screen(std::initializer_list<std::string> files) {
    auto root = std::make_shared<Group>();
    for (const std::string& f : files) root->insert(std::make_shared<Image>(f, 10, 10));
    return root;
  }
  int countStarting(const std::string& prefix) const {
    return static_cast<int>(std::count_if(console_.lines().begin(), console_.lines().end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  testing::TempFolder folder_;
  fs::path dir_ = folder_.path();
  Console console_;
  std::unique_ptr<AssetImages> images_;
};

// Too large by its header, or of no size a header gives: refused before a decode, named once
// with its size, whether asked for its size, decoded ahead or taken for a texture.
TEST_F(AssetImagesTest, OversizedOrUnsizablePicturesAreRefusedBeforeAnyDecode) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;
  } cases[] = {
      {"huge.png", claimingPng(60000, 60000),
       "image too large: images/huge.png is 60000 x 60000 pixels"},
      {"wide.png", claimingPng(20000, 8), "image too large: images/wide.png is 20000 x 8 pixels"},
      // Each side allowed, the whole over the pixel limit.
      {"square.jpg", claimingJpeg(4200, 4200), "image too large: images/square.jpg is 4200 x 4200 pixels"},
      {"tall.bmp", claimingBmp(16, 16385), "image too large: images/tall.bmp is 16 x 16385 pixels"},
      {"strange.png", "GIF89a" + std::string("\x60\xea\x60\xea", 4) + std::string(20, '\0'),
       "unreadable image: images/strange.png (no picture size in its header)"},
  };
  preload();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console_.clear();
    const std::string file = writeBytes(c.name, c.bytes);
    const std::size_t before = residentBytes();
    int w = 0, h = 0;
    EXPECT_FALSE(images_->size(file, w, h));
    images_->decodeAhead({file});
    ASSERT_TRUE(awaitDecoded(file));
    bool waiting = true;
    EXPECT_EQ(images_->takeReady(file, waiting), nullptr);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(images_->takeSurface(file), nullptr);
    EXPECT_EQ(images_->decodes(file), 0);
    EXPECT_LT(residentBytes(), before + (16u << 20));
    ASSERT_EQ(console_.lines().size(), 1u);
    EXPECT_EQ(console_.lines()[0].rfind(c.line, 0), 0u) << console_.lines()[0];
  }
}

// The limits themselves: a side of 16384 passes, 16385 does not; 4096 x 4096 pixels pass.
TEST(ImageLimitsTest, SideAndPixelLimits) {
  struct Case {
    std::int64_t w, h;
    bool tooLarge;
  } cases[] = {{16384, 1, false}, {16385, 1, true},    {1, 16385, true}, {4096, 4096, false},
               {4097, 4096, true}, {8192, 2048, false}, {8192, 2049, true}, {960, 640, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(imageTooLarge(c.w, c.h), c.tooLarge);
  }
}

// Workers start no decode past the budget while pictures wait untaken; each taken one makes
// room for the next, and every picture is decoded once.
TEST_F(AssetImagesTest, DecodedAheadStayWithinTheirBudget) {
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i) files.push_back(writePng("p" + std::to_string(i) + ".png"));
  images_->setDecodedBudget(2 * kPngBytes);
  preload();
  images_->decodeAhead(files);
  images_->awaitFinished(1, 1000);
  // Time for a third decode, were one let through.
  images_->awaitFinished(2, 200);
  EXPECT_EQ(images_->totalDecodes(), 2u);
  EXPECT_LE(images_->decodedBytes(), 2 * kPngBytes);

  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(awaitDecoded(file));
    EXPECT_LE(images_->decodedBytes(), 2 * kPngBytes);
    bool waiting = true;
    SDL_Surface* s = images_->takeReady(file, waiting);
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
    EXPECT_EQ(images_->decodes(file), 1);
  }
  EXPECT_EQ(images_->decodedBytes(), 0u);
}

// A picture a frame waits for goes ahead of the queue and past the budget, and one taken
// synchronously is decoded by its caller: neither waits on pictures nobody has taken.
TEST_F(AssetImagesTest, APictureWantedNowPassesTheBudget) {
  const std::string a = writePng("a.png"), b = writePng("b.png"), c = writePng("c.png");
  images_->setDecodedBudget(kPngBytes);
  preload();
  images_->decodeAhead({a, b, c});
  ASSERT_TRUE(awaitDecoded(a));
  bool waiting = false;
  EXPECT_EQ(images_->takeReady(c, waiting), nullptr);
  EXPECT_TRUE(waiting);
  ASSERT_TRUE(awaitDecoded(c));
  EXPECT_EQ(images_->decodes(b), 0);
  SDL_Surface* s = images_->takeSurface(b);
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
  EXPECT_EQ(images_->decodes(b), 1);
}

// Decoded ahead and what the renderer holds beside its screen's textures share the texture
// budget: no decode starts past it, the renderer is told what to let go so that the queued
// ones may, and a picture a frame waits for passes all the same.
TEST_F(AssetImagesTest, DecodesAheadShareTheTextureBudgetWithWhatTheRendererHolds) {
  std::vector<std::string> files;
  for (int i = 0; i < 4; ++i) files.push_back(writePng("p" + std::to_string(i) + ".png"));
  images_->setTextureBudget(3 * kPngBytes);
  images_->setHeldBeside(2 * kPngBytes);  // two released pictures' textures
  preload();
  images_->decodeAhead(files);
  ASSERT_TRUE(awaitDecoded(files[0]));
  images_->awaitFinished(1, 200);  // time for a second, were one let through
  EXPECT_EQ(images_->totalDecodes(), 1u);
  EXPECT_EQ(images_->roomWanted(), 2 * kPngBytes) << "three more want all the renderer holds";

  images_->setHeldBeside(0);  // let go
  ASSERT_TRUE(awaitDecoded(files[1]));
  ASSERT_TRUE(awaitDecoded(files[2]));
  images_->awaitFinished(3, 200);
  EXPECT_EQ(images_->totalDecodes(), 3u);
  EXPECT_EQ(images_->decodedBytes(), 3 * kPngBytes);
  EXPECT_EQ(images_->roomWanted(), 0u) << "nothing held beside is left to let go";

  bool waiting = false;
  EXPECT_EQ(images_->takeReady(files[3], waiting), nullptr);
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(awaitDecoded(files[3])) << "a picture a frame waits for";
}

// The window runner idles while pictures decode, as a paced frame would: the wait ends once
// the workers are done, and does not sit out its timeout on a decode only the renderer's
// taking can let start; once it may start, it is waited for too.
TEST_F(AssetImagesTest, AwaitingDecodesEndsWhenNoneRunsOrMayStart) {
  const std::string a = writePng("a.png", 512), b = writePng("b.png", 512);
  images_->setDecodedBudget(512 * 512 * 4);  // b waits until a is taken
  preload();
  images_->decodeAhead({a, b});
  const auto t0 = std::chrono::steady_clock::now();
  images_->awaitDecodes(20000);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10)) << "sat out the timeout";
  EXPECT_FALSE(images_->decoding());
  EXPECT_TRUE(images_->decodedAhead(a));
  EXPECT_FALSE(images_->decodedAhead(b));

  bool waiting = true;
  SDL_FreeSurface(images_->takeReady(a, waiting));
  images_->awaitDecodes(20000);
  EXPECT_TRUE(images_->decodedAhead(b));
  EXPECT_FALSE(images_->decoding());
}

TEST(DecodeWorkersTest, OnePerUsableCpuLeavingOneToTheMainThread) {
  struct Case {
    int cpus, workers;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {4, 3}, {8, 7}, {9, 8}, {64, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cpus);
    EXPECT_EQ(decodeWorkers(c.cpus), c.workers);
  }
}

// A process held to fewer CPUs than the machine has counts only those it may use.
TEST_F(AssetImagesTest, WorkersFollowTheCpusTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(usableCpus(), 1);
  preload();
  images_->decodeAhead({writePng("a.png")});
  EXPECT_EQ(images_->workers(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(usableCpus(), std::min(CPU_COUNT(&all), static_cast<int>(std::thread::hardware_concurrency())));
}

// At a new scene the old one's queued decodes leave the queue and its untaken pictures go;
// the new scene's are decoded, and told to the renderer, alone.
TEST_F(AssetImagesTest, AGoneScenesDecodesAreDropped) {
  const std::string a1 = writePng("a1.png"), a2 = writePng("a2.png"), a3 = writePng("a3.png"),
                    b = writePng("b.png");
  images_->setDecodedBudget(kPngBytes);  // one at a time: the rest wait in the queue
  preload();
  images_->sceneChanged(*screen({a1, a2, a3}));
  ASSERT_TRUE(awaitDecoded(a1));
  images_->sceneChanged(*screen({b}));
  EXPECT_FALSE(images_->decodedAhead(a1));
  ASSERT_TRUE(awaitDecoded(b));
  EXPECT_EQ(images_->decodedBytes(), kPngBytes);
  EXPECT_EQ(images_->takeWanted(), std::vector<std::string>{b});
  // Taking b leaves the budget free for whatever is still queued.
  SDL_FreeSurface(images_->takeSurface(b));
  images_->awaitFinished(images_->finished(), 100);
  EXPECT_EQ(images_->decodes(a2) + images_->decodes(a3), 0);
  EXPECT_EQ(images_->decodedBytes(), 0u);
}

// Decoding ahead starts when the change is asked for, before the scene exists; the new
// scene takes what was decoded without a second decode, and keeps what it shows only later
// until the change after it.
TEST_F(AssetImagesTest, AnnouncedPicturesDecodeBeforeTheScene) {
  const std::string bg = writePng("bg.png"), later = writePng("later.png"), old = writePng("old.png");
  images_->decodeAhead({bg});
  EXPECT_EQ(images_->started(), 0u) << "decoded ahead with no renderer to take it";

  preload();
  images_->sceneChanged(*screen({old}));
  ASSERT_TRUE(awaitDecoded(old));
  images_->decodeAhead({bg, later});
  ASSERT_TRUE(awaitDecoded(bg));
  ASSERT_TRUE(awaitDecoded(later));
  EXPECT_TRUE(images_->decodedAhead(old)) << "the old scene is still shown during the fade";

  images_->sceneChanged(*screen({bg}));
  EXPECT_FALSE(images_->decodedAhead(old));
  EXPECT_TRUE(images_->decodedAhead(later));
  SDL_Surface* s = images_->takeSurface(bg);
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
  EXPECT_EQ(images_->decodes(bg), 1);
  EXPECT_EQ(images_->decodes(later), 1);

  images_->sceneChanged(*screen({old}));
  EXPECT_FALSE(images_->decodedAhead(later));
}

}  // namespace
}  // namespace sk
