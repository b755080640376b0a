// Where the bar's item icons meet: ten held items on their slots, 33 points apart, each
// icon 34 wide, so neighbours overlap by a point and the icon made later (in catalogue
// order) answers there. The icons move with the slots that hold them and with the tall
// layout, so the bar is probed full in either order of the catalogue, regular and tall.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/case_name.h"
#include "tests/game/support/save_format.h"
#include "tests/game/support/touch_edges.h"

namespace sk::game::testing {
namespace {

// Slot k holds catalogue item first + k - 1, or first + 10 - k when reversed; the areas
// are listed in the icons' creation order, the catalogue's.
EdgeScene fullBar(const char* name, std::size_t first, bool reversed, bool tall) {
  Stored stored;
  std::vector<Area> icons;
  for (std::size_t i = first; i < first + 10; ++i) {
    const int slot = reversed ? static_cast<int>(first + 10 - i) : static_cast<int>(i - first + 1);
    stored[slotName(slot)] = StoreValue(std::string(kCatalogue[i]));
    stored[std::string(kCatalogue[i]) + "pickup"] = StoreValue(std::int64_t{1});
    stored[std::string(kCatalogue[i]) + "remove"] = StoreValue(std::int64_t{1});
    icons.push_back({kCatalogue[i], 34, 37, 97.0f + 33.0f * static_cast<float>(slot - 1), tall ? 275.0f : 300.0f});
  }
  return {name, "liongateafar", stored, icons, tall, {}, true};
}

INSTANTIATE_TEST_SUITE_P(Bar, TouchEdges,
                         ::testing::Values(fullBar("inCatalogueOrder", 0, false, false),
                                           fullBar("inReverseOrder", 30, true, false),
                                           fullBar("inCatalogueOrderTall", 12, false, true),
                                           fullBar("inReverseOrderTall", 34, true, true)),
                         CaseName());

}  // namespace
}  // namespace sk::game::testing
