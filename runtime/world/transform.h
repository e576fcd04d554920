#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/base/math.h"
#include "runtime/world/component.h"

namespace Runtime {

/// Hears that a transform's place in the world has changed, by its own doing or an ancestor's.
class TransformWatcher {
 public:
  /// Only for the first change since WorldMatrix was last read. It must not touch any transform.
  virtual void OnTransformMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// Which of its two poses a transform keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. Every object has exactly one. Names
/// without "Local" are in world space.
class Transform final : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Vector3 LocalPosition() const { return localPosition; }
  Quaternion LocalRotation() const { return localRotation; }
  Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vector3 LocalScale() const { return localScale; }

  void SetLocalPosition(Vector3 position) {
    localPosition = position;
    Moved();
  }
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return parent ? Vector3(WorldMatrix()[3]) : localPosition; }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the local scales up to the root. It ignores the skew of turned, uneven parents.
  Vector3 Scale() const;

  void SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
  }
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

  void MoveBy(Vector3 offset) { SetPosition(Position() + offset); }
  /// Points +z at `target`. Nothing changes when it is there already.
  void FaceTowards(Vector3 target, Vector3 up = kUp);

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }

  const Matrix& WorldMatrix() const;
  Vector3 PointToWorld(Vector3 point) const { return WorldMatrix() * Vector4(point, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vector3 PointToLocal(Vector3 point) const;

  /// False for a root.
  Ref<Transform> Parent() const { return parent; }
  /// Makes it the last child of `newParent`, or a root. Throws InvalidOperationError for one of its
  /// own descendants, and between a template and the world.
  void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
  /// Also true for itself.
  bool IsWithin(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws IndexOutOfRangeError.
  Transform& Child(int index) const;
  /// Valid until the hierarchy changes.
  std::span<Transform* const> Children() const { return children; }
  /// By names from here, such as "Arm/Glove" or "../Sibling". False when there is none.
  Ref<Transform> FindByPath(std::string_view path) const;

  /// Where it is drawn, and where cameras see it: a simulated body lags a little behind its last
  /// physics step, and its descendants with it.
  Matrix DrawnMatrix() const;
  Vector3 DrawnPosition() const { return DrawnMatrix()[3]; }
  /// The motion in world space that leads from where it is to where it is drawn.
  void SetDrawingLag(const std::optional<Matrix>& lag);

  void AddWatcher(TransformWatcher& watcher) { watchers.push_back(&watcher); }
  void RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

 private:
  friend class SceneObject;
  friend class World;

  // Whatever is stale has only stale descendants, so there is nobody left to tell.
  void Moved() {
    if (!isStale) MarkStale();
  }
  void MarkStale();
  void Link(Transform* newParent);

  Vector3 localPosition;
  mutable bool isStale = true;
  Transform* parent = nullptr;
  Quaternion localRotation;
  Vector3 localScale{1};
  mutable Matrix worldMatrix;
  std::unique_ptr<Matrix> drawingLag;
  std::vector<Transform*> children;
  std::vector<TransformWatcher*> watchers;
};

}  // namespace Runtime
