// An emitter: a display object that gives off particles of its attached types. Its
// particles live in its parent group's space and are reported to the renderer as
// overlay sprites, so they draw above everything that group holds and take no touches.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/display/display.h"
#include "engine/particles/particle_type.h"
#include "engine/time/scheduler.h"

namespace sk {

// The two flags scenes give when they make an emitter, in their order.
struct EmitterFlags {
  bool marker = false;  // draw a small square at the emitter, to place it by eye
  bool repeat = false;  // start each attached type's run again whenever it runs out
};

// A particle as its emitter keeps it: what it was born with and its age. Where it is and
// how it looks follow from these in closed form, so an update only ages it, and the
// sprites read each particle's 56 bytes once more to place it.
struct LiveParticle {
  const ParticleProps* props = nullptr;  // kept alive by the emitter while the particle lives
  Micros age = 0;
  float bornX = 0, bornY = 0;  // the pivot at birth, in the parent group's space
  float dirX = 0, dirY = -1;   // unit direction of travel
  float speed = 0;             // already multiplied by the emitter scale
  float size = 1;              // the emitter scale at birth
  float rotation0 = 0, alpha0 = 1, scale0 = 1;
  int image = -1;
};

// Where a particle is and how it looks at its age.
struct ParticlePlace {
  float x = 0, y = 0;    // pivot
  float cx = 0, cy = 0;  // image centre
  float w = 0, h = 0, rotation = 0, alpha = 1, scale = 1;
};

// One particle as it stands at the last update, for those who look at particles.
struct Particle : LiveParticle, ParticlePlace {};

class Emitter : public DisplayObject {
 public:
  Emitter(float x, float y, float angle, EmitterFlags flags = {});

  EmitterFlags flags;

  // The direction particles leave in: the display rotation, so a tween can turn it.
  float angle() const { return rotation; }
  void setAngle(float degrees) { rotation = degrees; }
  // Applies to particles born from now on: sizes, speeds, weights and emission radius.
  float scale() const { return scale_; }
  void setScale(float s) { scale_ = s; }

  // Refuses (false) a rate or duration not above zero, or a negative delay.
  bool attach(std::shared_ptr<ParticleType> type, float rate, Micros duration, Micros delay);
  std::size_t attachedCount() const { return attached_.size(); }
  const ParticleType& attachedType(std::size_t i) const { return *attached_[i].type; }

  // Each takes effect at the next update. Starting a running emitter changes nothing;
  // a burst gives each attached type one second's worth of particles at once.
  void start();
  void burst();
  void stop();  // no more births; living particles play out
  bool running() const { return running_; }

  // Moves time on from `from` to `to`: ages, births, removals.
  void advance(Micros from, Micros to, std::mt19937_64& random);
  void clearParticles();

  std::size_t particleCount() const;
  std::uint64_t born() const { return born_; }
  // Oldest first within each attached type, types in the order they were attached, placed
  // at the last update. They stay valid until the next call or update.
  std::vector<const Particle*> particles() const;

  using DisplayObject::overlaySprites;
  void overlaySprites(SpriteSink& sink) const override;
  std::size_t overlayRoom() const override;
  // The images of its attached types, and of the sets its living particles were born with.
  void overlayImages(std::vector<const std::string*>& out) const override;
  bool hitLocal(float, float) const override { return false; }

 private:
  struct Attachment {
    std::shared_ptr<ParticleType> type;
    double rate;
    Micros duration, delay;
    // In birth order from `head` on: those before it have died. The oldest die first as a
    // rule, so most deaths only move `head`, and no living particle is copied for them.
    std::vector<LiveParticle> live;
    std::size_t head = 0;
    // The property sets living particles were born with, oldest first.
    std::vector<std::shared_ptr<const ParticleProps>> held;
    bool starting = false;  // begins its run at the next update
    bool active = false;    // in a run: waiting out its delay or emitting
    Micros cycleStart = 0;
    std::int64_t next = 0;  // index of the next birth in this cycle
  };

  static std::span<LiveParticle> living(Attachment& a) {
    return std::span(a.live).subspan(a.head);
  }
  static std::span<const LiveParticle> living(const Attachment& a) {
    return std::span(a.live).subspan(a.head);
  }
  void age(Attachment& a, Micros dt);
  static void dropDead(Attachment& a);
  void emitDue(Attachment& a, Micros to, std::mt19937_64& random);
  void birth(Attachment& a, Micros age, std::mt19937_64& random);
  // Wholly outside the screen, by the parent group's transform at this update.
  bool offScreen(const LiveParticle& p) const;

  float scale_ = 1;
  bool running_ = false;
  int bursts_ = 0;
  std::uint64_t born_ = 0;
  // The parent group's transform at this update, once something asked for it.
  mutable Affine toStage_;
  mutable bool stageKnown_ = false;
  std::vector<Attachment> attached_;
  mutable std::vector<Particle> shown_;  // what particles() last gave
};

// Places a particle at its age: every quantity follows from its birth values in closed
// form, so how time is cut into updates never changes where a particle is.
void placeParticle(const LiveParticle& p, ParticlePlace& at);
inline void placeParticle(Particle& p) { placeParticle(p, p); }

}  // namespace sk
