/*
 * Keeps a Bullet tree of the bounds of running colliders in step with their transforms, and
 * searches it by region. A move only puts the entry on the stale list; Refresh later has each
 * listed entry follow its collider and files the new bounds in the tree. Within refreshes by
 * itself, but whoever reads the entries through All has to call Refresh first.
 */
#include "runtime/physics/collider_index.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "runtime/physics/body.h"
#include "runtime/physics/collider.h"
#include "runtime/physics/internal/bullet_math.h"
#include "runtime/physics/internal/limits.h"

namespace Runtime {
namespace {

/// A scale below this is nothing, and a change below this share of it is rounding.
constexpr float kScaleTolerance = 1e-4f;
/// Leaves that arrive one by one along a track make a chain, not a tree.
constexpr int kInsertionsPerRebalance = 32;

struct ScaledAxes {
  Quaternion rotation;
  Vector3 scale;
};

/// From the matrix where it has three axes, since a mirrored parent reverses its child's turn.
ScaledAxes AxesOf(const Transform& transform) {
  const glm::mat3 axes(transform.WorldMatrix());
  const Vector3 x = Normalized(axes[0]);
  const Vector3 z = Normalized(glm::cross(x, axes[1]));
  // Without two separate axes there is no plane to take z from, so the transform's own values have
  // to do.
  if (z == Vector3()) return {transform.Rotation(), transform.Scale()};

  const Vector3 y = glm::cross(z, x);
  // A mirrored matrix ends up with a negative z scale: columns (-1, 0, 0), (0, 1, 0), (0, 0, 1)
  // give a half turn about y and the scale (1, 1, -1).
  return {glm::quat_cast(glm::mat3(x, y, z)),
          {glm::dot(axes[0], x), glm::dot(axes[1], y), glm::dot(axes[2], z)}};
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

}  // namespace

int SerialOf(const Collider& collider) { return std::abs(collider.InstanceId()); }

void ColliderEntry::OnTransformMoved() {
  // The flag keeps an entry from being listed twice, however often it moves between two searches.
  if (!std::exchange(isStale, true)) index->stale.push_back(this);
}

void ColliderEntry::Follow(const Collider& source) {
  const ScaledAxes frame = AxesOf(source.GetTransform());
  placed.pose = {source.GetTransform().PointToWorld(source.LocalCenter()), frame.rotation};
  const Ref<Body> formerBody = std::exchange(body, source.GetBody());

  const float size = LargestOf(frame.scale);
  if (!IsInRange(placed.pose.position) || !IsInRange(frame.rotation) || !IsInRange(frame.scale) ||
      size < kScaleTolerance) {
    placed.shape.reset();
    // Any usable scale differs from zero by its whole size, so the shape is made again once the
    // collider is back in range.
    scale = {};
  } else if (body != formerBody || LargestOf(frame.scale - scale) > size * kScaleTolerance) {
    // At size 2, a difference of up to 0.0002 keeps the old shape. The stored scale changes only
    // here, so slow growth adds up until it counts.
    placed.shape = source.MakeShape(frame.scale);
    scale = frame.scale;
  }
  bounds = placed.shape ? placed.GetBounds() : Bounds{placed.pose.position, placed.pose.position};
}

// Serves as its own search callback. An entry's leaf is set exactly while the entry is in the
// tree, and the leaf's data points back to it.
struct ColliderIndex::Tree final : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    found.push_back(static_cast<ColliderEntry*>(leaf->data));
  }

  void Update(ColliderEntry& entry) {
    if (!entry.placed.shape) return Remove(entry);
    btDbvtVolume volume = VolumeOf(entry.bounds);
    if (entry.leaf) return nodes.update(entry.leaf, volume);
    entry.leaf = nodes.insert(volume, &entry);
    ++insertions;
  }

  void Remove(ColliderEntry& entry) {
    if (entry.leaf) nodes.remove(std::exchange(entry.leaf, nullptr));
  }

  btDbvt nodes;
  int insertions = 0;
  btNodeStack stack;
  std::vector<ColliderEntry*> found;
};

ColliderIndex::ColliderIndex() : tree(std::make_unique<Tree>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
  ColliderEntry& entry = *entries.emplace_back(std::make_unique<ColliderEntry>());
  entry.index = this;
  entry.collider = &collider;
  entry.OnTransformMoved();
  collider.entry = &entry;
  collider.GetTransform().AddWatcher(entry);
}

void ColliderIndex::Remove(Collider& collider) {
  // The watcher list, the tree and the stale list hold plain pointers to the entry, so it has to
  // leave all three before the last line destroys it.
  ColliderEntry* entry = std::exchange(collider.entry, nullptr);
  collider.GetTransform().RemoveWatcher(*entry);
  tree->Remove(*entry);
  if (entry->isStale) std::erase(stale, entry);
  entries.erase(std::ranges::find(entries, entry, &std::unique_ptr<ColliderEntry>::get));
}

void ColliderIndex::Refresh() {
  for (ColliderEntry* entry : stale) {
    entry->isStale = false;
    entry->hasChangedSinceStep = true;
    entry->Follow(*entry->collider);
    tree->Update(*entry);
  }
  stale.clear();

  if (tree->insertions >= kInsertionsPerRebalance) {
    tree->insertions = 0;
    tree->nodes.optimizeTopDown(/*bu_treshold=*/4);
  }
}

std::span<ColliderEntry* const> ColliderIndex::Within(const Bounds& region) {
  Refresh();
  tree->found.clear();
  tree->nodes.collideTVNoStackAlloc(tree->nodes.m_root, VolumeOf(region), tree->stack, *tree);
  // The tree's own order depends on how it was built and rebalanced.
  std::ranges::sort(tree->found, {},
                    [](const ColliderEntry* entry) { return SerialOf(*entry->collider); });
  return tree->found;
}

}  // namespace Runtime
