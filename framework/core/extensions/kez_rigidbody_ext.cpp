/*
 * Launches a body at a target, stops it or freezes it.
 */
#include "framework/core/extensions/kez_rigidbody_ext.h"

#include <cmath>

#include "runtime/base/errors.h"
#include "runtime/physics/physics.h"

namespace Kezmo::Extensions::KezRigidbodyExt {

using namespace Runtime;

void ThrowAt(Ref<Body> body, Vector3 target, float angle) {
  const Vector3 offset = target - body->Position();
  const float distance = glm::length(Vector2(offset.x, offset.z));
  const float slope = std::tan(glm::radians(angle));
  const float sine = std::sin(2 * glm::radians(angle));
  const float gravity = glm::length(Physics::Gravity());
  // For a target at the same height this is the projectile range formula solved for speed: 10 away
  // at 45 degrees under a gravity of 10 needs the root of 100, so 10.
  const float speed = std::sqrt((distance + offset.y / slope) * gravity / sine);
  // Straight up, rounding leaves the sine a hair off the 0 that it should be.
  if (!std::isfinite(speed) || std::abs(sine) < 1e-6f) {
    throw ArgumentError("angle", "No throw at this angle reaches the target");
  }
  // The vector climbs by the slope over the horizontal distance, so the target's height affects
  // the speed but not the angle.
  body->AddVelocity(speed * Normalized({offset.x, distance * slope, offset.z}));
}

void ResetVelocity(Ref<Body> rigidbody) {
  rigidbody->SetVelocity({});
  rigidbody->SetAngularVelocity({});
}

void Lock(Ref<Body> rigidbody) { rigidbody->constraints = BodyConstraints::All; }

}  // namespace Kezmo::Extensions::KezRigidbodyExt
