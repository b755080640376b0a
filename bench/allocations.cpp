// Heap allocations a frame through the real window loop (runSdlLoop, paced at 30 a second)
// in play on the stand-in pack: the title screen with its pulse, the bridge altar with two
// shards sparkling, a stone face's line shown, and the steady frames after a scene change.
// Every malloc, calloc, realloc and new on the main thread is counted and put down to
// whoever asked; then a plain SDL2 loop in the same window presents each of those frames
// again, as a picture, for the floor that SDL, the driver and X11 allocate on their own.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "bench.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/store/store.h"
#include "game/shell/game.h"
#include "sk_source_dir.h"

namespace fs = std::filesystem;
using namespace sk;

namespace {

constexpr int kSettleFrames = 45;  // after a change is done: the fade-in and the lock's release
constexpr int kTitleSettleFrames = 200;  // the title's opening: logo, maker's name, cards
constexpr int kCountedFrames = 150;
constexpr std::uint64_t kSeed = 20240611;

struct Scenario {
  const char* name;
  std::function<void(game::Game&)> begin;  // what leads to it
  int settle = kSettleFrames;
  // Figures over the counted frames.
  int frames = 0;
  alloc::Tally thread, bySource[alloc::kSources];
  SDL_Surface* picture = nullptr;  // the last counted frame, for the plain loop
  alloc::Tally plain;
  int plainFrames = 0;
};

// What the window shows now, read back (the renderer keeps the presented frame).
SDL_Surface* readBack(SDL_Renderer* sdl) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderSetLogicalSize(sdl, 0, 0);  // the whole window, letterbox and all
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_RenderSetLogicalSize(sdl, int(Stage::kWidth), int(Stage::kHeight));
  return s;
}

SDL_Renderer* windowRenderer() {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id))
      if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
  return nullptr;
}

// The game in its window: each scenario is begun, left to settle, then counted.
void playScenarios(game::Game& g, std::vector<Scenario>& scenarios) {
  Engine& e = g.engine();
  long steps = 0;
  e.setAfterStep([&steps] { ++steps; });
  std::size_t at = 0;
  enum class Phase { Begin, Settle, Count } phase = Phase::Begin;
  long mark = 0;
  runSdlLoop(e, [&] {
    if (at == scenarios.size()) return true;
    Scenario& s = scenarios[at];
    switch (phase) {
      case Phase::Begin:
        if (s.begin) s.begin(g);
        phase = Phase::Settle, mark = steps;
        break;
      case Phase::Settle:
        if (g.busy() || e.scenes().changing()) mark = steps;
        if (steps - mark >= s.settle) {
          phase = Phase::Count, mark = steps;
          alloc::start();
        }
        break;
      case Phase::Count:
        if (steps - mark < kCountedFrames) break;
        alloc::stop();
        s.frames = int(steps - mark);
        s.thread = alloc::mine();
        for (int k = 0; k < alloc::kSources; ++k) s.bySource[k] = alloc::bySource(k);
        std::printf("%s: %.2f allocations a frame (%.2f of them new) on the main thread\n", s.name,
                    double(s.thread.calls) / s.frames, double(s.thread.news) / s.frames);
        for (int k = 0; k < alloc::kSources; ++k) {
          std::printf("  %-22s %.2f a frame (%.2f new)\n", alloc::sourceName(k),
                      double(s.bySource[k].calls) / s.frames, double(s.bySource[k].news) / s.frames);
          if (k != alloc::kDriver) alloc::printStacks(k, s.frames, 10, 6);
        }
        if (SDL_Renderer* r = windowRenderer()) s.picture = readBack(r);
        ++at, phase = Phase::Begin;
        break;
    }
    return false;
  });
  e.setAfterStep({});
}

// A plain SDL2 loop in the same kind of window, paced the same way, presenting `picture`
// every frame: what SDL, the driver and X11 allocate without the game.
void plainLoop(const Options& opts, Console& console, Scenario& s) {
  SdlWindow win(opts, console);
  if (!win.ok() || !s.picture) return;
  SDL_Renderer* sdl = win.renderer();
  SDL_RenderSetLogicalSize(sdl, 0, 0);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, s.picture);
  auto frame = [&] {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, tex, nullptr, nullptr);
    SDL_RenderFlush(sdl);
    SDL_RenderPresent(sdl);
  };
  const Uint64 start = SDL_GetTicks64();
  auto run = [&](int frames, bool count) {
    if (count) alloc::start();
    for (int done = 0; done < frames;) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
      }
      const Uint64 due = (SDL_GetTicks64() - start) * 30 / 1000;
      if (due > Uint64(s.plainFrames + done)) {
        frame();
        ++done;
      } else {
        SDL_WaitEventTimeout(nullptr, 1);
      }
    }
    if (count) alloc::stop();
  };
  run(kSettleFrames, false);
  s.plainFrames = kSettleFrames;
  run(kCountedFrames, true);
  s.plain = alloc::mine();
  s.plainFrames = kCountedFrames;
  SDL_DestroyTexture(tex);
}

}  // namespace

int main() {
  const std::string pack = bench::standinPack("allocations");
  if (pack.empty()) return 1;
  Options o;
  o.echoConsole = false;
  o.assets = pack;
  o.seed = kSeed;
  o.configPath = SK_SOURCE_DIR "/config/shardkeep.ini";
  char tmpl[] = "/tmp/shardkeep-allocations-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  o.dataDir = tmpl;
  {
    // Two shards on the altar, and the cathedral's face awake at its third line.
    Console quiet;
    quiet.setEcho(false);
    auto store = Store::open(o.dataDir, "settings", quiet);
    store->set("shardstrengthplaced", 1);
    store->set("shardspiritplaced", 1);
    store->set("telvonusactivated", 1);
    store->set("diagstonetelvonus", 3);
    store->saveAndWait();
  }
  auto go = [](const char* screen) {
    return [screen](game::Game& g) { g.gotoScreen(screen); };
  };
  std::vector<Scenario> scenarios = {
      {"the title screen, pulsing", {}, kTitleSettleFrames},
      {"the bridge altar, two shards", go("bridgealtar")},
      {"a stone face's line shown", go("cathedralface")},
      {"after a change, kingdom bridge", go("kingdombridge")},
  };
  bench::Targets targets;
  int rc = 1;
  {
    game::Game g(o);
    g.start();
    std::printf("allocations: through the window loop on %s, %d frames each after %d settled"
                " (%d on the title); then a plain SDL2 loop presenting the same frames\n",
                pack.c_str(), kCountedFrames, kSettleFrames, kTitleSettleFrames);
    playScenarios(g, scenarios);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      for (Scenario& s : scenarios) plainLoop(o, g.engine().console(), s);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::printf("\n%-32s %14s %14s %14s\n", "a frame, main thread", "window loop", "plain loop",
                "game + engine");
    for (const Scenario& s : scenarios) {
      if (s.frames == 0) {
        targets.check(std::string(s.name) + " measured", false);
        continue;
      }
      const double own = double(s.bySource[alloc::kOwn].calls + s.bySource[alloc::kThrough].calls) /
                         s.frames;
      std::printf("%-32s %14.2f %14.2f %14.2f\n", s.name, double(s.thread.calls) / s.frames,
                  s.plainFrames ? double(s.plain.calls) / s.plainFrames : -1.0, own);
      targets.atMost(std::string("allocations a frame from the game and engine, ") + s.name, own, 0);
      if (s.picture) SDL_FreeSurface(s.picture);
    }
    rc = targets.finish();
  }
  std::error_code ec;
  fs::remove_all(o.dataDir, ec);
  return rc;
}
