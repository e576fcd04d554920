#pragma once

#include "game/events.h"
#include "runtime/flow/script.h"

namespace Runtime {
class WorldText;
}  // namespace Runtime

namespace Kezmo::Ostrane {

/// A numbered cube that shots wear down and shatter. A standing one knocks the runner back. An end
/// cube also wins the level when it does, and leaves a coin when it shatters.
class FractalCube : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<FractalCube>& type);

  void OnFirstFrame() override;
  void OnTriggerContact(Runtime::Collider& other) override;

  /// Ignores shots that hit something else.
  void OnTriggerEnterBullet(const CollisionEvents::OnCollisionEnter& hit);
  /// Drops the coin.
  void FinalCubeProcces();

  int level = 0;  ///< The damage that it can still take.
  bool isLevelEndCube = false;

 protected:
  virtual void RegisterEventHandlers();

 private:
  void Recoil();
  void Shatter();
  void ShowLevel();

  Runtime::Ref<Runtime::SceneObject> regularObject;  ///< The cube in one piece.
  Runtime::Ref<Runtime::SceneObject> fractalObject;  ///< Inactive; its children are the shards.
  Runtime::Ref<Runtime::WorldText> levelText;
  float hitPunchTime = 0;             ///< Seconds for each half of the pulse.
  float hitPunchMultipler = 0;        ///< No effect: a pulse is always a tenth.
  float hitZAxisMovement = 0;         ///< How far a hit pushes it down the track.
  float mainColliderPasifeDelay = 0;  ///< Seconds from shattering until the object is deactivated.
  Runtime::Ref<Runtime::Transform> explosionObject;
  float explosionForce = 0;                                  ///< The scale of `explosionObject`.
  Runtime::Ref<Runtime::SceneObject> collactableCoinPrefab;  ///< A template with a LevelEndCoin.
  Runtime::Ref<Runtime::Transform> instantiedPoint;          ///< Where the coin appears.

  Runtime::Vector3 initialScale{1};
};

/// A shard of a cube. Once it is activated, it flies down the track and shrinks away.
class FractalCubeParts : public Runtime::Script {
 public:
  void OnFirstFrame() override;
};

}  // namespace Kezmo::Ostrane
