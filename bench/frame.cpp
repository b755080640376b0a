// Frame cost on the reference workload, in a 960 x 640 window over the 480 x 320 canvas:
// an opaque background, 60 blended sprites (every third turned) and 600 additive particles.
// Three variants, frame by frame in turn: the engine, plain SDL2 with the particles in one
// geometry call (the engine's own batching: the like-for-like comparison), and plain SDL2
// with one call a draw. Then heap allocations per frame, counted apart from the timing.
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
#include "alloc_count.h"
#include "bench.h"

namespace {

namespace fs = std::filesystem;
using namespace sk;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20240611;
constexpr int kFillSteps = 90;  // 3 s without drawing: the longest-lived class is full
constexpr int kWarmupFrames = 60;
constexpr int kFrames = 600;
constexpr int kAllocationFrames = 120;
constexpr int kSprites = 60;
constexpr float kSpriteSize = 64;
constexpr float kSpriteTurn = 30;
constexpr int kClasses = 6;  // particle classes: tint, spin, lifetime and place of emission
constexpr int kPerClass = 100;
constexpr float kParticleSize = 64;

// ---- the workload, drawn once from the seeded generator --------------------------------

double uniform(std::mt19937_64& r) { return double(r() >> 11) * 0x1.0p-53; }

struct SpritePlace {
  float x, y, rotation;
};

struct ParticleClass {
  float x, y;        // where it is emitted
  Color tint;        // 0.5 to 1 per channel
  float spin;        // degrees per second
  Micros lifetime;   // 1 to 3 s
  double rate;       // births per second, so the class keeps kPerClass alive
};

// The same props for every class but its tint, spin and lifetime.
ParticleProps propsOf(const ParticleClass& c) {
  ParticleProps p;
  p.images = {"images/soft.png"};
  p.width = p.height = kParticleSize;
  p.speed = 20, p.speedVariation = 20;  // up to 40 points a second
  p.directionVariation = 180;
  p.rotationVariation = 180, p.rotationChange = c.spin;
  p.alpha = 0.6f, p.alphaVariation = 0.4f;  // 0.2 to 1
  p.scale = 0.9f, p.scaleVariation = 0.6f;  // 0.3 to 1.5
  p.blend = Blend::Add;
  p.tint = c.tint;
  p.lifetime = c.lifetime;
  return p;
}

struct Workload {
  std::vector<SpritePlace> sprites;
  std::vector<ParticleClass> classes;
};

Workload makeWorkload() {
  std::mt19937_64 r(kSeed);
  Workload w;
  for (int i = 0; i < kSprites; ++i)
    w.sprites.push_back({float(32 + uniform(r) * 416), float(32 + uniform(r) * 256),
                         i % 3 == 0 ? kSpriteTurn : 0});
  for (int k = 0; k < kClasses; ++k) {
    ParticleClass c;
    c.x = float(60 + uniform(r) * 360), c.y = float(60 + uniform(r) * 200);
    c.tint = {float(0.5 + uniform(r) / 2), float(0.5 + uniform(r) / 2),
              float(0.5 + uniform(r) / 2), 1};
    c.spin = float(uniform(r) * 180 - 90);
    c.lifetime = ms(1000 + 400 * k);
    c.rate = float(kPerClass / (double(c.lifetime) * 1e-6));  // the engine takes a float
    w.classes.push_back(c);
  }
  return w;
}

// ---- art, generated at start ------------------------------------------------------------

template <class Shade>
void writePng(const fs::path& path, int w, int h, Uint32 format, Shade shade) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = shade(s->format, x, y);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

void writeArt(const fs::path& dir) {
  fs::create_directories(dir / "images");
  // No alpha channel: the background is opaque and is drawn without blending.
  writePng(dir / "images/bg.png", 960, 640, SDL_PIXELFORMAT_RGB888,
           [](SDL_PixelFormat* f, int x, int y) {
             return SDL_MapRGB(f, Uint8(x / 4), Uint8(y * 3 / 8), 90);
           });
  writePng(dir / "images/sprite.png", 128, 128, SDL_PIXELFORMAT_RGBA32,
           [](SDL_PixelFormat* f, int x, int y) {
             bool check = ((x / 16) + (y / 16)) % 2;
             bool edge = std::hypot(x - 63.5f, y - 63.5f) > 60;
             return SDL_MapRGBA(f, check ? 220 : 120, 140, check ? 60 : 200, edge ? 0 : 230);
           });
  writePng(dir / "images/soft.png", 64, 64, SDL_PIXELFORMAT_RGBA32,
           [](SDL_PixelFormat* f, int x, int y) {
             float d = std::max(0.f, 1 - std::hypot(x - 31.5f, y - 31.5f) / 32);
             return SDL_MapRGBA(f, 255, 255, 255, Uint8(std::lround(255 * d * d)));
           });
}

// ---- figures ------------------------------------------------------------------------------

struct Figures {
  const char* name;
  // Per frame, in ms: the particle update, the rest of the update, the draw calls, the
  // flush to the driver (together the CPU side), the present (with it, the whole frame).
  std::vector<double> particles, update, draw, flush, present, cpu, own, whole;
  double ownAllocations = 0, driverAllocations = 0;  // a frame, counted apart
  int drawCalls = 0;
  double checksum = 0;
  std::size_t live = 0;
};

using bench::median;

// A frame's cost split as the engine's loop splits it.
struct Timer {
  Clock::time_point t0 = Clock::now(), tStep = t0, tUpdate = t0;
  void stepped() { tStep = Clock::now(); }
  void updated() { tUpdate = Clock::now(); }
  void finish(SDL_Renderer* sdl, Figures* f) {
    const Clock::time_point tDraw = Clock::now();
    SDL_RenderFlush(sdl);
    const Clock::time_point tFlush = Clock::now();
    SDL_RenderPresent(sdl);
    const Clock::time_point tEnd = Clock::now();
    if (!f) return;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
      return std::chrono::duration<double, std::milli>(b - a).count();
    };
    f->update.push_back(ms(t0, tStep));
    f->particles.push_back(ms(tStep, tUpdate));
    f->draw.push_back(ms(tUpdate, tDraw));
    f->flush.push_back(ms(tDraw, tFlush));
    f->present.push_back(ms(tFlush, tEnd));
    f->own.push_back(ms(t0, tDraw));
    f->cpu.push_back(ms(t0, tFlush));
    f->whole.push_back(ms(t0, tEnd));
  }
};

void clear(SDL_Renderer* sdl) {
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
}

// ---- the engine ---------------------------------------------------------------------------

class EngineVariant {
 public:
  EngineVariant(Engine& engine, SDL_Renderer* sdl, const Workload& w)
      : engine_(engine), sdl_(sdl), renderer_(sdl, engine.images(), engine.fonts()) {
    Stage& stage = engine.stage();
    Group* scene = stage.sceneLayer().get();
    auto bg = stage.newImage(scene, "images/bg.png", 480, 320);
    bg->x = 240, bg->y = 160;
    for (const SpritePlace& s : w.sprites) {
      auto img = stage.newImage(scene, "images/sprite.png", kSpriteSize, kSpriteSize);
      img->x = s.x, img->y = s.y, img->rotation = s.rotation;
    }
    Particles& particles = engine.particles();
    for (int k = 0; k < kClasses; ++k) {
      const ParticleClass& c = w.classes[std::size_t(k)];
      const std::string type = "soft" + std::to_string(k), emitter = "E" + std::to_string(k);
      particles.newType(type, propsOf(c));
      particles.newEmitter(emitter, c.x, c.y, 0, EmitterFlags{false, true});
      particles.attach(emitter, type, float(c.rate), ms(999999999));  // for the whole run
      particles.start(emitter);
    }
    // Updated by the frame below, right after the step would have, so it can be timed.
    particles.setAutoUpdate(false);
  }

  void fill() { engine_.step(), updateParticles(); }
  void frame(Figures* f) {
    Timer t;
    engine_.step();
    t.stepped();
    updateParticles();
    t.updated();
    clear(sdl_);
    renderer_.draw(engine_.stage());
    t.finish(sdl_, f);
    if (f) f->drawCalls = renderer_.drawCalls();
  }
  void sum(Figures& f) const {
    f.checksum = 0;
    f.live = 0;
    for (int k = 0; k < kClasses; ++k)
      for (const Particle* p : engine_.particles().get("E" + std::to_string(k))->particles()) {
        f.checksum += double(p->cx) + 3.0 * p->cy + 7.0 * p->rotation + 11.0 * p->w;
        ++f.live;
      }
  }

 private:
  void updateParticles() { engine_.particles().updateNow(engine_.time().now()); }

  Engine& engine_;
  SDL_Renderer* sdl_;
  SdlRenderer renderer_;
};

// ---- plain SDL2 ---------------------------------------------------------------------------

// The same particles as plain code: births every 1/rate s from the first frame, each from
// eight draws of the generator, placed in closed form from its age, in a flat array.
struct FlatParticle {
  float x, y, dirX, dirY, speed, rotation0, alpha, scale;
  float cx, cy, w, rotation;
  Micros age;
};

struct FlatClass {
  ParticleClass c;
  std::vector<FlatParticle> live;
  Micros start = -1;
  std::int64_t next = 0;
};

float spread(float base, float variation, double u) { return base + variation * float(2 * u - 1); }

class PlainVariant {
 public:
  PlainVariant(SDL_Renderer* sdl, const fs::path& dir, const Workload& w, bool geometry)
      : sdl_(sdl), w_(w), geometry_(geometry), random_(kSeed) {
    bg_ = load(dir / "images/bg.png");
    sprite_ = load(dir / "images/sprite.png");
    soft_ = load(dir / "images/soft.png");
    SDL_SetTextureBlendMode(bg_, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(soft_, SDL_BLENDMODE_ADD);
    for (const ParticleClass& c : w.classes) {
      classes_.push_back({c, {}});
      classes_.back().live.reserve(kPerClass * 2);
    }
    vertices_.reserve(kClasses * kPerClass * 8);
    indices_.reserve(kClasses * kPerClass * 12);
  }
  ~PlainVariant() {
    for (SDL_Texture* t : {bg_, sprite_, soft_}) SDL_DestroyTexture(t);
  }

  void fill() { update(); }
  void frame(Figures* f) {
    Timer t;
    t.stepped();  // nothing but the particles to update
    update();
    t.updated();
    clear(sdl_);
    draw();
    t.finish(sdl_, f);
    if (f) f->drawCalls = calls_;
  }
  void sum(Figures& f) const {
    f.checksum = 0;
    f.live = 0;
    for (const FlatClass& k : classes_)
      for (const FlatParticle& p : k.live) {
        f.checksum += double(p.cx) + 3.0 * p.cy + 7.0 * p.rotation + 11.0 * p.w;
        ++f.live;
      }
  }

 private:
  // In the formats the engine gives its textures (32 bits, alpha first or none), so that
  // the driver samples and flushes the same texels alike for both.
  SDL_Texture* load(const fs::path& file) const {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) return nullptr;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(
        decoded, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(decoded);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }

  void place(FlatParticle& p, const ParticleClass& c) const {
    const float t = float(double(p.age) * 1e-6);
    const float dist = p.speed * t;
    p.cx = p.x + p.dirX * dist;
    p.cy = p.y + p.dirY * dist;
    p.rotation = p.rotation0 + c.spin * t;
    p.w = kParticleSize * p.scale;
  }

  void birth(FlatClass& k, Micros age) {
    double u[8];
    for (double& v : u) v = uniform(random_);
    if (age >= k.c.lifetime) return;
    const double dir = double(spread(0, 180, u[0])) * (M_PI / 180.0);
    FlatParticle p{};
    p.x = k.c.x, p.y = k.c.y;
    p.dirX = float(std::sin(dir)), p.dirY = float(-std::cos(dir));
    p.speed = spread(20, 20, u[1]);
    p.rotation0 = spread(0, 180, u[2]);
    p.alpha = std::clamp(spread(0.6f, 0.4f, u[3]), 0.f, 1.f);
    p.scale = std::max(0.f, spread(0.9f, 0.6f, u[4]));
    p.age = age;
    place(p, k.c);
    k.live.push_back(p);
  }

  void update() {
    const Micros last = frameTime(frame_), now = frameTime(++frame_);
    for (FlatClass& k : classes_) {
      std::erase_if(k.live, [&](FlatParticle& p) {
        p.age += now - last;
        if (p.age >= k.c.lifetime) return true;
        place(p, k.c);
        return false;
      });
      if (k.start < 0) k.start = now;
      for (;; ++k.next) {
        const Micros t = k.start + Micros(std::llround(double(k.next) * 1e6 / k.c.rate));
        if (t > now) break;
        birth(k, now - t);
      }
    }
  }

  void draw() {
    calls_ = 0;
    SDL_FRect full{0, 0, 480, 320};
    SDL_RenderCopyF(sdl_, bg_, nullptr, &full);
    ++calls_;
    for (const SpritePlace& s : w_.sprites) {
      SDL_FRect r{s.x - kSpriteSize / 2, s.y - kSpriteSize / 2, kSpriteSize, kSpriteSize};
      if (s.rotation != 0)
        SDL_RenderCopyExF(sdl_, sprite_, nullptr, &r, s.rotation, nullptr, SDL_FLIP_NONE);
      else
        SDL_RenderCopyF(sdl_, sprite_, nullptr, &r);
      ++calls_;
    }
    if (geometry_) {
      drawGeometry();
      return;
    }
    for (const FlatClass& k : classes_) {
      const Color& c = k.c.tint;
      for (const FlatParticle& p : k.live) {
        SDL_SetTextureColorMod(soft_, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255));
        SDL_SetTextureAlphaMod(soft_, Uint8(p.alpha * 255));
        SDL_FRect r{p.cx - p.w / 2, p.cy - p.w / 2, p.w, p.w};
        SDL_RenderCopyExF(sdl_, soft_, nullptr, &r, p.rotation, nullptr, SDL_FLIP_NONE);
        ++calls_;
      }
    }
  }

  void drawGeometry() {
    vertices_.clear();
    indices_.clear();
    for (const FlatClass& k : classes_) {
      const Color& c = k.c.tint;
      for (const FlatParticle& p : k.live) {
        const SDL_Color col{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                            Uint8(p.alpha * 255)};
        const float r = p.rotation * float(M_PI / 180), cs = std::cos(r), sn = std::sin(r);
        const float h = p.w / 2;
        const float corners[4][4] = {{-h, -h, 0, 0}, {h, -h, 1, 0}, {h, h, 1, 1}, {-h, h, 0, 1}};
        const int base = int(vertices_.size());
        for (const auto& q : corners)
          vertices_.push_back({{p.cx + q[0] * cs - q[1] * sn, p.cy + q[0] * sn + q[1] * cs},
                               col,
                               {q[2], q[3]}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
      }
    }
    SDL_SetTextureColorMod(soft_, 255, 255, 255);
    SDL_SetTextureAlphaMod(soft_, 255);
    SDL_RenderGeometry(sdl_, soft_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++calls_;
  }

  SDL_Renderer* sdl_;
  const Workload& w_;
  bool geometry_;
  std::mt19937_64 random_;
  SDL_Texture *bg_ = nullptr, *sprite_ = nullptr, *soft_ = nullptr;
  std::vector<FlatClass> classes_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::int64_t frame_ = 0;
  int calls_ = 0;
};

void print(const Figures& f) {
  std::printf("%-18s cpu side %.3f ms (update %.3f + particles %.3f + draw calls %.3f + flush"
              " %.3f), present %.3f, whole frame %.3f ms; %d draw calls; heap allocations a"
              " frame: %.2f its own, %.2f the driver's\n",
              f.name, median(f.cpu), median(f.update), median(f.particles), median(f.draw),
              median(f.flush), median(f.present), median(f.whole), f.drawCalls,
              f.ownAllocations, f.driverAllocations);
}

// Heap allocations a frame on the main thread over `frames` untimed frames (the stacks are
// taken as they happen, which would weigh on the timings), split by who asked.
template <class Variant>
void countAllocations(Variant& v, Figures& f, int frames) {
  alloc::start();
  for (int i = 0; i < frames; ++i) v.frame(nullptr);
  alloc::stop();
  f.ownAllocations = double(alloc::bySource(alloc::kOwn).calls +
                            alloc::bySource(alloc::kThrough).calls) / frames;
  f.driverAllocations = double(alloc::bySource(alloc::kDriver).calls) / frames;
  if (f.ownAllocations > 0) {
    std::printf("%s: allocations of its own, by stack:\n", f.name);
    for (int s : {alloc::kOwn, alloc::kThrough}) alloc::printStacks(s, frames, 8, 5);
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bench_frame: SDL video failed: %s\n", SDL_GetError());
    return 1;
  }
  fs::path dir = fs::temp_directory_path() / ("sk-bench-frame-" + std::to_string(getpid()));
  writeArt(dir);
  const Workload work = makeWorkload();

  Options opts;
  opts.headless = true;  // recorded audio; the bench paces nothing, it times each frame
  opts.assets = dir.string();
  opts.echoConsole = false;
  opts.windowW = 960, opts.windowH = 640;
  opts.seed = kSeed;
  int rc = 1;
  {
    Engine engine(opts);
    SdlWindow win(opts, engine.console());
    if (win.ok()) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(win.renderer(), &info);
      std::printf("frame: %d x %d window, renderer \"%s\" on video driver \"%s\", %d frames after"
                  " %d warm-up, medians\n",
                  opts.windowW, opts.windowH, info.name, SDL_GetCurrentVideoDriver(), kFrames,
                  kWarmupFrames);
      EngineVariant eng(engine, win.renderer(), work);
      PlainVariant batch(win.renderer(), dir, work, true), one(win.renderer(), dir, work, false);
      Figures fe{"engine"}, fb{"plain, geometry"}, fo{"plain, one a draw"};
      for (int i = 0; i < kFillSteps; ++i) eng.fill(), batch.fill(), one.fill();
      for (int i = 0; i < kWarmupFrames; ++i)
        eng.frame(nullptr), batch.frame(nullptr), one.frame(nullptr);
      // Interleaved, so a slow spell of the machine falls on all three alike, and each takes
      // each place in the turn as often: the driver's flush runs up to 2% longer or shorter
      // by which variant's frame came before it.
      for (int i = 0; i < kFrames; ++i) {
        switch (i % 3) {
          case 0: eng.frame(&fe), batch.frame(&fb), one.frame(&fo); break;
          case 1: batch.frame(&fb), one.frame(&fo), eng.frame(&fe); break;
          default: one.frame(&fo), eng.frame(&fe), batch.frame(&fb); break;
        }
      }
      eng.sum(fe), batch.sum(fb), one.sum(fo);
      const bool same = fe.live == fb.live && std::fabs(fe.checksum - fb.checksum) < 1e-3 * fe.live;
      std::printf("particles: %zu / %zu / %zu live; checksums %.4f / %.4f / %.4f (%s)\n", fe.live,
                  fb.live, fo.live, fe.checksum, fb.checksum, fo.checksum,
                  same ? "same work" : "DIFFERENT WORK");
      countAllocations(eng, fe, kAllocationFrames);
      countAllocations(batch, fb, kAllocationFrames);
      countAllocations(one, fo, kAllocationFrames);
      for (const Figures* f : {&fe, &fb, &fo}) print(*f);

      // Like for like: the plain variant that batches the particles as the engine does.
      // The flush, most of the CPU side, is the driver's, and moves by a few per cent.
      bench::Targets targets;
      targets.check("the same work", same);
      targets.atMost("cpu side, engine / plain geometry", median(fe.cpu) / median(fb.cpu), 1.0);
      targets.atMost("update + draw calls, engine / plain geometry",
                     median(fe.own) / median(fb.own), 1.2);
      targets.atMost("particle update, engine / plain", median(fe.particles) / median(fb.particles),
                     2.0);
      // The present is the rasteriser drawing the same pixels from the same batches; the
      // engine's can only be slower by drawing more (overdraw, a pass more). Between the
      // two plain variants, with different batches, it is shown beside for its spread.
      targets.atMost("present, engine / plain geometry", median(fe.present) / median(fb.present),
                     1.02);
      std::printf("%-52s %.3f / %.3f\n", "beside: present, plain one a draw / geometry; cpu side",
                  median(fo.present) / median(fb.present), median(fo.cpu) / median(fb.cpu));
      // Most of the whole frame is that present, so the whole frame's ratio cannot show what
      // the CPU side's and the present's do not: it is printed, not checked.
      std::printf("%-52s %.3f (the present is %.0f%% of it)\n", "whole frame, engine / plain geometry",
                  median(fe.whole) / median(fb.whole), 100 * median(fe.present) / median(fe.whole));
      targets.atMost("heap allocations a frame, the engine's own", fe.ownAllocations, 0);
      rc = targets.finish();
    } else {
      for (const auto& line : engine.console().lines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  fs::remove_all(dir);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
