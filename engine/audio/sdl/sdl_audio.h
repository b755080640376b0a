// The audio backend over SDL2_mixer: channel n is mixer channel n - 1, and channel 1
// also stands for the mixer's one music stream. Leans on the shared channel
// bookkeeping; this file adds the device calls, the finished callbacks, and a cache of
// decoded sounds so a file loaded again (by a later scene) is not decoded again.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/channels.h"

struct Mix_Chunk;

namespace sk {

class SdlAudio : public ChannelAudio {
 public:
  // Null, after one console line, when no audio device opens (or another engine holds it).
  // soundBudget: bytes of decoded sounds no loaded Sound holds that are kept for reuse.
  static std::unique_ptr<SdlAudio> open(Console& console, const Scheduler& clock,
                                        Micros nominalLength, SoundResolver resolver = {},
                                        std::size_t soundBudget = kDefaultSoundBudget);
  ~SdlAudio() override;

  static constexpr std::size_t kDefaultSoundBudget = 32u << 20;
  // Full decodes of each file so far.
  const std::map<std::string, int>& decodeCounts() const { return decodes_; }
  // Bytes of decoded sounds held: by loaded sounds, and kept for reuse.
  std::size_t heldBytes() const { return heldBytes_; }
  std::size_t cachedBytes() const { return cachedBytes_; }

 protected:
  bool decode(Sound& s, const std::string& path, std::string& why) override;
  void release(Sound& s) override;
  bool start(int channel, const Sound& s, int loops) override;
  void halt(int channel, const Sound& s) override;
  void applyVolume(int channel, float v) override;
  void applyReserve(int n) override;

 private:
  SdlAudio(Console& console, const Scheduler& clock, Micros nominalLength, SoundResolver resolver,
           std::size_t soundBudget);
  static void channelDone(int mixerChannel);
  static void musicDone();
  // Frees unheld chunks, least recently let go first, until the cache fits in limit bytes.
  void trim(std::size_t limit);

  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    int holders = 0;  // loaded Sounds sharing it
    std::list<std::string>::iterator slot;  // in unheld_ while holders == 0
  };
  std::size_t budget_;
  std::unordered_map<std::string, Chunk> chunks_;  // by path on disk
  std::unordered_map<const Mix_Chunk*, std::string> pathOf_;
  std::list<std::string> unheld_;  // most recently let go first
  std::map<std::string, int> decodes_;
  std::size_t heldBytes_ = 0, cachedBytes_ = 0;
};

}  // namespace sk
