// Emission runs, births and the closed-form motion of particles. Births fall at exact
// times (every 1/rate seconds from the start of a run) and are aged to the update's
// time, so a rate gives the same particles at any frame rate.
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sk {

namespace {

constexpr double kRadians = M_PI / 180.0;
constexpr float kRadiansF = float(kRadians), kDegrees = float(180.0 / M_PI);
constexpr float kMarkerSize = 6;
constexpr std::size_t kReservedAtMost = 1024;  // particles an attachment makes room for

// A uniform fraction in [0, 1) from the top 53 bits: the same on every platform.
double uniform(std::mt19937_64& random) { return double(random() >> 11) * 0x1.0p-53; }
// A uniform value within `variation` either side of `base`.
float spread(float base, float variation, double u) { return base + variation * float(2 * u - 1); }

// The in-rate acts until the out-delay, the out-rate from then on (when one is set).
float phased(float start, float in, const std::optional<float>& out, float outDelay, float t,
             float cap) {
  if (!out || t < outDelay) return std::clamp(start + in * t, 0.f, cap);
  const float atDelay = std::clamp(start + in * outDelay, 0.f, cap);
  return std::clamp(atDelay + *out * (t - outDelay), 0.f, cap);
}

// Degrees, 0 up and clockwise, of a direction in screen space (y down).
float headingOf(float vx, float vy) { return std::atan2(vx, -vy) * kDegrees; }

// Most types neither fade, grow, face their motion nor turn about an offset: their alpha
// and size stand as they were born, and only the place and the turn change with age.
bool glides(const ParticleProps& props) {
  return !props.faceMotion && props.fadeInSpeed == 0 && !props.fadeOutSpeed &&
         props.scaleInSpeed == 0 && !props.scaleOutSpeed && !props.maxScale &&
         props.xReference == 0 && props.yReference == 0;
}

// The pivot's place and the turn at the particle's age, which is all that moves of a
// gliding one; returns the age in seconds. Float throughout: a frame needs no more, and
// placing stays as cheap as plain code.
[[gnu::always_inline]] inline float glide(const LiveParticle& p, const ParticleProps& props,
                                          ParticlePlace& at) {
  const float t = float(double(p.age) * 1e-6);
  const float speedChange = props.speedChange * p.size;
  const float pull = props.weight * kWeightPull * p.size;
  const float dist = p.speed * t + 0.5f * speedChange * t * t;
  at.x = p.bornX + p.dirX * dist;
  at.y = p.bornY + p.dirY * dist + 0.5f * pull * t * t;
  at.rotation = p.rotation0 + props.rotationChange * t;
  return t;
}

// placeParticle for a gliding particle: its birth values stand for alpha and size.
[[gnu::always_inline]] inline void placeGliding(const LiveParticle& p, const ParticleProps& props,
                                                ParticlePlace& at) {
  glide(p, props, at);
  at.cx = at.x;
  at.cy = at.y;
  at.alpha = p.alpha0;  // clamped at birth
  at.scale = p.scale0;  // not below 0 from birth
  const float s = p.scale0 * p.size;
  at.w = props.width * s;
  at.h = props.height * s;
}

}  // namespace

[[gnu::hot]] void placeParticle(const LiveParticle& p, ParticlePlace& at) {
  const ParticleProps& props = *p.props;
  const float t = glide(p, props, at);
  if (props.faceMotion) {
    const float v = p.speed + props.speedChange * p.size * t;
    const float pull = props.weight * kWeightPull * p.size;
    const float vx = p.dirX * v, vy = p.dirY * v + pull * t;
    at.rotation += std::hypot(vx, vy) > 1e-6f ? headingOf(vx, vy) : headingOf(p.dirX, p.dirY);
  }
  // Most types neither fade nor grow; their birth values, clamped at birth, stand.
  if (props.fadeInSpeed != 0 || props.fadeOutSpeed) {
    const float fadeDelay = float(double(props.fadeOutDelay) * 1e-6);
    at.alpha = phased(p.alpha0, props.fadeInSpeed, props.fadeOutSpeed, fadeDelay, t, 1);
  } else {
    at.alpha = std::clamp(p.alpha0, 0.f, 1.f);
  }
  if (props.scaleInSpeed != 0 || props.scaleOutSpeed || props.maxScale) {
    const float scaleDelay = float(double(props.scaleOutDelay) * 1e-6);
    at.scale = phased(p.scale0, props.scaleInSpeed, props.scaleOutSpeed, scaleDelay, t,
                      props.maxScale.value_or(std::numeric_limits<float>::infinity()));
  } else {
    at.scale = std::max(p.scale0, 0.f);
  }

  const float s = at.scale * p.size;
  at.w = props.width * s;
  at.h = props.height * s;
  at.cx = at.x;
  at.cy = at.y;
  // The pivot stays put while the image turns and scales about it.
  if (props.xReference == 0 && props.yReference == 0) return;
  const float r = at.rotation * kRadiansF, cs = std::cos(r), sn = std::sin(r);
  const float ox = -props.xReference * s, oy = -props.yReference * s;
  at.cx = at.x + ox * cs - oy * sn;
  at.cy = at.y + ox * sn + oy * cs;
}

Emitter::Emitter(float x0, float y0, float angle, EmitterFlags f)
    : DisplayObject(Kind::Emitter), flags(f) {
  x = x0;
  y = y0;
  rotation = angle;
}

bool Emitter::attach(std::shared_ptr<ParticleType> type, float rate, Micros duration,
                     Micros delay) {
  if (!type || !(rate > 0) || duration <= 0 || delay < 0) return false;
  Attachment a{std::move(type), rate, duration, delay, {}};
  // Room for as many as live at once at this rate, so that a steady run never grows it.
  const double alive = std::ceil(rate * double(a.type->props().lifetime) * 1e-6) + 1;
  a.live.reserve(std::size_t(std::min(alive, double(kReservedAtMost))));
  a.starting = running_;  // a type attached to a running emitter joins at once
  attached_.push_back(std::move(a));
  return true;
}

void Emitter::start() {
  if (running_) return;
  running_ = true;
  for (auto& a : attached_) a.starting = true;
}

void Emitter::burst() { ++bursts_; }

void Emitter::stop() {
  running_ = false;
  for (auto& a : attached_) a.starting = a.active = false;
}

void Emitter::clearParticles() {
  for (auto& a : attached_) {
    a.live.clear();
    a.head = 0;
    a.held.clear();
  }
}

std::size_t Emitter::particleCount() const {
  std::size_t n = 0;
  for (const auto& a : attached_) n += living(a).size();
  return n;
}

std::vector<const Particle*> Emitter::particles() const {
  shown_.clear();
  for (const auto& a : attached_)
    for (const LiveParticle& p : living(a)) {
      Particle& v = shown_.emplace_back();
      static_cast<LiveParticle&>(v) = p;
      placeParticle(v);
    }
  std::vector<const Particle*> out;
  for (const Particle& v : shown_) out.push_back(&v);
  return out;
}

bool Emitter::offScreen(const LiveParticle& live) const {
  ParticlePlace p;
  placeParticle(live, p);
  // Taken at the first particle an update asks about: most types never ask.
  if (!stageKnown_) toStage_ = parent() ? parent()->worldTransform() : Affine{}, stageKnown_ = true;
  const Affine& m = toStage_;
  float sx, sy;
  m.apply(p.cx, p.cy, sx, sy);
  const float r = 0.5f * std::hypot(p.w, p.h) * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  return sx + r < 0 || sx - r > Stage::kWidth || sy + r < 0 || sy - r > Stage::kHeight;
}

[[gnu::hot]] void Emitter::advance(Micros from, Micros to, std::mt19937_64& random) {
  const Micros dt = std::max<Micros>(0, to - from);
  stageKnown_ = false;
  for (auto& a : attached_) {
    age(a, dt);
    // Particles stay in birth order, so the sets before the oldest one's are unused.
    const auto alive = living(a);
    const ParticleProps* oldest = alive.empty() ? nullptr : alive.front().props;
    std::size_t unused = 0;
    while (unused + 1 < a.held.size() && a.held[unused].get() != oldest) ++unused;
    if (unused > 0) a.held.erase(a.held.begin(), a.held.begin() + std::ptrdiff_t(unused));
  }

  if (running_) {
    bool any = false;
    for (auto& a : attached_) {
      if (a.starting) {
        a.starting = false;
        a.active = true;
        a.cycleStart = to;
        a.next = 0;
      }
      emitDue(a, to, random);
      any = any || a.active;
    }
    running_ = any;
  }

  for (; bursts_ > 0; --bursts_)
    for (auto& a : attached_)
      for (long n = std::max(1L, std::lround(a.rate)); n > 0; --n) birth(a, 0, random);
}

[[gnu::hot]] void Emitter::age(Attachment& a, Micros dt) {
  // Only ages: where a particle is follows from its age when it is drawn.
  auto dies = [&](LiveParticle& p) {
    p.age += dt;
    const ParticleProps& props = *p.props;
    return p.age >= props.lifetime || (props.killOutside && offScreen(p));
  };
  std::vector<LiveParticle>& v = a.live;
  std::size_t i = a.head;
  while (i < v.size() && dies(v[i])) ++i;
  a.head = i;
  // A death out of order (a particle off the screen, or a shorter life among longer ones)
  // closes its gap the usual way.
  if (i < v.size()) {
    auto out = std::find_if(v.begin() + std::ptrdiff_t(i) + 1, v.end(), dies);
    if (out != v.end()) {
      for (auto it = out + 1; it != v.end(); ++it)
        if (!dies(*it)) *out++ = *it;
      v.erase(out, v.end());
    }
  }
  if (a.head > 0 && a.head * 2 >= v.size()) dropDead(a);  // each survivor moves once at most
}

void Emitter::dropDead(Attachment& a) {
  a.live.erase(a.live.begin(), a.live.begin() + std::ptrdiff_t(a.head));
  a.head = 0;
}

[[gnu::hot]] void Emitter::emitDue(Attachment& a, Micros to, std::mt19937_64& random) {
  while (a.active) {
    const Micros offset = Micros(std::llround(double(a.next) * 1e6 / a.rate));
    if (offset >= a.duration) {
      if (!flags.repeat) {
        a.active = false;
        break;
      }
      a.cycleStart += a.delay + a.duration;
      a.next = 0;
      continue;
    }
    const Micros t = a.cycleStart + a.delay + offset;
    if (t > to) break;
    birth(a, to - t, random);
    ++a.next;
  }
}

[[gnu::hot]] void Emitter::birth(Attachment& a, Micros age, std::mt19937_64& random) {
  ++born_;
  // Always the same number of draws, so changing one property never shifts the rest.
  double u[8];
  for (double& v : u) v = uniform(random);

  const auto& props = a.type->snapshot();
  if (age >= props->lifetime) return;  // born and gone within one update
  if (a.held.empty() || a.held.back() != props) a.held.push_back(props);
  LiveParticle p;
  p.props = props.get();
  p.size = scale_;
  const float frame = props->emitterRotation ? rotation : 0;
  const double dir = spread(frame, props->directionVariation, u[0]) * kRadians;
  p.dirX = float(std::sin(dir));
  p.dirY = float(-std::cos(dir));
  p.speed = spread(props->speed, props->speedVariation, u[1]) * scale_;
  p.rotation0 = spread(props->rotation, props->rotationVariation, u[2]);
  p.alpha0 = std::clamp(spread(props->alpha, props->alphaVariation, u[3]), 0.f, 1.f);
  p.scale0 = std::max(0.f, spread(props->scale, props->scaleVariation, u[4]));
  if (!props->images.empty())
    p.image = std::min(int(props->images.size()) - 1, int(u[5] * props->images.size()));

  // Offsets around the emitter; a line lies across the direction of emission.
  const double radius = props->radius * scale_;
  double ox = 0, oy = 0;
  switch (props->shape) {
    case Shape::Point:
      break;
    case Shape::Line: {
      const double along = (2 * u[6] - 1) * radius, across = (frame + 90) * kRadians;
      ox = along * std::sin(across);
      oy = -along * std::cos(across);
      break;
    }
    case Shape::Ring:
    case Shape::Disc: {
      const double at = u[6] * 2 * M_PI;
      const double d = props->shape == Shape::Ring ? radius : radius * std::sqrt(u[7]);
      ox = d * std::sin(at);
      oy = -d * std::cos(at);
      break;
    }
  }
  p.bornX = float(x + ox);
  p.bornY = float(y + oy);
  p.age = age;
  if (props->killOutside && offScreen(p)) return;
  // The dead go before the list grows, so a steady emitter's list stops growing.
  if (a.live.size() == a.live.capacity() && a.head > 0) dropDead(a);
  a.live.push_back(p);
}

void Emitter::overlayImages(std::vector<const std::string*>& out) const {
  for (const auto& a : attached_) {
    for (const std::string& file : a.type->props().images) out.push_back(&file);
    for (const auto& props : a.held)
      if (props.get() != &a.type->props())
        for (const std::string& file : props->images) out.push_back(&file);
  }
}

std::size_t Emitter::overlayRoom() const {
  // As many as its types made room for: the living never outgrow that in a steady run.
  std::size_t most = flags.marker ? 1 : 0;
  for (const auto& a : attached_) most += a.live.capacity();
  return most;
}

[[gnu::hot]] void Emitter::overlaySprites(SpriteSink& sink) const {
  if (!visible) return;
  // Handed over a chunk at a time, each a run of one picture and one property set.
  constexpr std::size_t kChunk = 64;
  SpriteAt at[kChunk];
  std::size_t n = 0;
  SpriteLook look;
  const ParticleProps* lookProps = nullptr;
  auto hand = [&] {
    if (n > 0) sink.sprites(look, std::span<const SpriteAt>(at, n));
    n = 0;
  };
  for (const auto& a : attached_) {
    const ParticleProps* last = nullptr;
    bool gliding = false;
    for (const LiveParticle& live : living(a)) {
      const ParticleProps& props = *live.props;
      if (&props != last) last = &props, gliding = glides(props);
      ParticlePlace p;
      if (gliding)
        placeGliding(live, props, p);
      else
        placeParticle(live, p);
      const float shown = p.alpha * alpha;
      if (shown <= 0 || p.w <= 0 || p.h <= 0) continue;
      const std::string* image = nullptr;
      if (live.image >= 0) {
        std::size_t i = std::size_t(live.image);  // below the list's size
        if (props.imageRate > 0)
          i = (i + std::size_t(live.age * 1e-6 * props.imageRate)) % props.images.size();
        image = &props.images[i];
      }
      if (n == kChunk || image != look.image || &props != lookProps) {
        hand();
        look = {image, Color{props.tint.r, props.tint.g, props.tint.b, 1}, props.blend};
        lookProps = &props;
      }
      at[n++] = {p.cx, p.cy, p.w, p.h, p.rotation, shown};
    }
  }
  hand();
  if (flags.marker) {
    const SpriteAt m{x, y, kMarkerSize, kMarkerSize, 0, alpha};
    sink.sprites(SpriteLook{}, std::span<const SpriteAt>(&m, 1));
  }
}

}  // namespace sk
