#pragma once

#include <vector>

#include "framework/engine/cameras/kez_camera_base.h"
#include "runtime/flow/script.h"
#include "runtime/ui/button.h"
#include "runtime/ui/label.h"

namespace Samples {

/// One button that goes through the cameras, and one that shakes the active camera.
class CameraButtons : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<CameraButtons>& type);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SwitchToNext();

  std::vector<Runtime::Ref<Kezmo::Rendering::KezCameraBase>> cameras;
  Runtime::Ref<Runtime::Button> switchButton;
  Runtime::Ref<Runtime::Button> shakeButton;
  Runtime::Ref<Runtime::Label> caption;  ///< Names the active camera, whoever has switched to it.
};

}  // namespace Samples
