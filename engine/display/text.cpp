// Text objects measured through the FontLibrary, the same one the renderer draws with.
// A box (boxW above 0) fixes the size and wraps the text inside it; otherwise the text is
// as wide as its widest line, one line per explicit newline.
#include <algorithm>

#include "engine/display/display.h"
#include "engine/display/font.h"

namespace sk {

namespace {

struct Extent {
  float w = 0, h = 0;
};

// Unscaled size in the text's local space.
Extent extent(const Text& t) {
  FontLibrary* fonts = t.fonts();
  if (t.boxW > 0) {
    float h = t.boxH;
    if (h <= 0 && fonts) h = static_cast<float>(t.lines().size()) * fonts->lineHeight(t.size);
    return {t.boxW, h};
  }
  if (!fonts) return {};
  Extent e;
  const std::vector<std::string>& lines = t.lines();
  for (const std::string& line : lines) e.w = std::max(e.w, fonts->lineWidth(line, t.size));
  e.h = static_cast<float>(lines.size()) * fonts->lineHeight(t.size);
  return e;
}

}  // namespace

const std::vector<std::string>& Text::lines() const {
  // Comparing the text costs far less than measuring every word through the font.
  if (layouts_ > 0 && size == laidSize_ && boxW == laidBoxW_ && text == laidText_) return lines_;
  if (fonts_)
    lines_ = fonts_->wrap(text, size, boxW);
  else
    lines_.assign(1, text);
  laidText_ = text;
  laidSize_ = size;
  laidBoxW_ = boxW;
  ++layouts_;
  return lines_;
}

float Text::width() const { return extent(*this).w * xScale; }

float Text::height() const { return extent(*this).h * yScale; }

bool Text::hitLocal(float lx, float ly) const {
  Extent e = extent(*this);
  return lx >= -e.w / 2 && lx <= e.w / 2 && ly >= -e.h / 2 && ly <= e.h / 2;
}

}  // namespace sk
