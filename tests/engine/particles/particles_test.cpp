// The particle service over time: seeded repeatability and emitter scale, lifetimes,
// start, stop, burst, delays, durations and repeats, updates on request, release at a
// scene's exit, where emitters live in the display list, trails and touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/time/scheduler.h"
#include "tests/engine/particles/particles_fixture.h"

namespace sk {
namespace {

// A sprite with its image name copied out, to outlive the world that drew it.
struct Shown : Sprite {
  // Held by value because shower() and frames() return these after their World has been destroyed,
  // when a pointer to the name could dangle.
  std::string file;
};

std::vector<Shown> shown(const Emitter& e) {
  std::vector<Sprite> sprites;
  e.overlaySprites(sprites);
  std::vector<Shown> out;
  for (const Sprite& s : sprites) {
    // A sprite without an image gets an empty name, so same() can compare files without a null
    // check.
    out.push_back({s, s.image ? *s.image : ""});
    // The pointer came along with the copied Sprite and is cleared so that nobody follows it once
    // the World is gone.
    out.back().image = nullptr;
  }
  return out;
}

// A rain-like shower with every random and moving property in use, 1.5 s after its start.
std::vector<Shown> shower(std::uint64_t seed, float scale) {
  // The World is local, so each call starts from a fresh generator and the result depends on
  // nothing but the seed and the scale.
  World w(seed);
  w.particles.newType("rain", {.images = {"images/rain.png", "images/drop.png"},
                               .width = 16,
                               .height = 64,
                               .speed = 300,
                               .speedVariation = 100,
                               .speedChange = -20,
                               .directionVariation = 10,
                               .weight = 0.2f,
                               .faceMotion = true,
                               .rotationVariation = 30,
                               .alpha = 0,
                               .alphaVariation = 0.3f,
                               .fadeInSpeed = 2,
                               .fadeOutSpeed = -0.75f,
                               .fadeOutDelay = ms(500),
                               .scale = 0.5,
                               .scaleVariation = 0.3f,
                               .scaleInSpeed = 0.5,
                               .shape = Shape::Line,
                               .radius = 100,
                               .yReference = 20,
                               .lifetime = ms(1500)});
  auto e = w.particles.newEmitter("rainE1", 240, 40, 170, {.repeat = true});
  // Set before the attach and the start, so no particle is born at another scale.
  w.particles.setScale("rainE1", scale);
  // The duration far outlasts the 45 frames, so births go on to the end. At 15 a second that is
  // over twenty, and none reaches its 1500 ms lifetime.
  w.particles.attach("rainE1", "rain", 15, ms(99999));
  w.particles.start("rainE1");
  for (int k = 1; k <= 45; ++k) w.particles.update(frameTime(k));
  return shown(*e);
}

// Compares floats exactly, on purpose: two runs that draw the same random numbers and take the
// same steps must agree to the last bit. The image pointer is left out, since shown() clears it.
bool same(const Shown& a, const Shown& b) {
  return a.file == b.file && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
         a.rotation == b.rotation && a.alpha == b.alpha;
}

TEST(ParticlesSeeded, SameSeedSameParticlesOtherSeedOthers) {
  const auto a = shower(7, 1), b = shower(7, 1), c = shower(8, 1);
  // Guards against a hollow pass: two empty showers would also be equal.
  ASSERT_GT(a.size(), 10u);
  // Must hold before the next line, as this form of std::equal reads as many elements from b as a
  // has.
  ASSERT_EQ(a.size(), b.size());
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), same));
  // The size check comes first so that a shorter c is not read past its end. A different count is
  // already a difference.
  EXPECT_FALSE(a.size() == c.size() && std::equal(a.begin(), a.end(), c.begin(), same));
}

TEST(ParticlesSeeded, EmitterScaleScalesSizesSpeedsWeightsAndRadius) {
  // The same seed for both, so particle i of one shower is particle i of the other, which holds as
  // long as the scale does not change how many random numbers are drawn.
  const auto one = shower(7, 1), two = shower(7, 2);
  ASSERT_EQ(one.size(), two.size());
  ASSERT_FALSE(one.empty());
  for (std::size_t i = 0; i < one.size(); ++i) {
    // Every offset from the emitter doubles: emission radius, distance travelled and pull.
    EXPECT_NEAR(two[i].x - 240, 2 * (one[i].x - 240), 1e-2) << i;
    // The emitter stands at (240, 40), so offsets are taken from there. A particle at y 100 in the
    // first shower is 60 below it and must be 120 below, at y 160, in the second.
    EXPECT_NEAR(two[i].y - 40, 2 * (one[i].y - 40), 1e-2) << i;
    EXPECT_NEAR(two[i].w, 2 * one[i].w, 1e-3) << i;
    EXPECT_NEAR(two[i].h, 2 * one[i].h, 1e-3) << i;
    // Angle and opacity are not lengths, so the scale must leave them as they were.
    EXPECT_NEAR(two[i].rotation, one[i].rotation, 1e-3) << i;
    EXPECT_FLOAT_EQ(two[i].alpha, one[i].alpha) << i;
  }
}

// Adds the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class Lifetime : public ParticlesFixture, public ::testing::WithParamInterface<Micros> {};

TEST_P(Lifetime, AParticleLivesExactlyItsLifetime) {
  // Born at 100 ms rather than 0, so a life wrongly counted from time zero would end too early and
  // show.
  const Micros life = GetParam(), born = ms(100);
  auto e = carrying(dot(life), 1, ms(1000), 10, 10);
  // Rate 1 makes the burst a single particle. It is born at the next update, which is what fixes
  // its birth time.
  particles.burst("e");
  particles.updateNow(born);
  // One microsecond before the end. With the shortest life, 1, this is the birth time again, and
  // the repeated update must not age the particle.
  particles.updateNow(born + life - 1);
  EXPECT_EQ(e->particleCount(), 1u);
  particles.updateNow(born + life);
  EXPECT_EQ(e->particleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Particles, Lifetime, ::testing::Values(Micros(1), ms(250), ms(3000)));

// A life changed mid-run reaches only particles born afterwards, so short lives among long
// ones die out of birth order: whatever order they die in, the living stay, each once,
// oldest first.
TEST_F(ParticlesFixture, ParticlesDyingOutOfBirthOrderLeaveTheRestInOrder) {
  auto e = carrying(dot(ms(2000)), 10, ms(99999));  // a birth every 100 ms from the start
  particles.start("e");
  // Ages in whole milliseconds, in the order the emitter holds its particles, so one comparison
  // checks who is alive, how often and in what order.
  auto ages = [&] {
    std::vector<Micros> out;
    for (const Particle* p : e->particles()) out.push_back(p->age / 1000);
    return out;
  };
  // The first update after the start begins the run, so this one puts the births at 0, 100, 200 ms
  // and so on.
  particles.updateNow(0);
  // Births at 0 to 400 ms are now done, five particles that keep their 2000 ms life whatever is
  // set next.
  particles.updateNow(ms(450));
  ASSERT_TRUE(particles.setProperty("t", Prop::Lifetime, 300));
  particles.updateNow(ms(950));  // born at 500 and 600 ms: already gone
  // The first five are the long lives. The 250 is the particle born at 700 ms, which has 50 ms of
  // its 300 left.
  EXPECT_EQ(ages(), (std::vector<Micros>{950, 850, 750, 650, 550, 250, 150, 50}));
  ASSERT_TRUE(particles.setProperty("t", Prop::Lifetime, 2000));
  particles.updateNow(ms(1050));  // the one born at 700 ms dies between old and young
  EXPECT_EQ(ages(), (std::vector<Micros>{1050, 950, 850, 750, 650, 250, 150, 50}));
  particles.updateNow(ms(1250));  // those born at 800 and 900 ms, with the old before them
  EXPECT_EQ(ages(), (std::vector<Micros>{1250, 1150, 1050, 950, 850, 250, 150, 50}));
  particles.updateNow(ms(2450));  // the old have died at the front
  std::vector<Micros> young;
  // Counts down 1450, 1350, ... 50: the fifteen particles born from 1000 to 2400 ms, after the
  // long life was restored.
  for (Micros age = 1450; age > 0; age -= 100) young.push_back(age);
  EXPECT_EQ(ages(), young);
  EXPECT_EQ(e->particleCount(), young.size());
}

TEST_F(ParticlesFixture, ARateGivesASteadyCountWhateverTheFrameTimes) {
  auto e = carrying(dot(ms(1000)), 10, ms(99999), 10, 10, 0, {.repeat = true});
  particles.start("e");
  // Longer than one lifetime, so the count has stopped climbing: with 10 births a second and a
  // life of one second, each birth is matched by a death.
  run(ms(3000));
  for (int k = 0; k < 30; ++k) {
    // A run of one microsecond steps exactly one frame, since run() goes on until at least that
    // much has passed. Other tests use it the same way.
    run(1);
    ASSERT_EQ(e->particleCount(), 10u) << "frame " << frame;
  }
}

TEST_F(ParticlesFixture, StartingARunningEmitterLeavesItsRunAlone) {
  auto e = carrying(dot(ms(5000)), 10, ms(1000), 10, 10);
  particles.start("e");
  // Halfway through the run, so a restart would push its end from about 1000 to about 1500 ms and
  // add births.
  run(ms(500));
  EXPECT_TRUE(e->running());
  particles.start("e");
  run(ms(1000));
  EXPECT_EQ(e->born(), 10u);  // one run of 1000 ms, not a second one begun at 500 ms
  EXPECT_FALSE(e->running());
  // Once its run is over, a start begins a new one.
  particles.start("e");
  // The extra 100 ms covers the frame at which the run begins, one after the start. born() counts
  // births, not the living, so the second ten add to the first.
  run(ms(1100));
  EXPECT_EQ(e->born(), 20u);
}

TEST_F(ParticlesFixture, StopEndsBirthsAndLivingParticlesPlayOut) {
  auto e = carrying(dot(ms(1000)), 10, ms(99999), 10, 10, 0, {.repeat = true});
  particles.start("e");
  run(ms(500));
  const std::uint64_t born = e->born();
  std::size_t alive = e->particleCount();
  // With nobody alive the loop below would not run and the test would prove nothing.
  ASSERT_GT(alive, 0u);
  particles.stop("e");
  EXPECT_FALSE(e->running());
  while (e->particleCount() > 0) {
    // The last birth is at 500 ms at the latest, plus a life of 1000 and one frame rounded up to
    // 34. The limit also ends the loop if particles fail to die.
    ASSERT_LE(now(), ms(500 + 1000 + 34));
    run(1);
    // With births ended the count can fall or stay, but not rise.
    EXPECT_LE(e->particleCount(), alive);
    alive = e->particleCount();
  }
  EXPECT_EQ(e->born(), born);
  EXPECT_GT(now(), ms(1000));  // the last ones lived their full second
}

TEST_F(ParticlesFixture, BurstGivesOneSecondsWorthAtOnce) {
  auto e = carrying(dot(), 5, ms(99999), 30, 40);
  particles.burst("e");
  // The births wait for this frame's update, hence the age of 0 below.
  run(1);
  EXPECT_EQ(e->particleCount(), 5u);
  // A burst is no run: it leaves an idle emitter idle, so the next 500 ms add nothing.
  EXPECT_FALSE(e->running());
  for (const Particle* p : e->particles()) {
    EXPECT_EQ(p->age, 0);
    EXPECT_FLOAT_EQ(p->x, 30);
  }
  run(ms(500));
  EXPECT_EQ(e->born(), 5u);
  // A burst leaves a running emitter running.
  particles.start("e");
  // The run's first particle is born as it begins; the next is due 200 ms later, beyond the two
  // frames stepped here.
  run(1);
  particles.burst("e");
  run(1);
  EXPECT_TRUE(e->running());
  // Five from the first burst, one from the run, five from the second burst: 11.
  EXPECT_EQ(e->born(), 5u + 1 + 5);
}

TEST_F(ParticlesFixture, AStartedSingleBoltEmitsOneAtOnce) {
  particles.newType("flash", dot(ms(3000)));
  auto e = particles.newEmitter("flashE1", 240, 0, 180);
  // A second birth would fall at 1000 ms, exactly where the run ends, and the end is not part of
  // the run. So rate 1 over 1000 ms gives a single bolt.
  particles.attach("flashE1", "flash", 1, ms(1000));
  particles.start("flashE1");
  particles.updateNow(ms(40));
  EXPECT_EQ(e->born(), 1u);
  // updateNow() did not move the fixture's frame counter, so this begins at frame 1, about 33 ms,
  // behind the 40 ms already reached. Going back must not bring a second birth.
  run(ms(2000));
  EXPECT_EQ(e->born(), 1u);
}

// One row of the table below. `until` is measured from the update that begins the run, not from
// time zero, and `born` is the total of births by then, that moment included.
struct RunCase {
  float rate;
  Micros duration, delay;
  bool repeat;
  Micros until;
  std::uint64_t born;
};

class Runs : public ParticlesFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Runs, BirthsFollowRateDelayDurationAndRepeat) {
  const RunCase& c = GetParam();
  auto e = carrying(dot(ms(60000)), c.rate, c.duration, 10, 10, 0, {.repeat = c.repeat}, c.delay);
  particles.start("e");
  // Some time after zero, to show that delay and duration count from the first update after the
  // start.
  const Micros begin = ms(1000);
  particles.updateNow(begin);  // the run starts here
  // One jump over the whole span, so a single update has to catch up on every birth, delay and
  // repeat within it.
  particles.updateNow(begin + c.until);
  EXPECT_EQ(e->born(), c.born);
}

// Rows in pairs sit on both sides of a boundary, such as 199 and 200 ms for the first birth after
// the delay. The last two show that a birth falls on the very start of a run and none on its end.
INSTANTIATE_TEST_SUITE_P(
    Emitter, Runs,
    ::testing::Values(
        // Births at 200, 300, ... 600 ms: five in a 500 ms run after a 200 ms delay.
        RunCase{10, ms(500), ms(200), false, ms(199), 0},
        RunCase{10, ms(500), ms(200), false, ms(200), 1},
        RunCase{10, ms(500), ms(200), false, ms(650), 5},
        RunCase{10, ms(500), ms(200), false, ms(5000), 5},
        // Repeating: each cycle is the delay and the run again, from 700 ms and 1400 ms.
        RunCase{10, ms(500), ms(200), true, ms(899), 5},
        RunCase{10, ms(500), ms(200), true, ms(900), 6},
        RunCase{10, ms(500), ms(200), true, ms(2100), 15},
        // Seven a second for 1500 ms: eleven per run, the next run at once at 1500 ms.
        RunCase{7, ms(1500), 0, true, ms(1499), 11}, RunCase{7, ms(1500), 0, true, ms(1500), 12},
        RunCase{1, ms(1000), 0, false, 0, 1}, RunCase{1, ms(1000), 0, false, ms(5000), 1}));

TEST_F(ParticlesFixture, ATypeAttachedToARunningEmitterJoinsAtOnce) {
  particles.newType("a", dot());
  particles.newType("b", dot());
  auto e = particles.newEmitter("e", 10, 10);
  particles.attach("e", "a", 10, ms(5000));
  particles.start("e");
  run(ms(500));
  // Taken off below, leaving the births of the second half second: five of each type.
  const std::uint64_t before = e->born();
  particles.attach("e", "b", 10, ms(5000));
  run(ms(500));
  EXPECT_EQ(e->born() - before, 5u + 5u);
}

// Runs 60 frames of a continuous effect, updating as `each` says at every frame k.
template <class F>
std::vector<Shown> frames(F each) {
  // A fixed seed, so two calls can differ only through what `each` does.
  World w(99);
  w.particles.newType("smoke", {.width = 30,
                                .height = 30,
                                .speed = 50,
                                .speedVariation = 50,
                                .speedChange = 3,
                                .directionVariation = 360,
                                .weight = -0.2f,
                                .rotationVariation = 360,
                                .rotationChange = 30,
                                .alpha = 0,
                                .fadeInSpeed = 1.5,
                                .fadeOutSpeed = -1,
                                .fadeOutDelay = ms(500),
                                .scale = 0.5,
                                .scaleVariation = 0.5,
                                .scaleInSpeed = 1,
                                .shape = Shape::Ring,
                                .radius = 30,
                                .lifetime = ms(3000)});
  auto e = w.particles.newEmitter("smokeE1", 240, 200, 0, {.repeat = true});
  w.particles.attach("smokeE1", "smoke", 10, ms(999999));
  w.particles.start("smokeE1");
  // k advances even when `each` skips an update, so the clock is the same for all callers. Sixty
  // frames are 2 s, short of the 3000 ms life, so no particle has reached its age limit.
  for (int k = 1; k <= 60; ++k) each(w.particles, k);
  return shown(*e);
}

TEST(ParticlesUpdate, AnUpdateOnRequestNeverStepsASecondTime) {
  const auto plain = frames([](Particles& p, int k) { p.update(frameTime(k)); });
  // Three updates at one time per frame. The second and third must neither move a particle nor
  // draw a random number, or the exact comparison below fails.
  const auto requested = frames([](Particles& p, int k) {
    p.updateNow(frameTime(k));
    p.updateNow(frameTime(k));
    p.update(frameTime(k));
  });
  ASSERT_GT(plain.size(), 10u);
  ASSERT_EQ(plain.size(), requested.size());
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), requested.begin(), same));
}

TEST(ParticlesUpdate, HowTimeIsCutIntoUpdatesChangesNothing) {
  const auto perFrame = frames([](Particles& p, int k) { p.update(frameTime(k)); });
  const auto coarse = frames([](Particles& p, int k) {
    // Frame 1 is kept because the first update begins the run, and both runs must begin together.
    // After it come frames 10, 20, ... 60, so both also end at the same time.
    if (k == 1 || k % 10 == 0) p.update(frameTime(k));
  });
  ASSERT_EQ(perFrame.size(), coarse.size());
  for (std::size_t i = 0; i < perFrame.size(); ++i) {
    // Near rather than equal, leaving room for float rounding when the same span is covered in
    // different steps.
    EXPECT_NEAR(perFrame[i].x, coarse[i].x, 1e-3) << i;
    EXPECT_NEAR(perFrame[i].y, coarse[i].y, 1e-3) << i;
    EXPECT_NEAR(perFrame[i].w, coarse[i].w, 1e-3) << i;
    EXPECT_NEAR(perFrame[i].alpha, coarse[i].alpha, 1e-5) << i;
  }
}

TEST_F(ParticlesFixture, WithoutAutomaticUpdateOnlyRequestsMoveTime) {
  auto e = carrying(dot(ms(5000)), 10, ms(99999), 10, 10, 0, {.repeat = true});
  particles.start("e");
  run(ms(100));
  // From here update() is ignored, while run() still moves the fixture's clock on.
  particles.setAutoUpdate(false);
  const std::uint64_t born = e->born();
  run(ms(1000));
  EXPECT_EQ(e->born(), born);
  particles.updateNow(now());  // catches up the whole second at once
  EXPECT_EQ(e->born(), born + 10);
}

TEST_F(ParticlesFixture, ReleaseAllFreesEveryEmitterTypeAndParticle) {
  auto view = stage.newGroup(stage.sceneLayer().get());
  particles.newType("fog", dot());
  auto inView = particles.newEmitter("fogE1", 60, 0);
  // One emitter inside a view and one left in the particle layer, to check that both are released.
  // The shared pointers kept here let the test look at them afterwards.
  auto loose = particles.newEmitter("fogE2", 260, 0);
  view->insert(inView);
  for (const char* name : {"fogE1", "fogE2"}) {
    particles.attach(name, "fog", 10, ms(99999));
    particles.start(name);
  }
  run(ms(300));
  ASSERT_GT(particles.particleCount(), 0u);

  particles.releaseAll();
  EXPECT_EQ(inView->parent(), nullptr);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(view->size(), 0u);
  EXPECT_EQ(stage.particleLayer()->size(), 0u);
  EXPECT_EQ(particles.get("fogE1"), nullptr);
  EXPECT_EQ(particles.type("fog"), nullptr);
  EXPECT_EQ(particles.particleCount(), 0u);
  EXPECT_EQ(inView->particleCount(), 0u);
  EXPECT_FALSE(inView->running());
  const std::uint64_t born = inView->born();
  run(ms(300));
  EXPECT_EQ(inView->born(), born);  // a kept reference is no longer updated

  // The next scene makes the same names afresh, without complaint.
  particles.newType("fog", dot());
  // Making a name that is still held would print a "made again" line, so the silent console shows
  // the old names are gone.
  particles.newEmitter("fogE1", 60, 0);
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(ParticlesFixture, MissingNamesAndBadAttachmentsSayWhatWasAsked) {
  // One valid type and one valid emitter, so each refused call below has just one thing wrong.
  particles.newType("t", dot());
  particles.newEmitter("e", 0, 0);
  EXPECT_FALSE(particles.start("nope"));
  EXPECT_FALSE(particles.stop("nope"));
  EXPECT_FALSE(particles.attach("nope", "t", 1, ms(1000)));
  EXPECT_FALSE(particles.attach("e", "nope", 1, ms(1000)));
  EXPECT_FALSE(particles.attach("e", "t", 0, ms(1000)));
  EXPECT_FALSE(particles.attach("e", "t", 5, 0));
  const std::vector<std::string> expected = {
      "particles: no emitter \"nope\" to start",
      "particles: no emitter \"nope\" to stop",
      "particles: no emitter \"nope\" to attach to",
      "particles: no type \"nope\" to attach",
      "particles: type \"t\" on emitter \"e\" needs a rate and a duration above 0 and a delay "
      "of 0 or more (rate 0, duration 1000 ms, delay 0 ms)",
      "particles: type \"t\" on emitter \"e\" needs a rate and a duration above 0 and a delay "
      "of 0 or more (rate 5, duration 0 ms, delay 0 ms)"};
  // Compares the whole log: one line per refusal, in order, and nothing from the calls that
  // succeeded.
  EXPECT_EQ(console.lines(), expected);
  EXPECT_EQ(particles.get("e")->attachedCount(), 0u);

  particles.newEmitter("e", 5, 5);
  EXPECT_TRUE(console.contains("particles: emitter \"e\" made again; the new one replaces it"));
  EXPECT_EQ(particles.emitterCount(), 1u);
  // The replaced emitter has left the layer as well as the name table; otherwise there would be
  // two.
  EXPECT_EQ(stage.particleLayer()->size(), 1u);
}

TEST_F(ParticlesFixture, AnEmitterInNoViewLivesInTheParticleLayerBetweenSceneAndHud) {
  auto e = particles.newEmitter("flashE1", 240, 0);
  EXPECT_EQ(e->parent(), stage.particleLayer().get());
  const auto& layers = stage.root().children();
  // An assertion, since the lines below index three children.
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0], stage.sceneLayer());
  EXPECT_EQ(layers[1], stage.particleLayer());
  EXPECT_EQ(layers[2], stage.topLayer());
  // Inserting it into a view takes it out of the particle layer.
  auto view = stage.newGroup(stage.sceneLayer().get());
  view->insert(e);
  EXPECT_EQ(e->parent(), view.get());
  EXPECT_EQ(stage.particleLayer()->size(), 0u);
}

TEST_F(ParticlesFixture, ParticlesAreReportedInTheParentGroupsSpace) {
  auto view = stage.newGroup(stage.sceneLayer().get());
  // An offset on the group tells the two spaces apart: 20 within the group is 120 on the stage.
  view->x = 100;
  particles.newType("t", dot());
  auto e = particles.newEmitter("e", 20, 30);
  view->insert(e);
  particles.attach("e", "t", 1, ms(1000));
  particles.burst("e");
  run(1);
  auto overlay = sprites(*e);
  ASSERT_EQ(overlay.size(), 1u);
  EXPECT_FLOAT_EQ(overlay[0].x, 20);  // not 120: the renderer applies the group's transform
  EXPECT_FLOAT_EQ(overlay[0].y, 30);
  EXPECT_EQ(e->width(), 0);  // nothing of its own to draw or measure
}

TEST_F(ParticlesFixture, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  auto e = carrying({.width = 4, .height = 4, .speed = 10, .lifetime = ms(5000)}, 1, ms(1000), 100,
                    100);
  particles.burst("e");
  run(1);
  // Moved after the first birth, so the first particle has to keep 100 and the second to take 300.
  e->x = 300;
  run(ms(1000));
  particles.burst("e");
  run(1);
  auto ps = e->particles();
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_FLOAT_EQ(ps[0]->bornX, 100);
  EXPECT_FLOAT_EQ(ps[0]->x, 100);  // it rises straight up, untouched by the move
  // At 10 units a second for just over a second it has risen about 10, to near 90. The bound of 91
  // leaves room for frame rounding.
  EXPECT_LT(ps[0]->y, 100 - 9);
  EXPECT_FLOAT_EQ(ps[1]->x, 300);
}

TEST_F(ParticlesFixture, AMovingEmitterLeavesATrail) {
  Scheduler time;
  particles.newType("t", dot(ms(5000)));
  auto e = particles.newEmitter("E6", 100, 100, 0, {.repeat = true});
  particles.attach("E6", "t", 30, ms(99999));
  particles.start("E6");
  time.tween(e, TweenTo{.x = 400}, {.time = ms(1000)});
  for (int k = 1; k <= 30; ++k) {
    // The tween goes first, so particles born in this frame's update start from the emitter's new
    // place.
    time.runFrame(frameTime(k));
    particles.update(frameTime(k));
  }
  // A set drops repeats and sorts: its size is the number of distinct birth places, its ends the
  // leftmost and rightmost. An emitter that gave all births one place would leave a single entry.
  std::set<float> xs;
  for (const Particle* p : e->particles()) xs.insert(p->x);
  EXPECT_GE(xs.size(), 25u);
  EXPECT_LT(*xs.begin(), 120);
  EXPECT_GT(*xs.rbegin(), 380);
}

TEST_F(ParticlesFixture, ParticlesTakeNoTouches) {
  int touched = 0;
  auto hotspot = stage.newRect(stage.sceneLayer().get(), 240, 160, 50, 50);
  hotspot->listener = [&](DisplayObject&, const TouchEvent&) {
    ++touched;
    return true;
  };
  particles.newType("big", {.width = 200, .height = 200});
  auto e = particles.newEmitter("e", 240, 160);  // the particle layer, above the scene
  // Turned on explicitly, so that staying out of the hits is not merely the effect of this flag.
  e->hitTestable = true;
  e->listener = [&](DisplayObject&, const TouchEvent&) {
    // Adds 100 where the hotspot adds 1, so the final count tells who was touched: exactly 1 means
    // the hotspot alone.
    touched += 100;
    return true;
  };
  particles.attach("e", "big", 1, ms(1000));
  particles.burst("e");
  run(1);
  ASSERT_EQ(e->particleCount(), 1u);
  auto hits = stage.objectsAt(240, 160);
  EXPECT_NE(std::find(hits.begin(), hits.end(), hotspot), hits.end());
  EXPECT_EQ(std::find(hits.begin(), hits.end(), e), hits.end());
  stage.touch(TouchEvent::Phase::Began, 240, 160);
  EXPECT_EQ(touched, 1);
  // Even its own origin, the middle of the 200 x 200 particle, is no hit.
  EXPECT_FALSE(e->hitLocal(0, 0));
}

}  // namespace
}  // namespace sk
