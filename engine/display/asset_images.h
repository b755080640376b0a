// Finds game image files under the assets folder, reads their natural size from the file's
// header, and decodes them for the renderer: ahead of use on worker threads when a change of
// scene is asked for and when a scene is created, once per use, within a budget in bytes. A
// missing, unreadable or oversized file is named once on the console, however often it is
// asked for, by the size probe and the renderer alike.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/display/display.h"

struct SDL_Surface;

namespace sk {

class Console;

// The natural size written in a PNG (IHDR), JPEG (SOF) or BMP header; false for other files
// or a damaged header. Reads a few bytes, decodes nothing.
bool readImageHeader(const std::string& path, int& w, int& h);

// A side longer than this is refused before any decode: no texture is made that large.
inline constexpr int kMaxImageSide = 16384;
// And so is a picture of more pixels than this: 4096 x 4096 is 64 MB decoded, several times
// any full-screen picture the game draws, and a few such at once are all a phone allows.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{4096} * 4096;
// Whether a w x h picture is over either limit.
bool imageTooLarge(std::int64_t w, std::int64_t h);

// The CPUs this process may run on (its affinity mask), at most the machine's; at least 1.
int usableCpus();
// Decode workers for that many CPUs: one is left to the main thread; 1 to 8.
int decodeWorkers(int cpus);

class AssetImages : public ImageProbe {
 public:
  AssetImages(std::string assetsDir, Console& console);
  ~AssetImages() override;
  AssetImages(const AssetImages&) = delete;
  AssetImages& operator=(const AssetImages&) = delete;

  // assetsDir/file when that file exists, else "".
  std::string resolve(const std::string& file) const;
  // From the header, false when it is over the size limits; a PNG or JPEG whose header we
  // cannot read is decoded, and the picture kept for the renderer, so that it is still
  // decoded only once. Other files without a size in their header are never decoded.
  bool size(const std::string& file, int& w, int& h) override;

  // The decoded picture for a texture, which the caller frees: the one decoded ahead when
  // there is one (waiting for its worker), else decoded now. Null, after the file is named,
  // when it is missing or unreadable.
  SDL_Surface* takeSurface(const std::string& file);
  // The same without waiting: null with waiting set while its decode runs (started now on a
  // worker when none was, with a preloader; without one it decodes now).
  SDL_Surface* takeReady(const std::string& file, bool& waiting);
  // An image of file was made: with a preloader, its decode starts on a worker unless its
  // texture is held or a decode is already under way.
  void made(const std::string& file) override;

  // A renderer that makes textures from what is decoded ahead; null detaches it and drops
  // pictures decoded for it. resident(file) tells whether it already holds file's texture.
  void setPreloader(std::function<bool(const std::string&)> resident);
  bool preloading() const { return static_cast<bool>(resident_); }
  // A change of scene was asked for: with a preloader, the files the next scene shows that
  // are not resident start decoding on workers, in the order given.
  void decodeAhead(const std::vector<std::string>& files);
  // A scene was created: with a preloader, every image under root (hidden ones too) that is
  // not resident starts decoding on a worker, what shows at once first. Decodes of anything
  // neither under root nor decoded ahead for this change are dropped, queued or made.
  // Always counts a change.
  void sceneChanged(const Group& root);
  std::uint64_t changes() const { return changes_; }
  // Decodes started ahead so far, by scene changes and by images made since.
  std::uint64_t started() const { return started_; }
  // The files started ahead since the last call, in the order they were started (a new
  // scene's shown pictures before its hidden ones).
  std::vector<std::string> takeWanted();
  // Decodes ahead finished so far, and waiting (up to timeoutMs) for more than after.
  std::uint64_t finished() const;
  void awaitFinished(std::uint64_t after, double timeoutMs);
  // Whether a worker is decoding, and waiting (up to timeoutMs) until none is and none may
  // start: a queued decode the budgets hold back waits for the renderer, not for time.
  bool decoding() const;
  void awaitDecodes(double timeoutMs);
  // Whether file's picture was decoded ahead and is ready to be taken without waiting.
  bool decodedAhead(const std::string& file) const;
  // The pixels of file's picture decoded ahead and not taken yet; 0 if none is.
  std::size_t decodedPixels(const std::string& file) const;

  // Full decodes of each file so far (ahead or not).
  std::map<std::string, int> decodeCounts() const;
  int decodes(const std::string& file) const;
  std::uint64_t totalDecodes() const;
  // Decodes made because a size could not be read from the header.
  int sizeDecodes() const { return sizeDecodes_; }
  // Decode workers running (0 before the first decode ahead).
  int workers() const;

  // Bytes of pictures decoded ahead and not taken yet, with those being decoded; workers
  // start no decode that would take it past the budget, nor past the texture budget with
  // what the renderer holds beside its screen's textures, unless nothing is held or the
  // picture is wanted for the frame being drawn.
  std::size_t decodedBytes() const;
  std::size_t decodedBudget() const;
  void setDecodedBudget(std::size_t bytes);

  // The one bound on what is kept beyond the screen's own textures: released textures the
  // renderer keeps for reuse, textures made ahead for the next screen, textures waiting to
  // be reused or freed, and pictures decoded ahead.
  std::size_t textureBudget() const;
  void setTextureBudget(std::size_t bytes);
  // The renderer's share of that bound, as it last reported it (with what it took since).
  void setHeldBeside(std::size_t bytes);
  // The bytes the renderer should let go so that the queued decodes the decoded budget
  // allows may start; 0 when they may.
  std::size_t roomWanted() const;
  // Whether file was named by the change under way (decodeAhead) for the screen it brings.
  bool forNextScreen(const std::string& file) const { return announced_.count(file) != 0; }

  // "missing image: FILE", once per file.
  void reportMissing(const std::string& file);
  // "unreadable image: FILE (why)", once per file.
  void reportUnreadable(const std::string& file, const std::string& why);
  // "image too large: FILE is W x H pixels (...)", once per file.
  void reportTooLarge(const std::string& file, int w, int h);
  // Names a file drawn at a shape far from its own, once per file.
  void reportAspect(const std::string& file, int fileW, int fileH, float drawnW, float drawnH);
  const std::string& assetsDir() const { return dir_; }

  static constexpr std::size_t kDefaultTextureBudget = 32u << 20;
  // Decoded ahead and waiting for a texture: a new scene's shown pictures at the heaviest
  // art (full-screen ones at 960 x 640, 2.4 MB each) fit with room for its hidden ones.
  static constexpr std::size_t kDefaultDecodedBudget = 32u << 20;

 private:
  struct Natural {
    bool ok = false;
    int w = 0, h = 0;
  };
  struct Decoded {
    bool done = false;
    SDL_Surface* surface = nullptr;
    std::size_t bytes = 0;  // the surface's, counted in held_ while it waits here
    bool missing = false;
    bool decoded = false;  // the decoder ran
    int largeW = 0, largeH = 0;  // refused by its size
    std::string why;  // unreadable: the decoder's reason
  };
  struct Job {
    std::string file;
    std::size_t bytes = 0;  // as its header gives; 0 when unknown
    bool urgent = false;    // a frame waits for it: past the budget if need be
  };

  // Decodes path for file on the calling thread, refusing an oversized or unsizable picture
  // before decoding it; counts a decode made.
  Decoded decodeNow(const std::string& file);
  // The bytes file will take decoded, from its header (0 when it cannot be read); main
  // thread only.
  std::size_t headerBytes(const std::string& file);
  // Queues file for a worker; under mutex_, with file neither decoded nor under way.
  void startLocked(std::string file, std::size_t bytes, bool urgent = false);
  // Starts each of files not decoded, under way or resident; under mutex_.
  void startAllLocked(std::vector<std::string>& files);
  // Whether the job may start now; under mutex_.
  bool startableLocked(const Job& j) const;
  // A figure shared with the workers, read or set under mutex_ (a set wakes them).
  std::size_t readBytes(const std::size_t& field) const;
  void setBytes(std::size_t& field, std::size_t bytes);
  // Takes file's finished decode out of the table; under mutex_.
  Decoded takeLocked(std::unordered_map<std::string, Decoded>::iterator it);
  // The queued job for file, or queue_.end().
  std::deque<Job>::iterator queuedLocked(const std::string& file);
  // Reports a failed decode on the console (main thread only).
  void report(const std::string& file, const Decoded& d);
  void work();
  void stopWorkers();
  void dropDecoded();

  std::string dir_;
  Console& console_;
  std::unordered_map<std::string, Natural> sizes_;
  std::set<std::string> reported_;
  std::set<std::string> misshapen_;
  std::function<bool(const std::string&)> resident_;
  std::uint64_t changes_ = 0;
  std::uint64_t started_ = 0;
  std::vector<std::string> wanted_;
  std::set<std::string> announced_;  // decoded ahead for the change under way
  int sizeDecodes_ = 0;

  // Shared with the workers, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable ready_, jobs_;
  std::unordered_map<std::string, Decoded> decoded_;  // ahead of use, by file
  std::deque<Job> queue_;
  std::size_t held_ = 0;  // bytes decoded ahead waiting here, and reserved by decodes under way
  std::size_t decodedBudget_ = kDefaultDecodedBudget;
  std::size_t textureBudget_ = kDefaultTextureBudget;
  std::size_t heldBeside_ = 0;  // the renderer's, within textureBudget_ with held_
  std::map<std::string, int> decodeCounts_;
  std::uint64_t totalDecodes_ = 0;
  std::uint64_t finished_ = 0;
  int running_ = 0;  // decodes under way on the workers
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace sk
