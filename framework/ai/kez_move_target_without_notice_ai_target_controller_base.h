#pragma once

#include <vector>

#include "framework/ai/kez_ai_target_controller_base.h"

namespace Kezmo::AI {

/// Heads for its real target and for a random point nearby in turn, so as not to give it away.
class KezMoveTargetWithoutNoticeAITargetControllerBase : public KezAITargetControllerBase {
 public:
  /// Seconds towards the real target before each detour.
  static constexpr float goingCollectableItemDuration = 2;
  /// Seconds that a detour lasts.
  static constexpr float deflectionDuration = 2;

  Runtime::Ref<Runtime::Transform> GoToLast() override { return AimAt(Target()); }
  /// Always false: the target is set in a later frame, once there is one. A second call can leave
  /// two rounds of detours running.
  Runtime::Ref<Runtime::Transform> GoToNext() override;
  /// Measures to the real target. Reaching it makes the detour under way the last.
  bool IsReachedToTargetPosition(float stoppingDistance) override;

 protected:
  /// False while there is none.
  virtual Runtime::Ref<Runtime::Transform> GetCurrentTarget() = 0;

 private:
  Runtime::Routine Approach();
  Runtime::Routine MakeDetours();
  int DrawOffset() const;

  std::vector<int> randomMinMaxList{-10, -9, -8, -7, -6, -5, 5, 6, 7, 8, 9, 10};
  bool isReachedToTargetPosition = false;
};

}  // namespace Kezmo::AI
