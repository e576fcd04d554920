#pragma once

#include "runtime/physics/collider.h"

namespace Runtime {

/// Stands along its object's y axis. Its radius follows the larger of the x and z scales.
class CapsuleCollider final : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  float Radius() const { return radius; }
  /// From tip to tip.
  float Height() const { return height; }
  /// Both throw ArgumentOutOfRangeError for a length that is negative or no number.
  void SetRadius(float newRadius);
  void SetHeight(float newHeight);

 private:
  std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

  float radius = 0.5f;
  float height = 2;
};

}  // namespace Runtime
