// The particle types the scenes build, read from the particle service once the real scene
// is entered, each property against the recipe tables (recipe_tables.h) with the scene's
// own values: the named uses of the first area, the title and the story, and the
// pictures, tints, areas and fades the later areas give the recipes themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/effects/recipe_tables.h"
#include "tests/game/firstarea/firstarea_fixture.h"
#include "tests/game/support/case_name.h"

namespace sk::game::testing {
namespace {

using namespace effects::typed;

// Checks the particle types that real scenes register against expected property sets. Each row of
// the two tables below is one SceneType, and gtest runs the single test body once per row: it
// starts a game from the row's stored state, enters the scene, looks the type up by name and hands
// its properties to expectProps with the row's expectation. No state passes between rows, so a new
// check needs only a new row, not a new test body.
struct SceneType {
  const char* name;
  const char* scene;
  // Start state handed to AreaGame. Every row passes {}, so each scene is entered from a
  // value-initialized Stored.
  Stored stored;
  // Key for the lookup in the particle service, to be spelled as the scene spells it, capitals
  // included ("Smoke", "Fireflies"). It is no key on its own: "redflash" occurs in many scenes
  // with different pictures and tints, so a row is identified by scene and type together.
  std::string type;
  ParticleProps want;
  // Passed to expectProps beside the expected table. Rows that stop after the fifth initializer
  // get the empty set.
  std::set<Prop> open = {};
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the namespace of SceneType. Without it a failing row would be shown as raw bytes instead of its
// name.
std::ostream& operator<<(std::ostream& os, const SceneType& c) { return os << c.name; }

class SceneRecipeTypes : public ::testing::TestWithParam<SceneType> {};

TEST_P(SceneRecipeTypes, AreTheRecipeTablesWithTheScenesValues) {
  const SceneType& c = GetParam();
  // A new game for each row, so a "redflash" set up for one scene is not carried over into the
  // check of another.
  AreaGame g(c.stored);
  // Has to come before the lookup, since entering the scene is what builds its types.
  g.enter(c.scene);
  auto t = g.engine().particles().type(c.type);
  // An ASSERT rather than an EXPECT: it leaves the test here when the type is missing, before the
  // next line dereferences t. The message gives both halves of the row's key.
  ASSERT_NE(t, nullptr) << c.type << " in " << c.scene;
  expectProps(t->props(), c.want, c.open);
}

// Tints keep their leading channels at 1 and lower the rest: to 0.8 for blue and green, to 0.6 for
// red, which makes the red the stronger tint.
constexpr Color kPaleBlue{0.8f, 0.8f, 1}, kPaleRed{1, 0.6f, 0.6f}, kPaleGreen{0.8f, 1, 0.8f};
constexpr Color kPaleYellow{1, 1, 0.6f};
// Flare pictures shared by many rows. The orange one is used both with and without a tint, the
// white one always with a tint.
constexpr const char* kOrange = "images/flareorange.png";
constexpr const char* kWhiteFlare = "images/flare.png";

const Color kGrey{0.4f, 0.4f, 0.4f};

// Taking clockRain through the test: enter "woodbridgeclock", fetch "raindistance", compare it
// with rainDistance at 0.4 in each channel, nothing open. Rows built with flare() or stars() pass
// kAngleOpen, and those with arcs() pass EmitterRotation and ImageRate; a new row of these kinds
// needs the same set. SceneType is written out in each row because Values deduces its argument
// types and cannot do so from bare braces.
INSTANTIATE_TEST_SUITE_P(
    FirstAreaAndStory, SceneRecipeTypes,
    ::testing::Values(
        SceneType{"gateAfarRain", "liongateafar", {}, "rain", rain({0.39f, 0.39f, 0.49f})},
        SceneType{"gateAfarSplats", "liongateafar", {}, "splats", splats({0.88f, 0.88f, 1})},
        SceneType{"clockRain", "woodbridgeclock", {}, "raindistance", rainDistance(kGrey)},
        SceneType{"bridgeSplats", "woodbridge", {}, "splats", splats({})},
        SceneType{"titleFog", "title", {}, "fog", fog("images/smoke_whispery_bright.png")},
        SceneType{"cathedralFog", "cathedral", {}, "fog", fog("images/smoke_whispery_bright.png")},
        SceneType{"fortressGateBolt", "kingdomgate", {}, "flash", bolt()},
        SceneType{"stoneFaceEyes", "cathedralface", {}, "fire", fire("images/whitefire.png")},
        SceneType{"throneRoomTorches", "introtwo", {}, "fire", fire("images/fire.png")},
        SceneType{"redPondMist", "cathedralredcrystal", {}, "Smoke", mist(50, {1, 0.6f, 0.6f})},
        SceneType{"redPondSplat", "cathedralredcrystal", {}, "splat", splat("images/redsplat.png", ms(1000))},
        SceneType{"hallGreenStars", "cathedralinside", {}, "fairydustgreen",
                  stars("images/colored_starsgreen.png", Shape::Line, 70, {}), kAngleOpen},
        SceneType{"lionPlatesRedFlare", "woodbridgelionpuzzle", {}, "redflash", flare("images/flarered.png"),
                  kAngleOpen},
        SceneType{"lionPlatesArcs", "woodbridgelionpuzzle", {}, "arcs", arcs(), {Prop::EmitterRotation, Prop::ImageRate}},
        SceneType{"doorPuzzleFlare", "cathedraldoorpuzzle", {}, "redflash", flare(kOrange), kAngleOpen},
        SceneType{"portalOfTheIntro", "introthree", {}, "fairydust",
                  stars("images/colored_stars2.png", Shape::Ring, 15, kPaleYellow), kAngleOpen},
        SceneType{"portalOfTheEnding", "endtwo", {}, "Fireflies", fireflies({})},
        SceneType{"raysOfTheRestoration", "endrestore", {}, "beam", beam("images/beamblue.png", ms(500))},
        SceneType{"flaresOfTheRestoration", "endrestore", {}, "redflash", flare(kOrange), kAngleOpen}),
    CaseName());

// Same test body under a second prefix, so these rows can be filtered apart from the first table.
// Type names are no guide to the look: "greenfairydust" in "tunnelentrance" expects the blue star
// picture, and "blueflash" in "tunnelbottom" the pale green tint. Arguments left out, as in
// dust(Shape::Line, 500), fall back to the defaults of the recipe function, so changing a default
// there changes what these rows expect.
INSTANTIATE_TEST_SUITE_P(
    LaterAreas, SceneRecipeTypes,
    ::testing::Values(
        // The bridge, the tunnel and the mushroom house.
        SceneType{"altarFlares", "bridgealtar", {}, "redflash", flare(kOrange), kAngleOpen},
        SceneType{"altarRays", "bridgealtar", {}, "beam", beam("images/beamblue.png", ms(1000))},
        SceneType{"altarStrengthSparkle", "bridgealtar", {}, "fairydust",
                  dust(Shape::Ring, 15, "images/colored_stars2red.png", kPaleYellow)},
        SceneType{"altarHonorSparkle", "bridgealtar", {}, "bluefairydust",
                  dust(Shape::Ring, 15, "images/colored_stars2blue.png", kPaleYellow)},
        SceneType{"altarSpiritSparkle", "bridgealtar", {}, "greenfairydust",
                  dust(Shape::Ring, 15, "images/colored_stars2green.png", kPaleYellow)},
        SceneType{"honorGateFlare", "bridgehonorgate", {}, "redflash", flare(kOrange), kAngleOpen},
        SceneType{"tunnelEntranceDust", "tunnelentrance", {}, "greenfairydust",
                  dust(Shape::Line, 150, "images/colored_stars2blue.png", {}, -2)},
        SceneType{"tunnelEntranceRipple", "tunnelentrance", {}, "eye", ripple("images/floorparticle.png", 221, 83)},
        SceneType{"tunnelEntranceFlares", "tunnelentrance", {}, "redflash", flare(kWhiteFlare, kPaleBlue),
                  kAngleOpen},
        SceneType{"tunnelDoorBlueGlow", "tunnelbottom", {}, "blueflash", flare(kWhiteFlare, kPaleGreen), kAngleOpen},
        SceneType{"tunnelDoorFlares", "tunnelbottom", {}, "redflash", flare(kWhiteFlare, kPaleGreen), kAngleOpen},
        SceneType{"tunnelDoorRipple", "tunnelbottom", {}, "eye", ripple("images/tunnelparticle.png", 64, 64)},
        SceneType{"mushroomHouseClouds", "mushroomhouse", {}, "fog", fog("images/cloudparticle.png")},
        // The mausoleum.
        SceneType{"skeletonFlare", "mausroomoneskeleton", {}, "redflash", flare(kOrange), kAngleOpen},
        SceneType{"globeFlare", "mausroomtwoglobe", {}, "redflash", flare(kOrange, kPaleRed), kAngleOpen},
        SceneType{"globeStarRipple", "mausroomtwoglobe", {}, "star", ripple("images/starparticle.png", 36, 36)},
        SceneType{"relicWallFlare", "mausroomtwoleftwall", {}, "redflash", flare(kWhiteFlare, kPaleBlue),
                  kAngleOpen},
        SceneType{"relicWallMoonRipple", "mausroomtwoleftwall", {}, "moon", ripple("images/moonparticle.png", 30, 36)},
        SceneType{"relicWallRays", "mausroomtwoleftwall", {}, "beam", beam("images/beam.png", ms(1000))},
        SceneType{"tombWallFlares", "maustombinside", {}, "redflash", flare(kOrange, kPaleBlue), kAngleOpen},
        SceneType{"smallMausoleumFlares", "maussmall", {}, "redflash", flare(kOrange, kPaleBlue), kAngleOpen},
        SceneType{"smallMausoleumArcs", "maussmall", {}, "arcs", arcs(), {Prop::EmitterRotation, Prop::ImageRate}},
        SceneType{"smallMausoleumInsideEarthRipple", "maussmallinside", {}, "earth",
                  ripple("images/earthparticle.png", 30, 36)},
        SceneType{"smallMausoleumInsideDust", "maussmallinside", {}, "greenfairydust", dust(Shape::Line, 500)},
        SceneType{"coffinDust", "maussmallinsidecoffin", {}, "greenfairydust", dust(Shape::Disc, 300)},
        // The temple.
        SceneType{"dragonTwinkle", "templegate", {}, "flareone", twinkle(15)},
        SceneType{"towerMarkerTwinkle", "templegatesymbols", {}, "flareone", twinkle(30)},
        SceneType{"towerDust", "templegatesymbols", {}, "greenfairydust", dust(Shape::Line, 300)},
        SceneType{"samuraiFlare", "templesamurai", {}, "redflash", flare(kOrange, kPaleRed), kAngleOpen},
        SceneType{"shrineLightFlares", "templeshrineclose", {}, "redflash", flare(kOrange, kPaleRed), kAngleOpen},
        SceneType{"lanternEyes", "templelanterns", {}, "eye", ripple("images/lanternparticle.png", 36, 54)},
        SceneType{"zenPostRays", "templezenbluepost", {}, "beam", beam("images/beam.png", ms(1000))},
        SceneType{"centreStoneFlares", "templezenstone", {}, "redflash", flare(kWhiteFlare, kPaleBlue), kAngleOpen},
        SceneType{"centreStoneArcs", "templezenstone", {}, "arcs", arcs(), {Prop::EmitterRotation, Prop::ImageRate}}),
    CaseName());

}  // namespace
}  // namespace sk::game::testing
