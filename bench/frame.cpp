// Frame cost at 960 x 640 with the accelerated renderer: a full-screen background, 60
// images of 64 x 64 (every third turned) and 600 live additive particles, drawn by the
// engine's own loop code, against a baseline that updates the same particles in a flat
// array and draws the same workload with plain SDL calls. Art is generated at start.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/display/asset_images.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"

namespace {

namespace fs = std::filesystem;
using namespace sk;
using Clock = std::chrono::steady_clock;

constexpr int kWarmupFrames = 90;  // 3 s: the particle population settles
constexpr int kFrames = 300;
constexpr int kImages = 60;
constexpr int kTints = 6;
constexpr int kPerTint = 100;  // 600 particles
constexpr float kParticleSize = 32;
constexpr float kLifeSeconds = 2;
constexpr Color kTintTable[kTints] = {{1, 0.6f, 0.6f, 1}, {0.6f, 1, 0.6f, 1}, {0.6f, 0.6f, 1, 1},
                                      {1, 1, 0.6f, 1},    {0.8f, 0.8f, 1, 1}, {1, 1, 1, 1}};

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void writePng(const fs::path& path, int w, int h, Uint32 (*shade)(SDL_PixelFormat*, int, int)) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = shade(s->format, x, y);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

void writeArt(const fs::path& dir) {
  fs::create_directories(dir / "images");
  writePng(dir / "images/bg.png", 480, 320, [](SDL_PixelFormat* f, int x, int y) {
    return SDL_MapRGBA(f, Uint8(x / 2), Uint8(y * 3 / 4), 90, 255);
  });
  writePng(dir / "images/tile.png", 64, 64, [](SDL_PixelFormat* f, int x, int y) {
    bool check = ((x / 8) + (y / 8)) % 2;
    return SDL_MapRGBA(f, check ? 220 : 120, 140, check ? 60 : 200, 255);
  });
  writePng(dir / "images/spark.png", 64, 64, [](SDL_PixelFormat* f, int x, int y) {
    float d = std::hypot(x - 31.5f, y - 31.5f) / 32;
    return SDL_MapRGBA(f, 255, 255, 255, Uint8(255 * std::max(0.f, 1 - d)));
  });
}

struct Figures {
  std::vector<double> cpu, render;
  double step = 0, submit = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double mean(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? 0 : s / double(v.size());
}

void print(const char* name, const Figures& f) {
  std::printf("%-9s cpu per frame: median %.3f ms, mean %.3f ms", name, median(f.cpu), mean(f.cpu));
  if (f.step > 0 || f.submit > 0)
    std::printf(" (update %.3f + draw calls %.3f)", f.step / kFrames, f.submit / kFrames);
  std::printf("\n%-9s rasterise+present per frame: median %.3f ms, mean %.3f ms\n", name,
              median(f.render), mean(f.render));
}

// The fixture scene through the engine: pictures in the scene layer, the particles from
// six emitters of the engine's particle service, one type per tint.
Figures runEngine(Engine& engine, SDL_Renderer* sdl) {
  Stage& stage = engine.stage();
  Group* scene = stage.sceneLayer().get();
  auto bg = stage.newImage(scene, "images/bg.png", 480, 320);
  bg->x = 240, bg->y = 160;
  for (int i = 0; i < kImages; ++i) {
    auto img = stage.newImage(scene, "images/tile.png", 64, 64);
    img->x = 24 + float(i % 10) * 48, img->y = 30 + float(i / 10) * 52;
    if (i % 3 == 0) img->rotation = 15 + float(i) * 5;
  }
  Particles& particles = engine.particles();
  for (int t = 0; t < kTints; ++t) {
    ParticleProps p;
    p.images = {"images/spark.png"};
    p.width = p.height = kParticleSize;
    p.speed = 20, p.speedVariation = 10, p.directionVariation = 180;
    p.rotationVariation = 180, p.rotationChange = 45;
    p.alpha = 0.5f, p.alphaVariation = 0.3f, p.fadeInSpeed = 1;
    p.fadeOutSpeed = -1, p.fadeOutDelay = ms(1000);
    p.scale = 0.75f, p.scaleVariation = 0.5f;
    p.blend = Blend::Add;
    p.tint = kTintTable[t];
    p.lifetime = ms(std::int64_t(kLifeSeconds * 1000));
    std::string name = "spark" + std::to_string(t);
    particles.newType(name, p);
    particles.newEmitter("E" + std::to_string(t), 80 + float(t) * 64, 160, 0, EmitterFlags{false, true});
    particles.attach("E" + std::to_string(t), name, kPerTint / kLifeSeconds, ms(99999999));
    particles.start("E" + std::to_string(t));
  }

  auto* images = dynamic_cast<AssetImages*>(stage.images());
  SdlRenderer renderer(sdl, *images, engine.fonts());
  FrameStats warm;
  for (int i = 0; i < kWarmupFrames; ++i) runFrame(engine, sdl, renderer, 1, warm);
  std::printf("engine    %zu live particles, %d draw calls per frame\n", particles.particleCount(),
              renderer.drawCalls());

  Figures f;
  for (int i = 0; i < kFrames; ++i) {
    FrameStats s;
    runFrame(engine, sdl, renderer, 1, s);
    f.cpu.push_back(s.engineMs());
    f.render.push_back(s.presentMs);
    f.step += s.stepMs;
    f.submit += s.submitMs;
  }
  return f;
}

// The same workload with no engine: one flat array, Euler steps, plain SDL calls.
struct FlatParticle {
  float x, y, vx, vy, rotation, spin, alpha0, alpha, scale, age;
  int tint;
};

Figures runBaseline(SDL_Renderer* sdl, const fs::path& dir) {
  SDL_Texture* bg = IMG_LoadTexture(sdl, (dir / "images/bg.png").c_str());
  SDL_Texture* tile = IMG_LoadTexture(sdl, (dir / "images/tile.png").c_str());
  SDL_Texture* spark = IMG_LoadTexture(sdl, (dir / "images/spark.png").c_str());
  for (SDL_Texture* t : {bg, tile, spark}) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(spark, SDL_BLENDMODE_ADD);

  std::mt19937_64 random(1);
  std::uniform_real_distribution<float> u(0, 1);
  std::vector<FlatParticle> ps(kTints * kPerTint);
  auto spawn = [&](FlatParticle& p, int i) {
    int t = i / kPerTint;
    float dir = (u(random) * 360 - 180) * 3.14159265f / 180, speed = 20 + (u(random) * 2 - 1) * 10;
    p = {80 + float(t) * 64, 160, std::sin(dir) * speed, -std::cos(dir) * speed,
         (u(random) * 2 - 1) * 180, 45, 0.5f + (u(random) * 2 - 1) * 0.3f, 0,
         0.75f + (u(random) * 2 - 1) * 0.5f, u(random) * kLifeSeconds, t};
  };
  for (int i = 0; i < int(ps.size()); ++i) spawn(ps[i], i);

  const float dt = 1.f / 30;
  auto frame = [&](Figures* f) {
    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < int(ps.size()); ++i) {
      FlatParticle& p = ps[i];
      p.age += dt;
      if (p.age >= kLifeSeconds) spawn(p, i), p.age = 0;
      p.x += p.vx * dt, p.y += p.vy * dt, p.rotation += p.spin * dt;
      float fade = p.age < 1 ? p.alpha0 + p.age : 1 - (p.age - 1);
      p.alpha = std::clamp(fade, 0.f, 1.f);
    }
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_FRect full{0, 0, 480, 320};
    SDL_RenderCopyF(sdl, bg, nullptr, &full);
    for (int i = 0; i < kImages; ++i) {
      SDL_FRect r{24 + float(i % 10) * 48 - 32, 30 + float(i / 10) * 52 - 32, 64, 64};
      if (i % 3 == 0)
        SDL_RenderCopyExF(sdl, tile, nullptr, &r, 15 + i * 5, nullptr, SDL_FLIP_NONE);
      else
        SDL_RenderCopyF(sdl, tile, nullptr, &r);
    }
    for (const FlatParticle& p : ps) {
      const Color& c = kTintTable[p.tint];
      SDL_SetTextureColorMod(spark, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255));
      SDL_SetTextureAlphaMod(spark, Uint8(p.alpha * 255));
      float s = kParticleSize * p.scale;
      SDL_FRect r{p.x - s / 2, p.y - s / 2, s, s};
      SDL_RenderCopyExF(sdl, spark, nullptr, &r, p.rotation, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl);
    double cpu = msSince(t0);
    Clock::time_point t1 = Clock::now();
    SDL_RenderPresent(sdl);
    if (f) {
      f->cpu.push_back(cpu);
      f->render.push_back(msSince(t1));
    }
  };
  for (int i = 0; i < kWarmupFrames; ++i) frame(nullptr);
  Figures f;
  for (int i = 0; i < kFrames; ++i) frame(&f);
  for (SDL_Texture* t : {bg, tile, spark}) SDL_DestroyTexture(t);
  return f;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bench_frame: SDL video failed: %s\n", SDL_GetError());
    return 1;
  }
  fs::path dir = fs::temp_directory_path() / ("sk-bench-frame-" + std::to_string(getpid()));
  writeArt(dir);

  Options opts;
  opts.headless = true;  // recorded audio; the bench paces nothing, it times each frame
  opts.assets = dir.string();
  opts.echoConsole = false;
  opts.windowW = 960, opts.windowH = 640;
  int rc = 1;
  {
    Engine engine(opts);
    SdlWindow win(opts, engine.console());
    if (win.ok()) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(win.renderer(), &info);
      std::printf("frame cost: %d x %d window, renderer \"%s\" on video driver \"%s\", %d frames\n",
                  opts.windowW, opts.windowH, info.name, SDL_GetCurrentVideoDriver(), kFrames);
      Figures e = runEngine(engine, win.renderer());
      Figures b = runBaseline(win.renderer(), dir);
      print("engine", e);
      print("baseline", b);
      double ratio = median(b.cpu) > 0 ? median(e.cpu) / median(b.cpu) : 0;
      std::printf("engine/baseline cpu ratio (medians): %.2f (target at most 1.50)\n", ratio);
      rc = 0;
    } else {
      for (const auto& line : engine.console().lines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  fs::remove_all(dir);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
