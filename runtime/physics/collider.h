#pragma once

#include <memory>

#include "runtime/base/math.h"
#include "runtime/world/component.h"

namespace Runtime {

class Body;
class CollisionShape;
struct ColliderEntry;

/// Gives its object a shape, which follows the transform through any scale, mirrored or uneven.
/// Scaled to nothing, it touches nothing.
///
/// A trigger contact needs a trigger on one side and a Body on either. It goes once per entry to
/// the objects of both colliders and of their bodies, the trigger's side first.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// A trigger reports what enters it, and neither stops nor pushes anything.
  bool isTrigger = false;

  /// Also while it is switched off.
  Bounds WorldBounds() const;
  /// The nearest enabled Body on its object or above. False for a fixed collider.
  Ref<Body> GetBody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// For setters to call.
  void Reshape();

 private:
  friend class Body;
  friend class ColliderIndex;
  friend struct ColliderEntry;

  virtual Vector3 LocalCenter() const = 0;
  /// Around the centre, in world units. Null when there is nothing to touch.
  virtual std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const = 0;

  ColliderEntry* entry = nullptr;  ///< Only while it is running.
};

/// A collider that a few numbers describe, around a centre in its object's space.
class PrimitiveCollider : public Collider {
 public:
  static void Describe(TypeBuilder<PrimitiveCollider>& type);

  Vector3 Center() const { return center; }
  void SetCenter(Vector3 newCenter);

 private:
  Vector3 LocalCenter() const override { return center; }

  Vector3 center;
};

}  // namespace Runtime
