/*
 * Adds the target point and the two random controllers to the given type registry under the name
 * "framework".
 */
#include "framework/ai/types.h"

#include "framework/ai/kez_sequential_random_ai_target_controller.h"
#include "runtime/reflect/type_registry.h"

namespace Kezmo {

void RegisterAiTypes(Runtime::TypeRegistry& types) {
  types.Add<AI::KezAITargetPoint, AI::KezRandomAITargetController,
            AI::KezSequentialRandomAITargetController>("framework");
}

}  // namespace Kezmo
