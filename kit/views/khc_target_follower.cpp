/*
 * Projects the target's position plus an offset to the screen on every frame and moves its own
 * object there.
 */
#include "kit/views/khc_target_follower.h"

#include "runtime/graphics/cameras/camera.h"
#include "runtime/ui/ui_rect.h"

namespace Kezmo::HyperCasual::UserInterface {

using namespace Runtime;

void KhcTargetFollower::Describe(TypeBuilder<KhcTargetFollower>& type) {
  type.Field("offset", &KhcTargetFollower::offset);
  type.Field("target", &KhcTargetFollower::target);
}

void KhcTargetFollower::OnFrame() {
  const Vector3 point = Camera::Main()->WorldToScreen(target->Position() + offset);
  // A UI rectangle takes only x and y; a plain transform also takes the projected depth.
  if (const auto rect = Find<UiRect>()) {
    rect->SetScreenPosition(Vector2(point));
  } else {
    GetTransform().SetPosition(point);
  }
}

}  // namespace Kezmo::HyperCasual::UserInterface
