#pragma once

#include "framework/engine/cameras/kez_camera_base.h"
#include "runtime/graphics/cameras/virtual_camera.h"

namespace Kezmo::Rendering {

/// Switches the virtual camera on its object, by raising and lowering that camera's priority.
class KezVirtualCamera : public KezCameraBase {
 public:
  int Priority() const override { return CameraBase()->Priority(); }
  void Activate() override;
  void Deactivate() override;

 protected:
  virtual Runtime::Ref<Runtime::VirtualCamera> CameraBase() const { return FindOnce(cameraBase); }

 private:
  mutable Runtime::Ref<Runtime::VirtualCamera> cameraBase;
};

}  // namespace Kezmo::Rendering
