#pragma once

#include "framework/ai/kez_ai_target_controller.h"
#include "runtime/flow/script.h"

namespace Kezmo::AI {

/// Keeps the owner, the target and the position to head for.
class KezAITargetControllerBase : public Runtime::Script, public virtual IKezAITargetController {
 public:
  Runtime::Ref<Runtime::Transform> Owner() const override { return owner; }
  Runtime::Ref<Runtime::Transform> Target() const override { return target; }
  Runtime::Vector3 TargetPosition() const override { return targetPosition; }

  void Initialize(Runtime::Ref<Runtime::Transform> newOwner) override { SetOwner(newOwner); }
  void GoToPosition(Runtime::Vector3 position) override { SetTargetPosition(position); }
  bool IsReachedToTargetPosition(float stoppingDistance) override;

 protected:
  void SetOwner(Runtime::Ref<Runtime::Transform> newOwner) { owner = newOwner; }
  void SetTarget(Runtime::Ref<Runtime::Transform> newTarget) { target = newTarget; }
  void SetTargetPosition(Runtime::Vector3 position) { targetPosition = position; }

  /// Makes it the target and heads for where it is now, unless it is missing. Hands it back.
  Runtime::Ref<Runtime::Transform> AimAt(Runtime::Ref<Runtime::Transform> newTarget);
  float HorizontalDistanceTo(Runtime::Vector3 point) const;

 private:
  Runtime::Ref<Runtime::Transform> owner;
  Runtime::Ref<Runtime::Transform> target;
  Runtime::Vector3 targetPosition;
};

}  // namespace Kezmo::AI
