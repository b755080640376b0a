// The window loop over SDL2. SDL's renderer maps mouse and finger coordinates into the
// logical 480 x 320 screen once a logical size is set, and SDL itself turns SIGINT and
// SIGTERM into SDL_QUIT (both checked with SDL 2.26), so the loop relies on both.
#include "engine/runtime/sdl_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/asset_images.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"

namespace sk {

namespace {

constexpr int kFramesPerSecond = 30;
constexpr std::size_t kPlayBuildFactor = 4;
constexpr int kMaxCatchUp = 4;  // a late loop runs at most this many frames at once

using Clock = std::chrono::steady_clock;

double steadyMs() {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// One touch at a time, from the mouse's left button or the first finger down.
class TouchInput {
 public:
  explicit TouchInput(Engine& engine) : engine_(engine) {}

  void handle(const SDL_Event& e) {
    using Phase = TouchEvent::Phase;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        // Touch screens also send mouse events; the finger events already stand for them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        if (owner_ == Owner::None && contentPoint(e))
          begin(Owner::Mouse, 0, float(e.button.x), float(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && owner_ == Owner::Mouse)
          engine_.touch(Phase::Moved, float(e.motion.x), float(e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            owner_ == Owner::Mouse)
          end(float(e.button.x), float(e.button.y));
        break;
      // Finger positions come normalised over the logical screen (not the window) while a
      // logical size is set, so they only need scaling to points.
      case SDL_FINGERDOWN:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && owner_ == Owner::None && contentPoint(e))
          begin(Owner::Finger, e.tfinger.fingerId, e.tfinger.x * Stage::kWidth,
                e.tfinger.y * Stage::kHeight);
        break;
      case SDL_FINGERMOTION:
        if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_)
          engine_.touch(Phase::Moved, e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight);
        break;
      case SDL_FINGERUP:
        if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_)
          end(e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight);
        break;
      default: break;
    }
  }

 private:
  enum class Owner { None, Mouse, Finger };
  void begin(Owner who, SDL_FingerID finger, float x, float y) {
    owner_ = who;
    finger_ = finger;
    engine_.touch(TouchEvent::Phase::Began, x, y);
  }
  void end(float x, float y) {
    owner_ = Owner::None;
    engine_.touch(TouchEvent::Phase::Ended, x, y);
  }

  Engine& engine_;
  Owner owner_ = Owner::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace

std::optional<SDL_FPoint> contentPoint(const SDL_Event& e) {
  SDL_FPoint p;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: p = {float(e.button.x), float(e.button.y)}; break;
    case SDL_MOUSEMOTION: p = {float(e.motion.x), float(e.motion.y)}; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: p = {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight}; break;
    default: return std::nullopt;
  }
  if (p.x < 0 || p.y < 0 || p.x >= Stage::kWidth || p.y >= Stage::kHeight) return std::nullopt;
  return p;
}

SdlWindow::SdlWindow(const Options& opts, Console& console, const std::function<void()>& meanwhile) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Shardkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             opts.windowW, opts.windowH, flags);
  if (!window_) {
    console.line(std::string("window: cannot open: ") + SDL_GetError());
    return;
  }
  if (meanwhile) meanwhile();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    console.line(std::string("window: no accelerated renderer (") + SDL_GetError() +
                 "), drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    console.line(std::string("window: no renderer: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetVSync(renderer_, 0);  // frames are paced by the loop's clock
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Stage::kWidth),
                           static_cast<int>(Stage::kHeight));
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void drawFrame(SDL_Renderer* sdl, SdlRenderer& renderer, Stage& stage, FrameStats& stats,
               int clockFrames) {
  Clock::time_point t0 = Clock::now();
  bool shown = false;
  if (renderer.ready(stage, clockFrames)) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    shown = renderer.draw(stage);
    // SDL batches draw calls; flushing here keeps their submission on the engine's side.
    SDL_RenderFlush(sdl);
  }
  stats.submitMs += msSince(t0);
  stats.lastShown = shown;
  if (!shown) {
    ++stats.held;
    return;
  }
  Clock::time_point t1 = Clock::now();
  SDL_RenderPresent(sdl);
  stats.presentMs += msSince(t1);
}

void runFrame(Engine& engine, SDL_Renderer* sdl, SdlRenderer& renderer, int steps,
              FrameStats& stats) {
  Clock::time_point t0 = Clock::now();
  for (int i = 0; i < steps; ++i) engine.step();
  stats.stepMs += msSince(t0);
  drawFrame(sdl, renderer, engine.stage(), stats, steps);
  ++stats.frames;
}

std::unique_ptr<SdlRenderer> makeWindowRenderer(SDL_Renderer* sdl, Engine& engine) {
  // The engine's own image finder, so missing files are named once for both.
  auto renderer = std::make_unique<SdlRenderer>(sdl, engine.images(), engine.fonts());
  renderer->setHolding(true);
  renderer->setFillsAsCopies(true);
  // A frame here has 33 ms; a few of them go to making a new screen's textures.
  renderer->setBuildBudget(kPlayBuildFactor * Residency::kBuildPixelsPerFrame);
  renderer->warmInSpareFrames();
  return renderer;
}

ScriptWindow::ScriptWindow(const Options& opts, Console& console) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    console.line(std::string("window: SDL video failed: ") + SDL_GetError());
    return;
  }
  videoUp_ = true;
  win_ = std::make_unique<SdlWindow>(opts, console);
}

ScriptWindow::~ScriptWindow() {
  renderer_.reset();  // its textures belong to the window's renderer
  win_.reset();
  if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void ScriptWindow::attach(Engine& engine) {
  renderer_ = makeWindowRenderer(win_->renderer(), engine);
  hook(engine);
}

void ScriptWindow::hook(Engine& engine) {
  Engine* e = &engine;
  engine.setAfterStep([this, e] {
    // Input comes from the script; the window's events are only drained.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    frame(*e);
  });
}

void ScriptWindow::frame(Engine& engine) {
  drawFrame(win_->renderer(), *renderer_, engine.stage(), stats_);
  ++stats_.frames;
  // Frames run back to back here, where a paced loop's last a period whatever they draw,
  // and pictures decode on the workers meanwhile. So a frame idles as a paced one would:
  // held and waiting on a decode, until one finishes; else, while decodes run, out its
  // period. The fade hides a change's decodes here as in play. Idling is no frame's work.
  constexpr double kPeriodMs = 1000.0 / kFramesPerSecond;
  const double t = steadyMs();
  if (!stats_.lastShown && renderer_->waitingForDecodes())
    renderer_->awaitDecode(kPeriodMs);
  else if (t - lastEnd_ < kPeriodMs && renderer_->decoding())
    renderer_->awaitDecodes(kPeriodMs - (t - lastEnd_));
  const double idle = steadyMs() - t;
  stats_.idleMs += idle;
  const double end = steadyMs();
  if (onFrame) onFrame(engine, end - lastEnd_ - idle);
  lastEnd_ = steadyMs();  // what onFrame itself takes is no frame's
}

ScriptResult ScriptWindow::run(ScriptHost& host, const std::string& file) {
  return play(host, file, false);
}

ScriptResult ScriptWindow::runAgain(ScriptHost& host, const std::string& file) {
  return play(host, file, renderer_ && &host.engine() == lastEngine_);
}

ScriptResult ScriptWindow::play(ScriptHost& host, const std::string& file, bool keepRenderer) {
  if (!ok()) {
    ScriptResult r;
    r.failed = 1;
    r.messages.push_back(file + ": no window to play the script in");
    return r;
  }
  // The relay hands over the engine now and each one a restart builds.
  RelayHost relay(host, [this, keep = keepRenderer](Engine& e) mutable {
    if (keep) {
      hook(e);
    } else {
      attach(e);
    }
    keep = false;
  });
  // The window's black first, as a player's window shows it before the splash.
  if (!blanked_) renderer_->presentBlank();
  blanked_ = true;
  // The screen as it stands, before the script's first step: a frame of its own.
  lastEnd_ = steadyMs();
  frame(host.engine());
  ScriptResult r = runScript(relay, file);
  host.engine().setAfterStep({});
  lastEngine_ = &host.engine();
  return r;
}

void decodeForWindow(Engine& engine) {
  engine.images().setPreloader([](const std::string&) { return false; });
}

int runSdlLoop(Engine& engine, const std::function<bool()>& quitRequested) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine.console().line(std::string("window: SDL video failed: ") + SDL_GetError());
    return 1;
  }
  int rc = 1;
  // The first screen's pictures decode on the workers while the window and its renderer
  // are made, so its first frame waits for little; the renderer takes them over.
  decodeForWindow(engine);
  engine.images().sceneChanged(engine.stage().root());
  {
    SdlWindow win(engine.options(), engine.console());
    if (win.ok()) rc = runSdlLoop(engine, win, quitRequested);
  }
  engine.images().setPreloader({});  // no renderer took them over, when no window opened
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return rc;
}

int runSdlLoop(Engine& engine, SdlWindow& win, const std::function<bool()>& quitRequested) {
  std::unique_ptr<SdlRenderer> made = makeWindowRenderer(win.renderer(), engine);
  SdlRenderer& renderer = *made;
  TouchInput input(engine);
  FrameStats stats;
  renderer.presentBlank();
  drawFrame(win.renderer(), renderer, engine.stage(), stats);

  const Clock::time_point start = Clock::now();
  std::int64_t done = 0;  // frames run since start
  bool quit = false;
  while (!quit) {
    SDL_Event e;
    while (!quit && SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: engine.system().dispatch("applicationSuspend"); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.system().dispatch("applicationResume"); break;
        default: input.handle(e); break;
      }
    }
    if (quit || (quitRequested && quitRequested())) break;

    double elapsed = msSince(start);
    auto due = static_cast<std::int64_t>(elapsed * kFramesPerSecond / 1000);
    if (due - done > kMaxCatchUp) done = due - kMaxCatchUp;  // drop what cannot be caught
    if (due > done) {
      runFrame(engine, win.renderer(), renderer, static_cast<int>(due - done), stats);
      done = due;
    } else {
      double wait = static_cast<double>(done + 1) * 1000 / kFramesPerSecond - elapsed;
      SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(wait)));
    }
  }
  engine.system().dispatch("applicationExit");
  return 0;
}

}  // namespace sk
