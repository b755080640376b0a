// The one runtime object: clock, display, touches, scenes, audio, particles, system
// services and the seeded random source. Headless it runs on virtual time; with a
// window it runs the SDL loop at 30 frames per second. Everything is per instance, so
// tests can build fresh engines in one process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/display/font.h"
#include "engine/runtime/options.h"
#include "engine/scene/scene.h"
#include "engine/system/config.h"
#include "engine/system/console.h"
#include "engine/system/system.h"
#include "engine/time/scheduler.h"

namespace sk {

class Particles;
class ChannelAudio;
class RecordingAudio;
class AssetImages;
class SdlWindow;
class SdlAudio;

class Engine {
 public:
  explicit Engine(Options opts);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Options& options() const { return opts_; }
  Console& console() { return console_; }
  Scheduler& time() { return time_; }
  Stage& stage() { return *stage_; }
  SceneManager& scenes() { return *scenes_; }
  Audio& audio() { return *audio_; }
  // Non-null when sounds are recorded instead of played (headless, or no device).
  RecordingAudio* recording() { return recording_; }
  // Every sound request so far, whichever backend plays them; null when none are kept.
  const std::vector<AudioEvent>* soundLog() const;
  Particles& particles() { return *particles_; }
  System& system() { return *system_; }
  // The configuration file's settings; empty when it was missing or malformed.
  const Config& config() const { return *config_; }
  FontLibrary& fonts() { return *fonts_; }
  AssetImages& images() { return *images_; }
  std::mt19937_64& random() { return random_; }
  // A uniform number in [0, 1) from the seeded source.
  double uniform();

  // Where a game-relative file such as "images/x.png" lies on disk ("" if nowhere).
  std::string assetPath(const std::string& file) const;

  // One frame at the next frame time: audio completions, due work, tweens, frame
  // listeners, particles. Touches given between frames act at the current time.
  void step();
  // Runs frames until at least d has passed.
  void advance(Micros d);
  // Runs after every step(): a window on the virtual clock draws each frame from here.
  void setAfterStep(std::function<void()> fn) { afterStep_ = std::move(fn); }
  std::int64_t frameIndex() const { return frame_; }

  void touch(TouchEvent::Phase phase, float x, float y) { stage_->touch(phase, x, y); }

  // Draws the stage through the software renderer into a 480 x 320 PNG.
  bool screenshot(const std::string& path);
  // The window loop; returns when the player closes the window (after the exit event).
  int runWindow();
  // The same in a window already open, with SDL video up.
  int runWindow(SdlWindow& win);
  void requestQuit() { quit_ = true; }

 private:
  Options opts_;
  Console console_;
  Scheduler time_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<AssetImages> images_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Audio> audio_;
  RecordingAudio* recording_ = nullptr;
  ChannelAudio* channels_ = nullptr;  // audio_ itself, as the channel bookkeeping
  SdlAudio* audioToOpen_ = nullptr;   // audio_, its device to open at the first step
  std::function<void()> afterStep_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<System> system_;
  std::optional<Config> config_;
  std::mt19937_64 random_;
  std::int64_t frame_ = 0;
  bool quit_ = false;
};

}  // namespace sk
