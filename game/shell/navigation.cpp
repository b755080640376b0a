// Lookups over the screen tables of navigation.h.
#include "game/shell/navigation.h"

#include <algorithm>

namespace sk::game {

std::optional<std::string_view> scenenumber(int number) {
  // Both ends are valid: the table holds 95 entries, so 94 is its last index.
  if (number < 0 || number > kGameSceneCount) return std::nullopt;
  return kSceneNumbers[static_cast<std::size_t>(number)];
}

int sceneNumberOf(std::string_view name) {
  // Starts at 1 so that `introone`, entry 0, gives 0 like any name that is not a game scene.
  for (int n = 1; n <= kGameSceneCount; ++n)
    if (kSceneNumbers[static_cast<std::size_t>(n)] == name) return n;
  return 0;
}

const BackRow* backrow(int number) {
  // Unused places in `from` hold 0, so without this check number 0 would match the first row and
  // lead to scene 1.
  if (number < 1) return nullptr;
  for (const BackRow& row : kBackTargets)
    if (std::find(row.from.begin(), row.from.end(), number) != row.from.end()) return &row;
  return nullptr;
}

std::optional<int> backtarget(int number, const Progress& p) {
  const BackRow* row = backrow(number);
  if (!row) return std::nullopt;
  if (row->counter) {
    const int at = p.*row->counter;
    // Scene 17 leads to 13 while its counter is 0 or 11; at 4 there is no target.
    if (at != row->quietAt[0] && at != row->quietAt[1]) return std::nullopt;
  }
  return row->to;
}

std::optional<ScreenInfo> screenInfo(std::string_view name) {
  // The name is taken from the tables, so the row never points into the caller's text.
  if (int n = sceneNumberOf(name))
    return ScreenInfo{kSceneNumbers[static_cast<std::size_t>(n)], ScreenKind::game, n, true};
  for (const ScreenInfo& s : kOtherScreens)
    if (s.name == name) return s;
  return std::nullopt;
}

std::vector<std::string_view> allScreens() {
  // Skips entry 0, since `introone` also stands in `kOtherScreens` and would be listed twice.
  std::vector<std::string_view> names(kSceneNumbers.begin() + 1, kSceneNumbers.end());
  for (const ScreenInfo& s : kOtherScreens) names.push_back(s.name);
  return names;
}

}  // namespace sk::game
