// The map-area table: each area's scenes (a place and its close-ups, not always
// consecutive numbers) and the two start positions that put the marker on its spot.
#include "game/aids/mapareas.h"

#include <algorithm>

namespace sk::game::aids {

namespace {

constexpr MapArea kMapAreas[] = {
    {1, {1, 2, 3}, {512, -192}, {168, 143}},
    {2, {4, 5, 6, 7}, {512, -64}, {168, 143}},
    {3, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {512, 67}, {168, 143}},
    {4, {19, 20, 21}, {512, 201}, {168, 143}},
    {5, {22, 23, 24, 25}, {512, 337}, {168, 143}},
    {6, {26, 27, 28}, {512, 471}, {168, 143}},
    {7, {29, 31, 32, 33, 34, 35, 36, 41}, {399, 484}, {240, 156}},
    {8, {30, 37, 38, 39, 40}, {399, 350}, {240, 156}},
    {9, {42, 43, 44, 45, 46}, {328, 131}, {240, 156}},
    {10, {47, 48, 49, 50, 51}, {328, 0}, {240, 156}},
    {11, {52, 55, 56, 57, 58}, {328, -131}, {240, 156}},
    {12, {53, 59, 60, 61, 62}, {145, -131}, {240, 156}},
    {13, {54, 63, 64, 65, 66, 67, 68, 69}, {145, 0}, {240, 156}},
    {14, {70, 71, 72, 73, 74, 75}, {83, 214}, {240, 156}},
    {15, {76, 77, 79}, {83, 350}, {240, 156}},
    {16, {78, 80, 82}, {83, 484}, {240, 156}},
    {17, {81, 84, 85, 86}, {-32, 484}, {305, 156}},
    {18, {83, 87, 88}, {-32, 350}, {305, 156}},
    {19, {89, 90, 91, 92, 93, 94}, {-32, 214}, {305, 156}},
};

}  // namespace

std::span<const MapArea> mapareas() { return kMapAreas; }

const MapArea* mapareaOf(int number) {
  if (number <= 0) return nullptr;  // 0 pads the scene lists
  for (const MapArea& a : kMapAreas)
    if (std::find(a.scenes.begin(), a.scenes.end(), number) != a.scenes.end()) return &a;
  return nullptr;
}

MapPoint markerSpot(const MapArea& area) {
  return {area.marker.x - area.map.x + kMapSize / 2, area.marker.y - area.map.y + kMapSize / 2};
}

}  // namespace sk::game::aids
