// Frame cost on the reference workload, in a 960 x 640 window over the 480 x 320 canvas:
// an opaque background, 60 blended sprites (every third turned) and 600 additive particles.
// Three variants, frame by frame in turn: the engine, plain SDL2 with one call a draw, and
// plain SDL2 with the particles in one geometry call. Counts heap allocations per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/display/asset_images.h"
#include "engine/display/sdl/sdl_renderer.h"
#include "engine/particles/particles.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/sdl_loop.h"
#include "engine/store/store.h"
#include "game/shell/game.h"

// Every C++ heap allocation in the process, so a frame's share can be read off.
namespace {
std::atomic<long> gAllocations{0};
}
// GCC cannot see that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
using namespace sk;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20240611;
constexpr int kFillSteps = 90;  // 3 s without drawing: the longest-lived class is full
constexpr int kWarmupFrames = 60;
constexpr int kFrames = 600;
constexpr int kSprites = 60;
constexpr float kSpriteSize = 64;
constexpr float kSpriteTurn = 30;
constexpr int kClasses = 6;  // particle classes: tint, spin, lifetime and place of emission
constexpr int kPerClass = 100;
constexpr float kParticleSize = 64;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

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
  std::vector<double> cpu, own, whole;
  double update = 0, draw = 0, flush = 0;
  long allocations = 0;
  int drawCalls = 0;
  double checksum = 0;
  std::size_t live = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A frame's cost split as the engine's loop splits it: update, draw calls, the flush to the
// driver (together the CPU side), then the present (with it, the whole frame).
struct Timer {
  Clock::time_point t0 = Clock::now(), t1;
  long a0 = gAllocations.load();
  void updated() { t1 = Clock::now(); }
  void finish(SDL_Renderer* sdl, Figures* f) {
    const Clock::time_point t2 = Clock::now();
    SDL_RenderFlush(sdl);
    const Clock::time_point t3 = Clock::now();
    const long a1 = gAllocations.load();
    SDL_RenderPresent(sdl);
    if (!f) return;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
      return std::chrono::duration<double, std::milli>(b - a).count();
    };
    f->update += ms(t0, t1);
    f->draw += ms(t1, t2);
    f->flush += ms(t2, t3);
    f->own.push_back(ms(t0, t2));
    f->cpu.push_back(ms(t0, t3));
    f->whole.push_back(msSince(t0));
    f->allocations += a1 - a0;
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
  }

  void fill() { engine_.step(); }
  void frame(Figures* f) {
    Timer t;
    engine_.step();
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
  SDL_Texture* load(const fs::path& file) const {
    SDL_Texture* t = IMG_LoadTexture(sdl_, file.c_str());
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
  std::printf("%-18s cpu side %.3f ms (update %.3f + draw calls %.3f + flush %.3f), whole frame"
              " %.3f ms; %d draw calls, %.2f heap allocations a frame\n",
              f.name, median(f.cpu), f.update / kFrames, f.draw / kFrames, f.flush / kFrames,
              median(f.whole), f.drawCalls, double(f.allocations) / kFrames);
}

// One ratio against its target; false when missed.
bool ratio(const char* what, double value, double target) {
  const bool ok = value <= target;
  // Three places: a ratio a hair above its target must not read as the target itself.
  std::printf("%-44s %.3f (target at most %.2f: %s)\n", what, value, target,
              ok ? "met" : "MISSED");
  return ok;
}

// A game scene with many particles, as the window draws it: heap allocations per frame
// (update and draw) once it has settled, with two shards placed and sparkling. Its art is
// missing here, so it draws placeholders.
void altarAllocations(SDL_Renderer* sdl, const fs::path& dataDir) {
  {
    Console quiet;
    quiet.setEcho(false);
    auto store = Store::open(dataDir.string(), "settings", quiet);
    store->set("shardstrengthplaced", 1);
    store->set("shardspiritplaced", 1);
    store->save();
  }
  Options opts;
  opts.headless = true;
  opts.echoConsole = false;
  opts.dataDir = dataDir.string();
  opts.seed = kSeed;
  game::Game g(opts);
  g.start();
  Engine& e = g.engine();
  auto settle = [&] {
    for (int i = 0; i < 600 && (g.busy() || e.scenes().changing()); ++i) e.step();
  };
  settle();
  if (!g.gotoScreen("bridgealtar")) {
    std::printf("bridge altar: no such screen\n");
    return;
  }
  e.step();
  settle();
  SdlRenderer renderer(sdl, e.images(), e.fonts());
  FrameStats stats;
  for (int i = 0; i < 90; ++i) runFrame(e, sdl, renderer, 1, stats);
  long n = 0;
  int allocating = 0;  // frames that allocate at all
  for (int i = 0; i < 300; ++i) {
    const long a0 = gAllocations.load();
    runFrame(e, sdl, renderer, 1, stats);
    const long a = gAllocations.load() - a0;
    n += a;
    allocating += a > 0;
  }
  std::printf("bridge altar: %zu live particles, %d draw calls, %.2f heap allocations a frame,"
              " in %d of 300 frames (target 0: %s)\n",
              e.particles().particleCount(), renderer.drawCalls(), double(n) / 300, allocating,
              n == 0 ? "met" : "MISSED");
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
      PlainVariant one(win.renderer(), dir, work, false), batch(win.renderer(), dir, work, true);
      Figures fe{"engine"}, fo{"plain, one a draw"}, fb{"plain, geometry"};
      for (int i = 0; i < kFillSteps; ++i) eng.fill(), one.fill(), batch.fill();
      for (int i = 0; i < kWarmupFrames; ++i)
        eng.frame(nullptr), one.frame(nullptr), batch.frame(nullptr);
      // Interleaved, so a slow spell of the machine falls on all three alike.
      for (int i = 0; i < kFrames; ++i) eng.frame(&fe), one.frame(&fo), batch.frame(&fb);
      eng.sum(fe), one.sum(fo), batch.sum(fb);
      std::printf("particles: %zu / %zu / %zu live; checksums %.4f / %.4f / %.4f (%s)\n", fe.live,
                  fo.live, fb.live, fe.checksum, fo.checksum, fb.checksum,
                  fe.live == fo.live && std::fabs(fe.checksum - fo.checksum) < 1e-3 * fe.live
                      ? "same work"
                      : "DIFFERENT WORK");
      for (const Figures* f : {&fe, &fo, &fb}) print(*f);
      // Timing targets are printed, not enforced: the flush, most of the CPU side here, is the
      // driver's and moves by a few per cent from run to run.
      const double cpu = median(fe.cpu) / median(fo.cpu);
      ratio("cpu side engine / plain one a draw", cpu, 1.0);
      std::printf("%-44s %.3f (aimed at 0.80 or less: %s)\n", "", cpu, cpu <= 0.8 ? "met" : "not met");
      std::printf("%-44s %.2f\n", "cpu side engine / plain geometry", median(fe.cpu) / median(fb.cpu));
      std::printf("%-44s %.2f / %.2f\n", "update + draw calls engine / plain one, geometry",
                  median(fe.own) / median(fo.own), median(fe.own) / median(fb.own));
      // The present, most of the whole frame, is the rasteriser drawing the same pixels for
      // every variant; between the two plain ones it moves by up to about 1%, so "no worse"
      // is within that.
      const double whole = median(fe.whole) / median(fo.whole);
      std::printf("%-44s %.3f (target no worse, within 1%%: %s)\n",
                  "whole frame engine / plain one a draw", whole, whole <= 1.01 ? "met" : "MISSED");
      std::printf("%-44s %.3f (the same pixels)\n", "whole frame plain geometry / plain one",
                  median(fb.whole) / median(fo.whole));
      rc = ratio("heap allocations a frame, engine", double(fe.allocations) / kFrames, 0) ? 0 : 1;
      altarAllocations(win.renderer(), dir / "data");
    } else {
      for (const auto& line : engine.console().lines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  fs::remove_all(dir);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
