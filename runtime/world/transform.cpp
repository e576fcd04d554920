/*
 * Keeps poses as local values and works out the world pose on demand. A setter marks the transform
 * and its descendants stale, and the next WorldMatrix call rebuilds the matrix from the ancestors
 * down. Rotation and Scale skip the matrix and multiply up the parent chain. SetParent leaves the
 * relinking to World::Reparent, which calls Link, so that the list of roots changes with it.
 */
#include "runtime/world/transform.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/base/errors.h"
#include "runtime/world/world.h"

namespace Runtime {
namespace {

// Gives 0 instead of infinity or NaN on an axis without extent: (6, 4, 5) by (2, 0, 1) becomes (3,
// 0, 5).
Vector3 DivideOrZero(Vector3 vector, Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
  }
  return vector;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
  type.Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
  type.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // SetRotation and PointToLocal use the conjugate as the inverse, which holds for unit length
  // only.
  localRotation = glm::normalize(rotation);
  Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale = scale;
  Moved();
}

Quaternion Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::FaceTowards(Vector3 target, Vector3 up) {
  const Vector3 direction = Normalized(target - Position());
  if (direction != Vector3()) SetRotation(LookingAlong(direction, up));
}

const Matrix& Transform::WorldMatrix() const {
  if (isStale) {
    Matrix local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vector4(localPosition, 1);
    // The parent's call ends its own staleness too. Were it left stale, its next Moved would stop
    // early and not reach this one.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    isStale = false;
  }
  return worldMatrix;
}

Vector3 Transform::PointToLocal(Vector3 point) const {
  // Undoes the ancestors first, then its own offset, turn and scale. Under a parent at x = 10,
  // with offset 1, scale 2 and no turns, x = 15 becomes 5, then 4, then 2.
  if (parent) point = parent->PointToLocal(point);
  return DivideOrZero(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
  Transform* next = newParent.Get();
  if (next == parent) return;
  // A loop would leave the walks along the parents without an end.
  if (next && next->IsWithin(*this)) {
    throw InvalidOperationError(LogName() + " can't be a child of itself or of a descendant");
  }
  if (GetObject().IsTemplate() || (next && next->GetObject().IsTemplate())) {
    throw InvalidOperationError("A template can't be changed: " + LogName());
  }

  // Read before the move, as all three depend on the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = Scale();
  World::Reparent(GetObject(), next);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
  }
  GetObject().UpdateActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw IndexOutOfRangeError(fmt::format("{} has no child {}", LogName(), index));
  }
  return *children[index];
}

Ref<Transform> Transform::FindByPath(std::string_view path) const {
  const Transform* found = this;
  while (found && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // For "Arm/Glove" this drops 4 characters, then 5: the last name has no slash behind it, hence
    // the minimum.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name == "..") {
      found = found->parent;
    } else if (name != ".") {
      const auto child = std::ranges::find_if(
          found->children, [name](Transform* each) { return each->GetObject().Name() == name; });
      found = child == found->children.end() ? nullptr : *child;
    }
  }
  return found;
}

Matrix Transform::DrawnMatrix() const {
  for (const Transform* holder = this; holder; holder = holder->parent) {
    // The lag is a motion in world space, so it goes on the left. The nearest one wins; lags
    // further up aren't added.
    if (holder->drawingLag) return *holder->drawingLag * WorldMatrix();
  }
  return WorldMatrix();
}

void Transform::SetDrawingLag(const std::optional<Matrix>& lag) {
  if (!lag) return drawingLag.reset();
  if (!drawingLag) drawingLag = std::make_unique<Matrix>();
  *drawingLag = *lag;
}

void Transform::MarkStale() {
  isStale = true;
  for (TransformWatcher* watcher : watchers) watcher->OnTransformMoved();
  for (Transform* child : children) child->Moved();
}

void Transform::Link(Transform* newParent) {
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  Moved();
}

}  // namespace Runtime
