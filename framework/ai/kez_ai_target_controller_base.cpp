/*
 * Holds the shared arithmetic and aiming of the target controllers; a target's position is copied
 * when it is taken, so one that moves later is not followed.
 */
#include "framework/ai/kez_ai_target_controller_base.h"

namespace Kezmo::AI {

using namespace Runtime;

bool KezAITargetControllerBase::IsReachedToTargetPosition(float stoppingDistance) {
  // The comparison is strict, so a stopping distance of 0 is never met.
  return HorizontalDistanceTo(targetPosition) < stoppingDistance;
}

Ref<Transform> KezAITargetControllerBase::AimAt(Ref<Transform> newTarget) {
  if (newTarget) {
    SetTarget(newTarget);
    SetTargetPosition(newTarget->Position());
  }
  return newTarget;
}

float KezAITargetControllerBase::HorizontalDistanceTo(Vector3 point) const {
  // Dropping y means that from (0, 0, 0) to (3, 9, 4) counts as 5.
  const Vector3 offset = point - owner->Position();
  return glm::length(Vector2(offset.x, offset.z));
}

}  // namespace Kezmo::AI
