/*
 * Keeps inactive copies of a template in a first-in, first-out queue. GetFromPool takes from the
 * front and spawns a copy only when the queue is empty, while AddToPool appends at the back.
 * Copies that are handed out are not tracked, so the caller has to bring them back.
 */
#include "framework/core/patterns/kez_pool.h"

#include "runtime/world/world.h"

namespace Kezmo::DesignPatterns::ObjectPooling {

using namespace Runtime;

KezPool::KezPool(Ref<SceneObject> prefabModel, int size)
    : KezPool(prefabModel, size, World::CreateObject(prefabModel->Name() + " Pool")) {}

KezPool::KezPool(Ref<SceneObject> prefabModel, int size, Ref<SceneObject> parent)
    : prefabModel(prefabModel), parent(parent), size(size) {
  FillPool();
}

Ref<SceneObject> KezPool::GetFromPool() {
  if (ObjectPool.empty()) GrowPool();
  const Ref<SceneObject> copy = ObjectPool.front();
  ObjectPool.pop();
  copy->SetActive(true);
  return copy;
}

// obj must not be queued already, or two callers would be handed the same object.
void KezPool::AddToPool(Ref<SceneObject> obj) {
  if (!obj) return;
  obj->SetActive(false);
  ObjectPool.push(obj);
}

void KezPool::GrowPool() {
  const Ref<SceneObject> copy = World::Spawn(prefabModel);
  AddToPool(copy);
  if (parent) copy->GetTransform().SetParent(parent->GetTransform());
}

void KezPool::FillPool() {
  // A size of zero or less makes no copies here, and GetFromPool then spawns them on demand.
  for (int count = 0; count < size; ++count) GrowPool();
}

}  // namespace Kezmo::DesignPatterns::ObjectPooling
