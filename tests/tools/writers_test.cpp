// The stand-in writers: the size each picture is stored at in the plain and the heavy
// pack, and a written card read back at that size in the format its name asks for.
#include "tools/standin_art/writers.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/display/font.h"

namespace sk::standin {
namespace {

namespace fs = std::filesystem;

TEST(WritersTest, PicturesAreStoredAtTheirPacksSizes) {
  struct Case {
    const char* name;
    float w, h;  // points drawn at
    bool heavy, clipFrame;
    PixelSize want;
  };
  const Case cases[] = {
      // The plain pack: twice the drawn size, whatever the format.
      {"images/bridgealtar.jpg", 480, 320, false, false, {960, 640}},
      {"images/icon.png", 30, 20, false, false, {60, 40}},
      {"images/speck.png", 0.2f, 0.2f, false, false, {1, 1}},
      // The heavy pack: a JPEG fills the screen however small it is drawn, in any case of
      // its extension.
      {"images/closeup.jpg", 100, 60, true, false, {960, 640}},
      {"images/door.JPEG", 480, 320, true, false, {960, 640}},
      // A small PNG grows to 256 x 256, up to a side of exactly 256 pixels; a larger keeps
      // its size.
      {"images/icon.png", 30, 20, true, false, {256, 256}},
      {"images/edge.png", 128, 10, true, false, {256, 256}},
      {"images/wide.png", 129, 10, true, false, {258, 20}},
      {"images/uibar.png", 474, 45, true, false, {948, 90}},
      // A clip's frame is drawn at its file's size: it keeps the plain size.
      {"images/flame1.jpg", 40, 50, true, true, {80, 100}},
      {"images/spark1.png", 16, 16, true, true, {32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.heavy ? " heavy" : " plain"));
    const PixelSize got = storedSize(c.name, c.w, c.h, 2, c.heavy, c.clipFrame);
    EXPECT_EQ(got.w, c.want.w);
    EXPECT_EQ(got.h, c.want.h);
  }
}

TEST(WritersTest, AWrittenPictureReadsBackAtItsSizeAndFormat) {
  const fs::path dir = fs::temp_directory_path() / "shardkeep-writers-test";
  fs::remove_all(dir);
  struct Case {
    const char* name;
    int w, h;
    bool alpha;
  };
  for (const Case c : {Case{"images/back.jpg", 960, 640, false}, Case{"images/icon.png", 256, 256, true}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir / c.name).string();
    std::string why;
    ASSERT_TRUE(writePicture(path, c.name, c.w, c.h, FontLibrary::defaultPath(), why)) << why;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, c.w);
    EXPECT_EQ(s->h, c.h);
    EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(s->format->format), c.alpha);
    SDL_FreeSurface(s);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sk::standin
