#pragma once

#include "framework/core/extensions/kez_visibility_condition.h"
#include "runtime/base/sequence.h"
#include "runtime/world/scene_object.h"

/// Whatever changes a transform returns it, for chaining. A missing one throws NullReferenceError.
namespace Kezmo::Extensions::KezTransformExt {

using TransformRef = Runtime::Ref<Runtime::Transform>;

/// In sibling order. With `isAll`, each child is followed by its own descendants.
Runtime::Sequence<TransformRef> GetChildren(TransformRef src, bool isAll = true);
/// From the parent up to the root.
Runtime::Sequence<TransformRef> GetParents(TransformRef src);

TransformRef ResetLocalPosition(TransformRef src);
TransformRef ResetLocalRotation(TransformRef src);
TransformRef ResetLocalScale(TransformRef src);
TransformRef ResetPosition(TransformRef src);
TransformRef ResetRotation(TransformRef src);
/// The position in the world, but the local rotation and scale.
TransformRef ResetTransform(TransformRef src);

// Of the position in the world. The x and y of a Vector2 go to the two named axes, in that order.
TransformRef SetPositionX(TransformRef src, float x);
TransformRef SetPositionY(TransformRef src, float y);
TransformRef SetPositionZ(TransformRef src, float z);
TransformRef SetPositionXY(TransformRef src, float x, float y);
TransformRef SetPositionXY(TransformRef src, Runtime::Vector2 xy);
TransformRef SetPositionXZ(TransformRef src, float x, float z);
TransformRef SetPositionXZ(TransformRef src, Runtime::Vector2 xz);
TransformRef SetPositionYZ(TransformRef src, float y, float z);
TransformRef SetPositionYZ(TransformRef src, Runtime::Vector2 yz);

TransformRef IncreasePositionX(TransformRef src, float x);
TransformRef IncreasePositionY(TransformRef src, float y);
TransformRef IncreasePositionZ(TransformRef src, float z);
TransformRef IncreasePositionXY(TransformRef src, float x, float y);
TransformRef IncreasePositionXY(TransformRef src, Runtime::Vector2 xy);
TransformRef IncreasePositionXZ(TransformRef src, float x, float z);
TransformRef IncreasePositionXZ(TransformRef src, Runtime::Vector2 xz);
TransformRef IncreasePositionYZ(TransformRef src, float y, float z);
TransformRef IncreasePositionYZ(TransformRef src, Runtime::Vector2 yz);

TransformRef DecreasePositionX(TransformRef src, float x);
TransformRef DecreasePositionY(TransformRef src, float y);
TransformRef DecreasePositionZ(TransformRef src, float z);
TransformRef DecreasePositionXY(TransformRef src, float x, float y);
TransformRef DecreasePositionXY(TransformRef src, Runtime::Vector2 xy);
TransformRef DecreasePositionXZ(TransformRef src, float x, float z);
TransformRef DecreasePositionXZ(TransformRef src, Runtime::Vector2 xz);
TransformRef DecreasePositionYZ(TransformRef src, float y, float z);
TransformRef DecreasePositionYZ(TransformRef src, Runtime::Vector2 yz);

/// As in KezSceneObjectExt, for the transform's object.
bool ChangeVisibilityByCondition(TransformRef src, IKezVisibilityCondition condition, bool value,
                                 Runtime::Ref<Runtime::SceneObject> reference = nullptr);

/// `src` itself or its nearest ancestor with another local scale. False when there is none.
TransformRef GetFirstParentHasDifferentLocalScale(
    TransformRef src, Runtime::Vector3 localScale = Runtime::Vector3(1));

/// The mean world position of any range of transforms. Not a number when it is empty.
Runtime::Vector3 GetCenterPosition(auto&& transforms) {
  Runtime::Vector3 sum;
  float count = 0;
  for (const auto& transform : transforms) {
    sum += transform->Position();
    ++count;
  }
  return sum / count;
}

/// The reciprocal of the local scale, axis by axis.
Runtime::Vector3 Invert(TransformRef transform);

/// Turns it upright towards a point in the world, by the share `damp` of the way. A point straight
/// above or below changes nothing.
void LookAtY(TransformRef transform, Runtime::Vector3 target, float damp = 1);

}  // namespace Kezmo::Extensions::KezTransformExt
