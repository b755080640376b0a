// The particle types of the game's recipes as their tables give them, typed out property
// by property for the tests that check what a recipe or a scene builds; what a table
// leaves unset is the engine's neutral value. And the comparison, property by property.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/particles/particle_type.h"

namespace sk::game::effects::typed {

// Three non-fatal checks, so a wrong red does not hide a wrong green or blue; EXPECT_FLOAT_EQ
// tolerates a few units in the last place. `what` goes into the message, as in "tint red".
inline void expectColour(const Color& got, const Color& want, const char* what) {
  EXPECT_FLOAT_EQ(got.r, want.r) << what << " red";
  EXPECT_FLOAT_EQ(got.g, want.g) << what << " green";
  EXPECT_FLOAT_EQ(got.b, want.b) << what << " blue";
}

// Set and unset are told apart before the values are looked at: a scaleOutSpeed set to 0, as in
// splat(), does not match an unset one, while two unset values agree. The ASSERT returns from this
// helper alone, so expectProps goes on to its next property.
inline void expectOptional(const std::optional<float>& got, const std::optional<float>& want, const char* what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what << (want ? " should be set" : " should be unset");
  // Past the assertion `got` is set exactly when `want` is, so testing `want` alone makes both
  // dereferences valid.
  if (want) {
    EXPECT_FLOAT_EQ(*got, *want) << what;
  }
}

// Compares property after property with checks that do not stop the test, so one run lists
// everything that differs. Properties named in `open` are skipped, but fadeOutSpeed,
// scaleOutSpeed, maxScale and tint go through the helpers above, which take no notice of `open`,
// so they are compared in every case. A new property of ParticleProps is checked only once it has
// a line here.
inline void expectProps(const ParticleProps& got, const ParticleProps& want, const std::set<Prop>& open) {
  auto checked = [&](Prop p) { return !open.contains(p); };
// The field and its Prop enumerator are separate arguments because their spelling differs in the
// first letter; #field puts the property's name in the failure message. Both macros are undefined
// at the end of the function, so they do not reach the files that include this header.
#define SK_SAME_FLOAT(field, prop) \
  if (checked(Prop::prop)) {           \
    EXPECT_FLOAT_EQ(got.field, want.field) << #field; \
  }
#define SK_SAME(field, prop) \
  if (checked(Prop::prop)) {     \
    EXPECT_EQ(got.field, want.field) << #field; \
  }
  // Compared as a whole list, so both the number of pictures and their order count: bolt() must
  // match lightning3, lightning1, lightning2 in that order.
  SK_SAME(images, Images);
  SK_SAME_FLOAT(width, Width);
  SK_SAME_FLOAT(height, Height);
  SK_SAME_FLOAT(imageRate, ImageRate);
  SK_SAME_FLOAT(speed, Speed);
  SK_SAME_FLOAT(speedVariation, SpeedVariation);
  SK_SAME_FLOAT(speedChange, SpeedChange);
  SK_SAME_FLOAT(directionVariation, DirectionVariation);
  SK_SAME(emitterRotation, EmitterRotation);
  SK_SAME_FLOAT(weight, Weight);
  SK_SAME(faceMotion, FaceMotion);
  SK_SAME_FLOAT(rotation, Rotation);
  SK_SAME_FLOAT(rotationVariation, RotationVariation);
  SK_SAME_FLOAT(rotationChange, RotationChange);
  SK_SAME_FLOAT(alpha, Alpha);
  SK_SAME_FLOAT(alphaVariation, AlphaVariation);
  SK_SAME_FLOAT(fadeInSpeed, FadeInSpeed);
  expectOptional(got.fadeOutSpeed, want.fadeOutSpeed, "fadeOutSpeed");
  SK_SAME(fadeOutDelay, FadeOutDelay);
  SK_SAME_FLOAT(scale, Scale);
  SK_SAME_FLOAT(scaleVariation, ScaleVariation);
  SK_SAME_FLOAT(scaleInSpeed, ScaleInSpeed);
  expectOptional(got.scaleOutSpeed, want.scaleOutSpeed, "scaleOutSpeed");
  SK_SAME(scaleOutDelay, ScaleOutDelay);
  expectOptional(got.maxScale, want.maxScale, "maxScale");
  SK_SAME(shape, Shape);
  SK_SAME_FLOAT(radius, Radius);
  SK_SAME(blend, Blend);
  expectColour(got.tint, want.tint, "tint");
  SK_SAME_FLOAT(xReference, XReference);
  SK_SAME_FLOAT(yReference, YReference);
  SK_SAME(killOutside, KillOutside);
  SK_SAME(lifetime, Lifetime);
#undef SK_SAME
#undef SK_SAME_FLOAT
}

// The tables, one function per recipe type, with what a use chooses as its arguments.
// Where two of the game's tables disagree on whether a type turns with its emitter and
// the uses cannot show it, a case leaves that property open (kAngleOpen).

inline const std::set<Prop> kAngleOpen = {Prop::EmitterRotation};

// The designated initialisers have to follow the order in which ParticleProps declares its
// members, so a property added to a table goes in at its declared place, not at the end. The
// properties left out here, such as scaleOutSpeed and maxScale, are still compared, against the
// defaults of ParticleProps.
inline ParticleProps rain(Color tint) {
  return {.images = {"images/rain.png"}, .width = 256, .height = 256,
          .speed = 800, .speedVariation = 200, .directionVariation = 10, .faceMotion = true,
          .alpha = 0, .fadeInSpeed = 5, .fadeOutSpeed = -0.75f, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleVariation = 0.3f, .scaleInSpeed = 1,
          .shape = Shape::Line, .radius = 400, .blend = Blend::Screen, .tint = tint,
          .yReference = 96, .lifetime = ms(1500)};
}
// The far rain differs from the near only in its speed and size.
inline ParticleProps rainDistance(Color tint) {
  // Starts from the near rain, so a change to that table moves this expectation with it. Picture,
  // tint, fades, area and lifetime come from rain(); the lines below replace speed 800 by 500, its
  // variation 200 by 150, scale 0.5 by 0.3 and its variation 0.3 by 0.25.
  ParticleProps p = rain(tint);
  p.speed = 500;
  p.speedVariation = 150;
  p.scale = 0.3f;
  p.scaleVariation = 0.25f;
  return p;
}
inline ParticleProps splats(Color tint) {
  return {.images = {"images/water_splat1.png"}, .width = 64, .height = 16,
          .alpha = 0.25f, .alphaVariation = 0.25f, .fadeInSpeed = 1.5f, .fadeOutSpeed = -3,
          .fadeOutDelay = ms(250), .scale = 0.05f, .scaleVariation = 0.05f, .scaleInSpeed = 1,
          .maxScale = 0.5f, .shape = Shape::Disc, .radius = 160, .tint = tint,
          .killOutside = true, .lifetime = ms(1000)};
}
inline ParticleProps fog(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 30, .speedVariation = 20, .directionVariation = 15,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = -0.1f, .fadeOutDelay = ms(2000),
          .scale = 0.75f, .scaleVariation = 0.75f, .shape = Shape::Line, .radius = 30,
          .lifetime = ms(14000)};
}
// Speed, rotationChange, scaleInSpeed and scaleOutDelay are written as 0 rather than left out, so
// the expectation stays 0 whatever the defaults of ParticleProps are. The torches and the stone
// face's eyes differ in the picture alone.
inline ParticleProps fire(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 0, .speedVariation = 25, .speedChange = 1, .weight = -0.1f,
          .rotationVariation = 45, .rotationChange = 0,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -0.75f, .fadeOutDelay = ms(500),
          .scale = 1, .scaleVariation = 0.5f, .scaleInSpeed = 0, .scaleOutSpeed = -0.4f, .scaleOutDelay = 0,
          .shape = Shape::Point, .radius = 10, .blend = Blend::Add, .killOutside = true,
          .lifetime = ms(2000)};
}
inline ParticleProps torchSmoke() {
  return {.images = {"images/smoke_whispery_bright.png"}, .width = 30, .height = 30,
          .speedVariation = 50, .directionVariation = 360, .weight = -0.2f,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -1, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleVariation = 0.5f, .scaleInSpeed = 1, .scaleOutSpeed = 0.01f,
          .scaleOutDelay = ms(500), .shape = Shape::Ring, .radius = 30, .killOutside = true,
          .lifetime = ms(3000)};
}
inline ParticleProps bolt() {
  return {.images = {"images/lightning3.png", "images/lightning1.png", "images/lightning2.png"},
          .width = 128, .height = 256, .directionVariation = 45, .rotation = 0,
          .alpha = 0.5f, .alphaVariation = 0.25f, .fadeInSpeed = 6, .fadeOutSpeed = -1.25f, .fadeOutDelay = 0,
          .scale = 1.5f, .scaleInSpeed = 0.5f, .blend = Blend::Add, .tint = {0.8f, 0.8f, 1},
          .xReference = 0, .yReference = 0, .lifetime = ms(3000)};
}
// The rising stars of the ponds, the swirl and the star dust.
inline ParticleProps stars(const char* image, Shape shape, float radius, Color tint) {
  // Shape, radius and tint are the use's choice: a line of 100 for the ponds, a line of 70 for the
  // hall, a ring of 15 for the swirl. emitterRotation is left out here, and the cases built
  // straight on this table pass kAngleOpen. dust() copies this table, so a change here reaches the
  // star dust as well.
  return {.images = {image}, .width = 128, .height = 128,
          .speed = 50, .speedVariation = 25, .directionVariation = 45, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 40,
          .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 3, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(500),
          .scale = 0.01f, .scaleVariation = 0.25f, .scaleInSpeed = 0.5f,
          .shape = shape, .radius = radius, .blend = Blend::Add, .tint = tint, .killOutside = true,
          .lifetime = ms(4000)};
}
// The rising mist of the ponds and the swirl.
inline ParticleProps mist(float radius, Color tint) {
  return {.images = {"images/smoke3.png"}, .width = 256, .height = 256,
          .speed = 125, .speedVariation = 25, .speedChange = -2, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 20,
          .alpha = 0, .alphaVariation = 0, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = ms(750),
          .scale = 0.15f, .scaleVariation = 0.25f, .scaleInSpeed = 0.5f,
          .shape = Shape::Ring, .radius = radius, .blend = Blend::Screen, .tint = tint,
          .lifetime = ms(3000)};
}
// The lifetime is an argument because the red pour's splat lives 1000 ms and the blue and green
// ones 800. scaleOutSpeed is set to 0, so expectOptional demands a set 0 and fails on an unset
// one.
inline ParticleProps splat(const char* image, Micros life) {
  return {.images = {image}, .width = 50, .height = 50,
          .speed = 100, .speedVariation = 10, .speedChange = -1.5f, .directionVariation = 10,
          .weight = 0.7f, .faceMotion = true,
          .alpha = 0, .fadeInSpeed = 3, .fadeOutSpeed = -1, .fadeOutDelay = ms(1500),
          .scale = 1.5f, .scaleVariation = 0.75f, .scaleInSpeed = 2.25f, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(600), .lifetime = life};
}
inline ParticleProps drops(const char* image) {
  return {.images = {image}, .width = 32, .height = 32,
          .speed = 250, .speedVariation = 50, .speedChange = -1.5f, .directionVariation = 30, .weight = 0.4f,
          .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -1.75f, .fadeOutDelay = ms(500),
          .scale = 0.01f, .scaleVariation = 1.5f, .scaleInSpeed = 2, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(500), .shape = Shape::Line, .radius = 25, .lifetime = ms(1000)};
}
inline ParticleProps foam(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 50, .speedVariation = 10, .speedChange = -1.5f, .directionVariation = 10, .weight = 0,
          .alpha = 0, .fadeInSpeed = 2.5f, .fadeOutSpeed = -1.75f, .fadeOutDelay = ms(350),
          .scale = 0.005f, .scaleVariation = 1.5f, .scaleInSpeed = 2, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(250), .shape = Shape::Line, .radius = 25, .yReference = 16,
          .lifetime = ms(1000)};
}
// Without a tint the expected colour is a default Color. The lion plates' red flare is compared
// with that in recipe_values_test.cpp and with 1, 1, 1 in recipes_test.cpp, so both tests hold
// only while a default Color is white.
inline ParticleProps flare(const char* image, Color tint = {}) {
  return {.images = {image}, .width = 128, .height = 128, .directionVariation = 360,
          .rotationVariation = 20, .rotationChange = 0,
          .alpha = 0, .fadeInSpeed = 3.5f, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 2, .scaleVariation = 0.5f, .scaleInSpeed = 1.5f, .scaleOutSpeed = -1, .scaleOutDelay = 0,
          .shape = Shape::Ring, .radius = 5, .blend = Blend::Add, .tint = tint, .lifetime = ms(3000)};
}
inline ParticleProps flareSmoke() {
  return {.images = {"images/smoke4.png"}, .width = 256, .height = 256,
          .speed = 15, .speedVariation = 25, .speedChange = -2, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 20,
          .alpha = 0, .alphaVariation = 0, .fadeInSpeed = 0.25f, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(750),
          .scale = 0.2f, .scaleVariation = 0.2f, .scaleInSpeed = 0.5f,
          .shape = Shape::Ring, .radius = 15, .blend = Blend::Screen, .lifetime = ms(3000)};
}
// The pictures run from 6 down to 0 with the unnumbered one last, and the list is compared in that
// order. imageRate is left out, and the case that uses this table leaves it open.
inline ParticleProps arcs() {
  return {.images = {"images/electric_arc6.png", "images/electric_arc5.png", "images/electric_arc4.png",
                     "images/electric_arc3.png", "images/electric_arc2.png", "images/electric_arc1.png",
                     "images/electric_arc0.png", "images/electric_arc.png"},
          .width = 333, .height = 166, .directionVariation = 45, .weight = -0.5f,
          .alpha = 0.5f, .alphaVariation = 0.25f, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = 0,
          .scale = 0.75f, .scaleInSpeed = 0.5f, .shape = Shape::Ring, .radius = 15, .blend = Blend::Add,
          .yReference = 75, .killOutside = true, .lifetime = ms(4000)};
}
inline ParticleProps swirlFlash(Color tint) {
  return {.images = {"images/flare.png"}, .width = 128, .height = 128, .directionVariation = 360,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 4, .scaleInSpeed = 1.5f, .scaleOutSpeed = -1, .scaleOutDelay = 0,
          .shape = Shape::Ring, .radius = 5, .blend = Blend::Add, .tint = tint, .lifetime = ms(3000)};
}
// The one table here that wants emitterRotation to be true. Its cases leave nothing open, so a
// recipe that stops turning the fireflies with the emitter fails.
inline ParticleProps fireflies(Color tint) {
  return {.images = {"images/flare.png"}, .width = 128, .height = 128,
          .speed = 50, .speedVariation = 50, .emitterRotation = true, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(1000),
          .scale = 0.1f, .scaleVariation = 0.3f, .shape = Shape::Line, .radius = 400, .blend = Blend::Add,
          .tint = tint, .killOutside = true, .lifetime = ms(5000)};
}
// Besides the picture, the fade-out delay is what differs between the uses: 500 ms for endrestore,
// 1000 ms for the other cases. xReference is minus half the width of 128.
inline ParticleProps beam(const char* image, Micros fadeOutDelay) {
  return {.images = {image}, .width = 128, .height = 32, .speed = 0, .weight = 0,
          .rotationVariation = 360, .rotationChange = 10,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = fadeOutDelay,
          .scale = 0.75f, .scaleVariation = 1.25f, .shape = Shape::Point, .blend = Blend::Screen,
          .xReference = -64, .killOutside = true, .lifetime = ms(2000)};
}
// Width and height come from the use because the pictures differ in size: 36 by 36, 30 by 36 and
// 36 by 54. How often ripples are born is not part of the type and is not compared here.
inline ParticleProps ripple(const char* image, float w, float h) {
  return {.images = {image}, .width = w, .height = h,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -2, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleOutSpeed = 1.3f, .killOutside = true, .lifetime = ms(2000)};
}
// Star dust: the rising stars on the use's area, not turned with the emitter (the coffin
// turns its emitters, not the stars); a use may give its own sheet, tint and fade-out.
inline ParticleProps dust(Shape shape, float radius, const char* image = "images/colored_stars2.png",
                          Color tint = {}, float fadeOutSpeed = -0.5f) {
  ParticleProps p = stars(image, shape, radius, tint);
  // Set outright, so it does not hang on what stars() or the default gives; the star dust cases
  // pass no kAngleOpen, so this value is compared.
  p.emitterRotation = false;
  // The default argument of -0.5 is the value stars() already gives, so this line matters for a
  // call that passes another one.
  p.fadeOutSpeed = fadeOutSpeed;
  return p;
}
// One size serves for both sides, since the twinkle is square. scaleOutSpeed is +3 where the
// otherwise similar swirlFlash() has -1, so mind the sign when values are copied between the two.
inline ParticleProps twinkle(float size) {
  return {.images = {"images/flare.png"}, .width = size, .height = size, .directionVariation = 360,
          .emitterRotation = false, .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 4, .scaleInSpeed = 1.5f, .scaleOutSpeed = 3, .scaleOutDelay = 0,
          .shape = Shape::Point, .radius = 1, .blend = Blend::Add, .tint = {1, 1, 0.6f}, .lifetime = ms(3000)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kPaleYellow{1, 1, 0.6f};
inline constexpr Color kBlueMist{0.6f, 0.6f, 1}, kRedMist{1, 0.6f, 0.6f}, kGreenMist{0.6f, 1, 0.6f};

// kFarRain and kFarSplash belong to the liongateafar use, kRainGrey to the rain of the other
// scenes, whose splashes are expected white.
inline const Color kFarRain{0.39f, 0.39f, 0.49f}, kFarSplash{0.88f, 0.88f, 1}, kRainGrey{0.4f, 0.4f, 0.4f};

}  // namespace sk::game::effects::typed
