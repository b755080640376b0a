// Writes stand-in files: a picture with its name written on it (JPEG for .jpg names,
// PNG with an alpha channel otherwise) through SDL2_image's writers, and a sound as a
// WAV tone, whatever its name's extension (SDL_mixer reads a file by its content).
#pragma once

#include <string>

namespace sk::standin {

// True for the names written as JPEG (.jpg, .jpeg, in any case).
bool isJpeg(const std::string& name);

// A picture of w x h pixels for the game file `name` at path; false with why.
bool writePicture(const std::string& path, const std::string& name, int w, int h,
                  const std::string& fontPath, std::string& why);

// A 16-bit stereo 44.1 kHz tone of ms milliseconds, its pitch taken from the name.
bool writeTone(const std::string& path, const std::string& name, int ms, std::string& why);

}  // namespace sk::standin
