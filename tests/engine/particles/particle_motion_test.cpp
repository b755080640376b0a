// How one particle moves and looks: fades and scales with their delays and caps, pull,
// facing its motion, the pivot, emission shapes, the emitter's rotation and alpha, image
// lists, removal off the screen, and changing a type's properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/engine/particles/particles_fixture.h"

namespace sk {
namespace {

// The expected alpha and scale stand beside the age they belong to. In the cases below, a property
// that doesn't bear on the value under test is left at its default and should come out as 1.
struct PhaseCase {
  const char* what;
  ParticleProps props;
  double seconds;
  float alpha, scale;
};

class Phases : public ::testing::TestWithParam<PhaseCase> {};

// No emitter, stage or clock takes part: the particle is built by hand and placed once at the age
// asked for. A look that depended on earlier updates having run would therefore fail here.
TEST_P(Phases, AlphaAndScaleAtAge) {
  const PhaseCase& c = GetParam();
  Particle p;
  // The particle only points at its properties, so they have to outlive it; the case does, because
  // gtest keeps the parameter for the whole test.
  p.props = &c.props;
  // The values at birth are set by hand as well, since nothing has emitted this particle. Fades
  // and growth start from them.
  p.alpha0 = c.props.alpha;
  p.scale0 = c.props.scale;
  p.age = Micros(c.seconds * 1e6);
  placeParticle(p);
  EXPECT_NEAR(p.alpha, c.alpha, 1e-4) << c.what;
  EXPECT_NEAR(p.scale, c.scale, 1e-4) << c.what;
}

// Reaches full alpha after 1 / 0.5 = 2 seconds, just when the fade-out starts. At 7 seconds it has
// lost 5 x 0.1, leaving 0.5; it is gone at 12, so the case at 13 tests the floor.
ParticleProps fog() {
  return {.alpha = 0, .fadeInSpeed = 0.5, .fadeOutSpeed = -0.1, .fadeOutDelay = ms(2000)};
}
// The fade-out starts at half a second, when alpha is only 0.5. At 0.75 it is 0.5 - 0.25 = 0.25;
// had the fade-in kept running beside the fade-out, it would still be 0.5.
ParticleProps beam() {
  return {.alpha = 0, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = ms(500)};
}
// Grows to 1.5 + 2.25 x 0.6 = 2.85 and stays there. The scale-out speed of 0 is given on purpose:
// it ends the growth at the delay, whereas a type with none goes on growing.
ParticleProps splat() {
  return {.scale = 1.5, .scaleInSpeed = 2.25, .scaleOutSpeed = 0, .scaleOutDelay = ms(600)};
}

// The limits are passed, not just met: the capped growth would reach 1.05 without its maximum of
// 0.5, and the shrinking one would reach 1 - 0.4 x 3 = -0.2 without the floor at 0.
INSTANTIATE_TEST_SUITE_P(
    Particle, Phases,
    ::testing::Values(
        PhaseCase{"fog halfway in", fog(), 1, 0.5f, 1},
        PhaseCase{"fog full at its fade-out delay", fog(), 2, 1, 1},
        PhaseCase{"fog fading out", fog(), 7, 0.5f, 1},
        PhaseCase{"fog gone, never below 0", fog(), 13, 0, 1},
        PhaseCase{"a fade-in stops at full", {.alpha = 0, .fadeInSpeed = 5}, 1, 1, 1},
        PhaseCase{"a fade-out replaces an unfinished fade-in", beam(), 0.75, 0.25f, 1},
        PhaseCase{"growth until the scale-out delay", splat(), 0.6, 1, 2.85f},
        PhaseCase{"a scale-out of 0 ends the growth", splat(), 1, 1, 2.85f},
        PhaseCase{
            "no scale-out: growth goes on", {.scale = 0.01f, .scaleInSpeed = 0.5}, 4, 1, 2.01f},
        PhaseCase{"a maximum caps growth",
                  {.scale = 0.05f, .scaleInSpeed = 1, .maxScale = 0.5},
                  1,
                  1,
                  0.5f},
        PhaseCase{"a scale-out from birth", {.scale = 0.5, .scaleOutSpeed = 1.3f}, 1, 1, 1.8f},
        PhaseCase{"scale never below 0", {.scale = 1, .scaleOutSpeed = -0.4f}, 3, 1, 0}));

// Runs real particles through an emitter and its updates, where the phase cases place one by hand.
// Angles count clockwise from straight up, so 90 sends a particle to the right, and y grows
// downwards.
class Motion : public ParticlesFixture {
 protected:
  // One particle of `props` burst from an emitter at (100, 100), then t later.
  const Particle& one(ParticleProps props, Micros t, float angle = 0, float scale = 1) {
    e = carrying(std::move(props), 1, ms(1000), 100, 100, angle);
    e->setScale(scale);
    particles.burst("e");
    // Counting from the last update keeps time going forwards when a test calls this helper twice.
    const Micros born = particles.lastUpdate() + ms(10);
    // The first update brings the particle out at age 0 and the second ages it by exactly t, so
    // the expected positions need no allowance for the 10 ms.
    particles.updateNow(born);
    particles.updateNow(born + t);
    // The particle must still be alive at t, so callers that look far ahead give a lifetime longer
    // than that.
    EXPECT_EQ(e->particleCount(), 1u);
    // The reference is to the emitter's own particle, so it is good only while that particle
    // lives. A test that releases the particles must not use it afterwards.
    return *e->particles().at(0);
  }
  // Kept so that a test can ask for the sprites of the emitter behind the particle it was given.
  std::shared_ptr<Emitter> e;
};

TEST_F(Motion, WeightPullsDownOrLiftsAndScalesWithTheEmitter) {
  const Particle& down = one({.weight = 0.5, .lifetime = ms(5000)}, ms(1000), 0, 2);
  // Half the acceleration times the time squared, with one second squared being 1; the last factor
  // is the emitter's scale, which stretches the path as well as the image.
  EXPECT_FLOAT_EQ(down.y - 100, 0.5f * 0.5f * kWeightPull * 2);
  EXPECT_FLOAT_EQ(down.x, 100);
}

TEST_F(Motion, NegativeWeightRises) {
  // The same formula with two seconds squared, 4. The negative result means a smaller y, which is
  // higher up.
  const Particle& up = one({.weight = -0.1f, .lifetime = ms(5000)}, ms(2000));
  EXPECT_FLOAT_EQ(up.y - 100, 0.5f * -0.1f * kWeightPull * 4);
}

TEST_F(Motion, SpeedChangeAddsToTheSpeedEverySecond) {
  // 200 points from the speed less 20 from the slowing, so x ends at 280. Two seconds are used
  // because at one second a wrong power of the time would not show in the slowing.
  const Particle& p = one({.speed = 100, .speedChange = -10, .lifetime = ms(5000)}, ms(2000), 90);
  EXPECT_NEAR(p.x - 100, 100 * 2 - 0.5 * 10 * 4, 1e-3);
  EXPECT_NEAR(p.y, 100, 1e-3);
}

// The particle leaves at 90 degrees, but after a second it faces about 170.5, the direction of its
// velocity at that age. Keeping the launch angle would fail.
TEST_F(Motion, FacingItsMotionFollowsTheCurvedPath) {
  const Particle& p =
      one({.speed = 100, .weight = 1, .faceMotion = true, .lifetime = ms(5000)}, ms(1000), 90);
  // Velocity (100, 600): mostly down, a little to the right.
  EXPECT_NEAR(p.rotation, std::atan2(100.0, -600.0) * 180 / M_PI, 1e-3);
}

// What is drawn of a particle is where its motion puts it: the same for a type that only
// moves and turns as for one that also fades, grows or turns about an offset.
struct DrawnCase {
  const char* what;
  ParticleProps props;
  float x, y, w, h, rotation, alpha;
};

// gtest finds this through the namespace of the type, so it must stay beside DrawnCase. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.what; }

// The parameter comes through WithParamInterface because Motion is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class Drawn : public Motion, public ::testing::WithParamInterface<DrawnCase> {};

// 100 points a second to the right at emitter scale 2, pulled down by a weight of 0.1,
// turning 90 degrees a second from 30, at one and a half times 20 x 10 and alpha 0.8; half
// a second on.
ParticleProps thrown() {
  return {.width = 20, .height = 10, .speed = 100, .weight = 0.1f, .rotation = 30,
          .rotationChange = 90, .alpha = 0.8f, .scale = 1.5f, .tint = {1, 0.5f, 0.25f}, .lifetime = ms(5000)};
}
// Each case changes one thing, so only the values that depend on it differ from the plain case.
// Growing, for example, gives a scale of (1.5 + 0.5) x 2 = 4 and a size of 80 x 40. The parameter
// is a plain function pointer, so a lambda passed here can't capture.
ParticleProps thrown(void (*change)(ParticleProps&)) {
  ParticleProps p = thrown();
  change(p);
  return p;
}

TEST_P(Drawn, TheSpriteIsWhereTheParticleIs) {
  const DrawnCase& c = GetParam();
  // A copy, taken before the sprites are asked for: the checks at the end compare what the update
  // left in the particle with what is drawn.
  const Particle placed = one(c.props, ms(500), 90, 2);
  const std::vector<Sprite> s = sprites(*e);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].x, c.x, 1e-3) << c.what;
  EXPECT_NEAR(s[0].y, c.y, 1e-3) << c.what;
  EXPECT_NEAR(s[0].w, c.w, 1e-3) << c.what;
  EXPECT_NEAR(s[0].h, c.h, 1e-3) << c.what;
  EXPECT_NEAR(s[0].rotation, c.rotation, 1e-3) << c.what;
  EXPECT_NEAR(s[0].alpha, c.alpha, 1e-4) << c.what;
  EXPECT_FLOAT_EQ(s[0].tint.g, 0.5f) << c.what;
  EXPECT_FLOAT_EQ(s[0].tint.b, 0.25f) << c.what;
  // And what one looking at the particles sees.
  EXPECT_FLOAT_EQ(placed.cx, s[0].x) << c.what;
  EXPECT_FLOAT_EQ(placed.cy, s[0].y) << c.what;
  EXPECT_FLOAT_EQ(placed.w, s[0].w) << c.what;
  EXPECT_FLOAT_EQ(placed.rotation, s[0].rotation) << c.what;
}

// Moved 2 x 100 x 0.5 = 100 to the right and 0.5 x (0.1 x 600 x 2) x 0.25 = 15 down; turned
// 30 + 45; 20 x 1.5 x 2 wide.
INSTANTIATE_TEST_SUITE_P(
    Particle, Drawn,
    ::testing::Values(
        DrawnCase{"moving and turning only", thrown(), 200, 115, 60, 30, 75, 0.8f},
        DrawnCase{"fading in from 0 at 1 a second",
                  thrown([](ParticleProps& p) { p.alpha = 0, p.fadeInSpeed = 1; }), 200, 115, 60,
                  30, 75, 0.5f},
        DrawnCase{"growing by 1 a second from 1.5",
                  thrown([](ParticleProps& p) { p.scaleInSpeed = 1; }), 200, 115, 80, 40, 75, 0.8f},
        // The pivot half the width left of the centre: at 75 degrees the centre lies 30
        // points along the turned axis from it.
        DrawnCase{"turning about its left end",
                  thrown([](ParticleProps& p) { p.xReference = -10; }),
                  float(200 + 30 * std::cos(75 * M_PI / 180)),
                  float(115 + 30 * std::sin(75 * M_PI / 180)), 60, 30, 75, 0.8f}));

TEST_F(Motion, ReferencePointIsThePivotAndScalesWithTheImage) {
  // At emitter scale 0.5 the image is 64 x 16 and the pivot offset -32, which is still its left
  // end. The centre therefore lies 32 points from the pivot, and the turn puts it below.
  ParticleProps ray{.width = 128, .height = 32, .rotation = 90, .xReference = -64};
  const Particle& p = one(ray, ms(100), 0, 0.5f);
  auto s = sprites(*e);
  ASSERT_EQ(s.size(), 1u);
  // Turned 90 degrees clockwise about its left end, the ray hangs down from the emitter.
  EXPECT_NEAR(s[0].x, 100, 1e-3);
  EXPECT_NEAR(s[0].y, 100 + 32, 1e-3);
  EXPECT_FLOAT_EQ(s[0].w, 64);
  EXPECT_FLOAT_EQ(s[0].h, 16);
  // The particle's own position is the pivot, so it stays at the emitter while the sprite's centre
  // moves away.
  EXPECT_FLOAT_EQ(p.x, 100);
}

TEST_F(Motion, EmitterRotationTurnsDirectionsOnlyWhenTheTypeUsesIt) {
  EXPECT_GT(one({.speed = 100, .emitterRotation = true}, ms(500), 90).x, 140);
  // Both calls burst an emitter by the name "e", so the first is released before the second is
  // made.
  particles.releaseAll();
  const Particle& up = one({.speed = 100, .emitterRotation = false}, ms(500), 90);
  EXPECT_NEAR(up.x, 100, 1e-3);
  EXPECT_NEAR(up.y, 50, 1e-3);
}

struct ShapeCase {
  Shape shape;
  float angle;
};

class Shapes : public ParticlesFixture, public ::testing::WithParamInterface<ShapeCase> {};

// All the particles are looked at in the update that brings them out, at age 0, so their distance
// from the emitter comes from the shape alone and not from any motion.
TEST_P(Shapes, BirthPlacesAroundTheEmitter) {
  const auto [shape, angle] = GetParam();
  const float r = 40;
  auto e =
      carrying({.shape = shape, .radius = r, .lifetime = ms(5000)}, 300, ms(1000), 200, 150, angle);
  particles.burst("e");
  particles.updateNow(0);
  ASSERT_EQ(e->particleCount(), 300u);
  // Each extreme starts at the opposite end of its range, so the particles have to move it. As
  // near starts at r and can only fall, a particle outside the ring shows in far instead.
  float far = 0, near = r, lowAlong = r, highAlong = -r;
  for (const Particle* p : e->particles()) {
    const float dx = p->x - 200, dy = p->y - 150, d = std::hypot(dx, dy);
    far = std::max(far, d), near = std::min(near, d);
    if (shape == Shape::Line) {
      // Across the direction of emission: horizontal at angle 0, vertical at 90.
      const float along = angle == 0 ? dx : dy, across = angle == 0 ? dy : dx;
      EXPECT_NEAR(across, 0, 1e-3);
      lowAlong = std::min(lowAlong, along), highAlong = std::max(highAlong, along);
    }
  }
  // The upper bounds hold for any number of particles, but reaching nine tenths of the radius at
  // random takes many, hence the 300.
  switch (shape) {
    case Shape::Point:
      EXPECT_NEAR(far, 0, 1e-4);
      break;
    case Shape::Line:
      EXPECT_LE(far, r + 1e-3);
      EXPECT_LT(lowAlong, -0.9f * r);
      EXPECT_GT(highAlong, 0.9f * r);
      break;
    case Shape::Ring:
      EXPECT_NEAR(near, r, 1e-3);
      EXPECT_NEAR(far, r, 1e-3);
      break;
    case Shape::Disc:
      EXPECT_LE(far, r + 1e-3);
      // Tells a filled disc from a ring: some particle must be within 10 points of the middle.
      EXPECT_LT(near, r / 4);
      EXPECT_GT(far, 0.9f * r);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Emitter, Shapes,
                         ::testing::Values(ShapeCase{Shape::Point, 0}, ShapeCase{Shape::Line, 0},
                                           ShapeCase{Shape::Line, 90}, ShapeCase{Shape::Ring, 0},
                                           ShapeCase{Shape::Disc, 0}));

TEST_F(ParticlesFixture, VariationsSpreadEitherSideOfTheValue) {
  auto e =
      carrying({.speed = 100, .speedVariation = 20, .directionVariation = 45, .lifetime = ms(5000)},
               400, ms(1000), 0, 0);
  particles.burst("e");
  particles.updateNow(0);
  particles.updateNow(ms(1000));
  // Left and right start at 0, the unvaried heading, so each passes its inner bound only if
  // particles really went to that side.
  float slow = 1e9, fast = 0, left = 0, right = 0;
  for (const Particle* p : e->particles()) {
    // The emitter is at the origin and one second has passed, so the distance from the origin is
    // the speed.
    const float speed = std::hypot(p->x, p->y);
    const float heading = float(std::atan2(p->x, -p->y) * 180 / M_PI);
    slow = std::min(slow, speed), fast = std::max(fast, speed);
    left = std::min(left, heading), right = std::max(right, heading);
  }
  EXPECT_GE(slow, 80 - 1e-2);
  // The outer bounds check that no particle leaves the range, the inner ones that the range is
  // used nearly to its ends. The inner ones rely on there being 400 particles.
  EXPECT_LT(slow, 82);
  EXPECT_LE(fast, 120 + 1e-2);
  EXPECT_GT(fast, 118);
  EXPECT_GE(left, -45 - 1e-3);
  EXPECT_LT(left, -43);
  EXPECT_LE(right, 45 + 1e-3);
  EXPECT_GT(right, 43);
}

TEST_F(ParticlesFixture, EmitterAlphaAndVisibilityApplyToItsParticles) {
  auto e = carrying({.width = 10, .height = 10, .alpha = 0.8f, .tint = {1, 0.5f, 0.25f}}, 1,
                    ms(1000), 50, 50);
  particles.burst("e");
  particles.updateNow(0);
  // No update follows this change or the ones below, so the emitter's alpha and visibility must
  // take effect when the sprites are made. Here that gives 0.8 x 0.5 = 0.4.
  e->alpha = 0.5f;
  auto s = sprites(*e);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FLOAT_EQ(s[0].alpha, 0.4f);
  EXPECT_FLOAT_EQ(s[0].tint.g, 0.5f);
  EXPECT_FLOAT_EQ(s[0].tint.b, 0.25f);
  e->alpha = 0;
  EXPECT_TRUE(sprites(*e).empty());
  // Back to full, so that only the visibility can account for the empty list that follows.
  e->alpha = 1;
  e->visible = false;
  EXPECT_TRUE(sprites(*e).empty());
}

TEST_F(ParticlesFixture, ImageListPicksAtRandomAndMayStepThroughIt) {
  const std::vector<std::string> arcs = {"a.png", "b.png", "c.png"};
  auto e = carrying({.images = arcs, .width = 8, .height = 8, .lifetime = ms(5000)}, 60, ms(1000),
                    50, 50);
  particles.burst("e");
  particles.updateNow(0);
  std::set<std::string> seen;
  for (const Sprite& s : sprites(*e)) seen.insert(*s.image);
  EXPECT_EQ(seen.size(), 3u);

  // Set after the first burst, so the stepping is tested on a new particle from a second emitter:
  // a change to a type doesn't reach those already out.
  particles.type("t")->set(Prop::ImageRate, 2);
  auto stepping = particles.newEmitter("s", 50, 50);
  particles.attach("s", "t", 1, ms(1000));
  particles.burst("s");
  particles.updateNow(ms(100));
  const std::string first = *sprites(*stepping).at(0).image;
  // Half a second at 2 images a second is exactly one step.
  particles.updateNow(ms(100 + 500));
  const std::string second = *sprites(*stepping).at(0).image;
  auto index = [&](const std::string& f) {
    return std::find(arcs.begin(), arcs.end(), f) - arcs.begin();
  };
  // The first image is random, so only the step is checked. The remainder covers a start at the
  // last image, index 2, which goes on to index 0.
  EXPECT_EQ(index(second), (index(first) + 1) % 3);
}

struct OffScreenCase {
  bool killOutside;
  float groupX;
  std::size_t left;
};

class OffScreen : public ParticlesFixture, public ::testing::WithParamInterface<OffScreenCase> {};

// The particle is 10 wide, so at x 480 it spans 475 to 485 and must stay, while at 510 its left
// edge is at 505. The long lifetime rules out its dying of age.
TEST_P(OffScreen, RemovedOnceWhollyOffTheScreenWhenTheTypeSaysSo) {
  const auto [kill, groupX, left] = GetParam();
  auto e =
      carrying({.width = 10, .height = 10, .speed = 200, .killOutside = kill, .lifetime = ms(5000)},
               1, ms(1000), 470, 160, 90);
  auto view = stage.newGroup(stage.sceneLayer().get());
  view->x = groupX;
  view->insert(e);
  particles.burst("e");
  particles.updateNow(0);
  particles.updateNow(ms(50));  // x 480: still overlaps the right edge
  EXPECT_EQ(e->particleCount(), 1u);
  particles.updateNow(ms(200));  // x 510: wholly out unless the group moves it back in
  EXPECT_EQ(e->particleCount(), left);
}

// Removed when out; kept when out because the type doesn't ask for removal; kept because the group
// puts x 510 at 110 on the screen.
INSTANTIATE_TEST_SUITE_P(Particle, OffScreen,
                         ::testing::Values(OffScreenCase{true, 0, 0}, OffScreenCase{false, 0, 1},
                                           OffScreenCase{true, -400, 1}));

// Off the screen by where its group is at each update, not where it was at the first.
TEST_F(ParticlesFixture, RemovedOnceItsGroupMovesItWhollyOffTheScreen) {
  auto e = carrying({.width = 10, .height = 10, .speed = 200, .killOutside = true,
                     .lifetime = ms(5000)},
                    1, ms(1000), 470, 160, 90);
  auto view = stage.newGroup(stage.sceneLayer().get());
  view->x = -400;
  view->insert(e);
  particles.burst("e");
  particles.updateNow(0);
  particles.updateNow(ms(200));  // x 510 in the group, 110 on the screen
  EXPECT_EQ(e->particleCount(), 1u);
  // Only the group jumps here; the particle itself moves just 10 points more before the next
  // update.
  view->x = 0;
  particles.updateNow(ms(250));  // x 520 on the screen
  EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(ParticlesFixture, ChangingATypeReachesOnlyParticlesBornAfterwards) {
  auto flash = particles.newType("flash", dot(ms(5000)));
  auto e = particles.newEmitter("flashE1", 240, 0);
  particles.attach("flashE1", "flash", 1, ms(1000));
  particles.burst("flashE1");
  // Comes before the change, so that the first particle is already out at the old scale.
  particles.updateNow(0);
  ASSERT_TRUE(particles.setProperty("flash", Prop::Scale, 1.5));
  particles.burst("flashE1");
  particles.updateNow(ms(100));
  auto s = sprites(*e);
  ASSERT_EQ(s.size(), 2u);
  // The older particle comes first in the list and keeps its width of 10; the later one is 10 x
  // 1.5 wide.
  EXPECT_FLOAT_EQ(s[0].w, 10);
  EXPECT_FLOAT_EQ(s[1].w, 15);
  EXPECT_FLOAT_EQ(flash->props().scale, 1.5f);
}

TEST_F(ParticlesFixture, TypePropertiesTakeOnlyValuesOfTheirKind) {
  auto t = particles.newType("flash", {});
  EXPECT_FALSE(t->set(Prop::Tint, 0.5));
  EXPECT_TRUE(
      console.contains("particles: type \"flash\" property \"tint\" takes a colour, not a number"));
  EXPECT_FALSE(t->set("size", 2));
  EXPECT_TRUE(console.contains("particles: type \"flash\" has no property \"size\""));
  // Shapes are numbered from 0 to 3, so 4 is the first number past the end.
  EXPECT_FALSE(t->set(Prop::Shape, 4));
  EXPECT_FALSE(t->set(Prop::Blend, "multiply"));
  EXPECT_TRUE(console.contains(
      "particles: type \"flash\" property \"blend\" takes a blend, not \"multiply\""));
  // A yes-or-no property refuses even 1; numbers aren't turned into true or false.
  EXPECT_FALSE(t->set(Prop::KillOutside, 1));
  EXPECT_FALSE(particles.setProperty("nope", Prop::Scale, 1));
  EXPECT_TRUE(console.contains("particles: no type \"nope\" to set a property of"));
  EXPECT_EQ(t->props().shape, Shape::Point);  // refused changes leave the type alone

  EXPECT_TRUE(t->set(Prop::Shape, 3));
  EXPECT_EQ(t->props().shape, Shape::Disc);
  EXPECT_TRUE(t->set("shape", "line"));
  EXPECT_EQ(t->props().shape, Shape::Line);
  // The text name differs from the enumerator here: "alpha" selects Blend::Normal.
  EXPECT_TRUE(t->set(Prop::Blend, "alpha"));
  EXPECT_EQ(t->props().blend, Blend::Normal);
  EXPECT_TRUE(t->set("blend", "screen"));
  EXPECT_EQ(t->props().blend, Blend::Screen);
  // A bare number for a time counts milliseconds.
  EXPECT_TRUE(t->set(Prop::Lifetime, 3000));
  EXPECT_EQ(t->props().lifetime, ms(3000));
  // A single name is accepted for the list and becomes a list of one.
  EXPECT_TRUE(t->set(Prop::Images, "images/flare.png"));
  EXPECT_EQ(t->props().images, std::vector<std::string>{"images/flare.png"});
  EXPECT_TRUE(t->set(Prop::FadeOutSpeed, -2));
  // Unsetting leaves no value at all, which is not the same as 0: an out speed of 0 still takes
  // over at its delay.
  t->unset(Prop::FadeOutSpeed);
  EXPECT_FALSE(t->props().fadeOutSpeed.has_value());
}

// The loop needs the enumerators to run from 0 without gaps and Lifetime to be the last, so a
// property added after it means changing the bound. Two properties sharing a name would also fail,
// since a name can lead back to only one of them.
TEST(ParticleProps, EveryPropertyIsFoundByItsOwnName) {
  for (int i = 0; i <= int(Prop::Lifetime); ++i) {
    const Prop p = Prop(i);
    ASSERT_EQ(propNamed(propName(p)), p) << propName(p);
  }
}

}  // namespace
}  // namespace sk
