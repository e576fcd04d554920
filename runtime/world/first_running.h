#pragma once

#include "runtime/world/world.h"

namespace Runtime {

/// The first enabled T on an active object at or below `object`. False when there is none.
template <class T>
Ref<T> FirstRunning(const SceneObject& object) {
  if (!object.IsActive()) return nullptr;
  if (const Ref<T> own = object.Find<T>(); own && own->IsEnabled()) return own;
  for (const Transform* child : object.GetTransform().Children()) {
    if (const Ref<T> found = FirstRunning<T>(child->GetObject())) return found;
  }
  return nullptr;
}

/// The same in the whole world.
template <class T>
Ref<T> FirstRunning() {
  for (const SceneObject* root : World::Roots()) {
    if (const Ref<T> found = FirstRunning<T>(*root)) return found;
  }
  return nullptr;
}

}  // namespace Runtime
