// Particle tables that several recipes start from: the rising stars of the ponds, the
// portal and the star dust, and the rising mist of the ponds and the portal. Internal
// to game/effects; each recipe sets its own picture, emission shape and tint.
#pragma once

#include <string>

#include "engine/particles/particle_type.h"

namespace sk::game::effects {

// Tiny stars that fade in, grow and drift upwards; additive, 4000 ms, 128 x 128.
ParticleProps risingStars(std::string image, Shape shape, float radius, Color tint);
// A large soft smoke rising from a ring; screen blend, 3000 ms, "images/smoke3.png".
ParticleProps risingMist(float radius, Color tint);

}  // namespace sk::game::effects
