// Touches in the letterbox of a window wider or taller than the 480 x 320 content: SDL maps
// them to points outside the content, and the loop ignores them. Runs a real window on SDL's
// dummy video driver, with events passed through the renderer's own mapping.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>

#include "engine/runtime/options.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/system/console.h"

namespace sk {
namespace {

struct WindowCase {
  const char* name;
  int w, h;          // the window
  int wx, wy;        // a click in window pixels
  bool inside;       // lands on the content
  float x, y;        // the content point when it does
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class Letterbox : public ::testing::TestWithParam<WindowCase> {};

// A button press at window pixel (wx, wy) as the loop receives it.
SDL_Event pressAt(SDL_Window* window, int wx, int wy) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = wx;
  e.button.y = wy;
  SDL_PushEvent(&e);  // the renderer maps it to the logical screen here
  SDL_Event got{};
  while (SDL_PollEvent(&got))
    if (got.type == SDL_MOUSEBUTTONDOWN) return got;
  ADD_FAILURE() << "the press never arrived";
  return got;
}

TEST_P(Letterbox, OnlyAPressOnTheContentBecomesATouch) {
  const WindowCase& c = GetParam();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    Options opts;
    opts.windowW = c.w;
    opts.windowH = c.h;
    Console console;
    console.setEcho(false);
    SdlWindow win(opts, console);
    ASSERT_TRUE(win.ok());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const SDL_Event e = pressAt(win.window(), c.wx, c.wy);
    const auto p = contentPoint(e);
    ASSERT_EQ(p.has_value(), c.inside) << "mapped to " << e.button.x << "," << e.button.y;
    if (c.inside) {
      EXPECT_FLOAT_EQ(p->x, c.x);
      EXPECT_FLOAT_EQ(p->y, c.y);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// 960 x 320 shows the content at 240..720; 480 x 640 at 160..480 down the window.
INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    ::testing::Values(WindowCase{"wideLeftBar", 960, 320, 100, 160, false, 0, 0},
                      WindowCase{"wideJustLeftOfContent", 960, 320, 238, 160, false, 0, 0},
                      WindowCase{"wideContentLeftEdge", 960, 320, 241, 160, true, 1, 160},
                      WindowCase{"wideCentre", 960, 320, 480, 160, true, 240, 160},
                      WindowCase{"wideRightBarWhereThePagerArrowWaits", 960, 320, 790, 100, false, 0, 0},
                      WindowCase{"tallTopBar", 480, 640, 240, 100, false, 0, 0},
                      WindowCase{"tallCentre", 480, 640, 240, 320, true, 240, 160},
                      WindowCase{"tallBottomBar", 480, 640, 240, 600, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Fingers come normalised over the content, so the letterbox shows as values beyond 0..1.
TEST(Letterbox, AFingerBeyondTheContentIsNoTouch) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = -0.1f;
  e.tfinger.y = 0.5f;
  EXPECT_FALSE(contentPoint(e));
  e.tfinger.x = 1.2f;
  EXPECT_FALSE(contentPoint(e));
  e.tfinger.x = 0.5f;
  auto p = contentPoint(e);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 240);
  EXPECT_FLOAT_EQ(p->y, 160);
}

}  // namespace
}  // namespace sk
