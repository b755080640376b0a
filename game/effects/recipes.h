// The game's particle-effect recipes: each one fixed particle types (property tables)
// and named emitters with their feeds, built into a scene under the names the scenes
// use, with each use's variant. Leans on the engine's particle service (sk::Particles);
// nothing here persists: a scene builds its recipes in create and exit releases them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display.h"
#include "engine/particles/particles.h"
#include "engine/runtime/engine.h"

namespace sk::game::effects {

// ---------------------------------------------------------------------------------------
// The data every recipe is made of, and the one builder.

struct TypeSpec {
  std::string name;
  ParticleProps props;
};

// One attached type: rate per second, run length and the delay before it.
struct Feed {
  std::string type;
  float rate = 0;
  Micros duration = 0;
  Micros delay = 0;
};

struct EmitterSpec {
  std::string name;
  float x = 0, y = 0, angle = 0;
  bool repeat = false;
  float scale = 1;
  std::vector<Feed> feeds;  // attached in this order (later feeds draw above)
};

// Where the builder puts the emitters.
enum class Placement {
  view,       // each emitter into the view, appended
  ownGroups,  // each emitter into a new group of its own, appended to the view
  none,       // left in the stage's particle layer (above the scene, below the HUD)
};

struct Recipe {
  std::vector<TypeSpec> types;  // made in this order, before the emitters
  std::vector<EmitterSpec> emitters;
  Placement placement = Placement::view;
  bool start = false;  // start every emitter once built
};

// What a scene keeps of a built recipe to start, stop, move or fade it.
struct Effect {
  std::vector<std::shared_ptr<Emitter>> emitters;  // in the recipe's order
  std::vector<std::shared_ptr<Group>> groups;      // groups the recipe made, in order

  // Null when the recipe has no emitter of that name.
  std::shared_ptr<Emitter> operator[](std::string_view name) const;
  void start() const;
  void stop() const;
};

// Makes the types, then each emitter with its feeds and scale, places it, starts it if
// asked, and switches the automatic particle update on. `view` may be null only with
// Placement::none.
Effect build(Engine& engine, const Recipe& recipe, Group* view);

// Where a use puts one emitter of a one-type recipe; an unset scale is the recipe's own.
struct Spot {
  std::string name;
  float x = 0, y = 0;
  std::optional<float> scale;
  float angle = 0;
};

// One type fed at one rate and run to an emitter at each spot, in the view.
Recipe oneTypeRecipe(TypeSpec type, const std::vector<Spot>& spots, bool repeat, float rate,
                     Micros run, float recipeScale = 1);

// The runs of the feeds: a looping emitter's, and one that lasts a whole visit.
inline constexpr Micros kLoopRun = ms(99999);
inline constexpr Micros kVisitRun = ms(999999);

// Images the recipes choose between per use.
inline constexpr const char* kSmokeWhispery = "images/smoke_whispery_bright.png";
inline constexpr const char* kCloudParticle = "images/cloudparticle.png";
inline constexpr const char* kFire = "images/fire.png";
inline constexpr const char* kWhiteFire = "images/whitefire.png";
inline constexpr const char* kFlareWhite = "images/flare.png";
inline constexpr const char* kFlareOrange = "images/flareorange.png";
inline constexpr const char* kFlareRed = "images/flarered.png";
inline constexpr const char* kBeam = "images/beam.png";
inline constexpr const char* kBeamBlue = "images/beamblue.png";
inline constexpr const char* kStars2 = "images/colored_stars2.png";

// ---------------------------------------------------------------------------------------
// rainshower: "rainE1" ("rain", "raindistance") and "splatsE1" ("splats"), both started,
// in one group holding "splatsE1" then "rainE1", appended to the view as it stands: call
// it after the scene's pictures, or move the group back on top with
// view.insert(effect.groups[0]) once they are built, so the rain draws above them.

struct RainVariant {
  float rainScale = 0.5f;
  float splatsY = 310;
  float splatsScale = 0.5f;
  Color rainTint{0.4f, 0.4f, 0.4f};
  Color splashTint{1, 1, 1};
};
enum class RainUse {
  liongateafar,
  liongate,
  liongaterock,
  woodbridge,
  woodbridgelion,
  woodbridgeclock
};
RainVariant rainVariant(RainUse use);
Effect rainshower(Engine& engine, Group& view, const RainVariant& variant);
Effect rainshower(Engine& engine, Group& view, RainUse use);

// ---------------------------------------------------------------------------------------
// fogdrift: "fogE1" and "fogE2" at angle 90, repeating, "fog" 2/s each; started. With
// ownGroups each emitter's group is appended to the view when called (groups[0], [1]).

struct FogVariant {
  std::string image = kSmokeWhispery;
  float x1 = 60, x2 = 260;  // both at y 0
  Placement placement = Placement::ownGroups;
};
enum class FogUse { title, cathedral, kingdomgate, mushroomhouse };
FogVariant fogVariant(FogUse use);
Effect fogdrift(Engine& engine, Group& view, const FogVariant& variant);
Effect fogdrift(Engine& engine, Group& view, FogUse use);

// ---------------------------------------------------------------------------------------
// torchfire: "fireE1" and "fireE2" at angle 0, not repeating, "smoke" then "fire" 10/s
// each for 999999 ms, in the view.

struct TorchVariant {
  std::string fireImage = kFire;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float scale = 1;
  bool start = true;
};
// cathedralface is built stopped: the scene starts it when telvonusactivated is 1.
enum class TorchUse { introtwo, cathedralface };
TorchVariant torchVariant(TorchUse use);
Effect torchfire(Engine& engine, Group& view, const TorchVariant& variant);
Effect torchfire(Engine& engine, Group& view, TorchUse use);

// ---------------------------------------------------------------------------------------
// lightningflash (kingdomgate): "flashE1" at 240,0, angle 180, scale 0.5, one "flash"
// bolt per start; started, in no view. The scene calls step() on every frame from enter
// to exit and plays the thunder on a strike (the flag, or the callback).

class Lightning {
 public:
  static constexpr int kStrikeOdds = 100;    // a strike when a whole number 1..100 is 1
  static constexpr int kFlickerOdds = 60;    // a flicker when 1..60 gives 1
  static constexpr float kLowering = 0.03f;  // per frame, while the alpha is above it

  // Fractions in [0, 1); the step draws every random number it needs from one.
  using Fraction = std::function<double()>;
  struct Step {
    bool strike = false, flicker = false;
  };

  Lightning(Engine& engine, std::shared_ptr<Emitter> emitter, std::function<void()> onStrike = {});

  // One frame: the strike test, the flicker test, the lowering, an update on request.
  Step step();                          // on the engine's seeded source
  Step step(const Fraction& fraction);  // on the given source

  const std::shared_ptr<Emitter>& emitter() const { return emitter_; }

 private:
  Engine* engine_;
  std::shared_ptr<Emitter> emitter_;
  std::shared_ptr<ParticleType> flash_;  // the bolt type whose start scale a strike sets
  std::function<void()> onStrike_;
};
Lightning lightningflash(Engine& engine, std::function<void()> onStrike = {});

// ---------------------------------------------------------------------------------------
// crystalsparkle: a star type then a mist type on each emitter, angle 0, not repeating,
// 999999 ms, in the view; built stopped (the scene starts a pond's glow once filled).

enum class Pond { blue, red, green };
enum class CrystalSite { pond, hall };  // emission radii: stars 100 / 70, mist 50 / 40
struct CrystalGlow {
  std::string emitter;
  float x = 0, y = 0, scale = 1;
  Pond pond = Pond::blue;
  std::string stars, mist;  // type names
  float starsRate = 0, mistRate = 0;
};
enum class CrystalUse {
  cathedralbluecrystal,
  cathedralredcrystal,
  cathedralgreencrystal,
  cathedralinside
};
std::vector<CrystalGlow> crystalGlows(CrystalUse use);
Effect crystalsparkle(Engine& engine, Group& view, CrystalSite site,
                      const std::vector<CrystalGlow>& glows);
Effect crystalsparkle(Engine& engine, Group& view, CrystalUse use);

// ---------------------------------------------------------------------------------------
// poursplash: "splatE1" (angle 150, "splat" 7/s), "dropsE1" ("drops" 5/s) and "foamE1"
// ("foam" 3/s), repeating, scale 0.4, 99999 ms after 1 ms, in the view; built stopped.

struct PourVariant {
  Pond pond = Pond::blue;  // the pictures, and the splat's lifetime (red: 1000 ms, else 800)
  float splatX = 0, splatY = 0;
  float dropsX = 0, dropsY = 0;  // "dropsE1" and "foamE1"
};
enum class PourUse { cathedralbluecrystal, cathedralredcrystal, cathedralgreencrystal };
PourVariant pourVariant(PourUse use);
Effect poursplash(Engine& engine, Group& view, const PourVariant& variant);
Effect poursplash(Engine& engine, Group& view, PourUse use);

// ---------------------------------------------------------------------------------------
// flareburst: one flare type on repeating emitters in the view, built stopped. The
// general form serves the later areas ("redflash" or "blueflash", their image and tint).

struct FlareEmitter {
  std::string name;
  float x = 0, y = 0;
  float angle = -45;
  float scale = 1;
  float rate = 4;
  Micros duration = kLoopRun;
};
struct FlareVariant {
  std::string type = "redflash";
  std::string image = kFlareOrange;
  std::optional<Color> tint;
  std::vector<FlareEmitter> emitters;
};
// woodbridgelionpuzzle adds the "smoke" type (3/s) on its five flares.
enum class FlareUse { woodbridgelionpuzzle, cathedraldoorpuzzle, cathedralinside, endrestore };
Effect flareburst(Engine& engine, Group& view, const FlareVariant& variant);
Effect flareburst(Engine& engine, Group& view, FlareUse use);

// ---------------------------------------------------------------------------------------
// electricarcs: "arcs" at 7/s for 99999 ms on repeating emitters at angle 0, in the view;
// built stopped.

enum class ArcUse { woodbridgelionpuzzle };
Effect electricarcs(Engine& engine, Group& view, const std::vector<Spot>& emitters);
Effect electricarcs(Engine& engine, Group& view, ArcUse use);

// ---------------------------------------------------------------------------------------
// portalswirl: "flashE1", angle 0, not repeating, "fairydust" 15/s, "flash" 2/s,
// "Fireflies" 15/s, "Smoke" 5/s for 999999 ms, in the view.

enum class SwirlTint { yellow, white };
struct PortalVariant {
  float x = 0, y = 0, scale = 1;
  SwirlTint tint = SwirlTint::yellow;
  bool start = true;
};
// The gates and the gong are built stopped: their scenes start the swirl.
enum class PortalUse {
  introthree,
  endrestore,
  endtwo,
  bridgehonorgate,
  spiritgate,
  templeentrancegong
};
PortalVariant portalVariant(PortalUse use);
Effect portalswirl(Engine& engine, Group& view, const PortalVariant& variant);
Effect portalswirl(Engine& engine, Group& view, PortalUse use);

// ---------------------------------------------------------------------------------------
// lightrays: "beamE1", angle 0, repeating, "beam" at the use's rate for 99999 ms, built
// stopped. Placement view or ownGroups.

struct RaysVariant {
  float x = 0, y = 0, scale = 0.8f;
  float rate = 5;
  std::string image = kBeam;
  Micros fadeOutDelay = ms(1000);
  Placement placement = Placement::view;
};
enum class RaysUse { endrestore, bridgealtar, mausroomtwoleftwall, templezenpost };
RaysVariant raysVariant(RaysUse use);
Effect lightrays(Engine& engine, Group& view, const RaysVariant& variant);
Effect lightrays(Engine& engine, Group& view, RaysUse use);

// ---------------------------------------------------------------------------------------
// shaperipple: one type named after its symbol ("star", "moon", "earth", "eye") on
// repeating emitters at angle 0, for 99999 ms at the use's rate, in the view; stopped.

struct RippleVariant {
  std::string type;
  std::string image;
  float width = 0, height = 0;
  float rate = 2;
  std::vector<Spot> emitters;
};
Effect shaperipple(Engine& engine, Group& view, const RippleVariant& variant);

// ---------------------------------------------------------------------------------------
// stardust: one star type on non-repeating emitters for 999999 ms, in the view, at
// emitter scale 0.2 unless a spot gives its own; stopped.

struct StardustVariant {
  std::string type = "greenfairydust";
  std::string image = kStars2;
  Shape shape = Shape::Line;
  float radius = 300;
  float fadeOutSpeed = -0.5f;
  Color tint{1, 1, 1};
  float rate = 35;
  std::vector<Spot> emitters;
};
Effect stardust(Engine& engine, Group& view, const StardustVariant& variant);

// ---------------------------------------------------------------------------------------
// flaretwinkle: "flareone" at 4/s in runs of 1500 ms on repeating emitters at angle 0, in
// the view; stopped. The picture is 15 x 15 at the temple gate's dragons, 30 x 30 as the
// symbol tower's marker.

struct TwinkleVariant {
  float size = 15;
  std::vector<Spot> emitters;
};
Effect flaretwinkle(Engine& engine, Group& view, const TwinkleVariant& variant);

}  // namespace sk::game::effects
