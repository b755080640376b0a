// Image lookup, header sizes and decoding through SDL2_image; needs no window or renderer.
// Pictures decoded ahead sit in one table under a mutex until the renderer takes them, their
// bytes within a budget; the workers only decode, so every console line is written on the
// main thread.
#include "engine/display/asset_images.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include <sched.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/system/console.h"

namespace sk {

namespace {

constexpr int kMaxWorkers = 8;
constexpr int kMmapThreshold = 256 << 10;
// Drawn at a shape this far from the file's own (as a ratio of the two aspects) is named.
constexpr float kAspectTolerance = 0.1f;

unsigned be16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
unsigned be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }
unsigned le16(const unsigned char* p) { return (unsigned(p[1]) << 8) | p[0]; }
unsigned le32(const unsigned char* p) { return (le16(p + 2) << 16) | le16(p); }

// Decoded pictures take four bytes a pixel, with alpha or without.
constexpr std::size_t kBytesPerPixel = 4;

std::size_t surfaceBytes(const SDL_Surface* s) {
  return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0;
}

bool pngHeader(std::FILE* f, int& w, int& h) {
  // Signature (8), chunk length (4), "IHDR", width, height.
  unsigned char b[24];
  if (std::fread(b, 1, sizeof b, f) != sizeof b) return false;
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSig, kSig + 8, b) || !std::equal(b + 12, b + 16, "IHDR")) return false;
  w = static_cast<int>(be32(b + 16));
  h = static_cast<int>(be32(b + 20));
  return w > 0 && h > 0;
}

bool jpegHeader(std::FILE* f, int& w, int& h) {
  unsigned char b[2];
  if (std::fread(b, 1, 2, f) != 2 || b[0] != 0xFF || b[1] != 0xD8) return false;
  for (;;) {
    int c = std::fgetc(f);
    if (c != 0xFF) return false;
    int marker;
    do marker = std::fgetc(f);
    while (marker == 0xFF);  // fill bytes
    if (marker == EOF || marker == 0xD9 || marker == 0xDA) return false;  // no frame header
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    unsigned char len[2];
    if (std::fread(len, 1, 2, f) != 2 || be16(len) < 2) return false;
    // Start of frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      unsigned char sof[5];  // precision, height, width
      if (std::fread(sof, 1, 5, f) != 5) return false;
      h = static_cast<int>(be16(sof + 1));
      w = static_cast<int>(be16(sof + 3));
      return w > 0 && h > 0;
    }
    if (std::fseek(f, static_cast<long>(be16(len)) - 2, SEEK_CUR) != 0) return false;
  }
}

bool bmpHeader(std::FILE* f, int& w, int& h) {
  // File header (14): "BM", sizes, offset; then the info header's own size and the sides,
  // 16-bit in the oldest (12-byte) header, else 32-bit with a negative height top-down.
  unsigned char b[26];
  if (std::fread(b, 1, sizeof b, f) != sizeof b || b[0] != 'B' || b[1] != 'M') return false;
  if (le32(b + 14) == 12) {
    w = static_cast<int>(le16(b + 18));
    h = static_cast<int>(le16(b + 20));
  } else {
    const auto sw = static_cast<std::int32_t>(le32(b + 18)), sh = static_cast<std::int32_t>(le32(b + 22));
    if (sw <= 0 || sh == INT32_MIN) return false;
    w = sw;
    h = sh < 0 ? -sh : sh;
  }
  return w > 0 && h > 0;
}

// The first bytes of a PNG or a JPEG: their decoders read the size from the header before
// they allocate, so a header we cannot read fails there too, allocating nothing.
bool pngOrJpegSignature(const std::string& path) {
  unsigned char b[4] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const std::size_t n = std::fread(b, 1, sizeof b, f);
  std::fclose(f);
  return (n >= 4 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') ||
         (n >= 2 && b[0] == 0xFF && b[1] == 0xD8);
}

}  // namespace

bool readImageHeader(const std::string& path, int& w, int& h) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char first = 0;
  bool ok = false;
  if (std::fread(&first, 1, 1, f) == 1) {
    std::rewind(f);
    ok = first == 0x89   ? pngHeader(f, w, h)
         : first == 0xFF ? jpegHeader(f, w, h)
                         : first == 'B' && bmpHeader(f, w, h);
  }
  std::fclose(f);
  return ok;
}

bool imageTooLarge(std::int64_t w, std::int64_t h) {
  return w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels;
}

int usableCpus() {
  const int machine = static_cast<int>(std::thread::hardware_concurrency());
  int cpus = machine;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int allowed = CPU_COUNT(&set);
    cpus = machine > 0 ? std::min(machine, allowed) : allowed;
  }
  return std::max(1, cpus);
}

int decodeWorkers(int cpus) { return std::clamp(cpus - 1, 1, kMaxWorkers); }

AssetImages::AssetImages(std::string assetsDir, Console& console)
    : dir_(std::move(assetsDir)), console_(console) {
#ifdef __GLIBC__
  // Decoded pictures are megabytes each and short-lived. glibc would raise its mmap threshold
  // past them after the first free, and then keep their freed pages in the heap for good.
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, kMmapThreshold) == 1;
  (void)fixed;
#endif
}

AssetImages::~AssetImages() {
  stopWorkers();
  dropDecoded();
}

std::string AssetImages::resolve(const std::string& file) const {
  if (file.empty()) return "";
  std::filesystem::path p = file;
  if (p.is_relative() && !dir_.empty()) p = std::filesystem::path(dir_) / p;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : "";
}

bool AssetImages::size(const std::string& file, int& w, int& h) {
  auto it = sizes_.find(file);
  if (it == sizes_.end()) {
    Natural n;
    std::string path = resolve(file);
    if (path.empty()) {
      reportMissing(file);
    } else if (readImageHeader(path, n.w, n.h)) {
      n.ok = !imageTooLarge(n.w, n.h);
      if (!n.ok) reportTooLarge(file, n.w, n.h);
    } else {
      // No header we read: the one decode also serves the texture, when a renderer wants it.
      // A failure too, so that the renderer does not try it again.
      Decoded d = decodeNow(file);
      sizeDecodes_ += d.decoded;
      if (d.surface) n = {true, d.surface->w, d.surface->h};
      report(file, d);
      std::lock_guard<std::mutex> lock(mutex_);
      if (preloading() && !decoded_.count(file)) {
        d.bytes = surfaceBytes(d.surface);
        held_ += d.bytes;
        decoded_.emplace(file, d);
        d.surface = nullptr;
      }
      if (d.surface) SDL_FreeSurface(d.surface);
    }
    it = sizes_.emplace(file, n).first;
  }
  if (!it->second.ok) return false;
  w = it->second.w;
  h = it->second.h;
  return true;
}

AssetImages::Decoded AssetImages::decodeNow(const std::string& file) {
  Decoded d;
  d.done = true;
  std::string path = resolve(file);
  if (path.empty()) {
    d.missing = true;
    return d;
  }
  // Sized by its header before any decode: a few hundred bytes may claim gigabytes.
  int w = 0, h = 0;
  if (readImageHeader(path, w, h)) {
    if (imageTooLarge(w, h)) {
      d.largeW = w, d.largeH = h;
      return d;
    }
  } else if (!pngOrJpegSignature(path)) {
    d.why = "no picture size in its header";
    return d;
  }
  d.decoded = true;
  d.surface = IMG_Load(path.c_str());
  if (d.surface && imageTooLarge(d.surface->w, d.surface->h)) {
    // A header read one way by us and another by the decoder: refused all the same.
    d.largeW = d.surface->w, d.largeH = d.surface->h;
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
  } else if (!d.surface) {
    d.why = IMG_GetError();  // SDL keeps its error per thread
  } else {
    // The textures' own layout, converted here on the decoding thread so the upload is a
    // copy; an opaque picture keeps no alpha, so it is drawn without blending.
    const SDL_PixelFormat* f = d.surface->format;
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(f->format) && !SDL_ISPIXELFORMAT_INDEXED(f->format) &&
                        f->Amask == 0 && !SDL_HasColorKey(d.surface);
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (f->format != want) {
      if (SDL_Surface* c = SDL_ConvertSurfaceFormat(d.surface, want, 0)) {
        SDL_FreeSurface(d.surface);
        d.surface = c;
      }
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  ++decodeCounts_[file];
  ++totalDecodes_;
  return d;
}

void AssetImages::report(const std::string& file, const Decoded& d) {
  if (d.missing)
    reportMissing(file);
  else if (d.largeW > 0)
    reportTooLarge(file, d.largeW, d.largeH);
  else if (!d.surface)
    reportUnreadable(file, d.why);
}

std::size_t AssetImages::headerBytes(const std::string& file) {
  auto it = sizes_.find(file);
  int w = 0, h = 0;
  if (it != sizes_.end()) {
    if (!it->second.ok) return 0;
    w = it->second.w, h = it->second.h;
  } else {
    std::string path = resolve(file);
    if (path.empty() || !readImageHeader(path, w, h) || imageTooLarge(w, h)) return 0;
  }
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * kBytesPerPixel;
}

AssetImages::Decoded AssetImages::takeLocked(std::unordered_map<std::string, Decoded>::iterator it) {
  Decoded d = std::move(it->second);
  decoded_.erase(it);
  held_ -= d.bytes;
  // Its texture is the renderer's from now on, of the same bytes: counted as held beside
  // until the renderer next tells what it holds, so no decode starts into its room.
  if (preloading()) heldBeside_ += d.bytes;
  jobs_.notify_all();  // room in the decoded budget
  return d;
}

std::deque<AssetImages::Job>::iterator AssetImages::queuedLocked(const std::string& file) {
  return std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.file == file; });
}

SDL_Surface* AssetImages::takeSurface(const std::string& file) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = decoded_.find(file);
  if (it != decoded_.end()) {
    // Not started yet: decoded here, for the workers may be waiting on the budget.
    if (auto job = queuedLocked(file); job != queue_.end()) {
      queue_.erase(job);
      decoded_.erase(it);
    } else {
      ready_.wait(lock, [&] { return it->second.done; });
      Decoded d = takeLocked(it);
      lock.unlock();
      report(file, d);
      return d.surface;
    }
  }
  lock.unlock();
  Decoded d = decodeNow(file);
  report(file, d);
  return d.surface;
}

SDL_Surface* AssetImages::takeReady(const std::string& file, bool& waiting) {
  waiting = false;
  if (!preloading()) return takeSurface(file);
  const std::size_t bytes = headerBytes(file);
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = decoded_.find(file);
  if (it == decoded_.end()) {
    startLocked(file, bytes, true);
    waiting = true;
    return nullptr;
  }
  if (!it->second.done) {
    // A frame waits for it: ahead of the queue, past the budget if need be.
    if (auto job = queuedLocked(file); job != queue_.end() && !job->urgent) {
      Job j = std::move(*job);
      queue_.erase(job);
      j.urgent = true;
      queue_.push_front(std::move(j));
      jobs_.notify_one();
    }
    waiting = true;
    return nullptr;
  }
  Decoded d = takeLocked(it);
  lock.unlock();
  report(file, d);
  return d.surface;
}

void AssetImages::made(const std::string& file) {
  if (!preloading() || file.empty()) return;
  std::vector<std::string> files{file};
  std::lock_guard<std::mutex> lock(mutex_);
  startAllLocked(files);
}

void AssetImages::startAllLocked(std::vector<std::string>& files) {
  for (std::string& file : files)
    if (!decoded_.count(file) && !resident_(file)) {
      const std::size_t bytes = headerBytes(file);
      startLocked(std::move(file), bytes);
    }
}

void AssetImages::startLocked(std::string file, std::size_t bytes, bool urgent) {
  decoded_.emplace(file, Decoded{});
  Job job{file, bytes, urgent};
  if (urgent)
    queue_.push_front(std::move(job));
  else
    queue_.push_back(std::move(job));
  wanted_.push_back(std::move(file));
  ++started_;
  if (workers_.empty()) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // the decoders' libraries load once, here
    const int n = decodeWorkers(usableCpus());
    stopping_ = false;
    for (int i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
  }
  jobs_.notify_one();
}

void AssetImages::decodeAhead(const std::vector<std::string>& files) {
  if (!preloading()) return;
  std::vector<std::string> start;
  for (const std::string& file : files)
    if (!file.empty() && announced_.insert(file).second) start.push_back(file);
  std::lock_guard<std::mutex> lock(mutex_);
  startAllLocked(start);
}

void AssetImages::setPreloader(std::function<bool(const std::string&)> resident) {
  resident_ = std::move(resident);
  if (!resident_) {
    stopWorkers();
    dropDecoded();
    wanted_.clear();
    announced_.clear();
    setHeldBeside(0);
  }
}

void AssetImages::sceneChanged(const Group& root) {
  ++changes_;
  std::set<std::string> announced;
  announced.swap(announced_);
  if (!preloading()) return;
  // What shows at once is decoded first: the first frame waits only for that.
  std::vector<std::string> files, later;
  forEachImageFile(root, [&](const std::string& file, bool drawn) {
    (drawn ? files : later).push_back(file);
  });
  const std::set<std::string> shown(files.begin(), files.end());
  files.insert(files.end(), later.begin(), later.end());
  std::set<std::string> wanted(files.begin(), files.end());
  wanted.insert(announced.begin(), announced.end());

  std::lock_guard<std::mutex> lock(mutex_);
  // The screen that went: its queued decodes leave the queue, and what was decoded for it
  // and not taken goes (a decode under way is freed by its worker as it finishes).
  std::erase_if(queue_, [&](const Job& j) { return !wanted.count(j.file); });
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    if (wanted.count(it->first)) {
      ++it;
      continue;
    }
    if (SDL_Surface* s = it->second.surface) SDL_FreeSurface(s);
    held_ -= it->second.bytes;
    it = decoded_.erase(it);
  }
  std::erase_if(wanted_, [&](const std::string& file) { return !wanted.count(file); });
  jobs_.notify_all();
  startAllLocked(files);
  // Decoded ahead in the order asked for; now the first frame's pictures go first.
  std::deque<Job> first, rest;
  for (Job& j : queue_) (j.urgent || shown.count(j.file) ? first : rest).push_back(std::move(j));
  std::move(rest.begin(), rest.end(), std::back_inserter(first));
  queue_.swap(first);
}

std::uint64_t AssetImages::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

void AssetImages::awaitFinished(std::uint64_t after, double timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs),
                  [&] { return finished_ > after || stopping_; });
}

bool AssetImages::decoding() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_ > 0;
}

void AssetImages::awaitDecodes(double timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs), [&] {
    return stopping_ || (running_ == 0 && (queue_.empty() || !startableLocked(queue_.front())));
  });
}

bool AssetImages::decodedAhead(const std::string& file) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = decoded_.find(file);
  return it != decoded_.end() && it->second.done;
}

std::size_t AssetImages::decodedPixels(const std::string& file) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = decoded_.find(file);
  if (it == decoded_.end() || !it->second.done || !it->second.surface) return 0;
  const SDL_Surface* s = it->second.surface;
  return static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
}

std::vector<std::string> AssetImages::takeWanted() {
  std::vector<std::string> out;
  out.swap(wanted_);
  return out;
}

void AssetImages::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    jobs_.wait(lock, [&] { return stopping_ || (!queue_.empty() && startableLocked(queue_.front())); });
    if (stopping_) {
      // SDL keeps an error message per thread (a BMP's decode sets one), freed for a thread
      // it did not start only when asked.
      lock.unlock();
      SDL_TLSCleanup();
      return;
    }
    Job job = std::move(queue_.front());
    queue_.pop_front();
    held_ += job.bytes;
    ++running_;
    lock.unlock();
    Decoded d = decodeNow(job.file);
    lock.lock();
    held_ -= job.bytes;
    auto it = decoded_.find(job.file);
    if (it != decoded_.end() && !it->second.done) {
      d.bytes = surfaceBytes(d.surface);
      held_ += d.bytes;
      it->second = std::move(d);
    } else if (d.surface) {
      SDL_FreeSurface(d.surface);  // dropped meanwhile
    }
    ++finished_;
    --running_;
    ready_.notify_all();
    jobs_.notify_all();  // the estimate may have been over
  }
}

bool AssetImages::startableLocked(const Job& j) const {
  // A decode alone may pass the decoded budget, and pass the texture budget only when
  // nothing at all is held, so that a picture bigger than either is still decoded.
  const std::size_t after = held_ + j.bytes;
  return j.urgent || ((after <= decodedBudget_ || held_ == 0) &&
                      (after + heldBeside_ <= textureBudget_ || (held_ == 0 && heldBeside_ == 0)));
}

std::size_t AssetImages::roomWanted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The queued decodes the decoded budget lets start together, in the order they will.
  std::size_t after = held_;
  for (const Job& j : queue_) {
    if (j.urgent) continue;  // past every budget anyway
    if (after > 0 && after + j.bytes > decodedBudget_) break;
    after += j.bytes;
  }
  if (after == held_ || after + heldBeside_ <= textureBudget_) return 0;
  return std::min(heldBeside_, after + heldBeside_ - textureBudget_);
}

void AssetImages::setHeldBeside(std::size_t bytes) { setBytes(heldBeside_, bytes); }

std::size_t AssetImages::textureBudget() const { return readBytes(textureBudget_); }

void AssetImages::setTextureBudget(std::size_t bytes) { setBytes(textureBudget_, bytes); }

std::size_t AssetImages::readBytes(const std::size_t& field) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return field;
}

void AssetImages::setBytes(std::size_t& field, std::size_t bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (field == bytes) return;
    field = bytes;
  }
  jobs_.notify_all();  // a budget may have room now
}

void AssetImages::stopWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  jobs_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
}

void AssetImages::dropDecoded() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [file, d] : decoded_)
    if (d.surface) SDL_FreeSurface(d.surface);
  decoded_.clear();
  held_ = 0;
}

int AssetImages::workers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(workers_.size());
}

std::size_t AssetImages::decodedBytes() const { return readBytes(held_); }

std::size_t AssetImages::decodedBudget() const { return readBytes(decodedBudget_); }

void AssetImages::setDecodedBudget(std::size_t bytes) { setBytes(decodedBudget_, bytes); }

std::map<std::string, int> AssetImages::decodeCounts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return decodeCounts_;
}

int AssetImages::decodes(const std::string& file) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = decodeCounts_.find(file);
  return it == decodeCounts_.end() ? 0 : it->second;
}

std::uint64_t AssetImages::totalDecodes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return totalDecodes_;
}

void AssetImages::reportMissing(const std::string& file) {
  if (reported_.insert(file).second) console_.line("missing image: " + file);
}

void AssetImages::reportUnreadable(const std::string& file, const std::string& why) {
  if (reported_.insert(file).second) console_.line("unreadable image: " + file + " (" + why + ")");
}

void AssetImages::reportTooLarge(const std::string& file, int w, int h) {
  if (reported_.insert(file).second)
    console_.line("image too large: " + file + " is " + std::to_string(w) + " x " + std::to_string(h) +
                  " pixels (at most " + std::to_string(kMaxImageSide) + " a side and " +
                  std::to_string(kMaxImagePixels) + " in all)");
}

void AssetImages::reportAspect(const std::string& file, int fileW, int fileH, float drawnW,
                               float drawnH) {
  drawnW = std::fabs(drawnW), drawnH = std::fabs(drawnH);
  if (fileW <= 0 || fileH <= 0 || drawnW <= 0 || drawnH <= 0) return;
  float ratio = (static_cast<float>(fileW) / static_cast<float>(fileH)) / (drawnW / drawnH);
  if (std::fabs(ratio - 1) <= kAspectTolerance && std::fabs(1 / ratio - 1) <= kAspectTolerance)
    return;
  if (!misshapen_.insert(file).second) return;
  auto pts = [](float v) { return std::to_string(std::lround(v)); };
  console_.line("picture out of shape: " + file + " is " + std::to_string(fileW) + " x " +
                std::to_string(fileH) + " but drawn at " + pts(drawnW) + " x " + pts(drawnH));
}

}  // namespace sk
