// Scene change cost: 1000 changes between two fixture screens, each building a
// background, 40 pictures, 20 hotspots and a few tweens, then one frame. The 400 ms the
// game waits by design is not part of it: only the change itself and its frame count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "engine/runtime/engine.h"

namespace {

struct Fixture : sk::Scene {
  sk::Engine& e;
  explicit Fixture(sk::Engine& e) : e(e) {}
  void create() override {
    auto bg = e.stage().newImage(&view(), "images/benchbg.jpg", 480, 320);
    bg->x = 240, bg->y = 160;
    for (int i = 0; i < 40; ++i) {
      auto img = e.stage().newImage(&view(), "images/bench" + std::to_string(i % 8) + ".png", 64, 64);
      img->x = float(i * 11 % 480), img->y = float(i * 7 % 320);
      if (i % 4 == 0) e.time().tween(img, {.alpha = 0.f}, {.time = sk::ms(400)});
    }
    for (int i = 0; i < 20; ++i) {
      auto hs = e.stage().newRect(&view(), float(i * 20), 100, 30, 30);
      hs->visible = false, hs->hitTestable = true;
      hs->listener = [](sk::DisplayObject&, const sk::TouchEvent&) { return true; };
    }
    e.time().after(sk::ms(400), [] {});
  }
};

}  // namespace

int main() {
  sk::Options o;
  o.headless = true;
  o.echoConsole = false;
  sk::Engine e(o);
  for (const char* n : {"a", "b"}) e.scenes().add(n, [&e] { return std::make_unique<Fixture>(e); });
  std::vector<double> us;
  us.reserve(1000);
  for (int i = 0; i < 1000; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    e.scenes().gotoScene(i % 2 ? "a" : "b");
    e.step();
    auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(us.begin(), us.end());
  std::printf("scene change: median %.1f us, worst %.1f us over %zu changes\n", us[us.size() / 2],
              us.back(), us.size());
  // The worst of a thousand is the machine's: another process taking the core shows there.
  bench::Targets targets;
  targets.atMost("a change and its frame, median ms", us[us.size() / 2] / 1000, 1.0);
  return targets.finish();
}
