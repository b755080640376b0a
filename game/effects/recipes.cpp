// The weather, fire, pond and flare recipes: their particle types as property tables,
// their emitters per use, each turned into a Recipe for the one builder (build.cpp).
// Values are at emitter scale 1; a dash of the game's tables is the engine's neutral value.
#include "game/effects/recipes.h"

#include <utility>

#include "game/effects/tables.h"

namespace sk::game::effects {
namespace {

// --- rainshower ---

const ParticleProps kRain{.images = {"images/rain.png"},
                          .width = 256,
                          .height = 256,
                          .speed = 800,
                          .speedVariation = 200,
                          .directionVariation = 10,
                          .faceMotion = true,
                          .alpha = 0,
                          .fadeInSpeed = 5,
                          .fadeOutSpeed = -0.75f,
                          .fadeOutDelay = ms(500),
                          .scale = 0.5f,
                          .scaleVariation = 0.3f,
                          .scaleInSpeed = 1,
                          .shape = Shape::Line,
                          .radius = 400,
                          .blend = Blend::Screen,
                          .yReference = 96,
                          .lifetime = ms(1500)};
// The far rain: slower and smaller, otherwise the same.
ParticleProps rainDistance() {
  // Works on a copy of kRain, so a change to kRain's picture, fades or lifetime reaches the far
  // rain too; only the four values set below stay its own.
  ParticleProps p = kRain;
  p.speed = 500;
  p.speedVariation = 150;
  p.scale = 0.3f;
  p.scaleVariation = 0.25f;
  return p;
}
// Sets no tint: rainshower copies this table and gives the copy the variant's splashTint, so the
// table stays the same for each use.
const ParticleProps kSplats{.images = {"images/water_splat1.png"},
                            .width = 64,
                            .height = 16,
                            .alpha = 0.25f,
                            .alphaVariation = 0.25f,
                            .fadeInSpeed = 1.5f,
                            .fadeOutSpeed = -3,
                            .fadeOutDelay = ms(250),
                            .scale = 0.05f,
                            .scaleVariation = 0.05f,
                            .scaleInSpeed = 1,
                            .maxScale = 0.5f,
                            .shape = Shape::Disc,
                            .radius = 160,
                            .killOutside = true,
                            .lifetime = ms(1000)};

// --- fogdrift ---

const ParticleProps kFog{.width = 64,
                         .height = 64,
                         .speed = 30,
                         .speedVariation = 20,
                         .directionVariation = 15,
                         .rotationVariation = 360,
                         .rotationChange = 30,
                         .alpha = 0,
                         .fadeInSpeed = 0.5f,
                         .fadeOutSpeed = -0.1f,
                         .fadeOutDelay = ms(2000),
                         .scale = 0.75f,
                         .scaleVariation = 0.75f,
                         .shape = Shape::Line,
                         .radius = 30,
                         .lifetime = ms(14000)};

// --- torchfire ---

const ParticleProps kFlame{.width = 64,
                           .height = 64,
                           .speed = 0,
                           .speedVariation = 25,
                           .speedChange = 1,
                           .weight = -0.1f,
                           .rotationVariation = 45,
                           .alpha = 0,
                           .fadeInSpeed = 1,
                           .fadeOutSpeed = -0.75f,
                           .fadeOutDelay = ms(500),
                           .scale = 1,
                           .scaleVariation = 0.5f,
                           .scaleInSpeed = 0,
                           .scaleOutSpeed = -0.4f,
                           .scaleOutDelay = 0,
                           .shape = Shape::Point,
                           .radius = 10,
                           .blend = Blend::Add,
                           .killOutside = true,
                           .lifetime = ms(2000)};
// Carries its own picture, unlike kFlame, because both torch uses share this smoke and torchfire
// swaps only the fire's image.
const ParticleProps kTorchSmoke{.images = {kSmokeWhispery},
                                .width = 30,
                                .height = 30,
                                .speedVariation = 50,
                                .directionVariation = 360,
                                .weight = -0.2f,
                                .rotationVariation = 360,
                                .rotationChange = 30,
                                .alpha = 0,
                                .fadeInSpeed = 1.5f,
                                .fadeOutSpeed = -1,
                                .fadeOutDelay = ms(500),
                                .scale = 0.5f,
                                .scaleVariation = 0.5f,
                                .scaleInSpeed = 1,
                                .scaleOutSpeed = 0.01f,
                                .scaleOutDelay = ms(500),
                                .shape = Shape::Ring,
                                .radius = 30,
                                .killOutside = true,
                                .lifetime = ms(3000)};

// --- crystalsparkle ---

struct PondLook {
  // The pictures are plain pointers, valid for the whole run because the rows of look() point them
  // at string literals.
  const char* stars;
  Color mistTint;
  const char *splat, *drops, *foam;
  // Fills the lifetime that kSplat leaves unset; drops and foam have theirs in their own tables.
  Micros splatLife;
  const char* suffix;  // of the hall's type names
};
// Returns a reference into a static table, so a caller may keep it as long as it likes without
// copying the row.
const PondLook& look(Pond pond) {
  // The rows must stand in the order of the Pond enum: blue 0, red 1, green 2. A new pond needs
  // its row at the matching position, or the lookup picks the wrong colours or reads past the end.
  static const PondLook kLooks[] = {
      {"images/colored_starsblue.png",
       {0.6f, 0.6f, 1},
       "images/splat.png",
       "images/drops.png",
       "images/foam.png",
       ms(800),
       "blue"},
      {"images/colored_starsred.png",
       {1, 0.6f, 0.6f},
       "images/redsplat.png",
       "images/reddrops.png",
       "images/redfoam.png",
       ms(1000),
       "red"},
      {"images/colored_starsgreen.png",
       {0.6f, 1, 0.6f},
       "images/greensplat.png",
       "images/greendrops.png",
       "images/greenfoam.png",
       ms(800),
       "green"},
  };
  // Indexes with the enum's number and no range check: Pond::red is 1 and gives the row with
  // colored_starsred.png and a 1000 ms splat.
  return kLooks[static_cast<int>(pond)];
}

// --- poursplash ---

const ParticleProps kSplat{.width = 50,
                           .height = 50,
                           .speed = 100,
                           .speedVariation = 10,
                           .speedChange = -1.5f,
                           .directionVariation = 10,
                           .weight = 0.7f,
                           .faceMotion = true,
                           .alpha = 0,
                           .fadeInSpeed = 3,
                           .fadeOutSpeed = -1,
                           .fadeOutDelay = ms(1500),
                           .scale = 1.5f,
                           .scaleVariation = 0.75f,
                           .scaleInSpeed = 2.25f,
                           .scaleOutSpeed = 0,
                           .scaleOutDelay = ms(600)};
// Has no picture of its own; poursplash adds the pond's drops image to a copy before the type is
// built.
const ParticleProps kDrops{.width = 32,
                           .height = 32,
                           .speed = 250,
                           .speedVariation = 50,
                           .speedChange = -1.5f,
                           .directionVariation = 30,
                           .weight = 0.4f,
                           .alpha = 0,
                           .fadeInSpeed = 1.5f,
                           .fadeOutSpeed = -1.75f,
                           .fadeOutDelay = ms(500),
                           .scale = 0.01f,
                           .scaleVariation = 1.5f,
                           .scaleInSpeed = 2,
                           .scaleOutSpeed = 0,
                           .scaleOutDelay = ms(500),
                           .shape = Shape::Line,
                           .radius = 25,
                           .lifetime = ms(1000)};
// Takes its picture per pond in the same way as kDrops, and is emitted from the same spot, since
// "foamE1" reuses the coordinates of "dropsE1".
const ParticleProps kFoam{.width = 64,
                          .height = 64,
                          .speed = 50,
                          .speedVariation = 10,
                          .speedChange = -1.5f,
                          .directionVariation = 10,
                          .weight = 0,
                          .alpha = 0,
                          .fadeInSpeed = 2.5f,
                          .fadeOutSpeed = -1.75f,
                          .fadeOutDelay = ms(350),
                          .scale = 0.005f,
                          .scaleVariation = 1.5f,
                          .scaleInSpeed = 2,
                          .scaleOutSpeed = 0,
                          .scaleOutDelay = ms(250),
                          .shape = Shape::Line,
                          .radius = 25,
                          .yReference = 16,
                          .lifetime = ms(1000)};

// --- flareburst ---

const ParticleProps kFlare{.width = 128,
                           .height = 128,
                           .directionVariation = 360,
                           .emitterRotation = false,
                           .rotationVariation = 20,
                           .rotationChange = 0,
                           .alpha = 0,
                           .fadeInSpeed = 3.5f,
                           .fadeOutSpeed = -2,
                           .fadeOutDelay = ms(250),
                           .scale = 2,
                           .scaleVariation = 0.5f,
                           .scaleInSpeed = 1.5f,
                           .scaleOutSpeed = -1,
                           .scaleOutDelay = 0,
                           .shape = Shape::Ring,
                           .radius = 5,
                           .blend = Blend::Add,
                           .lifetime = ms(3000)};
// Used by the lion puzzle's flares alone, as a second feed beside the flare; the general
// flareburst form never adds it.
const ParticleProps kFlareSmoke{.images = {"images/smoke4.png"},
                                .width = 256,
                                .height = 256,
                                .speed = 15,
                                .speedVariation = 25,
                                .speedChange = -2,
                                .weight = -0.1f,
                                .rotationVariation = 360,
                                .rotationChange = 20,
                                .alpha = 0,
                                .alphaVariation = 0,
                                .fadeInSpeed = 0.25f,
                                .fadeOutSpeed = -0.5f,
                                .fadeOutDelay = ms(750),
                                .scale = 0.2f,
                                .scaleVariation = 0.2f,
                                .scaleInSpeed = 0.5f,
                                .shape = Shape::Ring,
                                .radius = 15,
                                .blend = Blend::Screen,
                                .lifetime = ms(3000)};

// Builds one named flare type from a copy of kFlare, so several can stand side by side in a
// recipe, as "flash" and "redflash" do in the lion puzzle.
TypeSpec flareType(std::string name, std::string image, std::optional<Color> tint = {}) {
  TypeSpec t{std::move(name), kFlare};
  t.props.images = {std::move(image)};
  // With no tint given, the type keeps the tint that kFlare has; an unset optional is thus
  // different from an explicit white.
  if (tint) t.props.tint = *tint;
  return t;
}

// --- electricarcs ---

const ParticleProps kArcs{
    .images = {"images/electric_arc6.png", "images/electric_arc5.png", "images/electric_arc4.png",
               "images/electric_arc3.png", "images/electric_arc2.png", "images/electric_arc1.png",
               "images/electric_arc0.png", "images/electric_arc.png"},
    .width = 333,
    .height = 166,
    .directionVariation = 45,
    .emitterRotation = false,
    .weight = -0.5f,
    .alpha = 0.5f,
    .alphaVariation = 0.25f,
    .fadeInSpeed = 4,
    .fadeOutSpeed = -2,
    .fadeOutDelay = 0,
    .scale = 0.75f,
    .scaleInSpeed = 0.5f,
    .shape = Shape::Ring,
    .radius = 15,
    .blend = Blend::Add,
    .yReference = 75,
    .killOutside = true,
    .lifetime = ms(4000)};

// Takes the table by value, so the shared constant passed in is never changed. The picture
// replaces the whole image list instead of joining it: a table with several images would come back
// with just this one.
ParticleProps withImage(ParticleProps p, std::string image) {
  p.images = {std::move(image)};
  return p;
}

}  // namespace

// --- rainshower ---

RainVariant rainVariant(RainUse use) {
  // Each row fills RainVariant in field order: rainScale, splatsY, splatsScale, rainTint,
  // splashTint. Fields left off the end take the struct's defaults, so reordering the struct would
  // silently change the rows.
  switch (use) {
    // The one use with its own tints, bluish for rain and splashes; the other rows end after
    // splatsScale and so get the default grey 0.4 rain and white splashes.
    case RainUse::liongateafar: return {0.5f, 310, 0.5f, {0.39f, 0.39f, 0.49f}, {0.88f, 0.88f, 1}};
    case RainUse::liongate: return {0.5f, 310, 0.5f};
    case RainUse::liongaterock: return {0.8f, 310, 0.8f};
    case RainUse::woodbridge: return {0.5f, 300, 0.5f};
    case RainUse::woodbridgelion: return {0.5f, 300, 0.5f};
    case RainUse::woodbridgeclock: return {0.7f, 310, 0.5f};
  }
  // Reached only by a value outside the listed uses; the defaults 0.5, 310, 0.5 equal the liongate
  // row.
  return {};
}

// Builds both emitters already started, then layers them by hand in one shared group, which none
// of the builder's placements would give.
Effect rainshower(Engine& engine, Group& view, const RainVariant& v) {
  // Copies, because the tints differ per use while the tables are shared constants.
  ParticleProps rain = kRain, far = rainDistance(), splats = kSplats;
  rain.tint = far.tint = v.rainTint;
  splats.tint = v.splashTint;
  // Both rains feed the one emitter, 15 + 10 = 25 drops a second; "raindistance" comes second and
  // so draws above "rain".
  const std::vector<Feed> falling{{"rain", 15, kLoopRun}, {"raindistance", 10, kLoopRun}};
  const std::vector<Feed> splashing{{"splats", 60, kLoopRun}};
  // Placement::none leaves the emitters out of the view, which is why a null view is allowed here;
  // the view parameter is used only for the group made afterwards.
  Effect fx = build(engine,
                    {.types = {{"rain", rain}, {"raindistance", far}, {"splats", splats}},
                     .emitters = {{"rainE1", 240, -30, 170, true, v.rainScale, falling},
                                  {"splatsE1", 240, v.splatsY, 0, true, v.splatsScale, splashing}},
                     .placement = Placement::none,
                     .start = true},
                    nullptr);
  // Splashes below the falling rain, the pair on top of the scene's pictures.
  auto group = engine.stage().newGroup(&view);
  // The lookup gives null for an unknown name, so the names here must match the recipe's above
  // exactly; rename them together.
  group->insert(fx["splatsE1"]);
  group->insert(fx["rainE1"]);
  // With Placement::none the builder makes no groups, so this one becomes groups[0], the index a
  // scene uses to bring the rain back on top.
  fx.groups.push_back(std::move(group));
  return fx;
}

// Only looks up the numbers of a named use; the overload taking a variant does the building. The
// other recipes with a use overload mostly follow the same split.
Effect rainshower(Engine& engine, Group& view, RainUse use) {
  return rainshower(engine, view, rainVariant(use));
}

// --- fogdrift ---

FogVariant fogVariant(FogUse use) {
  // Rows are image, x1, x2, placement; the y of 0 is fixed in fogdrift and cannot be varied per
  // use.
  switch (use) {
    case FogUse::title: return {kSmokeWhispery, 0, 180, Placement::ownGroups};
    case FogUse::cathedral: return {kSmokeWhispery, 60, 260, Placement::ownGroups};
    // Goes straight into the view, so this use yields no groups: code that reaches for groups[0]
    // or groups[1] fits the other three uses only.
    case FogUse::kingdomgate: return {kSmokeWhispery, 60, 260, Placement::view};
    case FogUse::mushroomhouse: return {kCloudParticle, 0, 180, Placement::ownGroups};
  }
  // The fallback has the same values as the cathedral row: the whispery smoke at 60 and 260, in
  // groups of their own.
  return {};
}

Effect fogdrift(Engine& engine, Group& view, const FogVariant& v) {
  // Both emitters get a copy of this list, so fog comes at 2 + 2 = 4 a second. A puff may live
  // 14000 ms, so one emitter can have about 2 x 14 = 28 alive at once.
  const std::vector<Feed> fog{{"fog", 2, kLoopRun}};
  return build(
      engine,
      {.types = {{"fog", withImage(kFog, v.image)}},
       .emitters = {{"fogE1", v.x1, 0, 90, true, 1, fog}, {"fogE2", v.x2, 0, 90, true, 1, fog}},
       .placement = v.placement,
       .start = true},
      &view);
}

Effect fogdrift(Engine& engine, Group& view, FogUse use) {
  return fogdrift(engine, view, fogVariant(use));
}

// --- torchfire ---

TorchVariant torchVariant(TorchUse use) {
  // Rows are image, x1, y1, x2, y2, scale, start.
  switch (use) {
    case TorchUse::introtwo: return {kFire, 125, 86, 354, 86, 0.4f, true};
    // The false keeps these flames out until the scene starts them; changing it to true would
    // light the face as soon as the scene is built.
    case TorchUse::cathedralface: return {kWhiteFire, 230, 85, 269, 85, 0.3f, false};
  }
  // The fallback is a visible one: both torches at 0,0, at scale 1 and already started. A new use
  // therefore needs a row of its own.
  return {};
}

Effect torchfire(Engine& engine, Group& view, const TorchVariant& v) {
  // Feed order decides the layering, so the smoke is attached first and the fire draws over it;
  // the order of the types below does not matter for that. The emitters do not repeat, so the run
  // has to be long: 999999 ms is about 16 minutes 40 seconds.
  const std::vector<Feed> feeds{{"smoke", 10, kVisitRun}, {"fire", 10, kVisitRun}};
  return build(engine,
               {.types = {{"fire", withImage(kFlame, v.fireImage)}, {"smoke", kTorchSmoke}},
                .emitters = {{"fireE1", v.x1, v.y1, 0, false, v.scale, feeds},
                             {"fireE2", v.x2, v.y2, 0, false, v.scale, feeds}},
                .start = v.start},
               &view);
}

Effect torchfire(Engine& engine, Group& view, TorchUse use) {
  return torchfire(engine, view, torchVariant(use));
}

// --- crystalsparkle ---

std::vector<CrystalGlow> crystalGlows(CrystalUse use) {
  // Rows are emitter, x, y, scale, pond, star type, mist type, star rate, mist rate.
  switch (use) {
    case CrystalUse::cathedralbluecrystal:
      return {{"flashE1", 237, 203, 0.3f, Pond::blue, "fairydust", "Smoke", 15, 5}};
    case CrystalUse::cathedralredcrystal:
      return {{"flashE1", 230, 226, 0.3f, Pond::red, "fairydust", "Smoke", 15, 5}};
    case CrystalUse::cathedralgreencrystal:
      return {{"flashE1", 216, 218, 0.3f, Pond::green, "fairydust", "Smoke", 15, 5}};
    // Three ponds share one recipe here, so each glow needs type names of its own; feeds find
    // their type by name, and a shared name could not stand for three colours. The rates are
    // lower, 8 + 4 = 12 a second per glow against 20 at a single pond.
    case CrystalUse::cathedralinside:
      return {{"flashE1", 371, 237, 0.15f, Pond::blue, "fairydustblue", "smokeblue", 8, 4},
              {"flashE2", 273, 209, 0.1f, Pond::red, "fairydustred", "smokered", 8, 4},
              {"flashE3", 118, 240, 0.15f, Pond::green, "fairydustgreen", "smokegreen", 8, 4}};
  }
  // An empty list makes crystalsparkle build an effect with no types and no emitters, whose
  // lookups by name all give null.
  return {};
}

// Turns each glow into two types and one emitter, in the order of the list: the hall's three glows
// make six types and three emitters. The recipe's start flag stays false, so nothing is emitted
// until the scene starts it.
Effect crystalsparkle(Engine& engine, Group& view, CrystalSite site,
                      const std::vector<CrystalGlow>& glows) {
  const bool hall = site == CrystalSite::hall;
  Recipe r;
  for (const CrystalGlow& g : glows) {
    // The star picture already carries the pond's colour, so its tint is white; the mist below
    // gets its colour from the tint instead.
    r.types.push_back(
        {g.stars, risingStars(look(g.pond).stars, Shape::Line, hall ? 70 : 100, {1, 1, 1})});
    r.types.push_back({g.mist, risingMist(hall ? 40 : 50, look(g.pond).mistTint)});
    // Stars first, mist second, so the mist draws above the stars.
    const std::vector<Feed> feeds{{g.stars, g.starsRate, kVisitRun}, {g.mist, g.mistRate, kVisitRun}};
    r.emitters.push_back({g.emitter, g.x, g.y, 0, false, g.scale, feeds});
  }
  return build(engine, r, &view);
}

Effect crystalsparkle(Engine& engine, Group& view, CrystalUse use) {
  // Any use not named here counts as a pond and gets the wider radii; another hall would have to
  // be added to this test.
  const auto site = use == CrystalUse::cathedralinside ? CrystalSite::hall : CrystalSite::pond;
  return crystalsparkle(engine, view, site, crystalGlows(use));
}

// --- poursplash ---

PourVariant pourVariant(PourUse use) {
  // Rows are pond, splatX, splatY, dropsX, dropsY; the last pair places both the drops and the
  // foam.
  switch (use) {
    case PourUse::cathedralbluecrystal: return {Pond::blue, 211, 105, 227, 210};
    case PourUse::cathedralredcrystal: return {Pond::red, 197, 80, 227, 230};
    case PourUse::cathedralgreencrystal: return {Pond::green, 183, 114, 190, 225};
  }
  // The fallback is a blue pour with its three emitters at 0,0.
  return {};
}

Effect poursplash(Engine& engine, Group& view, const PourVariant& v) {
  const PondLook& l = look(v.pond);
  ParticleProps splat = withImage(kSplat, l.splat);
  // Needed because kSplat has no lifetime: 1000 ms for red, 800 ms for blue and green.
  splat.lifetime = l.splatLife;
  // One delay for the three feeds, so drops, foam and splat stay in step when the scene starts
  // them together.
  constexpr Micros kDelay = ms(1);
  // Emitters are appended to the view in the order listed, so the splat ends up above the foam and
  // the foam above the drops. With no start flag the pour stays still until the scene starts it.
  return build(
      engine,
      {.types = {{"splat", splat},
                 {"drops", withImage(kDrops, l.drops)},
                 {"foam", withImage(kFoam, l.foam)}},
       .emitters =
           {{"dropsE1", v.dropsX, v.dropsY, 0, true, 0.4f, {{"drops", 5, kLoopRun, kDelay}}},
            {"foamE1", v.dropsX, v.dropsY, 0, true, 0.4f, {{"foam", 3, kLoopRun, kDelay}}},
            {"splatE1", v.splatX, v.splatY, 150, true, 0.4f, {{"splat", 7, kLoopRun, kDelay}}}}},
      &view);
}

Effect poursplash(Engine& engine, Group& view, PourUse use) {
  return poursplash(engine, view, pourVariant(use));
}

// --- flareburst ---

Effect flareburst(Engine& engine, Group& view, const FlareVariant& v) {
  // One type serves all the emitters, so image and tint are shared and an emitter can differ only
  // in place, angle, scale, rate and run.
  Recipe r{.types = {flareType(v.type, v.image, v.tint)}};
  for (const FlareEmitter& e : v.emitters)
    r.emitters.push_back(
        {e.name, e.x, e.y, e.angle, true, e.scale, {{v.type, e.rate, e.duration}}});
  return build(engine, r, &view);
}

Effect flareburst(Engine& engine, Group& view, FlareUse use) {
  switch (use) {
    // Does not go through the general form, which allows one type and one feed per emitter; this
    // use needs two flare colours plus smoke.
    case FlareUse::woodbridgelionpuzzle: {
      // The type passed in must be a name from the recipe's type list below, "flash" or
      // "redflash".
      auto flare = [](std::string name, float x, float y, float angle, float scale,
                      std::string type) {
        // Smoke is the second feed and so draws over the flare, at 3 a second against the flare's
        // 4.
        std::vector<Feed> feeds{{std::move(type), 4, kLoopRun}, {"smoke", 3, kLoopRun}};
        return EmitterSpec{std::move(name), x, y, angle, true, scale, std::move(feeds)};
      };
      return build(
          engine,
          {.types = {flareType("flash", kFlareWhite),
                     flareType("redflash", kFlareRed),
                     {"smoke", kFlareSmoke}},
           .emitters = {flare("E2", 90, 80, 45, 1, "flash"), flare("E3", 388, 79, -45, 1, "flash"),
                        flare("E2botflare", 90, 210, 45, 1, "flash"),
                        flare("E3botflare", 388, 210, -45, 1, "flash"),
                        flare("E4", 240, 146, -45, 1.3f, "redflash")}},
          &view);
    }
    case FlareUse::cathedraldoorpuzzle:
      // The empty braces are the unset tint. The two emitters stop after the scale, so they take
      // the FlareEmitter defaults of 4 a second and kLoopRun.
      return flareburst(engine, view,
                        FlareVariant{"redflash",
                                     kFlareOrange,
                                     {},
                                     {{"E4", 240, 70, -45, 0.5f}, {"E5", 240, 140, -45, 1}}});
    case FlareUse::cathedralinside: {
      // Two flares at each of three spots: flareE4 to flareE6 repeat the places of flareE1 to
      // flareE3. Only the middle pair differs in scale, 0.3 and 0.5.
      std::vector<FlareEmitter> flares{
          {"flareE1", 396, 142, 90, 0.5f}, {"flareE2", 287, 152, 90, 0.3f},
          {"flareE3", 98, 152, 90, 0.5f},  {"flareE4", 396, 142, 90, 0.5f},
          {"flareE5", 287, 152, 90, 0.5f}, {"flareE6", 98, 152, 90, 0.5f}};
      // The list leaves rate and run at their defaults, so they are set here for all six; the loop
      // must go by reference or the changes would be lost. At 7 a second for 1500 ms a run gives
      // about ten flares.
      for (auto& f : flares) {
        f.rate = 7;
        f.duration = ms(1500);
      }
      return flareburst(engine, view, FlareVariant{"flash", kFlareWhite, {}, std::move(flares)});
    }
    case FlareUse::endrestore: {
      FlareVariant v{"redflash", kFlareOrange, {}, {{"E5", 240, 195, -45, 0.8f, 4}}};
      // Adds E6 to E13, eight small emitters on one spot, which makes nine with E5. Their names
      // are built from the counter, so the bounds also fix which names a scene can look up.
      for (int i = 6; i <= 13; ++i)
        v.emitters.push_back({"E" + std::to_string(i), 240, 70, -45, 0.2f, 6});
      return flareburst(engine, view, v);
    }
  }
  // Unlike the other fallbacks this builds nothing: the effect is empty, and a lookup by name
  // gives null.
  return {};
}

// --- electricarcs ---

Effect electricarcs(Engine& engine, Group& view, const std::vector<Spot>& emitters) {
  // The recipe scale is left at its default, so a spot without a scale of its own runs at 1.
  return build(engine, oneTypeRecipe({"arcs", kArcs}, emitters, true, 7, kLoopRun), &view);
}

// The use is unnamed because the enum has a single value; a second one would need the parameter
// read here, or it would get these same spots.
Effect electricarcs(Engine& engine, Group& view, ArcUse) {
  return electricarcs(engine, view, {{"E1", 241, 120}, {"E1botarc", 241, 260}});
}

}  // namespace sk::game::effects
