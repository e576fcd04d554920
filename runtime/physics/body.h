#pragma once

#include <memory>

#include "runtime/base/math.h"
#include "runtime/reflect/enums.h"
#include "runtime/world/component.h"

namespace Runtime {

class Solid;
struct BodyMotion;

/// The world axes that the simulation leaves alone. In content: "Rotation, PositionY".
enum class BodyConstraints {
  None = 0,
  RotationX = 1,
  RotationY = 2,
  RotationZ = 4,
  Rotation = 7,
  PositionX = 8,
  PositionY = 16,
  PositionZ = 32,
  All = -1,
};

template <>
inline constexpr bool kIsFlags<BodyConstraints> = true;

/// Moves its object in each physics step, as one piece with the colliders on it and below it.
/// Writing the transform moves the body too. It is drawn between its last two steps.
///
/// Whatever is handed a value that is not finite throws ArgumentOutOfRangeError and changes
/// nothing.
class Body final : public Component {
 public:
  static void Describe(TypeBuilder<Body>& type);

  Body();
  ~Body() override;

  bool usesGravity = true;
  BodyConstraints constraints = BodyConstraints::None;

  float Mass() const { return mass; }
  /// Throws ArgumentOutOfRangeError unless it is above 0.
  void SetMass(float newMass);

  /// A kinematic body pushes others, but only MoveTo and its transform move it.
  void SetKinematic(bool kinematic) { isKinematic = kinematic; }

  Vector3 Position() const;
  /// The next step covers the way from here to `position`, on top of what the velocity adds.
  void MoveTo(Vector3 position);

  Vector3 Velocity() const { return velocity; }
  void SetVelocity(Vector3 newVelocity);
  /// In degrees per second, about its own direction.
  Vector3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vector3 newVelocity);

  /// These three change the velocity at once, unless the body is kinematic.
  void AddVelocity(Vector3 change);
  void AddImpulse(Vector3 impulse) { AddVelocity(impulse / mass); }
  /// Away from a point `lift` below `center`, fading from `impulse` to nothing at `radius`.
  void AddExplosionImpulse(float impulse, Vector3 center, float radius, float lift = 0);

  /// How far the last step carried it.
  Vector3 Travel() const { return travel; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  void ReshapeColliders() const;
  BodyMotion BeginStep();
  void EndStep(const BodyMotion& before, const BodyMotion& after);
  /// Draws it `progress` of the way through its last step.
  void Interpolate(float progress);

  float mass = 1;
  bool isKinematic = false;
  Vector3 velocity;
  Vector3 angularVelocity;
  Vector3 pendingMove;

  Vector3 travel;
  Quaternion turn;
  Vector3 knownPosition;  ///< Differs from the transform's once somebody has written that.
  std::unique_ptr<Solid> solid;
};

}  // namespace Runtime
