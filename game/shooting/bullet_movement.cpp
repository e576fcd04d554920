/*
 * Moves a shot each frame and then sweeps a sphere along the same direction. A hit spawns the
 * particle, is published with the shot's damage and switches the shot off. The damage is read from
 * UpgradeSystem on the first frame and again on each OnGetDamageValue event.
 */
#include "game/shooting/bullet_movement.h"

#include "game/events.h"
#include "game/gloves/upgrade_system.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/physics/physics.h"
#include "runtime/world/time.h"
#include "runtime/world/world.h"

namespace Kezmo::Ostrane {

using namespace Runtime;

void BulletMovement::Describe(TypeBuilder<BulletMovement>& type) {
  type.Field("MovementDirection", &BulletMovement::MovementDirection);
  type.Field("HitParticle", &BulletMovement::HitParticle);
  type.Field("speed", &BulletMovement::speed);
  type.Field("radius", &BulletMovement::radius);
  type.Field("maxDistance", &BulletMovement::maxDistance);
  type.Field("castOffset", &BulletMovement::castOffset);
  type.Field("interactableMask", &BulletMovement::interactableMask);
}

void BulletMovement::OnFirstFrame() {
  After(0.1f, [this] {
    KezMessageBus::OnEvent<UpgradeSystemEvents::OnGetDamageValue>().Subscribe(
        this, [this] { SetDamage(); });
  });
  // The subscription above begins 0.1 seconds later, so the damage is fetched here for any hit
  // before that.
  SetDamage();
  GetObject().DestroyAfter(DestroyTime);
}

void BulletMovement::OnFrame() {
  const Vector3 direction = MovementDirection->Value();
  // The direction is not normalised, so its length scales the speed: 10 along a direction of
  // length 2 covers 20 units per second.
  GetTransform().MoveBy(speed * Time::Delta() * direction);

  const auto hit =
      Physics::CastSphere(SweepOrigin(), radius, direction, maxDistance, interactableMask);
  if (!hit) return;
  World::Spawn(HitParticle, hit->point)->Play();
  KezMessageBus::Publish(
      CollisionEvents::OnCollisionEnter{.CollisionObject = hit->GetObject(), .Sensity = hitDamage});
  // Without this the shot would fly on and could report a hit again in later frames.
  GetObject().SetActive(false);
}

void BulletMovement::OnDrawDebug() { DebugShapes::Sphere(SweepOrigin(), radius, Colors::kWhite); }

void BulletMovement::SetDamage() { hitDamage = UpgradeSystem::Instance()->GetDamageValue(); }

}  // namespace Kezmo::Ostrane
