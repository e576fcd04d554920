/*
 * Keeps an object's components, its activity and its requests for destruction. An object is active
 * while it is in the world, switched on and below an active parent or none. A change is worked out
 * for the whole subtree first, and only then do the components hear of it. Destruction is marked
 * here and handed to World.
 */
#include "runtime/world/scene_object.h"

#include "runtime/base/errors.h"
#include "runtime/world/hook_schedule.h"
#include "runtime/world/layers.h"
#include "runtime/world/owner.h"
#include "runtime/world/world.h"

namespace Runtime {

void SceneObject::SetLayer(int newLayer) {
  if (newLayer < 0 || newLayer >= kLayerCount) {
    throw ArgumentOutOfRangeError("layer", "A layer is a number from 0 to 31");
  }
  layer = newLayer;
}

void SceneObject::SetActive(bool active) {
  if (active == isSwitchedOn) return;
  isSwitchedOn = active;
  UpdateActivity();
}

Component& SceneObject::Add(const TypeInfo& type) {
  if (transform && &type == &TypeOf<Transform>()) {
    throw InvalidOperationError(name + " has its transform already");
  }
  Object& made = ObjectTable::Make(type);
  auto* component = dynamic_cast<Component*>(&made);
  if (!component) {
    // Make has already put the object in existence, so it has to be released before the throw.
    ObjectTable::Release(made);
    throw InvalidCastError(type.name + " is not a component");
  }

  // The first component added must be a Transform: this cast doesn't check, and every later
  // component gets its objectTransform from here.
  if (!transform) transform = static_cast<Transform*>(component);
  component->sceneObject = this;
  component->objectTransform = transform;
  components.push_back(component);
  // Comes last because it can run hooks, which then find the component linked and listed.
  component->UpdateState();
  return *component;
}

Ref<Component> SceneObject::Find(const TypeInfo& type) const {
  for (Component* component : components) {
    if (type.isInstance(*component)) return component;
  }
  return nullptr;
}

void SceneObject::Destroy() {
  if (IsTemplate()) throw InvalidOperationError("A template can't be destroyed: " + name);
  // From here on IsDoomed holds for this object and its descendants, although they still exist.
  isMarkedForDestruction = true;
  World::Condemn(*this);
}

void SceneObject::DestroyAfter(float seconds) { World::CondemnAfter(*this, seconds); }

void SceneObject::KeepAcrossLoads() {
  // The mark only counts on a root, so the object leaves its parent first.
  transform->SetParent(nullptr);
  isKept = true;
}

void SceneObject::OwnWhileActive(Disposable activity) {
  // An inactive object has no coming deactivation to end the activity, so it ends now.
  if (!isActive) return activity.Dispose();
  ownedWhileActive.Add(std::move(activity));
}

void SceneObject::ReportTriggerContact(Collider& other) {
  // The count is taken once, so a component that a handler adds isn't told of this contact.
  for (std::size_t index = 0, count = components.size(); index < count; ++index) {
    Component& component = *components[index];
    Run::Get<HookSchedule>().Begin(component);
    const bool isReady = component.hadFirstFrame || !component.Overrides(Hook::FirstFrame);
    if (component.isEnabled && component.wasCreated && isReady) {
      Owner(component).Guard([&] { component.OnTriggerContact(other); });
    }
  }
}

bool SceneObject::IsDoomed() const {
  return isMarkedForDestruction || (transform->parent && transform->parent->GetObject().IsDoomed());
}

void SceneObject::UpdateActivity() {
  // Every flag is right before the first hook runs, whatever that hook goes on to switch.
  std::vector<SceneObject*> changed;
  CollectActivityChanges(changed);
  for (SceneObject* object : changed) object->ApplyActivity();
}

void SceneObject::CollectActivityChanges(std::vector<SceneObject*>& changed) {
  const bool isParentActive = !transform->parent || transform->parent->GetObject().isActive;
  const bool shouldBeActive = isInWorld && isSwitchedOn && isParentActive;
  // A child's activity hangs on this flag, so when it stays the same the walk can stop. If a
  // parent is switched on above a child that is itself switched off, the child stays inactive and
  // nothing below it is visited.
  if (shouldBeActive == isActive) return;

  isActive = shouldBeActive;
  changed.push_back(this);
  for (Transform* child : transform->children) child->GetObject().CollectActivityChanges(changed);
}

void SceneObject::ApplyActivity() {
  // Goes by the flag as it is now, which an earlier object's hook may have switched again since
  // the changes were collected.
  if (!isActive) ownedWhileActive.Clear();
  // By index, since a hook may add components.
  for (std::size_t index = 0; index < components.size(); ++index) components[index]->UpdateState();
}

}  // namespace Runtime
