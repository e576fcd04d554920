/*
 * Polls the mapped keys in each frame and hands the camera of a pressed one to the
 * KezCameraManager. Keys pressed in the same frame are handled in list order, so a later entry
 * overrides an earlier one.
 */
#include "framework/engine/cameras/kez_debug_camera_switcher.h"

#include <set>

#include "framework/engine/cameras/kez_camera_manager.h"

namespace Kezmo::Rendering {

using namespace Runtime;

void KezDebugCameraSwitcher::CameraMap::Describe(TypeBuilder<CameraMap>& type) {
  type.Field("keyCode", &CameraMap::keyCode);
  type.Field("camera", &CameraMap::camera);
}

void KezDebugCameraSwitcher::Describe(TypeBuilder<KezDebugCameraSwitcher>& type) {
  type.Field("cameraMaps", &KezDebugCameraSwitcher::cameraMaps);
}

void KezDebugCameraSwitcher::OnFrame() {
  for (const CameraMap& map : cameraMaps) {
    if (Runtime::Input::WasKeyPressed(map.KeyCode())) {
      KezCameraManager::Instance()->SetCamera(map.Camera());
    }
  }
}

void KezDebugCameraSwitcher::OnValidate() {
  std::set<Key> seen;
  // insert reports false for a key seen before: of A, B, A the third entry goes.
  std::erase_if(cameraMaps,
                [&seen](const CameraMap& map) { return !seen.insert(map.KeyCode()).second; });
}

}  // namespace Kezmo::Rendering
