/*
 * Checks the transform helpers on a small hierarchy that is loaded anew for each test. The root is
 * moved, turned and scaled, so world and local values differ and a helper that mixes them up gives
 * a visibly wrong result. Setters and resets return the transform they changed, which allows
 * chaining.
 */
#include "framework/core/extensions/kez_transform_ext.h"

#include <cmath>

#include "framework/core/extensions/kez_transform_tween_ext.h"
#include "runtime/base/errors.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo::Extensions::KezTransformExt {
namespace {

using namespace Runtime;
using namespace ::testing;
using Testing::IsAt;

class KezTransformExtTest : public Testing::ApplicationTest {
 protected:
  void SetUp() override {
    // A and A1 have no offset, turn or scale of their own, so they sit exactly at the root. The
    // zero in B's scale is there for the inversion test.
    Play(R"([{"name": "Root", "position": [5, 6, 7], "rotation": [0, 90, 0], "scale": 2,
              "children": [{"name": "A", "children": [{"name": "A1"}]},
                           {"name": "B", "rotation": [30, 0, 0], "scale": [2, 4, 0]}]}])");
    root = On<Transform>("Root");
    a = On<Transform>("A");
    a1 = On<Transform>("A1");
    b = On<Transform>("B");
  }

  TransformRef root, a, a1, b;
};

TEST_F(KezTransformExtTest, WalksReadTheHierarchyAnewEachTime) {
  // The walk is kept and read again after the hierarchy changes, to show that it holds no
  // snapshot.
  const auto all = GetChildren(root);
  // Descendants come depth first, so A1 precedes B; passing false stops at the direct children.
  EXPECT_THAT(all.ToVector(), ElementsAre(a, a1, b));
  EXPECT_THAT(GetChildren(root, false).ToVector(), ElementsAre(a, b));
  // Parents run from the nearest upwards, without the starting transform.
  EXPECT_THAT(GetParents(a1).ToVector(), ElementsAre(a, root));
  EXPECT_THAT(GetParents(root).ToVector(), IsEmpty());

  a1->SetParent(b);
  EXPECT_THAT(all.ToVector(), ElementsAre(a, b, a1));
  // Making a walk from null succeeds; the error comes only when it is read.
  const auto ofNothing = GetChildren(nullptr);
  EXPECT_THROW(ofNothing.ToVector(), NullReferenceError);
}

TEST_F(KezTransformExtTest, PositionMembersChangeTheNamedWorldAxesAlone) {
  const auto check = [this](Vector3 expected, auto change) {
    // Each check starts from the same position, so results do not build up from one member to the
    // next.
    a->SetPosition({1, 2, 3});
    EXPECT_EQ(change(), a);
    EXPECT_THAT(a->Position(), IsAt(expected.x, expected.y, expected.z));
  };
  const auto one = [&](TransformRef (*member)(TransformRef, float), Vector3 expected) {
    check(expected, [&] { return member(a, 7); });
  };
  // The parameter types pick the overload, which is why the same name can be passed twice below.
  const auto two = [&](TransformRef (*ofFloats)(TransformRef, float, float),
                       TransformRef (*ofVector)(TransformRef, Vector2), Vector3 expected) {
    check(expected, [&] { return ofFloats(a, 7, 9); });
    check(expected, [&] { return ofVector(a, {7, 9}); });
  };
  one(SetPositionX, {7, 2, 3});
  one(SetPositionY, {1, 7, 3});
  one(SetPositionZ, {1, 2, 7});
  two(SetPositionXY, SetPositionXY, {7, 9, 3});
  two(SetPositionXZ, SetPositionXZ, {7, 2, 9});
  two(SetPositionYZ, SetPositionYZ, {1, 7, 9});
  // The amount is 7 on the first named axis and 9 on the second, so for X 1 + 7 = 8.
  one(IncreasePositionX, {8, 2, 3});
  one(IncreasePositionY, {1, 9, 3});
  one(IncreasePositionZ, {1, 2, 10});
  two(IncreasePositionXY, IncreasePositionXY, {8, 11, 3});
  two(IncreasePositionXZ, IncreasePositionXZ, {8, 2, 12});
  two(IncreasePositionYZ, IncreasePositionYZ, {1, 9, 12});
  one(DecreasePositionX, {-6, 2, 3});
  one(DecreasePositionY, {1, -5, 3});
  one(DecreasePositionZ, {1, 2, -4});
  two(DecreasePositionXY, DecreasePositionXY, {-6, -7, 3});
  two(DecreasePositionXZ, DecreasePositionXZ, {-6, 2, -6});
  two(DecreasePositionYZ, DecreasePositionYZ, {1, -5, -6});
}

TEST_F(KezTransformExtTest, ResetsZeroTheWorldOrTheLocalValueAsNamed) {
  ResetTransform(b);
  // The position is zeroed in the world, but turn and scale are reset locally: what remains is the
  // root's 90 degrees and its scale of 2.
  EXPECT_THAT(b->Position(), IsAt(0, 0, 0));
  EXPECT_THAT(b->EulerAngles(), IsAt(0, 90, 0));
  EXPECT_THAT(b->Scale(), IsAt(2, 2, 2));
  // Here it is the other way round: the local position goes to zero, which puts B at the root, and
  // the world rotation is cleared.
  ResetRotation(ResetLocalPosition(b));
  EXPECT_THAT(b->Position(), IsAt(5, 6, 7));
  EXPECT_THAT(b->Forward(), IsAt(0, 0, 1));
}

TEST_F(KezTransformExtTest, FindsTheNearestOtherScaleStartingAtItself) {
  // Without a second argument the scale compared with is one. A1 and A both have it, so the root
  // is the first to differ.
  EXPECT_EQ(GetFirstParentHasDifferentLocalScale(a1), root);
  EXPECT_EQ(GetFirstParentHasDifferentLocalScale(b), b);
  // The comparison has a tolerance, so 2.000001 counts as equal to 2, and above the root there is
  // nothing left to try.
  EXPECT_FALSE(GetFirstParentHasDifferentLocalScale(root, Vector3(2.000001f)));
  EXPECT_THROW(GetFirstParentHasDifferentLocalScale(nullptr), NullReferenceError);
}

TEST_F(KezTransformExtTest, CentreAndInverseFollowPlainArithmetic) {
  b->SetPosition({2, 0, 1});
  // A and A1 are at (5, 6, 7) and B at (2, 0, 1), so x is (5 + 5 + 2) / 3 = 4.
  EXPECT_THAT(GetCenterPosition(GetChildren(root)), IsAt(4, 4, 5));
  // The root has no parents, so the average is zero divided by zero.
  EXPECT_TRUE(std::isnan(GetCenterPosition(GetParents(root)).x));
  EXPECT_EQ(Invert(b), Vector3(0.5f, 0.25f, INFINITY));
}

TEST_F(KezTransformExtTest, LookAtYStaysUprightOffTheGround) {
  // The target is straight above, which gives no direction on the ground, so the heading stays.
  LookAtY(a, {5, 100, 7});
  EXPECT_THAT(a->EulerAngles(), IsAt(0, 90, 0));
  // The target lies at heading 180 and A starts at 90. The damping is clamped to 0..1: -1 does not
  // turn it, 0.5 goes halfway to 135, and 5 completes the turn.
  for (auto [damp, heading] : {std::pair{-1.0f, 90}, {0.5f, 135}, {5.0f, 180}}) {
    LookAtY(a, {5, -3, 0}, damp);
    EXPECT_THAT(a->EulerAngles(), IsAt(0, heading, 0)) << damp;
  }
}

TEST_F(KezTransformExtTest, VisibilityGoesToTheTransformsObject) {
  EXPECT_TRUE(ChangeVisibilityByCondition(a1, IKezVisibilityCondition::Parent, false));
  EXPECT_FALSE(a->GetObject().IsSwitchedOn());
}

TEST_F(KezTransformExtTest, PunchEndsAtTheScaleOfTheCallBeforeItsActionRuns) {
  std::vector<Vector3> seen;
  Kezmo::Tween::Extensions::KezTransformExt::DoPunchScale(
      root, [&] { seen.push_back(root->LocalScale()); });
  // The scale changes after the call. The punch swings about this new value, yet has to end at 2,
  // the scale when it was called.
  root->SetLocalScale(Vector3(3));
  Step(5);
  EXPECT_THAT(root->LocalScale().x, AllOf(Gt(3.1f), Le(3.2f)));
  RunFor(1);
  // A single entry shows that the action ran once, with the scale already restored.
  EXPECT_THAT(seen, ElementsAre(Vector3(2)));
}

}  // namespace
}  // namespace Kezmo::Extensions::KezTransformExt
