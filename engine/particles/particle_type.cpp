// Property changes by key: one table ties each key to its name and its field, so the
// kind a value must have follows from the field it lands in.
#include "engine/particles/particle_type.h"

#include <cmath>
#include <iostream>
#include <type_traits>
#include <variant>

namespace sk {

namespace {

using P = ParticleProps;
using Field = std::variant<std::vector<std::string> P::*, float P::*, bool P::*, Micros P::*,
                           std::optional<float> P::*, Shape P::*, Blend P::*, Color P::*>;

// The field is a pointer to a member, not a value, so one constant table serves every property
// set. The alternative it holds also tells which C++ type the property has.
struct PropInfo {
  Prop prop;
  const char* name;
  Field field;
};

// Rows stand in the order of the Prop enumerators, because info() uses the enumerator as the
// index.
const PropInfo kProps[] = {
    {Prop::Images, "images", &P::images},
    {Prop::Width, "width", &P::width},
    {Prop::Height, "height", &P::height},
    {Prop::ImageRate, "imageRate", &P::imageRate},
    {Prop::Speed, "speed", &P::speed},
    {Prop::SpeedVariation, "speedVariation", &P::speedVariation},
    {Prop::SpeedChange, "speedChange", &P::speedChange},
    {Prop::DirectionVariation, "directionVariation", &P::directionVariation},
    {Prop::EmitterRotation, "emitterRotation", &P::emitterRotation},
    {Prop::Weight, "weight", &P::weight},
    {Prop::FaceMotion, "faceMotion", &P::faceMotion},
    {Prop::Rotation, "rotation", &P::rotation},
    {Prop::RotationVariation, "rotationVariation", &P::rotationVariation},
    {Prop::RotationChange, "rotationChange", &P::rotationChange},
    {Prop::Alpha, "alpha", &P::alpha},
    {Prop::AlphaVariation, "alphaVariation", &P::alphaVariation},
    {Prop::FadeInSpeed, "fadeInSpeed", &P::fadeInSpeed},
    {Prop::FadeOutSpeed, "fadeOutSpeed", &P::fadeOutSpeed},
    {Prop::FadeOutDelay, "fadeOutDelay", &P::fadeOutDelay},
    {Prop::Scale, "scale", &P::scale},
    {Prop::ScaleVariation, "scaleVariation", &P::scaleVariation},
    {Prop::ScaleInSpeed, "scaleInSpeed", &P::scaleInSpeed},
    {Prop::ScaleOutSpeed, "scaleOutSpeed", &P::scaleOutSpeed},
    {Prop::ScaleOutDelay, "scaleOutDelay", &P::scaleOutDelay},
    {Prop::MaxScale, "maxScale", &P::maxScale},
    {Prop::Shape, "shape", &P::shape},
    {Prop::Radius, "radius", &P::radius},
    {Prop::Blend, "blend", &P::blend},
    {Prop::Tint, "tint", &P::tint},
    {Prop::XReference, "xReference", &P::xReference},
    {Prop::YReference, "yReference", &P::yReference},
    {Prop::KillOutside, "killOutside", &P::killOutside},
    {Prop::Lifetime, "lifetime", &P::lifetime},
};
// Checks the number of rows, not their order. It counts up to Lifetime, so that must stay the last
// enumerator.
static_assert(std::size(kProps) == std::size_t(Prop::Lifetime) + 1);

const PropInfo& info(Prop p) { return kProps[std::size_t(p)]; }

// What a field takes, for the refusal line.
const char* kindOf(const Field& f) {
  // In the order of Field's alternatives. "a number" stands twice, at 1 for float and at 4 for
  // optional float.
  static const char* const kKinds[] = {"an image list", "a number", "true or false", "a time in ms",
                                       "a number",      "a shape",  "a blend",       "a colour"};
  return kKinds[f.index()];
}

std::optional<Shape> shapeNamed(const std::string& s) {
  if (s == "point") return Shape::Point;
  if (s == "line") return Shape::Line;
  if (s == "ring") return Shape::Ring;
  if (s == "disc") return Shape::Disc;
  return std::nullopt;
}

std::optional<Blend> blendNamed(const std::string& s) {
  // Two names give the same blend; matching is exact, upper and lower case included.
  if (s == "normal" || s == "alpha") return Blend::Normal;
  if (s == "add") return Blend::Add;
  if (s == "screen") return Blend::Screen;
  return std::nullopt;
}

}  // namespace

const char* propName(Prop p) { return info(p).name; }

// A linear search by exact name. An empty result becomes a refusal in the set() that takes a
// property name.
std::optional<Prop> propNamed(std::string_view name) {
  for (const auto& i : kProps)
    if (name == i.name) return i.prop;
  return std::nullopt;
}

ParticleType::ParticleType(std::string name, ParticleProps props, Report report)
    : name_(std::move(name)),
      props_(std::make_shared<const ParticleProps>(std::move(props))),
      report_(std::move(report)) {}

// Returns false in every case, so a setter can report and fail in one return statement.
bool ParticleType::refuse(const std::string& why) {
  const std::string line = "type \"" + name_ + "\" " + why;
  if (report_)
    report_(line);
  else
    std::cerr << "particles: " << line << "\n";
  return false;
}

// Copies the property set, lets `apply` write the field (false when the value does not
// fit it), and keeps the copy only on success.
template <class F>
bool ParticleType::change(Prop p, const char* given, F&& apply) {
  // Living particles may still point at the current set, so it is never written in place.
  auto next = std::make_shared<ParticleProps>(*props_);
  const Field& field = info(p).field;
  // The visit compiles `apply` for every field type, so each callable must accept them all and
  // return bool, even where it only refuses.
  bool ok = std::visit([&](auto member) { return apply(next.get()->*member); }, field);
  if (!ok)
    return refuse(std::string("property \"") + propName(p) + "\" takes " + kindOf(field) +
                  ", not " + given);
  // Even an equal value makes a new set with a new address, which Emitter::birth then adds to its
  // held list. A reference taken earlier from props() stays good only while something else owns
  // the old set.
  props_ = std::move(next);
  return true;
}

bool ParticleType::set(Prop p, double v) {
  // Comes before the kind check, so NaN is refused with this line whatever the field; llround and
  // the integer casts below have no usable result for it.
  if (!std::isfinite(v))
    return refuse(std::string("property \"") + propName(p) + "\" needs a finite number");
  return change(p, "a number", [v](auto& f) {
    using T = std::decay_t<decltype(f)>;
    // An optional rate set to 0 counts as set: fadeOutSpeed 0 ends the fade-in at the delay and
    // holds alpha there. Only unset() empties it.
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::optional<float>>) {
      f = float(v);
      return true;
    } else if constexpr (std::is_same_v<T, Micros>) {
      // Milliseconds to whole microseconds, rounded to the nearest: 1.5 becomes 1500, and 0.0004
      // becomes 0.
      f = Micros(std::llround(v * 1000));
      return true;
    } else if constexpr (std::is_same_v<T, Shape>) {
      // Whole numbers only: 2 gives Ring, while 2.5 and 4 are refused.
      if (v != std::floor(v) || v < 0 || v > 3) return false;
      f = Shape(int(v));
      return true;
    } else {
      // Flags, image lists, blends and colours take no number, so 1 does not stand for true.
      return false;
    }
  });
}

// A value that fits only a field of its own type.
template <class T>
bool ParticleType::assign(Prop p, const T& v, const char* given) {
  return change(p, given, [&v](auto& f) {
    // The types must match exactly, without conversion: true given to a float field is refused,
    // not stored as 1.
    if constexpr (std::is_same_v<std::decay_t<decltype(f)>, T>) {
      f = v;
      return true;
    } else {
      return false;
    }
  });
}

bool ParticleType::set(Prop p, bool v) { return assign(p, v, "true or false"); }
bool ParticleType::set(Prop p, const std::vector<std::string>& v) {
  return assign(p, v, "an image list");
}
bool ParticleType::set(Prop p, Color v) { return assign(p, v, "a colour"); }
bool ParticleType::set(Prop p, Shape v) { return assign(p, v, "a shape"); }
bool ParticleType::set(Prop p, Blend v) { return assign(p, v, "a blend"); }

bool ParticleType::set(Prop p, const std::string& v) {
  // The quoted temporary lives until the whole call ends, so the pointer stays valid for the
  // refusal line.
  return change(p, ("\"" + v + "\"").c_str(), [&v](auto& f) {
    using T = std::decay_t<decltype(f)>;
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      // Replaces the whole list with this single image; it does not append.
      f = {v};
      return true;
    } else if constexpr (std::is_same_v<T, Shape>) {
      auto s = shapeNamed(v);
      if (s) f = *s;
      return s.has_value();
    } else if constexpr (std::is_same_v<T, Blend>) {
      auto b = blendNamed(v);
      if (b) f = *b;
      return b.has_value();
    } else {
      // Text is not parsed, so "5" is refused for a number field.
      return false;
    }
  });
}

void ParticleType::unset(Prop p) {
  // Neutral means the defaults in ParticleProps, not the values this type was constructed with;
  // lifetime, for one, goes back to ms(1000).
  const ParticleProps neutral;
  auto next = std::make_shared<ParticleProps>(*props_);
  std::visit([&](auto member) { next.get()->*member = neutral.*member; }, info(p).field);
  props_ = std::move(next);
}

}  // namespace sk
