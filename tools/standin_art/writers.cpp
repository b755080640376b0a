// Stand-in pictures and tones. A picture is a tinted card (its tint taken from the name,
// so neighbours differ) with a border and the file's name across it; a tone is a sine
// with short ramps at both ends so it does not click.
#include "tools/standin_art/writers.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace sk::standin {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  // Compares backwards from both ends; the length check above keeps this from reading past the
  // start of s. The unsigned char parameters matter because tolower is undefined for negative
  // values.
  return std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::uint32_t hashOf(const std::string& s) { return std::uint32_t(std::hash<std::string>{}(s)); }

// The name across the card, as large as fits in 90% of its width and a third of its height.
void writeName(SDL_Surface* card, const std::string& name, const std::string& fontPath) {
  const std::string label = std::filesystem::path(name).filename().string();
  // A third of the height, held between 6 and 96: a card 640 high starts at 96, one 60 high at 20.
  int size = std::max(6, std::min(card->h / 3, 96));
  for (int tries = 0; tries < 8 && size >= 6; ++tries) {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
    if (!font) return;
    int tw = 0, th = 0;
    TTF_SizeUTF8(font, label.c_str(), &tw, &th);
    // Shrinks in proportion to the overshoot and measures again: at size 96 on a card 960 wide, a
    // label 1200 wide gives 69. At size 6 the label is drawn even if too wide, and the blit clips
    // it at the card's edges.
    if (tw > card->w * 9 / 10 && size > 6) {
      TTF_CloseFont(font);
      size = std::max(6, size * card->w * 9 / 10 / std::max(1, tw));
      continue;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!text) return;
    SDL_Rect at{(card->w - text->w) / 2, (card->h - text->h) / 2, text->w, text->h};
    SDL_BlitSurface(text, nullptr, card, &at);
    SDL_FreeSurface(text);
    return;
  }
}

}  // namespace

bool isJpeg(const std::string& name) { return endsWith(name, ".jpg") || endsWith(name, ".jpeg"); }

PixelSize storedSize(const std::string& name, float w, float h, double scale, bool heavy,
                     bool ownSize) {
  constexpr int kScreenW = 960, kScreenH = 640, kSmallSide = 256;
  // At least one pixel a side, since a tiny picture can round to nothing: 0.2 points at scale 2 is
  // 0.4, which rounds to 0 and becomes 1.
  const PixelSize plain{std::max(1, int(std::lround(w * scale))),
                        std::max(1, int(std::lround(h * scale)))};
  if (!heavy || ownSize) return plain;
  if (isJpeg(name)) return {kScreenW, kScreenH};
  // Both sides must fit: 256 x 20 becomes 256 x 256, while 258 x 20 is kept. The proportions are
  // not preserved.
  if (plain.w <= kSmallSide && plain.h <= kSmallSide) return {kSmallSide, kSmallSide};
  return plain;
}

bool writePicture(const std::string& path, const std::string& name, int w, int h,
                  const std::string& fontPath, std::string& why) {
  const bool jpeg = isJpeg(name);
  SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!card) {
    why = SDL_GetError();
    return false;
  }
  const std::uint32_t hv = hashOf(name);
  const Uint8 r = Uint8(40 + hv % 160), g = Uint8(40 + (hv >> 8) % 160),
              b = Uint8(40 + (hv >> 16) % 160);
  // A picture with alpha shows it: a see-through body inside an opaque border.
  SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, r, g, b, 255));
  // 20 pixels on a 960 x 640 card, never less than 1. A card 2 pixels wide or high then has no
  // inside and stays all border.
  const int border = std::max(1, std::min(w, h) / 32);
  SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
  // A fill replaces pixels without blending, so the alpha of 160 is stored as it is.
  if (inner.w > 0 && inner.h > 0)
    SDL_FillRect(card, &inner, SDL_MapRGBA(card->format, r / 2, g / 2, b / 2, jpeg ? 255 : 160));
  writeName(card, name, fontPath);

  std::error_code ec;
  // The error code is dropped here because a folder that could not be made shows up as a failed
  // save below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const int rc = jpeg ? IMG_SaveJPG(card, path.c_str(), 85) : IMG_SavePNG(card, path.c_str());
  if (rc != 0) why = IMG_GetError();
  SDL_FreeSurface(card);
  return rc == 0;
}

bool writeTone(const std::string& path, const std::string& name, int ms, std::string& why) {
  constexpr int kRate = 44100, kChannels = 2;
  const int frames = kRate * ms / 1000;
  // Semitone steps up from 220 Hz: a remainder of 12 gives 440 Hz, the highest, 23, about 831 Hz.
  const double pitch = 220.0 * std::pow(2.0, double(hashOf(name) % 24) / 12);  // two octaves
  // 441 frames, or half of a very short tone so the two ramps don't overlap. When it is 0 neither
  // ramp test below can pass, so nothing is divided by zero.
  const int ramp = std::min(frames / 2, kRate / 100);
  std::vector<std::int16_t> pcm(std::size_t(frames) * kChannels);
  for (int i = 0; i < frames; ++i) {
    double gain = 0.3;
    if (i < ramp) gain *= double(i) / ramp;
    if (frames - 1 - i < ramp) gain *= double(frames - 1 - i) / ramp;
    const auto v = std::int16_t(std::lround(gain * 32767 * std::sin(2 * M_PI * pitch * i / kRate)));
    pcm[std::size_t(i) * 2] = pcm[std::size_t(i) * 2 + 1] = v;
  }

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  // WAV is little-endian throughout.
  auto u32 = [&](std::uint32_t v) {
    v = SDL_SwapLE32(v);
    out.write(reinterpret_cast<const char*>(&v), 4);
  };
  auto u16 = [&](std::uint16_t v) {
    v = SDL_SwapLE16(v);
    out.write(reinterpret_cast<const char*>(&v), 2);
  };
  for (auto& v : pcm) v = std::int16_t(SDL_SwapLE16(std::uint16_t(v)));
  const std::uint32_t bytes = std::uint32_t(pcm.size() * sizeof(std::int16_t));
  out.write("RIFF", 4);
  // Counts what follows this field: 36 bytes of remaining header plus the samples. One second has
  // 176400 sample bytes, so 176436 is written.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(kChannels);
  u32(kRate);
  u32(kRate * kChannels * 2);
  u16(kChannels * 2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
  if (!out) why = "cannot write " + path;
  return bool(out);
}

}  // namespace sk::standin
