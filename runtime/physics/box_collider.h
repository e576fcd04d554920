#pragma once

#include "runtime/physics/collider.h"

namespace Runtime {

class BoxCollider final : public PrimitiveCollider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 Size() const { return size; }
  /// Throws ArgumentOutOfRangeError for a side that is negative or no number.
  void SetSize(Vector3 newSize);

 private:
  std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

  Vector3 size{1};
};

}  // namespace Runtime
