#pragma once

#include <LinearMath/btTransform.h>

#include "runtime/physics/internal/collision_shape.h"

// Bullet's sums hold in either handedness, so values cross over as they are.
namespace Runtime {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

inline btTransform ToBullet(const RigidPose& pose) {
  const Quaternion& rotation = pose.rotation;
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline Quaternion FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Runtime
