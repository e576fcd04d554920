/*
 * Sets the active flag first, then raises or lowers the runtime camera's priority to match.
 */
#include "framework/engine/cameras/kez_virtual_camera.h"

namespace Kezmo::Rendering {

void KezVirtualCamera::Activate() {
  KezCameraBase::Activate();
  CameraBase()->SetPriority(HighPriority);
}

void KezVirtualCamera::Deactivate() {
  KezCameraBase::Deactivate();
  CameraBase()->SetPriority(LowPriority);
}

}  // namespace Kezmo::Rendering
