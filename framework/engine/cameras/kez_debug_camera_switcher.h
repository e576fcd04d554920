#pragma once

#include <vector>

#include "framework/engine/cameras/kez_camera_base.h"
#include "runtime/input/input.h"

namespace Kezmo::Rendering {

/// Switches cameras on key presses.
class KezDebugCameraSwitcher : public Runtime::Script {
 public:
  class CameraMap {
   public:
    static void Describe(Runtime::TypeBuilder<CameraMap>& type);

    Runtime::Key KeyCode() const { return keyCode; }
    Runtime::Ref<KezCameraBase> Camera() const { return camera; }

   private:
    Runtime::Key keyCode = Runtime::Key::None;
    Runtime::Ref<KezCameraBase> camera;
  };

  static void Describe(Runtime::TypeBuilder<KezDebugCameraSwitcher>& type);

  void OnFrame() override;
  /// Keeps only the first entry of each key.
  void OnValidate() override;

 private:
  std::vector<CameraMap> cameraMaps;
};

}  // namespace Kezmo::Rendering
