// The audio backend over SDL2_mixer: channel n is mixer channel n - 1, and channel 1
// also stands for the mixer's one music stream. Leans on the shared channel
// bookkeeping; this file adds the device calls, the finished callbacks, and a cache of
// decoded sounds so a file loaded again (by a later scene) is not decoded again.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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

  // A game file and where it lies on disk.
  using SoundFile = std::pair<std::string, std::string>;
  // Decodes these sounds on a worker thread, in order, into the cache while it has room, so
  // a screen's loads later take no decode. A load of one still waiting is decoded at once
  // instead, and one being decoded waits for it: no file is decoded twice. Only files whose
  // extension one of the mixer's decoders reads are taken (not a folder's .keep or notes).
  void warm(std::vector<SoundFile> files);
  // True when path ends in an extension the mixer's sound decoders read (.wav, .mp3...),
  // in any case.
  bool playsExtension(const std::string& path) const;
  // Waits until every sound handed to warm() is decoded or given up.
  void awaitWarm();

  void pump(Micros now) override;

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
  void warmer();
  // Takes what the warmer decoded into the cache, as the least recently let go.
  void adoptWarmed();
  // Keeps the warmer from decoding path: off its list, or waited for when under way.
  void claim(const std::string& path);
  void stopWarming();

  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    int holders = 0;  // loaded Sounds sharing it
    std::list<std::string>::iterator slot;  // in unheld_ while holders == 0
  };
  std::size_t budget_;
  std::set<std::string> extensions_;  // lower case, with the dot: what the decoders read
  std::unordered_map<std::string, Chunk> chunks_;  // by path on disk
  std::unordered_map<const Mix_Chunk*, std::string> pathOf_;
  std::list<std::string> unheld_;  // most recently let go first
  std::map<std::string, int> decodes_;
  std::size_t heldBytes_ = 0, cachedBytes_ = 0;

  // The warmer's side: guarded by warmMutex_.
  struct Warmed {
    SoundFile file;
    Mix_Chunk* chunk;
  };
  std::mutex warmMutex_;
  std::condition_variable warmChanged_;
  std::deque<SoundFile> toWarm_;
  std::string warming_;          // the path being decoded now
  std::vector<Warmed> warmed_;   // decoded, not yet in the cache
  std::size_t warmBytes_ = 0;    // decoded by the warmer in all: it stops at the budget
  bool stopWarm_ = false;
  std::atomic<bool> anyWarmed_{false};
  std::thread warmThread_;
};

}  // namespace sk
