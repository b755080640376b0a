// What the audio tests share: a temporary folder of sound files they write themselves
// (16-bit PCM WAV made in code, or any bytes for the unreadable cases), and a collector
// of what completion callbacks receive.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace sk::test {

struct Completion {
  int channel;
  std::string file;
  bool completed;
  bool operator==(const Completion&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Completion& c) {
  return os << c.file << "@" << c.channel << (c.completed ? " completed" : " cut");
}

struct Completions {
  std::vector<Completion> seen;
  // Play options whose callback records here.
  PlayOptions on(int channel = 0, int loops = 0) {
    PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    o.onComplete = [this](int ch, const SoundRef& s, bool completed) {
      seen.push_back({ch, s->file, completed});
    };
    return o;
  }
};

class SoundFolder {
 public:
  SoundFolder() {
    // Unique while it lives: the process and this object's address.
    dir_ = std::filesystem::temp_directory_path() /
           ("sk-audio-" + std::to_string(::getpid()) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  ~SoundFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // A tone of `millis` ms as "file" (a game name such as "sounds/a.wav").
  void wav(const std::string& file, int millis, int rate = 22050, int channels = 1) {
    const std::uint32_t frames = std::uint32_t(std::int64_t(rate) * millis / 1000);
    std::vector<std::int16_t> pcm(std::size_t(frames) * channels);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::int16_t((i % 64) * 256 - 8192);
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::string out = "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, std::uint16_t(channels));
    put32(out, std::uint32_t(rate));
    put32(out, std::uint32_t(rate * channels * 2));
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    out.append(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    bytes(file, out);
  }

  void bytes(const std::string& file, const std::string& content) {
    const auto p = dir_ / file;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  // The resolver the backends get: the path of a file written here, "" otherwise.
  std::string resolve(const std::string& file) const {
    std::error_code ec;
    const auto p = dir_ / file;
    return std::filesystem::is_regular_file(p, ec) ? p.string() : "";
  }

 private:
  static void put16(std::string& s, std::uint16_t v) {
    s += char(v & 0xff);
    s += char(v >> 8);
  }
  static void put32(std::string& s, std::uint32_t v) {
    put16(s, std::uint16_t(v & 0xffff));
    put16(s, std::uint16_t(v >> 16));
  }
  std::filesystem::path dir_;
};

}  // namespace sk::test
