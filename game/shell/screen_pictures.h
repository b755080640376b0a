// The pictures each screen makes ready (backgrounds, clip frames, pictures it shows later,
// particle images), known before the screen is made so that a change of screen can start
// decoding them as it is asked for. The table is recorded by the stand-in census.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sk::game {

struct ScreenPicture {
  std::string_view screen, file;
  bool atOnce = false;  // drawn in the screen's first frame
};

// Every row, sorted by screen, then those drawn at once first, then by file
// (game/shell/screen_pictures_table.cpp, written by the screen-pictures tool; a test keeps
// it in step with the code).
std::span<const ScreenPicture> screenPictureTable();

// The files of one screen's pictures, those its first frame draws first; none for a
// screen the table does not know.
std::vector<std::string> screenPictures(std::string_view screen);

}  // namespace sk::game
