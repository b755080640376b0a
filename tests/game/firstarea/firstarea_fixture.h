// A game for the first area's tests: a store seeded before launch, the way into a scene,
// and what a test looks at there: the pictures of the scene's view by file, the plays
// of a sound, the emitters and the registries. Leans on the shared game harness.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particles.h"
#include "game/shell/game.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {

using Stored = std::map<std::string, StoreValue>;

inline Launch seeded(Stored stored, bool tall = false) {
  Launch l;
  l.stored = std::move(stored);
  if (tall) {
    l.deviceModel = "iPhone5,2";
    l.screenHeight = 1136;
  }
  return l;
}

class AreaGame {
 public:
  explicit AreaGame(Stored stored = {}, bool tall = false) : h_(seeded(std::move(stored), tall)) {}

  GameHarness& h() { return h_; }
  Game& game() { return h_.game(); }
  Engine& engine() { return h_.engine(); }
  State& state() { return h_.state(); }

  // Into `scene`, settled: the lock is free and the cover clear.
  void enter(const std::string& scene) { ASSERT_TRUE(h_.goTo(scene)) << scene; }
  Group& view() { return engine().scenes().current()->view(); }

  // Every object of the current view (groups searched too) made from `file`.
  std::vector<std::shared_ptr<DisplayObject>> all(const std::string& file) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    std::function<void(const Group&)> walk = [&](const Group& g) {
      for (const ObjectRef& o : g.children()) {
        if (auto* img = dynamic_cast<Image*>(o.get()); img && img->file == file) out.push_back(o);
        if (auto* sub = dynamic_cast<Group*>(o.get())) walk(*sub);
      }
    };
    walk(view());
    return out;
  }
  // The one picture of the view made from `file` (not a clip's frame).
  std::shared_ptr<Image> picture(const std::string& file) {
    for (const auto& o : all(file))
      if (o->parent() == &view()) return std::static_pointer_cast<Image>(o);
    ADD_FAILURE() << "no picture " << file;
    return std::make_shared<Image>(file, 0, 0);
  }
  bool drawn(const std::string& file) {
    for (const auto& o : all(file))
      if (o->drawn()) return true;
    return false;
  }

  void tap(float x, float y) { h_.tap(x, y); }
  void back() { tap(state().hud.backtouch->x, state().hud.backtouch->y); }
  void tapIcon(Item i) { tap(state().hud.icon(i)->x, state().hud.icon(i)->y); }

  std::size_t mark() { return h_.audio().events().size(); }
  std::vector<AudioEvent> plays(std::size_t from, const std::string& file) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : h_.eventsSince(from, AudioEvent::Kind::Play))
      if (e.file == file) out.push_back(e);
    return out;
  }

  Micros now() { return engine().time().now(); }
  // Runs frames until `after` ms past t0 (so waits do not add up their overshoots).
  void until(Micros t0, int after) { engine().advance(t0 + ms(after) - now()); }

  bool running(const std::string& emitter) {
    auto e = engine().particles().get(emitter);
    return e && e->running();
  }
  bool pending(Registry r, const std::string& name) {
    TaskHandle t = game().stash(r).get(name);
    return t && t->pending();
  }

 private:
  GameHarness h_;
};

// Fills the ten slots with items of later areas, each held.
inline Stored withFullBar(Stored s) {
  for (int k = 1; k <= kSlotCount; ++k) {
    const std::string id(kItems[static_cast<std::size_t>(19 + k)].id);
    s["items[" + std::to_string(k) + "]"] = id;
    s[id + "pickup"] = 1;
    s[id + "remove"] = 1;
  }
  return s;
}

// What a number or an item identifier looks like in the store, for comparisons with saved().
inline StoreValue storedNumber(std::int64_t v) { return StoreValue(v); }
inline StoreValue storedId(const char* id) { return StoreValue(std::string(id)); }

}  // namespace sk::game::testing
