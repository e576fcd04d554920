/*
 * Plays a scene with one real camera, a director and two virtual cameras, and checks where the
 * director puts the eye. The director picks the live virtual camera by priority and blends to it
 * over one second, linearly, so half a second is the halfway point. Chase follows the runner at an
 * offset, while Side stands still.
 */
#include "runtime/graphics/cameras/camera.h"
#include "runtime/graphics/cameras/camera_director.h"
#include "runtime/graphics/types.h"
#include "runtime/world/time.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Runtime {
namespace {

using Testing::IsAt;

class CamerasTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  void SetUp() override {
    // Chase keeps its default priority of 10 and so beats Side, whose priority is 5. With the
    // runner at the origin it stands at its offset, (0, 4, -6).
    Play(R"([
      {"name": "Eye", "components": {
        "Camera": {}, "CameraDirector": {"blendSeconds": 1, "blendEase": "Linear"}}},
      {"name": "Runner"},
      {"name": "Chase", "components": {
        "VirtualCamera": {"follow": "/Runner", "offset": [0, 4, -6]}, "CameraNoise": {}}},
      {"name": "Side", "position": [20, 4, -6], "components": {
        "VirtualCamera": {"priority": 5, "fieldOfView": 40}}}
    ])");
    eye = On<Transform>("Eye");
    runner = On<Transform>("Runner");
    chase = On<VirtualCamera>("Chase");
    side = On<VirtualCamera>("Side");
  }

  Ref<Transform> eye, runner;
  Ref<VirtualCamera> chase, side;
};

TEST_F(CamerasTest, TheHighestPriorityIsLiveAndAmongEqualsTheLatest) {
  EXPECT_THAT(eye->Position(), IsAt(0, 4, -6)) << "the first is cut to";
  side->SetPriority(10);
  EXPECT_EQ(VirtualCamera::Live(), side);
  // Switching it off and on makes Chase the latest of two with priority 10.
  chase->SetEnabled(false);
  chase->SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), chase);
  chase->GetObject().SetActive(false);
  // Even a negative priority is enough when no other camera is active.
  side->SetPriority(-1);
  EXPECT_EQ(VirtualCamera::Live(), side);
}

TEST_F(CamerasTest, BlendsWhileBothFollowAndTurnsBackWithoutAJump) {
  chase->SetEnabled(false);
  // Chase is off but still followed while it is blended from: it moves to (0, 4, 4), and halfway
  // to Side's (20, 4, -6) is (10, 4, -1). The field of view is halfway from 60 to 40.
  runner->SetPosition({0, 0, 10});
  RunFor(0.5f);
  EXPECT_THAT(eye->Position(), IsAt(10, 4, -1));
  EXPECT_NEAR(Camera::Main()->fieldOfView, 50, 1e-3);

  chase->SetEnabled(true);
  // The blend back has to go on though the camera it came from is gone.
  side->GetObject().Destroy();
  for (int frame = 0; frame < 50; ++frame) {
    const Vector3 before = eye->Position();
    Step();
    // The cameras are about 22.4 units apart, so a whole blend in 50 frames moves 0.45 a frame.
    // The limit allows that and catches a jump.
    ASSERT_LT(glm::distance(before, eye->Position()), 0.5f) << frame;
  }
  EXPECT_THAT(eye->Position(), IsAt(0, 4, 4));
}

TEST_F(CamerasTest, ABlendGoesRoundThePivotThatBothLookAt) {
  side->GetTransform().SetPosition({6, 4, 0});
  side->GetTransform().SetEulerAngles({0, -90, 0});
  // At this distance along their views both look at (0, 4, 0). Halfway round the quarter circle of
  // radius 6 is 6 * sin 45° = sqrt(18) on both axes; a straight line would pass through (3, 4,
  // -3).
  chase->pivotDistance = side->pivotDistance = 6;
  chase->SetEnabled(false);
  RunFor(0.5f);
  EXPECT_THAT(eye->Position(), IsAt(std::sqrt(18.0f), 4, -std::sqrt(18.0f)));
}

TEST_F(CamerasTest, FollowsAndLooksAtTheDrawnPositionByItsWeights) {
  // The lag draws the runner at z = 9. Weighted, that is (2, 0, 9), and the offset makes (2, 4,
  // 3). Looking ignores the weights: from there to (4, 2, 9) is (2, -2, 6), whose length is
  // sqrt(44).
  chase->followWeights = {0.5f, 0, 1};
  chase->lookAt = runner;
  Matrix lag;
  lag[3].z = -1;
  runner->SetPosition({4, 2, 10});
  runner->SetDrawingLag(lag);
  Step();
  EXPECT_THAT(eye->Position(), IsAt(2, 4, 3));
  EXPECT_THAT(eye->Forward() * std::sqrt(44.0f), IsAt(2, -2, 6));
}

TEST_F(CamerasTest, DampingIsTheSameAtAnyFrameRate) {
  for (const int rate : {10, 30, 144}) {
    SetUp();
    chase->damping = {0.5f, 0, 0};
    for (int frame = 0; frame < rate; ++frame) {
      runner->MoveBy(Vector3(8, 0, 8) / static_cast<float>(rate));
      Step(1, 1.0f / rate);
    }
    // At 8 units a second and a damping of 0.5 the eye trails by up to 8 * 0.5 = 4, of which 1 -
    // e^-2 has built up after one second. Z isn't damped and stays exactly 6 behind.
    EXPECT_NEAR(eye->Position().x, 8 - 4 * (1 - std::exp(-2)), 1e-3) << rate;
    EXPECT_NEAR(eye->Position().z, 2, 1e-3) << rate;
  }
}

TEST_F(CamerasTest, NoiseShakesTheViewAndLeavesNothingBehind) {
  chase->Noise()->amplitudeGain = 2;
  float farthest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    farthest = std::max(farthest, glm::distance(eye->Position(), Vector3(0, 4, -6)));
  }
  EXPECT_GT(farthest, 0.1f);
  EXPECT_LT(farthest, 0.35f);

  // The shake is laid over the pose and not added up in it, so without gain the eye is back in
  // place within one step.
  chase->Noise()->amplitudeGain = 0;
  Step();
  EXPECT_THAT(eye->Position(), IsAt(0, 4, -6));
  EXPECT_THAT(eye->Forward(), IsAt(0, 0, 1));
}

}  // namespace
}  // namespace Runtime
