/*
 * Looks up components by runtime type, and switches an object, its parent or a given one on or
 * off.
 */
#include "framework/core/extensions/kez_scene_object_ext.h"

namespace Kezmo::Extensions::KezSceneObjectExt {

using namespace Runtime;

bool HasComponent(Ref<SceneObject> src, const TypeInfo& type, Ref<Component>& component) {
  // Written even when nothing is found, so the caller's old reference does not survive a false
  // result.
  component = src->Find(type);
  return static_cast<bool>(component);
}

bool ChangeVisibilityByCondition(Ref<SceneObject> src, IKezVisibilityCondition condition,
                                 bool value, Ref<SceneObject> reference) {
  // Must come before the transform is read.
  if (!src) return false;
  const Ref<Transform> parent = src->GetTransform().Parent();
  switch (condition) {
    case IKezVisibilityCondition::Self:
      src->SetActive(value);
      return true;
    case IKezVisibilityCondition::Parent:
      // A root object has no parent to switch.
      if (!parent) return false;
      parent->GetObject().SetActive(value);
      return true;
    case IKezVisibilityCondition::Reference:
      reference->SetActive(value);
      return true;
    default:
      return false;
  }
}

}  // namespace Kezmo::Extensions::KezSceneObjectExt
