/*
 * Checks that world and local poses agree as a two-level hierarchy is moved, turned, scaled and
 * reparented. SetUp plays a scene with Arm and its child Glove, and the tests change one of them
 * and read the result from the other or from the same one.
 */
#include "tests/runtime/world/world_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using Testing::IsAt;

class TransformTest : public WorldTest {
 protected:
  void SetUp() override {
    // Turning by 90 degrees about y takes +z to +x, so the Glove's local (0, 0, 1), doubled by the
    // scale, puts it at (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
    Play(R"([{"name": "Arm", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
              "children": [{"name": "Glove", "position": [0, 0, 1]}]}])");
    arm = On<Transform>("Arm");
    glove = On<Transform>("Glove");
  }

  Ref<Transform> arm;
  Ref<Transform> glove;
};

TEST_F(TransformTest, ChildFollowsEveryChangeOfItsParent) {
  EXPECT_THAT(glove->Position(), IsAt(3, 2, 3));
  arm->MoveBy(kUp);
  EXPECT_THAT(glove->Position(), IsAt(3, 3, 3));
  arm->SetEulerAngles({0, 180, 0});
  EXPECT_THAT(glove->Position(), IsAt(1, 3, 1));
  // A scale of zero has no inverse. The conversion to local must still give finite numbers: the
  // Arm's part becomes zero, which leaves minus the Glove's local position.
  arm->SetLocalScale(Vector3(0));
  EXPECT_THAT(glove->Position(), IsAt(1, 3, 3));
  EXPECT_THAT(glove->PointToLocal({5, 5, 5}), IsAt(0, 0, -1));
}

TEST_F(TransformTest, WorldValuesAreStoredAsLocalOnes) {
  // The offset from the Arm is (0, 0, 2). Turned back by 90 degrees it is (-2, 0, 0), and halved
  // by the scale (-1, 0, 0).
  glove->SetPosition({1, 2, 5});
  glove->SetRotation({});
  EXPECT_THAT(glove->LocalPosition(), IsAt(-1, 0, 0));
  EXPECT_THAT(glove->LocalEulerAngles(), IsAt(0, 270, 0));
}

TEST_F(TransformTest, NewParentKeepsThePoseThatIsAskedFor) {
  glove->SetParent(nullptr);
  EXPECT_THAT(glove->LocalPosition(), IsAt(3, 2, 3));
  EXPECT_THAT(glove->Forward(), IsAt(1, 0, 0));
  EXPECT_THAT(glove->LocalScale(), IsAt(2, 2, 2));

  arm->GetObject().SetActive(false);
  // The local position stays (3, 2, 3). Turned it is (3, 2, -3), doubled (6, 4, -6), and added to
  // the Arm's place (7, 6, -3).
  glove->SetParent(arm, Keep::LocalPose);
  EXPECT_THAT(glove->Position(), IsAt(7, 6, -3));
  EXPECT_FALSE(glove->GetObject().IsActive());
  EXPECT_EQ(World::Roots().size(), 1);
  EXPECT_THROW(arm->SetParent(glove), InvalidOperationError);
}

TEST_F(TransformTest, WatcherHearsOfAnAncestorsMoveOncePerRead) {
  struct : TransformWatcher {
    void OnTransformMoved() override { ++moves; }
    int moves = 0;
  } watcher;
  glove->AddWatcher(watcher);
  for (int read = 1; read <= 2; ++read) {
    // Reading the matrix arms the notice again. Of the two moves that follow, the first is
    // reported and the second is not.
    glove->WorldMatrix();
    arm->MoveBy(kUp);
    arm->MoveBy(kUp);
    EXPECT_EQ(watcher.moves, read);
  }
  // The watcher is a local variable and the Glove outlives it, so it has to be taken off before
  // the test returns.
  glove->RemoveWatcher(watcher);
}

}  // namespace
}  // namespace Runtime
