// Numbered sound channels 1..21. Channel 1 may hold a stream (music); every other
// sound plays whole on 2..21. Completions run on the main thread, once per play,
// also when a play is cut off by a stop or by a new play on its channel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/scheduler.h"

namespace sk {

constexpr int kChannels = 21;

struct Sound {
  std::string file;    // as the game names it, e.g. "sounds/back.mp3"
  bool stream = false;
  bool silent = false;  // missing or unreadable: plays as silence for a nominal length
  Micros length = 0;    // known length, 0 if unknown
  bool freed = false;
  void* native = nullptr;  // backend data
};
using SoundRef = std::shared_ptr<Sound>;

struct PlayOptions {
  int channel = 0;   // 0: a free unreserved channel
  int loops = 0;     // 0: once, -1: forever
  // completed is false when the play was cut off by a stop.
  std::function<void(int channel, const SoundRef& sound, bool completed)> onComplete;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundRef loadSound(const std::string& file) = 0;
  virtual SoundRef loadStream(const std::string& file) = 0;
  // Returns the channel used, or 0 when the play was dropped.
  virtual int play(const SoundRef& sound, PlayOptions opts = {}) = 0;
  virtual void stop(int channel) = 0;  // 0: every channel
  virtual bool isActive(int channel) const = 0;
  virtual SoundRef playing(int channel) const = 0;  // null when idle
  virtual void setVolume(int channel, float v) = 0;  // 0: every channel
  virtual float volume(int channel) const = 0;
  virtual void reserveChannels(int n) = 0;  // channels 1..n are taken only by number
  virtual void free(const SoundRef& sound) = 0;  // stops its plays first
  // Delivers completions recorded since the last call; the runtime calls it each frame.
  virtual void pump(Micros now) = 0;
};

// A line the recording backend keeps of each request, for tests and scripts.
struct AudioEvent {
  enum class Kind { Play, Stop, Volume, Complete, Drop, Free } kind;
  Micros time = 0;
  std::string file;
  int channel = 0;
  float volume = 0;       // the channel's volume at the time
  bool completed = false;  // Complete: false when the play was cut off
};

}  // namespace sk
