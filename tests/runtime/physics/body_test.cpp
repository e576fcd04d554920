/*
 * Checks how bodies move, collide, rest and are drawn between physics steps. A test adds bodies in
 * code or plays a small scene, gives them velocities, impulses or targets, advances with Step or
 * RunFor, and compares positions and velocities with values worked out by hand. Several tests mix
 * physics with direct writes to the transform, which must add to the simulated motion and not undo
 * it.
 */
#include <algorithm>
#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/base/random.h"
#include "runtime/world/time.h"
#include "tests/runtime/physics/physics_test.h"

namespace Runtime {
namespace {

class BodyTest : public PhysicsTest {
 protected:
  static Ref<BoxCollider> AddFloor() {
    // The box is 1 high around y = -0.5, so things rest on it at y = 0.
    const auto floor = AddBox("Floor", {0, -0.5f, 0});
    floor->SetSize({40, 1, 40});
    return floor;
  }

  static Ref<Body> AddCrate(Vector3 position) {
    return AddBox("Crate", position)->GetObject().Add<Body>();
  }
};

TEST_F(BodyTest, AMoveAVelocityAndAWrittenTransformAddUpInOneStep) {
  const auto body = AddRunner({0, 0, 10});
  body->MoveTo({0.1f, 0, 0});
  body->GetTransform().MoveBy(kUp);
  Step();
  // Each source gives one axis: the move 0.1 in x, the written transform 1 in y, and the velocity
  // 10 * 0.02 = 0.2 in z.
  EXPECT_TRUE(IsNear(body->Position(), {0.1f, 1, 0.2f}, 1e-5f));
  Step();
  // The move was used up by the first step, so x stays while the velocity adds another 0.2.
  EXPECT_TRUE(IsNear(body->Position(), {0.1f, 1, 0.4f}, 1e-5f));
}

TEST_F(BodyTest, ASteeredAndClampedRunnerIsDrawnEvenlyAtAnyFrameRate) {
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    Launch();
    const auto body = AddRunner();
    const auto clamp = [body] {
      Vector3 position = body->GetTransform().LocalPosition();
      position.x = std::clamp(position.x, -2.0f, 2.0f);
      body->GetTransform().SetLocalPosition(position);
    };
    const auto probe = body->GetObject().Add<HookProbe>();
    // The clamp writes the position back after each frame too, mostly unchanged. Such a write must
    // not count as a jump, or the drawn motion would stutter.
    probe->onAfterFrame = clamp;
    probe->onPhysicsStep = [=] {
      body->MoveTo(body->Position() + kRight * 2.0f * Time::kPhysicsStep);
      body->SetVelocity(kForward * 10.0f);
      clamp();
    };

    for (int frame = 1; frame <= 2 * rate; ++frame) {
      Step(1, 1 / rate);
      // What is drawn lies between the last two physics steps and so trails by one step. Until
      // that much time has passed the hull stays at its start.
      const float seconds = std::max(frame / rate - Time::kPhysicsStep, 0.0f);
      ASSERT_TRUE(IsNear(On<Transform>("Hull")->DrawnPosition(),
                         {std::min(2 * seconds, 2.0f), 0, 10 * seconds}, 1e-3f))
          << "frame " << frame << " of " << rate;
    }
  }
}

TEST_F(BodyTest, ASpinIsDrawnBetweenStepsAndAJumpAtOnce) {
  const auto body = AddRunner();
  body->SetAngularVelocity({0, 500, 0});
  Step(1, 0.03f);
  // 0.03 seconds hold one physics step of 0.02, which turns the body by 500 * 0.02 = 10 degrees.
  // The remaining 0.01 is half a step, so the drawn angle is halfway, at 5.
  EXPECT_NEAR(body->GetTransform().EulerAngles().y, 10, 0.1f);
  EXPECT_NEAR(ToEuler(glm::quat_cast(body->GetTransform().DrawnMatrix())).y, 5, 0.1f);

  body->GetTransform().SetPosition({50, 0, 0});
  Step(1, 0.001f);
  // A position written from outside is shown at once, not blended from the old place.
  EXPECT_TRUE(IsNear(body->GetTransform().DrawnPosition(), {50, 0, 0}));
}

TEST_F(BodyTest, EachShapeComesToRestOnEachFloorAndFallsWhenThatGoes) {
  for (const char* floor :
       {R"("BoxCollider": {})", R"("MeshCollider": {"mesh": {"shape": "Box"}})"}) {
    for (const char* shape :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"height": 1})",
          R"("MeshCollider": {"mesh": {"shape": "Box"}})"}) {
      SCOPED_TRACE(std::string(shape) + " on " + floor);
      Play(fmt::format(R"([
        {{"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": {{{}}}}},
        {{"name": "Thing", "position": [3, 4, 1], "components": {{"Body": {{}}}},
          "children": [{{"position": [0, -1, 0], "components": {{{}}}}}]}}])",
                       floor, shape));
      RunFor(4);
      // The collider hangs 1 below the body and reaches half a unit further down, so the body
      // comes to rest at 1.5.
      EXPECT_NEAR(On<Body>("Thing")->Position().y, 1.5f, 0.02f);
      // A flat face of a mesh lands on one corner first, and skids a little.
      EXPECT_TRUE(IsNear(On<Body>("Thing")->Position(), {3, 1.5f, 1}, 0.3f));
      // The body has been lying still, so losing the floor has to set it moving again. A second of
      // free fall then gives 9.81.
      On<Collider>("Floor")->SetEnabled(false);
      RunFor(1);
      EXPECT_NEAR(On<Body>("Thing")->Velocity().y, -9.81f, 0.1f);
    }
  }
}

TEST_F(BodyTest, FrozenAxesAndKinematicBodiesIgnoreForces) {
  const struct {
    const char* fields;
    Vector3 velocity;
    bool turns;
  } cases[] = {
      {R"("mass": 2)", {1, 1 - 9.81f, 1}, true},
      {R"("usesGravity": false, "constraints": "PositionX")", {0, 2, 2}, true},
      {R"("constraints": "Rotation, PositionY")", {2, 0, 2}, false},
      {R"("constraints": "All")", {}, false},
      {R"("isKinematic": true)", {}, false},
  };
  // An impulse of 2 gives a mass of 2 a velocity of 1 and the default mass 2. Gravity takes 9.81
  // off in the second that follows, unless it is switched off or y is frozen.
  for (const auto& [fields, velocity, turns] : cases) {
    SCOPED_TRACE(fields);
    Play(fmt::format(R"([{{"name": "Thing", "components": {{"Body": {{{}}}}}}}])", fields));
    const auto body = On<Body>("Thing");
    body->SetVelocity({});
    body->AddImpulse(Vector3(2));
    body->SetAngularVelocity({0, 90, 0});
    RunFor(1);
    EXPECT_TRUE(IsNear(body->Velocity(), velocity));
    // Position and velocity must agree: a body moved exactly if it ended up with some velocity.
    EXPECT_EQ(body->Position() == Vector3(), velocity == Vector3());
    EXPECT_EQ(body->GetTransform().Rotation() != Quaternion(), turns);
  }
}

TEST_F(BodyTest, AKinematicBodyPushesOthersAndFallsOnceReleased) {
  const auto pusher = AddCrate({});
  pusher->SetKinematic(true);
  const auto pushed = AddRunner();
  pushed->GetTransform().SetPosition({0, 0, 1.5f});
  for (int step = 0; step < 50; ++step) {
    // 0.04 in each step of 0.02 seconds is 2 units a second. That is the speed the pushed body
    // must take on, and 50 steps bring the pusher to z = 2.
    pusher->MoveTo(pusher->Position() + kForward * 0.04f);
    Step();
  }
  EXPECT_TRUE(IsNear(pusher->Position(), {0, 0, 2}));
  EXPECT_NEAR(pushed->Velocity().z, 2, 0.2f);

  pusher->SetKinematic(false);
  RunFor(1);
  // A second of free fall covers about 4.9 units.
  EXPECT_LT(pusher->Position().y, -4);
}

TEST_F(BodyTest, AnExplosionPushesOutwardsAndFadesToItsRadius) {
  const struct {
    Vector3 position;
    float lift;
    Vector3 velocity;
  } cases[] = {
      {{4, 0, 0}, 0, {5, 0, 0}}, {{0, 0, -4}, 3, {0, 3, -4}}, {{}, 1, {0, 10, 0}}, {{}, 0, {}},
      {{9, 0, 0}, 1, {}},
  };
  // At 4 of a radius of 8 half the strength is left: 5. Lift lowers the point that the push comes
  // from, but not the distance that weakens it: with lift 3 the direction is (0, 3, -4) / 5, and
  // times 5 that gives (0, 3, -4). At the very centre a lift is the only direction there is, and
  // without one nothing happens.
  for (const auto& [position, lift, velocity] : cases) {
    const auto body = AddCrate(position);
    body->AddExplosionImpulse(10, {}, 8, lift);
    EXPECT_TRUE(IsNear(body->Velocity(), velocity));
  }
}

TEST_F(BodyTest, WhatIsNoNumberNeverReachesOtherBodies) {
  AddFloor();
  const auto broken = AddCrate({0, 0.5f, 0});
  const auto sound = AddCrate({0.9f, 0.5f, 0});
  EXPECT_THROW(broken->SetVelocity({NAN, 0, 0}), ArgumentError);
  EXPECT_THROW(broken->AddImpulse({INFINITY, 0, 0}), ArgumentError);
  EXPECT_THROW(broken->MoveTo({0, NAN, 0}), ArgumentError);
  Step();
  // Unlike the calls above, the transform accepts this value, so the physics has to keep it away
  // from the crate next to it.
  broken->GetTransform().SetPosition({NAN, 0, 0});
  RunFor(1);
  EXPECT_NEAR(sound->Position().y, 0.5f, 0.05f);

  // A proper position brings the broken body back: it falls and lands like any other.
  broken->GetTransform().SetPosition({5, 3, 0});
  RunFor(3);
  EXPECT_NEAR(broken->GetTransform().DrawnPosition().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, AHeapOfShrinkingShardsEndsTheSameWhereverItLiesInMemory) {
  // The seed changes only the clutter in memory, while the simulation itself gets the same input
  // each time.
  const auto shatter = [this](std::uint64_t clutterSeed) {
    Launch();
    RandomGenerator clutter(clutterSeed);
    std::vector<std::string> ballast;
    AddFloor();
    std::vector<Ref<Body>> shards;
    for (int index = 0; index < 27; ++index) {
      // Crates of size 1 placed 0.9 apart overlap from the start, so the solver has many contacts
      // to put in order.
      shards.push_back(AddCrate(Vector3(index % 3, index / 3 % 3 + 0.6f, index / 9) * 0.9f));
      shards.back()->AddExplosionImpulse(3, {1, 5, 1}, 9);
    }
    for (int step = 59; step >= -10; --step) {
      for (const auto& shard : shards) {
        // Full size until step 35, then shrinking to nothing at step 0 and staying there for ten
        // more steps. At step 7 the size is 0.2 and the scale (-0.2, 0.2, 0.04): mirrored, and
        // flatter all the time.
        const float size = std::clamp(step / 35.0f, 0.0f, 1.0f);
        shard->GetTransform().SetLocalScale(Vector3(-size, size, size * size));
        ballast.emplace_back(clutter.Range(16, 200), ' ');
        // Freeing strings of random length leaves gaps, so later allocations land at other
        // addresses in each run.
        ballast[clutter.Range(0, static_cast<int>(ballast.size()))] = std::string();
      }
      Step();
    }
    std::vector<Vector3> places;
    for (const auto& shard : shards) places.push_back(shard->Position());
    return places;
  };

  const std::vector<Vector3> first = shatter(1);
  for (const Vector3& place : first) EXPECT_LT(glm::length(place), 20);
  // The comparison is exact, since even a tiny difference would mean that the order of the
  // contacts depended on addresses.
  EXPECT_TRUE(shatter(2) == first);
  EXPECT_TRUE(shatter(3) == first);
}

}  // namespace
}  // namespace Runtime
