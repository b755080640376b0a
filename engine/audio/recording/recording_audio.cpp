// Recording backend: lengths come from a test's setLength, else from a WAV file's own
// data. Other formats need the mixer's decoders, which need an open device, so they
// last the nominal length here.
#include "engine/audio/recording/recording_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace sk {

namespace {

bool namedWav(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".wav";
}

}  // namespace

RecordingAudio::RecordingAudio(Console& console, const Scheduler& clock, Micros nominalLength,
                               SoundResolver resolver)
    : ChannelAudio(console, clock, nominalLength, std::move(resolver)) {
  keepEvents();
}

void RecordingAudio::setLength(const std::string& file, Micros len) { lengths_[file] = len; }

Micros RecordingAudio::passLength(const Sound& s) const {
  auto it = lengths_.find(s.file);
  if (it != lengths_.end() && it->second > 0) return it->second;
  return ChannelAudio::passLength(s);
}

bool RecordingAudio::decode(Sound& s, const std::string& path, std::string& why) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &buf, &bytes)) {
    const Micros frameBytes = Micros(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes > 0 && spec.freq > 0) {
      s.length = Micros(bytes) * 1000000 / (frameBytes * spec.freq);
    }
    SDL_FreeWAV(buf);
    return true;
  }
  if (namedWav(path)) {
    why = SDL_GetError();
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (size == 0) {
    why = "empty file";
    return false;
  }
  return true;  // length unknown: it lasts the nominal length
}

}  // namespace sk
