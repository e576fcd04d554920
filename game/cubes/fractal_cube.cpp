/*
 * Wears a numbered cube down with shots and reacts when the runner touches it. Hits arrive over
 * the bus, and OnTriggerEnterBullet picks out its own, pulses the cube and lowers `level`; at zero
 * or below, Shatter swaps the whole cube for its shards, which FractalCubeParts sends flying.
 * Touches arrive as trigger contacts instead and leave `level` alone. OnFirstFrame has to run
 * before the first hit, because it subscribes and stores the scale that the pulse returns to.
 */
#include "game/cubes/fractal_cube.h"

#include "game/runner/character_movement.h"
#include "game/runner/tags.h"
#include "runtime/graphics/text/world_text.h"
#include "runtime/physics/body.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void FractalCube::Describe(TypeBuilder<FractalCube>& type) {
  type.Field("level", &FractalCube::level);
  type.Field("isLevelEndCube", &FractalCube::isLevelEndCube);
  type.Field("regularObject", &FractalCube::regularObject);
  type.Field("fractalObject", &FractalCube::fractalObject);
  type.Field("levelText", &FractalCube::levelText);
  type.Field("hitPunchTime", &FractalCube::hitPunchTime);
  type.Field("hitPunchMultipler", &FractalCube::hitPunchMultipler);
  type.Field("hitZAxisMovement", &FractalCube::hitZAxisMovement);
  type.Field("mainColliderPasifeDelay", &FractalCube::mainColliderPasifeDelay);
  type.Field("explosionObject", &FractalCube::explosionObject);
  type.Field("explosionForce", &FractalCube::explosionForce);
  type.Field("collactableCoinPrefab", &FractalCube::collactableCoinPrefab);
  type.Field("instantiedPoint", &FractalCube::instantiedPoint);
}

void FractalCube::OnFirstFrame() {
  RegisterEventHandlers();
  initialScale = GetTransform().LocalScale();
  explosionObject->SetLocalScale(Vector3(explosionForce));
  ShowLevel();
}

void FractalCube::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  CharacterMovement& runner = *CharacterMovement::Instance();
  if (!isLevelEndCube) return runner.Collision(/*isAnimation=*/false);

  runner.Collision();
  // Set before Win is published: delivery is immediate, so listeners already find `initialSpeed`
  // at 0.
  runner.initialSpeed = 0;
  KezMessageBus::Publish(LevelEvents::LevelStatesChange{.GameStates = GameStates::Win});
}

void FractalCube::OnTriggerEnterBullet(const CollisionEvents::OnCollisionEnter& hit) {
  if (hit.CollisionObject != GetObject()) return;
  Recoil();
  // With `level` 5, a hit of 3 leaves 2; another 3 gives -1, which shatters the cube just as 0
  // would.
  level -= hit.Sensity;
  if (level <= 0) {
    Shatter();
    if (!isLevelEndCube) return;
    RequestSoftImpact();
    FinalCubeProcces();
  }
  ShowLevel();
}

void FractalCube::FinalCubeProcces() {
  World::Spawn(collactableCoinPrefab, instantiedPoint->Position());
}

void FractalCube::RegisterEventHandlers() {
  KezMessageBus::OnEvent<CollisionEvents::OnCollisionEnter>().Subscribe(
      this, [this](const auto& hit) { OnTriggerEnterBullet(hit); });
}

void FractalCube::Recoil() {
  // Both halves aim at scales derived from `initialScale`, so quick hits can't add up: a cube of
  // scale 2 peaks at 2.2 and returns to 2.
  Animate(GetTransform()).Scale(initialScale * 1.1f, hitPunchTime).Then([this] {
    Animate(GetTransform()).Scale(initialScale, hitPunchTime);
  });
  Animate(GetTransform()).MoveZ(GetTransform().Position().z + hitZAxisMovement, 0.3f);
}

void FractalCube::Shatter() {
  regularObject->SetActive(false);
  fractalObject->SetActive(true);
  // Solid shards get just long enough to push each other apart.
  After(0.1f, [this] {
    for (const Transform* shard : fractalObject->GetTransform().Children()) {
      shard->GetObject().Find<Collider>()->SetEnabled(false);
    }
  });

  levelText->SetEnabled(false);
  // Without its collider the broken cube no longer meets the runner during the delay before it is
  // deactivated.
  Find<Collider>()->SetEnabled(false);
  After(mainColliderPasifeDelay, [this] { GetObject().SetActive(false); });
}

void FractalCube::ShowLevel() { levelText->SetText(std::to_string(level)); }

void FractalCubeParts::OnFirstFrame() {
  Animate(GetTransform()).Scale(0, 0.7f).WithEase(Ease::Linear);
  Find<Body>()->AddImpulse(kForward * 11.0f);
}

}  // namespace Kezmo::Ostrane
