/*
 * Builds the Bullet shapes behind the colliders and answers questions about a placed one: its
 * bounds, what touches it, and where a ray or a flying sphere first meets it. Touch tests go
 * through TouchesConvex, which compares two convex shapes directly and takes a surface triangle by
 * triangle. Cast first looks for an overlap at the start, then clips the ray to the padded bounds
 * and sweeps only what is left. Each query works on the shape and its pose alone, without a
 * collision world.
 */
#include "runtime/physics/internal/collision_shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "runtime/physics/internal/bullet_math.h"

namespace Runtime {
namespace {

/// Nothing is thinner than twice this, so a flattened shape still has an inside and an inertia.
constexpr float kThinnest = 0.001f;

bool ConvexTouches(const btConvexShape& first, const btTransform& firstPlace,
                   const btConvexShape& second, const btTransform& secondPlace) {
  // Bullet measures between the shapes without their margins, and a radius is all margin.
  btGjkEpaSolver2::sResults gap;
  const btVector3 guess = firstPlace.getOrigin() - secondPlace.getOrigin();
  // Distance returns false when the shapes overlap even without their margins, which counts as
  // touching. Two spheres of radius 1 with centres 1.5 apart have a gap of 1.5, which is within 1
  // + 1, so they touch.
  return !btGjkEpaSolver2::Distance(&first, firstPlace, &second, secondPlace, guess, gap) ||
         gap.distance <= first.getMargin() + second.getMargin();
}

// Works in the space of the surface, where its corners are given: the triangles stay put and
// `place` is the convex shape's pose among them.
struct TriangleToucher : btTriangleCallback {
  TriangleToucher(const btConvexShape& convex, const btTransform& place)
      : convex(convex), place(place) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would give the triangle a thickness.
    triangle.setMargin(0);
    // The walk over the triangles cannot be stopped from here, but after the first touch the rest
    // cost no more tests.
    touches = touches || ConvexTouches(triangle, btTransform::getIdentity(), convex, place);
  }

  const btConvexShape& convex;
  btTransform place;
  bool touches = false;
};

bool TouchesConvex(const PlacedShape& target, const btConvexShape& convex, const RigidPose& pose) {
  const btCollisionShape& shape = target.shape->Native();
  if (shape.isConvex()) {
    return ConvexTouches(static_cast<const btConvexShape&>(shape), ToBullet(target.pose), convex,
                         ToBullet(pose));
  }

  TriangleToucher toucher(convex, ToBullet(target.pose).inverseTimes(ToBullet(pose)));
  btVector3 min;
  btVector3 max;
  convex.getAabb(toucher.place, min, max);
  // The cast holds because a shape that is not convex can only come from Surface. The box, in the
  // surface's space, limits the walk to triangles near the convex shape.
  static_cast<const btConcaveShape&>(shape).processAllTriangles(&toucher, min, max);
  return toucher.touches;
}

/// A stretch of a ray, by distances from its origin.
struct Stretch {
  float begin = 0;
  float end = 0;
};

// Narrows the stretch to where the ray is between both padded planes of each axis. From 0 along x,
// with bounds from 4 to 6 and a padding of 0.5, {0, 10} becomes {3.5, 6.5}. After a miss, `begin`
// is not below `end`.
Stretch Clip(const Ray& ray, Stretch stretch, const Bounds& bounds, float padding) {
  for (int axis = 0; axis < 3; ++axis) {
    const float low = bounds.min[axis] - padding - ray.origin[axis];
    const float high = bounds.max[axis] + padding - ray.origin[axis];
    const float pace = ray.direction[axis];
    if (pace == 0) {
      // A ray along the planes never crosses them: it is outside all the way, or this axis sets no
      // limit.
      if (low > 0 || high < 0) return {};
      continue;
    }
    // A ray in the negative direction meets the high plane first, hence the min and max of the
    // two.
    stretch.begin = std::max(stretch.begin, std::min(low / pace, high / pace));
    stretch.end = std::min(stretch.end, std::max(low / pace, high / pace));
  }
  return stretch;
}

/// Gives the hit's distance as a share of the way.
std::optional<ShapeHit> Sweep(const PlacedShape& target, Vector3 from, Vector3 to, float radius) {
  btCollisionObject object;
  object.setCollisionShape(&target.shape->Native());
  object.setWorldTransform(ToBullet(target.pose));
  const btTransform start = ToBullet(RigidPose{from});
  const btTransform end = ToBullet(RigidPose{to});
  const auto hitOf = [](const auto& result) -> std::optional<ShapeHit> {
    if (!result.hasHit()) return std::nullopt;
    return ShapeHit{FromBullet(result.m_hitPointWorld),
                    Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
  };

  if (radius == 0) {
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::rayTestSingle(start, end, &object, object.getCollisionShape(),
                                    object.getWorldTransform(), result);
    return hitOf(result);
  }
  const btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, start, end, &object, object.getCollisionShape(),
                                      object.getWorldTransform(), result, 0);
  return hitOf(result);
}

}  // namespace

std::shared_ptr<CollisionShape> CollisionShape::Box(Vector3 size) {
  // A size of (2, 0, 2) gives the halves (1, 0.001, 1).
  const btVector3 halfSize = ToBullet(glm::max(size / 2.0f, kThinnest));
  auto box = std::make_unique<btBoxShape>(halfSize);
  // Bullet's margin would round the edges off.
  box->setMargin(0);
  // The constructor stores the halves less its margin, and adding that back can round them. This
  // has to follow setMargin, which changes the stored halves itself.
  box->setImplicitShapeDimensions(halfSize);
  return std::make_shared<CollisionShape>(std::move(box));
}

std::shared_ptr<CollisionShape> CollisionShape::Sphere(float radius) {
  return std::make_shared<CollisionShape>(
      std::make_unique<btSphereShape>(std::max(radius, kThinnest)));
}

std::shared_ptr<CollisionShape> CollisionShape::Capsule(float radius, float height) {
  if (height <= 2 * radius) return Sphere(radius);
  // Bullet wants the distance between the centres of the two caps: radius 0.5 and height 2 leave
  // 1. At height 1 nothing is left between them, which is why the sphere above takes over.
  return std::make_shared<CollisionShape>(
      std::make_unique<btCapsuleShape>(std::max(radius, kThinnest), height - 2 * radius));
}

std::shared_ptr<CollisionShape> CollisionShape::Hull(std::span<const Vector3> corners) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kThinnest);
  // Passing false puts off the bounds, which are worked out once after the last corner.
  for (const Vector3& corner : corners) hull->addPoint(ToBullet(corner), false);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return std::make_shared<CollisionShape>(std::move(hull));
}

std::shared_ptr<CollisionShape> CollisionShape::Surface(std::span<const Vector3> corners) {
  auto triangles = std::make_unique<btTriangleMesh>();
  // Corners left over after the last full triangle are ignored: five make one triangle. Adding to
  // the index, not subtracting from the size, keeps an empty span from wrapping around.
  for (std::size_t index = 0; index + 2 < corners.size(); index += 3) {
    triangles->addTriangle(ToBullet(corners[index]), ToBullet(corners[index + 1]),
                           ToBullet(corners[index + 2]));
  }
  auto shape = std::make_shared<CollisionShape>(
      std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true));
  // The Bullet shape only points to the triangles, so they have to live as long as it does. Being
  // declared before `native`, they are destroyed after it.
  shape->triangles = std::move(triangles);
  return shape;
}

CollisionShape::CollisionShape(std::unique_ptr<btCollisionShape> native)
    : native(std::move(native)) {}
CollisionShape::~CollisionShape() = default;

Bounds PlacedShape::GetBounds() const {
  btVector3 min;
  btVector3 max;
  shape->Native().getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool PlacedShape::TouchesSphere(Vector3 center, float radius) const {
  return TouchesConvex(*this, btSphereShape(radius), {center});
}

bool PlacedShape::Touches(const PlacedShape& convex, Vector3 offset) const {
  // The cast is unchecked, so `convex` must not hold a Surface. The target may be of either kind.
  return TouchesConvex(*this, static_cast<const btConvexShape&>(convex.shape->Native()),
                       {convex.pose.position + offset, convex.pose.rotation});
}

std::optional<ShapeHit> PlacedShape::Cast(const Ray& ray, float radius, float reach) const {
  // Bullet's sweep can miss a shape that it starts in.
  if (radius > 0 && TouchesSphere(ray.origin, radius)) return ShapeHit{ray.origin, -ray.direction};

  // It also loses precision over a long way, so it only gets the stretch near this shape.
  const auto [begin, end] = Clip(ray, {0, reach}, GetBounds(), radius + 0.1f);
  if (begin >= end) return std::nullopt;
  std::optional<ShapeHit> hit =
      Sweep(*this, ray.origin + ray.direction * begin, ray.origin + ray.direction * end, radius);
  // Turns the share of the clipped stretch back into a distance from the ray's origin: halfway
  // from 3.5 to 6.5 is 5.
  if (hit) hit->distance = glm::mix(begin, end, hit->distance);
  return hit;
}

}  // namespace Runtime
