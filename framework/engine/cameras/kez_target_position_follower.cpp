/*
 * A spring pulls the object towards the target's drawn position plus Offset; without a target it
 * stays put. ResetCamera and SetCamera change Offset, which the spring then glides to, and the
 * angles, which take effect at once.
 */
#include "framework/engine/cameras/kez_target_position_follower.h"

#include "runtime/world/time.h"

namespace Kezmo {

using namespace Runtime;

namespace {

constexpr float kSmoothSeconds = 0.3f;

}  // namespace

void KezTargetPositionFollower::Describe(TypeBuilder<KezTargetPositionFollower>& type) {
  type.Field("offset", &KezTargetPositionFollower::Offset);
  type.Field("target", &KezTargetPositionFollower::Target);
}

void KezTargetPositionFollower::OnAfterFrame() {
  if (!Target) return;
  const Vector3 goal = Target->DrawnPosition() + Offset;
  Transform& transform = GetTransform();
  transform.SetPosition(spring.Pull(transform.Position(), goal, kSmoothSeconds, Time::Delta()));
}

void KezTargetPositionFollower::ResetCamera() {
  Offset = {0, 9.1f, -7.5f};
  GetTransform().SetLocalEulerAngles({60, 0, 0});
}

void KezTargetPositionFollower::SetCamera() {
  // From the reset offset, one call gives (1, 9.1, -12.5).
  Offset += Vector3(1, 0, -5);
  GetTransform().SetLocalEulerAngles({40, -10, 0});
}

}  // namespace Kezmo
