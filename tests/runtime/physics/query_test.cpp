/*
 * Checks ray casts, sphere sweeps and overlap queries against positions worked out by hand or by
 * plain geometry. Scenes come from JSON through Play or from the fixture's factories, and most
 * queries run without a step in between, so they must see the transforms and sizes as they are at
 * the call. Colliders placed on the forward axis make the expected distances simple sums. The
 * remaining tests cover layers, result order, senseless arguments and content that has to be
 * refused.
 */
#include <cmath>

#include "runtime/base/random.h"
#include "runtime/physics/physics.h"
#include "tests/runtime/physics/physics_test.h"

namespace Runtime {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts each shape at z = 10 and casts along +Z from the origin, so `surface` is the z of its near
// side. In the second row the centre offset of 1 is scaled by -3 to z = 7, and half the depth is
// 1.5, which gives 5.5. The sphere takes its largest scale, 4, so its radius is 2 and its surface
// 8. The upright capsule takes the larger of x and z, 2, so its radius is 1 and its surface 9.
TEST_F(QueryTest, CastsMeetEachShapeWhereItsScaledSurfaceIs) {
  const struct {
    const char* placing;
    const char* components;
    float surface;
  } cases[] = {
      {R"("scale": 1)", R"("BoxCollider": {"size": [1, 1, 4]})", 8},
      {R"("scale": [-1, 2, -3])", R"("BoxCollider": {"center": [0, 0, 1]})", 5.5f},
      {R"("scale": [6, 1, 1], "rotation": [0, 90, 0])", R"("BoxCollider": {})", 7},
      {R"("scale": [1, 1, 0])", R"("BoxCollider": {"isTrigger": true})", 10},
      {R"("scale": [1, -4, 1])", R"("SphereCollider": {})", 8},
      {R"("scale": [2, 3, 1])", R"("CapsuleCollider": {})", 9},
      {R"("scale": [1, 3, 1], "rotation": [90, 0, 0])", R"("CapsuleCollider": {})", 7},
      {R"("scale": [1, 1, -4])", R"("MeshCollider": {"mesh": {"shape": "Box"}})", 8},
      {R"("scale": 2)", R"("MeshRenderer": {"mesh": {"shape": "Box"}}, "MeshCollider": {})", 9},
      {R"("scale": -2)",
       R"("Body": {"isKinematic": true}, "MeshCollider": {"mesh": {"shape": "Box"}})", 9},
  };
  for (const auto& [placing, components, surface] : cases) {
    const std::string scene = fmt::format(
        R"([{{"position": [0, 0, 10], {}, "components": {{{}}}}}])", placing, components);
    SCOPED_TRACE(scene);
    Play(scene);
    // The direction {0, 0, 3} is not of unit length, yet distances are expected in world units. A
    // sweep's distance is how far the centre travels, so it is shorter by the radius, while the
    // hit point still lies on the surface.
    for (const float radius : {0.0f, 0.25f}) {
      const auto hit =
          radius > 0 ? Physics::CastSphere({}, radius, {0, 0, 3}) : Physics::CastRay({}, {0, 0, 3});
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, surface - radius, 0.01f);
      EXPECT_TRUE(IsNear(hit->point, {0, 0, surface}, 0.02f));
      EXPECT_TRUE(IsNear(hit->normal, -kForward, 0.02f));
    }
    // Both casts end 0.05 short of the surface: the sphere's centre stops at surface - 0.3 and its
    // front reaches 0.25 further.
    EXPECT_FALSE(Physics::CastLine({}, {0, 0, surface - 0.05f}));
    EXPECT_FALSE(Physics::CastSphere({}, 0.25f, kForward, surface - 0.3f));
    // This sphere already overlaps the surface by 0.05, so it hits although it moves away.
    EXPECT_TRUE(Physics::CastSphere({0, 0, surface - 0.2f}, 0.25f, -kForward, 1));
  }
}

// Compares the engine with a brute-force answer for random boxes, 300 units out, where floats are
// coarser than near the origin. The fixed seed makes a failing round repeatable.
TEST_F(QueryTest, SweepsAndOverlapsAgreeWithPlainGeometryFarDownATrack) {
  RandomGenerator random(7);
  const auto draw = [&](float min, float max) {
    return Vector3{random.Range(min, max), random.Range(min, max), random.Range(min, max)};
  };
  const Vector3 center{0, 1, 300};
  const auto box = AddBox("Box", center);
  std::vector<Ref<Collider>> found;
  for (int round = 0; round < 2000; ++round) {
    box->SetSize(draw(0.02f, 4));
    // Even rounds keep the box aligned with the axes and odd ones turn it freely, so both cases
    // get a thousand rounds.
    box->GetTransform().SetEulerAngles(round % 2 == 0 ? Vector3() : draw(0, 360));
    // Distance from a point to the box: in the box's own space, whatever exceeds half the size on
    // each axis is the gap, and 0 means inside. For size 2 and local point (2, 0, 0) it is 2 - 1 =
    // 1. This holds because the box is never scaled, so local lengths equal world lengths.
    const auto distanceTo = [&](Vector3 point) {
      const Vector3 local = box->GetTransform().PointToLocal(point);
      return glm::length(glm::max(glm::abs(local) - box->Size() / 2.0f, 0.0f));
    };
    const Vector3 origin = center + draw(-2.5f, 2.5f);
    const float radius = random.Range(0.05f, 0.6f);
    float closest = distanceTo(origin);

    Physics::CollidersInSphere(origin, radius, LayerMask::Everything(), found);
    // The two answers may differ only where the sphere barely touches, within 0.005 of its radius.
    ASSERT_TRUE(found.empty() == (closest > radius) || std::abs(closest - radius) < 0.005f)
        << round;

    // Samples the path every 0.02. The distance can't change faster than the point moves, so the
    // sampled minimum is at most about 0.02 too large, which the tolerance of 0.025 below covers.
    for (float z = 0; z < 3; z += 0.02f)
      closest = std::min(closest, distanceTo(origin + kForward * z));
    const auto hit = Physics::CastSphere(origin, radius, kForward, 3);
    ASSERT_TRUE(!hit == (closest > radius) || std::abs(closest - radius) < 0.025f) << round;
    // A distance of 0 means the sweep began in contact, where the gap may be smaller than the
    // radius.
    if (hit && hit->distance > 0) {
      ASSERT_NEAR(distanceTo(origin + kForward * hit->distance), radius, 0.01f) << round;
    }
  }
}

// A turn of 45 degrees about Y points the long box towards +X and +Z. The parent's mirrored x
// flips that to -X and +Z, so the ray down at (-2, 2) hits and the one at (2, 2) misses.
TEST_F(QueryTest, AMirroredParentReversesItsChildsTurn) {
  Play(R"([{"scale": [-1, 1, 1], "children": [
    {"rotation": [0, 45, 0], "components": {"BoxCollider": {"size": [0.2, 1, 8]}}}]}])");
  EXPECT_TRUE(Physics::CastRay({-2, 5, 2}, -kUp));
  EXPECT_FALSE(Physics::CastRay({2, 5, 2}, -kUp));
}

// The changes build on each other, so their order matters, and a distance of -1 stands for a miss.
// No step runs between a change and its cast. After "resized" the centre is at 7 with half depth
// 1, giving 6; doubling the scale makes the half depth 2, giving 5.
TEST_F(QueryTest, EveryChangeIsSeenBeforeTheNextStep) {
  const auto parent = World::CreateObject("Parent");
  const auto box = AddBox("Box", {0, 0, 5});
  box->GetTransform().SetParent(parent->GetTransform());
  const struct {
    const char* name;
    std::function<void()> change;
    float distance;
  } changes[] = {
      {"made", [] {}, 4.5f},
      {"moved", [&] { box->GetTransform().MoveBy(kForward); }, 5.5f},
      {"parent moved", [&] { parent->GetTransform().MoveBy(kForward); }, 6.5f},
      {"resized",
       [&] {
         box->SetSize({1, 1, 2});
       },
       6},
      {"switched off", [&] { box->SetEnabled(false); }, -1},
      {"switched on", [&] { box->SetEnabled(true); }, 6},
      {"scaled to nothing", [&] { box->GetTransform().SetLocalScale({}); }, -1},
      {"scaled up", [&] { box->GetTransform().SetLocalScale(Vector3(2)); }, 5},
      {"lost",
       [&] {
         // A position that is not a number has to take the box out of queries without spoiling it,
         // since the next change brings it back.
         box->GetTransform().SetLocalPosition({0, NAN, 0});
       },
       -1},
      {"found",
       [&] {
         box->GetTransform().SetPosition({0, 0, 9});
       },
       7},
      {"parent inactive", [&] { parent->SetActive(false); }, -1},
  };
  for (const auto& [name, change, distance] : changes) {
    change();
    const auto hit = Physics::CastRay({}, kForward);
    EXPECT_NEAR(hit ? hit->distance : -1, distance, 0.01f) << name;
  }
  EXPECT_TRUE(IsNear(box->WorldBounds().min, {-1, -1, 7}));
}

// "Hidden" is nearest but on layer 2, which the default mask passes over. The hit keeps the
// child's collider, while its object is the one that carries the body.
TEST_F(QueryTest, ACastFindsTheNearestColliderOnItsLayersAndNamesTheBodysObject) {
  const auto far = AddBox("Far", {0, 0, 9});
  far->GetObject().SetLayer(4);
  AddBox("Hidden", {0, 0, 2})->GetObject().SetLayer(2);
  AddRunner()->GetTransform().SetPosition({0, 0, 5});

  const auto hit = Physics::CastSphere({}, 0.1f, kForward);
  EXPECT_EQ(hit->collider->LogName(), "Hull");
  EXPECT_EQ(hit->GetObject()->Name(), "Runner");
  EXPECT_EQ(Physics::CastRay({}, kForward, 20, LayerMask::Of(4))->GetObject()->Name(), "Far");
  EXPECT_FALSE(Physics::CastRay({}, kForward, 20, LayerMask{}));
}

// The box reaches 2 units from the origin, so both casts start inside it. The sweep reports a
// distance of 0; the ray ignores the side it leaves through.
TEST_F(QueryTest, ASweepHitsWhatItStartsInWhileARayPassesOut) {
  AddBox("Box", {})->SetSize(Vector3(4));
  EXPECT_EQ(Physics::CastSphere({0.3f, 0, 0}, 0.1f, kForward, 0.5f).value().distance, 0);
  EXPECT_FALSE(Physics::CastRay({0.3f, 0, 0}, kForward));
}

TEST_F(QueryTest, OverlapsFollowTheShapesOldestFirstUpToTheLimit) {
  std::vector<Ref<Collider>> row;
  // The first box made stands at x = 100 and the last at x = 1, so the order of making runs
  // against the distance from the origin.
  for (int index = 0; index < 100; ++index) row.push_back(AddBox("Box", {100 - index, 0, 0}));
  std::vector<Ref<Collider>> found;

  Physics::CollidersInSphere({50, 0, 0}, 1, LayerMask::Everything(), found);
  EXPECT_THAT(found, ElementsAre(row[49], row[50], row[51]));
  // The limit keeps the oldest two, not the nearest two, and the results of the query before are
  // replaced rather than added to.
  Physics::CollidersInSphere({}, Physics::kUnlimited, LayerMask::Everything(), found, 2);
  EXPECT_THAT(found, ElementsAre(row[0], row[1]));
  Physics::CollidersInSphere({50, 0, 0}, 0, LayerMask::Everything(), found);
  EXPECT_THAT(found, ElementsAre(row[50]));
  // Within the bounds' corner, but not within reach of the edge.
  Physics::CollidersInSphere({50, 1.3f, 1.3f}, 1, LayerMask::Everything(), found);
  EXPECT_THAT(found, ElementsAre());
}

// The box stands straight ahead, so each miss is owed to the argument alone. NaN makes every
// ordered comparison false, so a range check has to be written to catch it.
TEST_F(QueryTest, SenselessArgumentsFindNothing) {
  AddBox("Box", {0, 0, 2});
  EXPECT_FALSE(Physics::CastRay({}, {}));
  EXPECT_FALSE(Physics::CastRay({NAN, 0, 0}, kForward));
  EXPECT_FALSE(Physics::CastRay({}, {0, NAN, 1}));
  EXPECT_FALSE(Physics::CastRay({}, kForward, NAN));
  EXPECT_FALSE(Physics::CastSphere({}, NAN, kForward));
  EXPECT_FALSE(Physics::CastSphere({}, -1, kForward));
}

TEST_F(QueryTest, ContentWithAnImpossibleValueIsRefused) {
  for (const auto& [components, field] : {std::pair{R"("Body": {"mass": 0})", "mass"},
                                          {R"("BoxCollider": {"size": [1, -1, 1]})", "size"},
                                          {R"("SphereCollider": {"radius": -1})", "radius"}}) {
    // A bad value surfaces as one logged error that names the field, not as an exception out of
    // Play.
    Play(fmt::format(R"([{{"components": {{{}}}}}])", components));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(field)));
  }
}

}  // namespace
}  // namespace Runtime
