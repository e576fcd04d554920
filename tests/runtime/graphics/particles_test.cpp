/*
 * Plays a scene with a camera and an emitter, lets frames pass with Step or RunFor, and then looks
 * at the emitter's particles or at what Drawing::Gather collects. Child objects passed to
 * PlayEffect serve as further parts of the effect or as the lamp it copies. The expected numbers
 * follow from rates, lifetimes and elapsed time, so a changed duration means working them out
 * again.
 */
#include "runtime/base/random.h"
#include "runtime/graphics/drawing.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/graphics/types.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::IsAt;
using ::testing::SizeIs;

class ParticlesTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  /// Its first frame has run when this returns.
  Ref<ParticleEmitter> PlayEffect(const std::string& fields, const std::string& children = "") {
    Play(R"([{"position": [0, 0, -10], "components": {"Camera": {}}},
             {"name": "Effect", "components": {"ParticleEmitter": {)" +
         fields + R"(}}, "children": [)" + children + "]}]");
    // Null when the emitter's fields were refused, which RefusesValuesThatMakeNoSense relies on.
    return World::FindAny<ParticleEmitter>();
  }
};

TEST_F(ParticlesTest, AOneShotBurstsOnceAndRemovesItselfAfterItsLastPart) {
  const auto effect = PlayEffect(R"("burst": 5, "lifetime": 0.2)", R"(
    {"components": {"ParticleEmitter": {"burst": 2, "delay": 0.5, "lifetime": 0.3}}})");
  const auto copy = World::Spawn(effect, Vector3(7, 0, 0));
  copy->Play();
  Step();
  ASSERT_THAT(copy->Particles(), SizeIs(5));
  EXPECT_THAT(copy->Particles()[0].position, IsAt(7, 0, 0));

  // The part starts at 0.5 s and its particles live for 0.3 s, so the effect ends at about 0.8 s.
  // At 0.7 s the end of its own particles, at 0.2 s, must not have ended it; at 0.9 s it must be
  // gone.
  RunFor(0.7f);
  EXPECT_TRUE(effect && effect->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(World::FindObject("Effect"));
}

TEST_F(ParticlesTest, AnEffectOnDemandWaitsStaysAndPlaysItsPartsEachTime) {
  const auto effect = PlayEffect(R"("mode": "OnDemand", "burst": 3, "particleLimit": 4)", R"(
    {"name": "Part", "components": {"ParticleEmitter": {"burst": 2}}})");
  for (int play = 0; play < 2; ++play) {
    RunFor(1.1f);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    Step();
    EXPECT_THAT(On<ParticleEmitter>("Part")->Particles(), SizeIs(2));
  }

  // Three particles of the last burst are still alive, so the limit of 4 leaves room for one: the
  // second call adds none.
  effect->EmitAt({1, 2, 3});
  effect->EmitAt({9, 9, 9});
  ASSERT_THAT(effect->Particles(), SizeIs(4));
  EXPECT_THAT(effect->Particles().back().position, IsAt(1, 2, 3));
}

TEST_F(ParticlesTest, RatesAndFlightsAreTheSameAtAnyFrameRate) {
  for (const float frame : {0.1f, 0.01f}) {
    const auto effect = PlayEffect(R"("mode": "OnDemand", "rate": 41, "duration": 0.5,
                                      "lifetime": 9, "spread": 0, "speed": 10, "gravity": 4)");
    effect->EmitAt({});
    effect->Play();
    RunFor(1, frame);
    // A rate of 41 over 0.5 s gives 20 whole particles, and EmitAt gave one more. That one comes
    // first and has flown for 1 s: 10 - 4 / 2 = 8. Lowering the speed and then moving by it once a
    // frame would give 7.8 at 0.1 s a frame.
    ASSERT_THAT(effect->Particles(), SizeIs(21)) << frame;
    EXPECT_NEAR(effect->Particles()[0].position.y, 8, 1e-3) << frame;
  }
}

TEST_F(ParticlesTest, ALoopBurstsEachLapUntilItIsStoppedAndCanCarryItsParticles) {
  const auto effect = PlayEffect(
      R"("mode": "Loop", "burst": 2, "duration": 0.5, "lifetime": 9, "carriesParticles": true)");
  // Laps start at 0, 0.5 and 1 s, so three bursts of 2 come before the stop, and the long lifetime
  // keeps them all.
  RunFor(1.2f);
  effect->Stop();
  effect->GetTransform().SetPosition({0, 0, 5});
  RunFor(1);
  ASSERT_THAT(effect->Particles(), SizeIs(6));
  EXPECT_THAT(effect->Particles()[0].position, IsAt(0, 0, 5));
}

TEST_F(ParticlesTest, LeavesTheRunsRandomNumbersAlone) {
  const float untouched = Random::Range(0.0f, 1.0f);
  PlayEffect(R"("burst": 50, "speed": [1, 5], "colors": ["#FF0000", "#00FF00"])");
  // Equal only if Play starts the run's random numbers afresh and the 50 particles, with their
  // varied speeds and colours, draw none of them.
  EXPECT_EQ(Random::Range(0.0f, 1.0f), untouched);
}

TEST_F(ParticlesTest, DrawsAnEmitterInOneCallWithTheSizeAndColourOfItsAge) {
  PlayEffect(R"("burst": 30, "size": 2, "colors": ["#FF0000"], "additive": true,
                "sizeOverLife": [[0, 1], [1, 0]], "alphaOverLife": [[0, 1], [1, 0]])",
             R"({"components": {"ParticleEmitter": {"burst": 9, "mesh": {"shape": "Box"}}}})");
  RunFor(0.5f);
  const DrawList list = Drawing::Gather();
  ASSERT_THAT(list.opaque, SizeIs(1));
  EXPECT_THAT(list.opaque[0].instances, SizeIs(9));

  ASSERT_THAT(list.transparent, SizeIs(1));
  // Thirty particles of four vertices share one draw. Halfway through life both curves stand at
  // 0.5, so the size is 2 * 0.5 = 1 and the alpha 0.5.
  const auto& pictures = std::get<MeshDraw>(list.transparent[0]);
  EXPECT_EQ(pictures.surface.destination, BlendFactor::One);
  EXPECT_THAT(pictures.geometry->vertices, SizeIs(120));
  EXPECT_THAT(pictures.geometry->bounds.Size(), IsAt(1, 1, 0));
  EXPECT_EQ(pictures.geometry->colors[0].g, 0);
  EXPECT_NEAR(pictures.geometry->colors[0].a, 0.5f, 1e-3);
}

TEST_F(ParticlesTest, DrawsOnlyItsDrawnShare) {
  PlayEffect(R"("burst": 400, "drawnShare": 0.25)");
  const DrawList list = Drawing::Gather();
  EXPECT_NEAR(std::get<MeshDraw>(list.transparent.at(0)).geometry->vertices.size(), 4 * 100,
              4 * 30);
}

TEST_F(ParticlesTest, LightsOfParticlesThatAreCloseTogetherShineAsOne) {
  const auto effect = PlayEffect(
      R"("mode": "OnDemand",
         "lights": {"enabled": true, "light": "Lamp", "lightLimit": 3, "intensityMultiplier": 0.5})",
      R"({"name": "Lamp", "active": false, "components": {"PointLight": {"range": 2}}})");
  for (const float y : {0.0f, 0.5f, 4.0f, -4.0f}) effect->EmitAt({0, y, 0});
  const std::vector<Lamp> lamps = Drawing::Gather().lamps;
  // The limit of 3 leaves out the last particle. Those at 0 and 0.5 lie within the range of 2 and
  // merge at their middle, 0.25, with twice the halved intensity; the one at 4 keeps a lamp of its
  // own.
  ASSERT_THAT(lamps, SizeIs(2));
  EXPECT_THAT(lamps[0].position, IsAt(0, 0.25f, 0));
  EXPECT_THAT(lamps[0].light, IsAt(1, 1, 1));
}

TEST_F(ParticlesTest, RefusesValuesThatMakeNoSense) {
  for (const char* fields : {R"("lifetime": 0)", R"("size": [2, 1])", R"("rate": -1)"}) {
    EXPECT_FALSE(PlayEffect(fields));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ParticleEmitter"))) << fields;
  }
}

}  // namespace
}  // namespace Runtime
