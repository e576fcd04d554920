/*
 * Supplies the inherited controller with its target. The field is read again at each request, so a
 * new quarry counts from the next one.
 */
#pragma once

#include "framework/ai/kez_move_target_without_notice_ai_target_controller_base.h"

namespace Samples {

/// Creeps up on one object, by detours.
class Sneak : public Kezmo::AI::KezMoveTargetWithoutNoticeAITargetControllerBase {
 public:
  static void Describe(Runtime::TypeBuilder<Sneak>& type) { type.Field("quarry", &Sneak::quarry); }

 protected:
  Runtime::Ref<Runtime::Transform> GetCurrentTarget() override { return quarry; }

 private:
  Runtime::Ref<Runtime::Transform> quarry;
};

}  // namespace Samples
