// Particle types: a named bag of typed properties that every particle of the type is
// born from. Properties may be changed after creation; a change reaches only particles
// born afterwards, because each particle keeps the property set it was born with.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display.h"
#include "engine/time/scheduler.h"

namespace sk {

// Where particles start around their emitter; numbered 0 to 3 as scenes give them.
enum class Shape { Point, Line, Ring, Disc };

// A constant pull: one unit of weight accelerates a particle by this many points per
// second per second (downwards for positive weights), at emitter scale 1.
constexpr float kWeightPull = 600;

// Every property at its neutral value: no motion, no rotation, full alpha, no tint.
// Units: points, points per second, degrees (0 up, clockwise), alpha and scale per second.
struct ParticleProps {
  std::vector<std::string> images;  // each particle takes one at random; empty: a plain square
  float width = 0, height = 0;      // drawn size in points at scale 1
  float imageRate = 0;              // images per second to step through the list; 0 holds one
  float speed = 0, speedVariation = 0;
  float speedChange = 0;         // added to the speed every second
  float directionVariation = 0;  // a random turn up to this far either side
  bool emitterRotation = true;   // false: directions are taken from straight up instead
  float weight = 0;              // positive pulls down, negative makes particles rise
  bool faceMotion = false;       // the image turns along the direction of travel
  float rotation = 0, rotationVariation = 0, rotationChange = 0;
  float alpha = 1, alphaVariation = 0;
  float fadeInSpeed = 0;              // alpha gained per second, up to full
  std::optional<float> fadeOutSpeed;  // alpha per second from the fade-out delay on
  Micros fadeOutDelay = 0;
  float scale = 1, scaleVariation = 0;
  float scaleInSpeed = 0;              // scale gained per second
  std::optional<float> scaleOutSpeed;  // scale per second from the scale-out delay on
  Micros scaleOutDelay = 0;
  std::optional<float> maxScale;
  Shape shape = Shape::Point;
  float radius = 0;
  Blend blend = Blend::Normal;
  Color tint;                            // red, green and blue; alpha is ignored
  float xReference = 0, yReference = 0;  // pivot offset from the image centre, y down
  bool killOutside = false;              // removed as soon as it is wholly off the screen
  Micros lifetime = ms(1000);
};

// One enumerator per field of ParticleProps, for changes by name or by key.
enum class Prop {
  Images,
  Width,
  Height,
  ImageRate,
  Speed,
  SpeedVariation,
  SpeedChange,
  DirectionVariation,
  EmitterRotation,
  Weight,
  FaceMotion,
  Rotation,
  RotationVariation,
  RotationChange,
  Alpha,
  AlphaVariation,
  FadeInSpeed,
  FadeOutSpeed,
  FadeOutDelay,
  Scale,
  ScaleVariation,
  ScaleInSpeed,
  ScaleOutSpeed,
  ScaleOutDelay,
  MaxScale,
  Shape,
  Radius,
  Blend,
  Tint,
  XReference,
  YReference,
  KillOutside,
  Lifetime
};

const char* propName(Prop p);
std::optional<Prop> propNamed(std::string_view name);

class ParticleType {
 public:
  // Receives one line per refused change; without one, lines go to standard error.
  using Report = std::function<void(const std::string&)>;

  ParticleType(std::string name, ParticleProps props, Report report);

  const std::string& name() const { return name_; }
  void setReport(Report report) { report_ = std::move(report); }
  const ParticleProps& props() const { return *props_; }
  // The set particles born now keep for their whole life.
  const std::shared_ptr<const ParticleProps>& snapshot() const { return props_; }

  // Numbers are in the units above, times in ms; a shape may be given as 0 to 3 or by
  // name ("point", "line", "ring", "disc"), a blend by name ("normal" or "alpha", "add",
  // "screen"). A value of the wrong kind is refused with one line naming the property.
  bool set(Prop p, double v);
  bool set(Prop p, int v) { return set(p, double(v)); }
  bool set(Prop p, bool v);
  bool set(Prop p, const std::string& v);
  bool set(Prop p, const char* v) { return set(p, std::string(v)); }
  bool set(Prop p, const std::vector<std::string>& v);
  bool set(Prop p, Color v);
  bool set(Prop p, Shape v);
  bool set(Prop p, Blend v);
  // Back to the neutral value (for optional rates: not set at all).
  void unset(Prop p);

  template <class V>
  bool set(std::string_view property, V&& v) {
    auto p = propNamed(property);
    if (!p) return refuse("has no property \"" + std::string(property) + "\"");
    return set(*p, std::forward<V>(v));
  }

 private:
  template <class F>
  bool change(Prop p, const char* given, F&& apply);
  template <class T>
  bool assign(Prop p, const T& v, const char* given);
  bool refuse(const std::string& why);

  std::string name_;
  std::shared_ptr<const ParticleProps> props_;
  Report report_;
};

}  // namespace sk
