/*
 * Pays the runner for touching the coin, then plays an effect and removes the coin.
 */
#include "game/cubes/level_end_coin.h"

#include "game/events.h"
#include "game/level/level.h"
#include "game/runner/tags.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void LevelEndCoin::Describe(TypeBuilder<LevelEndCoin>& type) {
  type.Field("CoinCount", &LevelEndCoin::CoinCount);
  type.Field("CollectParticle", &LevelEndCoin::CollectParticle);
  type.Field("Offset", &LevelEndCoin::Offset);
}

void LevelEndCoin::OnTriggerContact(Collider& other) {
  if (!IsPlayer(other)) return;
  KezMessageBus::Publish(CoinSystemEvents::AddCoin{.coinCount = CoinCount});
  RequestSoftImpact();
  // Counts coins picked up, not their worth in `CoinCount`.
  ++Level::Instance()->LevelCollectCoin;

  // `Offset.z` is subtracted: with an offset of (0, 1, 2), a coin at z 50 plays its effect at z
  // 48.
  World::Spawn(CollectParticle, GetTransform().Position() + Vector3(0, Offset.y, -Offset.z))
      ->Play();
  GetObject().Destroy();
}

}  // namespace Kezmo::Ostrane
