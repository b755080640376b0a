// SDL2_mixer backend. The mixer's finished callbacks carry no user data and run on the
// audio thread (or inside a halt), so they reach the open backend through one atomic
// pointer and only record the end; pump() on the main thread does the rest.
#include "engine/audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
                                         std::size_t soundBudget) {
  const std::string fallback = ": sounds are recorded, not played";
  if (deviceOwner.load()) {
    console.line("no audio device (already open for another engine)" + fallback);
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    console.line("no audio device (" + std::string(SDL_GetError()) + ")" + fallback);
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    console.line("no audio device (" + std::string(Mix_GetError()) + ")" + fallback);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // A format whose decoder is missing shows up as an unreadable sound, named on load.
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  Mix_VolumeMusic(MIX_MAX_VOLUME);

  std::unique_ptr<SdlAudio> audio(
      new SdlAudio(console, clock, nominalLength, std::move(resolver), soundBudget));
  deviceOwner.store(audio.get());
  Mix_ChannelFinished(&SdlAudio::channelDone);
  Mix_HookMusicFinished(&SdlAudio::musicDone);
  return audio;
}

SdlAudio::SdlAudio(Console& console, const Scheduler& clock, Micros nominalLength,
                   SoundResolver resolver, std::size_t soundBudget)
    : ChannelAudio(console, clock, nominalLength, std::move(resolver)), budget_(soundBudget) {
  for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) {
    const std::string name = Mix_GetChunkDecoder(i);
    for (const DecoderFiles& d : kDecoderFiles)
      if (name == d.decoder)
        for (const char* ext : d.extensions)
          if (ext) extensions_.insert(ext);
  }
}

bool SdlAudio::playsExtension(const std::string& path) const { return extensions_.count(lowerExtension(path)) > 0; }

SdlAudio::~SdlAudio() {
  stopWarming();
  adoptWarmed();  // so the trim below frees them
  // The mixer runs its callbacks under its lock, so none is running once these return.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  shutDown();
  trim(0);
  deviceOwner.store(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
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

bool SdlAudio::decode(Sound& s, const std::string& path, std::string& why) {
  if (s.stream) {
    // By content first: the mixer's choice by name alone would refuse a WAV under an
    // .mp3 name (a stand-in's). The name decides when the content says nothing.
    Mix_Music* music = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) music = Mix_LoadMUS_RW(rw, 1);
    if (!music) music = Mix_LoadMUS(path.c_str());
    if (!music) {
      why = Mix_GetError();
      return false;
    }
    const double seconds = Mix_MusicDuration(music);
    s.length = seconds > 0 ? Micros(std::llround(seconds * 1e6)) : 0;
    s.native = music;
    return true;
  }
  Mix_Chunk* chunk = nullptr;
  if (!chunks_.count(path)) claim(path);
  adoptWarmed();
  if (auto it = chunks_.find(path); it != chunks_.end()) {
    Chunk& c = it->second;
    if (c.holders++ == 0) {
      unheld_.erase(c.slot);
      cachedBytes_ -= c.chunk->alen;
      heldBytes_ += c.chunk->alen;
    }
    chunk = c.chunk;
  } else {
    chunk = Mix_LoadWAV(path.c_str());
    ++decodes_[s.file];
    if (!chunk) {
      why = Mix_GetError();
      return false;
    }
    chunks_[path] = Chunk{chunk, 1, {}};
    pathOf_[chunk] = path;
    heldBytes_ += chunk->alen;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
    const Micros frameBytes = Micros(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    s.length = Micros(chunk->alen) * 1000000 / (frameBytes * freq);
  }
  s.native = chunk;
  return true;
}

void SdlAudio::release(Sound& s) {
  if (s.stream) {
    Mix_FreeMusic(static_cast<Mix_Music*>(s.native));
    return;
  }
  auto* chunk = static_cast<Mix_Chunk*>(s.native);
  auto path = pathOf_.find(chunk);
  if (path == pathOf_.end()) return;
  Chunk& c = chunks_[path->second];
  if (--c.holders > 0) return;
  // Nothing plays it now (a sound's plays are cut before it is let go): keep it for reuse.
  unheld_.push_front(path->second);
  c.slot = unheld_.begin();
  heldBytes_ -= chunk->alen;
  cachedBytes_ += chunk->alen;
  trim(budget_);
}

void SdlAudio::warm(std::vector<SoundFile> files) {
  if (budget_ == 0) return;  // nothing would be kept
  // A big file is music, played as a stream: decoded whole it would take much of the cache
  // and a long while, so it waits for its load like any file the warmer does not reach.
  const std::uintmax_t biggest = budget_ / kWarmShareOfBudget;
  std::lock_guard<std::mutex> lock(warmMutex_);
  for (SoundFile& f : files) {
    if (!playsExtension(f.second)) continue;  // the mixer would only refuse it
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(f.second, ec);
    if (!ec && size <= biggest && !chunks_.count(f.second)) toWarm_.push_back(std::move(f));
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
    Mix_Chunk* chunk = Mix_LoadWAV(f.second.c_str());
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
    const std::string& path = w.file.second;
    ++decodes_[w.file.first];
    if (chunks_.count(path)) {  // handed to warm() twice
      Mix_FreeChunk(w.chunk);
      continue;
    }
    unheld_.push_back(path);
    chunks_[path] = Chunk{w.chunk, 0, std::prev(unheld_.end())};
    pathOf_[w.chunk] = path;
    cachedBytes_ += w.chunk->alen;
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
  adoptWarmed();
  ChannelAudio::pump(now);
}

void SdlAudio::trim(std::size_t limit) {
  while (cachedBytes_ > limit && !unheld_.empty()) {
    auto it = chunks_.find(unheld_.back());
    unheld_.pop_back();
    cachedBytes_ -= it->second.chunk->alen;
    pathOf_.erase(it->second.chunk);
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
}

bool SdlAudio::start(int channel, const Sound& s, int loops) {
  // The mixer plays a stream loops + 1 times except that 1 means once; the game
  // plays streams once or forever.
  const bool ok = s.stream
                      ? Mix_PlayMusic(static_cast<Mix_Music*>(s.native), loops) == 0
                      : Mix_PlayChannel(channel - 1, static_cast<Mix_Chunk*>(s.native), loops) >= 0;
  if (!ok) {
    nameOnce(s.file, "cannot play sound: " + s.file + " (" + Mix_GetError() + "), it plays silent");
  }
  return ok;
}

void SdlAudio::halt(int channel, const Sound& s) {
  if (s.stream) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(channel - 1);
  }
}

void SdlAudio::applyVolume(int channel, float v) {
  const int level = int(std::lround(v * MIX_MAX_VOLUME));
  Mix_Volume(channel - 1, level);
  if (channel == 1) Mix_VolumeMusic(level);
}

void SdlAudio::applyReserve(int n) { Mix_ReserveChannels(n); }

}  // namespace sk
