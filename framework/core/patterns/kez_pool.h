#pragma once

#include <queue>

#include "runtime/world/scene_object.h"

namespace Kezmo::DesignPatterns::ObjectPooling {

/// Hands out copies of a template and takes them back. It destroys nothing, and nobody may destroy
/// a copy while it is queued.
class KezPool {
 public:
  /// Makes `size` copies under a new holder that is named after the template.
  KezPool(Runtime::Ref<Runtime::SceneObject> prefabModel, int size);
  /// With a false `parent`, the copies are roots.
  KezPool(Runtime::Ref<Runtime::SceneObject> prefabModel, int size,
          Runtime::Ref<Runtime::SceneObject> parent);

  Runtime::Ref<Runtime::SceneObject> PrefabModel() const { return prefabModel; }
  Runtime::Ref<Runtime::SceneObject> Parent() const { return parent; }
  int Size() const { return size; }

  /// Activates the copy that has waited longest, or a new one. It stays where it is.
  Runtime::Ref<Runtime::SceneObject> GetFromPool();
  /// Deactivates and queues `obj`, unless it is missing.
  void AddToPool(Runtime::Ref<Runtime::SceneObject> obj);
  /// Queues one new copy.
  void GrowPool();
  /// Queues Size new copies, however many are waiting.
  void FillPool();

  std::queue<Runtime::Ref<Runtime::SceneObject>> ObjectPool;

 private:
  Runtime::Ref<Runtime::SceneObject> prefabModel;
  Runtime::Ref<Runtime::SceneObject> parent;
  int size;
};

}  // namespace Kezmo::DesignPatterns::ObjectPooling
