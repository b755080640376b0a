// A script played through the real window at the game's own pace: steps due on real time
// at 30 a second, as the window loop runs them (a late loop catches up a few steps before
// it draws, and drops what it cannot catch), each frame drawn by the loop's renderer.
// ScriptWindow draws every step at once on the virtual clock; this shows what a player
// would see. Built from the loop's public pieces; the script steps, so frames are drawn
// from the engine's after-step hook. With SK_PACED_FRAMES naming a file, every frame's
// parts go there, one line each, to find what makes a frame long.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/display/sdl/sdl_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/script/script.h"

namespace sk::bench {

// One frame as the paced loop ran it, in ms on the steady clock.
struct PacedFrame {
  double start = 0;  // when its first step began
  double end = 0;    // when it was presented (or held back)
  int steps = 0;     // steps run for it: more than one while catching up
  bool shown = false;
  double drawAt = 0;  // when its draw began: the steps (and the script) ran before
  double submitMs = 0, presentMs = 0;
};

class PacedWindow {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr int kMaxCatchUp = 4;

  PacedWindow(const Options& opts, Console& console) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      console.line(std::string("window: SDL video failed: ") + SDL_GetError());
      return;
    }
    videoUp_ = true;
    win_ = std::make_unique<SdlWindow>(opts, console);
  }
  ~PacedWindow() {
    renderer_.reset();  // its textures belong to the window's renderer
    win_.reset();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (log_) std::fclose(log_);
  }
  PacedWindow(const PacedWindow&) = delete;
  PacedWindow& operator=(const PacedWindow&) = delete;

  bool ok() const { return win_ && win_->ok(); }

  // After every frame drawn or held back.
  std::function<void(Engine&, const PacedFrame&)> onFrame;

  ScriptResult run(ScriptHost& host, const std::string& file) {
    if (!ok()) {
      ScriptResult r;
      r.failed = 1;
      r.messages.push_back(file + ": no window to play the script in");
      return r;
    }
    RelayHost relay(host, [this](Engine& e) { attach(e); });
    if (const char* file = std::getenv("SK_PACED_FRAMES"); file && *file && !log_) {
      log_ = std::fopen(file, "w");
      if (log_) std::fprintf(log_, "# ms from the run's start: frame start, steps, ms in steps, submit, present, whole; shown; screen\n");
    }
    renderer_->presentBlank();  // as the window loop does before its first frame
    start_ = start0_ = Clock::now();
    steps_ = 0;
    frame_ = {ms(start_), 0, 0, false};
    draw(host.engine());  // the screen as it stands, before the script's first step
    ScriptResult r = runScript(relay, file);
    host.engine().setAfterStep({});
    return r;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPeriod =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));

  static double ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
  }

  void attach(Engine& engine) {
    renderer_ = makeWindowRenderer(win_->renderer(), engine);
    Engine* e = &engine;
    engine.setAfterStep([this, e] { afterStep(*e); });
  }

  void afterStep(Engine& engine) {
    ++steps_;
    ++frame_.steps;
    SDL_PumpEvents();  // input comes from the script; the window's events are only drained
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const Clock::time_point next = start_ + kPeriod * (steps_ + 1);
    const Clock::time_point now = Clock::now();
    if (now >= next) {
      // The next step is due already: run it before drawing, up to the catch-up limit;
      // beyond what can be caught, the clock moves on as the loop's does.
      if (frame_.steps < kMaxCatchUp) return;
      if (now - next > kPeriod * kMaxCatchUp) start_ += now - next;
    }
    draw(engine);
  }

  void draw(Engine& engine) {
    frame_.drawAt = ms(Clock::now());
    const double submit = stats_.submitMs, present = stats_.presentMs;
    drawFrame(win_->renderer(), *renderer_, engine.stage(), stats_, std::max(1, frame_.steps));
    frame_.end = ms(Clock::now());
    frame_.shown = stats_.lastShown;
    frame_.submitMs = stats_.submitMs - submit;
    frame_.presentMs = stats_.presentMs - present;
    if (log_) {
      const double t0 = ms(start0_);
      std::fprintf(log_, "%9.1f %d %7.1f %7.1f %7.1f %7.1f %d %s\n", frame_.start - t0, frame_.steps,
                   frame_.drawAt - frame_.start, frame_.submitMs, frame_.presentMs, frame_.end - frame_.start,
                   frame_.shown ? 1 : 0, engine.scenes().currentName().c_str());
    }
    if (onFrame) onFrame(engine, frame_);
    std::this_thread::sleep_until(start_ + kPeriod * (steps_ + 1));
    frame_ = {ms(Clock::now()), 0, 0, false};
  }

  bool videoUp_ = false;
  std::unique_ptr<SdlWindow> win_;
  std::unique_ptr<SdlRenderer> renderer_;
  FrameStats stats_;
  Clock::time_point start_, start0_;
  std::int64_t steps_ = 0;
  std::FILE* log_ = nullptr;
  PacedFrame frame_;
};

}  // namespace sk::bench
