// The audio backend over SDL2_mixer: channel n is mixer channel n - 1, and channel 1
// also stands for the mixer's one music stream. Leans on the shared channel
// bookkeeping and the mixer loaded at run time; this file adds the device calls, the
// finished callbacks, a device opened later on a worker (the window's launch does not
// wait for it), and a cache of decoded sounds so a file loaded again is not decoded again.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/channels.h"
#include "engine/audio/sdl/mixer_library.h"

namespace sk {

class SdlAudio : public ChannelAudio {
 public:
  // Loads the mixer and opens the device now. Null, after one console line, when the
  // mixer cannot be loaded or no audio device opens (or another engine holds it).
  // soundBudget: bytes of decoded sounds no loaded Sound holds that are kept for reuse.
  static std::unique_ptr<SdlAudio> open(Console& console, const Scheduler& clock,
                                        Micros nominalLength, SoundResolver resolver = {},
                                        std::size_t soundBudget = kDefaultSoundBudget,
                                        const std::string& library = MixerLibrary::nameFromEnvironment());
  // The same with the mixer loaded and the device opened on a worker that openSoon()
  // starts. Until pump() finds the device open, sounds load and play as promised and
  // reach the device once it is: their files decode on the worker, and a play still
  // going then starts from its beginning (the music of a screen shown meanwhile). When it
  // cannot open: one console line, and every play is silent, timed on the clock.
  static std::unique_ptr<SdlAudio> openLater(Console& console, const Scheduler& clock,
                                             Micros nominalLength, SoundResolver resolver = {},
                                             std::size_t soundBudget = kDefaultSoundBudget,
                                             const std::string& library = MixerLibrary::nameFromEnvironment());
  ~SdlAudio() override;

  // Starts the worker of openLater(), once.
  void openSoon();
  // Waits until the worker has opened the device, or given up, and has decoded every
  // sound loaded before; the next pump() then hands them over.
  void awaitOpen();
  // True once the device plays: after open(), or a pump() after the worker opened it.
  bool deviceReady() const { return hooked_; }
  // The mixer's decode a loaded sound plays from; null for a stream, or while it waits.
  static Mix_Chunk* chunkOf(const Sound& s);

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
  // Waits until every sound handed to warm() is decoded or given up. Files handed over
  // before the device is ready are warmed once it is.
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
           std::size_t soundBudget, std::string library);
  static void channelDone(int mixerChannel);
  static void musicDone();

  // What a loaded Sound's native points at: one per file as a sound and one as a stream,
  // with the Sounds it backs. Its handle is the mixer's decode, null until there is one:
  // made at the load once the device plays, on the worker for a load before. A sound's
  // decode that no Sound backs is kept for reuse within the budget; a stream's is closed.
  struct Decoded {
    std::string file, path;  // as the game names it; on disk
    bool stream = false;
    void* handle = nullptr;  // Mix_Chunk or Mix_Music
    Micros length = 0;
    std::vector<Sound*> sounds;
    std::list<Decoded*>::iterator slot;  // in unheld_ while a sound's decode backs none
  };
  using Key = std::pair<std::string, bool>;  // path on disk, stream
  static Key keyOf(const Decoded& d) { return {d.path, d.stream}; }
  static Decoded* decodedOf(const Sound& s) { return static_cast<Decoded*>(s.native); }
  static std::size_t bytesOf(const Decoded& d);
  // A decode the worker made for a load before the device, for the main thread to take.
  struct Early {
    Decoded* into;
    void* handle;
    Micros length;
    std::string why;
  };
  // A play asked for before its decode was there.
  struct Wanted {
    const Sound* sound;
    int loops;
  };

  // Loads the mixer, claims and opens the device: on the worker, or at once for open().
  bool openDevice(std::string& why);
  void opener();
  // On the main thread once the device is open: callbacks, decoders, volumes, reservation.
  void hook();
  // Gives up on the device: every sound loaded and every play wanted is silent.
  void goSilent(const std::string& why);
  // Checks the worker, then hands over what it decoded (main thread).
  void takeOpened();
  // d's decode is there (null, with why, when unreadable): the Sounds it backs take it,
  // and the plays wanted of them start; unreadable, they turn silent and d goes.
  void arrived(Decoded& d, void* handle, Micros length, const std::string& why);
  // No Sound backs d any more.
  void letGo(Decoded& d);
  // The file decoded whole (a chunk) or opened as a stream; null, with why, when unreadable.
  void* decodeFile(const std::string& path, bool stream, Micros& length, std::string& why) const;
  void freeDecode(void* handle, bool stream) const;
  Micros chunkLength(const Mix_Chunk& chunk) const;
  // Frees unheld chunks, least recently let go first, until the cache fits in limit bytes.
  void trim(std::size_t limit);
  void warmer();
  // Takes what the warmer decoded into the cache, as the least recently let go.
  void adoptWarmed();
  // Keeps the warmer from decoding path: off its list, or waited for when under way.
  void claim(const std::string& path);
  void stopWarming();

  std::string library_;
  std::optional<MixerLibrary> mix_;  // written before the device opens, then only read
  bool deviceOpen_ = false;          // this backend opened the mixer (and SDL audio)
  bool hooked_ = false;              // main thread: the device plays
  bool silent_ = false;              // main thread: it never will
  std::map<Key, Decoded> decoded_;
  std::list<Decoded*> unheld_;       // sound decodes no Sound backs, most recently let go first
  std::array<std::optional<Wanted>, kChannels + 1> wanted_;  // plays waiting for their decode
  int withWorker_ = 0;               // main thread: decodes the worker owes or has not handed over
  std::vector<SoundFile> warmLater_;

  // The worker's side: guarded by openMutex_.
  enum class Opened { kNotYet, kYes, kNo };
  std::mutex openMutex_;
  std::condition_variable openChanged_;
  std::deque<Decoded*> toDecode_;  // loads before the device, in order
  std::vector<Early> early_;       // decoded, not yet handed over
  Opened opened_ = Opened::kNotYet;
  std::string openWhy_;
  bool attached_ = false;  // hooked or silent: no new file will wait
  bool stopOpen_ = false;
  std::thread openThread_;

  std::size_t budget_;
  std::set<std::string> extensions_;  // lower case, with the dot: what the decoders read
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
