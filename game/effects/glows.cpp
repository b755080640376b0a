// The glow recipes: the portal swirl, the light rays, and the shape ripples, star dust
// and flare twinkles of the later areas, as property tables turned into Recipes for the
// one builder (build.cpp). Values are at emitter scale 1.
#include <utility>

#include "game/effects/recipes.h"
#include "game/effects/tables.h"

namespace sk::game::effects {
namespace {

// --- portalswirl ---

const ParticleProps kSwirlFlash{.images = {kFlareWhite},
                                .width = 128,
                                .height = 128,
                                .directionVariation = 360,
                                .emitterRotation = false,
                                .rotationVariation = 360,
                                .rotationChange = 30,
                                .alpha = 0,
                                .fadeInSpeed = 4,
                                .fadeOutSpeed = -2,
                                .fadeOutDelay = ms(250),
                                .scale = 4,
                                .scaleInSpeed = 1.5f,
                                .scaleOutSpeed = -1,
                                .scaleOutDelay = 0,
                                .shape = Shape::Ring,
                                .radius = 5,
                                .blend = Blend::Add,
                                .lifetime = ms(3000)};
// Carries no tint of its own; portalswirl() adds yellow or white. Alpha starts at 0, so a firefly
// is born unseen and shows only as it fades in.
const ParticleProps kFireflies{.images = {kFlareWhite},
                               .width = 128,
                               .height = 128,
                               .speed = 50,
                               .speedVariation = 50,
                               .weight = -0.1f,
                               .rotationVariation = 360,
                               .rotationChange = 30,
                               .alpha = 0,
                               .fadeInSpeed = 0.5f,
                               .fadeOutSpeed = -0.5f,
                               .fadeOutDelay = ms(1000),
                               .scale = 0.1f,
                               .scaleVariation = 0.3f,
                               .shape = Shape::Line,
                               .radius = 400,
                               .blend = Blend::Add,
                               .killOutside = true,
                               .lifetime = ms(5000)};

// Takes the table by value, so the colour goes on a copy and the shared constant stays as it is;
// kSwirlFlash serves both the portal and the twinkle, each with its own tint.
ParticleProps tinted(ParticleProps p, Color tint) {
  p.tint = tint;
  return p;
}

// --- lightrays ---

const ParticleProps kBeamRay{.width = 128,
                             .height = 32,
                             .speed = 0,
                             .weight = 0,
                             .rotationVariation = 360,
                             .rotationChange = 10,
                             .alpha = 0,
                             .fadeInSpeed = 1,
                             .fadeOutSpeed = -1,
                             .scale = 0.75f,
                             .scaleVariation = 1.25f,
                             .shape = Shape::Point,
                             .blend = Blend::Screen,
                             .xReference = -64,
                             .killOutside = true,
                             .lifetime = ms(2000)};

// --- shaperipple, stardust, flaretwinkle ---

const ParticleProps kRipple{.alpha = 0,
                            .fadeInSpeed = 1,
                            .fadeOutSpeed = -2,
                            .fadeOutDelay = ms(500),
                            .scale = 0.5f,
                            .scaleOutSpeed = 1.3f,
                            .scaleOutDelay = 0,
                            .killOutside = true,
                            .lifetime = ms(2000)};
// Handed to oneTypeRecipe() as the fallback, so a spot with its own scale overrides it.
constexpr float kDustScale = 0.2f;  // the emitter scale of every use that gives none

}  // namespace

// --- portalswirl ---

PortalVariant portalVariant(PortalUse use) {
  // Each row gives x, y, scale, tint and whether the emitter starts at once. Those ending in false
  // are built idle, and the scene has to call start() on the returned Effect.
  switch (use) {
    case PortalUse::introthree: return {419, 174, 0.3f, SwirlTint::yellow, true};
    case PortalUse::endrestore: return {419, 174, 0.3f, SwirlTint::yellow, true};
    case PortalUse::endtwo: return {256, 197, 0.6f, SwirlTint::white, true};
    case PortalUse::bridgehonorgate: return {298, 267, 0.7f, SwirlTint::yellow, false};
    case PortalUse::spiritgate: return {241, 235, 0.6f, SwirlTint::white, false};
    case PortalUse::templeentrancegong: return {95, 215, 0.5f, SwirlTint::yellow, false};
  }
  // Reached only by a value that matches no case above.
  return {};
}

// Builds one emitter that gives off four kinds of particle together, so a single start() or stop()
// on the Effect governs the whole swirl.
Effect portalswirl(Engine& engine, Group& view, const PortalVariant& v) {
  const bool yellow = v.tint == SwirlTint::yellow;
  // Only the star dust takes the paler yellow, with blue at 0.6; flash, fireflies and mist get the
  // full yellow. For a white portal the two colours are equal.
  const Color stars = yellow ? Color{1, 1, 0.6f} : Color{1, 1, 1};
  const Color rest = yellow ? Color{1, 1, 0} : Color{1, 1, 1};
  // Each name must match a type below letter for letter, capitals included, because build()
  // attaches feeds by name. The middle number is the rate: 15 for stars and for fireflies against
  // 2 for flashes.
  const std::vector<Feed> feeds{{"fairydust", 15, kVisitRun},
                                {"flash", 2, kVisitRun},
                                {"Fireflies", 15, kVisitRun},
                                {"Smoke", 5, kVisitRun}};
  // build() makes the types before it attaches the feeds that name them. The emitter does not
  // repeat; each feed is given kVisitRun as its duration instead.
  return build(engine,
               {.types = {{"fairydust", risingStars(kStars2, Shape::Ring, 15, stars)},
                          {"flash", tinted(kSwirlFlash, rest)},
                          {"Fireflies", tinted(kFireflies, rest)},
                          {"Smoke", risingMist(20, rest)}},
                .emitters = {{"flashE1", v.x, v.y, 0, false, v.scale, feeds}},
                .start = v.start},
               &view);
}

// For a listed use; a scene with its own place, scale or tint passes a PortalVariant instead.
Effect portalswirl(Engine& engine, Group& view, PortalUse use) {
  return portalswirl(engine, view, portalVariant(use));
}

// --- lightrays ---

RaysVariant raysVariant(RaysUse use) {
  // Each row gives x, y, scale, rate, image and the delay before fading out. Placement is not
  // listed, so it keeps the default of RaysVariant.
  switch (use) {
    case RaysUse::endrestore: return {240, 195, 0.8f, 8, kBeamBlue, ms(500)};
    case RaysUse::bridgealtar: return {240, 110, 0.8f, 5, kBeamBlue, ms(1000)};
    case RaysUse::mausroomtwoleftwall: return {123, 88, 0.6f, 8, kBeam, ms(1000)};
    case RaysUse::templezenpost: return {242, 73, 0.6f, 5, kBeam, ms(1000)};
  }
  return {};
}

// Unlike the portal, this emitter repeats, with a feed of kLoopRun, and the variant also decides
// where build() places it.
Effect lightrays(Engine& engine, Group& view, const RaysVariant& v) {
  // kBeamRay holds neither an image nor a fade-out delay, so both are filled in on this copy
  // before build() sees it.
  ParticleProps beam = kBeamRay;
  beam.images = {v.image};
  beam.fadeOutDelay = v.fadeOutDelay;
  return build(engine,
               {.types = {{"beam", beam}},
                .emitters = {{"beamE1", v.x, v.y, 0, true, v.scale, {{"beam", v.rate, kLoopRun}}}},
                .placement = v.placement},
               &view);
}

Effect lightrays(Engine& engine, Group& view, RaysUse use) {
  return lightrays(engine, view, raysVariant(use));
}

// --- shaperipple, stardust, flaretwinkle ---

Effect shaperipple(Engine& engine, Group& view, const RippleVariant& v) {
  // kRipple has no image or size; they come from the variant. The tunnel entrance gives 221 by 83,
  // and with scale starting at 0.5 a ripple is born about 110 by 41 at emitter scale 1.
  TypeSpec t{v.type, kRipple};
  t.props.images = {v.image};
  t.props.width = v.width;
  t.props.height = v.height;
  return build(engine, oneTypeRecipe(std::move(t), v.emitters, true, v.rate, kLoopRun), &view);
}

// Uses the same rising stars as the portal's fairydust, but the variant picks image, shape, radius
// and tint. Its emitters do not repeat, while those of the ripple and the twinkle do.
Effect stardust(Engine& engine, Group& view, const StardustVariant& v) {
  TypeSpec t{v.type, risingStars(v.image, v.shape, v.radius, v.tint)};
  // Set after risingStars() has made the table, so the variant's speed replaces the one that came
  // with it; the tunnel entrance passes -2.
  t.props.fadeOutSpeed = v.fadeOutSpeed;
  return build(
      engine, oneTypeRecipe(std::move(t), v.emitters, false, v.rate, kVisitRun, kDustScale), &view);
}

// Rate and run are fixed here at 4 and 1500 ms, repeating; the variant supplies just the size and
// the spots.
Effect flaretwinkle(Engine& engine, Group& view, const TwinkleVariant& v) {
  // The swirl's bloom, pale yellow, born at a point and swelling as it fades.
  TypeSpec t{"flareone", tinted(kSwirlFlash, {1, 1, 0.6f})};
  // One number sets both sides, in place of the bloom's 128 by 128, so the flare stays square.
  t.props.width = t.props.height = v.size;
  // kSwirlFlash has -1 here, which shrinks the particle; the positive speed turns that into
  // growth.
  t.props.scaleOutSpeed = 3;
  // Replaces the bloom's ring of radius 5, which would scatter the births around the spot.
  t.props.shape = Shape::Point;
  t.props.radius = 1;
  return build(engine, oneTypeRecipe(std::move(t), v.emitters, true, 4, ms(1500)), &view);
}

}  // namespace sk::game::effects
