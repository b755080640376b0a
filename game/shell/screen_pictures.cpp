// Looks a screen up in the recorded table of every screen's pictures.
#include "game/shell/screen_pictures.h"

#include <algorithm>

namespace sk::game {

std::vector<std::string> screenPictures(std::string_view screen) {
  const std::span<const ScreenPicture> table = screenPictureTable();
  auto [first, last] = std::equal_range(
      table.begin(), table.end(), ScreenPicture{screen, {}},
      [](const ScreenPicture& a, const ScreenPicture& b) { return a.screen < b.screen; });
  std::vector<std::string> files;
  for (auto it = first; it != last; ++it) files.emplace_back(it->file);
  return files;
}

}  // namespace sk::game
