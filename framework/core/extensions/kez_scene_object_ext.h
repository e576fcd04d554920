#pragma once

#include "framework/core/extensions/kez_visibility_condition.h"
#include "runtime/world/scene_object.h"

namespace Kezmo::Extensions::KezSceneObjectExt {

/// Looks at the object itself only.
template <class T>
Runtime::Ref<T> GetOrAddComponent(Runtime::Ref<Runtime::SceneObject> src) {
  const Runtime::Ref<T> found = src->Find<T>();
  return found ? found : src->Add<T>();
}

/// The first T on or below the object, else on or above it, else a new one. Inactive objects are
/// passed over.
template <class T>
Runtime::Ref<T> GetComponentAtAnyCost(Runtime::Ref<Runtime::SceneObject> src) {
  if (const Runtime::Ref<T> below = src->FindInChildren<T>()) return below;
  if (const Runtime::Ref<T> above = src->FindInParents<T>()) return above;
  return src->Add<T>();
}

template <class T>
bool HasComponent(Runtime::Ref<Runtime::SceneObject> src) {
  return static_cast<bool>(src->Find<T>());
}

bool HasComponent(Runtime::Ref<Runtime::SceneObject> src, const Runtime::TypeInfo& type,
                  Runtime::Ref<Runtime::Component>& component);

/// Switches the object that `condition` names, and returns whether there was one. `src` may be
/// missing; `reference` may not, when it is the one named.
bool ChangeVisibilityByCondition(Runtime::Ref<Runtime::SceneObject> src,
                                 IKezVisibilityCondition condition, bool value,
                                 Runtime::Ref<Runtime::SceneObject> reference = nullptr);

}  // namespace Kezmo::Extensions::KezSceneObjectExt
