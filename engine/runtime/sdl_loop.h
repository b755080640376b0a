// The window loop: an SDL window showing the 480 x 320 logical screen letterboxed, mouse
// and finger input turned into touches, system events, and frames paced at 30 per second
// on real time. The pieces are public so the frame benchmark times the loop's own code.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

namespace sk {

class Console;
class Engine;
class SdlRenderer;
class Stage;
struct Options;

// Milliseconds of work, summed over the frames counted.
struct FrameStats {
  double stepMs = 0;     // engine.step(): timers, tweens, clips, particles
  double submitMs = 0;   // display list walk and every draw call, flushed to the driver
  double presentMs = 0;  // rasterising and presenting
  int frames = 0;
  double engineMs() const { return stepMs + submitMs; }
};

// A resizable window ("Shardkeep") with an accelerated renderer, vsync off, and the logical
// size 480 x 320. Needs SDL_Init(SDL_INIT_VIDEO); failures are one console line.
class SdlWindow {
 public:
  SdlWindow(const Options& opts, Console& console);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// The logical point of a mouse or finger event as SDL reports it under the logical size, or
// nothing when it lies in the letterbox around the 480 x 320 content: a touch that begins
// there is ignored, so it cannot reach an object waiting off-screen.
std::optional<SDL_FPoint> contentPoint(const SDL_Event& e);

// Clears to black, draws the stage and presents, adding the times to stats.
void drawFrame(SDL_Renderer* sdl, SdlRenderer& renderer, Stage& stage, FrameStats& stats);

// Runs `steps` engine frames, then draws once; the times go to stats.
void runFrame(Engine& engine, SDL_Renderer* sdl, SdlRenderer& renderer, int steps,
              FrameStats& stats);

// Opens the window and runs until the window closes, SIGINT or SIGTERM arrives, or
// quitRequested() turns true; "applicationExit" is dispatched before it returns 0.
// Returns 1 when no window could be opened.
int runSdlLoop(Engine& engine, const std::function<bool()>& quitRequested = {});

}  // namespace sk
