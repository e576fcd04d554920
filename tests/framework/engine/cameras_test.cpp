/*
 * Builds a scene with several virtual cameras and switches between them through the manager by
 * index, object, component, type and key. The manager keeps a list of cameras and one previous
 * camera, and after the switches a helper checks that the selected camera, the active one and the
 * live one agree. Shaking and a camera that follows a target are tested over time, with frames of
 * chosen length.
 */
#include "framework/engine/cameras/kez_camera_manager.h"
#include "framework/engine/cameras/kez_target_position_follower.h"
#include "framework/engine/cameras/kez_virtual_vibration_camera.h"
#include "runtime/base/errors.h"
#include "runtime/input/input_queue.h"
#include "tests/framework/engine/engine_test.h"

namespace Kezmo::Rendering {
namespace {

class CameraManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    // The manager's list starts as A, B, C at indices 0 to 2; Late is inactive and not in it. B
    // and C share the highest priority. Key A is mapped twice, and the last map has no key.
    Play(R"([
      {"components": {"KezCameraManager": {}, "KezDebugCameraSwitcher": {"cameraMaps": [
        {"keyCode": "A", "camera": "/A"}, {"keyCode": "C", "camera": "/Rig/C"},
        {"keyCode": "A", "camera": "/B"}, {"camera": "/A"}]}}},
      {"name": "A", "components": {"VirtualCamera": {"priority": 10}, "KezVirtualCamera": {}}},
      {"name": "B", "components": {
        "VirtualCamera": {"priority": 20}, "CameraNoise": {}, "KezVirtualVibrationCamera": {}}},
      {"name": "Rig", "children": [
        {"name": "C", "components": {"VirtualCamera": {"priority": 20}, "KezVirtualCamera": {}}}]},
      {"name": "Late", "active": false, "components": {
        "VirtualCamera": {"priority": 0}, "KezVirtualCamera": {}}}
    ])");
    manager = KezCameraManager::Instance();
  }

  /// The name of the camera that is selected, active and live.
  std::string Showing() const {
    const Ref<KezCameraBase> active = manager->ActiveCamera();
    for (const auto& camera : manager->Cameras()) {
      // The list keeps the places of destroyed cameras, so an entry can be empty.
      if (camera) {
        EXPECT_EQ(camera->IsActive(), camera == active);
      }
    }
    EXPECT_EQ(VirtualCamera::Live()->LogName(), active->LogName());
    return active->LogName();
  }

  Ref<KezCameraManager> manager;
};

TEST_F(CameraManagerTest, StartsWithTheFirstOfTheHighestPriorityAndRemembersOneSwitch) {
  // Nothing has been switched yet, so there is no camera to return to.
  manager->ReturnToPreviousCamera();
  EXPECT_EQ(Showing(), "B");
  manager->SetCamera(2);
  // Returning also remembers the camera it leaves, so repeated calls alternate between two cameras
  // and do not go further back.
  for (const char* name : {"B", "C"}) {
    manager->ReturnToPreviousCamera();
    EXPECT_EQ(Showing(), name);
  }
}

TEST_F(CameraManagerTest, EachNewKeyAppendsItsCameraOnce) {
  // An inactive camera is not accepted, as the next test shows.
  World::FindObject("Late")->SetActive(true);
  for (int round = 0; round < 2; ++round) {
    // The camera sits on a child of Rig, not on Rig itself.
    manager->SetCamera(World::FindObject("Rig"));
    EXPECT_EQ(Showing(), "C");
    manager->SetCamera(On<KezCameraBase>("Late"));
    EXPECT_EQ(Showing(), "Late");
    manager->SetCamera<KezVirtualVibrationCamera>();
    EXPECT_EQ(Showing(), "B");
    // Three cameras at the start and one for each new object, component or type make 6. C and B
    // are listed twice, and the second round adds nothing.
    EXPECT_THAT(manager->Cameras(), SizeIs(6));
  }
}

TEST_F(CameraManagerTest, RequestsForNothingUsableChangeNothing) {
  World::FindObject("A")->Destroy();
  World::FindObject("C")->Destroy();
  Step();
  // Index -1 and index 3 lie outside the list, and the camera at 0 has been destroyed.
  for (const int index : {-1, 0, 3}) manager->SetCamera(index);
  manager->SetCamera(Ref<SceneObject>());
  manager->SetCamera(Ref<KezCameraBase>());
  manager->SetCamera(World::FindObject("Late"));
  // The cameras of this type on A and C are gone, and the one on Late is inactive.
  manager->SetCamera<KezVirtualCamera>();
  // The base class itself is no valid choice, so it is refused just like a type that is no camera.
  EXPECT_THAT([&] { manager->SetCamera<KezCameraBase>(); },
              ::testing::ThrowsMessage<ArgumentError>(
                  HasSubstr("Kezmo.Rendering.KezCameraBase not inherits from KezCameraBase")));
  EXPECT_THROW(manager->SetCamera<Transform>(), ArgumentError);
  EXPECT_EQ(Showing(), "B");
}

TEST_F(CameraManagerTest, ALaterShakeTakesThePlaceOfAnEarlierOne) {
  const auto noise = On<CameraNoise>("B");
  manager->Shake()->Shake(1, 2, 0.5f);
  RunFor(0.2f);
  // Starts at 0.2 s and lasts until 1.2 s. The first shake would have ended at 0.5 s, and if it
  // still ran, it would clear the gains before they are checked at 1.18 s.
  manager->Shake()->Shake(3, 4, 1);
  RunFor(0.98f);
  EXPECT_EQ(Vector2(noise->amplitudeGain, noise->frequencyGain), Vector2(3, 4));
  Step();
  EXPECT_EQ(Vector2(noise->amplitudeGain, noise->frequencyGain), Vector2());

  manager->SetCamera(0);
  // Camera A has nothing that can shake, so the result is empty.
  EXPECT_FALSE(manager->Shake());
}

TEST_F(CameraManagerTest, AKeySwitchesToTheFirstCameraThatIsMappedToIt) {
  for (const auto& [key, name] : {std::pair{Key::C, "C"}, {Key::A, "A"}}) {
    // Keys are never released here, so A goes down while C is still held.
    InputQueue::SetKey(key, true);
    Step();
    EXPECT_EQ(Showing(), name);
  }
}

TEST_F(CameraManagerTest, AMapWithoutAKeyNeverSwitches) {
  for (const EnumMember& key : EnumMembers<Key>()) {
    // Presses each key that has no map. If the map without a key reacted to one of them, A would
    // show and not B.
    if (key.name != "A" && key.name != "C") InputQueue::SetKey(Key(key.value), true);
  }
  Step();
  EXPECT_EQ(Showing(), "B");
}

TEST_F(CameraManagerTest, TheFollowerGlidesToItsOffsetAlikeAtAnyFrameRate) {
  for (const float frame : {0.1f, 0.01f}) {
    const auto follower = Make<KezTargetPositionFollower>();
    follower->Target = On<Transform>("A");
    follower->SetCamera();
    // A repeated call must not disturb the glide.
    follower->SetCamera();
    RunFor(0.3f, frame);
    // About 0.594 of the way after 0.3 s, whether that time is made of 3 frames or of 30. The
    // offset is (2, 0, -10), so x is near 1.19.
    const float arrived = 1 - 3 * std::exp(-2.0f);
    EXPECT_THAT(follower->GetTransform().Position(), IsAt(2 * arrived, 0, -10 * arrived));

    follower->ResetCamera();
    RunFor(4, frame);
    EXPECT_THAT(follower->GetTransform().Position(), IsAt(0, 9.1f, -7.5f));
  }
}

}  // namespace
}  // namespace Kezmo::Rendering
