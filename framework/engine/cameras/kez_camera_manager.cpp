/*
 * Activates the scene's highest-priority camera at creation, then moves the selection on request.
 * Requests by object, camera or class become an index into `cameras`, remembered in
 * objectToCameraCache, and end in SetCamera(int), which switches the old camera off before the new
 * one on. Cached indices stay valid because the list is only ever appended to.
 */
#include "framework/engine/cameras/kez_camera_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/engine/cameras/kez_virtual_vibration_camera.h"
#include "runtime/base/errors.h"
#include "runtime/world/world.h"

namespace Kezmo::Rendering {

using namespace Runtime;

void KezCameraManager::OnCreate() {
  KezSceneSingletonBase::OnCreate();
  if (Cameras().empty()) return;

  // Among equal priorities the first camera found wins. The choice must come before the loop
  // below, since Deactivate can lower the very priority compared here, as it does in
  // KezVirtualCamera.
  const auto start = std::ranges::max_element(cameras, {}, &KezCameraBase::Priority);
  selectedCameraIndex = static_cast<int>(start - cameras.begin());
  for (const Ref<KezCameraBase>& camera : cameras) {
    if (!camera) break;
    camera->Deactivate();
  }
  ActiveCamera()->Activate();
}

const std::vector<Ref<KezCameraBase>>& KezCameraManager::Cameras() {
  if (cameras.empty()) cameras = World::FindEvery<KezCameraBase>();
  return cameras;
}

Ref<KezCameraBase> KezCameraManager::ActiveCamera() { return CameraAt(selectedCameraIndex); }

Ref<IKezShake> KezCameraManager::Shake() { return SelectedActiveCamera().As<IKezShake>(); }

void KezCameraManager::SetCamera(int index) {
  const Ref<KezCameraBase> next = CameraAt(index);
  if (!next) return;
  if (const Ref<KezCameraBase> selected = ActiveCamera()) selected->Deactivate();
  // Going from camera 0 to 2 leaves 0 as the previous one, so returning swaps the two and can be
  // repeated.
  previousCameraIndex = std::exchange(selectedCameraIndex, index);
  next->Activate();
}

void KezCameraManager::SetCamera(const Ref<SceneObject>& cameraObject) {
  if (!cameraObject) return;
  if (const auto camera = cameraObject->FindInChildren<KezCameraBase>()) {
    SetCamera(CachedIndex(cameraObject->InstanceId(), camera));
  }
}

void KezCameraManager::SetCamera(const Ref<KezCameraBase>& camera) {
  if (camera) SetCamera(CachedIndex(camera->InstanceId(), camera));
}

void KezCameraManager::SetCamera(const TypeInfo& cameraType) {
  const TypeInfo& base = TypeOf<KezCameraBase>();
  if (&cameraType == &base || !cameraType.IsAssignableTo(base)) {
    throw ArgumentError("cameraType",
                        fmt::format("{0} not inherits from KezCameraBase", cameraType.fullName));
  }
  if (objectToCameraCache.contains(&cameraType)) {
    return SetCamera(objectToCameraCache.at(&cameraType));
  }
  for (const Ref<KezCameraBase>& camera : Cameras()) {
    if (camera && &camera->GetType() == &cameraType) {
      return SetCamera(CachedIndex(&cameraType, camera));
    }
  }
}

Ref<KezCameraBase> KezCameraManager::CameraAt(int index) {
  // The bounds check calls Cameras(), which fills the list before `cameras` is indexed.
  return index >= 0 && index < std::ssize(Cameras()) ? cameras[index] : nullptr;
}

int KezCameraManager::CachedIndex(Key key, Ref<KezCameraBase> camera) {
  const auto [entry, isNew] = objectToCameraCache.try_emplace(key);
  if (isNew) {
    const auto first = std::ranges::find(Cameras(), camera);
    // For a camera missing from a list of three the search ends at index 3, just where push_back
    // then puts it. One that was found keeps its earlier index.
    entry->second = static_cast<int>(first - cameras.begin());
    cameras.push_back(camera);
  }
  return entry->second;
}

}  // namespace Kezmo::Rendering
