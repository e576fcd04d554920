#pragma once

#include "runtime/physics/collider.h"

namespace Runtime {

/// Under an uneven scale it stays round, and follows the largest factor.
class SphereCollider final : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  float Radius() const { return radius; }
  /// Throws ArgumentOutOfRangeError when it is negative or no number.
  void SetRadius(float newRadius);

 private:
  std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

  float radius = 0.5f;
};

}  // namespace Runtime
