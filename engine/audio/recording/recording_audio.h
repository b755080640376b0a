// The audio backend for headless runs and tests: no device, every play ends on the
// virtual clock, and each request is kept as an AudioEvent for tests and scripts.
// Leans on the shared channel bookkeeping; reads WAV lengths with SDL alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/channels.h"

namespace sk {

class RecordingAudio : public ChannelAudio {
 public:
  RecordingAudio(Console& console, const Scheduler& clock, Micros nominalLength,
                 SoundResolver resolver = {});

  // One pass of every play of this file lasts len, whatever the file says.
  void setLength(const std::string& file, Micros len);

 protected:
  bool decode(Sound& s, const std::string& path, std::string& why) override;
  Micros passLength(const Sound& s) const override;

 private:
  std::map<std::string, Micros> lengths_;
};

}  // namespace sk
