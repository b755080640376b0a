// FontLibrary: one TrueType file opened through SDL2_ttf at each whole point size asked
// for. When the file cannot be opened, text is measured approximately so that layout and
// tests still run; the problem is reported once on standard error.
#include "engine/display/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sk {

namespace {

// Stand-in metrics for a missing font, in points.
constexpr float kApproxCharWidth = 0.55f;
constexpr float kApproxLineHeight = 1.2f;

int pointSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

std::size_t codePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

FontLibrary::FontLibrary(std::string fontPath)
    : path_(fontPath.empty() ? defaultPath() : std::move(fontPath)) {}

FontLibrary::~FontLibrary() {
  // Closing after TTF_Quit would touch a freed FreeType library.
  if (!TTF_WasInit()) return;
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

std::string FontLibrary::defaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

TTF_Font* FontLibrary::font(float size) {
  int pt = pointSize(size);
  auto it = fonts_.find(pt);
  if (it != fonts_.end()) return it->second;
  // The runtime starts SDL_ttf; starting it here keeps a bare library usable too.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!warned_) std::fprintf(stderr, "font: SDL_ttf could not start: %s\n", TTF_GetError());
    warned_ = true;
    return nullptr;  // not cached: a later TTF_Init may succeed
  }
  TTF_Font* f = TTF_OpenFont(path_.c_str(), pt);
  if (!f && !warned_) {
    std::fprintf(stderr, "font: cannot open %s (%s); text is measured approximately\n",
                 path_.c_str(), TTF_GetError());
    warned_ = true;
  }
  fonts_[pt] = f;  // a failure is cached too, so a missing file is tried once per size
  return f;
}

float FontLibrary::lineWidth(const std::string& text, float size) {
  if (text.empty()) return 0;
  TTF_Font* f = font(size);
  int w = 0, h = 0;
  if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w);
  return kApproxCharWidth * static_cast<float>(pointSize(size)) *
         static_cast<float>(codePoints(text));
}

float FontLibrary::lineHeight(float size) {
  if (TTF_Font* f = font(size)) return static_cast<float>(TTF_FontLineSkip(f));
  return kApproxLineHeight * static_cast<float>(pointSize(size));
}

std::vector<std::string> FontLibrary::wrap(const std::string& text, float size, float boxW) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (boxW <= 0) {
      lines.push_back(para);
    } else {
      // Greedy: each word joins the line while the line still fits; runs of spaces
      // collapse, and a word wider than the box stands alone.
      std::string line;
      bool any = false;
      std::size_t p = 0;
      while (p <= para.size()) {
        std::size_t sp = para.find(' ', p);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(p, sp - p);
        p = sp + 1;
        if (word.empty()) continue;
        if (!any) {
          line = word;
          any = true;
        } else if (std::string joined = line + " " + word; lineWidth(joined, size) <= boxW) {
          line = std::move(joined);
        } else {
          lines.push_back(line);
          line = word;
        }
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace sk
