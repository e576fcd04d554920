/*
 * Hands a touch by the runner's collider on to CharacterMovement, which does the work, and ignores
 * other colliders.
 */
#include "game/obstacles/obstacle.h"

#include "game/runner/character_movement.h"
#include "game/runner/tags.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void Obstacle::OnTriggerContact(Collider& other) {
  if (IsPlayer(other)) CharacterMovement::Instance()->Collision();
}

}  // namespace Kezmo::Ostrane
