// Every recipe use built on a fresh headless engine: its emitter and type names, where
// its emitters go, their angles, flags, scales and how many particles they give in their
// first second; the per-use properties; and the draw-depth rule in the renderer's order.
#include "game/effects/recipes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"

namespace sk::game::effects {
namespace {

using Builder = std::function<Effect(Engine&, Group&)>;

// Base of the tests below. Each test gets a fixture of its own, so emitter names, counts and
// console lines start afresh.
class Recipes : public ::testing::Test {
 protected:
  Console& console() { return engine.console(); }
  // Looks for `part` anywhere in a console line, so a test can name the telling words of a message
  // and leave out the rest. It is used both ways: "made again" must be absent, "has no view"
  // present.
  bool consoleHas(const std::string& part) {
    for (const auto& l : console().lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  Engine engine{Options{.headless = true, .seed = 7, .echoConsole = false}};
  // Bound to a part of the engine, so the engine has to be declared above it; the same goes for
  // the view below.
  Particles& fx = engine.particles();
  std::shared_ptr<Group> view = engine.stage().newGroup(engine.stage().sceneLayer().get());
};

// ---------------------------------------------------------------------------------------
// Names, emitters, placement and counts.

enum class Where { view, ownGroup, rainGroup, particleLayer };

// What one emitter must look like after the build. The rows fill it by position, so the order of
// the members is part of the tables: name, x, y and angle, then repeat, scale, feeds and births.
struct Spot {
  std::string name;
  float x, y, angle;
  bool repeat;
  float scale;
  std::size_t feeds;
  // A feed gives one birth as it starts and then its rate over the second, so the swirl's feeds of
  // 15, 2, 15 and 5 make 16 + 3 + 16 + 6 = 41. The pours, with their delay, have the bare rate.
  std::uint64_t firstSecond;  // births in the first second after the start
};

// One recipe call with the state it must leave behind. The same row serves three tests: what is
// built, how many particles it gives and whether a second run repeats it.
struct Use {
  std::string name;
  Builder build;
  // The order is free here, as types are counted and looked up by name; in `emitters` it matters,
  // because row i is compared with built.emitters[i].
  std::vector<std::string> types;
  std::vector<Spot> emitters;
  // Whether the emitters run as soon as the build returns. If not, the birth test first checks
  // that they are silent and then calls start().
  bool startedByBuild;
  Where where;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// bytes of the struct.
void PrintTo(const Use& u, std::ostream* os) { *os << u.name; }

// Two flares of a later area: one at the recipe's 4 per second, one at 6.
std::vector<FlareEmitter> laterFlares() {
  // The first flare leaves the rate out and gets the recipe's own, the second gives 6; with the
  // birth at the start that makes the 5 and 7 expected in the "flares later area" row.
  return {{"E5", 62, 148, -45, 0.6f}, {"E9", 240, 157, -45, 0.9f, 6}};
}

const std::vector<Use>& uses() {
  // Sums such as 16 + 11 show the births feed by feed; later rows of the same recipe write the
  // total, here 27.
  static const std::vector<Use> kUses = {
      {"rain liongateafar", [](Engine& e, Group& v) { return rainshower(e, v, RainUse::liongateafar); },
       {"rain", "raindistance", "splats"},
       {{"rainE1", 240, -30, 170, true, 0.5f, 2, 16 + 11}, {"splatsE1", 240, 310, 0, true, 0.5f, 1, 61}},
       true, Where::rainGroup},
      {"rain liongaterock", [](Engine& e, Group& v) { return rainshower(e, v, RainUse::liongaterock); },
       {"rain", "raindistance", "splats"},
       {{"rainE1", 240, -30, 170, true, 0.8f, 2, 27}, {"splatsE1", 240, 310, 0, true, 0.8f, 1, 61}},
       true, Where::rainGroup},
      {"rain woodbridge", [](Engine& e, Group& v) { return rainshower(e, v, RainUse::woodbridge); },
       {"rain", "raindistance", "splats"},
       {{"rainE1", 240, -30, 170, true, 0.5f, 2, 27}, {"splatsE1", 240, 300, 0, true, 0.5f, 1, 61}},
       true, Where::rainGroup},
      {"rain woodbridgeclock", [](Engine& e, Group& v) { return rainshower(e, v, RainUse::woodbridgeclock); },
       {"rain", "raindistance", "splats"},
       {{"rainE1", 240, -30, 170, true, 0.7f, 2, 27}, {"splatsE1", 240, 310, 0, true, 0.5f, 1, 61}},
       true, Where::rainGroup},
      {"fog title", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::title); },
       {"fog"},
       {{"fogE1", 0, 0, 90, true, 1, 1, 3}, {"fogE2", 180, 0, 90, true, 1, 1, 3}},
       true, Where::ownGroup},
      {"fog cathedral", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::cathedral); },
       {"fog"},
       {{"fogE1", 60, 0, 90, true, 1, 1, 3}, {"fogE2", 260, 0, 90, true, 1, 1, 3}},
       true, Where::ownGroup},
      {"fog kingdomgate", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::kingdomgate); },
       {"fog"},
       {{"fogE1", 60, 0, 90, true, 1, 1, 3}, {"fogE2", 260, 0, 90, true, 1, 1, 3}},
       true, Where::view},
      {"fog mushroomhouse", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::mushroomhouse); },
       {"fog"},
       {{"fogE1", 0, 0, 90, true, 1, 1, 3}, {"fogE2", 180, 0, 90, true, 1, 1, 3}},
       true, Where::ownGroup},
      {"torch introtwo", [](Engine& e, Group& v) { return torchfire(e, v, TorchUse::introtwo); },
       {"fire", "smoke"},
       {{"fireE1", 125, 86, 0, false, 0.4f, 2, 22}, {"fireE2", 354, 86, 0, false, 0.4f, 2, 22}},
       true, Where::view},
      {"torch cathedralface", [](Engine& e, Group& v) { return torchfire(e, v, TorchUse::cathedralface); },
       {"fire", "smoke"},
       {{"fireE1", 230, 85, 0, false, 0.3f, 2, 22}, {"fireE2", 269, 85, 0, false, 0.3f, 2, 22}},
       false, Where::view},
      {"lightning kingdomgate", [](Engine& e, Group&) { return Effect{{lightningflash(e).emitter()}, {}}; },
       {"flash"},
       {{"flashE1", 240, 0, 180, false, 0.5f, 1, 1}},
       true, Where::particleLayer},
      {"crystal blue pond", [](Engine& e, Group& v) { return crystalsparkle(e, v, CrystalUse::cathedralbluecrystal); },
       {"fairydust", "Smoke"},
       {{"flashE1", 237, 203, 0, false, 0.3f, 2, 16 + 6}},
       false, Where::view},
      {"crystal red pond", [](Engine& e, Group& v) { return crystalsparkle(e, v, CrystalUse::cathedralredcrystal); },
       {"fairydust", "Smoke"},
       {{"flashE1", 230, 226, 0, false, 0.3f, 2, 22}},
       false, Where::view},
      {"crystal green pond", [](Engine& e, Group& v) { return crystalsparkle(e, v, CrystalUse::cathedralgreencrystal); },
       {"fairydust", "Smoke"},
       {{"flashE1", 216, 218, 0, false, 0.3f, 2, 22}},
       false, Where::view},
      {"crystal hall", [](Engine& e, Group& v) { return crystalsparkle(e, v, CrystalUse::cathedralinside); },
       {"fairydustblue", "smokeblue", "fairydustred", "smokered", "fairydustgreen", "smokegreen"},
       {{"flashE1", 371, 237, 0, false, 0.15f, 2, 9 + 5},
        {"flashE2", 273, 209, 0, false, 0.1f, 2, 14},
        {"flashE3", 118, 240, 0, false, 0.15f, 2, 14}},
       false, Where::view},
      // A delay of 1 ms leaves exactly `rate` births in the first second.
      {"pour blue", [](Engine& e, Group& v) { return poursplash(e, v, PourUse::cathedralbluecrystal); },
       {"splat", "drops", "foam"},
       {{"dropsE1", 227, 210, 0, true, 0.4f, 1, 5},
        {"foamE1", 227, 210, 0, true, 0.4f, 1, 3},
        {"splatE1", 211, 105, 150, true, 0.4f, 1, 7}},
       false, Where::view},
      {"pour red", [](Engine& e, Group& v) { return poursplash(e, v, PourUse::cathedralredcrystal); },
       {"splat", "drops", "foam"},
       {{"dropsE1", 227, 230, 0, true, 0.4f, 1, 5},
        {"foamE1", 227, 230, 0, true, 0.4f, 1, 3},
        {"splatE1", 197, 80, 150, true, 0.4f, 1, 7}},
       false, Where::view},
      {"pour green", [](Engine& e, Group& v) { return poursplash(e, v, PourUse::cathedralgreencrystal); },
       {"splat", "drops", "foam"},
       {{"dropsE1", 190, 225, 0, true, 0.4f, 1, 5},
        {"foamE1", 190, 225, 0, true, 0.4f, 1, 3},
        {"splatE1", 183, 114, 150, true, 0.4f, 1, 7}},
       false, Where::view},
      {"flares lion plates", [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::woodbridgelionpuzzle); },
       {"flash", "redflash", "smoke"},
       {{"E2", 90, 80, 45, true, 1, 2, 5 + 4},
        {"E3", 388, 79, -45, true, 1, 2, 9},
        {"E2botflare", 90, 210, 45, true, 1, 2, 9},
        {"E3botflare", 388, 210, -45, true, 1, 2, 9},
        {"E4", 240, 146, -45, true, 1.3f, 2, 9}},
       false, Where::view},
      {"flares door puzzle", [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::cathedraldoorpuzzle); },
       {"redflash"},
       {{"E4", 240, 70, -45, true, 0.5f, 1, 5}, {"E5", 240, 140, -45, true, 1, 1, 5}},
       false, Where::view},
      {"flares hall", [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::cathedralinside); },
       {"flash"},
       {{"flareE1", 396, 142, 90, true, 0.5f, 1, 8},
        {"flareE2", 287, 152, 90, true, 0.3f, 1, 8},
        {"flareE3", 98, 152, 90, true, 0.5f, 1, 8},
        {"flareE4", 396, 142, 90, true, 0.5f, 1, 8},
        {"flareE5", 287, 152, 90, true, 0.5f, 1, 8},
        {"flareE6", 98, 152, 90, true, 0.5f, 1, 8}},
       false, Where::view},
      {"flares endrestore", [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::endrestore); },
       {"redflash"},
       {{"E5", 240, 195, -45, true, 0.8f, 1, 5},
        {"E6", 240, 70, -45, true, 0.2f, 1, 7},
        {"E7", 240, 70, -45, true, 0.2f, 1, 7},
        {"E8", 240, 70, -45, true, 0.2f, 1, 7},
        {"E9", 240, 70, -45, true, 0.2f, 1, 7},
        {"E10", 240, 70, -45, true, 0.2f, 1, 7},
        {"E11", 240, 70, -45, true, 0.2f, 1, 7},
        {"E12", 240, 70, -45, true, 0.2f, 1, 7},
        {"E13", 240, 70, -45, true, 0.2f, 1, 7}},
       false, Where::view},
      {"flares later area",
       [](Engine& e, Group& v) { return flareburst(e, v, FlareVariant{"blueflash", kFlareWhite, Color{0.8f, 1, 0.8f}, laterFlares()}); },
       {"blueflash"},
       {{"E5", 62, 148, -45, true, 0.6f, 1, 5}, {"E9", 240, 157, -45, true, 0.9f, 1, 7}},
       false, Where::view},
      {"arcs lion plates", [](Engine& e, Group& v) { return electricarcs(e, v, ArcUse::woodbridgelionpuzzle); },
       {"arcs"},
       {{"E1", 241, 120, 0, true, 1, 1, 8}, {"E1botarc", 241, 260, 0, true, 1, 1, 8}},
       false, Where::view},
      {"arcs later area",
       [](Engine& e, Group& v) { return electricarcs(e, v, {{"E1botarc", 150, 190, 0.6f}, {"E2botarc", 320, 190, 0.6f}}); },
       {"arcs"},
       {{"E1botarc", 150, 190, 0, true, 0.6f, 1, 8}, {"E2botarc", 320, 190, 0, true, 0.6f, 1, 8}},
       false, Where::view},
      // The swirl's four feeds: 15 + 2 + 15 + 5 per second.
      {"swirl introthree", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::introthree); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 419, 174, 0, false, 0.3f, 4, 16 + 3 + 16 + 6}},
       true, Where::view},
      {"swirl endrestore", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::endrestore); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 419, 174, 0, false, 0.3f, 4, 41}},
       true, Where::view},
      {"swirl endtwo", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::endtwo); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 256, 197, 0, false, 0.6f, 4, 41}},
       true, Where::view},
      {"swirl bridgehonorgate", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::bridgehonorgate); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 298, 267, 0, false, 0.7f, 4, 41}},
       false, Where::view},
      {"swirl spiritgate", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::spiritgate); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 241, 235, 0, false, 0.6f, 4, 41}},
       false, Where::view},
      {"swirl templeentrancegong", [](Engine& e, Group& v) { return portalswirl(e, v, PortalUse::templeentrancegong); },
       {"fairydust", "flash", "Fireflies", "Smoke"},
       {{"flashE1", 95, 215, 0, false, 0.5f, 4, 41}},
       false, Where::view},
      {"rays endrestore", [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::endrestore); },
       {"beam"}, {{"beamE1", 240, 195, 0, true, 0.8f, 1, 9}}, false, Where::view},
      {"rays bridgealtar", [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::bridgealtar); },
       {"beam"}, {{"beamE1", 240, 110, 0, true, 0.8f, 1, 6}}, false, Where::view},
      {"rays mausroomtwoleftwall", [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::mausroomtwoleftwall); },
       {"beam"}, {{"beamE1", 123, 88, 0, true, 0.6f, 1, 9}}, false, Where::view},
      {"rays templezenpost", [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::templezenpost); },
       {"beam"}, {{"beamE1", 242, 73, 0, true, 0.6f, 1, 6}}, false, Where::view},
      {"rays in a group of their own",
       [](Engine& e, Group& v) {
         // Takes the named use as it stands and changes just its placement, so the row has the
         // numbers of "rays templezenpost" and differs in the expected parent alone.
         RaysVariant r = raysVariant(RaysUse::templezenpost);
         r.placement = Placement::ownGroups;
         return lightrays(e, v, r);
       },
       {"beam"}, {{"beamE1", 242, 73, 0, true, 0.6f, 1, 6}}, false, Where::ownGroup},
      {"ripple templelanterns",
       [](Engine& e, Group& v) {
         // The first eye leaves its scale out and is expected at 1, the second gives 0.7. The rate
         // of 2 makes 3 births in the first second.
         return shaperipple(e, v, {"eye", "images/lanternparticle.png", 36, 54, 2,
                                   {{"eyeE1", 32, 77}, {"eyeE5", 82, 96, 0.7f}}});
       },
       {"eye"},
       {{"eyeE1", 32, 77, 0, true, 1, 1, 3}, {"eyeE5", 82, 96, 0, true, 0.7f, 1, 3}},
       false, Where::view},
      {"stardust coffin",
       [](Engine& e, Group& v) {
         // The empty braces keep the default scale, expected as 0.2, so that the angle after it
         // can be given. The angle must be read back as -230, not as the equivalent 130.
         return stardust(e, v, {.shape = Shape::Disc, .radius = 300,
                                .emitters = {{"flashE3", 299, 86, {}, -230}, {"flashE4", 219, 189, {}, -230}}});
       },
       {"greenfairydust"},
       {{"flashE3", 299, 86, -230, false, 0.2f, 1, 36}, {"flashE4", 219, 189, -230, false, 0.2f, 1, 36}},
       false, Where::view},
      {"stardust tunnel",
       [](Engine& e, Group& v) {
         // A rate of 10 gives 11 births. dustE1 leaves its scale out and is expected at 0.2,
         // dustE3 asks for 0.1; both leave the angle out and are expected at 0.
         return stardust(e, v, {.image = "images/colored_stars2blue.png", .radius = 150, .fadeOutSpeed = -2,
                                .rate = 10, .emitters = {{"dustE1", 209, 193}, {"dustE3", 188, 159, 0.1f}}});
       },
       {"greenfairydust"},
       {{"dustE1", 209, 193, 0, false, 0.2f, 1, 11}, {"dustE3", 188, 159, 0, false, 0.1f, 1, 11}},
       false, Where::view},
      // A run of 1500 ms at 4 per second.
      {"twinkle templegate",
       [](Engine& e, Group& v) { return flaretwinkle(e, v, {15, {{"flareoneE1", 82, 203, 0.4f}, {"flareoneE2", 379, 203, 0.4f}}}); },
       {"flareone"},
       {{"flareoneE1", 82, 203, 0, true, 0.4f, 1, 5}, {"flareoneE2", 379, 203, 0, true, 0.4f, 1, 5}},
       false, Where::view},
  };
  return kUses;
}

// Recipes already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RecipeUses : public Recipes, public ::testing::WithParamInterface<Use> {};

// Checks the state right after the build, before the engine has moved at all: the counts first,
// then each emitter in turn against its row.
TEST_P(RecipeUses, BuildsItsNamedEmittersAndTypesWhereTheUseSays) {
  const Use& use = GetParam();
  Effect built = use.build(engine, *view);

  // With the count equal and every listed name found, the recipe has made no type beyond the
  // row's.
  ASSERT_EQ(fx.typeCount(), use.types.size());
  for (const auto& t : use.types) EXPECT_NE(fx.type(t), nullptr) << "type " << t;
  // Both counts are fatal: the engine's shows that nothing else was made, the Effect's keeps
  // built.emitters[i] below within range.
  ASSERT_EQ(fx.emitterCount(), use.emitters.size());
  ASSERT_EQ(built.emitters.size(), use.emitters.size());
  EXPECT_TRUE(fx.autoUpdate());

  for (std::size_t i = 0; i < use.emitters.size(); ++i) {
    const Spot& s = use.emitters[i];
    // The same checks run for each emitter, so the trace adds the emitter's name to a failure.
    SCOPED_TRACE(s.name);
    auto e = fx.get(s.name);
    ASSERT_NE(e, nullptr);
    // Compares the handles themselves: the Effect must hold the very emitter the engine knows by
    // that name, at the row's position.
    EXPECT_EQ(built.emitters[i], e) << "handles in the recipe's order";
    EXPECT_EQ(built[s.name], e);
    EXPECT_FLOAT_EQ(e->x, s.x);
    EXPECT_FLOAT_EQ(e->y, s.y);
    EXPECT_FLOAT_EQ(e->angle(), s.angle);
    EXPECT_EQ(e->flags.repeat, s.repeat);
    EXPECT_FALSE(e->flags.marker);
    EXPECT_FLOAT_EQ(e->scale(), s.scale);
    EXPECT_EQ(e->attachedCount(), s.feeds);
    // No step has run yet, so a use that starts itself must report running() before its first
    // birth.
    EXPECT_EQ(e->running(), use.startedByBuild);

    Group* parent = e->parent();
    ASSERT_NE(parent, nullptr);
    switch (use.where) {
      case Where::view: EXPECT_EQ(parent, view.get()); break;
      case Where::ownGroup:
        // The emitter sits two levels below the view, alone in its group, so a use with two fogs
        // makes two groups, each with a place of its own in the drawing order.
        EXPECT_EQ(parent->parent(), view.get());
        EXPECT_EQ(parent->size(), 1u) << "a group of its own";
        break;
      // Both rain emitters share the one group. at() throws if the Effect has none, which fails
      // the test instead of reading past the end.
      case Where::rainGroup: EXPECT_EQ(parent, built.groups.at(0).get()); break;
      // The bolt's recipe takes no view, and its emitter stands directly in the stage's particle
      // layer.
      case Where::particleLayer: EXPECT_EQ(parent, engine.stage().particleLayer().get()); break;
    }
  }
  // An unknown name gives a null handle, so a caller can test for it.
  EXPECT_EQ(built["no such emitter"], nullptr);
}

// Follows each use from its first birth through one second. Uses that the recipe starts skip the
// silent second; the others have to show no births in it before start() is called.
TEST_P(RecipeUses, GivesItsRatesOnceStartedAndNothingBefore) {
  const Use& use = GetParam();
  Effect built = use.build(engine, *view);
  if (!use.startedByBuild) {
    engine.advance(ms(1000));
    for (const auto& e : built.emitters) EXPECT_EQ(e->born(), 0u) << e->name << " is built stopped";
    built.start();
  }
  engine.step();  // the start takes effect: the first births
  // Together with the step above, a flare at 4 per second has 1 birth there and 4 more here, the 5
  // in its row.
  engine.advance(ms(1000));
  for (std::size_t i = 0; i < use.emitters.size(); ++i)
    EXPECT_EQ(built.emitters[i]->born(), use.emitters[i].firstSecond) << use.emitters[i].name;
}

// Two engines with the same seed must give the same particles after the same calls; a recipe that
// drew on a differing random source outside the engine would fail here.
TEST_P(RecipeUses, ASecondSeededRunGivesTheSameParticles) {
  auto run = [&](Engine& e) {
    auto v = e.stage().newGroup(e.stage().sceneLayer().get());
    Effect built = GetParam().build(e, *v);
    // Also called for uses that are running already; both engines get the same calls, so the
    // comparison holds either way.
    built.start();
    e.advance(ms(1500));
    std::vector<float> xs;
    // Puts position and size in one number, so x 240 at scale 0.5 gives 740. The factor brings the
    // small scales up to the size of coordinates.
    for (const auto& em : built.emitters)
      for (const Particle* p : em->particles()) xs.push_back(p->x + 1000 * p->scale);
    return xs;
  };
  Engine other{Options{.headless = true, .seed = 7, .echoConsole = false}};
  auto a = run(engine), b = run(other);
  // Two empty lists would be equal, so this makes sure there is something to compare.
  EXPECT_FALSE(a.empty());
  // Exact equality without a tolerance: both runs must do the same arithmetic in the same order.
  EXPECT_EQ(a, b);
}

// Test names may hold just letters, digits and underscores, so "rain liongateafar" becomes
// "rain_liongateafar". They must still be unique after that: two rows that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(EveryUse, RecipeUses, ::testing::ValuesIn(uses()), [](const auto& info) {
  std::string n = info.param.name;
  // The cast is needed because isalnum is undefined for negative values other than EOF, and char
  // may be signed.
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// ---------------------------------------------------------------------------------------
// Per-use properties: what differs between the uses of one recipe.

struct PropCase {
  std::string name;
  Builder build;
  std::string type;
  // Runs inside the test body with the type's properties, so its EXPECTs are reported under the
  // case's name. A row states some properties that mark its use; the full tables are compared in
  // recipe_values_test.cpp.
  std::function<void(const ParticleProps&)> check;
};

void PrintTo(const PropCase& c, std::ostream* os) { *os << c.name; }

void expectTint(const ParticleProps& p, Color c) {
  EXPECT_FLOAT_EQ(p.tint.r, c.r);
  EXPECT_FLOAT_EQ(p.tint.g, c.g);
  EXPECT_FLOAT_EQ(p.tint.b, c.b);
}

// Captures the use by value, as the Builder outlives this call; the two helpers below do the same
// for their recipes.
Builder crystal(CrystalUse u) {
  return [u](Engine& e, Group& v) { return crystalsparkle(e, v, u); };
}
Builder pour(PourUse u) {
  return [u](Engine& e, Group& v) { return poursplash(e, v, u); };
}
Builder swirl(PortalUse u) {
  return [u](Engine& e, Group& v) { return portalswirl(e, v, u); };
}

const std::vector<PropCase>& propCases() {
  using P = const ParticleProps&;
  static const std::vector<PropCase> kCases = {
      {"rain tint of the first scene",
       [](Engine& e, Group& v) { return rainshower(e, v, RainUse::liongateafar); }, "raindistance",
       [](P p) {
         expectTint(p, {0.39f, 0.39f, 0.49f});
         EXPECT_FLOAT_EQ(p.speed, 500);
       }},
      {"splash tint of the first scene",
       [](Engine& e, Group& v) { return rainshower(e, v, RainUse::liongateafar); }, "splats",
       [](P p) {
         expectTint(p, {0.88f, 0.88f, 1});
         // Compares an optional with a plain float: unset counts as unequal, so this fails without
         // a dereference.
         EXPECT_EQ(p.maxScale, 0.5f);
         EXPECT_EQ(p.shape, Shape::Disc);
         EXPECT_TRUE(p.killOutside);
       }},
      {"rain of the other scenes",
       [](Engine& e, Group& v) { return rainshower(e, v, RainUse::liongate); }, "rain",
       [](P p) {
         // liongate has no row in uses(); its rain is checked here and its rebuilding in the
         // lifecycle tests.
         expectTint(p, {0.4f, 0.4f, 0.4f});
         EXPECT_EQ(p.blend, Blend::Screen);
         EXPECT_FLOAT_EQ(p.yReference, 96);
         EXPECT_TRUE(p.faceMotion);
       }},
      {"fog smoke", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::cathedral); }, "fog",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/smoke_whispery_bright.png"});
         EXPECT_EQ(p.lifetime, ms(14000));
         EXPECT_EQ(p.fadeOutDelay, ms(2000));
       }},
      {"fog clouds", [](Engine& e, Group& v) { return fogdrift(e, v, FogUse::mushroomhouse); },
       "fog",
       [](P p) { EXPECT_EQ(p.images, std::vector<std::string>{"images/cloudparticle.png"}); }},
      {"torch fire", [](Engine& e, Group& v) { return torchfire(e, v, TorchUse::introtwo); },
       "fire",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/fire.png"});
         EXPECT_EQ(p.blend, Blend::Add);
         EXPECT_EQ(p.lifetime, ms(2000));
         EXPECT_EQ(p.scaleOutSpeed, -0.4f);
       }},
      {"stone face eye fire",
       [](Engine& e, Group& v) { return torchfire(e, v, TorchUse::cathedralface); }, "fire",
       [](P p) { EXPECT_EQ(p.images, std::vector<std::string>{"images/whitefire.png"}); }},
      {"torch smoke", [](Engine& e, Group& v) { return torchfire(e, v, TorchUse::introtwo); },
       "smoke",
       [](P p) {
         EXPECT_EQ(p.shape, Shape::Ring);
         EXPECT_FLOAT_EQ(p.radius, 30);
         EXPECT_EQ(p.lifetime, ms(3000));
       }},
      {"lightning bolt",
       [](Engine& e, Group&) {
         // The result of lightningflash() is not an Effect, so its emitter is wrapped in one,
         // without groups, to fit the Builder signature.
         return Effect{{lightningflash(e).emitter()}, {}};
       },
       "flash",
       [](P p) {
         EXPECT_EQ(p.images.size(), 3u);
         expectTint(p, {0.8f, 0.8f, 1});
         EXPECT_EQ(p.blend, Blend::Add);
         EXPECT_FLOAT_EQ(p.scale, 1.5f);
         EXPECT_EQ(p.lifetime, ms(3000));
       }},
      {"blue pond stars", crystal(CrystalUse::cathedralbluecrystal), "fairydust",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/colored_starsblue.png"});
         EXPECT_FLOAT_EQ(p.radius, 100);
         EXPECT_EQ(p.shape, Shape::Line);
       }},
      {"blue pond mist", crystal(CrystalUse::cathedralbluecrystal), "Smoke",
       [](P p) {
         expectTint(p, {0.6f, 0.6f, 1});
         EXPECT_FLOAT_EQ(p.radius, 50);
         EXPECT_EQ(p.blend, Blend::Screen);
       }},
      {"red pond mist", crystal(CrystalUse::cathedralredcrystal), "Smoke",
       [](P p) {
         expectTint(p, {1, 0.6f, 0.6f});
       }},
      {"green pond mist", crystal(CrystalUse::cathedralgreencrystal), "Smoke",
       [](P p) {
         expectTint(p, {0.6f, 1, 0.6f});
       }},
      {"hall red stars", crystal(CrystalUse::cathedralinside), "fairydustred",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/colored_starsred.png"});
         EXPECT_FLOAT_EQ(p.radius, 70);
       }},
      {"hall green mist", crystal(CrystalUse::cathedralinside), "smokegreen",
       [](P p) {
         expectTint(p, {0.6f, 1, 0.6f});
         EXPECT_FLOAT_EQ(p.radius, 40);
       }},
      {"blue splat", pour(PourUse::cathedralbluecrystal), "splat",
       [](P p) {
         EXPECT_EQ(p.lifetime, ms(800));
         EXPECT_EQ(p.images, std::vector<std::string>{"images/splat.png"});
         EXPECT_TRUE(p.faceMotion);
       }},
      {"red splat", pour(PourUse::cathedralredcrystal), "splat",
       [](P p) {
         EXPECT_EQ(p.lifetime, ms(1000));
         EXPECT_EQ(p.images, std::vector<std::string>{"images/redsplat.png"});
       }},
      {"green splat", pour(PourUse::cathedralgreencrystal), "splat",
       [](P p) { EXPECT_EQ(p.lifetime, ms(800)); }},
      {"red drops", pour(PourUse::cathedralredcrystal), "drops",
       [](P p) { EXPECT_EQ(p.images, std::vector<std::string>{"images/reddrops.png"}); }},
      {"green foam", pour(PourUse::cathedralgreencrystal), "foam",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/greenfoam.png"});
         EXPECT_FLOAT_EQ(p.yReference, 16);
       }},
      {"lion plates red flare",
       [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::woodbridgelionpuzzle); },
       "redflash",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/flarered.png"});
         EXPECT_EQ(p.blend, Blend::Add);
         // The red is in the picture, not in the tint: the type is named redflash, the file
         // flarered.png, and the colour stays white.
         expectTint(p, {1, 1, 1});
       }},
      {"lion plates smoke",
       [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::woodbridgelionpuzzle); },
       "smoke",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/smoke4.png"});
         EXPECT_EQ(p.blend, Blend::Screen);
       }},
      {"door puzzle flare",
       [](Engine& e, Group& v) { return flareburst(e, v, FlareUse::cathedraldoorpuzzle); },
       "redflash",
       [](P p) { EXPECT_EQ(p.images, std::vector<std::string>{"images/flareorange.png"}); }},
      {"later area tinted flare",
       [](Engine& e, Group& v) {
         // Here "redflash" names a type with the plain flare picture and a blue tint: the name is
         // the variant's to choose and says nothing about the colours.
         return flareburst(
             e, v, FlareVariant{"redflash", kFlareWhite, Color{0.6f, 0.6f, 1}, laterFlares()});
       },
       "redflash",
       [](P p) {
         expectTint(p, {0.6f, 0.6f, 1});
         EXPECT_EQ(p.images, std::vector<std::string>{"images/flare.png"});
         EXPECT_EQ(p.lifetime, ms(3000));
       }},
      {"arcs", [](Engine& e, Group& v) { return electricarcs(e, v, ArcUse::woodbridgelionpuzzle); },
       "arcs",
       [](P p) {
         EXPECT_EQ(p.images.size(), 8u);
         EXPECT_FLOAT_EQ(p.yReference, 75);
         EXPECT_EQ(p.lifetime, ms(4000));
       }},
      {"yellow swirl stars", swirl(PortalUse::introthree), "fairydust",
       [](P p) {
         // The stars have the paler yellow with 0.6 blue; flash, fireflies and smoke of the yellow
         // swirl have no blue at all.
         expectTint(p, {1, 1, 0.6f});
       }},
      {"yellow swirl flash", swirl(PortalUse::bridgehonorgate), "flash",
       [](P p) {
         expectTint(p, {1, 1, 0});
       }},
      {"yellow swirl fireflies", swirl(PortalUse::templeentrancegong), "Fireflies",
       [](P p) {
         expectTint(p, {1, 1, 0});
         EXPECT_FLOAT_EQ(p.radius, 400);
         EXPECT_EQ(p.shape, Shape::Line);
       }},
      {"yellow swirl smoke", swirl(PortalUse::endrestore), "Smoke",
       [](P p) {
         expectTint(p, {1, 1, 0});
       }},
      {"white swirl stars", swirl(PortalUse::endtwo), "fairydust",
       [](P p) {
         expectTint(p, {1, 1, 1});
       }},
      {"white swirl smoke", swirl(PortalUse::spiritgate), "Smoke",
       [](P p) {
         expectTint(p, {1, 1, 1});
       }},
      {"rays of the restoration",
       [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::endrestore); }, "beam",
       [](P p) {
         EXPECT_EQ(p.fadeOutDelay, ms(500));
         EXPECT_EQ(p.images, std::vector<std::string>{"images/beamblue.png"});
         EXPECT_FLOAT_EQ(p.xReference, -64);
       }},
      {"rays of the altar",
       [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::bridgealtar); }, "beam",
       [](P p) {
         EXPECT_EQ(p.fadeOutDelay, ms(1000));
         EXPECT_EQ(p.images, std::vector<std::string>{"images/beamblue.png"});
       }},
      {"rays of the temple",
       [](Engine& e, Group& v) { return lightrays(e, v, RaysUse::templezenpost); }, "beam",
       [](P p) {
         EXPECT_EQ(p.fadeOutDelay, ms(1000));
         EXPECT_EQ(p.images, std::vector<std::string>{"images/beam.png"});
       }},
      {"ripple picture",
       [](Engine& e, Group& v) {
         return shaperipple(
             e, v, {"moon", "images/moonparticle.png", 30, 36, 5, {{"moonE1", 245, 174, 1.5f}}});
       },
       "moon",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/moonparticle.png"});
         EXPECT_FLOAT_EQ(p.width, 30);
         EXPECT_FLOAT_EQ(p.height, 36);
         EXPECT_EQ(p.scaleOutSpeed, 1.3f);
       }},
      {"tunnel star dust",
       [](Engine& e, Group& v) {
         // The shape is left out, so the Line expected below is the variant's default.
         return stardust(e, v,
                         {.image = "images/colored_stars2blue.png",
                          .radius = 150,
                          .fadeOutSpeed = -2,
                          .rate = 10,
                          .emitters = {{"dustE1", 209, 193}, {"dustE3", 188, 159, 0.1f}}});
       },
       "greenfairydust",
       [](P p) {
         EXPECT_EQ(p.images, std::vector<std::string>{"images/colored_stars2blue.png"});
         EXPECT_EQ(p.fadeOutSpeed, -2.0f);
         EXPECT_EQ(p.shape, Shape::Line);
         EXPECT_FLOAT_EQ(p.radius, 150);
         EXPECT_EQ(p.blend, Blend::Add);
       }},
      {"tower marker twinkle",
       [](Engine& e, Group& v) {
         // The one size of 30 must come out as both width and height.
         return flaretwinkle(e, v, {30, {{"flareoneE1", 248, 57}}});
       },
       "flareone",
       [](P p) {
         EXPECT_FLOAT_EQ(p.width, 30);
         EXPECT_FLOAT_EQ(p.height, 30);
         expectTint(p, {1, 1, 0.6f});
         EXPECT_EQ(p.scaleOutSpeed, 3.0f);
         EXPECT_EQ(p.shape, Shape::Point);
         EXPECT_FLOAT_EQ(p.speed, 0);
       }},
  };
  return kCases;
}

class RecipeProperties : public Recipes, public ::testing::WithParamInterface<PropCase> {};

TEST_P(RecipeProperties, FollowTheUse) {
  // The build's result is dropped; the type is read back from the engine, which must keep it.
  GetParam().build(engine, *view);
  auto t = fx.type(GetParam().type);
  ASSERT_NE(t, nullptr);
  GetParam().check(t->props());
}

INSTANTIATE_TEST_SUITE_P(PerUse, RecipeProperties, ::testing::ValuesIn(propCases()),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// ---------------------------------------------------------------------------------------
// Lifecycle: stopping, the torches' long run, the fresh build of the next visit.

TEST_F(Recipes, TorchesStopWhenTheirRunEndsWhileTheFogGoesOn) {
  // The torches do not repeat and the fog does. Both stand in one view on one engine and go
  // through the same time, so the difference seen below comes from their own settings.
  Effect torches = torchfire(engine, *view, TorchUse::introtwo);
  Effect fog = fogdrift(engine, *view, FogUse::kingdomgate);
  // Stops at 998999 ms, 1000 ms before the torches' run ends; the next advance reaches 1000999 ms,
  // 1000 ms past the end.
  engine.advance(ms(999999) - ms(1000));
  EXPECT_TRUE(torches["fireE1"]->running());
  engine.advance(ms(2000));
  EXPECT_FALSE(torches["fireE1"]->running());
  EXPECT_FALSE(torches["fireE2"]->running());
  EXPECT_TRUE(fog["fogE1"]->running()) << "the fog repeats its 99999 ms runs";
  // born() counts births, not living particles, so an unchanged number shows that nothing new came
  // even while old flames die out.
  const auto born = torches["fireE1"]->born();
  engine.advance(ms(1000));
  EXPECT_EQ(torches["fireE1"]->born(), born);
}

TEST_F(Recipes, StoppingEndsBirthsAndTheLivingParticlesPlayOut) {
  Effect flares = flareburst(engine, *view, FlareUse::cathedraldoorpuzzle);
  flares.start();
  engine.advance(ms(1000));
  flares.stop();
  const auto born = flares["E5"]->born();
  EXPECT_GT(flares["E5"]->particleCount(), 0u);
  // Now 3000 ms after the start: a flare born about 500 ms in is some 2500 ms old and still alive,
  // though no births came after the stop.
  engine.advance(ms(2000));
  EXPECT_EQ(flares["E5"]->born(), born);
  EXPECT_GT(flares["E5"]->particleCount(), 0u) << "3000 ms flares still alive";
  // This makes 3100 ms since the stop, so even a flare born at the very moment of stopping has
  // outlived its 3000 ms.
  engine.advance(ms(1100));
  EXPECT_EQ(flares["E5"]->particleCount(), 0u);
}

TEST_F(Recipes, TheNextVisitBuildsAfreshUnderTheSameNames) {
  Effect first = rainshower(engine, *view, RainUse::liongate);
  engine.advance(ms(500));
  EXPECT_GT(fx.particleCount(), 0u);
  fx.releaseAll();  // the scene's exit
  EXPECT_EQ(fx.particleCount(), 0u);
  // The handle `first` still holds the group, so its size can be read after the release.
  EXPECT_EQ(first.groups[0]->size(), 0u) << "released emitters leave their group";
  // Read through the old handle, which keeps the released emitter reachable; the number is
  // compared again once the new rain runs, to show that the old emitter gives nothing more.
  const auto oldBorn = first["rainE1"]->born();

  auto next = engine.stage().newGroup(engine.stage().sceneLayer().get());
  Effect again = rainshower(engine, *next, RainUse::liongate);
  // releaseAll() has freed the names, so making rainE1 a second time must not be reported.
  EXPECT_FALSE(consoleHas("made again"));
  engine.advance(ms(500));
  EXPECT_GT(again["rainE1"]->born(), 0u);
  EXPECT_EQ(first["rainE1"]->born(), oldBorn) << "a handle kept past the exit stays silent";
}

TEST_F(Recipes, EmittersOfDifferentRecipesInOneSceneKeepApartNames) {
  // The pond scenes and the lion plates build two recipes each.
  crystalsparkle(engine, *view, CrystalUse::cathedralredcrystal);
  poursplash(engine, *view, PourUse::cathedralredcrystal);
  flareburst(engine, *view, FlareUse::woodbridgelionpuzzle);
  electricarcs(engine, *view, ArcUse::woodbridgelionpuzzle);
  EXPECT_FALSE(consoleHas("made again"));
  // One pond emitter, three for the pour, five flares and two arcs: 11 in all, so none has taken
  // another's place.
  EXPECT_EQ(fx.emitterCount(), 1u + 3u + 5u + 2u);
}

TEST_F(Recipes, AViewlessPlacementIsReportedAndStaysInTheParticleLayer) {
  // Calls build() directly with a very small effect: one type with default properties, one emitter
  // fed by it, and a null view.
  Effect e = build(
      engine, {.types = {{"t", {}}}, .emitters = {{"tE1", 1, 1, 0, false, 1, {{"t", 1, ms(10)}}}}},
      nullptr);
  // The missing view is reported but not fatal: the emitter is still made, found through the
  // Effect and placed in the particle layer.
  EXPECT_TRUE(consoleHas("effects: emitter \"tE1\" has no view"));
  EXPECT_EQ(e["tE1"]->parent(), engine.stage().particleLayer().get());
}

// ---------------------------------------------------------------------------------------
// The draw-depth rule, in the renderer's order: each group draws its children, then the
// particles its children report; a child group draws all of itself at its place.

void drawOrder(const Group& g, std::vector<std::string>& out) {
  // First pass: pictures are listed at once, and a child group is walked to its end, its particles
  // included, before the next sibling. That is what lets fog in a group of its own pass under a
  // picture added later.
  for (const auto& c : g.children()) {
    // Skips a hidden or fully transparent child with all that is in it; the second pass applies
    // the same test.
    if (!c->visible || c->alpha <= 0) continue;
    if (c->kind == DisplayObject::Kind::Group) drawOrder(static_cast<const Group&>(*c), out);
    if (c->kind == DisplayObject::Kind::Image) out.push_back(static_cast<const Image&>(*c).file);
  }
  // Second pass, after all the children: the particles of emitters that stand directly in this
  // group come last, in child order, however early the emitter was added.
  std::vector<Sprite> sprites;
  for (const auto& c : g.children())
    if (c->visible && c->alpha > 0) c->overlaySprites(sprites);
  // The prefix keeps particles apart from pictures, since drawn() matches from the start of an
  // entry; a sprite without an image leaves the bare prefix.
  for (const Sprite& s : sprites) out.push_back("particle " + (s.image ? *s.image : std::string()));
}

// Positions in the drawing order of the first and the last entry starting with `what`.
struct Span {
  // -1 stands for nothing drawn, so the type must be signed; the tests assert that the particles'
  // `first` is at least 0 before they compare it.
  std::ptrdiff_t first = -1, last = -1;
};
// In the order "a", "b1", "b2", "c", looking for "b" gives first 1 and last 2.
Span drawn(const std::vector<std::string>& order, const std::string& what) {
  Span s;
  // rfind from position 0 can match at the start alone, which makes this a starts-with test.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i].rfind(what, 0) == 0) {
      if (s.first < 0) s.first = std::ptrdiff_t(i);
      s.last = std::ptrdiff_t(i);
    }
  return s;
}

TEST_F(Recipes, AnEmitterInsertedBeforeTheBackgroundStillDrawsAboveIt) {
  // The Effect is a temporary and gone after this line; the emitter stays in the view and goes on
  // running.
  lightrays(engine, *view, RaysUse::templezenpost).start();  // into the view first
  engine.stage().newImage(view.get(), "images/templezenbluepost.jpg", 480, 320);
  engine.stage().newImage(view.get(), "images/post.png", 50, 50);
  engine.advance(ms(1500));

  std::vector<std::string> order;
  drawOrder(engine.stage().root(), order);
  auto [rayFirst, rayLast] = drawn(order, "particle images/beam.png");
  ASSERT_GE(rayFirst, 0) << "rays are drawn";
  // The picture was added after the emitter and is still drawn before it: pictures come in the
  // view's first pass, rays in its second.
  EXPECT_GT(rayFirst, drawn(order, "images/templezenbluepost.jpg").last);
  EXPECT_GT(rayFirst, drawn(order, "images/post.png").last);
}

TEST_F(Recipes, FogInGroupsOfItsOwnPassesUnderWhatComesLater) {
  engine.stage().newImage(view.get(), "images/titlebg.jpg", 480, 320);
  // Each fog emitter gets a group between the background and the logo, so the drawing order is
  // background, fog, logo.
  fogdrift(engine, *view, FogUse::title);
  engine.stage().newImage(view.get(), "images/titlelogo.png", 300, 100);
  engine.advance(ms(3000));

  std::vector<std::string> order;
  drawOrder(engine.stage().root(), order);
  auto [fogFirst, fogLast] = drawn(order, "particle images/smoke_whispery_bright.png");
  // Needed before the upper bound: without any fog, fogLast would be -1 and pass as below the
  // logo.
  ASSERT_GE(fogFirst, 0);
  EXPECT_GT(fogFirst, drawn(order, "images/titlebg.jpg").first);
  EXPECT_LT(fogLast, drawn(order, "images/titlelogo.png").first);
}

TEST_F(Recipes, FogInTheViewPassesOverEveryPicture) {
  // The emitters go in before both pictures, straight into the view, where their particles wait
  // for the second pass.
  fogdrift(engine, *view, FogUse::kingdomgate);
  engine.stage().newImage(view.get(), "images/kingdomgate.jpg", 480, 320);
  engine.stage().newImage(view.get(), "images/kingdomdoor.png", 100, 150);
  engine.advance(ms(3000));

  std::vector<std::string> order;
  drawOrder(engine.stage().root(), order);
  auto fog = drawn(order, "particle images/smoke_whispery_bright.png");
  ASSERT_GE(fog.first, 0);
  // The door is the later of the two pictures, so the first fog particle coming after it puts the
  // whole fog above both.
  EXPECT_GT(fog.first, drawn(order, "images/kingdomdoor.png").last);
}

TEST_F(Recipes, RainDrawsAboveThePicturesAndBelowTheHud) {
  engine.stage().newImage(view.get(), "images/castlegate.jpg", 480, 320);
  Effect rain = rainshower(engine, *view, RainUse::liongateafar);
  // The bar goes into the top layer, not the view, so its place above the rain comes from the
  // order of the layers.
  engine.stage().newImage(engine.stage().topLayer().get(), "images/uibar.png", 480, 40);
  engine.advance(ms(1000));

  ASSERT_EQ(view->children().back(), rain.groups.at(0))
      << "the rain group is the view's last object";
  ASSERT_EQ(rain.groups[0]->children().size(), 2u);
  // The splashes stand first, and particles are reported in child order, so the splashes are drawn
  // under the drops.
  EXPECT_EQ(rain.groups[0]->children()[0], rain["splatsE1"]);
  EXPECT_EQ(rain.groups[0]->children()[1], rain["rainE1"]);

  std::vector<std::string> order;
  drawOrder(engine.stage().root(), order);
  // Near and far rain use the same picture, so this span covers both.
  auto drops = drawn(order, "particle images/rain.png");
  auto splats = drawn(order, "particle images/water_splat1.png");
  ASSERT_GE(drops.first, 0);
  ASSERT_GE(splats.first, 0);
  // Splashes are the first particles of the group and drops the last, so these two bounds hold the
  // whole rain between the castle and the bar.
  EXPECT_GT(splats.first, drawn(order, "images/castlegate.jpg").first);
  EXPECT_LT(drops.last, drawn(order, "images/uibar.png").first);
}

TEST_F(Recipes, LightningBoltsDrawAboveTheSceneAndBelowTheHud) {
  engine.stage().newImage(engine.stage().topLayer().get(), "images/uibar.png", 480, 40);
  // Made between the bar and the background, and without a view: the particle layer decides where
  // the bolts are drawn, not the order of creation.
  lightningflash(engine);
  engine.stage().newImage(view.get(), "images/kingdomgate.jpg", 480, 320);
  engine.advance(ms(200));

  std::vector<std::string> order;
  drawOrder(engine.stage().root(), order);
  // The prefix fits all three pictures of the bolt, whichever of them is showing.
  auto bolt = drawn(order, "particle images/lightning");
  ASSERT_GE(bolt.first, 0);
  EXPECT_GT(bolt.first, drawn(order, "images/kingdomgate.jpg").first);
  EXPECT_LT(bolt.last, drawn(order, "images/uibar.png").first);
}

}  // namespace
}  // namespace sk::game::effects
