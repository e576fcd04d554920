#pragma once

#include <memory>
#include <optional>
#include <span>

#include "runtime/base/math.h"

class btCollisionShape;
class btStridingMeshInterface;

namespace Runtime {

struct RigidPose {
  Vector3 position;
  Quaternion rotation;
};

/// A form at its final size. It never changes: a collider that does makes another.
class CollisionShape {
 public:
  static std::shared_ptr<CollisionShape> Box(Vector3 size);
  static std::shared_ptr<CollisionShape> Sphere(float radius);
  static std::shared_ptr<CollisionShape> Capsule(float radius, float height);
  /// The smallest convex form around the corners of some triangles.
  static std::shared_ptr<CollisionShape> Hull(std::span<const Vector3> corners);
  /// Triangles, three corners each, with nothing behind them. The only form that is not convex.
  static std::shared_ptr<CollisionShape> Surface(std::span<const Vector3> corners);

  explicit CollisionShape(std::unique_ptr<btCollisionShape> native);
  ~CollisionShape();

  btCollisionShape& Native() const { return *native; }

 private:
  std::unique_ptr<btStridingMeshInterface> triangles;
  std::unique_ptr<btCollisionShape> native;
};

struct ShapeHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// A shape somewhere in the world.
struct PlacedShape {
  std::shared_ptr<CollisionShape> shape;
  RigidPose pose;

  Bounds GetBounds() const;
  bool TouchesSphere(Vector3 center, float radius) const;
  /// Whether it touches `convex` once that is moved by `offset`.
  bool Touches(const PlacedShape& convex, Vector3 offset) const;
  /// Where a sphere that flies along `ray` first meets it; a radius of 0 makes that a plain ray.
  std::optional<ShapeHit> Cast(const Ray& ray, float radius, float reach) const;
};

}  // namespace Runtime
