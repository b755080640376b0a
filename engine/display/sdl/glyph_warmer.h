// The glyphs of each text size that a text not shown yet first meets, loaded a few at a time
// ahead of its showing. Loading a glyph at a new size (its metrics at the layout size, its
// pixels at the drawing size) costs about a tenth of a millisecond: a first text at that size
// would otherwise load all of its own in the frame it shows. Residency decides when a step
// fits in a frame's budget.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/display/display.h"

namespace sk {

class FontLibrary;

class GlyphWarmer {
 public:
  // Whether t's own glyphs at the drawing size px are still to load; a size met for the
  // first time is queued, t's own glyphs first, then the rest of printable ASCII.
  bool pending(const Text& t, int px);
  // Whether every size met has been loaded whole.
  bool done() const { return at_ >= sizes_.size(); }
  // Loads the next few glyphs; true when the text that waited for them may now be laid out.
  bool step(FontLibrary& fonts);
  // Glyphs loaded ahead so far, over every size.
  std::size_t warmed() const { return warmed_; }

 private:
  struct Size {
    float size;          // the layout size, measured at
    int pixels;          // the drawing size, rendered at
    std::string glyphs;  // the first text's own first, then the rest, most used first
    std::size_t own;     // how many are the first text's
    std::size_t next = 0;
  };
  std::vector<Size> sizes_;  // every size met, in the order they are warmed
  std::size_t at_ = 0;       // the first not done
  std::size_t warmed_ = 0;
};

}  // namespace sk
