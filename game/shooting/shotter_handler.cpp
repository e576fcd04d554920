/*
 * Keeps one repeating timer per shoot point, and each tick asks Spawn for a bullet. A change of
 * the spawn delay leads to SetSpawnSpeed, which throws the running timers away and builds new
 * ones. The stop flag is looked at inside Spawn, so stopping drops shots without touching the
 * timers.
 */
#include "game/shooting/shotter_handler.h"

#include <algorithm>

#include "game/shooting/bullet_movement.h"
#include "game/shooting/shoot_point.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

namespace {

/// The period of a shoot point whose delay the gates have used up.
constexpr float kFallbackPeriod = 0.15f;

}  // namespace

void ShotterHandler::Describe(TypeBuilder<ShotterHandler>& type) {
  type.Base<KezSceneSingletonBase>();
  type.Field("SpawnDelay", &ShotterHandler::spawnDelay);
  type.Field("DestroyTime", &ShotterHandler::destroyTime);
  type.Field("SpawnDelayRange", &ShotterHandler::spawnDelayRange);
  type.Field("ShortestPeriod", &ShotterHandler::ShortestPeriod);
  type.Field("BulletPrefabModel", &ShotterHandler::bulletPrefabModel);
  type.Field("ShootPoints", &ShotterHandler::shootPoints);
}

void ShotterHandler::OnDestroy() {
  UnRegisterEventHandlers();
  KezSceneSingletonBase::OnDestroy();
}

void ShotterHandler::Spawn(int index) {
  if (spawnStop) return;
  const Transform& point = *ShootPoints().at(index);
  // Multiplied into the bullet's scale below: a mirror of (-1, 1, 1) takes a scale of (2, 2, 2) to
  // (-2, 2, 2).
  const Vector3 mirror = point.GetObject().Find<ShootPoint>()->DirectionValue->Value();

  Transform& bullet = *World::Spawn(BulletPrefabModel(), point.Position());
  bullet.SetLocalScale(bullet.LocalScale() * mirror);
  bullet.GetObject().Find<BulletMovement>()->DestroyTime = DestroyTime().Value();
}

void ShotterHandler::RegisterEventHandlers() {
  SpawnDelay().Subscribe(this, [this] { SetSpawnSpeed(); });
}

void ShotterHandler::SetSpawnSpeed() {
  // Without this the old timers would go on firing beside the new ones.
  spawnDisposable.Clear();
  for (int index = 0; index < std::ssize(ShootPoints()); ++index) {
    const float delay = SpawnDelay().Value() + SpawnDelayRange() * static_cast<float>(index);
    // With a delay of -0.05, a range of 0.1 and a shortest period of 0.1, point 0 falls back to
    // 0.15, while point 1 gets 0.05, raised to 0.1.
    const float period = std::max(delay > 0 ? delay : kFallbackPeriod, ShortestPeriod);
    spawnDisposable.Add(Every(period, [this, index] { Spawn(index); }));
  }
}

}  // namespace Kezmo::Ostrane
