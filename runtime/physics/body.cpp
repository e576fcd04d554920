/*
 * Carries a body's state between its component and the physics step. BeginStep() hands over pose,
 * velocities and the pending move, EndStep() writes the result back and remembers how far the step
 * went, and Interpolate() draws the object up to that much behind its true place. Angular velocity
 * is in degrees here and in radians in a BodyMotion. Enabling and disabling join and leave the
 * run's Simulation.
 */
#include "runtime/physics/body.h"

#include <utility>

#include "runtime/physics/collider.h"
#include "runtime/physics/internal/limits.h"
#include "runtime/physics/physics.h"
#include "runtime/physics/simulation.h"
#include "runtime/world/scene_object.h"

namespace Runtime {
namespace {

/// 1 for each of the three axes from `x` on that is free, 0 for a frozen one.
Vector3 FreeAxes(BodyConstraints constraints, BodyConstraints x) {
  const int frozen = static_cast<int>(constraints);
  const int bit = static_cast<int>(x);
  // Relies on y and z having the next two bits after x: when x is 1 and the constraints are 5, the
  // result is (0, 1, 0).
  return {(frozen & bit) == 0, (frozen & bit << 1) == 0, (frozen & bit << 2) == 0};
}

}  // namespace

void Body::Describe(TypeBuilder<Body>& type) {
  type.Property("mass", &Body::Mass, &Body::SetMass);
  type.Field("usesGravity", &Body::usesGravity);
  type.Field("isKinematic", &Body::isKinematic);
  type.Field("constraints", &Body::constraints);
  type.Property("velocity", &Body::Velocity, &Body::SetVelocity);
  type.Property("angularVelocity", &Body::AngularVelocity, &Body::SetAngularVelocity);
}

Body::Body() = default;
Body::~Body() = default;

void Body::SetMass(float newMass) {
  // Negated so that NaN fails too.
  if (!(newMass > 0 && newMass <= kLargestValue)) {
    throw ArgumentOutOfRangeError("mass", "A mass must be a finite number above 0");
  }
  mass = newMass;
}

Vector3 Body::Position() const { return GetTransform().Position(); }

void Body::MoveTo(Vector3 position) {
  // Kept as an offset, so a later write to the position before the step shifts the target with it.
  // A second call replaces the first.
  pendingMove = CheckedVector(position - Position(), "position");
}

void Body::SetVelocity(Vector3 newVelocity) { velocity = CheckedVector(newVelocity, "velocity"); }

void Body::SetAngularVelocity(Vector3 newVelocity) {
  angularVelocity = CheckedVector(newVelocity, "angularVelocity");
}

void Body::AddVelocity(Vector3 change) {
  if (!isKinematic) SetVelocity(velocity + change);
}

void Body::AddExplosionImpulse(float impulse, Vector3 center, float radius, float lift) {
  const Vector3 offset = Position() - CheckedVector(center, "center");
  // This also turns away a radius of 0 before the division below. Within a radius of 10, a
  // distance of 4 leaves 0.6 of the impulse.
  if (glm::length(offset) >= CheckedLength(radius, "radius")) return;
  AddImpulse(Normalized(offset + kUp * lift) * impulse * (1 - glm::length(offset) / radius));
}

void Body::OnEnable() {
  Run::Get<Simulation>().Add(*this);
  ReshapeColliders();
}

void Body::OnDisable() {
  Run::Get<Simulation>().Remove(*this);
  ReshapeColliders();
  pendingMove = travel = {};
  turn = {};
  GetTransform().SetDrawingLag(std::nullopt);
}

void Body::ReshapeColliders() const {
  for (const Ref<Collider>& collider : GetObject().FindAllInChildren<Collider>()) {
    collider->Reshape();
  }
}

BodyMotion Body::BeginStep() {
  const Vector3 movable = FreeAxes(constraints, BodyConstraints::PositionX);
  const Vector3 turnable = FreeAxes(constraints, BodyConstraints::RotationX);
  return {
      .pose = {Position(), GetTransform().Rotation()},
      .move = std::exchange(pendingMove, {}),
      .mass = isKinematic ? 0 : mass,
      .velocity = velocity * movable,
      .spin = glm::radians(angularVelocity) * turnable,
      .gravity = usesGravity ? Physics::Gravity() : Vector3(),
      .movableAxes = movable,
      .turnableAxes = turnable,
  };
}

void Body::EndStep(const BodyMotion& before, const BodyMotion& after) {
  Transform& transform = GetTransform();
  travel = after.pose.position - before.pose.position;
  turn = {};
  if (isKinematic) {
    if (travel != Vector3()) transform.MoveBy(travel);
  } else {
    velocity = after.velocity;
    angularVelocity = glm::degrees(after.spin);
    if (after.pose.position != Position()) transform.SetPosition(after.pose.position);
    if (after.pose.rotation != before.pose.rotation) {
      // The turn that leads from the old rotation to the new one; its conjugate undoes it when
      // drawing.
      turn = after.pose.rotation * glm::conjugate(before.pose.rotation);
      transform.SetRotation(after.pose.rotation);
    }
  }
  knownPosition = Position();
}

void Body::Interpolate(float progress) {
  // A write against the step's travel, such as a clamp, takes that much of it back. Any other write
  // shifts the whole step, so a jump is never drawn as a glide.
  const Vector3 position = Position();
  const Vector3 written = position - std::exchange(knownPosition, position);
  // With a travel of 3 along x, a write of -1 leaves 2, one of -5 leaves 0 and one of +4 leaves 3.
  travel = IsInRange(written)
               ? glm::clamp(travel + written, glm::min(travel, 0.0f), glm::max(travel, 0.0f))
               : Vector3();
  if (travel == Vector3() && turn == Quaternion()) {
    return GetTransform().SetDrawingLag(std::nullopt);
  }

  // At progress 0 this undoes the whole turn, at 1 none of it.
  const Quaternion turnBack = glm::slerp(glm::conjugate(turn), Quaternion(), progress);
  Matrix lag = glm::mat4_cast(turnBack);
  // The first two terms make it turn about the position and not the world's origin. With a travel
  // of 4 and a progress of 0.25, the object is drawn 3 behind.
  lag[3] = Vector4(position - turnBack * position - travel * (1 - progress), 1);
  GetTransform().SetDrawingLag(lag);
}

}  // namespace Runtime
