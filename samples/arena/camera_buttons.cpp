/*
 * Connects two buttons to the camera manager and shows the active camera's name. The clicks are
 * subscribed to once, in OnFirstFrame, while the caption asks the manager anew in each frame. The
 * serialized list decides which cameras the switch button goes through, and in what order.
 */
#include "samples/arena/camera_buttons.h"

#include <algorithm>

#include "framework/engine/cameras/kez_camera_manager.h"
#include "framework/engine/cameras/kez_virtual_vibration_camera.h"
#include "runtime/base/log.h"

namespace Samples {

using namespace Runtime;
using Kezmo::Rendering::KezCameraManager;

void CameraButtons::Describe(TypeBuilder<CameraButtons>& type) {
  type.Field("cameras", &CameraButtons::cameras);
  type.Field("switchButton", &CameraButtons::switchButton);
  type.Field("shakeButton", &CameraButtons::shakeButton);
  type.Field("caption", &CameraButtons::caption);
}

void CameraButtons::OnFirstFrame() {
  switchButton->OnClick().Subscribe(this, [this] { SwitchToNext(); });
  shakeButton->OnClick().Subscribe(this, [] {
    KezCameraManager::Instance()->Shake()->Shake(/*amplitude=*/2, /*frequency=*/3,
                                                 /*duration=*/0.5f);
  });
}

void CameraButtons::OnFrame() {
  caption->SetText(KezCameraManager::Instance()->ActiveCamera()->GetObject().Name());
}

void CameraButtons::SwitchToNext() {
  const auto manager = KezCameraManager::Instance();
  const std::size_t active = std::ranges::find(cameras, manager->ActiveCamera()) - cameras.begin();
  // The index equals the size when the active camera isn't listed. This also catches an empty
  // list, for which the remainder below would divide by zero.
  if (active == cameras.size()) return;
  // Wraps around: of three cameras, index 2 is followed by 3 % 3 = 0.
  manager->SetCamera(cameras[(active + 1) % cameras.size()]);
  Log::Info("Switched to {}", manager->ActiveCamera()->GetObject().Name());
}

}  // namespace Samples
