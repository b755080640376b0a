// Every particle type of every recipe, as the player sees it move: each property (picture,
// speed and its spread, direction, pull, rotation, alpha and fades, scale and its growth,
// emission area, blend, colour, pivot, life) against the recipe's table, typed out here
// property by property. What a table leaves unset is the engine's neutral value.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "tests/game/support/case_name.h"

namespace sk::game::effects {
namespace {

using Builder = std::function<Effect(Engine&, Group&)>;

struct TypeCase {
  const char* name;
  Builder build;
  std::string type;
  ParticleProps want;
  // Properties the game's tables leave open for this type: where two of them disagree
  // and the uses cannot show the difference (every emitter at angle 0, or a spread all
  // the way round), and the pace of an image list the tables do not give.
  std::set<Prop> open = {};
};

std::ostream& operator<<(std::ostream& os, const TypeCase& c) { return os << c.name; }

void expectColour(const Color& got, const Color& want, const char* what) {
  EXPECT_FLOAT_EQ(got.r, want.r) << what << " red";
  EXPECT_FLOAT_EQ(got.g, want.g) << what << " green";
  EXPECT_FLOAT_EQ(got.b, want.b) << what << " blue";
}

void expectOptional(const std::optional<float>& got, const std::optional<float>& want, const char* what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what << (want ? " should be set" : " should be unset");
  if (want) {
    EXPECT_FLOAT_EQ(*got, *want) << what;
  }
}

void expectProps(const ParticleProps& got, const ParticleProps& want, const std::set<Prop>& open) {
  auto checked = [&](Prop p) { return !open.contains(p); };
#define SK_SAME_FLOAT(field, prop) \
  if (checked(Prop::prop)) {           \
    EXPECT_FLOAT_EQ(got.field, want.field) << #field; \
  }
#define SK_SAME(field, prop) \
  if (checked(Prop::prop)) {     \
    EXPECT_EQ(got.field, want.field) << #field; \
  }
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

class RecipeTypeValues : public ::testing::TestWithParam<TypeCase> {
 protected:
  Engine engine{Options{.headless = true, .seed = 7, .echoConsole = false}};
  std::shared_ptr<Group> view = engine.stage().newGroup(engine.stage().sceneLayer().get());
};

TEST_P(RecipeTypeValues, AreTheRecipeTables) {
  const TypeCase& c = GetParam();
  c.build(engine, *view);
  auto t = engine.particles().type(c.type);
  ASSERT_NE(t, nullptr) << c.type;
  expectProps(t->props(), c.want, c.open);
}

// ---------------------------------------------------------------------------------------
// The tables, one function per recipe type, with what a use chooses as its arguments.

const std::set<Prop> kAngleOpen = {Prop::EmitterRotation};

ParticleProps rain(Color tint) {
  return {.images = {"images/rain.png"}, .width = 256, .height = 256,
          .speed = 800, .speedVariation = 200, .directionVariation = 10, .faceMotion = true,
          .alpha = 0, .fadeInSpeed = 5, .fadeOutSpeed = -0.75f, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleVariation = 0.3f, .scaleInSpeed = 1,
          .shape = Shape::Line, .radius = 400, .blend = Blend::Screen, .tint = tint,
          .yReference = 96, .lifetime = ms(1500)};
}
ParticleProps rainDistance(Color tint) {
  return {.images = {"images/rain.png"}, .width = 256, .height = 256,
          .speed = 500, .speedVariation = 150, .directionVariation = 10, .faceMotion = true,
          .alpha = 0, .fadeInSpeed = 5, .fadeOutSpeed = -0.75f, .fadeOutDelay = ms(500),
          .scale = 0.3f, .scaleVariation = 0.25f, .scaleInSpeed = 1,
          .shape = Shape::Line, .radius = 400, .blend = Blend::Screen, .tint = tint,
          .yReference = 96, .lifetime = ms(1500)};
}
ParticleProps splats(Color tint) {
  return {.images = {"images/water_splat1.png"}, .width = 64, .height = 16,
          .alpha = 0.25f, .alphaVariation = 0.25f, .fadeInSpeed = 1.5f, .fadeOutSpeed = -3,
          .fadeOutDelay = ms(250), .scale = 0.05f, .scaleVariation = 0.05f, .scaleInSpeed = 1,
          .maxScale = 0.5f, .shape = Shape::Disc, .radius = 160, .tint = tint,
          .killOutside = true, .lifetime = ms(1000)};
}
ParticleProps fog(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 30, .speedVariation = 20, .directionVariation = 15,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = -0.1f, .fadeOutDelay = ms(2000),
          .scale = 0.75f, .scaleVariation = 0.75f, .shape = Shape::Line, .radius = 30,
          .lifetime = ms(14000)};
}
ParticleProps fire(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 0, .speedVariation = 25, .speedChange = 1, .weight = -0.1f,
          .rotationVariation = 45, .rotationChange = 0,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -0.75f, .fadeOutDelay = ms(500),
          .scale = 1, .scaleVariation = 0.5f, .scaleInSpeed = 0, .scaleOutSpeed = -0.4f, .scaleOutDelay = 0,
          .shape = Shape::Point, .radius = 10, .blend = Blend::Add, .killOutside = true,
          .lifetime = ms(2000)};
}
ParticleProps torchSmoke() {
  return {.images = {"images/smoke_whispery_bright.png"}, .width = 30, .height = 30,
          .speedVariation = 50, .directionVariation = 360, .weight = -0.2f,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -1, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleVariation = 0.5f, .scaleInSpeed = 1, .scaleOutSpeed = 0.01f,
          .scaleOutDelay = ms(500), .shape = Shape::Ring, .radius = 30, .killOutside = true,
          .lifetime = ms(3000)};
}
ParticleProps bolt() {
  return {.images = {"images/lightning3.png", "images/lightning1.png", "images/lightning2.png"},
          .width = 128, .height = 256, .directionVariation = 45, .rotation = 0,
          .alpha = 0.5f, .alphaVariation = 0.25f, .fadeInSpeed = 6, .fadeOutSpeed = -1.25f, .fadeOutDelay = 0,
          .scale = 1.5f, .scaleInSpeed = 0.5f, .blend = Blend::Add, .tint = {0.8f, 0.8f, 1},
          .xReference = 0, .yReference = 0, .lifetime = ms(3000)};
}
// The rising stars of the ponds, the swirl and the star dust.
ParticleProps stars(const char* image, Shape shape, float radius, Color tint) {
  return {.images = {image}, .width = 128, .height = 128,
          .speed = 50, .speedVariation = 25, .directionVariation = 45, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 40,
          .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 3, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(500),
          .scale = 0.01f, .scaleVariation = 0.25f, .scaleInSpeed = 0.5f,
          .shape = shape, .radius = radius, .blend = Blend::Add, .tint = tint, .killOutside = true,
          .lifetime = ms(4000)};
}
// The rising mist of the ponds and the swirl.
ParticleProps mist(float radius, Color tint) {
  return {.images = {"images/smoke3.png"}, .width = 256, .height = 256,
          .speed = 125, .speedVariation = 25, .speedChange = -2, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 20,
          .alpha = 0, .alphaVariation = 0, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = ms(750),
          .scale = 0.15f, .scaleVariation = 0.25f, .scaleInSpeed = 0.5f,
          .shape = Shape::Ring, .radius = radius, .blend = Blend::Screen, .tint = tint,
          .lifetime = ms(3000)};
}
ParticleProps splat(const char* image, Micros life) {
  return {.images = {image}, .width = 50, .height = 50,
          .speed = 100, .speedVariation = 10, .speedChange = -1.5f, .directionVariation = 10,
          .weight = 0.7f, .faceMotion = true,
          .alpha = 0, .fadeInSpeed = 3, .fadeOutSpeed = -1, .fadeOutDelay = ms(1500),
          .scale = 1.5f, .scaleVariation = 0.75f, .scaleInSpeed = 2.25f, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(600), .lifetime = life};
}
ParticleProps drops(const char* image) {
  return {.images = {image}, .width = 32, .height = 32,
          .speed = 250, .speedVariation = 50, .speedChange = -1.5f, .directionVariation = 30, .weight = 0.4f,
          .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = -1.75f, .fadeOutDelay = ms(500),
          .scale = 0.01f, .scaleVariation = 1.5f, .scaleInSpeed = 2, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(500), .shape = Shape::Line, .radius = 25, .lifetime = ms(1000)};
}
ParticleProps foam(const char* image) {
  return {.images = {image}, .width = 64, .height = 64,
          .speed = 50, .speedVariation = 10, .speedChange = -1.5f, .directionVariation = 10, .weight = 0,
          .alpha = 0, .fadeInSpeed = 2.5f, .fadeOutSpeed = -1.75f, .fadeOutDelay = ms(350),
          .scale = 0.005f, .scaleVariation = 1.5f, .scaleInSpeed = 2, .scaleOutSpeed = 0,
          .scaleOutDelay = ms(250), .shape = Shape::Line, .radius = 25, .yReference = 16,
          .lifetime = ms(1000)};
}
ParticleProps flare(const char* image, Color tint = {}) {
  return {.images = {image}, .width = 128, .height = 128, .directionVariation = 360,
          .rotationVariation = 20, .rotationChange = 0,
          .alpha = 0, .fadeInSpeed = 3.5f, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 2, .scaleVariation = 0.5f, .scaleInSpeed = 1.5f, .scaleOutSpeed = -1, .scaleOutDelay = 0,
          .shape = Shape::Ring, .radius = 5, .blend = Blend::Add, .tint = tint, .lifetime = ms(3000)};
}
ParticleProps flareSmoke() {
  return {.images = {"images/smoke4.png"}, .width = 256, .height = 256,
          .speed = 15, .speedVariation = 25, .speedChange = -2, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 20,
          .alpha = 0, .alphaVariation = 0, .fadeInSpeed = 0.25f, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(750),
          .scale = 0.2f, .scaleVariation = 0.2f, .scaleInSpeed = 0.5f,
          .shape = Shape::Ring, .radius = 15, .blend = Blend::Screen, .lifetime = ms(3000)};
}
ParticleProps arcs() {
  return {.images = {"images/electric_arc6.png", "images/electric_arc5.png", "images/electric_arc4.png",
                     "images/electric_arc3.png", "images/electric_arc2.png", "images/electric_arc1.png",
                     "images/electric_arc0.png", "images/electric_arc.png"},
          .width = 333, .height = 166, .directionVariation = 45, .weight = -0.5f,
          .alpha = 0.5f, .alphaVariation = 0.25f, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = 0,
          .scale = 0.75f, .scaleInSpeed = 0.5f, .shape = Shape::Ring, .radius = 15, .blend = Blend::Add,
          .yReference = 75, .killOutside = true, .lifetime = ms(4000)};
}
ParticleProps swirlFlash(Color tint) {
  return {.images = {"images/flare.png"}, .width = 128, .height = 128, .directionVariation = 360,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 4, .scaleInSpeed = 1.5f, .scaleOutSpeed = -1, .scaleOutDelay = 0,
          .shape = Shape::Ring, .radius = 5, .blend = Blend::Add, .tint = tint, .lifetime = ms(3000)};
}
ParticleProps fireflies(Color tint) {
  return {.images = {"images/flare.png"}, .width = 128, .height = 128,
          .speed = 50, .speedVariation = 50, .emitterRotation = true, .weight = -0.1f,
          .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = -0.5f, .fadeOutDelay = ms(1000),
          .scale = 0.1f, .scaleVariation = 0.3f, .shape = Shape::Line, .radius = 400, .blend = Blend::Add,
          .tint = tint, .killOutside = true, .lifetime = ms(5000)};
}
ParticleProps beam(const char* image, Micros fadeOutDelay) {
  return {.images = {image}, .width = 128, .height = 32, .speed = 0, .weight = 0,
          .rotationVariation = 360, .rotationChange = 10,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = fadeOutDelay,
          .scale = 0.75f, .scaleVariation = 1.25f, .shape = Shape::Point, .blend = Blend::Screen,
          .xReference = -64, .killOutside = true, .lifetime = ms(2000)};
}
ParticleProps ripple(const char* image, float w, float h) {
  return {.images = {image}, .width = w, .height = h,
          .alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -2, .fadeOutDelay = ms(500),
          .scale = 0.5f, .scaleOutSpeed = 1.3f, .killOutside = true, .lifetime = ms(2000)};
}
ParticleProps dust(Shape shape, float radius) {
  ParticleProps p = stars("images/colored_stars2.png", shape, radius, {1, 1, 1});
  p.emitterRotation = false;  // the coffin turns its emitters, not the stars
  return p;
}
ParticleProps twinkle(float size) {
  return {.images = {"images/flare.png"}, .width = size, .height = size, .directionVariation = 360,
          .emitterRotation = false, .rotationVariation = 360, .rotationChange = 30,
          .alpha = 0, .fadeInSpeed = 4, .fadeOutSpeed = -2, .fadeOutDelay = ms(250),
          .scale = 4, .scaleInSpeed = 1.5f, .scaleOutSpeed = 3, .scaleOutDelay = 0,
          .shape = Shape::Point, .radius = 1, .blend = Blend::Add, .tint = {1, 1, 0.6f}, .lifetime = ms(3000)};
}

constexpr Color kWhite{1, 1, 1};
constexpr Color kYellow{1, 1, 0};
constexpr Color kPaleYellow{1, 1, 0.6f};
constexpr Color kBlueMist{0.6f, 0.6f, 1}, kRedMist{1, 0.6f, 0.6f}, kGreenMist{0.6f, 1, 0.6f};

// A recipe built for one of its named uses.
template <typename Use>
Builder at(Effect (*recipe)(Engine&, Group&, Use), Use use) {
  return [recipe, use](Engine& e, Group& v) { return recipe(e, v, use); };
}

const Color kFarRain{0.39f, 0.39f, 0.49f}, kFarSplash{0.88f, 0.88f, 1}, kRainGrey{0.4f, 0.4f, 0.4f};

const std::vector<TypeCase>& typeCases() {
  static const std::vector<TypeCase> kCases = {
      {"rainAfar", at(rainshower, RainUse::liongateafar), "rain", rain(kFarRain)},
      {"rainDistanceAfar", at(rainshower, RainUse::liongateafar), "raindistance", rainDistance(kFarRain)},
      {"splatsAfar", at(rainshower, RainUse::liongateafar), "splats", splats(kFarSplash)},
      {"rainOfTheClock", at(rainshower, RainUse::woodbridgeclock), "rain", rain(kRainGrey)},
      {"rainDistanceOfTheRock", at(rainshower, RainUse::liongaterock), "raindistance", rainDistance(kRainGrey)},
      {"splatsOfTheBridge", at(rainshower, RainUse::woodbridge), "splats", splats(kWhite)},

      {"fogOfTheTitle", at(fogdrift, FogUse::title), "fog", fog("images/smoke_whispery_bright.png")},
      {"fogOfTheFortressGate", at(fogdrift, FogUse::kingdomgate), "fog", fog("images/smoke_whispery_bright.png")},
      {"cloudsOfTheMushroomHouse", at(fogdrift, FogUse::mushroomhouse), "fog", fog("images/cloudparticle.png")},

      {"torchFire", at(torchfire, TorchUse::introtwo), "fire", fire("images/fire.png")},
      {"torchSmoke", at(torchfire, TorchUse::introtwo), "smoke", torchSmoke()},
      {"eyeFire", at(torchfire, TorchUse::cathedralface), "fire", fire("images/whitefire.png")},
      {"eyeSmoke", at(torchfire, TorchUse::cathedralface), "smoke", torchSmoke()},

      {"lightningBolt", [](Engine& e, Group&) { return Effect{{lightningflash(e).emitter()}, {}}; }, "flash",
       bolt()},

      {"bluePondStars", at(crystalsparkle, CrystalUse::cathedralbluecrystal), "fairydust",
       stars("images/colored_starsblue.png", Shape::Line, 100, kWhite), kAngleOpen},
      {"bluePondMist", at(crystalsparkle, CrystalUse::cathedralbluecrystal), "Smoke", mist(50, kBlueMist)},
      {"redPondStars", at(crystalsparkle, CrystalUse::cathedralredcrystal), "fairydust",
       stars("images/colored_starsred.png", Shape::Line, 100, kWhite), kAngleOpen},
      {"redPondMist", at(crystalsparkle, CrystalUse::cathedralredcrystal), "Smoke", mist(50, kRedMist)},
      {"greenPondStars", at(crystalsparkle, CrystalUse::cathedralgreencrystal), "fairydust",
       stars("images/colored_starsgreen.png", Shape::Line, 100, kWhite), kAngleOpen},
      {"greenPondMist", at(crystalsparkle, CrystalUse::cathedralgreencrystal), "Smoke", mist(50, kGreenMist)},
      {"hallBlueStars", at(crystalsparkle, CrystalUse::cathedralinside), "fairydustblue",
       stars("images/colored_starsblue.png", Shape::Line, 70, kWhite), kAngleOpen},
      {"hallBlueMist", at(crystalsparkle, CrystalUse::cathedralinside), "smokeblue", mist(40, kBlueMist)},
      {"hallRedStars", at(crystalsparkle, CrystalUse::cathedralinside), "fairydustred",
       stars("images/colored_starsred.png", Shape::Line, 70, kWhite), kAngleOpen},
      {"hallRedMist", at(crystalsparkle, CrystalUse::cathedralinside), "smokered", mist(40, kRedMist)},
      {"hallGreenStars", at(crystalsparkle, CrystalUse::cathedralinside), "fairydustgreen",
       stars("images/colored_starsgreen.png", Shape::Line, 70, kWhite), kAngleOpen},
      {"hallGreenMist", at(crystalsparkle, CrystalUse::cathedralinside), "smokegreen", mist(40, kGreenMist)},

      {"bluePourSplat", at(poursplash, PourUse::cathedralbluecrystal), "splat", splat("images/splat.png", ms(800))},
      {"bluePourDrops", at(poursplash, PourUse::cathedralbluecrystal), "drops", drops("images/drops.png")},
      {"bluePourFoam", at(poursplash, PourUse::cathedralbluecrystal), "foam", foam("images/foam.png")},
      {"redPourSplat", at(poursplash, PourUse::cathedralredcrystal), "splat", splat("images/redsplat.png", ms(1000))},
      {"redPourDrops", at(poursplash, PourUse::cathedralredcrystal), "drops", drops("images/reddrops.png")},
      {"redPourFoam", at(poursplash, PourUse::cathedralredcrystal), "foam", foam("images/redfoam.png")},
      {"greenPourSplat", at(poursplash, PourUse::cathedralgreencrystal), "splat", splat("images/greensplat.png", ms(800))},
      {"greenPourDrops", at(poursplash, PourUse::cathedralgreencrystal), "drops", drops("images/greendrops.png")},
      {"greenPourFoam", at(poursplash, PourUse::cathedralgreencrystal), "foam", foam("images/greenfoam.png")},

      {"lionPlatesWhiteFlare", at(flareburst, FlareUse::woodbridgelionpuzzle), "flash", flare("images/flare.png"),
       kAngleOpen},
      {"lionPlatesRedFlare", at(flareburst, FlareUse::woodbridgelionpuzzle), "redflash", flare("images/flarered.png"),
       kAngleOpen},
      {"lionPlatesSmoke", at(flareburst, FlareUse::woodbridgelionpuzzle), "smoke", flareSmoke()},
      {"doorPuzzleFlare", at(flareburst, FlareUse::cathedraldoorpuzzle), "redflash", flare("images/flareorange.png"),
       kAngleOpen},
      {"hallFlare", at(flareburst, FlareUse::cathedralinside), "flash", flare("images/flare.png"), kAngleOpen},
      {"restorationFlare", at(flareburst, FlareUse::endrestore), "redflash", flare("images/flareorange.png"),
       kAngleOpen},
      {"laterAreaTintedFlare",
       [](Engine& e, Group& v) {
         return flareburst(e, v, FlareVariant{"blueflash", kFlareWhite, Color{0.8f, 1, 0.8f}, {{"E5", 62, 148}}});
       },
       "blueflash", flare("images/flare.png", {0.8f, 1, 0.8f}), kAngleOpen},

      {"arcs", at(electricarcs, ArcUse::woodbridgelionpuzzle), "arcs",
       arcs(), {Prop::EmitterRotation, Prop::ImageRate}},

      {"yellowSwirlStars", at(portalswirl, PortalUse::introthree), "fairydust",
       stars("images/colored_stars2.png", Shape::Ring, 15, kPaleYellow), kAngleOpen},
      {"yellowSwirlFlash", at(portalswirl, PortalUse::bridgehonorgate), "flash", swirlFlash(kYellow), kAngleOpen},
      {"yellowSwirlFireflies", at(portalswirl, PortalUse::templeentrancegong), "Fireflies", fireflies(kYellow)},
      {"yellowSwirlSmoke", at(portalswirl, PortalUse::endrestore), "Smoke", mist(20, kYellow)},
      {"whiteSwirlStars", at(portalswirl, PortalUse::endtwo), "fairydust",
       stars("images/colored_stars2.png", Shape::Ring, 15, kWhite), kAngleOpen},
      {"whiteSwirlFlash", at(portalswirl, PortalUse::spiritgate), "flash", swirlFlash(kWhite), kAngleOpen},
      {"whiteSwirlFireflies", at(portalswirl, PortalUse::endtwo), "Fireflies", fireflies(kWhite)},
      {"whiteSwirlSmoke", at(portalswirl, PortalUse::spiritgate), "Smoke", mist(20, kWhite)},

      {"raysOfTheRestoration", at(lightrays, RaysUse::endrestore), "beam", beam("images/beamblue.png", ms(500))},
      {"raysOfTheAltar", at(lightrays, RaysUse::bridgealtar), "beam", beam("images/beamblue.png", ms(1000))},
      {"raysOfTheRelicWall", at(lightrays, RaysUse::mausroomtwoleftwall), "beam", beam("images/beam.png", ms(1000))},
      {"raysOfTheZenPosts", at(lightrays, RaysUse::templezenpost), "beam", beam("images/beam.png", ms(1000))},

      {"globeEarthRipple",
       [](Engine& e, Group& v) {
         return shaperipple(e, v, {"earth", "images/earthparticle.png", 36, 36, 2, {{"earthE1", 256, 190}}});
       },
       "earth", ripple("images/earthparticle.png", 36, 36)},
      {"relicWallMoonRipple",
       [](Engine& e, Group& v) {
         return shaperipple(e, v, {"moon", "images/moonparticle.png", 30, 36, 5, {{"moonE1", 245, 174, 1.5f}}});
       },
       "moon", ripple("images/moonparticle.png", 30, 36)},
      {"lanternEyeRipple",
       [](Engine& e, Group& v) {
         return shaperipple(e, v,
                            {"eye", "images/lanternparticle.png", 36, 54, 2, {{"eyeE1", 32, 77}, {"eyeE5", 82, 96, 0.7f}}});
       },
       "eye", ripple("images/lanternparticle.png", 36, 54)},

      {"coffinStardust",
       [](Engine& e, Group& v) {
         return stardust(e, v, {.shape = Shape::Disc, .radius = 300, .emitters = {{"flashE3", 299, 86, {}, -230}}});
       },
       "greenfairydust", dust(Shape::Disc, 300)},
      {"smallMausoleumStardust",
       [](Engine& e, Group& v) {
         return stardust(e, v, {.shape = Shape::Line, .radius = 500, .emitters = {{"flashE3", 240, 200}}});
       },
       "greenfairydust", dust(Shape::Line, 500)},

      {"dragonTwinkle",
       [](Engine& e, Group& v) { return flaretwinkle(e, v, {15, {{"flareoneE1", 82, 203, 0.4f}}}); }, "flareone",
       twinkle(15)},
      {"towerMarkerTwinkle",
       [](Engine& e, Group& v) { return flaretwinkle(e, v, {30, {{"flareoneE1", 248, 57}}}); }, "flareone",
       twinkle(30)},
  };
  return kCases;
}

INSTANTIATE_TEST_SUITE_P(EveryType, RecipeTypeValues, ::testing::ValuesIn(typeCases()),
                         game::testing::CaseName());

}  // namespace
}  // namespace sk::game::effects
