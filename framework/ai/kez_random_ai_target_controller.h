#pragma once

#include <vector>

#include "framework/ai/kez_ai_target_controller_base.h"
#include "framework/ai/kez_ai_target_point.h"

namespace Kezmo::AI {

/// Picks any of the target points that were active when it was initialised. Picks may repeat.
class KezRandomAITargetController : public KezAITargetControllerBase {
 public:
  void Initialize(Runtime::Ref<Runtime::Transform> newOwner) override;
  Runtime::Ref<Runtime::Transform> GoToLast() override { return AimAt(Target()); }
  Runtime::Ref<Runtime::Transform> GoToNext() override;

 protected:
  /// False when there is nothing to pick.
  virtual Runtime::Ref<Runtime::Transform> WhenSetNewRandomTarget();

  std::vector<Runtime::Ref<KezAITargetPoint>> RandomTargets;
};

}  // namespace Kezmo::AI
