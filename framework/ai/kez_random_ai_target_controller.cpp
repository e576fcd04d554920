/*
 * Collects the target points once, on initialising, and aims at a random one on each GoToNext; the
 * draw itself is virtual, so a subclass can change it and keep the rest.
 */
#include "framework/ai/kez_random_ai_target_controller.h"

#include "runtime/base/random.h"
#include "runtime/world/world.h"

namespace Kezmo::AI {

using namespace Runtime;

void KezRandomAITargetController::Initialize(Ref<Transform> newOwner) {
  KezAITargetControllerBase::Initialize(newOwner);
  RandomTargets = World::FindEvery<KezAITargetPoint>();
}

Ref<Transform> KezRandomAITargetController::GoToNext() {
  // The list is not gathered again here, so Refs that have become false must go before a pick
  // dereferences one.
  std::erase_if(RandomTargets, [](const Ref<KezAITargetPoint>& point) { return !point; });
  return AimAt(WhenSetNewRandomTarget());
}

Ref<Transform> KezRandomAITargetController::WhenSetNewRandomTarget() {
  if (RandomTargets.empty()) return nullptr;
  return RandomTargets[Random::Range(0, static_cast<int>(RandomTargets.size()))]->GetTransform();
}

}  // namespace Kezmo::AI
