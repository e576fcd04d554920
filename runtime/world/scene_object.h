#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/type_builder.h"
#include "runtime/world/component.h"
#include "runtime/world/transform.h"

namespace Runtime {

/// Whether a search looks at inactive objects too.
enum class Inactive { Skipped, Included };

/// A named thing in a scene or a template: a transform and any other components. World makes them.
class SceneObject final : public Object {
 public:
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  std::string LogName() const override { return name; }

  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  bool HasTag(std::string_view wanted) const { return tag == wanted; }

  int Layer() const { return layer; }
  /// Throws ArgumentOutOfRangeError outside 0 to 31.
  void SetLayer(int newLayer);

  /// Switched on, like all its ancestors, and in the world.
  bool IsActive() const { return isActive; }
  /// Its own switch, whatever its ancestors' say.
  bool IsSwitchedOn() const { return isSwitchedOn; }
  /// The hooks that follow from the change have run when this returns.
  void SetActive(bool active);

  /// Outside the world: there to be copied by World::Spawn, never active, found by no lookup.
  bool IsTemplate() const { return !isInWorld; }

  Transform& GetTransform() const { return *transform; }
  /// The transform first, then in the order of adding. Valid until one is added or destroyed.
  std::span<Component* const> Components() const { return components; }

  /// On an active object, the new component's OnCreate and OnEnable have run when this returns.
  template <class T>
  Ref<T> Add() {
    return Ref<T>(Add(TypeOf<T>()).GetHandle());
  }
  Component& Add(const TypeInfo& type);

  /// Its first component that is a T, which may be an interface. False when it has none.
  template <class T>
  Ref<T> Find() const {
    for (Component* component : components) {
      if (dynamic_cast<T*>(component)) return Ref<T>(component->GetHandle());
    }
    return nullptr;
  }
  Ref<Component> Find(const TypeInfo& type) const;

  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    AppendAll(found);
    return found;
  }

  /// Searches this object and its descendants, depth first.
  template <class T>
  Ref<T> FindInChildren(Inactive inactive = Inactive::Skipped) const {
    if (inactive == Inactive::Skipped && !isActive) return nullptr;
    if (const Ref<T> own = Find<T>()) return own;
    for (Transform* child : transform->Children()) {
      if (const Ref<T> found = child->GetObject().FindInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skipped) const {
    std::vector<Ref<T>> found;
    AppendAllInChildren(found, inactive);
    return found;
  }

  /// Searches this object and its ancestors, nearest first.
  template <class T>
  Ref<T> FindInParents(Inactive inactive = Inactive::Skipped) const {
    if (inactive == Inactive::Included || isActive) {
      if (const Ref<T> own = Find<T>()) return own;
    }
    return transform->parent ? transform->parent->GetObject().FindInParents<T>(inactive) : nullptr;
  }

  /// Destroys it with its components and descendants at the end of the frame. Whatever of them has
  /// not had its first frame by now never gets one.
  void Destroy();
  /// The same after `seconds` of game time, active or not.
  void DestroyAfter(float seconds);

  /// Makes it a root that no scene load destroys.
  void KeepAcrossLoads();

  /// Makes an activity end when this object is deactivated, as routines do.
  void OwnWhileActive(Disposable activity);

  /// Calls OnTriggerContact on its enabled components. The physics module's way in.
  void ReportTriggerContact(Collider& other);

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  template <class T>
  void AppendAll(std::vector<Ref<T>>& found) const {
    for (Component* component : components) {
      if (dynamic_cast<T*>(component)) found.emplace_back(component->GetHandle());
    }
  }

  template <class T>
  void AppendAllInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    if (inactive == Inactive::Skipped && !isActive) return;
    AppendAll(found);
    for (Transform* child : transform->Children()) {
      child->GetObject().AppendAllInChildren(found, inactive);
    }
  }

  bool IsDoomed() const;
  /// Brings `isActive` up to date here and below, then calls the hooks that follow from it.
  void UpdateActivity();
  void CollectActivityChanges(std::vector<SceneObject*>& changed);
  void ApplyActivity();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform* transform = nullptr;
  std::vector<Component*> components;
  CompositeDisposable ownedWhileActive;
  bool isSwitchedOn = true;
  bool isActive = false;
  bool isInWorld = false;
  bool isKept = false;  ///< Only counts on a root.
  bool isMarkedForDestruction = false;
};

}  // namespace Runtime
