// A game for the HUD tests: scene 2 and the hint screen replaced by probes whose one
// hotspot covers the whole screen beneath the HUD and counts the taps that reach it,
// and a snapshot of the HUD as start-up leaves it, taken as the first screen is made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud/hud.h"
#include "game/shell/scene.h"
#include "tests/game/support/game_harness.h"

namespace sk::game::testing {

// One HUD object as a table row sees it.
struct Seen {
  std::string name;
  DisplayObject::Kind kind;
  std::string file;  // pictures
  std::string text;  // texts
  float size = 0;    // texts
  float w = 0, h = 0, x = 0, y = 0, alpha = 0;
  bool visible = false, hitTestable = false, listens = false;
  Color fill;  // rectangles
};

inline std::vector<Seen> seeHud(Engine& engine) {
  std::vector<Seen> out;
  for (const ObjectRef& o : engine.stage().topLayer()->children()) {
    Seen s{o->name, o->kind};
    s.x = o->x, s.y = o->y, s.alpha = o->alpha;
    s.visible = o->visible, s.hitTestable = o->hitTestable, s.listens = static_cast<bool>(o->listener);
    if (auto* img = dynamic_cast<Image*>(o.get())) s.file = img->file, s.w = img->w, s.h = img->h;
    if (auto* r = dynamic_cast<Rect*>(o.get())) s.w = r->w, s.h = r->h, s.fill = r->fill;
    if (auto* t = dynamic_cast<Text*>(o.get())) s.text = t->text, s.size = t->size, s.fill = t->color;
    out.push_back(s);
  }
  return out;
}

// A screen whose whole area is one hotspot that counts the taps reaching it.
template <class Base>
class Probe : public Base {
 public:
  Probe(Game& game, std::string_view name, int& taps) : Base(game, name), taps_(taps) {}

 protected:
  void build() override {
    this->background("images/probebg.jpg");
    this->hotspot(240, 160, 480, 320, [this](const TouchEvent&) { ++taps_; });
  }

 private:
  int& taps_;
};

inline constexpr const char* kProbeScene = "liongate";  // game scene 2
inline constexpr const char* kOtherScene = "woodbridge";  // game scene 4, a plain stand-in
inline constexpr const char* kProbeScreen = "hints";

inline Launch tallScreen(Launch l = {}) {
  l.deviceModel = "iPhone5,2";
  l.screenHeight = 1136;
  return l;
}

class HudGame {
 public:
  explicit HudGame(Launch launch = {}) : h_(withoutStart(launch)) {
    h_.game().screens().add(kProbeScene, [this](Game& g) -> std::unique_ptr<Scene> {
      return std::make_unique<Probe<GameScene>>(g, kProbeScene, sceneTaps);
    });
    h_.game().screens().add(kProbeScreen, [this](Game& g) -> std::unique_ptr<Scene> {
      return std::make_unique<Probe<ScreenScene>>(g, kProbeScreen, screenTaps);
    });
    // The first screen's factory runs right after the HUD's start-up steps.
    const ScreenFactory first = *h_.game().screens().find("titlestart");
    h_.game().screens().add("titlestart", [this, first](Game& g) {
      atStartUp = seeHud(g.engine());
      return first(g);
    });
    h_.start();
  }

  GameHarness& h() { return h_; }
  Game& game() { return h_.game(); }
  State& state() { return h_.state(); }
  Hud& hud() { return h_.state().hud; }
  Image& icon(Item i) { return *hud().icon(i); }

  // Into the probe game scene, settled (lock free, cover clear).
  void enterProbe() { ASSERT_TRUE(h_.goTo(kProbeScene)); }
  void tapIcon(Item i) { h_.tap(icon(i).x, icon(i).y); }
  // Plays whose file is `file` since audio event `from`.
  std::vector<AudioEvent> plays(std::size_t from, const std::string& file) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : h_.eventsSince(from, AudioEvent::Kind::Play))
      if (e.file == file) out.push_back(e);
    return out;
  }
  std::size_t mark() { return h_.audio().events().size(); }
  Micros now() { return h_.engine().time().now(); }
  // Runs frames until `after` ms past t0 (waits do not add up their overshoots).
  void until(Micros t0, int after) { h_.engine().advance(t0 + ms(after) - now()); }

  int sceneTaps = 0, screenTaps = 0;
  std::vector<Seen> atStartUp;

 private:
  static Launch withoutStart(Launch l) {
    l.start = false;
    return l;
  }
  GameHarness h_;
};

inline std::int64_t number(const std::optional<StoreValue>& v) {
  return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -999;
}

inline std::string text(const std::optional<StoreValue>& v) {
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "(not a text)";
}

}  // namespace sk::game::testing
