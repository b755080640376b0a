// Delayed one-shot calls, tweens and the per-frame event, all driven by one clock.
// The scheduler never reads a wall clock: the runtime hands it each frame's time, so
// headless runs are exact and repeatable. Tweens hold their target weakly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/callback.h"

namespace sk {

using Micros = std::int64_t;

constexpr Micros ms(std::int64_t m) { return m * 1000; }

// Time of frame k at 30 frames per second, in whole microseconds.
constexpr Micros frameTime(std::int64_t k) { return k * 1000000 / 30; }

class DisplayObject;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo };

// Progress 0..1 through an easing curve.
double ease(Easing e, double t);

// What a tween drives; unset fields are left alone.
struct TweenTo {
  std::optional<float> x, y, alpha, rotation, width, height;
};

// A pending delayed call or tween. Cancelling what already ran is a no-op.
class Task {
 public:
  virtual ~Task() = default;
  virtual void cancel() = 0;
  virtual bool pending() const = 0;
};
using TaskHandle = std::shared_ptr<Task>;

struct TweenOptions {
  Micros time = 500000;
  Micros delay = 0;
  Easing easing = Easing::Linear;
  Callback onComplete;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The time work started now is stamped with: the current frame's time.
  Micros now() const { return now_; }
  // Moves the clock forward (never back) before a frame's work; runFrame does it too.
  void setNow(Micros t) { now_ = t > now_ ? t : now_; }

  TaskHandle after(Micros delay, Callback fn);
  TaskHandle tween(const std::shared_ptr<DisplayObject>& target, const TweenTo& to,
                   TweenOptions opts);

  using FrameListener = std::function<void()>;
  int addFrameListener(FrameListener fn);
  void removeFrameListener(int id);

  // Runs every call and tween completion due at or before t in due order (a tween's
  // completion before a delayed call at the same time), applies running tweens in
  // the order they started, then the frame listeners.
  void runFrame(Micros t);

  // Earliest time any delayed call or tween end is due, if any.
  std::optional<Micros> nextDue() const;
  std::size_t pendingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Micros now_ = 0;
};

}  // namespace sk
