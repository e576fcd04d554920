/*
 * Blows a rope apart in one call: its collider goes off, its segments are released and pushed
 * outwards, and the visible rope shrinks to nothing.
 */
#include "game/obstacles/rope.h"

#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collider.h"

namespace Kezmo::APP_NAME {

using namespace Runtime;

void Rope::Describe(TypeBuilder<Rope>& type) {
  type.Field("isDetached", &Rope::isDetached);
  type.Field("snapFX", &Rope::snapFX);
  type.Field("lineBodies", &Rope::lineBodies);
  type.Field("ropeTransform", &Rope::ropeTransform);
  type.Field("mCollider", &Rope::mCollider);
  type.Field("midPoint", &Rope::midPoint);
}

void Rope::Detach() {
  isDetached = true;
  mCollider->SetEnabled(false);
  // The centre is read first, because the object that marks it is destroyed next.
  const Vector3 center = midPoint->GetTransform().Position();
  midPoint->Destroy();

  for (const Ref<Body>& segment : lineBodies) {
    // A kinematic body does not respond to impulses, so it has to be released before the push.
    segment->SetKinematic(false);
    segment->AddExplosionImpulse(/*impulse=*/10, center, /*radius=*/7, /*lift=*/0.1f);
  }
  Animate(ropeTransform).Scale(0, 0.3f);
}

}  // namespace Kezmo::APP_NAME
