// Text measurement and line breaking with one TrueType font, shared by layout and
// drawing so that what a test measures is what the player sees. Works without a window.
#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace sk {

class FontLibrary {
 public:
  explicit FontLibrary(std::string fontPath);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static std::string defaultPath();

  float lineWidth(const std::string& text, float size);
  float lineHeight(float size);
  // Breaks at spaces (and explicit newlines) so no line is wider than boxW.
  std::vector<std::string> wrap(const std::string& text, float size, float boxW);
  // Null when the font could not be opened: text is then measured approximately.
  TTF_Font* font(float size);
  bool available() { return font(12) != nullptr; }

 private:
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
  bool warned_ = false;
};

}  // namespace sk
