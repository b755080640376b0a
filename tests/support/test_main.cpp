// Test entry point: the SDL libraries are started once for every test.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  TTF_Init();
  int rc = RUN_ALL_TESTS();
  TTF_Quit();
  SDL_Quit();
  return rc;
}
