// SDL2_mixer backend. The mixer's finished callbacks carry no user data and run on the
// audio thread (or inside a halt), so they reach the open backend through one atomic
// pointer and only record the end; pump() on the main thread does the rest, and takes
// over the device and the sounds a worker opened and decoded while the game went on.
#include "engine/audio/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>

namespace sk {

namespace {

// The mixer is one per process, so at most one backend owns it at a time.
std::atomic<SdlAudio*> deviceOwner{nullptr};

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
// The warmer skips files bigger on disk than this share of the cache: compressed about
// tenfold, one would take a third of it.
constexpr std::size_t kWarmShareOfBudget = 32;

// The files each of the mixer's sound decoders reads, by the decoder's name.
struct DecoderFiles {
  const char* decoder;
  const char* extensions[4];  // the rest null
};
const DecoderFiles kDecoderFiles[] = {
    {"WAVE", {".wav"}},          {"AIFF", {".aiff", ".aif", ".aifc"}}, {"VOC", {".voc"}},
    {"MP3", {".mp3"}},           {"OGG", {".ogg", ".oga"}},            {"FLAC", {".flac"}},
    {"OPUS", {".opus"}},         {"MID", {".mid", ".midi"}},           {"MIDI", {".mid", ".midi"}},
    {"MOD", {".mod", ".xm", ".s3m", ".it"}},
};

std::string lowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Console& console, const Scheduler& clock,
                                         Micros nominalLength, SoundResolver resolver,
                                         std::size_t soundBudget, const std::string& library) {
  std::unique_ptr<SdlAudio> audio(
      new SdlAudio(console, clock, nominalLength, std::move(resolver), soundBudget, library));
  std::string why;
  if (!audio->openDevice(why)) {
    console.line(why + ": sounds are recorded, not played");
    return nullptr;
  }
  audio->hook();
  return audio;
}

std::unique_ptr<SdlAudio> SdlAudio::openLater(Console& console, const Scheduler& clock,
                                              Micros nominalLength, SoundResolver resolver,
                                              std::size_t soundBudget, const std::string& library) {
  return std::unique_ptr<SdlAudio>(
      new SdlAudio(console, clock, nominalLength, std::move(resolver), soundBudget, library));
}

SdlAudio::SdlAudio(Console& console, const Scheduler& clock, Micros nominalLength,
                   SoundResolver resolver, std::size_t soundBudget, std::string library)
    : ChannelAudio(console, clock, nominalLength, std::move(resolver)),
      library_(std::move(library)),
      budget_(soundBudget) {}

bool SdlAudio::openDevice(std::string& why) {
  SdlAudio* none = nullptr;
  if (!deviceOwner.compare_exchange_strong(none, this)) {
    why = "no audio device (already open for another engine)";
    return false;
  }
  std::string libWhy;
  mix_ = MixerLibrary::load(library_, libWhy);
  if (!mix_) {
    deviceOwner.store(nullptr);
    why = "no sound: " + libWhy;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceOwner.store(nullptr);
    why = "no audio device (" + std::string(SDL_GetError()) + ")";
    return false;
  }
  if (mix_->Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    why = "no audio device (" + std::string(Mix_GetError()) + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOwner.store(nullptr);
    return false;
  }
  // A format whose decoder is missing shows up as an unreadable sound, named on load.
  mix_->Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  mix_->Mix_AllocateChannels(kChannels);
  deviceOpen_ = true;
  return true;
}

void SdlAudio::hook() {
  for (int i = 0; i < mix_->Mix_GetNumChunkDecoders(); ++i) {
    const std::string name = mix_->Mix_GetChunkDecoder(i);
    for (const DecoderFiles& d : kDecoderFiles)
      if (name == d.decoder)
        for (const char* ext : d.extensions)
          if (ext) extensions_.insert(ext);
  }
  hooked_ = true;
  // What was set while the device was not there yet.
  for (int c = 1; c <= kChannels; ++c) applyVolume(c, volume(c));
  applyReserve(reservedChannels());
  mix_->Mix_ChannelFinished(&SdlAudio::channelDone);
  mix_->Mix_HookMusicFinished(&SdlAudio::musicDone);
  {
    std::lock_guard<std::mutex> lock(openMutex_);
    attached_ = true;
  }
  openChanged_.notify_all();
}

void SdlAudio::openSoon() {
  if (hooked_ || silent_ || openThread_.joinable()) return;
  openThread_ = std::thread([this] { opener(); });
}

void SdlAudio::opener() {
  // SDL keeps its error text per thread, and frees it only for threads SDL started.
  struct SdlThreadEnd {
    ~SdlThreadEnd() { SDL_TLSCleanup(); }
  } tidy;
  std::string why;
  const bool ok = openDevice(why);
  std::unique_lock<std::mutex> lock(openMutex_);
  opened_ = ok ? Opened::kYes : Opened::kNo;
  openWhy_ = why;
  openChanged_.notify_all();
  if (!ok) return;
  // The files loaded before the device, in the order they were, until the main thread has
  // taken the device (none come after that).
  for (;;) {
    openChanged_.wait(lock, [this] { return stopOpen_ || attached_ || !toDecode_.empty(); });
    if (stopOpen_ || toDecode_.empty()) return;
    Decoded* d = toDecode_.front();
    toDecode_.pop_front();
    const std::string path = d->path;
    const bool stream = d->stream;
    lock.unlock();
    Early e{d, nullptr, 0, {}};
    e.handle = decodeFile(path, stream, e.length, e.why);
    lock.lock();
    early_.push_back(std::move(e));
    openChanged_.notify_all();
  }
}

void SdlAudio::awaitOpen() {
  if (!openThread_.joinable()) return;
  std::unique_lock<std::mutex> lock(openMutex_);
  openChanged_.wait(lock, [this] {
    return opened_ == Opened::kNo || (opened_ == Opened::kYes && early_.size() == std::size_t(withWorker_));
  });
}

void SdlAudio::takeOpened() {
  if (!hooked_ && !silent_) {
    if (!openThread_.joinable()) return;
    Opened opened;
    std::string why;
    {
      std::lock_guard<std::mutex> lock(openMutex_);
      opened = opened_;
      why = openWhy_;
    }
    if (opened == Opened::kNotYet) return;
    if (opened == Opened::kNo) return goSilent(why);
    hook();
  }
  if (!hooked_) return;
  if (withWorker_ > 0) {
    std::vector<Early> got;
    {
      std::lock_guard<std::mutex> lock(openMutex_);
      got.swap(early_);
    }
    for (Early& e : got) {
      --withWorker_;
      arrived(*e.into, e.handle, e.length, e.why);
    }
  }
  if (withWorker_ == 0 && !warmLater_.empty()) warm(std::exchange(warmLater_, {}));
}

void SdlAudio::arrived(Decoded& d, void* handle, Micros length, const std::string& why) {
  d.handle = handle;
  d.length = length;
  if (!d.stream) ++decodes_[d.file];
  for (Sound* s : d.sounds) s->length = length;
  for (int c = 1; c <= kChannels; ++c) {
    if (!wanted_[c] || wanted_[c]->sound->native != &d) continue;
    const Wanted play = *std::exchange(wanted_[c], std::nullopt);
    // A play that cannot start ends now, as the device would have ended it; one forever
    // lasts until it is cut.
    if ((!handle || !start(c, *play.sound, play.loops)) && play.loops >= 0) deviceFinished(c, playId(c));
  }
  if (!handle) {
    nameOnce(d.file, "unreadable sound: " + d.file + " (" + why + ")");
    for (Sound* s : d.sounds) {
      s->native = nullptr;
      s->silent = true;
    }
    decoded_.erase(keyOf(d));
  } else if (d.sounds.empty()) {  // let go before it was there
    letGo(d);
  } else {
    heldBytes_ += bytesOf(d);
  }
}

void SdlAudio::letGo(Decoded& d) {
  if (d.stream) {
    freeDecode(d.handle, true);
    decoded_.erase(keyOf(d));
    return;
  }
  unheld_.push_front(&d);
  d.slot = unheld_.begin();
  cachedBytes_ += bytesOf(d);
  trim(budget_);
}

void SdlAudio::goSilent(const std::string& why) {
  silent_ = true;
  console().line(why + ": the game plays on in silence");
  // Nothing was decoded: every file loaded waits for the device that never came.
  for (auto& [key, d] : decoded_)
    for (Sound* s : d.sounds) s->native = nullptr;
  decoded_.clear();
  {
    std::lock_guard<std::mutex> lock(openMutex_);  // the worker has ended
    toDecode_.clear();
  }
  withWorker_ = 0;
  warmLater_.clear();
  for (int c = 1; c <= kChannels; ++c) {
    if (wanted_[c] && wanted_[c]->loops >= 0) deviceFinished(c, playId(c));
    wanted_[c].reset();
  }
}

Mix_Chunk* SdlAudio::chunkOf(const Sound& s) {
  const Decoded* d = decodedOf(s);
  return d && !d->stream ? static_cast<Mix_Chunk*>(d->handle) : nullptr;
}

std::size_t SdlAudio::bytesOf(const Decoded& d) {
  return d.stream || !d.handle ? 0 : static_cast<Mix_Chunk*>(d.handle)->alen;
}

bool SdlAudio::playsExtension(const std::string& path) const { return extensions_.count(lowerExtension(path)) > 0; }

SdlAudio::~SdlAudio() {
  {
    std::lock_guard<std::mutex> lock(openMutex_);
    stopOpen_ = true;
  }
  openChanged_.notify_all();
  if (openThread_.joinable()) openThread_.join();
  stopWarming();
  adoptWarmed();  // so the trim below frees them
  // The mixer runs its callbacks under its lock, so none is running once these return.
  if (hooked_) {
    mix_->Mix_ChannelFinished(nullptr);
    mix_->Mix_HookMusicFinished(nullptr);
  }
  shutDown();
  trim(0);
  for (const Early& e : early_) freeDecode(e.handle, e.into->stream);  // never handed over
  if (!deviceOpen_) return;
  deviceOwner.store(nullptr);
  mix_->Mix_CloseAudio();
  mix_->Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::channelDone(int mixerChannel) {
  if (SdlAudio* a = deviceOwner.load()) {
    a->deviceFinished(mixerChannel + 1, a->playId(mixerChannel + 1));
  }
}

void SdlAudio::musicDone() {
  if (SdlAudio* a = deviceOwner.load()) a->deviceFinished(1, a->playId(1));
}

void* SdlAudio::decodeFile(const std::string& path, bool stream, Micros& length, std::string& why) const {
  if (stream) {
    // By content first: the mixer's choice by name alone would refuse a WAV under an
    // .mp3 name (a stand-in's). The name decides when the content says nothing.
    Mix_Music* music = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) music = mix_->Mix_LoadMUS_RW(rw, 1);
    if (!music) music = mix_->Mix_LoadMUS(path.c_str());
    if (!music) {
      why = Mix_GetError();
      return nullptr;
    }
    const double seconds = mix_->Mix_MusicDuration(music);
    length = seconds > 0 ? Micros(std::llround(seconds * 1e6)) : 0;
    return music;
  }
  Mix_Chunk* chunk = mix_->Mix_LoadWAV(path.c_str());
  if (!chunk) {
    why = Mix_GetError();
    return nullptr;
  }
  length = chunkLength(*chunk);
  return chunk;
}

void SdlAudio::freeDecode(void* handle, bool stream) const {
  if (!handle) return;
  if (stream) mix_->Mix_FreeMusic(static_cast<Mix_Music*>(handle));
  else mix_->Mix_FreeChunk(static_cast<Mix_Chunk*>(handle));
}

Micros SdlAudio::chunkLength(const Mix_Chunk& chunk) const {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!mix_->Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  const Micros frameBytes = Micros(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return Micros(chunk.alen) * 1000000 / (frameBytes * freq);
}

bool SdlAudio::decode(Sound& s, const std::string& path, std::string& why) {
  if (silent_) return true;  // nothing to decode for: its plays are timed on the clock
  const Key key{path, s.stream};
  if (hooked_ && !s.stream) {
    if (!decoded_.count(key)) claim(path);
    adoptWarmed();
  }
  auto [it, made] = decoded_.try_emplace(key);
  Decoded& d = it->second;
  if (made) {
    d.file = s.file;
    d.path = path;
    d.stream = s.stream;
  } else if (d.handle && d.sounds.empty()) {  // kept for reuse
    unheld_.erase(d.slot);
    cachedBytes_ -= bytesOf(d);
    heldBytes_ += bytesOf(d);
  }
  d.sounds.push_back(&s);
  s.native = &d;
  s.length = d.length;
  if (!made) return true;
  if (hooked_) {
    Micros length = 0;
    void* handle = decodeFile(path, s.stream, length, why);
    arrived(d, handle, length, why);
    return handle != nullptr;
  }
  ++withWorker_;
  {
    std::lock_guard<std::mutex> lock(openMutex_);
    toDecode_.push_back(&d);
  }
  openChanged_.notify_all();
  return true;
}

void SdlAudio::release(Sound& s) {
  Decoded* d = decodedOf(s);
  if (!d) return;
  std::erase(d->sounds, &s);
  if (!d->sounds.empty()) return;
  if (d->handle) {
    heldBytes_ -= bytesOf(*d);
    return letGo(*d);
  }
  // Not begun by the worker: never decoded. One under way is let go when handed over.
  std::lock_guard<std::mutex> lock(openMutex_);
  if (std::erase(toDecode_, d) == 0) return;
  --withWorker_;
  decoded_.erase(keyOf(*d));
}

void SdlAudio::warm(std::vector<SoundFile> files) {
  if (budget_ == 0 || silent_) return;  // nothing would be kept
  if (!hooked_ || withWorker_ > 0) {  // after the device, and what the game loaded first
    warmLater_.insert(warmLater_.end(), files.begin(), files.end());
    return;
  }
  // A big file is music, played as a stream: decoded whole it would take much of the cache
  // and a long while, so it waits for its load like any file the warmer does not reach.
  const std::uintmax_t biggest = budget_ / kWarmShareOfBudget;
  std::lock_guard<std::mutex> lock(warmMutex_);
  for (SoundFile& f : files) {
    if (!playsExtension(f.second)) continue;  // the mixer would only refuse it
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(f.second, ec);
    if (!ec && size <= biggest && !decoded_.count(Key{f.second, false})) toWarm_.push_back(std::move(f));
  }
  if (!warmThread_.joinable() && !toWarm_.empty()) warmThread_ = std::thread([this] { warmer(); });
  warmChanged_.notify_all();
}

void SdlAudio::warmer() {
  std::unique_lock<std::mutex> lock(warmMutex_);
  for (;;) {
    warmChanged_.wait(lock, [this] { return stopWarm_ || !toWarm_.empty(); });
    if (stopWarm_) return;
    SoundFile f = std::move(toWarm_.front());
    toWarm_.pop_front();
    warming_ = f.second;
    lock.unlock();
    // The mixer decodes into its own output format, which it fixed when it opened and does
    // not change; decoding touches none of the channels the main thread plays on.
    Mix_Chunk* chunk = mix_->Mix_LoadWAV(f.second.c_str());
    lock.lock();
    warming_.clear();
    if (chunk) {
      warmBytes_ += chunk->alen;
      warmed_.push_back({std::move(f), chunk});
      anyWarmed_.store(true);
      if (warmBytes_ >= budget_) toWarm_.clear();  // the cache is full: the rest as needed
    }
    // A file the mixer cannot read is left to its load, which names it.
    warmChanged_.notify_all();
  }
}

void SdlAudio::claim(const std::string& path) {
  std::unique_lock<std::mutex> lock(warmMutex_);
  std::erase_if(toWarm_, [&](const SoundFile& f) { return f.second == path; });
  warmChanged_.wait(lock, [&] { return warming_ != path; });
}

void SdlAudio::adoptWarmed() {
  if (!anyWarmed_.load()) return;
  std::vector<Warmed> got;
  {
    std::lock_guard<std::mutex> lock(warmMutex_);
    got.swap(warmed_);
    anyWarmed_.store(false);
  }
  for (Warmed& w : got) {
    ++decodes_[w.file.first];
    auto [it, made] = decoded_.try_emplace(Key{w.file.second, false});
    if (!made) {  // handed to warm() twice
      freeDecode(w.chunk, false);
      continue;
    }
    Decoded& d = it->second;
    d.file = w.file.first;
    d.path = w.file.second;
    d.handle = w.chunk;
    d.length = chunkLength(*w.chunk);
    unheld_.push_back(&d);
    d.slot = std::prev(unheld_.end());
    cachedBytes_ += bytesOf(d);
  }
  trim(budget_);
}

void SdlAudio::awaitWarm() {
  std::unique_lock<std::mutex> lock(warmMutex_);
  warmChanged_.wait(lock, [this] { return stopWarm_ || (toWarm_.empty() && warming_.empty()); });
}

void SdlAudio::stopWarming() {
  {
    std::lock_guard<std::mutex> lock(warmMutex_);
    stopWarm_ = true;
    toWarm_.clear();
  }
  warmChanged_.notify_all();
  if (warmThread_.joinable()) warmThread_.join();
}

void SdlAudio::pump(Micros now) {
  takeOpened();
  adoptWarmed();
  ChannelAudio::pump(now);
}

void SdlAudio::trim(std::size_t limit) {
  while (cachedBytes_ > limit && !unheld_.empty()) {
    Decoded* d = unheld_.back();
    unheld_.pop_back();
    cachedBytes_ -= bytesOf(*d);
    freeDecode(d->handle, false);
    decoded_.erase(keyOf(*d));
  }
}

bool SdlAudio::start(int channel, const Sound& s, int loops) {
  const Decoded* d = decodedOf(s);
  if (!d) return false;  // the device never came, or the file was unreadable
  if (!d->handle) {      // started when its decode is handed over
    wanted_[channel] = Wanted{&s, loops};
    return true;
  }
  // The mixer plays a stream loops + 1 times except that 1 means once; the game
  // plays streams once or forever.
  const bool ok = s.stream ? mix_->Mix_PlayMusic(static_cast<Mix_Music*>(d->handle), loops) == 0
                           : mix_->Mix_PlayChannel(channel - 1, static_cast<Mix_Chunk*>(d->handle), loops) >= 0;
  if (!ok) {
    nameOnce(s.file, "cannot play sound: " + s.file + " (" + Mix_GetError() + "), it plays silent");
  }
  return ok;
}

void SdlAudio::halt(int channel, const Sound& s) {
  const Decoded* d = decodedOf(s);
  if (!d) return;
  if (!d->handle) {
    wanted_[channel].reset();
    return;
  }
  if (s.stream) {
    mix_->Mix_HaltMusic();
  } else {
    mix_->Mix_HaltChannel(channel - 1);
  }
}

void SdlAudio::applyVolume(int channel, float v) {
  if (!hooked_) return;  // applied when it is
  const int level = int(std::lround(v * MIX_MAX_VOLUME));
  mix_->Mix_Volume(channel - 1, level);
  if (channel == 1) mix_->Mix_VolumeMusic(level);
}

void SdlAudio::applyReserve(int n) {
  if (hooked_) mix_->Mix_ReserveChannels(n);
}

}  // namespace sk
