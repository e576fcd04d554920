/*
 * Answers a gate or an obstacle with a timed reaction: an animation, a slight swelling and a
 * collider that is switched off. React starts all of it and sets the timer that returns the runner
 * to normal.
 */
#include "game/runner/character_handler.h"

#include "game/events.h"
#include "game/runner/tags.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void CharacterHandler::Describe(TypeBuilder<CharacterHandler>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("UpgradeParticle", &CharacterHandler::UpgradeParticle);
  type.Field("GateTriggerTime", &CharacterHandler::GateTriggerTime);
  type.Field("ObstacleTriggerTime", &CharacterHandler::ObstacleTriggerTime);
}

void CharacterHandler::OnTriggerContact(Collider& other) {
  if (IsGate(other)) React("Gate", /*popSeconds=*/0.25f, GateTriggerTime);
  if (IsObstacle(other)) React("Final", /*popSeconds=*/0.15f, ObstacleTriggerTime);
}

void CharacterHandler::PlayUpgradeParticle() {
  World::Spawn(UpgradeParticle, GetTransform().Child(0).Position());
}

Ref<Collider> CharacterHandler::GetCollider() { return FindOnce(collider); }

void CharacterHandler::React(std::string animation, float popSeconds, float seconds) {
  RequestAnimation(std::move(animation));
  // With the collider off, no further contact starts a second reaction whose timer would overlap
  // this one.
  GetCollider()->SetEnabled(false);
  Animate(GetTransform()).Scale(1.15f, popSeconds);

  After(seconds, [this, popSeconds] {
    // The shrinking begins only when the time is up and takes popSeconds more, so the collider is
    // on again before the size is back to 1.
    Animate(GetTransform()).Scale(1, popSeconds);
    RequestAnimation("Run");
    GetCollider()->SetEnabled(true);
  });
}

}  // namespace Kezmo::Ostrane
