/*
 * Casts a ray of 100 units along its object's forward axis in each physics step and, when it hits
 * something, publishes an extinguish hit of strength 1 at that point.
 */
#include "framework/fire/extinguish/kez_raycast_fire_extinguish.h"

#include "framework/core/bus/kez_message_bus.h"
#include "framework/fire/extinguish/kez_fire_extinguish_hit_event.h"
#include "runtime/physics/physics.h"

namespace Kezmo::Systems::FireSystem::Extinguish {

using namespace Runtime;

void KezRaycastFireExtinguish::OnPhysicsStep() {
  constexpr float kReach = 100;
  const auto hit = Physics::CastRay(GetTransform().Position(), GetTransform().Forward(), kReach);
  if (!hit) return;
  Reactive::KezMessageBus::Publish(
      Events::KezFireExtinguishHitEvent{.Strength = 1, .Position = hit->point});
}

}  // namespace Kezmo::Systems::FireSystem::Extinguish
