/*
 * Finds the transform of a pop-up's object, trying it first as a scene object and then as a
 * component.
 */
#include "framework/meta/popups/kez_popup_source.h"

#include "runtime/world/scene_object.h"

namespace Kezmo::Popup {

using namespace Runtime;

Ref<Transform> KezPopupSource::ValueTransform() const {
  if (Ref<SceneObject> sceneObject; TryGetValue(sceneObject)) return sceneObject->GetTransform();
  if (Ref<Component> component; TryGetValue(component)) return component->GetTransform();
  return nullptr;
}

}  // namespace Kezmo::Popup
