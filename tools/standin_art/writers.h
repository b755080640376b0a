// Writes stand-in files: a picture with its name written on it (JPEG for .jpg names,
// PNG with an alpha channel otherwise) through SDL2_image's writers, and a sound as a
// WAV tone, whatever its name's extension (SDL_mixer reads a file by its content).
#pragma once

#include <string>

namespace sk::standin {

// True for the names written as JPEG (.jpg, .jpeg, in any case).
bool isJpeg(const std::string& name);

// The pixels a picture is stored at: the w x h points it is drawn at times scale. The heavy
// pack stores art as it might come from an artist who never thought of memory: every JPEG
// at the full 960 x 640 screen, every PNG of at most 256 x 256 at exactly that. A clip's
// frame is drawn at its file's own size (ownSize), so it keeps the plain size: a bigger
// file would change what the screen shows, not only what it costs.
struct PixelSize {
  int w = 0, h = 0;
  bool operator==(const PixelSize&) const = default;
};
PixelSize storedSize(const std::string& name, float w, float h, double scale, bool heavy,
                     bool ownSize);

// A picture of w x h pixels for the game file `name` at path; false with why.
bool writePicture(const std::string& path, const std::string& name, int w, int h,
                  const std::string& fontPath, std::string& why);

// A 16-bit stereo 44.1 kHz tone of ms milliseconds, its pitch taken from the name.
bool writeTone(const std::string& path, const std::string& name, int ms, std::string& why);

}  // namespace sk::standin
