// The particle tables several recipes share (see tables.h).
#include "game/effects/tables.h"

#include <utility>

namespace sk::game::effects {
namespace {

// The emitter's turn is not applied: the coffin turns its dust emitters without turning
// the stars, and every other use stands at angle 0.
const ParticleProps kRisingStars{.width = 128,
                                 .height = 128,
                                 .speed = 50,
                                 .speedVariation = 25,
                                 .directionVariation = 45,
                                 .emitterRotation = false,
                                 .weight = -0.1f,
                                 .rotationVariation = 360,
                                 .rotationChange = 40,
                                 .alpha = 0,
                                 .alphaVariation = 0.25f,
                                 .fadeInSpeed = 3,
                                 .fadeOutSpeed = -0.5f,
                                 .fadeOutDelay = ms(500),
                                 .scale = 0.01f,
                                 .scaleVariation = 0.25f,
                                 .scaleInSpeed = 0.5f,
                                 .blend = Blend::Add,
                                 .killOutside = true,
                                 .lifetime = ms(4000)};
// The mist's start values. emitterRotation and killOutside, which the stars' table sets, are left
// out here, so both keep the defaults of ParticleProps, as does any other field not named. The
// initializers have to follow the order in which ParticleProps declares its fields, so a new one
// goes in at its declared place.
const ParticleProps kRisingMist{.images = {"images/smoke3.png"},
                                .width = 256,
                                .height = 256,
                                .speed = 125,
                                .speedVariation = 25,
                                .speedChange = -2,
                                .weight = -0.1f,
                                .rotationVariation = 360,
                                .rotationChange = 20,
                                .alpha = 0,
                                .alphaVariation = 0,
                                .fadeInSpeed = 1,
                                .fadeOutSpeed = -1,
                                .fadeOutDelay = ms(750),
                                .scale = 0.15f,
                                .scaleVariation = 0.25f,
                                .scaleInSpeed = 0.5f,
                                .shape = Shape::Ring,
                                .blend = Blend::Screen,
                                .lifetime = ms(3000)};

}  // namespace

// Works on a copy of the constant table, so a caller can change the result further without
// altering what the next recipe starts from. Picture, shape, radius and tint are the four fields
// set here; the rest stay as kRisingStars has them.
ParticleProps risingStars(std::string image, Shape shape, float radius, Color tint) {
  ParticleProps p = kRisingStars;
  // The assignment replaces the whole picture list with this one name. The string came in by
  // value, so it can be moved from; image is not to be read after this line.
  p.images = {std::move(image)};
  p.shape = shape;
  p.radius = radius;
  p.tint = tint;
  return p;
}

// Takes no picture and no shape: both come from kRisingMist, and only the radius of the ring and
// the tint vary between callers.
ParticleProps risingMist(float radius, Color tint) {
  ParticleProps p = kRisingMist;
  p.radius = radius;
  p.tint = tint;
  return p;
}

}  // namespace sk::game::effects
