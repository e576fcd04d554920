#include "framework/engine/cameras/kez_target_position_follower.h"

#include <cmath>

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
  // One frame of a critically damped spring, solved exactly.
  constexpr float kRate = 2 / kSmoothSeconds;
  const Vector3 goal = Target->DrawnPosition() + Offset;
  const Vector3 gap = GetTransform().Position() - goal;
  const Vector3 drift = (velocity + kRate * gap) * Time::Delta();
  const float decay = std::exp(-kRate * Time::Delta());
  velocity = (velocity - kRate * drift) * decay;
  GetTransform().SetPosition(goal + (gap + drift) * decay);
}

void KezTargetPositionFollower::ResetCamera() {
  Offset = {0, 9.1f, -7.5f};
  GetTransform().SetLocalEulerAngles({60, 0, 0});
}

void KezTargetPositionFollower::SetCamera() {
  Offset += Vector3(1, 0, -5);
  GetTransform().SetLocalEulerAngles({40, -10, 0});
}

}  // namespace Kezmo
