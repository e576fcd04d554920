#pragma once

#include "framework/ai/kez_random_ai_target_controller.h"

namespace Kezmo::AI {

/// Picks every target point once, in random order, then starts over with those active by then.
class KezSequentialRandomAITargetController : public KezRandomAITargetController {
 protected:
  Runtime::Ref<Runtime::Transform> WhenSetNewRandomTarget() override;
};

}  // namespace Kezmo::AI
