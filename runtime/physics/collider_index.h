#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/physics/internal/collision_shape.h"
#include "runtime/physics/internal/dynamics.h"
#include "runtime/world/transform.h"

struct btDbvtNode;

namespace Runtime {

class Body;
class ColliderIndex;

/// Orders colliders as they were made, the same in every run.
int SerialOf(const Collider& collider);

/// A running collider as queries and the simulation see it.
struct ColliderEntry final : TransformWatcher {
  void OnTransformMoved() override;
  /// Brings `body`, `placed` and `bounds` up to date with `source`.
  void Follow(const Collider& source);

  ColliderIndex* index = nullptr;
  Collider* collider = nullptr;
  Ref<Body> body;
  PlacedShape placed;  ///< Without a shape while there is nothing to touch.
  Vector3 scale;       ///< What the shape was made for.
  Bounds bounds;
  btDbvtNode* leaf = nullptr;
  bool isStale = false;

  std::unique_ptr<Solid> fixedSolid;  ///< When it is no trigger and has no body.
  bool hasChangedSinceStep = false;
};

/// Finds colliders by place. Those that moved catch up just before the next search, so a collider
/// that stands still costs nothing.
class ColliderIndex {
 public:
  ColliderIndex();
  ~ColliderIndex();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Refresh();

  /// In the order of adding.
  std::span<const std::unique_ptr<ColliderEntry>> All() const { return entries; }
  /// Those whose bounds meet `region`, oldest collider first. Valid until the next search.
  std::span<ColliderEntry* const> Within(const Bounds& region);

 private:
  friend struct ColliderEntry;
  struct Tree;

  std::unique_ptr<Tree> tree;
  std::vector<std::unique_ptr<ColliderEntry>> entries;
  std::vector<ColliderEntry*> stale;
};

}  // namespace Runtime
