// The window loop: an SDL window showing the 480 x 320 logical screen letterboxed, mouse
// and finger input turned into touches, system events, and frames paced at 30 per second
// on real time. The pieces are public so the frame benchmark times the loop's own code.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/script/script.h"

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
  double idleMs = 0;     // held frames waiting for a decode (a paced loop sleeps there)
  int frames = 0;
  int held = 0;            // frames not shown: a picture they show was not ready yet
  bool lastShown = true;  // whether the last frame was presented
  double engineMs() const { return stepMs + submitMs; }
};

// A resizable window ("Shardkeep") with an accelerated renderer, vsync off, and the logical
// size 480 x 320. Needs SDL_Init(SDL_INIT_VIDEO); failures are one console line.
class SdlWindow {
 public:
  // meanwhile runs once the window is open, before its renderer is made (the longest part
  // of opening: tens of milliseconds on a software GL), so work it starts on another
  // thread overlaps that; it does not run when no window opened.
  SdlWindow(const Options& opts, Console& console, const std::function<void()>& meanwhile = {});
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

// Clears to black, draws the stage and presents, adding the times to stats. A holding
// renderer may hold the frame back instead (nothing is drawn; the window keeps the last).
// clockFrames: the game's frames stepped since the last draw, which a hold is counted in.
void drawFrame(SDL_Renderer* sdl, SdlRenderer& renderer, Stage& stage, FrameStats& stats,
               int clockFrames = 1);

// A window's renderer, set up alike for play and for the script runner, so a script on the
// window holds frames as a player's game does: frames held while what they show is made,
// within a frame's share of the 33 ms.
std::unique_ptr<SdlRenderer> makeWindowRenderer(SDL_Renderer* sdl, Engine& engine);

// Runs `steps` engine frames, then draws once; the times go to stats.
void runFrame(Engine& engine, SDL_Renderer* sdl, SdlRenderer& renderer, int steps,
              FrameStats& stats);

// A script played through the real window, renderer and image decoding: every engine
// frame of the run is drawn and presented as soon as it is stepped, with no waits, so the
// run keeps the virtual clock and gives what headless gives. Its renderer is set up as
// play's and counts a hold in frames of that clock, so no screen is held longer than a
// player's would be. Engines a restart builds are drawn too. Needs an engine built with
// Options::virtualClock for sounds to match.
class ScriptWindow {
 public:
  // Opens SDL video and the window; failures are one console line and ok() false.
  ScriptWindow(const Options& opts, Console& console);
  ~ScriptWindow();
  ScriptWindow(const ScriptWindow&) = delete;
  ScriptWindow& operator=(const ScriptWindow&) = delete;

  bool ok() const { return win_ && win_->ok(); }
  // Plays the script on host, drawing every frame; a script fails when no window opened.
  ScriptResult run(ScriptHost& host, const std::string& file);
  // The same on the engine the last run ended on, keeping its renderer and textures (as
  // a player's game keeps them); host.engine() must still be that engine.
  ScriptResult runAgain(ScriptHost& host, const std::string& file);

  // After every drawn frame: the engine and the milliseconds since the last frame ended
  // (its step, touches and scene changes included, and its draw).
  std::function<void(Engine&, double)> onFrame;
  // The renderer of the engine being drawn (null before run, or when no window opened).
  SdlRenderer* renderer() { return renderer_.get(); }
  const FrameStats& stats() const { return stats_; }

 private:
  ScriptResult play(ScriptHost& host, const std::string& file, bool keepRenderer);
  void attach(Engine& engine);  // a new renderer for engine, and the hook
  void hook(Engine& engine);    // draws engine's frames with the current renderer
  void frame(Engine& engine);   // draws one, counts it and reports it to onFrame

  bool videoUp_ = false;
  bool blanked_ = false;  // the window's black presented
  std::unique_ptr<SdlWindow> win_;
  std::unique_ptr<SdlRenderer> renderer_;
  FrameStats stats_;
  double lastEnd_ = 0;  // ms on the steady clock
  Engine* lastEngine_ = nullptr;  // what the last run ended on (it may be gone since)
};

// Opens the window and runs until the window closes, SIGINT or SIGTERM arrives, or
// quitRequested() turns true; "applicationExit" is dispatched before it returns 0.
// Returns 1 when no window could be opened.
int runSdlLoop(Engine& engine, const std::function<bool()>& quitRequested = {});

// For a window opened before its engine was built: with a preloader set before the first
// screen is made, that screen's pictures decode on the workers at once (while the window's
// renderer is made), and the renderer takes them over.
void decodeForWindow(Engine& engine);
// The same loop in a window already open (win.ok()), with SDL video up; returns 0.
int runSdlLoop(Engine& engine, SdlWindow& win, const std::function<bool()>& quitRequested = {});

}  // namespace sk
