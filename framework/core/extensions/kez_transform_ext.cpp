/*
 * Walks the transform hierarchy and edits transforms in chainable steps. The functions that set or
 * shift a world position share one path: they read the present position, let a KezVector3Ext
 * helper make the new vector, and write it back through Place, which returns the transform.
 * Hierarchy queries gather their results into a vector inside a Sequence. The scale search and
 * LookAtY share one threshold below which a difference counts as zero.
 */
#include "framework/core/extensions/kez_transform_ext.h"

#include <algorithm>
#include <vector>

#include "framework/core/extensions/kez_scene_object_ext.h"
#include "framework/core/extensions/kez_vector3_ext.h"

namespace Kezmo::Extensions::KezTransformExt {

using namespace Runtime;
using namespace KezVector3Ext;

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kNegligibleSquaredLength = 1e-10f;

TransformRef Place(TransformRef src, Vector3 position) {
  src->SetPosition(position);
  return src;
}

// Depth first: for children A and B, where A has a child C, the order is A, C, B, or just A, B
// without isAll. The parent itself is not added.
void AppendChildren(const Transform& parent, bool isAll, std::vector<TransformRef>& found) {
  for (const Transform* child : parent.Children()) {
    found.emplace_back(child);
    if (isAll) AppendChildren(*child, isAll, found);
  }
}

}  // namespace

// The lambda captures copies, so it does not depend on this call's parameters staying alive.
Sequence<TransformRef> GetChildren(TransformRef src, bool isAll) {
  return Sequence<TransformRef>::Gathered([src, isAll] {
    std::vector<TransformRef> children;
    AppendChildren(*src, isAll, children);
    return children;
  });
}

Sequence<TransformRef> GetParents(TransformRef src) {
  return Sequence<TransformRef>::Gathered([src] {
    std::vector<TransformRef> parents;
    // Starts at the parent, so src is left out and a root gives an empty list.
    for (TransformRef next = src->Parent(); next; next = next->Parent()) parents.push_back(next);
    return parents;
  });
}

TransformRef ResetLocalPosition(TransformRef src) {
  src->SetLocalPosition({});
  return src;
}

TransformRef ResetLocalRotation(TransformRef src) {
  src->SetLocalRotation({});
  return src;
}

TransformRef ResetLocalScale(TransformRef src) {
  // A scale is neutral at 1, not at 0, which would flatten the object.
  src->SetLocalScale(Vector3(1));
  return src;
}

TransformRef ResetPosition(TransformRef src) { return Place(src, {}); }

TransformRef ResetRotation(TransformRef src) {
  src->SetRotation({});
  return src;
}

TransformRef ResetTransform(TransformRef src) {
  // The innermost call runs first. Turning or scaling a transform about its own origin does not
  // move that origin, so the position set first still holds.
  return ResetLocalScale(ResetLocalRotation(ResetPosition(src)));
}

// The whole vector is read and written back, because a position is set as one value; the axes that
// are not named keep their present value.
TransformRef SetPositionX(TransformRef src, float x) {
  return Place(src, SetX(src->Position(), x));
}

TransformRef SetPositionY(TransformRef src, float y) {
  return Place(src, SetY(src->Position(), y));
}

TransformRef SetPositionZ(TransformRef src, float z) {
  return Place(src, SetZ(src->Position(), z));
}

TransformRef SetPositionXY(TransformRef src, float x, float y) {
  return Place(src, SetXY(src->Position(), x, y));
}

TransformRef SetPositionXY(TransformRef src, Vector2 xy) {
  return Place(src, SetXY(src->Position(), xy));
}

TransformRef SetPositionXZ(TransformRef src, float x, float z) {
  return Place(src, SetXZ(src->Position(), x, z));
}

TransformRef SetPositionXZ(TransformRef src, Vector2 xz) {
  return Place(src, SetXZ(src->Position(), xz));
}

TransformRef SetPositionYZ(TransformRef src, float y, float z) {
  return Place(src, SetYZ(src->Position(), y, z));
}

TransformRef SetPositionYZ(TransformRef src, Vector2 yz) {
  return Place(src, SetYZ(src->Position(), yz));
}

// The position is read afresh at each call, so chained calls build on one another.
TransformRef IncreasePositionX(TransformRef src, float x) {
  return Place(src, IncreaseX(src->Position(), x));
}

TransformRef IncreasePositionY(TransformRef src, float y) {
  return Place(src, IncreaseY(src->Position(), y));
}

TransformRef IncreasePositionZ(TransformRef src, float z) {
  return Place(src, IncreaseZ(src->Position(), z));
}

TransformRef IncreasePositionXY(TransformRef src, float x, float y) {
  return Place(src, IncreaseXY(src->Position(), x, y));
}

TransformRef IncreasePositionXY(TransformRef src, Vector2 xy) {
  return Place(src, IncreaseXY(src->Position(), xy));
}

TransformRef IncreasePositionXZ(TransformRef src, float x, float z) {
  return Place(src, IncreaseXZ(src->Position(), x, z));
}

TransformRef IncreasePositionXZ(TransformRef src, Vector2 xz) {
  return Place(src, IncreaseXZ(src->Position(), xz));
}

TransformRef IncreasePositionYZ(TransformRef src, float y, float z) {
  return Place(src, IncreaseYZ(src->Position(), y, z));
}

TransformRef IncreasePositionYZ(TransformRef src, Vector2 yz) {
  return Place(src, IncreaseYZ(src->Position(), yz));
}

TransformRef DecreasePositionX(TransformRef src, float x) {
  return Place(src, DecreaseX(src->Position(), x));
}

TransformRef DecreasePositionY(TransformRef src, float y) {
  return Place(src, DecreaseY(src->Position(), y));
}

TransformRef DecreasePositionZ(TransformRef src, float z) {
  return Place(src, DecreaseZ(src->Position(), z));
}

TransformRef DecreasePositionXY(TransformRef src, float x, float y) {
  return Place(src, DecreaseXY(src->Position(), x, y));
}

TransformRef DecreasePositionXY(TransformRef src, Vector2 xy) {
  return Place(src, DecreaseXY(src->Position(), xy));
}

TransformRef DecreasePositionXZ(TransformRef src, float x, float z) {
  return Place(src, DecreaseXZ(src->Position(), x, z));
}

TransformRef DecreasePositionXZ(TransformRef src, Vector2 xz) {
  return Place(src, DecreaseXZ(src->Position(), xz));
}

TransformRef DecreasePositionYZ(TransformRef src, float y, float z) {
  return Place(src, DecreaseYZ(src->Position(), y, z));
}

TransformRef DecreasePositionYZ(TransformRef src, Vector2 yz) {
  return Place(src, DecreaseYZ(src->Position(), yz));
}

bool ChangeVisibilityByCondition(TransformRef src, IKezVisibilityCondition condition, bool value,
                                 Ref<SceneObject> reference) {
  // The callee accepts a missing object, but src is dereferenced before that, so it must be
  // present here.
  return KezSceneObjectExt::ChangeVisibilityByCondition(src->GetObject(), condition, value,
                                                        reference);
}

TransformRef GetFirstParentHasDifferentLocalScale(TransformRef src, Vector3 localScale) {
  do {
    // The tolerance absorbs rounding: scales that differ by 0.000001 on one axis count as equal,
    // while a difference of 0.001 ends the search.
    if (SquaredLength(src->LocalScale() - localScale) >= kNegligibleSquaredLength) break;
    // Past the root this becomes empty, which ends the loop and is then the result.
    src = src->Parent();
  } while (src);
  return src;
}

// A scale of (2, 4, 1) gives (0.5, 0.25, 1), and a zero axis gives infinity.
Vector3 Invert(TransformRef transform) { return 1.0f / transform->LocalScale(); }

void LookAtY(TransformRef transform, Vector3 target, float damp) {
  // Without the height difference the turn stays level: from the origin, a target at (3, 5, 4)
  // gives the direction (3, 0, 4).
  const Vector3 direction = ResetY(target - transform->Position());
  // A direction of almost no length has no heading to turn to.
  if (SquaredLength(direction) < kNegligibleSquaredLength) return;
  // The clamp keeps the turn between the present rotation and the goal, so a damp of 1.5 acts as
  // 1. Below 1, an existing tilt is only partly removed.
  transform->SetRotation(
      glm::slerp(transform->Rotation(), LookingAlong(direction), std::clamp(damp, 0.0f, 1.0f)));
}

}  // namespace Kezmo::Extensions::KezTransformExt
