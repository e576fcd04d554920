/*
 * Exercises the helper functions that extend engine types, from components and colliders to
 * meshes, bodies, animators and textures. The tests share a fixture built on ApplicationTest,
 * which supplies the world they create objects in. Destruction and physics take effect only as the
 * simulation advances, so tests that depend on them call Step before they look at the result. Many
 * expectations pin down behaviour at the edges, such as null arguments, empty lists, ties and
 * destroyed objects.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "framework/core/extensions/kez_animator_ext.h"
#include "framework/core/extensions/kez_array_ext.h"
#include "framework/core/extensions/kez_collider_ext.h"
#include "framework/core/extensions/kez_component_ext.h"
#include "framework/core/extensions/kez_i_list_ext.h"
#include "framework/core/extensions/kez_layer_mask_ext.h"
#include "framework/core/extensions/kez_mesh_ext.h"
#include "framework/core/extensions/kez_object_ext.h"
#include "framework/core/extensions/kez_rigidbody_ext.h"
#include "framework/core/extensions/kez_texture_2d_ext.h"
#include "runtime/animation/types.h"
#include "runtime/base/random.h"
#include "runtime/graphics/meshes/mesh.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Kezmo::Extensions {
namespace {

using namespace Runtime;

// Layer numbers wrap round at 32: layer 32 lands on the bit of layer 0, as 32 mod 32 is 0, while
// 31 has a bit of its own. Static assertions also require Contains to work in constant
// expressions.
static_assert(KezLayerMaskExt::Contains(LayerMask::Of(0), 32));
static_assert(!KezLayerMaskExt::Contains(LayerMask::Of(0), 31));

class EngineTypeExtTest : public Testing::ApplicationTest {
 protected:
  // One test below plays a scene whose JSON names an Animator, so the animation types go into the
  // registry.
  void RegisterTypes(TypeRegistry& types) override { RegisterAnimationTypes(types); }

  // The box keeps its default size, which the collision test relies on being one unit along x.
  static Ref<BoxCollider> BoxAt(Vector3 position) {
    const auto box = Make<BoxCollider>();
    box->GetTransform().SetPosition(position);
    return box;
  }
};

TEST_F(EngineTypeExtTest, GetOrAddLooksAtTheObjectItselfAndAddsOnce) {
  const auto child = World::CreateObject("Child", Make<Body>()->GetTransform());
  Ref<Component> found;
  // The parent does have a Body, so a search that climbed the hierarchy would wrongly succeed
  // here.
  EXPECT_FALSE(KezComponentExt::HasComponent(child->GetTransform(), TypeOf<Body>(), found));

  const auto added = KezComponentExt::GetOrAddComponent<Body>(child->GetTransform());
  // Asking through the object instead of its transform must return the Body just added, not a
  // second one.
  EXPECT_EQ(KezSceneObjectExt::GetOrAddComponent<Body>(child), added);
  EXPECT_TRUE(KezComponentExt::HasComponent(added, TypeOf<Body>(), found));
  EXPECT_EQ(found, Ref<Component>(added));
  // AddComponent, unlike GetOrAddComponent, adds another Body even though one is already there.
  EXPECT_NE(KezComponentExt::AddComponent<Body>(added), added);
  EXPECT_FALSE(KezComponentExt::HasComponent<Collider>(added));
  EXPECT_THROW(KezComponentExt::GetOrAddComponent<Body>(nullptr), NullReferenceError);
}

// Top and Bottom each hold a Body and Middle, between them, holds none, so the name returned tells
// which way the search went.
TEST_F(EngineTypeExtTest, AtAnyCostLooksDownThenUpThenAdds) {
  const auto middle = World::CreateObject("Middle", Make<Body>("Top")->GetTransform());
  const auto bottom = World::CreateObject("Bottom", middle->GetTransform());
  bottom->Add<Body>();
  EXPECT_EQ(KezSceneObjectExt::GetComponentAtAnyCost<Body>(middle)->LogName(), "Bottom");
  // An inactive child is passed over, which leaves the Body above as the next choice.
  bottom->SetActive(false);
  EXPECT_EQ(KezSceneObjectExt::GetComponentAtAnyCost<Body>(middle)->LogName(), "Top");
  // No object in this hierarchy has a BoxCollider, so one is added to Middle itself.
  EXPECT_EQ(KezSceneObjectExt::GetComponentAtAnyCost<BoxCollider>(middle)->LogName(), "Middle");
}

TEST_F(EngineTypeExtTest, AVisibilityConditionSwitchesOnlyTheObjectThatItNames) {
  using enum IKezVisibilityCondition;
  using KezSceneObjectExt::ChangeVisibilityByCondition;
  for (const auto condition : {None, Self, Parent, Reference}) {
    const auto parent = World::CreateObject("Parent");
    const auto self = World::CreateObject("Self", parent->GetTransform());
    const auto reference = World::CreateObject("Reference");
    EXPECT_FALSE(ChangeVisibilityByCondition(nullptr, condition, false, reference));
    // The result tells whether an object was there to be switched, so None gives false.
    EXPECT_EQ(ChangeVisibilityByCondition(self, condition, false, reference), condition != None);
    // IsSwitchedOn reads the object's own switch: under Parent, self still counts as on although
    // its parent is off.
    EXPECT_EQ(self->IsSwitchedOn(), condition != Self);
    EXPECT_EQ(parent->IsSwitchedOn(), condition != Parent);
    EXPECT_EQ(reference->IsSwitchedOn(), condition != Reference);
  }
  const auto root = World::CreateObject("Root");
  // A missing parent is tolerated and reported as false, but a missing reference throws.
  EXPECT_FALSE(ChangeVisibilityByCondition(root, Parent, false));
  EXPECT_THROW(ChangeVisibilityByCondition(root, Reference, false), NullReferenceError);
}

TEST_F(EngineTypeExtTest, TheEarliestOfTheClosestWinsAndOnlyOneSearchForgivesMissingOnes) {
  // The distances from the origin are 5, 2 and 2, so the last two boxes tie and the earlier one
  // has to win.
  std::vector boxes{BoxAt({5, 0, 0}), BoxAt({0, 2, 0}), BoxAt({0, 0, -2})};
  EXPECT_EQ(KezComponentExt::GetClosest(boxes, {}), boxes[1]);
  EXPECT_EQ(KezComponentExt::GetSoClosest(BoxAt({}), boxes), boxes[1]);
  // The component searched from is itself a candidate, here at distance 0.
  EXPECT_EQ(KezComponentExt::GetSoClosest(boxes[2], boxes), boxes[2]);

  boxes[1]->Destroy();
  // The step lets the destruction take effect before the searches run.
  Step();
  // GetClosest skips the destroyed box and returns nothing if no other is left, whereas
  // GetSoClosest throws on meeting it.
  EXPECT_EQ(KezComponentExt::GetClosest(boxes, {}), boxes[2]);
  EXPECT_FALSE(KezComponentExt::GetClosest(std::vector{boxes[1]}, {}));
  EXPECT_THROW(KezComponentExt::GetSoClosest(boxes[0], boxes), NullReferenceError);
  EXPECT_TRUE(KezObjectExt::Is<Collider>(Ref<Object>(boxes[0])));
  // A destroyed object is of no type, so IsNot holds even for the class it was made as.
  EXPECT_TRUE(KezObjectExt::IsNot<Collider>(boxes[1]));
}

TEST_F(EngineTypeExtTest, PicksReachEveryElementAboutEquallyOften) {
  std::map<char, int> picks;
  for (int draw = 0; draw < 3000; ++draw) ++picks[KezArrayExt::GetRandom(std::string("abc"))];
  // A letter never drawn has no entry here, but the test would still fail: the other two would
  // share 3000 draws, and one of them would have at least 1500.
  for (const auto& [pick, count] : picks) EXPECT_NEAR(count, 1000, 100) << pick;
  EXPECT_THROW(KezArrayExt::GetRandom(std::vector<int>()), IndexOutOfRangeError);
}

TEST_F(EngineTypeExtTest, ShufflesAllMakeTheSameOrderAndLeaveTheRunsDrawsAlone) {
  // This is a copy of the run's generator, taken before the shuffles, to compare with afterwards.
  RandomGenerator untouched = Run::Get<RandomGenerator>();
  std::set<std::string> orders;
  for (int draw = 0; draw < 10; ++draw) {
    std::string letters = "abcdefgh";
    Collections::Generic::Extensions::KezIListExt::Shuffle(letters);
    orders.insert(letters);
  }
  // Ten shuffles of the same letters leave one entry in the set, so each starts from the same
  // random state.
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_NE(*orders.begin(), "abcdefgh");
  EXPECT_TRUE(std::ranges::is_permutation(*orders.begin(), std::string("abcdefgh")));
  // The next draw matches that of the copy only if the shuffles took none from the run's
  // generator.
  EXPECT_EQ(Random::Range(0, INT_MAX), untouched.Range(0, INT_MAX));
}

TEST_F(EngineTypeExtTest, CollidersCollideWhenTheirBoundsTouch) {
  const std::vector<Ref<Collider>> left{BoxAt({-5, 0, 0}), BoxAt({})};
  const std::vector<Ref<Collider>> right{BoxAt({1.01f, 0, 0}), BoxAt({1, 0, 0})};
  // Only the last box of each list meets the other, at x = 0.5, so one touching pair is enough and
  // later pairs must be tried too.
  EXPECT_TRUE(KezColliderExt::IsColliding(left, right));
  // This box begins at 1.01 - 0.5 = 0.51, just past the edge at 0.5.
  EXPECT_FALSE(KezColliderExt::IsColliding(left, right[0]));
  EXPECT_FALSE(KezColliderExt::IsColliding(left, KezColliderExt::Colliders()));
}

TEST_F(EngineTypeExtTest, RandomPointsFillTheTurnedAndScaledBox) {
  // Along local z the box spans 3 ± 2, doubled to 2..10, and the quarter turn about y lays that
  // along world x: 10 + 2..10 = 12..20. Height becomes ±2, and local x becomes world z, ±1.
  const auto box = BoxAt({10, 0, 0});
  box->SetCenter({0, 0, 3});
  box->SetSize({1, 2, 4});
  box->GetTransform().SetEulerAngles({0, 90, 0});
  box->GetTransform().SetLocalScale(Vector3(2));

  // Starting at the world centre of the box keeps the initial bounds from widening the result.
  Bounds reached{{16, 0, 0}, {16, 0, 0}};
  for (int draw = 0; draw < 500; ++draw) reached.Include(KezBoxColliderExt::GetRandomPoint(box));
  EXPECT_LT(glm::distance(reached.min, Vector3(12, -2, -1)), 0.1f);
  EXPECT_LT(glm::distance(reached.max, Vector3(20, 2, 1)), 0.1f);
}

TEST_F(EngineTypeExtTest, BottomAndLeftVerticesMirrorTheTopAndRightOnes) {
  const auto mesh = Assets::Create<Mesh>();
  // A mesh without vertices yields the starting value of the search.
  EXPECT_EQ(KezMeshExt::GetTopVertex(mesh), Vector3(0, -INFINITY, 0));
  mesh->SetGeometry({.vertices = {{1, 2, 3}, {-9, 2, 0}, {4, -5, 6}}, .triangles = {0, 1, 2}});
  // The top vertex is the first with y = 2, and the bottom one is that vertex with y negated, not
  // the lowest vertex, (4, -5, 6).
  EXPECT_EQ(KezMeshExt::GetBottomVertex(mesh), Vector3(1, -2, 3));
  EXPECT_EQ(KezMeshExt::GetLeftVertex(mesh), Vector3(-4, -5, 6));
}

TEST_F(EngineTypeExtTest, AThrowComesDownAtItsTargetWhateverTheMass) {
  for (const float angle : {30.0f, 45.0f, 70.0f}) {
    const auto body = Make<Body>();
    // The angle doubles as an arbitrary mass, so each throw has a different one.
    body->SetMass(angle);
    KezRigidbodyExt::ThrowAt(body, {6, 0, -8}, angle);
    // The body starts at height 0, so the condition can be tested only after a first step.
    do {
      Step();
    } while (body->Position().y > 0);
    EXPECT_LT(glm::distance(body->Position(), Vector3(6, 0, -8)), 0.3f) << angle;
  }
}

TEST_F(EngineTypeExtTest, AnImpossibleThrowIsRefusedAndLeavesTheBodyAsItWas) {
  const auto body = Make<Body>();
  // A velocity other than zero would reveal a refused throw that had already altered the body.
  body->SetVelocity(kRight);
  for (const auto& [height, angle] : {std::pair{0.0f, 0.0f}, {0, 90}, {-20, 45}, {NAN, 45}}) {
    EXPECT_THROW(KezRigidbodyExt::ThrowAt(body, {5, height, 0}, angle), ArgumentError) << angle;
  }
  EXPECT_EQ(body->Velocity(), kRight);

  KezRigidbodyExt::Lock(body);
  // Neither the remaining velocity nor gravity may move a locked body.
  Step(5);
  EXPECT_EQ(body->Position(), Vector3());
}

TEST_F(EngineTypeExtTest, ResettingTheVelocityStopsTheSpinToo) {
  const auto body = Make<Body>();
  body->SetVelocity(kRight);
  body->SetAngularVelocity(kUp);
  KezRigidbodyExt::ResetVelocity(body);
  EXPECT_EQ(body->Velocity(), Vector3());
  EXPECT_EQ(body->AngularVelocity(), Vector3());
}

TEST_F(EngineTypeExtTest, ResettingTriggersLeavesFloatsAlone) {
  Play(R"([{"name": "Boxer", "components": {"Animator": {"enabled": false, "rules":
         {"floats": ["Speed"], "triggers": ["Hit", "Win"], "states": {"Idle": {"clip": {"length": 1}}}}}}}])");
  const auto animator = On<Animator>("Boxer");
  // The float and the trigger are both set first, so the reset has to tell the two kinds of
  // parameter apart. Win is the second trigger listed, so clearing just the first would not do.
  animator->SetFloat(Animator::IdOf("Speed"), 2);
  animator->RaiseTrigger(Animator::IdOf("Win"));
  KezAnimatorExt::ResetTriggers(animator);
  EXPECT_FALSE(animator->IsTriggerRaised(Animator::IdOf("Win")));
  EXPECT_EQ(animator->GetFloat(Animator::IdOf("Speed")), 2);
}

TEST_F(EngineTypeExtTest, ASpriteCoversItsWholeTexture) {
  // Unequal sides would expose a swap of width and height; the buffer holds four bytes a pixel.
  const auto texture = Texture::Create({3, 2, std::vector<std::uint8_t>(3 * 2 * 4)});
  const auto sprite = KezTexture2DExt::ConvertToSprite(texture);
  EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(sprite->pivot, Vector2(0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit, 100);
}

}  // namespace
}  // namespace Kezmo::Extensions
