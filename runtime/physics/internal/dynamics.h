#pragma once

#include <memory>
#include <vector>

#include "runtime/physics/internal/collision_shape.h"

class btCompoundShape;
class btRigidBody;

namespace Runtime {

/// All that the solver knows of a body at one end of a step.
struct BodyMotion {
  RigidPose pose;
  Vector3 move;    ///< Covered whatever is in the way.
  float mass = 0;  ///< 0 for what nothing can push.
  Vector3 velocity;
  Vector3 spin;  ///< Radians per second.
  Vector3 gravity;
  Vector3 movableAxes;  ///< 1 or 0 each.
  Vector3 turnableAxes;
};

/// Bullet's world, in which solids fall and push each other.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step(float seconds);

 private:
  friend class Solid;
  struct Parts;

  std::unique_ptr<Parts> parts;
};

/// One rigid thing in that world: a body with its solid colliders, or a fixed collider. It is told
/// everything anew before a step, so the scene stays the only truth.
class Solid {
 public:
  explicit Solid(Dynamics& dynamics);
  ~Solid();

  void AddPart(const PlacedShape& part) { parts.push_back(part); }
  /// Makes it the parts that were added since the last call, in that state.
  void Prepare(const BodyMotion& motion);
  /// Takes it out of the world until the next Prepare.
  void Withdraw();

  /// What Prepare was given, and what the step has made of it.
  const BodyMotion& Before() const { return before; }
  BodyMotion After() const;

 private:
  void ArrangeParts();
  void SetMass();

  Dynamics& dynamics;
  std::vector<PlacedShape> parts;
  std::vector<std::shared_ptr<CollisionShape>> shapes;  ///< Keeps the compound's children alive.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  BodyMotion before;
  Vector3 centerOfMass;  ///< In the world, at the start of the step.
};

}  // namespace Runtime
