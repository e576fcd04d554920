/*
 * Moves its object to the target's drawn position plus an offset after each frame, at once or
 * through a spring, and leaves the rotation alone.
 */
#include "kit/character/khc_smooth_camera_follow.h"

namespace Kezmo::HyperCasual::Cam {

using namespace Runtime;

void KhcSmoothCameraFollow::Describe(TypeBuilder<KhcSmoothCameraFollow>& type) {
  type.Field("smoothFollow", &KhcSmoothCameraFollow::smoothFollow);
  type.Field("smoothTime", &KhcSmoothCameraFollow::smoothTime);
  type.Field("followOffset", &KhcSmoothCameraFollow::followOffset);
  type.Field("target", &KhcSmoothCameraFollow::target);
}

void KhcSmoothCameraFollow::OnAfterFrame() {
  if (!Target()) return;
  // The offset isn't turned with the target: for a target at (3, 0, 10) and an offset of (0, 5,
  // -8) the goal is (3, 5, 2), whichever way the target faces.
  const Vector3 goal = Target()->DrawnPosition() + FollowOffset();
  const Vector3 position = GetTransform().Position();
  GetTransform().SetPosition(
      SmoothFollow() ? spring.Pull(position, goal, SmoothTime(), Time::Delta()) : goal);
}

}  // namespace Kezmo::HyperCasual::Cam
