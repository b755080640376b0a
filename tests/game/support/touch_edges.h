// Where two touch areas of a scene meet or overlap: a point either side of every edge that
// borders another area, and which area answers there. The areas are written by the test
// as literal boxes in creation order (a later one lies above), never read from the scene.
// A scene is probed in a state given by its stored keys, the tall layout, and what the
// player does first; an area the state has taken away stays in the table, marked off, so
// that what lay beneath it must answer there.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/firstarea/firstarea_fixture.h"

namespace sk::game::testing {

// One touch area: its size and centre.
struct Area {
  const char* name;
  float w, h, x, y;
  bool off = false;  // gone in this state: it answers nowhere
  float left() const { return x - w / 2; }
  float right() const { return x + w / 2; }
  float top() const { return y - h / 2; }
  float bottom() const { return y + h / 2; }
  bool holds(float px, float py) const { return px > left() && px < right() && py > top() && py < bottom(); }
};

struct EdgeScene {
  const char* name;
  const char* scene;
  Stored stored;
  std::vector<Area> areas;  // in creation order
  bool tall = false;
  // Run once the scene is entered and settled, before the probes.
  std::function<void(AreaGame&)> act = {};
  // The areas are the HUD's, above every scene, rather than the scene's own.
  bool hud = false;
};

inline std::ostream& operator<<(std::ostream& os, const EdgeScene& s) { return os << s.name; }

// A probe: the point and the area expected to answer (null: none of the scene's areas).
struct Probe {
  float x, y;
  const Area* expected;
  std::string where;
};

// Points 1.5 either side of each edge of one area that borders another, at the middle of
// the stretch the two share, and the middle of their overlap; the expected answer is the
// last listed area holding the point.
inline std::vector<Probe> edgeProbes(const std::vector<Area>& areas) {
  std::vector<Probe> out;
  auto topmost = [&](float px, float py) -> const Area* {
    const Area* top = nullptr;
    for (const Area& a : areas)
      if (!a.off && a.holds(px, py)) top = &a;
    return top;
  };
  // A point right on another area's edge would be a tie; such a probe is left out.
  auto onAnEdge = [&](float px, float py) {
    for (const Area& a : areas)
      for (float e : {a.left() - px, a.right() - px, a.top() - py, a.bottom() - py})
        if (std::fabs(e) < 0.1f) return true;
    return false;
  };
  auto add = [&](float px, float py, std::string where) {
    if (!onAnEdge(px, py)) out.push_back({px, py, topmost(px, py), std::move(where)});
  };
  constexpr float d = 1.5f;
  for (const Area& a : areas)
    for (const Area& b : areas) {
      if (&a == &b) continue;
      const float x0 = std::max(a.left(), b.left()), x1 = std::min(a.right(), b.right());
      const float y0 = std::max(a.top(), b.top()), y1 = std::min(a.bottom(), b.bottom());
      if (x0 > x1 || y0 > y1) continue;  // apart
      // Where they overlap, however thin the strip, the later one answers.
      if (&a < &b && x1 > x0 && y1 > y0)
        add((x0 + x1) / 2, (y0 + y1) / 2, std::string(a.name) + " under " + b.name);
      // a's vertical edges within b's rows, and its horizontal edges within b's columns.
      for (float ex : {a.left(), a.right()})
        if (ex >= b.left() && ex <= b.right() && y1 - y0 > 2 * d) {
          const float my = std::round((y0 + y1) / 2);
          for (float px : {ex - d, ex + d})
            add(px, my, std::string(a.name) + " x-edge by " + b.name);
        }
      for (float ey : {a.top(), a.bottom()})
        if (ey >= b.top() && ey <= b.bottom() && x1 - x0 > 2 * d) {
          const float mx = std::round((x0 + x1) / 2);
          for (float py : {ey - d, ey + d})
            add(mx, py, std::string(a.name) + " y-edge by " + b.name);
        }
    }
  return out;
}

// The topmost object under the point that has a handler, as touch delivery finds it.
inline DisplayObject* answerAt(AreaGame& g, float x, float y) {
  for (const ObjectRef& o : g.engine().stage().objectsAt(x, y))
    if (o->listener) return o.get();
  return nullptr;
}

inline bool inView(AreaGame& g, const DisplayObject* o) {
  for (const DisplayObject* p = o; p; p = p->parent())
    if (p == &g.view()) return true;
  return false;
}

// The object's box on the stage (groups only move what they hold here).
inline Area boxOf(const DisplayObject& o) {
  float x = o.x, y = o.y;
  for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
    x += p->x;
    y += p->y;
  }
  return {"", o.width(), o.height(), x, y};
}

inline bool sameBox(const Area& a, const Area& b) {
  constexpr float e = 0.01f;
  return std::fabs(a.w - b.w) < e && std::fabs(a.h - b.h) < e && std::fabs(a.x - b.x) < e && std::fabs(a.y - b.y) < e;
}

// Checks every probe of the scene; a point under the HUD is left out, unless the areas
// are the HUD's own.
inline void checkEdges(AreaGame& g, const EdgeScene& s) {
  const auto probes = edgeProbes(s.areas);
  ASSERT_FALSE(probes.empty()) << "no two areas meet in " << s.name;
  int looked = 0;
  for (const Probe& p : probes) {
    DisplayObject* got = answerAt(g, p.x, p.y);
    if (got && !s.hud && !inView(g, got)) continue;
    ++looked;
    std::ostringstream at;
    at << p.where << " at " << p.x << "," << p.y;
    if (!p.expected) {
      if (got) {
        for (const Area& a : s.areas) {
          EXPECT_FALSE(sameBox(boxOf(*got), a)) << at.str() << ": " << a.name << " answers";
        }
      }
      continue;
    }
    ASSERT_NE(got, nullptr) << at.str() << ": nothing answers, " << p.expected->name << " should";
    const Area b = boxOf(*got);
    EXPECT_TRUE(sameBox(b, *p.expected)) << at.str() << ": want " << p.expected->name << ", got " << b.w << "x" << b.h
                                          << " at " << b.x << "," << b.y;
  }
  EXPECT_GT(looked, 0) << "every point of " << s.name << " lies under the HUD";
}

// The table test of every area: each area's file instantiates it with its scenes
// (touch_edges_test.cpp holds the one test body).
class TouchEdges : public ::testing::TestWithParam<EdgeScene> {};

}  // namespace sk::game::testing
