/*
 * Each new size pair is queued once, then steps measure and render its glyphs six at a time,
 * discarding the results: only the fonts' loaded glyphs matter.
 */
#include "engine/display/sdl/glyph_warmer.h"

#include <SDL_ttf.h>

#include <string_view>

#include "engine/display/font.h"

namespace sk {

bool GlyphWarmer::pending(const Text& t, int px) {
  // Printable ASCII, the most used first; other glyphs load as they are first laid out.
  static constexpr std::string_view kByUse =
      " etaoinshrdlcumwfgypbvkjxqzETAOINSHRDLCUMWFGYPBVKJXQZ.,'?!-:;\"0123456789()&/%#@*+=<>[]_{}|~^`$\\";
  // A later text at a known size pair queues nothing; its answer follows the first text's glyphs.
  for (const Size& w : sizes_)
    if (w.size == t.size && w.pixels == px) return w.next < w.own;
  std::string glyphs;
  // Bytes of multi-byte UTF-8 characters fail this test, so step can cut the string anywhere.
  for (char c : t.text)
    if (kByUse.find(c) != std::string_view::npos && glyphs.find(c) == std::string::npos)
      glyphs += c;
  const std::size_t own = glyphs.size();
  for (char c : kByUse)
    if (glyphs.find(c) == std::string::npos) glyphs += c;
  sizes_.push_back({t.size, px, std::move(glyphs), own});
  return own > 0;
}

bool GlyphWarmer::step(FontLibrary& fonts) {
  static constexpr std::size_t kGlyphsPerStep = 6;
  if (done()) return false;
  Size& w = sizes_[at_];
  const bool ownDone = w.next >= w.own;
  const std::string step = w.glyphs.substr(w.next, kGlyphsPerStep);
  w.next += step.size();
  warmed_ += step.size();
  fonts.lineWidth(step, w.size);
  if (TTF_Font* font = fonts.font(static_cast<float>(w.pixels)))
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, step.c_str(), SDL_Color{255, 255, 255, 255}))
      SDL_FreeSurface(s);
  if (w.next >= w.glyphs.size()) ++at_;
  // True only in the step that reaches own: with own 8, next goes 0, 6, 12 and the second step
  // returns true.
  return !ownDone && w.next >= w.own;
}

}  // namespace sk
