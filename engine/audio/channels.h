// The channel bookkeeping both audio backends share: which play holds each channel,
// per-channel play counters, volumes, reservation, loading with the silent fallback,
// the completion queue a device feeds from its own thread, and clock timing of the
// plays no device plays. A backend adds only the device calls, through the hooks.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/system/console.h"

namespace sk {

// Where a game file such as "sounds/back.mp3" lies on disk; "" when it is nowhere.
using SoundResolver = std::function<std::string(const std::string& file)>;

// Events: a stop of one channel is logged whether or not it cut a play (file "" when
// idle); a stop of every channel, a free and a play on a busy channel log one Stop
// per play they cut. Completions are logged when pump() delivers them.
class ChannelAudio : public Audio {
 public:
  ChannelAudio(Console& console, const Scheduler& clock, Micros nominalLength,
               SoundResolver resolver = {});
  ~ChannelAudio() override;
  ChannelAudio(const ChannelAudio&) = delete;
  ChannelAudio& operator=(const ChannelAudio&) = delete;

  SoundRef loadSound(const std::string& file) override;
  SoundRef loadStream(const std::string& file) override;
  int play(const SoundRef& sound, PlayOptions opts = {}) override;
  void stop(int channel) override;
  bool isActive(int channel) const override;
  SoundRef playing(int channel) const override;
  void setVolume(int channel, float v) override;
  float volume(int channel) const override;
  void reserveChannels(int n) override;
  void free(const SoundRef& sound) override;
  void pump(Micros now) override;

  // Without a resolver a file name is taken as a path on disk.
  void setResolver(SoundResolver resolver) { resolver_ = std::move(resolver); }
  // Plays a device plays still end on the clock, as without a device, so a run on virtual
  // time gives the same completions either way; what the device reports is ignored.
  void timeOnClock() { clockOnly_ = true; }
  // Every request from now on is kept as an AudioEvent, for tests and scripts.
  void keepEvents() { keepEvents_ = true; }
  bool keepsEvents() const { return keepEvents_; }
  const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  Micros nominalLength() const { return nominal_; }
  int reservedChannels() const { return reserved_; }

 protected:
  // Reads the file at path into s.native and s.length; false, with why, when it cannot
  // be decoded (the sound then plays silent).
  virtual bool decode(Sound& s, const std::string& path, std::string& why) = 0;
  // Lets go of s.native; runs once, on free() or when the last reference goes.
  virtual void release(Sound& s) { (void)s; }
  // Starts s on the device; false when no device plays it (the backend has said why
  // on the console), and the play then ends on the clock like a silent one.
  virtual bool start(int channel, const Sound& s, int loops);
  // Cuts a play that start() began. The device may report its end meanwhile: stale.
  virtual void halt(int channel, const Sound& s) { (void)channel, (void)s; }
  virtual void applyVolume(int channel, float v) { (void)channel, (void)v; }
  virtual void applyReserve(int n) { (void)n; }
  // One pass of a play timed on the clock.
  virtual Micros passLength(const Sound& s) const { return s.length > 0 ? s.length : nominal_; }
  // Every logged event, as it happens.
  virtual void note(const AudioEvent& e) {
    if (keepEvents_) events_.push_back(e);
  }

  // Thread-safe, for device callbacks (the audio thread, or inside a halt): records
  // only that play `id` on `channel` ended by itself; pump() judges whether it counts.
  void deviceFinished(int channel, std::uint64_t id);
  // The counter of the latest play started on a channel: what a device end is stamped with.
  std::uint64_t playId(int channel) const;

  // The later of the clock and the last pump: plays started between frames count from it.
  Micros now() const;
  Console& console() { return console_; }
  // Writes text unless this file was already named: one line per file and backend.
  void nameOnce(const std::string& file, const std::string& text);

  // Cuts every play and releases every sound still loaded, running no completions: a
  // device backend calls it from its destructor while its device is still open.
  void shutDown();

 private:
  struct Play {
    bool active = false;
    SoundRef sound;
    std::function<void(int, const SoundRef&, bool)> onComplete;
    bool onDevice = false;
    bool forever = false;
    Micros endsAt = 0;  // timed plays that end
  };
  struct Done {
    int channel;
    SoundRef sound;
    std::function<void(int, const SoundRef&, bool)> onComplete;
    bool completed;
  };

  SoundRef load(const std::string& file, bool stream);
  void cut(int channel);
  // Ends the play on channel: cut (halted, completed=false) or over by itself.
  void finish(int channel, bool completed);
  void releaseNative(Sound& s);
  void drop(const SoundRef& sound, int channel, const std::string& why);
  AudioEvent event(AudioEvent::Kind kind, int channel, const std::string& file) const;

  Console& console_;
  const Scheduler& clock_;
  Micros nominal_;
  SoundResolver resolver_;
  Micros lastPump_ = 0;
  int reserved_ = 0;
  bool clockOnly_ = false;
  bool keepEvents_ = false;
  std::vector<AudioEvent> events_;
  std::array<Play, kChannels + 1> plays_;  // index = channel; 0 unused
  // Bit c set while channel c plays, so a pump walks only the channels playing.
  std::uint32_t playingMask_ = 0;
  static_assert(kChannels < 32);
  std::array<std::atomic<std::uint64_t>, kChannels + 1> ids_{};
  std::array<float, kChannels + 1> volumes_;
  std::vector<Done> done_;  // completions waiting for the next pump
  std::mutex deviceMutex_;
  std::vector<std::pair<int, std::uint64_t>> deviceEnds_;
  // Set with each end the device reports, so a pump with none takes no lock.
  std::atomic<bool> endsWaiting_{false};
  std::set<std::string> named_;        // files already named on the console
  std::unordered_set<Sound*> loaded_;  // sounds whose native the backend still holds
  // The sounds' deleters reach the backend through this while it lives.
  std::shared_ptr<ChannelAudio*> self_;
};

}  // namespace sk
