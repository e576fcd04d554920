/*
 * Draws without putting back: a picked point leaves the inherited list, which is filled by a new
 * search once it is empty.
 */
#include "framework/ai/kez_sequential_random_ai_target_controller.h"

#include "runtime/base/random.h"
#include "runtime/world/world.h"

namespace Kezmo::AI {

using namespace Runtime;

Ref<Transform> KezSequentialRandomAITargetController::WhenSetNewRandomTarget() {
  if (RandomTargets.empty()) RandomTargets = World::FindEvery<KezAITargetPoint>();
  if (RandomTargets.empty()) return nullptr;

  const int index = Random::Range(0, static_cast<int>(RandomTargets.size()));
  // Copied before the erase, which would invalidate a reference into the list.
  const Ref<KezAITargetPoint> picked = RandomTargets[index];
  RandomTargets.erase(RandomTargets.begin() + index);
  return picked->GetTransform();
}

}  // namespace Kezmo::AI
