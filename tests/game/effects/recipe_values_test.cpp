// Every particle type of every recipe, as the player sees it move: each property (picture,
// speed and its spread, direction, pull, rotation, alpha and fades, scale and its growth,
// emission area, blend, colour, pivot, life) against the recipe's table, as
// recipe_tables.h types it out property by property.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "game/effects/recipes.h"
#include "tests/game/effects/recipe_tables.h"
#include "tests/game/support/case_name.h"

namespace sk::game::effects {
namespace {

using namespace typed;

using Builder = std::function<Effect(Engine&, Group&)>;

// One row: the recipe call, the type to look up afterwards and the properties it must have. `open`
// comes last with an empty default, so a row can leave it out and then has every property
// compared.
struct TypeCase {
  const char* name;
  Builder build;
  // Spelt as the recipe names it: the ponds' mist is "Smoke", the torches' is "smoke".
  std::string type;
  // Typed by hand in recipe_tables.h rather than read from the recipes, so a change in a recipe
  // shows up as a difference.
  ParticleProps want;
  // Properties the game's tables leave open for this type: where two of them disagree
  // and the uses cannot show the difference (every emitter at angle 0, or a spread all
  // the way round), and the pace of an image list the tables do not give.
  std::set<Prop> open = {};
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const TypeCase& c) { return os << c.name; }

// GoogleTest constructs the fixture anew for each case, so the types and emitters of one recipe
// cannot be found by the next case.
class RecipeTypeValues : public ::testing::TestWithParam<TypeCase> {
 protected:
  Engine engine{Options{.headless = true, .seed = 7, .echoConsole = false}};
  // Declared after the engine because its initialiser uses it; members are destroyed in reverse,
  // so this handle goes before the engine does.
  std::shared_ptr<Group> view = engine.stage().newGroup(engine.stage().sceneLayer().get());
};

// A recipe with several types has a row for each one that is checked, so it is built again for
// each: the blue pond's stars and its mist are two cases.
TEST_P(RecipeTypeValues, AreTheRecipeTables) {
  const TypeCase& c = GetParam();
  // The returned Effect is dropped at once and the engine is not stepped: what is compared is the
  // type as the build registered it, which has to outlive that handle.
  c.build(engine, *view);
  auto t = engine.particles().type(c.type);
  // Fatal, because the next statement dereferences the type; c.type in the message shows which
  // name was missing.
  ASSERT_NE(t, nullptr) << c.type;
  expectProps(t->props(), c.want, c.open);
}

// A recipe built for one of its named uses.
template <typename Use>
Builder at(Effect (*recipe)(Engine&, Group&, Use), Use use) {
  // Recipe and use are captured by value, so the Builder can be kept in the static table. `Use`
  // must be the very type of the recipe's third parameter; rows that pass a variant instead write
  // a lambda of their own.
  return [recipe, use](Engine& e, Group& v) { return recipe(e, v, use); };
}

const std::vector<TypeCase>& typeCases() {
  // Built on the first call and kept for the rest of the run, so the reference returned below
  // stays valid.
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
         // The type's name, picture and tint come from the variant: a type called "blueflash"
         // carries the tint 0.8, 1, 0.8. The emitter's place has no bearing on the properties
         // compared.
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
         // The 2 after the size and the emitter list have no counterpart in ripple(), which takes
         // the picture and its size alone; the births of a ripple are counted in recipes_test.cpp.
         return shaperipple(e, v, {"earth", "images/earthparticle.png", 36, 36, 2, {{"earthE1", 256, 190}}});
       },
       "earth", ripple("images/earthparticle.png", 36, 36)},
      {"relicWallMoonRipple",
       [](Engine& e, Group& v) {
         // Width and height differ here, 30 by 36, so a recipe that swaps them fails, which the
         // square earth ripple cannot show.
         return shaperipple(e, v, {"moon", "images/moonparticle.png", 30, 36, 5, {{"moonE1", 245, 174, 1.5f}}});
       },
       "moon", ripple("images/moonparticle.png", 30, 36)},
      {"lanternEyeRipple",
       [](Engine& e, Group& v) {
         // Two emitters share one type. The 0.7 is the second emitter's scale, so the scale wanted
         // of the type stays at the 0.5 of ripple().
         return shaperipple(e, v,
                            {"eye", "images/lanternparticle.png", 36, 54, 2, {{"eyeE1", 32, 77}, {"eyeE5", 82, 96, 0.7f}}});
       },
       "eye", ripple("images/lanternparticle.png", 36, 54)},

      {"coffinStardust",
       [](Engine& e, Group& v) {
         // The emitter stands at -230 while dust() wants emitterRotation to be false, and nothing
         // is left open, so this row holds the rule that the star dust does not turn with its
         // emitter. Picture, tint and fade-out are left to the recipe's defaults, which must equal
         // the default arguments of dust().
         return stardust(e, v, {.shape = Shape::Disc, .radius = 300, .emitters = {{"flashE3", 299, 86, {}, -230}}});
       },
       "greenfairydust", dust(Shape::Disc, 300)},
      {"smallMausoleumStardust",
       [](Engine& e, Group& v) {
         // The same type name as the coffin's with another shape and radius; the two do not clash,
         // since each case has its own engine.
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

// Each row becomes a test of its own, so the row names must be unique and make valid test names.
INSTANTIATE_TEST_SUITE_P(EveryType, RecipeTypeValues, ::testing::ValuesIn(typeCases()),
                         game::testing::CaseName());

}  // namespace
}  // namespace sk::game::effects
