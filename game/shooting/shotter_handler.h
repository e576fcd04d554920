#pragma once

#include <vector>

#include "game/scene_singleton.h"
#include "runtime/flow/reactive_property.h"

namespace Kezmo::Ostrane {

/// Fires the runner's shots, each shoot point on a timer of its own.
class ShotterHandler : public KezSceneSingletonBase<ShotterHandler> {
 public:
  using Seconds = Runtime::ReactiveProperty<float>;
  using Points = std::vector<Runtime::Ref<Runtime::Transform>>;

  static void Describe(Runtime::TypeBuilder<ShotterHandler>& type);

  void OnFirstFrame() override { RegisterEventHandlers(); }
  void OnDestroy() override;

  /// The timers tick on while it is stopped.
  virtual void StopSpawn() { spawnStop = true; }
  virtual void StartSpawn() { spawnStop = false; }
  /// Fires one shot from that shoot point, unless it is stopped.
  void Spawn(int index);

  /// The time between two shots of the first shoot point. Changing it restarts the timers.
  virtual Seconds& SpawnDelay() { return spawnDelay; }
  virtual void SetSpawnDelay(Seconds delay) { spawnDelay = std::move(delay); }
  /// How long each new shot lives.
  virtual Seconds& DestroyTime() { return destroyTime; }
  virtual void SetDestroyTime(Seconds lifetime) { destroyTime = std::move(lifetime); }
  /// How many seconds longer each shoot point waits than the one before it.
  virtual float SpawnDelayRange() const { return spawnDelayRange; }
  virtual void SetSpawnDelayRange(float seconds) { spawnDelayRange = seconds; }
  /// A template with a BulletMovement.
  virtual Runtime::Ref<Runtime::Transform> BulletPrefabModel() const { return bulletPrefabModel; }
  virtual void SetBulletPrefabModel(Runtime::Ref<Runtime::Transform> model) {
    bulletPrefabModel = model;
  }
  /// Each carries a ShootPoint.
  virtual const Points& ShootPoints() const { return shootPoints; }
  virtual void SetShootPoints(Points points) { shootPoints = std::move(points); }

  /// No shoot point waits fewer seconds than this, however little delay the gates have left.
  float ShortestPeriod = 0;

 protected:
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() { spawnDisposable.Clear(); }

 private:
  void SetSpawnSpeed();

  Seconds spawnDelay;
  Seconds destroyTime;
  float spawnDelayRange = 0;
  Runtime::Ref<Runtime::Transform> bulletPrefabModel;
  Points shootPoints;

  bool spawnStop = false;
  Runtime::CompositeDisposable spawnDisposable;
};

}  // namespace Kezmo::Ostrane
