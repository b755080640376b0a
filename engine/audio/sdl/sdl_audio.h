// The audio backend over SDL2_mixer: channel n is mixer channel n - 1, and channel 1
// also stands for the mixer's one music stream. Leans on the shared channel
// bookkeeping; this file adds only the device calls and the finished callbacks.
#pragma once

#include <memory>

#include "engine/audio/channels.h"

namespace sk {

class SdlAudio : public ChannelAudio {
 public:
  // Null, after one console line, when no audio device opens (or another engine holds it).
  static std::unique_ptr<SdlAudio> open(Console& console, const Scheduler& clock,
                                        Micros nominalLength, SoundResolver resolver = {});
  ~SdlAudio() override;

 protected:
  bool decode(Sound& s, const std::string& path, std::string& why) override;
  void release(Sound& s) override;
  bool start(int channel, const Sound& s, int loops) override;
  void halt(int channel, const Sound& s) override;
  void applyVolume(int channel, float v) override;
  void applyReserve(int n) override;

 private:
  SdlAudio(Console& console, const Scheduler& clock, Micros nominalLength, SoundResolver resolver);
  static void channelDone(int mixerChannel);
  static void musicDone();
};

}  // namespace sk
