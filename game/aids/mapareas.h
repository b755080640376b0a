// `mapareas`: which of the 19 map areas each game scene lies in, and where the map
// picture and the you-are-here marker stand when the map is opened from that area,
// with the limits the map's drag keeps the picture within. Pure data; no engine.
#pragma once

#include <array>
#include <span>

namespace sk::game::aids {

struct MapPoint {
  float x = 0, y = 0;
};

struct MapArea {
  int area;                  // 1..19, the "scene N" of the hint texts
  std::array<int, 11> scenes;  // its game scene numbers; unused places hold 0
  MapPoint map;              // the map picture's centre when the screen is built
  MapPoint marker;           // the marker's centre then
};

// The map picture is 1024 x 1024; its centre stays where it still covers 480 x 320.
inline constexpr float kMapSize = 1024;
inline constexpr float kMapMinX = -32, kMapMaxX = 512;
inline constexpr float kMapMinY = -192, kMapMaxY = 512;

// Where both stand for a number no area holds (0 before any game scene).
inline constexpr MapPoint kMapStart{277, -158};
inline constexpr MapPoint kMarkerStart{243, 190};

// The table, in area order.
std::span<const MapArea> mapareas();
// The area holding game scene `number`; null for a number no area holds.
const MapArea* mapareaOf(int number);
// The point of the map picture the marker stands on, counted from its top-left corner.
MapPoint markerSpot(const MapArea& area);

}  // namespace sk::game::aids
