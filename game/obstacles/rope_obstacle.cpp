/*
 * Takes the damage of each hit off Level and opens the way once that falls below 1. Until then, a
 * touch by the runner is passed on to CharacterMovement.
 */
#include "game/obstacles/rope_obstacle.h"

#include "game/events.h"
#include "game/runner/character_movement.h"
#include "game/runner/tags.h"
#include "runtime/animation/clip_player.h"
#include "runtime/base/random.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void RopeObstacle::Describe(TypeBuilder<RopeObstacle>& type) {
  type.Field("Level", &RopeObstacle::Level);
  type.Field("AnimationPlayer", &RopeObstacle::AnimationPlayer);
  type.Field("animationComponent", &RopeObstacle::animationComponent);
  type.Field("col", &RopeObstacle::col);
}

void RopeObstacle::OnTriggerContact(Collider& other) {
  if (IsPlayer(other)) CharacterMovement::Instance()->Collision();
}

void RopeObstacle::RegisterEventHandlers() {
  SubscribeToHits(this, [this](int damage) { TakeHit(damage); });
}

void RopeObstacle::TakeHit(int damage) {
  // With a Level of 3 and a damage of 2, the first hit leaves 1 and the rope holds. The second
  // leaves -1 and cuts it.
  Level -= static_cast<float>(damage);
  if (Level < 1) Cut();
}

void RopeObstacle::Cut() {
  // The collider goes off at once, so the runner can pass while the clip is still playing.
  col->SetEnabled(false);
  AnimationPlayer->PlayAnimation("Rope_Cut");
  // Freezing the clip at a random moment leaves no two ropes hanging alike.
  After(Random::Range(0.14f, 0.25f), [this] { animationComponent->SetEnabled(false); });
}

}  // namespace Kezmo::Ostrane
